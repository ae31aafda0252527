/*
 * Lists purchase-bill lines chosen by a caller's SQL, with sorting, row colours and template
 * printing. The caller sets the layout queries, lookup sources and BaseSQL first; BuildColumns
 * then derives the columns and sort choices from the layouts, and LoadLines appends the sort
 * clause and opens the statement. SortCaptions and SortFields are filled in step, one caption for
 * each SQL column. TPurchaseLinesPopup collects the same inputs through an interface and passes
 * them to a new window on each Execute.
 */
#include "ShowProviderStockEndproductFormUnit.h"

#include <cmath>

#include "KVFunUnit.h"
#include "LayoutShowStepsUnit.h"
#include "ListFieldArraysUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "MoneyFunUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "PurchaseLineFieldsUnit.h"
#include "PurchaseRowColoursUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

// Built once and shared by all windows. The two fkLookup names hold no data of their own: they are
// found through PROVIDER_REGION_ID and ENDPRODUCT_TYPE_ID at the end of the list, so those keys
// must stay in it.
const std::vector<TListField>& LineFields() {
    static const std::vector<TListField> fields = JoinedListFields({
        {
            {"STATUS", ftString, 10, fkData},
            {"BILL_TYPE", ftString, 16, fkData},
            {"BILL_ID", ftString, 16, fkData},
            {"BILL_DATE", ftDate, 0, fkData},
            {"PROVIDER_ID", ftString, 20, fkData},
            {"PROVIDER_NAME", ftString, 50, fkData},
            {"ENDPRODUCT_TYPE_NAME", ftString, 50, fkLookup},
            {"ENDPRODUCT_ID", ftString, 50, fkData},
            {"ENDPRODUCT_NAME", ftString, 50, fkData},
            {"ENDPRODUCT_UNIT", ftString, 10, fkData},
            {"DETAIL_STOCK_COST_PRICE", ftFloat, 0, fkData},
        },
        PurchaseLineShownAmounts(),
        {
            {"PROVIDER_REGION_NAME", ftString, 50, fkLookup},
            {"DETAIL_STOCK_NUMBER", ftFloat, 0, fkData},
            {"DETAIL_STOCK_PRICE", ftFloat, 0, fkData},
            {"DETAIL_STOCK_MONEY", ftFloat, 0, fkData},
            {"DETAIL_STKICKBACK_MONEY", ftFloat, 0, fkData},
            {"DETAIL_STOCK_SHOULD_MONEY", ftFloat, 0, fkData},
            {"DETAIL_STOCK_TAX_RATE", ftFloat, 0, fkData},
            {"DETAIL_STOCK_TAX_MONEY", ftFloat, 0, fkData},
            {"DETAIL_STTAX_SHOULD_MONEY", ftFloat, 0, fkData},
        },
        PurchaseLineOwnFields(),
        {
            {"BILL_RECORD_ID", ftString, 16, fkData},
            {"DETAIL_RECORD_ID", ftFloat, 0, fkData},
            {"ENDPRODUCT_TYPE_ID", ftString, 16, fkData},
            {"PROVIDER_REGION_ID", ftString, 16, fkData},
        },
    });
    return fields;
}

// Appended straight to BaseSQL, hence the leading space. The caller's statement must use the
// aliases A for the lines and B for the bills.
const QString DefaultOrder = QStringLiteral(" ORDER BY B.BILL_DATE,B.BILL_ID,A.ENDPRODUCT_ID,A.ENDPRODUCT_NAME");

QString Text(TDataSet* Set, const char* Field) { return ShownFieldText(Set, Field); }

// Picks the amounts that AddShownLineColumns is to treat as money together with FinancialFormat;
// the names are those of the shown copies, not of the stored DETAIL_ columns.
bool IsMoneyColumn(const QString& Field) {
    return Field == QLatin1String("NDETAIL_STOCK_MONEY") || Field == QLatin1String("NDETAIL_STOCK_KICKBACK_MONEY") ||
           Field == QLatin1String("NDETAIL_STOCK_SHOULD_MONEY") || Field == QLatin1String("NDETAIL_STOCK_TAX_MONEY") ||
           Field == QLatin1String("NDETAIL_STOCK_TAX_SHOULD_MONEY");
}

}  // namespace

// The database knows only stored columns, so a shown copy is translated first. A plain data field
// such as ENDPRODUCT_ID gives A.ENDPRODUCT_ID, while the lookup ENDPRODUCT_TYPE_NAME gives an
// empty string. A name not found in Lines, or a null Lines, still gives the prefixed name.
QString PurchaseLineSortColumn(const QString& FieldName, TDataSet* Lines) {
    for (const TShownCopy& c : PurchaseLineShownCopies())
        if (FieldName == QLatin1String(c.Shown))
            return QStringLiteral("A.") + QString::fromLatin1(c.Stored);
    TField* field = Lines ? Lines->FindField(FieldName) : nullptr;
    if (field && field->FieldKind() != fkData)
        return {};
    return QStringLiteral("A.") + FieldName;
}

TShowProviderStockEndproductForm::TShowProviderStockEndproductForm(TComponent* AOwner)
    : TKVLayoutShowPopForm(AOwner, QStringLiteral("ShowProviderStockEndproductForm"),
                           QStringLiteral("SYS_SHOW_STOCK_ENDPRODUCT_TABLE")) {
    SetCaption(QStringLiteral("产品采购明细显示窗口"));
    // Comes before the lookup sources can be bound, since BindLookupField works on fields of Query
    // by name.
    SetUpShownPopup(*this, LineFields());
    Query->OnCalcFields = [this](TDataSet* Line) { QueryCalcFields(Line); };
    if (Grid)
        Grid->OnApplyCellAttr = Bind(&TShowProviderStockEndproductForm::DBGridApplyCellAttr);
    Button_Print->OnClick = Bind(&TShowProviderStockEndproductForm::Button_PrintClick);
}

// Resolves the region name by matching PROVIDER_REGION_ID in Source; the dataset stays the
// caller's and must remain alive while the window uses it.
void TShowProviderStockEndproductForm::SetRegionSource(TDataSet* Source) {
    BindLookupField(Query, "PROVIDER_REGION_NAME", "PROVIDER_REGION_ID", Source);
}

void TShowProviderStockEndproductForm::SetTypeSource(TDataSet* Source) {
    BindLookupField(Query, "ENDPRODUCT_TYPE_NAME", "ENDPRODUCT_TYPE_ID", Source);
}

void TShowProviderStockEndproductForm::ArrangeFields() {
    ArrangeShownLineFields(Query, HeaderLayoutQuery, LineLayoutQuery);
}

void TShowProviderStockEndproductForm::BuildColumns() {
    // Emptied first, as a second build would otherwise add each sort choice again.
    SortCaptions.clear();
    SortFields.clear();
    const QString billID = FillCaptionGlobal(StockBillIDCaption, GetHeaderCaption(HeaderLayoutQuery, "BILL_ID"),
                                             QStringLiteral("单据编号"));
    const QString billDate = FillCaptionGlobal(
        StockBillDateCaption, GetHeaderCaption(HeaderLayoutQuery, "BILL_DATE"), QStringLiteral("单据日期"));
    const QString providerID = FillCaptionGlobal(
        ProviderIDCaption, GetProviderCaption(ProviderLayoutQuery, "PROVIDER_ID"), QStringLiteral("厂商编号"));
    const QString providerName = FillCaptionGlobal(
        ProviderNameCaption, GetProviderCaption(ProviderLayoutQuery, "PROVIDER_NAME"), QStringLiteral("厂商名称"));
    // Bill number and date belong to the bill, so they carry the alias B and are entered by hand;
    // the choices for line fields follow from AddLineLayoutColumns with the alias A.
    SortCaptions << billID << billDate;
    SortFields << QStringLiteral("B.BILL_ID") << QStringLiteral("B.BILL_DATE");
    AddColumn("STATUS", QStringLiteral("状态"), 8, "C", QStringLiteral("合计"));
    AddColumn("BILL_TYPE", QStringLiteral("单据类别"), 8, "C", QStringLiteral("@Count"));
    AddColumn("BILL_ID", billID, 15, "C", {});
    AddColumn("BILL_DATE", billDate, 10, "D", {});
    AddColumn("PROVIDER_ID", providerID, 15, "C", {});
    AddColumn("PROVIDER_NAME", providerName, 20, "C", {});
    AddColumn("PROVIDER_REGION_NAME", QStringLiteral("厂商区域"), 20, "C", {}, false);
    AddLineLayoutColumns();
    AddColumn("CREATE_NAME", QStringLiteral("建档人员"), 0, "C", {});
    AddColumn("CREATE_DATE", QStringLiteral("建档日期"), 0, "D", {});
    AddColumn("EDIT_NAME", QStringLiteral("修改人员"), 0, "C", {});
    AddColumn("EDIT_DATE", QStringLiteral("修改日期"), 0, "D", {});
}

void TShowProviderStockEndproductForm::AddLineLayoutColumns() {
    // Reads FIELD_ORDER_TYPE from the current row of LineLayoutQuery, so it has to be called while
    // that query stands on the row of the given name.
    const auto before = [this](const QString& name, const QString& caption) {
        if (Text(LineLayoutQuery, "FIELD_ORDER_TYPE") == QStringLiteral("是")) {
            const QString column = PurchaseLineSortColumn(name, Query);
            // A field without an SQL column is left out of both lists; adding only its caption
            // would shift every later caption against its column.
            if (!column.isEmpty()) {
                SortCaptions << caption;
                SortFields << column;
            }
        }
        // Keeps four captions from the layout for use outside the column list. A field the layout
        // lacks leaves its caption variable as it was.
        if (name == QLatin1String("ENDPRODUCT_ID"))
            EndproductIDCaption = caption;
        else if (name == QLatin1String("ENDPRODUCT_NAME"))
            EndproductNameCaption = caption;
        else if (name == QLatin1String("STOCK_ENDPRODUCT_TEXT_FIELD1"))
            StockTextField1Caption = caption;
        else if (name == QLatin1String("STOCK_ENDPRODUCT_TEXT_FIELD2"))
            StockTextField2Caption = caption;
    };
    // The product category is a lookup and gets its column when DETAIL_RECORD_ID is passed to the
    // last callback; without that name no category column is added.
    AddShownLineColumns(*this, LineLayoutQuery, FinancialFormat, IsMoneyColumn, before, [this](const QString& name) {
        if (name == QLatin1String("DETAIL_RECORD_ID"))
            AddColumn("ENDPRODUCT_TYPE_NAME", QStringLiteral("产品类别"), 0, "C", {}, false);
    });
}

// Needs the lists from BuildColumns. SortClause is both input and result: the clause from the last
// choice is passed in and replaced, and an empty result falls back to the default order.
void TShowProviderStockEndproductForm::LoadLines() {
    SortClause = ListSortClause(SortClause, SortCaptions, SortFields, 2, QString());
    if (SortClause.isEmpty())
        SortClause = DefaultOrder;
    OpenStatement(BaseSQL + SortClause, SqlParams);
}

// Called by the dataset through OnCalcFields to fill the shown copies from the stored values of
// the line.
void TShowProviderStockEndproductForm::QueryCalcFields(TDataSet* Line) {
    CopyShownValues(Line);
}

void TShowProviderStockEndproductForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    PurchaseCellColours(Field, Canvas);
}

// Virtual so that a subclass can supply another chooser for Button_PrintClick.
TSelectPrintTableForm* TShowProviderStockEndproductForm::NewPrintChooser() {
    return CreateForm<TSelectPrintTableForm>(nullptr);
}

void TShowProviderStockEndproductForm::Button_PrintClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    // One field array serves both the list setup and the footer, so that footer entries match the
    // exported columns.
    const TExcelFieldArray fields = ExcelFields();
    SetUpListPrint(chooser, {QStringLiteral("ShowProviderStockEndproduct"), QStringLiteral("设置产品采购明细(报表模版)"),
                             PrintFieldList, Query, QStringLiteral("产品采购明细"), fields});
    chooser->ExcelFooter = ExcelFooter(fields);
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, Query);
}

// The setters keep only dataset pointers, so the datasets must still exist here. The values stay
// for the next Execute, and printing is off unless SetPrintRight has allowed it.
void TPurchaseLinesPopup::Execute() {
    auto* popup = CreateForm<TShowProviderStockEndproductForm>(nullptr);
    popup->Rights.Print = FPrint;
    popup->ProviderLayoutQuery = FProvider;
    popup->HeaderLayoutQuery = FHeader;
    popup->LineLayoutQuery = FLine;
    popup->SetRegionSource(FRegion);
    popup->SetTypeSource(FType);
    popup->BaseSQL = FSql;
    popup->SqlParams = FParams;
    popup->KV3DLabel1->SetCaption(FTitle);
    ExecuteDialog(popup);
}
