/*
 * Copies the settings of one list print into the template chooser and its Excel exporter, so that
 * both work on the same dataset. List is passed on as a plain pointer and must outlive the
 * chooser's use of it.
 */
#include "ListPrintUnit.h"

#include "GridFooterValueUnit.h"
#include "KVExcelUnit.h"
#include "KVNDBGridUnit.h"
#include "ListFieldArraysUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"

void FillListPrintChooser(TSelectPrintTableForm* Chooser, const TListPrintInputs& Inputs, TDataSet* List,
                          TKVNDBGrid* Grid) {
    Chooser->PrintIndex = Inputs.PrintIndex;
    Chooser->SingleTitle = Inputs.SingleTitle;
    Chooser->MasterFields = Inputs.Fields;
    Chooser->TemplateTable.clear();
    Chooser->TemplateFolder = DataDirectory;
    Chooser->TemplateKind = 1;
    Chooser->SetExcelEnabled(true);
    Chooser->ExcelNumbered = true;
    Chooser->KVExcel->DataSet = List;
    Chooser->KVExcel->ReportName = Inputs.ReportName;
    // A negative limit takes the whole array and a large one is capped: with 12 fields, -1 and 20
    // both give 12, and 8 gives the first 8.
    const size_t limit = Inputs.ExcelLimit < 0 ? Inputs.Fields.size()
                                               : std::min(Inputs.Fields.size(), static_cast<size_t>(Inputs.ExcelLimit));
    // Set before the footers, which are worked out from these columns.
    Chooser->ExcelFields = ExcelFieldsOf(TPrintFieldsArray(Inputs.Fields.begin(), Inputs.Fields.begin() + limit));
    if (!Inputs.BillNumberFooters) {
        Chooser->ExcelFooter = GridExcelFooter(Grid, Chooser->ExcelFields);
    } else {
        Chooser->ExcelFooter.clear();
        for (const TExcelFieldName& f : Chooser->ExcelFields) {
            QString value;
            if (f.Name.contains(QLatin1String("_MONEY")) || f.Name.contains(QLatin1String("BILL_NUMBER")))
                GetGridFooterValue(Grid, f.Name, value);
            Chooser->ExcelFooter.push_back({f.Name, value});
        }
    }
    Chooser->PrintDataSet = List;
}
