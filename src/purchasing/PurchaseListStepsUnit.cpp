/*
 * Shared steps of the purchase bill and payment lists: handing out column layouts and entry
 * options, opening document windows, printing, and preparing payment columns. The functions keep
 * no state of their own and work on the datasets, grids and forms passed in; the exception is the
 * pair of provider captions that BuildPaymentColumns sets. Both document steps check for an empty
 * list before they hold the button or open anything.
 */
#include "PurchaseListStepsUnit.h"

#include <memory>

#include "KVChildUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVQueryUnit.h"
#include "ListPrintUnit.h"
#include "ListWindowStepsUnit.h"
#include "PaymentListRulesUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "SelectStockEndproductFileFormUnit.h"
#include "SelectStockMoneyFileFormUnit.h"
#include "SharedState.h"
#include "StockEndproductListUnit.h"

namespace {
// Active is tested first, so a closed list counts as empty without being asked for its rows. The
// list itself must not be null.
bool Empty(TDataSet* List) { return !List->Active() || List->IsEmpty(); }
QString Text(TDataSet* List, const char* Field) { return List->FieldByName(QString::fromLatin1(Field))->AsString(); }
}  // namespace

void GiveListColumns(const TFieldsDataArrayRef& Columns, TKVQuery* Query, TKVNDBGrid* Grid, TFindFormDialog* Find) {
    Query->SetFieldsData(Columns);
    // The grid is optional; the query and the find dialog are used unchecked and must exist.
    if (Grid)
        Grid->SetFieldsData(Columns);
    Find->SetFieldsData(Columns);
}

void GiveEntryOptions(TSelectStockEndproductDetailForm* Entry, const TPurchaseBillOptions& Options) {
    Entry->AutoBillNumber = Options.AutoBillNumber;
    Entry->DefaultTaxRate = Options.PurchaseTax;
    Entry->MoneyDecimals = Options.BillDecimals;
    Entry->MoneyRule = Options.BillRoundRule;
    Entry->PriceDecimals = Options.PriceDecimals;
    Entry->PriceRule = Options.PriceRoundRule;
}

void ShowStockBillDocuments(TDataSet* Bills, const TProgramRights& Rights, TControl* Button,
                            const std::function<void(TSelectStockEndproductFileForm*)>& Show) {
    if (Empty(Bills)) {
        ShowWarning(QStringLiteral("没有产品采购单据记录,不能有产品采购单据电子文档"));
        return;
    }
    // Lives until the function returns, so it spans the whole time the window is shown.
    const TButtonHeld held(Button);
    // The form is deleted on return, so a Show callback must finish with it and not keep the
    // pointer.
    std::unique_ptr<TSelectStockEndproductFileForm> form(CreateForm<TSelectStockEndproductFileForm>(nullptr));
    form->BillID = Text(Bills, "BILL_ID");
    form->BillRecordID = Text(Bills, "BILL_RECORD_ID");
    form->BillDate = Text(Bills, "BILL_DATE");
    form->ProviderName = Text(Bills, "PROVIDER_NAME");
    form->Rights = Rights;
    ForceWindowFocus(form.get());
    // A given Show replaces ShowModal and receives the form with its bill values and rights
    // already filled in.
    if (Show)
        Show(form.get());
    else
        form->ShowModal();
}

void PrintStockBillList(TSelectPrintTableForm* Chooser, TKVQuery* Bills, TKVNDBGrid* Grid,
                        const TPrintFieldsArray& Fields, const QString& PrintIndex, const QString& SingleTitle,
                        const QString& ReportName) {
    TYearListPrint inputs;
    inputs.PrintIndex = PrintIndex;
    inputs.SingleTitle = SingleTitle;
    inputs.ReportName = ReportName;
    inputs.Fields = Fields;
    inputs.ExcelLimit = StockBillExcelLimit;
    inputs.BillNumberFooters = true;
    FillListPrintChooser(Chooser, inputs, Bills, Grid);
    // Set after the chooser is filled and before it runs, so the filling cannot replace it and the
    // run sees it.
    Chooser->TemplateKind = 1;
    RunTemplateChooser(Chooser, Bills);
}

void BuildPaymentColumns(TDataSet* Layout, TDataSet* ProviderLayout, TListFieldArrays& Arrays) {
    // These two captions are declared outside the function, so the new values outlast the call.
    // They must be set before the arrays are built, as the build takes both.
    ProviderIDCaption = GetProviderCaption(ProviderLayout, QStringLiteral("PROVIDER_ID"));
    ProviderNameCaption = GetProviderCaption(ProviderLayout, QStringLiteral("PROVIDER_NAME"));
    BuildPaymentFieldArrays(Layout, ProviderIDCaption, ProviderNameCaption, Arrays);
}

void ShowPaymentStamps(TDataSet* Payments) {
    for (const QString& name : PaymentStampFields())
        if (TField* f = Payments->FindField(name))
            f->SetVisible(true);
}

void ShowPaymentDocumentsHeld(TDataSet* Payments, const TProgramRights& Rights, TControl* Button) {
    // The warning comes before the button is held, so an empty or closed list leaves the button
    // alone.
    if (Empty(Payments)) {
        ShowWarning(QStringLiteral("没有产品采购付款记录,不能有产品采购付款相关电子文档"));
        return;
    }
    const TButtonHeld held(Button);
    ShowPaymentDocuments(Payments, Rights);
}
