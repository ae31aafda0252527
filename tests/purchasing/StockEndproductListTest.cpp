// The purchase bill list's columns, print fields and sort keys from the three layouts, the shown
// totals found and sorted as shown, and the seeding of the layouts.
#include <gtest/gtest.h>

#include <QStringList>

#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFindConditionUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "PurchasingSchemaUnit.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "SharedState.h"
#include "StockEndproductListUnit.h"
#include "StockFieldLayoutUnit.h"

namespace {

// Field, Type and Find are read as Latin-1 and so must stay ASCII, while Caption and Sort go
// through UTF-8 and may hold Chinese. A Sort of "是" marks the row as a sort key; an empty one
// leaves it out.
struct TRow {
    const char* Field;
    const char* Caption;
    const char* Type;
    const char* Find;
    const char* Sort;
    int Order;
};

class StockEndproductListTest : public MainDatabaseFixture {
protected:
    // Both schemas are registered ahead of the base SetUp, so they are in place for whatever it
    // does with the database. The two options are globals that outlive a test, so they are reset
    // here to keep an earlier value from leaking in.
    void SetUp() override {
        RegisterDataSchema();
        RegisterPurchasingSchema();
        MainDatabaseFixture::SetUp();
        FinancialFormat = false;
        DateSortDescending = false;
    }
    // ASSERT_TRUE needs a void function, and on failure it returns from Exec alone: the calling
    // test runs on with the failure recorded.
    static void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    static int Count(const char* table) {
        return static_cast<int>(SqlNumber(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
    }
    // Replaces the whole header layout, so neither seeded rows nor those of an earlier call
    // survive. Each row gets a display width of 10, the width the totals test later expects for a
    // total that the layout lists itself.
    static void Header(std::initializer_list<TRow> rows) {
        Exec("DELETE FROM SYS_STOCK_MASTER_FIELD_TABLE");
        for (const TRow& r : rows)
            Exec(QStringLiteral("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, "
                                "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER_TYPE, FIELD_ORDER) VALUES "
                                "('%1', '%2', '%3', 10, '%4', '%5', %6)")
                     .arg(QLatin1String(r.Field), QString::fromUtf8(r.Caption), QLatin1String(r.Type),
                          QLatin1String(r.Find), QString::fromUtf8(r.Sort))
                     .arg(r.Order));
    }
    // Reads the three layout tables again on each call, so a change made through Header or Exec
    // shows in the next Build. BuildFieldArrays gets raw pointers; the fixture owns the queries
    // and keeps them open until the next Build replaces them or the test ends.
    TStockBillColumns Build(bool financial = false, bool descending = false) {
        header = OpenSqlQuery(MainDatabaseName, StockMasterFieldLayout().LayoutSql);
        line = OpenSqlQuery(MainDatabaseName, StockDetailFieldLayout().LayoutSql);
        provider = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM SYS_PROVIDER_FIELD_TABLE ORDER BY FIELD_ORDER"));
        return BuildFieldArrays({header.get(), line.get(), provider.get()}, {financial, descending});
    }
    // Each column as field, "~" when hidden, find kind and alias.
    static QStringList Described(const TStockBillColumns& c) {
        QStringList out;
        for (const TFieldsData& e : c.Columns)
            out << QStringLiteral("%1%2:%3:%4").arg(e.Visible ? "" : "~", e.FieldName, e.FindType, e.TableAlias);
        return out;
    }
    std::unique_ptr<TQuery> header, line, provider;
    RecordingPresenter Boxes;
};

// These close the expected list in each case, although no header layout here names them.
const QStringList Stamps = {"VERIFY_NAME:T:A", "VERIFY_DATE:D:A", "CREATE_NAME:T:A",
                            "CREATE_DATE:D:A", "EDIT_NAME:T:A",   "EDIT_DATE:D:A"};
// Totals that the header layout lacks come straight after BILL_DATE, in this order. A layout
// without BILL_DATE, as in the last case below, gets none of them.
const QStringList TotalColumns = {"BILL_STOCK_MONEY:T:A", "BILL_STOCK_KICKBACK_MONEY:T:A", "BILL_STOCK_SHOULD_MONEY:T:A",
                                  "BILL_STOCK_TAX_MONEY:T:A", "BILL_STTAX_SHOULD_MONEY:T:A"};
// In the default layout these stand between the totals and the visible name. Where the name
// precedes the date, or there is no date, they follow the name instead. One that the layout lists
// itself is left out here and appears at its own place.
const QStringList HiddenProviders = {"~PROVIDER_ID:T:B", "~PROVIDER_REGION_NAME::", "~PROVIDER_RELATION_NAME::",
                                     "~PROVIDER_PHONE:BS:", "~PROVIDER_ADD:T:B"};

// Find kinds in the layout are not taken as they stand: PROVIDER_NAME is stored as DT but expected
// as T, PROVIDER_PHONE as T but expected as BS, and PROVIDER_REGION_NAME loses its kind
// altogether. BILL_EMPLOYEE_NAME in the default layout does keep DT.
TEST_F(StockEndproductListTest, ColumnsFollowTheHeaderLayoutWithTheProviderColumnsItLacksAddedOnce) {
    SeedStockBillLayouts();
    const QStringList head = {"STATUS:B:A", "BILL_TYPE:B:A", "BILL_ID:T:A"};
    const struct {
        const char* Name;
        std::initializer_list<TRow> Rows;  // empty: the default layout
        QStringList Expected;
    } cases[] = {
        {"default layouts", {}, head + QStringList{"BILL_DATE:D:A"} + TotalColumns + HiddenProviders +
                                    QStringList{"PROVIDER_NAME:T:B", "BILL_EMPLOYEE_NAME:DT:A", "BILL_TEXT_NOTE:T:A"} + Stamps},
        {"no provider name: hidden after the bill number",
         {{"BILL_ID", "单据编号", "String", "T", "", 1}, {"BILL_DATE", "单据日期", "Date", "D", "", 2},
          {"BILL_TEXT_NOTE", "备注", "String", "T", "", 21}},
         head + QStringList{"~PROVIDER_NAME:T:B"} + HiddenProviders + QStringList{"BILL_DATE:D:A"} + TotalColumns +
             QStringList{"BILL_TEXT_NOTE:T:A"} + Stamps},
        {"name before the date, no phone: one phone column at the name",
         {{"BILL_ID", "单据编号", "String", "T", "", 1}, {"PROVIDER_NAME", "厂商", "String", "DT", "", 2},
          {"PROVIDER_ID", "编号", "String", "DT", "", 3}, {"BILL_DATE", "单据日期", "Date", "D", "", 4},
          {"BILL_TEXT_NOTE", "备注", "String", "T", "", 21}},
         head + QStringList{"PROVIDER_NAME:T:B", "~PROVIDER_REGION_NAME::", "~PROVIDER_RELATION_NAME::",
                            "~PROVIDER_PHONE:BS:", "~PROVIDER_ADD:T:B", "PROVIDER_ID:T:B", "BILL_DATE:D:A"} +
             TotalColumns + QStringList{"BILL_TEXT_NOTE:T:A"} + Stamps},
        {"layout rows of the provider forced to their find kinds, the region not offered, shown copies hidden",
         {{"BILL_ID", "单据编号", "String", "T", "", 1}, {"PROVIDER_PHONE", "电话", "String", "T", "", 2},
          {"PROVIDER_NAME", "厂商", "String", "DT", "", 3}, {"PROVIDER_REGION_NAME", "区域", "String", "T", "", 4},
          {"NBILL_STOCK_MONEY", "金额", "Float", "T", "", 5}, {"NBILL_OTHER", "其他", "Float", "T", "", 6},
          {"ENDPRODUCT_UNIT", "单位", "String", "DT", "", 7}},
         head + QStringList{"PROVIDER_PHONE:BS:B", "PROVIDER_NAME:T:B", "~PROVIDER_ID:T:B", "~PROVIDER_RELATION_NAME::",
                            "~PROVIDER_ADD:T:B", "PROVIDER_REGION_NAME::", "~NBILL_STOCK_MONEY:T:A", "~NBILL_OTHER::A",
                            "ENDPRODUCT_UNIT:T:A"} +
             Stamps},
    };
    // The case with no rows must stay first: it relies on the seeded header layout, which the
    // first call to Header wipes for the rest of the loop.
    for (const auto& c : cases) {
        if (c.Rows.size() > 0)
            Header(c.Rows);
        const TStockBillColumns columns = Build();
        EXPECT_EQ(Described(columns), c.Expected) << c.Name;
        // Both print arrays keep a fixed length of 58 while the column count moves with the
        // layout, from 18 in the last case to 23 in the first.
        EXPECT_EQ(columns.PrintFields.size(), 58u) << c.Name;
        EXPECT_EQ(columns.BillPrintFields.size(), 58u) << c.Name;
        // Print fields run parallel to the columns, so one index serves both; entries past the
        // last column are not compared.
        for (size_t i = 0; i < columns.Columns.size(); ++i)
            EXPECT_EQ(columns.PrintFields[i].FieldName, columns.Columns[i].FieldName) << c.Name << " " << i;
        // Seeding marks PROVIDER_ADD as a sort key in the provider layout, yet no key is expected:
        // that mark does not carry over to a provider column added here.
        EXPECT_TRUE(columns.SortFields.isEmpty()) << c.Name;
    }
}

TEST_F(StockEndproductListTest, TotalsTakeTheLineCaptionsTheDigitBoxesAndTheShownNamesForBillPrinting) {
    SeedStockBillLayouts();
    Header({{"BILL_ID", "单据编号", "String", "T", "", 1}, {"BILL_DATE", "单据日期", "Date", "D", "", 2},
            {"BILL_STOCK_TAX_MONEY", "税", "Float", "T", "", 3}});
    // A total is added only if its line field is in the line layout. With this row gone
    // BILL_STOCK_MONEY disappears, leaving three added totals plus the tax total from the header.
    Exec("DELETE FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'NDETAIL_STOCK_MONEY'");
    for (const bool financial : {false, true}) {
        const TStockBillColumns c = Build(financial);
        QStringList totals, shown;
        for (size_t i = 0; i < c.Columns.size(); ++i) {
            const TFieldsData& e = c.Columns[i];
            if (!e.FieldName.contains("_MONEY"))
                continue;
            totals << QStringLiteral("%1 %2 %3 %4 %5").arg(e.FieldName, e.Caption, e.Footer).arg(e.Money ? 1 : 0).arg(e.DisplayWidth);
            shown << c.BillPrintFields[i].FieldName;
        }
        // Money flag and display width of the added totals: the financial format turns the flag on
        // and sets 21, otherwise both are 0.
        const QString w = financial ? "1 21" : "0 0";
        // The total listed in the header keeps its layout width of 10 until the financial format
        // overrides it with 21.
        const QString layoutW = financial ? "1 21" : "0 10";
        EXPECT_EQ(totals, QStringList({"BILL_STOCK_KICKBACK_MONEY 优惠金额 @Sum " + w, "BILL_STOCK_SHOULD_MONEY 实售金额 @Sum " + w,
                                       "BILL_STTAX_SHOULD_MONEY 应付金额 @Sum " + w, "BILL_STOCK_TAX_MONEY 税 @Sum " + layoutW}))
            << financial;
        // Added totals print under their shown names, so BILL_STTAX_SHOULD_MONEY becomes
        // NBILL_STOCK_TAX_SHOULD_MONEY. The tax total comes from the header layout and keeps its
        // own name.
        EXPECT_EQ(shown, QStringList({"NBILL_STOCK_KICKBACK_MONEY", "NBILL_STOCK_SHOULD_MONEY",
                                      "NBILL_STOCK_TAX_SHOULD_MONEY", "BILL_STOCK_TAX_MONEY"}));
    }
}

// Captions and keys are parallel lists. NBILL_OTHER is marked for sorting too but must appear in
// neither.
TEST_F(StockEndproductListTest, SortKeysAreQualifiedAndDateKeysFollowTheDescendingOption) {
    SeedStockBillLayouts();
    Header({{"BILL_ID", "单据编号", "String", "T", "是", 1}, {"BILL_DATE", "单据日期", "Date", "D", "是", 2},
            {"PROVIDER_NAME", "厂商", "String", "T", "是", 3}, {"NBILL_STOCK_MONEY", "金额", "Float", "T", "是", 4},
            {"NBILL_OTHER", "其他", "Float", "T", "是", 5}});
    // A shown total has no column of its own to sort by, so its key is the expression that keeps
    // the amount of a 采购入库 bill and negates that of other types.
    const QString shown = "(CASE WHEN A.BILL_TYPE = '采购入库' THEN A.BILL_STOCK_MONEY ELSE -A.BILL_STOCK_MONEY END)";
    for (const bool descending : {false, true}) {
        const TStockBillColumns c = Build(false, descending);
        EXPECT_EQ(c.SortCaptions, QStringList({"单据编号", "单据日期", "厂商", "金额"}));
        EXPECT_EQ(c.SortFields, QStringList({"A.BILL_ID", descending ? "A.BILL_DATE DESC" : "A.BILL_DATE",
                                             "B.PROVIDER_NAME", shown}));
    }
}

TEST_F(StockEndproductListTest, AFindOnAShownTotalComparesTheValueAsShown) {
    SeedStockBillLayouts();
    Header({{"BILL_ID", "单据编号", "String", "T", "", 1}, {"NBILL_STOCK_MONEY", "金额", "Float", "T", "是", 2}});
    Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME) VALUES ('R1', 'P1', '甲厂')");
    // B2 is stored as -150 but shown as 150 because it is a return. Comparing stored amounts with
    // 100 would find B1 alone; comparing shown ones finds B1 and B2, and B3 stays out at 50.
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, PROVIDER_RECORD_ID, BILL_STOCK_MONEY) "
         "VALUES ('B1', '1', '采购入库', 'R1', 150), ('B2', '2', '采购退货', 'R1', -150), ('B3', '3', '采购入库', 'R1', 50)");
    const TStockBillColumns c = Build();
    const TFieldsData* entry = nullptr;
    for (const TFieldsData& e : c.Columns)
        if (e.FieldName == "NBILL_STOCK_MONEY")
            entry = &e;
    // The entry points into c.Columns, so c has to outlive it. The column is hidden in the list
    // but can still be searched.
    ASSERT_TRUE(entry);
    TFindValue value;
    value.Operator = ">";
    value.Text = "100";
    TFindCondition condition;
    ASSERT_TRUE(BuildFindCondition(*entry, value, condition)) << condition.Refusal.toStdString();
    // The amount is the only sort key, and B1 and B2 tie on it at 150, so BILL_ID is added to make
    // the order certain.
    const auto rows = OpenSqlQuery(MainDatabaseName, StockEndproductStatement("(" + condition.Sql + ")", "G001", 0,
                                                                              " ORDER BY " + c.SortFields.front() + ", A.BILL_ID"));
    QStringList found;
    for (; !rows->Eof(); rows->Next())
        found << rows->FieldByName("BILL_RECORD_ID")->AsString();
    EXPECT_EQ(found, QStringList({"B1", "B2"}));
}

// Each table is judged by itself: one existing header row blocks seeding there while the other two
// tables are filled.
TEST_F(StockEndproductListTest, SeedingFillsOnlyEmptyTablesAndWarnsWithoutTheQuantityField) {
    Exec("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_ORDER) VALUES ('BILL_ID', '号', 1)");
    SeedStockBillLayouts();
    EXPECT_EQ(Count("SYS_STOCK_MASTER_FIELD_TABLE"), 1);
    EXPECT_EQ(Count("SYS_STOCK_DETAIL_FIELD_TABLE"), 13);
    EXPECT_EQ(Count("SYS_PROVIDER_FIELD_TABLE"), 10);
    EXPECT_TRUE(Boxes.Texts().empty());
    Exec("DELETE FROM SYS_STOCK_MASTER_FIELD_TABLE");
    // Twelve line rows remain, so the table is not empty and the missing quantity row is not put
    // back. The next seeding refills the header and shows the warning.
    Exec("DELETE FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'NDETAIL_STOCK_NUMBER'");
    SeedStockBillLayouts();
    EXPECT_EQ(Count("SYS_STOCK_MASTER_FIELD_TABLE"), 5);
    EXPECT_EQ(Count("SYS_STOCK_DETAIL_FIELD_TABLE"), 12);
    EXPECT_EQ(Boxes.LastText(), "产品数量字段必须选择: 1产品数量字段");
    EXPECT_EQ(SqlValueText("SELECT FIELD_ORDER_TYPE FROM SYS_PROVIDER_FIELD_TABLE WHERE FIELD_NAME = 'PROVIDER_ADD'"),
              "是");
}

// Built-in captions apply only while the layout has no rows or the query is null. After one row
// exists, a field without a row gets an empty caption, as PROVIDER_PHONE does at the end.
TEST_F(StockEndproductListTest, AnEmptyProviderLayoutGivesTheBuiltInCaptions) {
    const auto empty = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM SYS_PROVIDER_FIELD_TABLE"));
    EXPECT_EQ(GetProviderFieldCaption(empty.get(), "PROVIDER_PHONE"), "联系电话");
    EXPECT_EQ(GetProviderFieldCaption(nullptr, "PROVIDER_NAME"), "厂商名称");
    EXPECT_EQ(GetProviderFieldCaption(empty.get(), "PROVIDER_TEXT_NOTE"), "");
    Exec("INSERT INTO SYS_PROVIDER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_ORDER) VALUES ('PROVIDER_ID', '供方', 1)");
    const auto rows = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM SYS_PROVIDER_FIELD_TABLE"));
    EXPECT_EQ(GetProviderFieldCaption(rows.get(), "PROVIDER_ID"), "供方");
    EXPECT_EQ(GetProviderFieldCaption(rows.get(), "PROVIDER_PHONE"), "");
}

}  // namespace
