/*
 * Gives the purchase analysis windows their common building blocks. For the data, layout tables
 * are seeded and opened, lookup fields are bound and stored line values are copied into the shown
 * NDETAIL fields. Those same field names later decide which Excel columns get a grid footer when
 * the list is printed. The region tree is set up once and then given its level statements for a
 * node, both from one root constant. The functions keep no state between calls apart from constant
 * tables; pickers are kept in the caller's pointers.
 */
#include "PurchaseAnalysisStepsUnit.h"

#include "DatabaseUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "GridFooterValueUnit.h"
#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SharedState.h"

namespace {
const QString RegionRoot = QStringLiteral("G001");
}  // namespace

// The pairs are listed because a stored name can't be derived from the shown one:
// NDETAIL_STOCK_KICKBACK_MONEY copies DETAIL_STKICKBACK_MONEY, for instance.
const std::vector<TShownCopy>& PurchaseLineShownCopies() {
    static const std::vector<TShownCopy> copies = {
        {"NDETAIL_STOCK_NUMBER", "DETAIL_STOCK_NUMBER"},
        {"NDETAIL_STOCK_TAX_SHOULD_MONEY", "DETAIL_STTAX_SHOULD_MONEY"},
        {"NDETAIL_STOCK_MONEY", "DETAIL_STOCK_MONEY"},
        {"NDETAIL_STOCK_KICKBACK_MONEY", "DETAIL_STKICKBACK_MONEY"},
        {"NDETAIL_STOCK_SHOULD_MONEY", "DETAIL_STOCK_SHOULD_MONEY"},
        {"NDETAIL_STOCK_TAX_MONEY", "DETAIL_STOCK_TAX_MONEY"},
    };
    return copies;
}

void CopyShownValues(TDataSet* Row) {
    for (const TShownCopy& c : PurchaseLineShownCopies()) {
        TField* stored = Row->FindField(QString::fromLatin1(c.Stored));
        // A missing stored column gives an empty text, but the shown field is used unchecked, so
        // the row must have all six.
        Row->FieldByName(QString::fromLatin1(c.Shown))->SetAsString(stored ? stored->AsString() : QString());
    }
}

// One key name and one field name serve both sides, so Data and Source must spell them alike.
void BindLookupField(TDataSet* Data, const char* Field, const char* Key, TDataSet* Source) {
    TField* field = Data->FieldByName(QString::fromLatin1(Field));
    field->SetKeyFields(QString::fromLatin1(Key));
    field->SetLookupDataSet(Source);
    field->SetLookupKeyFields(QString::fromLatin1(Key));
    field->SetLookupResultField(QString::fromLatin1(Field));
}

TLayoutRow PurchaseLayoutRow(int Order, const char* Name, const char* Caption, const char* Type, const char* Find,
                             int Width, int DisplayWidth, bool Sort) {
    // TLayoutRow is filled by position in another order than the parameters: the widths come
    // before Find, and Order goes last.
    return {QString::fromLatin1(Name), QString::fromUtf8(Caption), QString::fromLatin1(Type), Width, DisplayWidth,
            QString::fromLatin1(Find), Sort ? QStringLiteral("是") : QString(), Order};
}

const std::vector<TLayoutRow>& PurchaseLineSeedRows(bool UnitAtFive) {
    static const auto build = [](bool five) {
        const auto Row = PurchaseLayoutRow;
        const int unit = five ? 5 : 4;
        // With the unit at 5, n is 1 and the quantity to payable rows take 6 to 13, leaving 4
        // free; with the unit at 4 they take 5 to 12. The note stays at 21 in both.
        const int n = five ? 1 : 0;
        return std::vector<TLayoutRow>{
            Row(1, "DETAIL_RECORD_ID", "序号", "Float", "T", 0, 5, false),
            Row(2, "ENDPRODUCT_ID", "产品编号", "String", "DT", 50, 20, false),
            Row(3, "ENDPRODUCT_NAME", "产品名称", "String", "DT", 50, 20, false),
            Row(unit, "ENDPRODUCT_UNIT", "单位", "String", "DT", 10, 4, false),
            Row(5 + n, "NDETAIL_STOCK_NUMBER", "产品数量", "Float", "T", 0, 10, false),
            Row(6 + n, "DETAIL_STOCK_PRICE", "产品单价", "Float", "T", 0, 10, false),
            Row(7 + n, "NDETAIL_STOCK_MONEY", "产品金额", "Float", "T", 0, 10, false),
            Row(8 + n, "NDETAIL_STOCK_KICKBACK_MONEY", "优惠金额", "Float", "T", 0, 10, false),
            Row(9 + n, "NDETAIL_STOCK_SHOULD_MONEY", "实售金额", "Float", "T", 0, 10, false),
            Row(10 + n, "DETAIL_STOCK_TAX_RATE", "税率", "Float", "T", 0, 10, false),
            Row(11 + n, "NDETAIL_STOCK_TAX_MONEY", "纳税金额", "Float", "T", 0, 10, false),
            Row(12 + n, "NDETAIL_STOCK_TAX_SHOULD_MONEY", "应付金额", "Float", "T", 0, 10, false),
            Row(21, "STOCK_NOTE", "备注", "String", "T", 160, 80, false),
        };
    };
    // Both lists are built once and live until the program ends, so the returned reference may be
    // kept.
    static const std::vector<TLayoutRow> atFour = build(false), atFive = build(true);
    return UnitAtFive ? atFive : atFour;
}

void SetUpProviderRegionTree(TKVTreeView* Tree) {
    Tree->DataBaseName = MainDatabaseName;
    Tree->HookEvents();
    Tree->RootID = RegionRoot;
    Tree->RootName = QStringLiteral("厂商区域");
    Tree->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

void SetProviderRegionLevelSql(TKVTreeView* Tree, const TTreeNode* Node) {
    static const TNodeTable table{QStringLiteral("KV_PROVIDER_REGION_TABLE"), QStringLiteral("PROVIDER_REGION_ID"),
                                  QStringLiteral("PROVIDER_REGION_NAME")};
    SetFourLevelSql(Tree, table, Node, RegionRoot);
}

void OpenPurchaseLayout(TKVQuery* Query, const TFieldLayoutKind& Kind, const std::vector<TLayoutRow>* Rows) {
    TDatabase* db = TDatabase::Find(MainDatabaseName);
    // Returning before CloseQuery leaves Query exactly as the caller passed it.
    if (!db || !db->TableExists(Kind.TableName))
        return;
    // Seeding has to come before the select, or the rows just written would be absent from the
    // opened query.
    if (Rows)
        FillEmptyLayoutTable(Kind, *Rows);
    Query->CloseQuery();
    Query->SetDatabaseName(MainDatabaseName);
    Query->SQL().SetText(QStringLiteral("SELECT  *  FROM  ") + Kind.TableName + QStringLiteral(" ORDER BY FIELD_ORDER"));
    Query->OpenQuery();
}

// True means that the field has a picker here, not that a value was chosen: the outcome of the
// pick isn't examined.
bool PickPurchaseLineFindValue(TComponent* Owner, QString& Value, QString& ID, const QString& FieldName,
                               TSelectProviderRegionForm** RegionPicker, TSelectEmployeeForm*& EmployeePicker) {
    // Without RegionPicker the region field matches none of the later branches either and ends in
    // False.
    if (FieldName == QLatin1String("PROVIDER_REGION_NAME") && RegionPicker) {
        if (!*RegionPicker)
            *RegionPicker = CreateForm<TSelectProviderRegionForm>(Owner);
        PickProviderRegionFilter(*RegionPicker, Value, ID, QStringLiteral("B"));
    } else if (FieldName == QLatin1String("STOCK_TEXT_FIELD1")) {
        PickStockTextField1(Value, ID, StockTextField1Caption);
    } else if (FieldName == QLatin1String("STOCK_TEXT_FIELD2")) {
        PickStockTextField2(Value, ID, StockTextField2Caption);
    } else if (FieldName == QLatin1String("BILL_EMPLOYEE_NAME")) {
        if (!EmployeePicker)
            EmployeePicker = CreateForm<TSelectEmployeeForm>(Owner);
        PickEmployeeFilter(EmployeePicker, Value, ID);
    } else {
        return false;
    }
    return true;
}

TExcelFieldArray ShownSumsExcelFooter(const TExcelFieldArray& Fields, TKVNDBGrid* Grid) {
    TExcelFieldArray footer;
    for (const TExcelFieldName& f : Fields) {
        QString value;
        // The match needs the leading N: NDETAIL_STOCK_MONEY gets its footer, while
        // DETAIL_STOCK_PRICE stays empty. Without a grid every value is empty.
        if (Grid && f.Name.contains(QLatin1String("NDETAIL")))
            GetGridFooterValue(Grid, f.Name, value);
        // An entry is added even without a value, so the footer keeps the length and order of
        // Fields and each sum stays under its column.
        footer.push_back({f.Name, value});
    }
    return footer;
}

// Inputs is taken by value, so filling ExcelFields changes only this copy. The Excel fields must
// be set before SetUpListPrint receives them, and the footer before RunTemplateChooser shows the
// chooser.
void PrintWithShownSums(TSelectPrintTableForm* Chooser, TListPrintInputs Inputs, TKVNDBGrid* Grid) {
    Inputs.ExcelFields = ExcelFieldsOf(Inputs.Fields);
    SetUpListPrint(Chooser, Inputs);
    Chooser->ExcelFooter = ShownSumsExcelFooter(Inputs.ExcelFields, Grid);
    RunTemplateChooser(Chooser, Inputs.List);
}
