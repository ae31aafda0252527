/*
 * Runs the two query windows for purchase lines, one with a product type tree and one with a
 * supplier region tree, told apart by the variant's ByRegion. FormCreate opens the layout tables
 * and builds from them the column list that the query, the grid and the find window share. The
 * find window then supplies a condition and the tree a filter, and LoadPurchaseLines joins both
 * with the sort clause into the statement. SelectedCode, LoadedCode and Loading decide whether a
 * tree change or a find runs the query again. The buttons below the grid work on the query's
 * current row.
 */
#include "StockLineQueryFormUnit.h"

#include <cmath>

#include "ButtonsUnit.h"
#include "CodeTreeFunUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "GridFooterValueUnit.h"
#include "KV3DLABELUnit.h"
#include "KVFunUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "MoneyFunUnit.h"
#include "ProductCardStepUnit.h"
#include "ProductWindowStepsUnit.h"
#include "PurchaseLineFieldsUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "PurchaseRowColoursUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SelectStockEndproductFileFormUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "ShowProviderFormUnit.h"
#include "ShowProviderStockEndproductFormUnit.h"
#include "StockBillViewUnit.h"
#include "StockFieldLayoutUnit.h"
#include "SysOptionsUnit.h"
#include "TreeNodeStepsUnit.h"

namespace {

const QString FindHead = QStringLiteral("查找条件：");

bool IsShownMoney(const QString& Field) {
    return Field != QLatin1String("NDETAIL_STOCK_NUMBER") && Field.startsWith(QLatin1String("NDETAIL_STOCK_")) &&
           Field.contains(QLatin1String("MONEY"));
}

QString Text(TDataSet* Set, const char* Field) {
    TField* field = Set ? Set->FindField(QString::fromLatin1(Field)) : nullptr;
    return field ? field->AsString() : QString();
}

void OpenLayout(TKVQuery* Layout, const TFieldLayoutKind& Kind, const std::vector<TLayoutRow>& Rows) {
    Layout->SetTableName(Kind.TableName);
    OpenPurchaseLayout(Layout, Kind, &Rows);
}

TSpeedButton* BarButton(TComponent* Owner, const char* Name, QWidget* Parent, const char* Caption, int Left) {
    auto* b = Add<TSpeedButton>(Owner, QString::fromLatin1(Name), Parent);
    b->SetCaption(QString::fromUtf8(Caption));
    b->SetBounds(Left, 2, 137, 24);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

const TStockLineQueryVariant& StockEndproductTypeQueryVariant() {
    static const TStockLineQueryVariant v{false, "StockEndproductTypeQueryForm", "产品采购分类查询管理窗口",
                                          "产品采购分类查询报表", "SYS_STOCK_TYPE_QUERY_TABLE",
                                          "StockEndproductTypeQuery"};
    return v;
}

const TStockLineQueryVariant& StockProviderRegionQueryVariant() {
    static const TStockLineQueryVariant v{true, "StockProviderRegionQueryForm", "产品采购分区查询管理窗口",
                                          "产品采购分区查询报表", "SYS_STOCK_REGION_QUERY_TABLE",
                                          "StockProviderRegion"};
    return v;
}

const std::vector<TListField>& StockLineQueryFields(bool ByRegion) {
    // The two lists differ only in the order of the bill and supplier fields: by region BILL_TYPE
    // stands after PROVIDER_ID, by type directly after STATUS. The rest is common to both.
    static const auto build = [](bool region) {
        std::vector<TListField> head;
        if (region)
            head = {{"STATUS", ftString, 10, fkData},     {"BILL_ID", ftString, 16, fkData},
                    {"BILL_DATE", ftDate, 0, fkData},     {"PROVIDER_ID", ftString, 20, fkData},
                    {"BILL_TYPE", ftString, 16, fkData},  {"PROVIDER_NAME", ftString, 50, fkData}};
        else
            head = {{"STATUS", ftString, 10, fkData},    {"BILL_TYPE", ftString, 16, fkData},
                    {"BILL_ID", ftString, 16, fkData},   {"BILL_DATE", ftDate, 0, fkData},
                    {"PROVIDER_ID", ftString, 20, fkData}, {"PROVIDER_NAME", ftString, 50, fkData}};
        // The lookup names depend on ENDPRODUCT_TYPE_ID and PROVIDER_REGION_ID further down, and
        // the NDETAIL fields are calculated row by row, so neither kind has a column of its own in
        // the statement to search or sort by.
        const std::vector<TListField> rest = JoinedListFields({
            {
                {"ENDPRODUCT_TYPE_NAME", ftString, 20, fkLookup},
                {"ENDPRODUCT_ID", ftString, 50, fkData},
                {"ENDPRODUCT_NAME", ftString, 50, fkData},
                {"ENDPRODUCT_UNIT", ftString, 10, fkData},
                {"DETAIL_STOCK_COST_PRICE", ftFloat, 0, fkData},
                {"NDETAIL_STOCK_NUMBER", ftFloat, 0, fkCalculated},
                {"NDETAIL_STOCK_TAX_SHOULD_MONEY", ftFloat, 0, fkCalculated},
                {"NDETAIL_STOCK_MONEY", ftFloat, 0, fkCalculated},
                {"NDETAIL_STOCK_KICKBACK_MONEY", ftFloat, 0, fkCalculated},
                {"NDETAIL_STOCK_SHOULD_MONEY", ftFloat, 0, fkCalculated},
                {"DETAIL_STOCK_TAX_RATE", ftFloat, 0, fkData},
                {"NDETAIL_STOCK_TAX_MONEY", ftFloat, 0, fkCalculated},
            },
            PurchaseLineOwnFields(),
            {
                {"PROVIDER_RECORD_ID", ftString, 16, fkData},
                {"PROVIDER_REGION_ID", ftString, 16, fkData},
                {"BILL_RECORD_ID", ftString, 16, fkData},
                {"DETAIL_RECORD_ID", ftFloat, 0, fkData},
                {"ENDPRODUCT_TYPE_ID", ftString, 16, fkData},
                {"BILL_EMPLOYEE_NAME", ftString, 20, fkData},
                {"PROVIDER_REGION_NAME", ftString, 20, fkLookup},
                {"DETAIL_STOCK_NUMBER", ftFloat, 0, fkData},
                {"DETAIL_STOCK_PRICE", ftFloat, 0, fkData},
                {"DETAIL_STOCK_MONEY", ftFloat, 0, fkData},
                {"DETAIL_STKICKBACK_MONEY", ftFloat, 0, fkData},
                {"DETAIL_STOCK_SHOULD_MONEY", ftFloat, 0, fkData},
                {"DETAIL_STOCK_TAX_MONEY", ftFloat, 0, fkData},
                {"DETAIL_STTAX_SHOULD_MONEY", ftFloat, 0, fkData},
            },
        });
        head.insert(head.end(), rest.begin(), rest.end());
        return head;
    };
    static const std::vector<TListField> byType = build(false), byRegion = build(true);
    return ByRegion ? byRegion : byType;
}

const std::vector<TLayoutRow>& StockLineQueryHeaderRows() { return PayablesMasterLayoutRows(); }

const std::vector<TLayoutRow>& StockLineQueryDetailRows(bool ByRegion) { return PurchaseLineSeedRows(ByRegion); }

// The payables' supplier rows without their purchase and payment totals (positions 22 to 25).
const std::vector<TLayoutRow>& StockLineQueryProviderRows() {
    static const std::vector<TLayoutRow> rows = [] {
        std::vector<TLayoutRow> kept;
        for (const TLayoutRow& r : PayablesProviderLayoutRows())
            if (r.Order < 22 || r.Order > 25)
                kept.push_back(r);
        return kept;
    }();
    return rows;
}

// Gives the statement's column for a line field. The copies are tried first because a calculated
// field would fail the fkData test below; a copy is searched and sorted by the stored column it
// shows. A stored field such as ENDPRODUCT_ID becomes A.ENDPRODUCT_ID. Lookup fields, other
// calculated ones, unknown names and a null Lines give an empty string, which LineRow takes as
// neither findable nor sortable.
QString StockLineQueryColumnOf(const QString& FieldName, TDataSet* Lines) {
    for (const TShownCopy& c : PurchaseLineShownCopies())
        if (FieldName == QLatin1String(c.Shown))
            return QStringLiteral("A.") + QString::fromLatin1(c.Stored);
    TField* field = Lines ? Lines->FindField(FieldName) : nullptr;
    if (!field || field->FieldKind() != fkData)
        return {};
    return QStringLiteral("A.") + FieldName;
}

namespace {

// Fills the column and print lists in step, one entry in each for every call of Put or Empty, so
// that an index means the same field in both. It holds A by reference, so the arrays must outlive
// it.
struct TColumnBuilder {
    TListFieldArrays& A;
    bool ByRegion;
    bool FinancialFormat;
    bool DateSortDescending;
    TDataSet* Lines;

    // The returned reference points into the column list and lasts only until the next Put or
    // Empty, which may move the entries.
    TFieldsData& Put(const QString& Field, const QString& Caption, int Width, const char* Type, const char* Find,
                     const char* Alias, bool Visible) {
        TFieldsData e;
        e.FieldName = Field;
        e.Caption = Caption;
        e.DisplayWidth = Width;
        e.DataType = QString::fromLatin1(Type);
        e.FindType = QString::fromLatin1(Find);
        e.TableAlias = QString::fromLatin1(Alias);
        e.Visible = Visible;
        A.Columns->push_back(e);
        A.Print.push_back({Field, Caption, QStringLiteral("D"), false, true});
        return A.Columns->back();
    }
    // Holds a position for a field that is left out, so that the columns behind it keep their
    // index.
    void Empty() {
        A.Columns->push_back({});
        A.Print.push_back({});
    }
    void MoneyLook(TFieldsData& e) const {
        e.Money = true;
        e.Digits = 11;
        e.DisplayWidth = 21;
    }
    void LineRow(TDataSet* Layout) {
        const QString name = Text(Layout, "FIELD_NAME").trimmed();
        const QString caption = Text(Layout, "FIELD_DISPLAY_NAME");
        QString type;
        GetFieldTypeCode(Text(Layout, "FIELD_TYPE"), type);
        KeepStockLineFieldCaption(name, caption);
        // A field without a stored column behind it can be neither found nor sorted.
        const QString column = StockLineQueryColumnOf(name, Lines);
        if (Text(Layout, "FIELD_ORDER_TYPE") == QStringLiteral("是") && !column.isEmpty()) {
            // Both lists grow together so that a caption and its sort field share an index. With
            // DateSortDescending a name containing _DATE gets DESC appended, and other names do
            // not.
            A.SortCaptions << caption;
            A.SortFields << column +
                                (DateSortDescending && name.contains(QLatin1String("_DATE")) ? QStringLiteral(" DESC")
                                                                                               : QString());
        }
        const int width = static_cast<int>(std::lround(MoneyTextToFloat(Text(Layout, "FIELD_DISPLAY_WIDTH"))));
        TFieldsData& e = Put(name, caption, width, "", "", "A", true);
        e.DataType = type;
        e.FindType = column.isEmpty() ? QString() : Text(Layout, "FIELD_FIND_TYPE");
        if (!column.isEmpty() && column != QStringLiteral("A.") + name)
            e.FindColumn = column;
        // These three get find method T over whatever the layout says, even where the layout gives
        // none.
        if (name == QLatin1String("ENDPRODUCT_UNIT") || name == QLatin1String("ENDPRODUCT_ID") ||
            name == QLatin1String("ENDPRODUCT_NAME"))
            e.FindType = QStringLiteral("T");
        if (type == QLatin1String("N"))
            e.Footer = QStringLiteral("@Sum");
        // The line number stays in the list but hidden and out of the find window, and the product
        // type column is slipped in right behind it. Only the region window lets the type be
        // searched, since the other one already picks it in the tree.
        if (name == QLatin1String("DETAIL_RECORD_ID")) {
            e.FindType.clear();
            e.Visible = false;
            // From here on e must not be used, as this Put can move the entries; hence the direct
            // return.
            Put(QStringLiteral("ENDPRODUCT_TYPE_NAME"), QStringLiteral("产品类别"), 0, "C", ByRegion ? "BS" : "", "",
                false);
            return;
        }
        // In the type window a field with _MONEY in its name is summed whether it is stored or
        // calculated; the region window sums by type N or by the financial rule below.
        if (!ByRegion && name.contains(QLatin1String("_MONEY"))) {
            e.Footer = QStringLiteral("@Sum");
            if (FinancialFormat)
                MoneyLook(e);
        }
        if (!ByRegion && FinancialFormat && name.contains(QLatin1String("_PRICE")))
            MoneyLook(e);
        // Applies to both windows, so with the financial format the calculated amounts look alike
        // in either, while prices keep their plain look by region.
        if (FinancialFormat && IsShownMoney(name)) {
            e.Footer = QStringLiteral("@Sum");
            MoneyLook(e);
            e.Visible = true;
        }
    }
};

}  // namespace

// The order of the columns is fixed: bill and supplier fields first, then the columns from the
// line layout rows, then the four stamps. Lines must already have its fields, because LineRow
// looks up their kind there to decide what can be found and sorted.
TListFieldArrays BuildStockLineQueryColumns(const TStockLineQueryLayouts& Layouts, bool ByRegion,
                                            bool FinancialFormat, bool DateSortDescending, TDataSet* Lines) {
    TListFieldArrays a;
    TColumnBuilder b{a, ByRegion, FinancialFormat, DateSortDescending, Lines};
    const QString billID = FillCaptionGlobal(StockBillIDCaption, GetHeaderCaption(Layouts.Header, "BILL_ID"),
                                             QStringLiteral("单据编号"));
    const QString billDate = FillCaptionGlobal(StockBillDateCaption, GetHeaderCaption(Layouts.Header, "BILL_DATE"),
                                               QStringLiteral("单据日期"));
    const QString providerID = FillCaptionGlobal(
        ProviderIDCaption, GetProviderCaption(Layouts.Provider, "PROVIDER_ID"), QStringLiteral("厂商编号"));
    const QString providerName = FillCaptionGlobal(
        ProviderNameCaption, GetProviderCaption(Layouts.Provider, "PROVIDER_NAME"), QStringLiteral("厂商名称"));
    if (StockBillProviderNameCaption.isEmpty())
        StockBillProviderNameCaption = GetHeaderCaption(Layouts.Header, "PROVIDER_NAME");
    // The status column carries the word for the total in the footer, beside the count under the
    // bill type. Being the first column put into the list, it is the entry with index 0 on the
    // next line.
    b.Put(QStringLiteral("STATUS"), QStringLiteral("状态"), 8, "C", "B", "B", true).Footer = QStringLiteral("合计");
    (*a.Columns)[0].FindParam = QStringLiteral("未审核;已审核");
    TFieldsData& type = b.Put(QStringLiteral("BILL_TYPE"), QStringLiteral("单据类别"), 8, "C", "B", "B", true);
    type.FindParam = QStringLiteral("采购入库;采购退货");
    type.Footer = QStringLiteral("@Count");
    b.Put(QStringLiteral("BILL_ID"), billID, 15, "C", "T", "B", true);
    b.Put(QStringLiteral("BILL_DATE"), billDate, 10, "D", "D", "B", true);
    b.Put(QStringLiteral("PROVIDER_ID"), providerID, 15, "C", "T", "C", true);
    b.Put(QStringLiteral("PROVIDER_NAME"), providerName, 20, "C", "T", "C", true);
    // Only the type window needs the region as a hidden column with a find method; in the other
    // one the tree chooses the region.
    if (!ByRegion)
        b.Put(QStringLiteral("PROVIDER_REGION_NAME"), QStringLiteral("厂商区域"), 20, "C", "BS", "", false);
    // A layout without a caption for the handler leaves the field out, but Empty keeps its place,
    // so the line columns start at the same distance behind the supplier columns either way.
    const QString handler = GetHeaderCaption(Layouts.Header, "BILL_EMPLOYEE_NAME");
    if (handler.isEmpty())
        b.Empty();
    else
        b.Put(QStringLiteral("BILL_EMPLOYEE_NAME"), handler, 20, "C", "DT", "B", false);
    a.SortCaptions << billID << billDate << providerID << providerName;
    // These four sort fields match the four captions above by position. The date sort adds the
    // bill number, which gives bills of the same day a fixed order, in the same direction as the
    // date.
    a.SortFields << QStringLiteral("B.BILL_ID")
                 << (DateSortDescending ? QStringLiteral("B.BILL_DATE DESC,B.BILL_ID DESC")
                                        : QStringLiteral("B.BILL_DATE,B.BILL_ID"))
                 << QStringLiteral("C.PROVIDER_ID") << QStringLiteral("C.PROVIDER_NAME");
    if (Layouts.Line) {
        if (!Layouts.Line->Active())
            Layouts.Line->Open();
        for (Layouts.Line->First(); !Layouts.Line->Eof(); Layouts.Line->Next())
            b.LineRow(Layouts.Line);
        Layouts.Line->First();
    }
    b.Put(QStringLiteral("CREATE_NAME"), QStringLiteral("建档人员"), 0, "C", "T", "A", true);
    b.Put(QStringLiteral("CREATE_DATE"), QStringLiteral("建档日期"), 0, "D", "D", "A", true);
    b.Put(QStringLiteral("EDIT_NAME"), QStringLiteral("修改人员"), 0, "C", "T", "A", true);
    b.Put(QStringLiteral("EDIT_DATE"), QStringLiteral("修改日期"), 0, "D", "D", "A", true);
    // Padded to the expected count but never cut: a longer list keeps its size, a shorter one gets
    // empty entries.
    a.Columns->resize(std::max<std::size_t>(a.Columns->size(), StockLineQueryColumnCount));
    a.Print.resize(std::max<std::size_t>(a.Print.size(), StockLineQueryColumnCount));
    return a;
}

// The query is closed while its fields are put in a new order, and the caller has to open it
// later. The header layout's fields are numbered from 2, and the number returned is where the line
// layout's fields go on, so the two groups do not overlap. A layout that is null or closed is
// skipped and leaves the count as it was.
void ArrangeStockLineQueryFields(TDataSet* Lines, TDataSet* HeaderLayout, TDataSet* LineLayout) {
    Lines->Close();
    int next = 2;
    if (HeaderLayout && HeaderLayout->Active())
        next = OrderQueryFieldsBySlot(Lines, HeaderLayout, next);
    if (LineLayout && LineLayout->Active())
        OrderQueryFieldsBySlot(Lines, LineLayout, next);
}

// The conditions are joined with AND, so StockLineQueryHead must already hold a WHERE clause.
// Order is appended as it stands and must bring its own leading space. An empty condition or
// filter adds nothing, not even the AND.
QString StockLineQueryStatement(const QString& FindCondition, const QString& Filter, const QString& Order) {
    QString sql = StockLineQueryHead;
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    if (!Filter.isEmpty())
        sql += QStringLiteral(" AND ") + Filter;
    return sql + Order;
}

// Level 0 or less adds no filter, so lines of every type or region remain. The alias must match
// the statement: regions are filtered on B, product types on A.
QString StockLineQueryFilter(bool ByRegion, const QString& Code, int Level) {
    QString filter;
    if (Level <= 0)
        return filter;
    if (ByRegion)
        BuildProviderRegionFilter(Code, Level, QStringLiteral("B"), filter);
    else
        BuildEndproductTypeFilter(Code, Level, QStringLiteral("A"), filter);
    return filter;
}

// ---- the window ---------------------------------------------------------------------------------

TStockLineQueryForm::TStockLineQueryForm(TComponent* AOwner, const TStockLineQueryVariant& V)
    : TKVDForm(AOwner), Variant(V) {
    SetName(QString::fromLatin1(V.WindowName));
    SetCaption(QString::fromUtf8(V.Caption));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);  KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(220);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);               Panel2->SetAlign(alClient);
    KV3DLabel1 = Add<TKV3DLabel>(this, "KV3DLabel1", Panel2);   KV3DLabel1->SetAlign(alTop); KV3DLabel1->SetHeight(20);
    KV3DLabel1->SetCaption(FindHead);
    KV3DLabel1->SetAlignment(taCenter);
    Panel6 = Add<TPanel>(this, "Panel6", Panel2);               Panel6->SetAlign(alBottom); Panel6->SetHeight(30);
    Panel3 = Add<TPanel>(this, "Panel3", Panel6);               Panel3->SetBounds(0, 0, 4 * 141, 30);
    SpeedButton1 = BarButton(this, "SpeedButton1", Panel3, "相关厂商资料", 0);
    SpeedButton2 = BarButton(this, "SpeedButton2", Panel3, "相关产品采购单据", 141);
    SpeedButton4 = BarButton(this, "SpeedButton4", Panel3, "相关电子文档资料", 282);
    SpeedButton5 = BarButton(this, "SpeedButton5", Panel3, "产品库存资料", 423);
    DBGrid1 = AddListGrid(this, Panel2, DS);
    Query->DBNGride = DBGrid1;
    DBGrid1->SetFillEmptyRows(true);

    button_find->SetCaption(QStringLiteral("查找F10"));
    button_print->SetCaption(QStringLiteral("打印F11"));
    button_close->SetVisible(false);
    button_close_New = AddToolButton(this, ToolBar1, QStringLiteral("button_close_New"), QStringLiteral("关闭F12"));
    ShowNavigationButtons();
    for (TControl* hidden : std::initializer_list<TControl*>{button_add, button_edit, button_delete, button_save,
                                                             button_cancel, Button_Other, button_check})
        hidden->SetVisible(false);
    // The window only reads, so the data source is cut loose from the hidden editing buttons and
    // no longer has them to switch.
    DS->ButtonAdd = nullptr;
    DS->ButtonEdit = nullptr;
    DS->ButtonDelete = nullptr;
    DS->ButtonSave = nullptr;
    DS->ButtonCancel = nullptr;
    DS->ButtonCheck = nullptr;
    DS->ButtonOther = nullptr;

    QyEndProductType = Add<TQuery>(this, "QyEndProductType");
    QyProviderRegion = Add<TQuery>(this, "QyProviderRegion");
    QyFieldNameMaster = Add<TKVQuery>(this, "QyFieldNameMaster");
    QyFieldNameDetail = Add<TKVQuery>(this, "QyFieldNameDetail");
    QyProviderFieldName = Add<TKVQuery>(this, "QyProviderFieldName");
    QyEndProductFieldName = Add<TKVQuery>(this, "QyEndProductFieldName");
    UpdateEndProductFieldName = Add<TUpdateSQL>(this, "UpdateEndProductFieldName");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    QyEndProductType->SetDatabaseName(MainDatabaseName);
    QyEndProductType->SQL().SetText(
        QStringLiteral("SELECT ENDPRODUCT_TYPE_ID,ENDPRODUCT_TYPE_NAME FROM  BOM_ENDPRODUCT_TYPE_TABLE"));
    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE"));
    // A read-only join: no update object, no cached updates.
    Query->SetUpdateObject(nullptr);
    Query->SetCachedUpdates(false);
    for (const TListField& f : StockLineQueryFields(V.ByRegion))
        Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
    BindLookupField(Query, "ENDPRODUCT_TYPE_NAME", "ENDPRODUCT_TYPE_ID", QyEndProductType);
    BindLookupField(Query, "PROVIDER_REGION_NAME", "PROVIDER_REGION_ID", QyProviderRegion);

    KVTreeView->OnExpanding = Bind(&TStockLineQueryForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TStockLineQueryForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TStockLineQueryForm::button_findClick);
    button_print->OnClick = Bind(&TStockLineQueryForm::button_printClick);
    button_close_New->OnClick = [this](TObject*) { Close(); };
    SpeedButton1->OnClick = Bind(&TStockLineQueryForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TStockLineQueryForm::SpeedButton2Click);
    SpeedButton4->OnClick = Bind(&TStockLineQueryForm::SpeedButton4Click);
    SpeedButton5->OnClick = Bind(&TStockLineQueryForm::SpeedButton5Click);
    DBGrid1->OnApplyCellAttr = Bind(&TStockLineQueryForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Query->OnCalcFields = Bind(&TStockLineQueryForm::QueryCalcFields);
    Panel6->OnResize = Bind(&TStockLineQueryForm::Panel6Resize);
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

TStockLineQueryForm::~TStockLineQueryForm() = default;

void TStockLineQueryForm::FormCreate(TObject* Sender) {
    // Both pairs of limits are the same, which fixes the window's size: a main client area of 1200
    // by 800 gives 1190 by 765. The test keeps both sizes above zero.
    if (MainClientWidth > 10 && MainClientHeight > 35)
        SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    DBGrid1->LayoutFormName = QString::fromLatin1(Variant.WindowName);
    DBGrid1->LayoutTableName = QString::fromLatin1(Variant.LayoutTableName);
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->LayoutUserID = CurrentUserID;
    DBGrid1->SetLayoutWithOrder(true);
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = QString::fromUtf8(Variant.ProgramName);
    // Keeps tree changes from running the query while the window is set up; LoadPurchaseLines
    // clears it.
    Loading = true;
    OpenLayout(QyFieldNameMaster, StockMasterFieldLayout(), StockLineQueryHeaderRows());
    OpenLayout(QyFieldNameDetail, StockDetailFieldLayout(), StockLineQueryDetailRows(Variant.ByRegion));
    OpenLayout(QyProviderFieldName, ProviderFieldLayout(), StockLineQueryProviderRows());
    FindFormDialog->ColorOnFocus = DefaultFocusColor;
    FindFormDialog->ColorNotOnFocus = DefaultEditColor;
    FindFormDialog->Color = DefaultEditColor;
    FindFormDialog->AllDataSQL = QStringLiteral("KV_STOCK_DETAIL_TABLE");
    FindFormDialog->Caption = QStringLiteral("产品采购明细");
    GetFormDecimals(QStringLiteral("产品采购单据"), BillDecimals, BillRoundRule);
    GetFormDecimals(QStringLiteral("产品采购单价"), PriceDecimals, PriceRoundRule);
    ArrangeStockLineQueryFields(Query, QyFieldNameMaster, QyFieldNameDetail);
    BuildLineColumnList();
    QyProviderRegion->Open();
    QyEndProductType->Open();
    if (Variant.ByRegion)
        SetUpProviderRegionTree(KVTreeView);
    else
        SetUpProductTypeTree(KVTreeView);
    SelectedCode = TreeRootCode;
}

// One column list is handed to the query, the grid and the find window, so all three agree on
// captions and find methods. Building it needs the open layouts and the fields that the
// constructor added to Query.
void TStockLineQueryForm::BuildLineColumnList() {
    Lists = BuildStockLineQueryColumns({QyFieldNameMaster, QyFieldNameDetail, QyProviderFieldName}, Variant.ByRegion,
                                       FinancialFormat, DateSortDescending, Query);
    Query->SetFieldsData(Lists.Columns);
    DBGrid1->SetFieldsData(Lists.Columns);
    FindFormDialog->SetFieldsData(Lists.Columns);
}

// On the first show the root is selected while Loading is still set, so only the final call runs
// the query, with the find condition already taken. The user is thus asked before any purchase
// lines are read.
void TStockLineQueryForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    SelectTreeRoot(KVTreeView);
    TakeFind(FindFormDialog->Execute());
    LoadPurchaseLines();
}

// A cancelled find window stands for no rows: StockLineQueryNoRows is offered as the condition and
// the order that belongs to it replaces the sort clause, so the window does not read the whole
// table. The lower limit of 0 keeps a very narrow panel from giving the label a negative width.
void TStockLineQueryForm::TakeFind(bool Confirmed) {
    const TListFindTaken taken = TakeListFind(FindFormDialog, Confirmed, StockLineQueryNoRows);
    FindCondition = taken.Condition;
    if (!Confirmed)
        SortClause = StockLineQueryNoRowsOrder;
    KV3DLabel1->SetCaption(taken.Caption);
    KV3DLabel1->SetWidth(std::max(0, Panel2->Width() - 10));
}

void TStockLineQueryForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    PressFunctionKey(Key, {{VK::F10, button_find}, {VK::F11, button_print}, {VK::F12, button_close_New}}, this);
}

// Runs the query for the selected node unless its rows are already loaded. The test looks only at
// the tree code, so a new find condition or order needs LoadedCode changed first. After a failed
// open the query is inactive, which lets the same node be tried again.
void TStockLineQueryForm::LoadPurchaseLines() {
    Loading = false;
    if (Query->GetActive() && LoadedCode == SelectedCode)
        return;
    const QString filter = StockLineQueryFilter(Variant.ByRegion, SelectedCode, SelectedLevel);
    LoadedCode = SelectedCode;
    SortClause = ListSortClause(SortClause, Lists.SortCaptions, Lists.SortFields, 1, StockLineQueryDefaultOrder);
    // The grid follows the rows again before it takes its layout, also after a failed open.
    struct TFollow {
        TStockLineQueryForm* F;
        ~TFollow() {
            F->Query->EnableControls();
            ReapplyGridLayout(F->DBGrid1, F->Query);
        }
    };
    // Controls are disabled before the follow object exists, so its destructor has a disable to
    // match. It runs on each way out, after the fields below were made visible, so the grid takes
    // its layout last.
    Query->DisableControls();
    TFollow follow{this};
    Query->CloseQuery();
    Query->SQL().SetText(StockLineQueryStatement(FindCondition, filter, SortClause));
    Query->OpenQuery();
    if (!Query->GetActive())
        return;
    for (const char* name : {"BILL_ID", "PROVIDER_NAME", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
}

void TStockLineQueryForm::button_findClick(TObject*) {
    // A false result leaves the window as it is. LoadedCode is handed over because the reload
    // below runs on an open query only if it no longer equals SelectedCode.
    if (!FindAgain(FindFormDialog, LoadedCode, &SortClause))
        return;
    TakeFind(true);
    LoadPurchaseLines();
}

void TStockLineQueryForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // When no usable node is selected the query is closed, so rows of the earlier node do not stay
    // on view.
    if (!ReadTreeSelection(KVTreeView, Node, TreeRootCode, SelectedCode, &SelectedName, &SelectedLevel)) {
        Query->CloseQuery();
        return;
    }
    if (!Loading)
        LoadPurchaseLines();
}

void TStockLineQueryForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    if (Variant.ByRegion)
        SetProviderRegionLevelSql(KVTreeView, Node);
    else
        SetProductTypeLevelSql(KVTreeView, Node);
}

void TStockLineQueryForm::QueryCalcFields(TDataSet* Line) {
    CopyShownValues(Line);
}

void TStockLineQueryForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    PurchaseCellColours(Field, Canvas);
}

// Only the region window can search by product type, so only it needs the type picker, which is
// created at first use, owned by the form and kept for later. Other fields go to
// PickPurchaseLineFindValue, which gets no region picker when the tree already chooses the region.
void TStockLineQueryForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    if (FieldName == QLatin1String("ENDPRODUCT_TYPE_NAME") && Variant.ByRegion) {
        if (!TypePicker)
            TypePicker = CreateForm<TSelectEndproductTypeForm>(this);
        PickEndproductTypeFilter(TypePicker, Value, ID, QStringLiteral("A"));
        return;
    }
    PickPurchaseLineFindValue(this, Value, ID, FieldName, Variant.ByRegion ? nullptr : &RegionPicker, EmployeePicker);
}

// A closed query counts as empty and is tested first, so IsEmpty is asked only of an open one. The
// supplier, bill and document buttons call this before they read the current row.
bool TStockLineQueryForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

QString TStockLineQueryForm::Current(const char* Field) const { return Text(Query, Field); }

void TStockLineQueryForm::SpeedButton1Click(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("该单据没有厂商资料"));
        return;
    }
    const TButtonHeld held(SpeedButton1);
    if (!QyProviderFieldName->GetActive())
        QyProviderFieldName->OpenQuery();
    ShowProviderCard(Current("PROVIDER_RECORD_ID"), QyProviderFieldName);
}

void TStockLineQueryForm::SpeedButton2Click(TObject*) {
    if (ListEmpty())
        return;
    TProgramRights rights;
    // The print right is looked up for the bill program, not for this query window, because it is
    // passed on to the bill view.
    KVChild->GetProgramRights(QStringLiteral("产品采购管理"), QStringLiteral("产品采购单据管理"), CurrentUserID, rights);
    TStockBillViewInputs inputs;
    inputs.MasterDataSet = Query;
    inputs.PrintRight = rights.Print;
    inputs.ProviderRegionQuery = QyProviderRegion;
    inputs.ProviderLayoutQuery = QyProviderFieldName;
    inputs.ProductLayoutQuery = QyEndProductFieldName;
    inputs.PriceDecimals = PriceDecimals;
    inputs.PriceRoundRule = PriceRoundRule;
    inputs.BillDecimals = BillDecimals;
    inputs.BillRoundRule = BillRoundRule;
    OpenBillView(inputs, SpeedButton2);
}

void TStockLineQueryForm::SpeedButton4Click(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有产品采购记录,不能有产品采购电子文档"));
        return;
    }
    const TButtonHeld held(SpeedButton4);
    // The form has no owner and is destroyed when this handler ends, so ShowFileWindow must not
    // return before the user is done with it, nor keep the pointer.
    std::unique_ptr<TSelectStockEndproductFileForm> form(CreateForm<TSelectStockEndproductFileForm>(nullptr));
    form->BillRecordID = Current("BILL_RECORD_ID");
    form->BillID = Current("BILL_ID");
    form->BillDate = Current("BILL_DATE");
    form->ProviderName = Current("PROVIDER_NAME");
    form->Rights = Rights;
    // Must follow the copy above, which would otherwise overwrite it; the other rights stay those
    // of this window.
    form->Rights.Add = false;
    ForceWindowFocus(form.get());
    if (ShowFileWindow)
        ShowFileWindow(form.get());
    else
        form->ShowModal();
}

void TStockLineQueryForm::SpeedButton5Click(TObject*) {
    ShowProductCardOf(this, KVChild, Query, QyEndProductFieldName, UpdateEndProductFieldName, SpeedButton5);
}

// Centres the button block, which is 564 wide: in a panel of 1000 its left edge stands at 218.
void TStockLineQueryForm::Panel6Resize(TObject*) { Panel3->SetLeft(qRound((Panel6->Width() - Panel3->Width()) / 2.0)); }

TSelectPrintTableForm* TStockLineQueryForm::NewPrintChooser() { return CreateForm<TSelectPrintTableForm>(nullptr); }

void TStockLineQueryForm::button_printClick(TObject*) {
    // Lists.Print comes from the last BuildLineColumnList, so its entries match the columns the
    // grid was given.
    PrintWithShownSums(NewPrintChooser(),
                       {QString::fromLatin1(Variant.PrintIndex), QStringLiteral("设置产品采购明细(报表模版)"), Lists.Print,
                        Query, QStringLiteral("产品采购明细"), {}},
                       DBGrid1);
}
