/*
 * Builds a grid's columns, print fields and sort choices from the rows of the payment layout, then
 * runs the caller's statement to fill it. The base class reaches this work through ArrangeFields,
 * BuildColumns and LoadRows, which forward to ArrangeQueryFields, BuildFieldArrays and
 * OpenPaymentDetails. The sort lists filled while building the columns are read again when the
 * rows are loaded, so the columns have to be built first. Without layout rows just the fixed
 * status column and three fixed print fields remain. Printing reuses the same print list and
 * query.
 */
#include "ShowProviderStockMoneyFormUnit.h"

#include "ListFieldArraysUnit.h"
#include "ListWindowStepsUnit.h"
#include "PaymentListRulesUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

// The persistent fields in their design order.
const TListField PaymentDetailFields[] = {
    {"STATUS", ftString, 10, fkData},
    {"STOCK_PAY_ID", ftString, 20, fkData},
    {"STOCK_PAY_DATE", ftDate, 0, fkData},
    {"PROVIDER_ID", ftString, 20, fkData},
    {"PROVIDER_NAME", ftString, 50, fkData},
    {"STOCK_PAY_MONEY", ftFloat, 0, fkData},
    {"STOCK_PAY_EMPLOYEE_NAME", ftString, 20, fkData},
    {"STOCK_PAY_DATE_FIELD1", ftDate, 0, fkData},
    {"STOCK_PAY_DATE_FIELD2", ftDate, 0, fkData},
    {"STOCK_PAY_TEXT_FIELD1", ftString, 50, fkData},
    {"STOCK_PAY_TEXT_FIELD2", ftString, 50, fkData},
    {"STOCK_PAY_TEXT_FIELD3", ftString, 50, fkData},
    {"STOCK_PAY_TEXT_FIELD4", ftString, 50, fkData},
    {"STOCK_PAY_TEXT_NOTE", ftString, 160, fkData},
    {"STOCK_PAY_NUMBER_FIELD1", ftFloat, 0, fkData},
    {"STOCK_PAY_NUMBER_FIELD2", ftFloat, 0, fkData},
    {"STOCK_PAY_NUMBER_FIELD3", ftFloat, 0, fkData},
    {"VERIFY_NAME", ftString, 20, fkData},
    {"PROVIDER_RECORD_ID", ftString, 16, fkData},
    {"STOCK_PAY_RECORD_ID", ftString, 16, fkData},
    {"VERIFY_DATE", ftDate, 0, fkData},
    {"BILL_RECORD_ID", ftString, 16, fkData},
    {"PROVIDER_REGION_ID", ftString, 16, fkData},
    {"EDIT_NAME", ftString, 20, fkData},
    {"EDIT_DATE", ftDate, 0, fkData},
    {"CREATE_NAME", ftString, 20, fkData},
    {"CREATE_DATE", ftDate, 0, fkData},
};

}  // namespace

TShowProviderStockMoneyForm::TShowProviderStockMoneyForm(TComponent* AOwner)
    : TKVLayoutShowPopForm(AOwner, QStringLiteral("ShowProviderStockMoneyForm"),
                           QStringLiteral("SYS_SHOW_STOCK_MONEY_TABLE")) {
    SetCaption(QStringLiteral("产品采购付款明细显示窗口"));
    // The fields exist from construction on, so ArrangeQueryFields can look them up by name while
    // the query is still closed.
    for (const TListField& f : PaymentDetailFields)
        Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
    if (Grid)
        Grid->OnApplyCellAttr = Bind(&TShowProviderStockMoneyForm::DBGridApplyCellAttr);
    Button_Print->OnClick = Bind(&TShowProviderStockMoneyForm::Button_PrintClick);
}

// Besides answering, this opens a closed layout query and leaves it open for the caller to walk. A
// null LayoutQuery counts as an empty layout.
bool TShowProviderStockMoneyForm::LayoutHasRows() const {
    if (!LayoutQuery)
        return false;
    if (!LayoutQuery->Active())
        LayoutQuery->Open();
    return !LayoutQuery->IsEmpty();
}

void TShowProviderStockMoneyForm::ArrangeQueryFields() {
    Query->CloseQuery();
    // Index 0 is left out, so the first field keeps its visibility even when the layout is empty
    // and the method returns early.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    if (!LayoutHasRows())
        return;
    OrderQueryFieldsBySlot(Query, LayoutQuery, 1);
    LayoutQuery->First();
    // These status and stamp fields are shown whatever the layout says, which is why this runs
    // after the hiding and the ordering.
    for (const char* name :
         {"CREATE_NAME", "VERIFY_NAME", "VERIFY_DATE", "STATUS", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
}

// The status column and the three fixed print fields go in before the layout's own, so they lead
// both lists. The sort lists are emptied first because an empty layout leaves them untouched
// afterwards.
void TShowProviderStockMoneyForm::BuildFieldArrays() {
    SortCaptions.clear();
    SortFields.clear();
    TFieldsData& status = AddColumn("STATUS", QStringLiteral("状态"), 8, "C", QStringLiteral("合计"), true, false);
    status.Required = true;
    status.FindType = QStringLiteral("B");
    status.FindParam = QStringLiteral("未审核;已审核");
    PrintFieldList.push_back({QStringLiteral("STATUS"), QStringLiteral("状态"), QStringLiteral("D"), true, true});
    PrintFieldList.push_back({QStringLiteral("PROVIDER_ID"), ProviderIDCaption, QStringLiteral("D"), true, true});
    PrintFieldList.push_back({QStringLiteral("PROVIDER_NAME"), ProviderNameCaption, QStringLiteral("D"), true, true});
    BuildLayoutColumns();
}

void TShowProviderStockMoneyForm::BuildLayoutColumns() {
    if (!LayoutHasRows())
        return;
    TListFieldArrays rows;
    AppendLayoutEntries(LayoutQuery, rows, {});
    LayoutQuery->First();
    SortCaptions = rows.SortCaptions;
    SortFields = rows.SortFields;
    // Counted before the stamp columns are appended, so the loop below adjusts the layout's
    // entries and leaves the stamps as they come.
    const std::size_t layoutRows = rows.Columns->size();
    AppendStampColumns(rows, true, QStringLiteral("D"));
    for (std::size_t i = 0; i < layoutRows; ++i) {
        TFieldsData& entry = (*rows.Columns)[i];
        // Numeric entries keep the footer they came with. Of the others, STOCK_PAY_RECORD_ID
        // carries the row count and the rest lose theirs: STOCK_PAY_TEXT_NOTE, for example, ends
        // with an empty footer.
        if (entry.DataType != QLatin1String("N"))
            entry.Footer = entry.FieldName == QLatin1String("STOCK_PAY_RECORD_ID") ? QStringLiteral("@Count") : QString();
        if (FinancialFormat && entry.FieldName == QLatin1String("STOCK_PAY_MONEY"))
            PaymentMoneyLook(entry);
    }
    ColumnList.insert(ColumnList.end(), rows.Columns->begin(), rows.Columns->end());
    for (TPrintFields p : rows.Print) {
        p.DataSetName = QStringLiteral("D");
        PrintFieldList.push_back(p);
    }
}

void TShowProviderStockMoneyForm::OpenPaymentDetails() {
    // The result is stored back, so the next load starts from the clause used now. It is appended
    // directly to BaseSQL, so it must begin with a space, as the default order does, and BaseSQL
    // must not carry an ORDER BY of its own.
    SortClause = ListSortClause(SortClause, SortCaptions, SortFields, 2, PaymentDetailsDefaultOrder);
    OpenStatement(BaseSQL + SortClause, SqlParams);
}

void TShowProviderStockMoneyForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    DrawUnverifiedRow(Field, Canvas, UnverifiedPaymentDetailColor, UnverifiedPaymentDetailColor);
}

TSelectPrintTableForm* TShowProviderStockMoneyForm::NewPrintChooser() {
    return CreateForm<TSelectPrintTableForm>(nullptr);
}

void TShowProviderStockMoneyForm::Button_PrintClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    // Taken once and used for both the export setup and its footer, so the two describe the same
    // columns.
    const TExcelFieldArray fields = ExcelFields();
    SetUpListPrint(chooser, {QStringLiteral("ShowProviderStockMoneyForm"), QStringLiteral("设置产品采购付款资料(报表模版)"),
                             PrintFieldList, Query,
                             ProviderIDText + QStringLiteral("  ") + ProviderNameText + QStringLiteral("采购付款资料"),
                             fields});
    chooser->ExcelFooter = ExcelFooter(fields, QStringLiteral("STOCK_PAY_MONEY"));
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, Query);
}
