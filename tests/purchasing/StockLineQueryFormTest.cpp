// The purchase lines windows by product type and by supplier region, opened from their commands
// over one fixture of stock-in and return bills: the rows and footers of tree nodes and finds
// against sums computed in SQL, the find and sort on the shown copies, the find at show, and the
// drill-down buttons.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include "BusinessWindowFixture.h"
#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindDialogAnswers.h"
#include "KV3DLABELUnit.h"
#include "KVFindFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainCommandsTableUnit.h"
#include "ModalDriver.h"
#include "ProductsSchemaUnit.h"
#include "ProductsWindowsUnit.h"
#include "PurchasingSchemaUnit.h"
#include "PurchasingWindowsUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectStockEndproductFileFormUnit.h"
#include "SharedState.h"
#include "ShowProviderFormUnit.h"
#include "ShowStockEndproductDetailFormUnit.h"
#include "StockFieldLayoutUnit.h"
#include "StockLineQueryFormUnit.h"
#include "SysOptionsUnit.h"
#include "TreeNodes.h"
#include "VclTestSupport.h"
#include "WindowFactoryUnit.h"

namespace {

// A find of one condition: the field's caption, the relation and the value; an empty caption is 全部数据.
struct TFind {
    const char* Caption;
    const char* Relation;
    const char* Value;
};

// Puts one find into an open find dialog. With an empty caption it clicks AllDataButton and
// returns, so the value and relation are not read; otherwise the dialog ends up holding just the
// one condition of the find.
void Answer(TKVFindForm* f, const TFind& find) {
    if (!*find.Caption) {
        f->AllDataButton->Click();
        return;
    }
    // The lines of the last find stay in the dialog: take them out as a user does.
    while (f->ListBox1->Items().Count() > 0) {
        // Selecting the row from code is followed by the list's click handler, called by hand, so
        // that ClearButton acts on row 0. Each pass has to take out a line, since the loop ends
        // only when the list is empty.
        f->ListBox1->SetSelected(0, true);
        f->ListBox1Click(f->ListBox1);
        f->ClearButton->Click();
    }
    FindOneCondition(f, QString::fromUtf8(find.Caption), QString::fromUtf8(find.Relation),
                     QString::fromUtf8(find.Value));
}

// Reads the captions out of the dialog's field combo, which shows what the window offers for a
// find without making one.
QStringList FindCaptions(TKVFindForm* f) {
    QStringList out;
    for (int i = 0; i < f->ComboBox1->count(); ++i)
        out << f->ComboBox1->itemText(i);
    return out;
}

class StockLineQuery : public BusinessWindowFixture {
protected:
    // The schemas are registered before the base SetUp, and the rows are inserted after it. Rights
    // are granted and the windows registered last, before any test opens a form.
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterProductsSchema();
        RegisterPurchasingSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        BusinessWindowFixture::SetUp();
        ClearUnitDecimalsCache();
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        // These are process-wide variables that outlive a test, so each test sets them again.
        // FinancialFormat, for one, is switched on by the money look test and would otherwise
        // carry over into the tests run after it.
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentUserIsAdmin = false;
        FinancialFormat = false;
        DateSortDescending = false;
        MainClientWidth = 1000;
        MainClientHeight = 700;
        // The captions are shared state too; clearing them keeps a text left by an earlier window
        // out of this test.
        StockBillIDCaption.clear();
        StockBillDateCaption.clear();
        ProviderIDCaption.clear();
        ProviderNameCaption.clear();
        // Codes grow by three digits a level: 001001001 lies under 001001, which lies under 001. A
        // node's rows can therefore be found by code prefix, and G001 is the parent of the top
        // level.
        Exec("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) "
             "VALUES ('001', 'G001', '饮用水', 1), ('001001', '001', '桶装', 2), ('001001001', '001001', '大桶', 3), "
             "('002', 'G001', '器具', 4)");
        Exec("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, ORDER_ID) VALUES "
             "('001', 'G001', '华北', 1), ('001001', '001', '北京', 2), ('002', 'G001', '华南', 3)");
        // The doubled quote stores the name 丙'厂. A supplier name with a quote in it lets the find
        // cases and the document window show that such a value passes through unchanged.
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_REGION_ID) VALUES "
             "('R1', 'P01', '甲厂', '001001'), ('R2', 'P02', '乙厂', '002'), ('R3', 'P03', '丙''厂', '002')");
        // Only W1 has a product record. The lines of T1, W2 and W3 carry codes without one, so the
        // product drill-down needs a line of W1.
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES ('E1', '001001001', 'W1', '大桶水', '桶', 9)");
        // The bill's own region counts, not its supplier's: B3's supplier sits in 002, the bill in 001.
        // B4's supplier is missing, so its line is never listed.
        Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, BILL_DATE, PROVIDER_RECORD_ID, "
             "PROVIDER_REGION_ID, STATUS) VALUES "
             "('B1', '0001', '采购入库', '2024-03-03', 'R1', '001001', '未审核'), "
             "('B2', '0002', '采购退货', '2024-03-02', 'R2', '002', '已审核'), "
             "('B3', '0003', '采购入库', '2024-03-01', 'R3', '001', '已审核'), "
             "('B4', '0004', '采购入库', '2024-03-04', 'RX', '001', '已审核')");
        // Return lines are stored with negative quantity and money. Without B4 the money adds up
        // to 60 + 30 - 45 + 100 + 48 = 193 and the quantity to 6 + 2 - 3 + 10 + 4 = 19.
        Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_NUMBER, DETAIL_STOCK_MONEY, DETAIL_STTAX_SHOULD_MONEY) VALUES "
             "('B1', 1, '001001001', 'W1', '大桶水', '桶', 6, 60, 60), ('B1', 2, '002', 'T1', '水票夹', '个', 2, 30, 30), "
             "('B2', 1, '001001', 'W2', '小桶水', '桶', -3, -45, -45), ('B3', 1, '001', 'W3', '瓶装水', '箱', 10, 100, 100), "
             "('B3', 2, '001001001', 'W1', '大桶水', '桶', 4, 48, 48), ('B4', 1, '001', 'W3', '瓶装水', '箱', 1, 5, 5)");
        // Rights cover just the two query programs. The drill-down test relies on the bill program
        // and the product program having none until it grants them.
        Grant(QStringLiteral("产品采购管理"), QStringLiteral("产品采购分类查询报表"), {"BROWSE_RIGHT", "PRINT_RIGHT"});
        Grant(QStringLiteral("产品采购管理"), QStringLiteral("产品采购分区查询报表"), {"BROWSE_RIGHT", "PRINT_RIGHT"});
        RegisterPurchasingWindows();
    }
    // The window goes before the base fixture is torn down, and the recorded exceptions are
    // checked after the pending events have run, so an error raised while closing still fails the
    // test.
    void TearDown() override {
        delete Form.data();
        QCoreApplication::sendPostedEvents();
        // Qt can hold deferred deletes back when no event loop is running, so they are asked for
        // by their event type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        BusinessWindowFixture::TearDown();
    }
    // Opens the window of the menu item through its command; the find shown at once is answered.
    void Open(const char* Item, std::function<void(TKVFindForm*)> Find) {
        // Deleting through the QPointer is harmless when no window is open, and it leaves Form
        // null until the new window is assigned.
        delete Form.data();
        const TProgramCommand* command = FindProgramCommand(QString::fromLatin1(Item));
        ASSERT_NE(command, nullptr);
        // The answer is queued before the window is shown, because the find dialog runs modally
        // inside ShowChild and the call would not come back to answer it.
        OnNextModal<TKVFindForm>(std::move(Find));
        Form = dynamic_cast<TStockLineQueryForm*>(CreateRegisteredWindow(command->WindowKey, Main.get()));
        // A failed ASSERT here leaves only this helper, not the test that called it. The cast
        // gives null if the command's key creates another kind of window.
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    void OpenAll(const char* Item) {
        Open(Item, [](TKVFindForm* f) { f->AllDataButton->Click(); });
    }
    // Selects a tree node by its code, which also makes the form load that node's rows. G001
    // stands for the root, which is taken directly and not looked up by code.
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
    }
    void Find(const TFind& find) {
        // The find is copied into the callback, which runs later, inside the button's handler,
        // when the modal dialog appears.
        OnNextModal<TKVFindForm>([find](TKVFindForm* f) { Answer(f, find); });
        Form->button_findClick(Form->button_find);
    }
    // "bill/line" of every listed row, in list order.
    QStringList Listed() {
        QStringList rows;
        // A query that is not open counts as an empty list, so callers need not tell the two
        // apart.
        if (!Form->Query->GetActive())
            return rows;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            rows << Row("BILL_RECORD_ID") + "/" + Row("DETAIL_RECORD_ID");
        // The walk moves the form's own dataset and leaves it on the first row. A test that
        // depends on a current line has to call Locate after Listed, not before.
        Form->Query->First();
        return rows;
    }
    QString Row(const char* field) const { return Form->Query->FieldByName(QString::fromLatin1(field))->AsString(); }
    // Reads the footer as the grid shows it, finding the column by field name so that the order of
    // the columns does not matter.
    QString Footer(const char* field) const {
        return Form->DBGrid1->FooterText(Form->DBGrid1->ColumnOfField(QString::fromLatin1(field)));
    }
    // Returns the first field of each row from a query of its own, so the expected rows are read
    // without moving the form's dataset.
    static QStringList Column(const QString& sql) {
        QStringList out;
        std::unique_ptr<TQuery> q = OpenSqlQuery(MainDatabaseName, sql);
        for (q->First(); !q->Eof(); q->Next())
            out << q->Fields(0)->AsString();
        return out;
    }

    QTemporaryDir Home;
    // A QPointer turns null when the window is destroyed, whoever destroys it, so Open and
    // TearDown can both delete it without freeing it twice.
    QPointer<TStockLineQueryForm> Form;
    RecordingPresenter Boxes;
    // Holds the answers for the sort questions in Answers and records each question put in Asked,
    // with its caption and items.
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
};

// The inner join to the supplier table is what drops B4's line from the expected rows. WHERE 1 = 1
// lets each further condition be added with AND, whether it is the first or not.
const char* const Join =
    " FROM KV_STOCK_DETAIL_TABLE A JOIN KV_STOCK_MASTER_TABLE B ON A.BILL_RECORD_ID = B.BILL_RECORD_ID "
    "JOIN KV_PROVIDER_TABLE C ON B.PROVIDER_RECORD_ID = C.PROVIDER_RECORD_ID WHERE 1 = 1";

// One step of the table test: the node to select, the find to make, and the same two restrictions
// in SQL. An empty SQL part means no restriction.
struct TCase {
    const char* Item;  // the menu item
    const char* Node;
    TFind Find;
    const char* NodeSql;  // the node's rows
    const char* FindSql;  // the find's rows
};

// Each case against the same lines and sums computed straight from the tables.
TEST_F(StockLineQuery, NodesAndFindsListTheLinesAndSumsSqlGives) {
    // Example: node 001 with money of at least 48 leaves B3/1 (100), B3/2 (48) and B1/1 (60), so 3
    // rows and 208 in the footer; the bound itself is included. Quantity up to 2 on the root
    // leaves B2/1 (-3) and B1/2 (2), which shows that negative quantities take part in the
    // comparison.
    const TCase cases[] = {
        {"N47", "G001", {"", "", ""}, "", ""},
        {"N47", "001", {"", "", ""}, "A.ENDPRODUCT_TYPE_ID LIKE '001%'", ""},
        {"N47", "001001", {"", "", ""}, "A.ENDPRODUCT_TYPE_ID LIKE '001001%'", ""},
        {"N47", "002", {"", "", ""}, "A.ENDPRODUCT_TYPE_ID LIKE '002%'", ""},
        {"N47", "001", {"产品金额", "大于等于", "48"}, "A.ENDPRODUCT_TYPE_ID LIKE '001%'", "A.DETAIL_STOCK_MONEY >= 48"},
        {"N47", "G001", {"产品数量", "小于等于", "2"}, "", "A.DETAIL_STOCK_NUMBER <= 2"},
        {"N47", "001", {"单据类别", "等于", "采购退货"}, "A.ENDPRODUCT_TYPE_ID LIKE '001%'", "B.BILL_TYPE = '采购退货'"},
        {"N47", "G001", {"厂商名称", "相似", "丙'"}, "", "C.PROVIDER_NAME LIKE '%丙''%'"},
        {"N65", "G001", {"", "", ""}, "", ""},
        {"N65", "001", {"", "", ""}, "B.PROVIDER_REGION_ID LIKE '001%'", ""},
        {"N65", "001001", {"", "", ""}, "B.PROVIDER_REGION_ID LIKE '001001%'", ""},
        {"N65", "002", {"状态", "等于", "已审核"}, "B.PROVIDER_REGION_ID LIKE '002%'", "B.STATUS = '已审核'"},
        {"N65", "001", {"产品金额", "不等于", "60"}, "B.PROVIDER_REGION_ID LIKE '001%'", "A.DETAIL_STOCK_MONEY <> 60"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Item) + " " + c.Node + " " + c.Find.Caption);
        // Cases of the same menu item share one window, so each case also starts from the node and
        // find of the case before. That is why a case without a condition still has to press the
        // all-data button.
        if (!Form || Form->objectName() != FindProgramCommand(c.Item)->WindowKey)
            OpenAll(c.Item);
        // The node comes first and the find second, and the rows must satisfy both: a find made on
        // a node narrows that node's rows and does not go back to the whole tree.
        Select(QString::fromLatin1(c.Node));
        Find(c.Find);
        QString where = QString::fromLatin1(Join);
        // Empty parts are skipped, since an AND with nothing after it would not parse.
        for (const char* part : {c.NodeSql, c.FindSql})
            if (*part)
                where += QStringLiteral(" AND ") + QString::fromUtf8(part);
        // The order is part of the check: bill date, then bill number, then line. With everything
        // listed it is B3/1, B3/2, B2/1, B1/1, B1/2. The cast makes the line number read 1 and not
        // 1.0.
        const QStringList expected =
            Column("SELECT A.BILL_RECORD_ID || '/' || CAST(A.DETAIL_RECORD_ID AS INTEGER)" + where + " ORDER BY B.BILL_DATE, B.BILL_ID, "
                   "A.DETAIL_RECORD_ID");
        EXPECT_EQ(Listed(), expected) << Form->FindCondition.toStdString() << " | " << Boxes.LastText().toStdString();
        // Two footers are not sums: the bill type column counts the rows and the status column
        // carries the label of the total line.
        EXPECT_EQ(Footer("BILL_TYPE"), QString::number(expected.size()));
        EXPECT_EQ(Footer("STATUS"), "合计");
        // Each shown copy is paired with the stored column it comes from; the tax pair differs in
        // more than the leading N. TOTAL gives 0 when no row matches, where SUM would give NULL.
        for (const auto& [shown, stored] : {std::pair{"NDETAIL_STOCK_MONEY", "DETAIL_STOCK_MONEY"},
                                            std::pair{"NDETAIL_STOCK_NUMBER", "DETAIL_STOCK_NUMBER"},
                                            std::pair{"NDETAIL_STOCK_TAX_SHOULD_MONEY", "DETAIL_STTAX_SHOULD_MONEY"}})
            EXPECT_DOUBLE_EQ(Footer(shown).toDouble(), Value(QStringLiteral("SELECT TOTAL(A.%1)").arg(stored) + where).toDouble())
                << shown;
    }
}

// Both windows are opened in turn over the same database, so the layout counts at the end also
// show that the second window added no rows of its own.
TEST_F(StockLineQuery, OpensFromItsCommandsAsReadOnlyListsWithTheirTrees) {
    struct TWindow {
        const char* Item;
        const char* Program;
        const char* Caption;
        const char* Name;
        const char* Root;
    } windows[] = {{"N47", "产品采购分类查询报表", "产品采购分类查询管理窗口", "StockEndproductTypeQueryForm", "产品类别"},
                   {"N65", "产品采购分区查询报表", "产品采购分区查询管理窗口", "StockProviderRegionQueryForm", "厂商区域"}};
    for (const TWindow& w : windows) {
        SCOPED_TRACE(w.Name);
        EXPECT_EQ(FindProgramCommand(w.Item)->Program, QString::fromUtf8(w.Program));
        OpenAll(w.Item);
        EXPECT_EQ(Form->windowTitle(), QString::fromUtf8(w.Caption));
        EXPECT_EQ(Form->objectName(), w.Name);
        EXPECT_EQ(Form->KVTreeView->RootNode()->Text(), QString::fromUtf8(w.Root));
        // The components must be reachable by these names through FindComponent, so renaming one
        // fails here.
        for (const char* name : {"KVTreeView", "DBGrid1", "KV3DLabel1", "SpeedButton1", "SpeedButton2", "SpeedButton4",
                                 "SpeedButton5", "Query", "QyFieldNameMaster", "QyFieldNameDetail", "QyProviderFieldName",
                                 "QyEndProductFieldName", "QyProviderRegion", "FindFormDialog"})
            EXPECT_NE(Form->FindComponent(name), nullptr) << name;
        // The casts bring the buttons to one common type, which the braced list of the range-for
        // needs.
        for (TControl* hidden : {static_cast<TControl*>(Form->button_add), static_cast<TControl*>(Form->button_edit),
                                 static_cast<TControl*>(Form->button_delete), static_cast<TControl*>(Form->button_save),
                                 static_cast<TControl*>(Form->button_check)})
            EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
        EXPECT_TRUE(Form->button_print->Visible());
        EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：");
        EXPECT_EQ(Listed().size(), 5) << "all lines but the one of the missing supplier";
        EXPECT_EQ(Form->Query->UpdateObject(), nullptr) << "the lines cannot be written";
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE"), 13) << "seeded by the first window";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_MASTER_FIELD_TABLE"), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), 10);
    // The type window seeds the unit as field 4, the region window as field 5. Reading 4 after
    // both have opened shows that the first window's layout was kept.
    EXPECT_EQ(Value("SELECT FIELD_ORDER FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'ENDPRODUCT_UNIT'"), "4");
}

TEST_F(StockLineQuery, ARegionFirstSeedsItsOwnLineOrderAndColumnOrder) {
    OpenAll("N65");
    // The region window is opened first here, so the shared layout table gets its numbering, 5 and
    // not 4.
    EXPECT_EQ(Value("SELECT FIELD_ORDER FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'ENDPRODUCT_UNIT'"), "5");
    QStringList order;
    for (int i = 0; i < 6; ++i)
        order << Form->Query->Fields(i)->FieldName();
    EXPECT_EQ(order.join(' '), "STATUS BILL_ID PROVIDER_ID BILL_DATE PROVIDER_NAME BILL_EMPLOYEE_NAME");
    QStringList names;
    for (const TFieldsData& c : *Form->Lists.Columns)
        names << c.FieldName;
    EXPECT_FALSE(names.contains("PROVIDER_REGION_NAME")) << "the region is chosen in the tree only";
    // The handler sits at entry 6 and the first line field right behind it at 7. The type window
    // has the region name as an extra header column, which moves its line fields one further, to
    // 8.
    EXPECT_EQ(names.indexOf("BILL_EMPLOYEE_NAME"), 6);
    EXPECT_EQ(names.indexOf("DETAIL_RECORD_ID"), 7);
}

// Cancelling the first find leaves the window open with a condition that matches nothing. Choosing
// another node keeps that condition; only a new find replaces it.
TEST_F(StockLineQuery, ACancelledFindAtShowListsNothingUntilAFindIsMade) {
    for (const char* item : {"N47", "N65"}) {
        SCOPED_TRACE(item);
        // Both windows run in one test and share the recorder, so the questions of the first are
        // dropped before the second opens.
        Choices.Asked.clear();
        Open(item, [](TKVFindForm* f) { f->SetModalResult(mrCancel); });
        EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：不显示资料");
        EXPECT_TRUE(Listed().isEmpty());
        EXPECT_TRUE(Choices.Asked.empty()) << "the no-rows order is not asked";
        Select("001");
        EXPECT_TRUE(Listed().isEmpty()) << "tree clicks keep the impossible condition";
        // Node 001 is still selected here, so this lists the rows of that node only: four of the
        // five lines in either window.
        Find({"", "", ""});
        EXPECT_FALSE(Listed().isEmpty());
        EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：");
    }
}

TEST_F(StockLineQuery, SortsOnTheShownQuantityAndOffersNoComputedFieldWithoutAColumn) {
    // The layout is written before the window first opens, so the window works with these rows.
    // The quantity is marked as a sort key, and two further fields are added with the same mark,
    // neither of which may be offered for find or sort.
    std::vector<TLayoutRow> rows = StockLineQueryDetailRows(false);
    for (TLayoutRow& r : rows)
        if (r.FieldName == "NDETAIL_STOCK_NUMBER")
            r.OrderType = QStringLiteral("是");
    rows.push_back({"DETAIL_REAL_STOCK_PRICE", "实售单价", "Float", 0, 10, "T", QStringLiteral("是"), 14});
    rows.push_back({"NDETAIL_STOCK_NUMBER_NEW", "辅助数量", "Float", 0, 10, "T", QStringLiteral("是"), 15});
    FillEmptyLayoutTable(StockDetailFieldLayout(), rows);
    QStringList captions;
    // The callback fills the local list by reference, which is sound because Open returns only
    // after the dialog has been answered.
    Open("N47", [&](TKVFindForm* f) {
        captions = FindCaptions(f);
        f->AllDataButton->Click();
    });
    EXPECT_TRUE(captions.contains("产品数量"));
    EXPECT_TRUE(captions.contains("产品金额"));
    EXPECT_FALSE(captions.contains("实售单价")) << "no stored column behind it";
    EXPECT_FALSE(captions.contains("辅助数量"));
    ASSERT_EQ(Choices.Asked.size(), 1u);
    const QStringList items = Choices.Asked.back().Items;
    EXPECT_EQ(items, QStringList({"按单据编号排序", "按单据日期排序", "按厂商编号排序", "按厂商名称排序", "按产品数量排序"}));
    EXPECT_EQ(Choices.Asked.back().Caption, "排序方式选择");
    // Answers count from one: 5 picks the fifth item, 按产品数量排序. The expected order is -3, 2, 4, 6,
    // 10, that is B2/1, B1/2, B3/2, B1/1, B3/1. No two quantities are equal, so the order is
    // unambiguous.
    Choices.Answers = {5};
    Find({"", "", ""});
    ASSERT_EQ(Choices.Asked.size(), 2u) << "a find asks the sort again";
    EXPECT_EQ(Listed(), Column(QStringLiteral("SELECT A.BILL_RECORD_ID || '/' || CAST(A.DETAIL_RECORD_ID AS INTEGER)") + Join +
                               " ORDER BY A.DETAIL_STOCK_NUMBER"))
        << "the return's negative quantity first";
    // The selection has to leave the root and come back, because a node that is already loaded is
    // not read again.
    Select("001");
    Select("G001");
    EXPECT_EQ(Choices.Asked.size(), 2u) << "tree changes keep the order";
    EXPECT_EQ(Listed().first(), "B2/1");
    const QStringList before = Listed();
    // The row is deleted behind the window's back and the change handler is called for the same
    // node. A fresh read would lose B2/1, so an unchanged list proves that none took place.
    Exec("DELETE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B2'");
    Form->KVTreeViewChange(Form->KVTreeView, Form->KVTreeView->Selected());
    EXPECT_EQ(Listed(), before) << "the node loaded is not read again";
}

TEST_F(StockLineQuery, ReturnsShowNegativeCopiesAndTheirOwnColours) {
    OpenAll("N47");
    ASSERT_TRUE(Form->Query->Locate("BILL_RECORD_ID", QStringLiteral("B2")));
    EXPECT_EQ(Row("NDETAIL_STOCK_NUMBER"), "-3");
    EXPECT_EQ(Row("NDETAIL_STOCK_MONEY"), "-45");
    // The names come from the codes on the line and its bill: 001001 gives 桶装 and region 002 gives
    // 华南.
    EXPECT_EQ(Row("ENDPRODUCT_TYPE_NAME"), "桶装");
    EXPECT_EQ(Row("PROVIDER_REGION_NAME"), "华南");
    // The canvas needs a live painter, so a tiny image stands in for the grid; only the brush
    // colour is looked at.
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(painter, QFont());
    canvas.Brush->Color = clWindow;
    Form->DBGrid1ApplyCellAttr(Form->DBGrid1, Form->Query->FieldByName("BILL_ID"), &canvas, 0);
    EXPECT_EQ(canvas.Brush->Color, 0xFFF0FF) << "a verified return";
    ASSERT_TRUE(Form->Query->Locate("BILL_RECORD_ID", QStringLiteral("B1")));
    // The brush is set back before the second call, so the colour found afterwards comes from this
    // call and not from the return line before.
    canvas.Brush->Color = clWindow;
    Form->DBGrid1ApplyCellAttr(Form->DBGrid1, Form->Query->FieldByName("BILL_ID"), &canvas, 0);
    EXPECT_EQ(canvas.Brush->Color, 0xE6FFDD) << "an open stock-in bill";
}

TEST_F(StockLineQuery, DrillDownsNameTheCurrentLinesBillSupplierAndProduct) {
    OpenAll("N65");
    ASSERT_TRUE(Form->Query->Locate("BILL_RECORD_ID", QStringLiteral("B3")));
    // The supplier card must open on B3's own supplier, R3. It is cancelled at once, and the
    // button has to be usable again afterwards.
    OnNextModal<TShowProviderForm>([](TShowProviderForm* card) {
        EXPECT_EQ(card->ProviderRecordID, "R3");
        card->SetModalResult(mrCancel);
    });
    Form->SpeedButton1->Click();
    EXPECT_TRUE(Form->SpeedButton1->Enabled());

    QString billShown;
    // Starts as true so that the later false can only come from the value handed over by the form.
    bool printRight = true;
    // Setting this hook takes the place of the bill view, so the test sees the inputs the form
    // would pass without a window opening. The form's own queries and the button pressed are
    // compared by identity.
    Form->OpenBillView = [&](const TStockBillViewInputs& in, TControl* button) {
        billShown = in.MasterDataSet->FieldByName("BILL_RECORD_ID")->AsString();
        printRight = in.PrintRight;
        EXPECT_EQ(in.ProviderRegionQuery, Form->QyProviderRegion);
        EXPECT_EQ(in.ProviderLayoutQuery, Form->QyProviderFieldName);
        EXPECT_EQ(button, Form->SpeedButton2);
    };
    Form->SpeedButton2->Click();
    EXPECT_EQ(billShown, "B3");
    EXPECT_FALSE(printRight) << "no print right on 产品采购单据管理";
    // The right is granted while the window stays open and the second click already sees it, so
    // the print right is worked out at each click and not kept from the opening.
    Grant(QStringLiteral("产品采购管理"), QStringLiteral("产品采购单据管理"), {"PRINT_RIGHT"});
    Form->SpeedButton2->Click();
    EXPECT_TRUE(printRight);

    Form->ShowFileWindow = [](TSelectStockEndproductFileForm* f) {
        EXPECT_EQ(f->BillRecordID, "B3");
        EXPECT_EQ(f->BillID, "0003");
        EXPECT_EQ(f->ProviderName, "丙'厂");
        EXPECT_FALSE(f->Rights.Add) << "documents are read only from here";
    };
    Form->SpeedButton4->Click();

    // Without a right on the product program the click ends in a message before the card is built,
    // which the still empty product layout table confirms.
    Form->SpeedButton5->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 0) << "nothing opened";
    RegisterProductsWindows();
    Grant(QStringLiteral("产品库存管理"), QStringLiteral("产品库存资料管理"), {"BROWSE_RIGHT"});
    // B1's first line is W1, the product that has a record. The first line of B3, current until
    // now, is W3, which has none.
    ASSERT_TRUE(Form->Query->Locate("BILL_RECORD_ID", QStringLiteral("B1")));
    OnNextModal<TForm>([](TForm* card) {
        EXPECT_EQ(card->objectName(), "ShowEndProductForm");
        card->SetModalResult(mrCancel);
    });
    Form->SpeedButton5->Click();
    EXPECT_GT(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 0) << "the product layout seeded";

    // The old messages are dropped and the window is reopened with its find cancelled, so there is
    // no current line and each button has to answer with its own text.
    Boxes.Clear();
    Open("N65", [](TKVFindForm* f) { f->SetModalResult(mrCancel); });
    Form->SpeedButton1->Click();
    EXPECT_EQ(Boxes.LastText(), "该单据没有厂商资料");
    Form->SpeedButton4->Click();
    EXPECT_EQ(Boxes.LastText(), "没有产品采购记录,不能有产品采购电子文档");
}

// Here the hook is left unset, so the click opens the real bill view. The button is disabled while
// the view is open and enabled again once it closes; the callback must close the view or the click
// would never return.
TEST_F(StockLineQuery, TheBillButtonShowsTheCurrentLinesBillInTheBillView) {
    OpenAll("N65");
    ASSERT_TRUE(Form->Query->Locate("BILL_RECORD_ID", QStringLiteral("B3")));
    QString shown;
    OnNextModal<TShowStockEndproductDetailForm>([&](TShowStockEndproductDetailForm* view) {
        EXPECT_FALSE(Form->SpeedButton2->Enabled());
        shown = view->QyNMaster->FieldByName("BILL_RECORD_ID")->AsString();
        view->button_close->Click();
    });
    Form->SpeedButton2->Click();
    EXPECT_EQ(shown, "B3");
    EXPECT_TRUE(Form->SpeedButton2->Enabled());
}

TEST_F(StockLineQuery, PrintsThroughTheChooserWithTheFootersOfTheShownCopies) {
    OpenAll("N47");
    OnNextModal<TSelectPrintTableForm>([](TSelectPrintTableForm* c) {
        EXPECT_EQ(c->PrintIndex, "StockEndproductTypeQuery");
        QStringList names, footers;
        for (const TExcelFieldName& f : c->ExcelFields)
            names << f.Name;
        for (const TExcelFieldName& f : c->ExcelFooter)
            footers << f.Name + "=" + f.Caption;
        EXPECT_EQ(names.first(), "STATUS");
        EXPECT_TRUE(names.contains("PROVIDER_REGION_NAME"));
        // The 193 is the sum over the five listed lines, with the return counted as -45.
        EXPECT_TRUE(footers.contains("NDETAIL_STOCK_MONEY=193")) << footers.join(' ').toStdString();
        EXPECT_TRUE(footers.contains("DETAIL_STOCK_PRICE=")) << "only the shown copies carry footers";
        c->SetModalResult(mrCancel);
    });
    Form->button_printClick(Form->button_print);
    // Cancelling the chooser must leave the dataset connected to its controls, or the grid would
    // stop following it.
    EXPECT_FALSE(Form->Query->ControlsDisabled());
}

TEST_F(StockLineQuery, TheMoneyLookAndTheHandlersEntryFollowTheLayoutsAndTheWindow) {
    FinancialFormat = true;
    std::vector<TLayoutRow> header = StockLineQueryHeaderRows();
    // Takes the handler out of the header layout before it is stored, so both windows open with a
    // layout that lacks that field.
    header.erase(std::remove_if(header.begin(), header.end(),
                                [](const TLayoutRow& r) { return r.FieldName == "BILL_EMPLOYEE_NAME"; }),
                 header.end());
    FillEmptyLayoutTable(StockMasterFieldLayout(), header);
    // What differs between the two windows: whether the price gets the money look, and the index
    // of the first line field, 8 with the region name column and 7 without it.
    struct TLook {
        const char* Item;
        bool PriceMoney;
        int FirstLine;  // the entry of DETAIL_RECORD_ID
    } looks[] = {{"N47", true, 8}, {"N65", false, 7}};
    for (const TLook& l : looks) {
        SCOPED_TRACE(l.Item);
        OpenAll(l.Item);
        const TFieldsDataArray& columns = *Form->Lists.Columns;
        // The array has 48 entries in both windows, although the layout is one field short. The
        // check also guards the fixed indexes used below.
        ASSERT_EQ(columns.size(), 48u);
        // A field that the layout lacks leaves its entry blank and does not close the gap. The
        // entry is 7 in the type window and 6 in the region window, and the line fields stay where
        // they were.
        EXPECT_TRUE(columns[l.FirstLine - 1].FieldName.isEmpty()) << "no handler in the header layout";
        EXPECT_TRUE(Form->Lists.Print[l.FirstLine - 1].FieldName.isEmpty());
        EXPECT_EQ(columns[l.FirstLine].FieldName, "DETAIL_RECORD_ID");
        EXPECT_EQ(columns[l.FirstLine + 1].FieldName, "ENDPRODUCT_TYPE_NAME");
        for (const TFieldsData& c : columns) {
            if (c.FieldName == "NDETAIL_STOCK_MONEY") {
                EXPECT_TRUE(c.Money);
                EXPECT_EQ(c.DisplayWidth, 21);
                EXPECT_EQ(c.Footer, "@Sum");
            }
            if (c.FieldName == "DETAIL_STOCK_PRICE") {
                EXPECT_EQ(c.Money, l.PriceMoney);
            }
            if (c.FieldName == "ENDPRODUCT_TYPE_NAME") {
                // The type window chooses the product type in its tree, so the column has no find
                // type there; the region window has no such tree and offers the type as a find.
                EXPECT_EQ(c.FindType, QString(l.PriceMoney ? "" : "BS")) << "the region window finds by type";
            }
        }
    }
}

}  // namespace
