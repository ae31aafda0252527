/*
 * Fills a print chooser in two steps: SetUpListPrint applies the template inputs, then the Excel
 * columns, their footers and the dataset are set on the chooser directly.
 */
#include "ListPrintUnit.h"

#include "GridFooterValueUnit.h"
#include "KVExcelUnit.h"
#include "KVNDBGridUnit.h"
#include "ListFieldArraysUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"

void FillListPrintChooser(TSelectPrintTableForm* Chooser, const TYearListPrint& Inputs, TDataSet* List,
                          TKVNDBGrid* Grid) {
    TListPrintInputs common;
    common.PrintIndex = Inputs.PrintIndex;
    common.SingleTitle = Inputs.SingleTitle;
    common.Fields = Inputs.Fields;
    common.List = List;
    common.ReportName = Inputs.ReportName;
    SetUpListPrint(Chooser, common);
    // A negative limit takes the whole list and a larger one is cut to its size, so the range
    // copied below stays inside Fields: 12 fields give 12 with a limit of 20.
    const size_t limit = Inputs.ExcelLimit < 0 ? Inputs.Fields.size()
                                               : std::min(Inputs.Fields.size(), static_cast<size_t>(Inputs.ExcelLimit));
    Chooser->ExcelFields = ExcelFieldsOf(TPrintFieldsArray(Inputs.Fields.begin(), Inputs.Fields.begin() + limit));
    if (!Inputs.BillNumberFooters) {
        Chooser->ExcelFooter = GridExcelFooter(Grid, Chooser->ExcelFields);
    } else {
        Chooser->ExcelFooter.clear();
        // An entry is pushed even when its value stays empty, so that footers and ExcelFields keep
        // the same indexes.
        for (const TExcelFieldName& f : Chooser->ExcelFields) {
            QString value;
            if (f.Name.contains(QLatin1String("_MONEY")) || f.Name.contains(QLatin1String("BILL_NUMBER")))
                GetGridFooterValue(Grid, f.Name, value);
            Chooser->ExcelFooter.push_back({f.Name, value});
        }
    }
    Chooser->PrintDataSet = List;
}
