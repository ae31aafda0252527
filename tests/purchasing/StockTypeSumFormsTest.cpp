// The purchase sums windows by product type and by supplier region, opened from their menu
// commands over one fixture of stock-in and return bills: rows and footers against sums computed
// straight in SQL, the row rule of each window, finds, sorts, drill-downs, the product card right
// and printing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <map>

#include "BusinessWindowFixture.h"
#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindDialogAnswers.h"
#include "GridFooterValueUnit.h"
#include "KVFindFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainCommandsTableUnit.h"
#include "ModalDriver.h"
#include "ProductsSchemaUnit.h"
#include "PurchasingSchemaUnit.h"
#include "PurchasingWindowsUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectShowEndproductFormUnit.h"
#include "ShippedTemplatePrint.h"
#include "ShowProviderStockEndproductFormUnit.h"
#include "StockFieldLayoutUnit.h"
#include "StockProviderRegionSumFormUnit.h"
#include "SysOptionsUnit.h"
#include "TreeNodes.h"
#include "VclTestSupport.h"
#include "WindowFactoryUnit.h"

namespace {

using TSums = std::map<QString, std::pair<double, double>>;  // key: (quantity, amount)

// The three texts are UTF-8 literals and must not be null, because FindBy reads the first
// character of Caption to tell an empty one from a real condition.
struct TFind {
    const char* Caption;  // '' for 全部数据
    const char* Relation;
    const char* Value;
};
const TFind AllRows{"", "", ""};

// Runs inside the modal find dialog, handed over by OnNextModal. It either clicks the all-data
// button or enters one condition, so a TFind cannot express a combination of conditions.
void FindBy(TKVFindForm* f, const TFind& Find) {
    if (!*Find.Caption) {
        f->AllDataButton->Click();
        return;
    }
    FindOneCondition(f, QString::fromUtf8(Find.Caption), QString::fromUtf8(Find.Relation),
                     QString::fromUtf8(Find.Value));
}

class StockSums : public BusinessWindowFixture {
protected:
    // The schemas are registered before the base SetUp, and the inserts start straight after it;
    // keep that order, since the inserts need the tables. Every test starts from these same bills,
    // so a changed line here shifts the literal numbers in the tests below.
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterProductsSchema();
        RegisterPurchasingSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        BusinessWindowFixture::SetUp();
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        // Without admin status the granted rights decide what the user may do, which the product
        // card test depends on.
        CurrentUserIsAdmin = false;
        FinancialFormat = false;
        MainClientWidth = 1000;
        MainClientHeight = 700;
        // Codes nest by prefix: 001001 lies inside 001, so a LIKE '001%' covers both. The same
        // scheme holds for the product types below.
        Exec("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, ORDER_ID) VALUES "
             "('001', 'G001', '华北', 1), ('001001', '001', '北京', 2), ('002', 'G001', '华南', 3)");
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_REGION_ID) VALUES "
             "('R1', 'P01', '甲厂', '001001'), ('R2', 'P02', '乙厂', '002'), ('R3', 'P03', '丙厂', '001')");
        // ORDER_ID puts 002 ahead of 001, so display order and code order differ at the first
        // level. Type 003 has no lines at all and serves as the empty node.
        Exec("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) VALUES "
             "('002', 'G001', '饮水机', 1), ('001', 'G001', '饮用水', 2), ('001001', '001', '桶装水', 3), "
             "('001001001', '001001', '大桶', 4), ('001002', '001', '瓶装水', 5), ('003', 'G001', '配件', 6)");
        // Each bill repeats the region of its supplier, as R1 and B1 both have 001001. B1 and B5
        // are 未审核 and the other three 已审核, which is what the finds on 状态 separate.
        Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, BILL_DATE, PROVIDER_RECORD_ID, "
             "PROVIDER_REGION_ID, STATUS) VALUES "
             "('B1', '0001', '采购入库', '2024-03-01', 'R1', '001001', '未审核'), "
             "('B2', '0002', '采购退货', '2024-03-02', 'R2', '002', '已审核'), "
             "('B3', '0003', '采购入库', '2024-03-03', 'R3', '001', '已审核'), "
             "('B4', '0004', '采购入库', '2024-03-04', 'R2', '002', '已审核'), "
             "('B5', '0005', '采购退货', '2024-03-05', 'R1', '001001', '未审核')");
        // Numbers the detail records 1 to 11 across all bills, so a DETAIL_RECORD_ID is not
        // repeated between bills.
        int n = 0;
        // Returns (B2 and B5) carry negative quantities and amounts, so a plain SUM nets them
        // against the stock-in lines. K4 gets 6 in B4 and -6 in B5 and nets to 0; K9 is typed with
        // the root code G001 itself. The quote in K4's name tests quoting, hence QuotedStr in the
        // insert. Kickback and tax are 0, so the other money columns equal the amount.
        for (const auto& [bill, type, id, name, qty, money] :
             std::vector<std::tuple<const char*, const char*, const char*, const char*, double, double>>{
                 {"B1", "001", "K0", "散水", 2, 20},
                 {"B1", "001001", "K1", "桶装纯净水", 10, 100},
                 {"B1", "001001001", "K2", "大桶水", 5, 75},
                 {"B2", "001001", "K1", "桶装纯净水", -4, -40},
                 {"B2", "002", "K3", "饮水机", -3, -300},
                 {"B3", "002", "K3", "饮水机", 1, 100},
                 {"B3", "001001001", "K2", "大桶水", 2, 30},
                 {"B4", "002", "K3", "饮水机", 1, 100},
                 {"B4", "G001", "K9", "杂项", 1, 5},
                 {"B4", "001002", "K4", "瓶'水", 6, 12},
                 {"B5", "001002", "K4", "瓶'水", -6, -12}})
            Exec(QStringLiteral("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, "
                                "ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_NUMBER, DETAIL_STOCK_MONEY, "
                                "DETAIL_STKICKBACK_MONEY, DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_MONEY, "
                                "DETAIL_STTAX_SHOULD_MONEY) VALUES ('%1', %2, '%3', '%4', %5, '桶', %6, %7, 0, %7, 0, %7)")
                     .arg(QLatin1String(bill))
                     .arg(++n)
                     .arg(QLatin1String(type), QLatin1String(id), QuotedStr(QString::fromUtf8(name)))
                     .arg(qty)
                     .arg(money));
        // Just the two report programs are granted. The right to 产品库存资料管理 is left out on purpose
        // for the product card test, which adds it halfway.
        for (const char* program : {"产品采购分类统计报表", "产品采购分区统计报表"})
            Grant(QStringLiteral("产品采购管理"), QString::fromUtf8(program), {"BROWSE_RIGHT", "PRINT_RIGHT"});
        // Open and OpenCancelled create their windows by WindowKey through this registration.
        RegisterPurchasingWindows();
    }
    // Form is null if the test already deleted its window, and deleting null does nothing.
    // Deferred deletes are then requested by type, because a plain sendPostedEvents outside an
    // event loop leaves them pending. The recorded errors are checked after that, so errors raised
    // while closing count too, and the base teardown comes last because Count still needs the
    // database.
    void TearDown() override {
        delete Form.data();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_ENDPRODUCT_SUM_TABLE"), 0) << "the sums are never written";
        BusinessWindowFixture::TearDown();
    }
    // Tells the two windows apart by menu item: N67 is the one by supplier region, and anything
    // else is treated as the one by product type.
    static bool Region(const char* item) { return QString::fromLatin1(item) == "N67"; }
    // Opens the window of the menu item; the find shown at once is answered by Find.
    void Open(const char* Item, const TFind& Find = AllRows) {
        const TProgramCommand* command = FindProgramCommand(QString::fromLatin1(Item));
        ASSERT_NE(command, nullptr);
        OnNextModal<TKVFindForm>([Find](TKVFindForm* f) { FindBy(f, Find); });
        Form = dynamic_cast<TStockEndproductTypeSumForm*>(CreateRegisteredWindow(command->WindowKey, Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
        Form->FormActivate(Form);
    }
    // The same steps as Open, with the first find dismissed by mrCancel, so the window comes up
    // with no find in force.
    void OpenCancelled(const char* Item) {
        const TProgramCommand* command = FindProgramCommand(QString::fromLatin1(Item));
        OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->SetModalResult(mrCancel); });
        Form = dynamic_cast<TStockEndproductTypeSumForm*>(CreateRegisteredWindow(command->WindowKey, Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
        Form->FormActivate(Form);
    }
    // Repeats the find in an open window through its button; the selected tree node is left as it
    // is.
    void Find(const TFind& Find) {
        OnNextModal<TKVFindForm>([Find](TKVFindForm* f) { FindBy(f, Find); });
        Form->button_find->Click();
    }
    // The root is fetched through RootNode and other nodes are looked up by code. Setting the
    // selection is what makes the window show the sums of that node.
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
    }
    // Reads a sum dataset into a map keyed by code, so row order is lost and a repeated key would
    // keep its last row; tests about order walk the dataset themselves. A closed dataset gives an
    // empty map. The cursor ends on the first row, not where it was before.
    static TSums Rows(TDataSet* Data, const char* Key) {
        TSums rows;
        if (!Data->Active())
            return rows;
        for (Data->First(); !Data->Eof(); Data->Next())
            rows[Data->FieldByName(QString::fromLatin1(Key))->AsString()] = {
                Data->FieldByName("NDETAIL_STOCK_NUMBER")->AsFloat(), Data->FieldByName("NDETAIL_STOCK_MONEY")->AsFloat()};
        Data->First();
        return rows;
    }
    // Expects the key in the first column, then quantity and amount, which is the shape Lines
    // completes.
    static TSums Sql(const QString& sql) {
        TSums rows;
        auto q = OpenSqlQuery(MainDatabaseName, sql);
        for (q->First(); !q->Eof(); q->Next())
            rows[q->Fields(0)->AsString()] = {q->Fields(1)->AsFloat(), q->Fields(2)->AsFloat()};
        return rows;
    }
    // The tail shared by the expected-value queries: callers put "SELECT key," in front and a
    // GROUP BY behind. The aliases A, B and C are the ones the Where texts of the cases use. Each
    // line joins one bill and that bill one supplier, so no line is counted twice.
    static QString Lines(const QString& where) {
        return QStringLiteral(
                   " SUM(A.DETAIL_STOCK_NUMBER), SUM(A.DETAIL_STOCK_MONEY) FROM KV_STOCK_DETAIL_TABLE A JOIN "
                   "KV_STOCK_MASTER_TABLE B ON A.BILL_RECORD_ID = B.BILL_RECORD_ID JOIN KV_PROVIDER_TABLE C ON "
                   "B.PROVIDER_RECORD_ID = C.PROVIDER_RECORD_ID WHERE ") +
               where;
    }
    static double FooterOf(TKVNDBGrid* Grid, const char* Field) {
        QString value;
        GetGridFooterValue(Grid, QString::fromLatin1(Field), value);
        return value.toDouble();
    }

    QTemporaryDir Home;
    // A QPointer turns null when the window is destroyed, so a test may delete its window early
    // and TearDown can still run its own delete.
    QPointer<TStockEndproductTypeSumForm> Form;
    RecordingPresenter Boxes;
    // Answers holds the replies queued for choice questions, here the product sort; Asked records
    // the questions put so far.
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
};

// (menu item, tree node, find, the same find as SQL over A lines, B bills, C suppliers)
struct TSumCase {
    // Find and Where state the same condition twice, once as dialog input and once as SQL, so the
    // window's own query text is never used as its expected value.
    const char* Item;
    const char* Node;
    TFind Find;
    const char* Where;
};

// Found by GoogleTest through argument-dependent lookup. Without it a failing case would be
// printed as raw bytes, which for a struct of pointers tell the reader nothing.
void PrintTo(const TSumCase& c, std::ostream* os) { *os << c.Item << " " << c.Node << " " << c.Where; }

class StockSumCases : public StockSums, public ::testing::WithParamInterface<TSumCase> {};

TEST_P(StockSumCases, RowsAndFootersEqualTheSumsOfTheLinesBehindThem) {
    const TSumCase& c = GetParam();
    const bool region = Region(c.Item);
    // The type window does not fill an empty line layout itself, as the count of 0 in a later test
    // shows, so the rows are put in before it opens.
    if (!region)
        FillEmptyLayoutTable(StockDetailFieldLayout(), RegionSumLineRows());
    Choices.Answers = {0};
    Open(c.Item);
    // The window opens on the root, so G001 needs no selection. The node is chosen before the
    // case's find, which therefore has to run against the node already shown.
    if (QString::fromLatin1(c.Node) != "G001")
        Select(QString::fromLatin1(c.Node));
    Find(c.Find);
    const QString node = QString::fromLatin1(c.Node);
    const QString where = QString::fromUtf8(c.Where);
    // The root code G001 is not a prefix of the codes below it, so the root needs a condition that
    // is always true instead of LIKE. The column depends on the window: its tree holds regions in
    // one and product types in the other.
    const QString subtree = node == "G001" ? QStringLiteral("1 = 1")
                                           : QStringLiteral("%1 LIKE '%2%'")
                                                 .arg(region ? "B.PROVIDER_REGION_ID" : "A.ENDPRODUCT_TYPE_ID", node);
    TSums expected;
    // Cutting the code to three characters rolls 001001001 up into 001. Lines typed G001 are
    // excluded because the cut would turn them into a false type G00. The limit is tested on the
    // netted quantity, after the find has filtered the lines, and the amount plays no part in it.
    if (region) {
        // One row per first-level type whose lines in the region net a quantity above 0.
        for (const auto& [code, sums] : Sql("SELECT substr(A.ENDPRODUCT_TYPE_ID, 1, 3)," + Lines(subtree + " AND " + where) +
                                            " AND A.ENDPRODUCT_TYPE_ID <> 'G001' GROUP BY 1"))
            if (sums.first > 0)
                expected[code] = sums;
    } else {
        // Every type of the subtree that has lines, the node's own lines included.
        expected = Sql("SELECT A.ENDPRODUCT_TYPE_ID," + Lines(subtree + " AND " + where) + " GROUP BY 1");
        if (node == "G001")
            expected = Sql("SELECT A.ENDPRODUCT_TYPE_ID," + Lines(where) + " GROUP BY 1");
    }
    EXPECT_EQ(Rows(Form->QyTypeSum, "ENDPRODUCT_TYPE_ID"), expected) << Form->FindCondition.toStdString();
    // The footers must total the rows shown, not all lines: a type dropped by the row rule is
    // missing from the footer as well.
    double quantity = 0, amount = 0;
    for (const auto& [code, sums] : expected) {
        quantity += sums.first;
        amount += sums.second;
    }
    EXPECT_DOUBLE_EQ(FooterOf(Form->DBGrid1, "NDETAIL_STOCK_NUMBER"), quantity);
    EXPECT_DOUBLE_EQ(FooterOf(Form->DBGrid1, "NDETAIL_STOCK_MONEY"), amount);
    EXPECT_TRUE(Form->DBGrid1->Visible());

    // Switches from the type rows to the product rows: DBGrid2 over Query takes the place of
    // DBGrid1 over QyTypeSum.
    Form->RadioButton4->SetChecked(true);
    // The product view has no row rule. At the root of the region window it lists K3 with -1 and
    // K9 from the G001-typed line, though neither adds a row to the type view.
    const QString productWhere = (region || node != "G001") ? subtree + " AND " + where : where;
    const TSums products = Sql("SELECT A.ENDPRODUCT_ID," + Lines(productWhere) + " GROUP BY 1");
    EXPECT_EQ(Rows(Form->Query, "ENDPRODUCT_ID"), products);
    double productAmount = 0;
    for (const auto& [id, sums] : products)
        productAmount += sums.second;
    EXPECT_DOUBLE_EQ(FooterOf(Form->DBGrid2, "NDETAIL_STOCK_MONEY"), productAmount);
    EXPECT_TRUE(Form->DBGrid2->Visible());
    EXPECT_FALSE(Form->DBGrid1->Visible());
}

// The last case shows the filter acting before the row rule. In region 001, lines of at most 2 are
// K0 with 2, K2 with 2, K4 with -6 and K3 with 1. Type 001 nets -2 and drops out, while type 002
// nets 1 with amount 100 and is the one row expected.
INSTANTIATE_TEST_SUITE_P(
    Windows, StockSumCases,
    ::testing::Values(TSumCase{"N49", "G001", AllRows, "1 = 1"}, TSumCase{"N49", "001", AllRows, "1 = 1"},
                      TSumCase{"N49", "001001", AllRows, "1 = 1"},
                      TSumCase{"N49", "002", {"状态", "等于", "已审核"}, "B.STATUS = '已审核'"},
                      TSumCase{"N49", "001", {"单据类别", "等于", "采购退货"}, "B.BILL_TYPE = '采购退货'"},
                      TSumCase{"N49", "G001", {"产品金额", "大于等于", "50"}, "A.DETAIL_STOCK_MONEY >= 50"},
                      TSumCase{"N49", "G001", {"厂商名称", "等于", "甲厂"}, "C.PROVIDER_NAME = '甲厂'"},
                      TSumCase{"N67", "G001", AllRows, "1 = 1"}, TSumCase{"N67", "001", AllRows, "1 = 1"},
                      TSumCase{"N67", "001001", AllRows, "1 = 1"}, TSumCase{"N67", "002", AllRows, "1 = 1"},
                      TSumCase{"N67", "G001", {"状态", "等于", "已审核"}, "B.STATUS = '已审核'"},
                      TSumCase{"N67", "001", {"产品数量", "小于等于", "2"}, "A.DETAIL_STOCK_NUMBER <= 2"}));

TEST_F(StockSums, TheRowRulesOfBothWindows) {
    FillEmptyLayoutTable(StockDetailFieldLayout(), RegionSumLineRows());
    Open("N49");
    // The root's own row holds only lines typed G001 itself; every type below gets its own row.
    EXPECT_EQ(Rows(Form->QyTypeSum, "ENDPRODUCT_TYPE_ID").size(), 6u);
    // The order is read from the dataset itself, since Rows would sort the codes.
    Select("001");
    QStringList order;
    for (Form->QyTypeSum->First(); !Form->QyTypeSum->Eof(); Form->QyTypeSum->Next())
        order << Form->QyTypeSum->FieldByName("ENDPRODUCT_TYPE_ID")->AsString() + "=" +
                     Form->QyTypeSum->FieldByName("ENDPRODUCT_TYPE_NAME")->AsString();
    EXPECT_EQ(order, QStringList({"001=饮用水", "001001=桶装水", "001001001=大桶", "001002=瓶装水"}))
        << "own row first, then each child's subtree";
    EXPECT_DOUBLE_EQ(Rows(Form->QyTypeSum, "ENDPRODUCT_TYPE_ID")["001002"].first, 0) << "netted to 0, still shown";
    Select("001001001");
    EXPECT_EQ(Rows(Form->QyTypeSum, "ENDPRODUCT_TYPE_ID").size(), 1u) << "a leaf: its own row";
    // No line has type 003, so the node shows no row, not a row of zeros.
    Select("003");
    EXPECT_TRUE(Rows(Form->QyTypeSum, "ENDPRODUCT_TYPE_ID").empty());
    // TearDown deletes just the window Form points to at the end, so the first one must go before
    // Open replaces the pointer.
    delete Form.data();

    Open("N67");
    // 饮水机 nets -1 and 瓶装水 0 (inside 饮用水): only 饮用水 has a row; G001-typed lines have none.
    EXPECT_EQ(Rows(Form->QyTypeSum, "ENDPRODUCT_TYPE_ID"), (TSums{{"001", {15, 185}}}));
    // In region 002, type 001 gets K1 with -4 and K4 with 6, so quantity 2 and amount -40 + 12 =
    // -28. Type 002 gets -3 + 1 = -2.
    Select("002");
    EXPECT_EQ(Rows(Form->QyTypeSum, "ENDPRODUCT_TYPE_ID"), (TSums{{"001", {2, -28}}}))
        << "饮水机 nets -2 here: no row; 饮用水 nets 2 with a negative amount: its row";
}

TEST_F(StockSums, OpensFromItsCommandsSeedsLayoutsAndCancelledFindsShowNothing) {
    // N49 has to come first. Both passes share one database, and the region window leaves 13 rows
    // in the line layout table, which would break the count of 0 expected for N49.
    for (const char* item : {"N49", "N67"}) {
        OpenCancelled(item);
        const bool region = Region(item);
        EXPECT_EQ(Form->windowTitle(), region ? "产品采购分区统计报表窗口" : "产品采购分类统计报表窗口");
        EXPECT_EQ(Form->objectName(), region ? "StockProviderRegionSumForm" : "StockEndproductTypeSumForm");
        for (const char* name : {"KVTreeView", "KV3DLabel1", "DBGrid1", "DBGrid2", "RadioButton3", "RadioButton4",
                                 "SpeedButton4", "SpeedButton5", "QyTypeSum", "QySum", "Query", "FindFormDialog",
                                 "QyFieldNameMaster", "QyFieldNameDetail", "QyProviderFieldName", "Panel4", "Panel5"})
            EXPECT_NE(Form->FindComponent(name), nullptr) << name;
        // Both windows use the same layout names, although their form names differ.
        EXPECT_EQ(Form->DBGrid1->LayoutFormName, "StockEndproductTypeSumForm1");
        EXPECT_EQ(Form->DBGrid2->LayoutTableName, "SYS_STOCK_TYPE_SUM_TABLE");
        EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：不显示资料");
        EXPECT_TRUE(Form->QyTypeSum->GetActive());
        EXPECT_TRUE(Form->QyTypeSum->IsEmpty());
        // The product card button belongs to the product view: hidden here, visible once
        // RadioButton4 is checked.
        EXPECT_FALSE(Form->SpeedButton5->Visible());
        Select(region ? "001" : "001001");
        EXPECT_TRUE(Form->QyTypeSum->IsEmpty()) << "the cancelled find stays in force";
        Form->RadioButton4->SetChecked(true);
        EXPECT_TRUE(Form->Query->IsEmpty());
        EXPECT_TRUE(Form->SpeedButton5->Visible());
        EXPECT_EQ(Form->SpeedButton4->Left(), 256);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE"), region ? 13 : 0)
            << "only the region window fills an empty line layout";
        // The same counts hold in the second pass, so opening another window does not seed these
        // layouts twice.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_MASTER_FIELD_TABLE"), 5);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), 10);
        delete Form.data();
    }
    // 全部数据 at show: no condition, every line.
    Open("N67");
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：");
    EXPECT_TRUE(Form->FindCondition.isEmpty());
    QStringList captions;
    // Compares the columns that are both visible in the layout and present as a field in the
    // dataset.
    for (const TFieldsData& entry : *Form->Lists.Type.Columns)
        if (entry.Visible && Form->QyTypeSum->FindField(entry.FieldName))
            captions << entry.Caption;
    EXPECT_EQ(captions, QStringList({"产品类别", "产品数量", "产品金额", "优惠金额", "实售金额", "纳税金额", "应付金额"}));
    EXPECT_EQ(Form->Lists.Product.SortCaptions,
              QStringList({"产品编号", "产品名称", "产品数量", "产品金额", "优惠金额", "实售金额", "纳税金额", "应付金额"}));
}

TEST_F(StockSums, TheProductSortIsAskedAfterEachFindAndKeptForTreeChanges) {
    Open("N67");
    Form->RadioButton4->SetChecked(true);
    ASSERT_EQ(Choices.Asked.size(), 1u);
    // 产品金额 is fourth in SortCaptions, so the answer counts from one.
    Choices.Answers = {4};  // 产品金额, the summed amount
    Find(AllRows);
    EXPECT_EQ(Choices.Asked.size(), 2u) << "a find asks again";
    QStringList ids;
    for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
        ids << Form->Query->FieldByName("ENDPRODUCT_ID")->AsString();
    // The summed amounts are K3 -100, K4 0, K9 5, K0 20, K1 60 and K2 105. Sorting by single lines
    // instead of sums would give another order.
    EXPECT_EQ(ids, QStringList({"K3", "K4", "K9", "K0", "K1", "K2"})) << "by summed amount";
    Select("001");
    Select("002");
    EXPECT_EQ(Choices.Asked.size(), 2u) << "tree changes keep the order";
    EXPECT_TRUE(Form->Query->SQL().Text().contains("ORDER BY DETAIL_STOCK_MONEY")) << Form->Query->SQL().Text().toStdString();
    // K9 occurs in B4 alone. Selecting the node that is already shown must not run the query
    // again, so K9 stays in the rows although its line is gone from the table.
    Exec("DELETE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B4'");
    Select("002");
    EXPECT_EQ(Rows(Form->Query, "ENDPRODUCT_ID").count("K9"), 1u) << "the node shown is not read again";
}

TEST_F(StockSums, DrillDownsListExactlyTheLinesBehindTheRow) {
    Open("N67");
    Select("001");
    // The drill-down works on the current row, so the cursor is placed first.
    ASSERT_TRUE(Form->QyTypeSum->Locate("ENDPRODUCT_TYPE_ID", QStringLiteral("001")));
    QStringList lines;
    QString title;
    // Runs inside the modal drill-down window and must close it, or the click that opened it would
    // not return. It appends to lines, which is why the second use clears the list first.
    const auto capture = [&](TShowProviderStockEndproductForm* p) {
        title = p->KV3DLabel1->Caption();
        for (p->Query->First(); !p->Query->Eof(); p->Query->Next())
            lines << p->Query->FieldByName("BILL_RECORD_ID")->AsString() + "/" +
                         p->Query->FieldByName("ENDPRODUCT_ID")->AsString();
        p->Close();
    };
    OnNextModal<TShowProviderStockEndproductForm>(capture);
    Form->SpeedButton4->Click();
    // The order of the listed lines is not under test here, so it is removed before comparing.
    lines.sort();
    EXPECT_EQ(lines, QStringList({"B1/K0", "B1/K1", "B1/K2", "B3/K2", "B5/K4"})) << "region 001 and type 001's subtree";
    EXPECT_EQ(title, "产品类别:饮用水");

    Form->RadioButton4->SetChecked(true);
    ASSERT_TRUE(Form->Query->Locate("ENDPRODUCT_ID", QStringLiteral("K4")));
    lines.clear();
    OnNextModal<TShowProviderStockEndproductForm>(capture);
    Form->SpeedButton4->Click();
    // K4 also has a line in B4, but that bill belongs to region 002 and the tree still stands on
    // 001.
    EXPECT_EQ(lines, QStringList({"B5/K4"})) << "a quote in the product name is a bound value";
    EXPECT_TRUE(title.endsWith(":瓶'水"));
    EXPECT_TRUE(Form->SpeedButton4->Enabled());
}

TEST_F(StockSums, TheProductCardNeedsTheStockBrowseRight) {
    Open("N49");
    Form->RadioButton4->SetChecked(true);
    ASSERT_FALSE(Form->Query->IsEmpty());
    Form->SpeedButton5->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");
    // The refusal has to come before any work for the card: its layout table is still empty.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 0);
    // Granted while the window stays open, so the right must be looked up at the click, not once
    // at opening.
    Grant(QStringLiteral("产品库存管理"), QStringLiteral("产品库存资料管理"), {"BROWSE_RIGHT"});
    bool shown = false;
    OnNextModal<TSelectShowEndproductForm>([&](TSelectShowEndproductForm* p) {
        // The card must receive the window's own Query object, not a copy. The flag also stays
        // false if no dialog appears.
        shown = p->ProductListQuery == Form->Query;
        p->Close();
    });
    Form->SpeedButton5->Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 7) << "the product layout seeded when empty";
}

TEST_F(StockSums, PrintGivesEachViewItsTemplateKeyAndTheShownSumsFooters) {
    Open("N67");
    QString index;
    TExcelFieldArray footer;
    // Copies the key and footers out while the dialog exists, then cancels, so nothing is printed.
    const auto capture = [&](TSelectPrintTableForm* c) {
        index = c->PrintIndex;
        footer = c->ExcelFooter;
        c->SetModalResult(mrCancel);
    };
    OnNextModal<TSelectPrintTableForm>(capture);
    Form->button_print->Click();
    // The leading digit names the view, 1 for types and 2 for products. The rest is the same text
    // for both windows, even though this one is the region window.
    EXPECT_EQ(index, "1StockEndproductTypeSum");
    ASSERT_FALSE(footer.empty());
    EXPECT_EQ(footer[0].Name, "ENDPRODUCT_TYPE_NAME");
    // The name column has no total, so its footer caption is empty; the quantity footer follows
    // it.
    EXPECT_TRUE(footer[0].Caption.isEmpty());
    EXPECT_EQ(footer[1].Caption, "15") << "the quantity footer of the type grid";
    Form->RadioButton4->SetChecked(true);
    OnNextModal<TSelectPrintTableForm>(capture);
    Form->button_print->Click();
    EXPECT_EQ(index, "2StockEndproductTypeSum");
}

// Each template a fresh installation ships for a view prints that view's rows from both windows,
// which share the view's key.
TEST_F(StockSums, TheShippedTemplatesPrintEachViewOfBothWindows) {
    if (!TShippedTemplatePrint::CanRead())
        GTEST_SKIP() << "pdftotext is not installed";
    // Works in the DataFile folder that SetUp created under the temporary program directory.
    TShippedTemplatePrint shipped(Home.filePath("DataFile"));
    ASSERT_TRUE(shipped.Ready);
    const struct {
        const char* Title;
        bool Products;
        QStringList Captions;
    } templates[] = {
        {"产品采购分类统计", false, {"产品类别", "产品数量", "应付金额"}},
        {"产品采购分类统计报表", false, {"产品类别", "产品数量"}},
        {"产品采购数据统计报表", true, {"产品编号", "产品名称", "单位"}},
    };
    // The numbers come from the fixture: 15 is the net quantity of type 001 over all regions, and
    // 105.00 the amount of K2, 75 + 30.
    const struct {
        const char* Item;
        bool Products;
        QStringList Rows;
    } views[] = {
        {"N49", false, {"饮用水", "饮水机", "瓶装水"}},
        {"N67", false, {"饮用水", "15"}},
        {"N49", true, {"桶装纯净水", "大桶水", "105.00"}},
        {"N67", true, {"桶装纯净水", "大桶水"}},
    };
    for (const auto& v : views)
        for (const auto& t : templates) {
            // Templates are paired with views of the same kind, which gives six prints: two type
            // templates and one product template, for each window.
            if (t.Products != v.Products)
                continue;
            SCOPED_TRACE(std::string(v.Item) + " " + t.Title);
            Open(v.Item);
            if (v.Products)
                Form->RadioButton4->SetChecked(true);
            const QString text = shipped.Print(Form->button_print, QString::fromUtf8(t.Title));
            for (const QString& e : QStringList{"送水有限公司", QString::fromUtf8(t.Title), "第 1/1 页"} + t.Captions + v.Rows)
                EXPECT_TRUE(text.contains(e)) << e.toStdString() << " in\n" << text.toStdString();
            const std::vector<QString> texts = Boxes.Texts();
            // A message box during printing would mean a failure the page text might not show.
            // Clearing afterwards keeps one pass from affecting the next.
            EXPECT_TRUE(texts.empty()) << QStringList(texts.begin(), texts.end()).join(',').toStdString();
            Boxes.Clear();
            delete Form.data();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

}  // namespace
