/*
 * Drives the product list window through its own buttons, tree and grid, and checks both what it
 * shows and what the database holds afterwards. The fixture seeds three products and the user's
 * rights; a test then adds the rows it needs, opens the window and clicks. Modal windows are
 * answered by handlers queued with OnNextModal, so a handler has to be queued before the click
 * that raises its window. Message boxes, choice lists and errors are collected in Boxes, Choices
 * and Errors, which the tests read after the action. Expected texts are compared literally, so a
 * changed caption or message in the windows has to be changed here too.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "AttachmentWindowRoad.h"
#include "DialogAnswers.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVExcelUnit.h"
#include "ProductAttachmentFormsUnit.h"
#include "ProductListFixture.h"
#include "ProductsWindowsUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetEndProductFieldFormUnit.h"
#include "SetEndProductNoteFormUnit.h"
#include "SetEndproductMaxMinNumberFormUnit.h"
#include "SysOptionsUnit.h"
#include "TreeNodes.h"
#include "WindowFactoryUnit.h"

namespace {

// The name the product list's rights are stored under; SetUp grants them with it, so it has to
// match the name the window looks up.
const QString Program = QStringLiteral("产品库存资料管理");

// The three products cover the tree and the limits between them: P1 sits in a subtype of 001, P2
// in 001 itself and P3 in 002.
class ProductList : public ProductListTest {
protected:
    void SetUp() override {
        ProductListTest::SetUp();
        // The last five values are stock, selling price, cost price, minimum and maximum. P1 has
        // stock 10 within 5 to 20 and no cost price, P2 has 4 under its minimum of 5, and P3 has
        // 12 over its maximum of 10. The sort, value and colour tests depend on these numbers.
        Product("P1", "001001", "K1", "甲", "10", "2.5", "NULL", "5", "20");
        Product("P2", "001", "K2", "乙", "4", "NULL", "1.5", "5", "NULL");
        Product("P3", "002", "K3", "丙", "12", "3", "2", "NULL", "10");
        Grant(Program, {"ADD_RIGHT", "PRINT_RIGHT", "BROWSE_RIGHT"});
    }
    // Selects a type as a click in the tree would; G001 is the root and is taken from the tree
    // directly. A failing ASSERT here leaves just this helper, so the calling test runs on with
    // the old selection.
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
        ASSERT_EQ(Form->CurrentTypeCode, code);
    }
    // Handler for Open that cancels the first find dialog, which leaves the list empty.
    static void Closed(TKVFindForm* f) { f->SetModalResult(mrCancel); }
    // The background and text colours the grid's hook gives a cell of the current row.
    std::pair<TColor, TColor> CellColours(bool selected) {
        // The image exists just to give the canvas something to paint on; its pixels are not
        // looked at.
        QImage image(4, 4, QImage::Format_RGB32);
        QPainter painter(&image);
        TCanvas canvas(painter, QFont());
        // The colours are preset as for a normal or a highlighted cell, so a hook that changes
        // nothing returns exactly these, as for P1.
        canvas.Brush->Color = selected ? clHighlight : clWindow;
        canvas.Font->Color = selected ? clHighlightText : clWindowText;
        Form->DBGrid1ApplyCellAttr(Form->DBGrid1, Form->Query->FieldByName("ENDPRODUCT_NAME"), &canvas, 0);
        return {canvas.Brush->Color, canvas.Font->Color};
    }
};

TEST_F(ProductList, OpensFromItsKeySeedsTheLayoutOnceAndWarnsWithoutTheStockColumn) {
    RegisterProductsWindows();
    ASSERT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 0);
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Form = dynamic_cast<TEndProductForm*>(CreateRegisteredWindow(QStringLiteral("EndProductForm"), Main.get()));
    ASSERT_NE(Form.data(), nullptr);
    // Has to be set before ShowChild, which brings the window up.
    Form->KVChild->NotTopShow = true;
    Form->KVChild->ShowChild(ChildShowMode);
    // Opening on an empty layout table writes the seven default fields. The count was asserted to
    // be 0 just before, so these rows come from the window itself.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 7);
    EXPECT_TRUE(Boxes.Shown.empty()) << "no warning with the default layout";
    EXPECT_EQ(Form->Caption(), "产品库存资料录入编辑窗口");
    EXPECT_EQ(Form->windowTitle(), "产品库存资料录入编辑窗口");
    EXPECT_EQ(Form->objectName(), "EndProductForm");
    for (const char* name : {"KVTreeView", "DBGrid1", "SpeedButton1", "SpeedButton2", "SpeedButton4", "SpeedButton5",
                             "Query", "Query_Layout", "FindFormDialog"})
        EXPECT_NE(Form->FindComponent(name), nullptr) << name;
    EXPECT_EQ(Form->button_check->Caption(), "移动");
    EXPECT_EQ(Form->Button_Other->Caption(), "设 置");
    EXPECT_FALSE(Form->Button_Other->Visible()) << "settings are for administrators";
    EXPECT_FALSE(Form->button_save->Visible());
    EXPECT_EQ(Listed().size(), 3);
    // The first window goes before the second is opened, so the next Open starts from the stored
    // layout.
    delete Form.data();

    // Takes the stock field out of the seven seeded rows. The table is then not empty, so the next
    // opening has to leave the six rows alone and warn about the missing field instead of adding
    // it back.
    Exec("DELETE FROM SYS_ENDPRODUCT_FIELD_TABLE WHERE FIELD_NAME = 'ENDPRODUCT_NUMBER'");
    Open();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 6) << "seeded only when empty";
    EXPECT_EQ(Boxes.LastText(), "库存数量字段必须选择: 1库存数量字段");
}

TEST_F(ProductList, AClosedFirstFindShowsNothingAndAllDataListsTheSelectedType) {
    // Cancelling the first find is not the same as asking for all data: the label says that
    // nothing is shown and the list stays empty until a find is completed.
    Open(Closed);
    EXPECT_EQ(Form->Label1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(Listed().isEmpty());
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Form->button_find->Click();
    EXPECT_EQ(Listed().size(), 3);
    // P1 is stored under 001001 and P2 under 001, so the selection has to match the start of the
    // type code and not the whole code.
    Select("001");
    EXPECT_EQ(Listed(), QStringList({"P1", "P2"})) << "a type lists its subtypes' products";
    Select("002");
    EXPECT_EQ(Listed(), QStringList({"P3"}));
}

TEST_F(ProductList, TheSortIsAskedAtTheFirstLoadAndAfterEachFindNotAtTreeChanges) {
    // The layout is filled by hand before the window opens, because the UPDATE below needs rows to
    // mark as sort fields.
    FillEmptyLayoutTable(EndproductFieldLayout());
    Exec("UPDATE SYS_ENDPRODUCT_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' WHERE FIELD_NAME IN "
         "('ENDPRODUCT_NAME', 'ENDPRODUCT_NUMBER')");
    // Choices are counted from 1: the second marked field is the stock, and 4, 10, 12 gives P2,
    // P1, P3.
    Choices.Answers = {2};
    Open();
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Caption, "排序方式选择");
    EXPECT_EQ(Listed(), QStringList({"P2", "P1", "P3"})) << "by the stock";
    // Both selections reload the list, yet the count of questions stays at 1: the sort chosen at
    // the first load is used again.
    Select("001");
    Select("G001");
    EXPECT_EQ(Choices.Asked.size(), 1u);
    // Choosing the first field after a new find replaces the earlier sort by stock, which the
    // statement below shows.
    Choices.Answers = {1};
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Form->button_find->Click();
    EXPECT_EQ(Choices.Asked.size(), 2u);
    // The two spaces before ORDER BY belong to the expected statement; trimmed() takes blanks from
    // the ends and leaves those inside.
    EXPECT_EQ(Form->Query->SQL().Text().trimmed(), "SELECT * FROM BOM_ENDPRODUCT_TABLE  ORDER BY ENDPRODUCT_NAME");
}

TEST_F(ProductList, StockValuesAndLimitColoursFollowTheRows) {
    FillEmptyLayoutTable(EndproductFieldLayout());
    // The limits are added after the default rows. Had they gone in first, the table would no
    // longer be empty and the defaults would not be seeded.
    Exec("INSERT INTO SYS_ENDPRODUCT_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) VALUES ('ENDPRODUCT_MIN_NUMBER', '库存下限', 'Float', 'T', "
         "0, 10, 7), ('ENDPRODUCT_MAX_NUMBER', '库存上限', 'Float', 'T', 0, 10, 8)");
    Open();
    ASSERT_TRUE(Locate("P1"));
    // Stock times selling price: 10 * 2.5 = 25. P1 has no cost price, so its cost value has to
    // stay empty and not become 0.
    EXPECT_EQ(Form->Query->FieldByName("SELL_MONEY_STOREROOM")->AsString(), "25");
    EXPECT_TRUE(Form->Query->FieldByName("COST_MONEY_STOREROOM")->AsString().isEmpty());
    EXPECT_EQ(CellColours(false), std::make_pair(TColor(clWindow), TColor(clWindowText)));
    ASSERT_TRUE(Locate("P2"));
    // 4 * 1.5 = 6. The stock of 4 is under the minimum of 5, so the background changes while the
    // text colour stays as preset.
    EXPECT_EQ(Form->Query->FieldByName("COST_MONEY_STOREROOM")->AsString(), "6");
    EXPECT_EQ(CellColours(false), std::make_pair(StockBelowMinimumColor, TColor(clWindowText)));
    ASSERT_TRUE(Locate("P3"));
    // The stock of 12 is over the maximum of 10; P3 has no minimum, and a missing limit must not
    // get in the way of the other one.
    EXPECT_EQ(CellColours(false), std::make_pair(StockAboveMaximumColor, TColor(clWindowText)));
    // On a highlighted cell the warning colour goes to the text, so the selection stays visible
    // and the warning does too.
    EXPECT_EQ(CellColours(true), std::make_pair(TColor(clHighlight), StockAboveMaximumColor))
        << "a highlighted cell keeps its highlight";
}

// Opens the window once without and once with the manage right and compares the order of the
// visible columns around the selling price.
TEST_F(ProductList, TheStockValuesFollowTheSellingPriceAndTheManageRightAddsTheCostColumns) {
    const struct {
        const char* Manage;
        QStringList Around;  // the shown columns from the one before the selling price on
    } cases[] = {
        {"否", {"ENDPRODUCT_SELL_PRICE", "SELL_MONEY_STOREROOM"}},
        {"是", {"ENDPRODUCT_COST_PRICE", "ENDPRODUCT_SELL_PRICE", "SELL_MONEY_STOREROOM", "COST_MONEY_STOREROOM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Manage);
        delete Form.data();
        // Changes the right in the stored rows while no window is open, so the window opened next
        // reads the new value.
        Exec(QStringLiteral("UPDATE SYS_RIGHT_TABLE SET CURRENCY_RIGHT = '%1'").arg(QString::fromUtf8(c.Manage)));
        Open();
        QStringList shown;
        // Hidden columns are still counted by the grid, so they are skipped here; otherwise a cost
        // column that is present but hidden would look shown.
        for (int i = 0; i < Form->DBGrid1->ColumnCount(); ++i)
            if (Form->DBGrid1->Columns(i)->Visible())
                shown << Form->DBGrid1->Columns(i)->FieldName();
        const qsizetype at = shown.indexOf(c.Around.first());
        ASSERT_GE(at, 0) << shown.join(',').toStdString();
        // Comparing a slice of the list checks that the columns stand directly next to each other,
        // not just that they exist.
        EXPECT_EQ(shown.mid(at, c.Around.size()), c.Around) << shown.join(',').toStdString();
        // The slice for the user without the right ends at the selling value, so a cost value
        // column further on would go unnoticed without this check.
        EXPECT_EQ(shown.contains("COST_MONEY_STOREROOM"), c.Manage == QStringLiteral("是"));
        EXPECT_EQ(Form->DBGrid1->ColumnOfField("SELL_MONEY_STOREROOM")->Title(), "售价金额");
    }
}

TEST_F(ProductList, TheMoveReachesTheThreeLineTablesAndKeepsAStockPostedMeanwhile) {
    const char* lines[] = {"KV_SELL_DETAIL_TABLE", "KV_STOCK_DETAIL_TABLE", "KV_OTHER_LINE_TABLE"};
    // Each table gets two lines with P1's type and code: L1 with P1's name and L2 with another
    // name. A move that matched by code alone would change L2 as well.
    for (const char* t : lines)
        Exec(QStringLiteral("INSERT INTO %1 (LINE_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME) VALUES "
                            "('L1', '001001', 'K1', '甲'), ('L2', '001001', 'K1', '别的')")
                 .arg(QLatin1String(t)));
    // The stocktaking table is the third one the move has to reach; KV_OTHER_LINE_TABLE is there
    // to show that it reaches no further.
    Exec("INSERT INTO KV_ENDPRODUCT_CHECK_TABLE (ENDPRODUCT_CHECK_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
         "ENDPRODUCT_NAME) VALUES ('L1', '001001', 'K1', '甲')");
    Open();
    Select("001");
    ASSERT_TRUE(Locate("P1"));
    // Changes the stock behind the window's back: the loaded row still says 10 while 7 is stored.
    // If the move wrote the whole loaded row back, the 7 would be lost.
    Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = 7 WHERE ENDPRODUCT_RECORD_ID = 'P1'");
    OnNextModal<TSelectEndproductTypeForm>([](TSelectEndproductTypeForm* picker) {
        picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, "002"));
        picker->Button_ok->Click();
    });
    Press(Form->button_check);
    // The type and the editor's name are new and the stock is still 7. SQLite turns a floating
    // point value into text with its decimal, hence 7.0.
    EXPECT_EQ(Value("SELECT ENDPRODUCT_TYPE_ID || '/' || ENDPRODUCT_NUMBER || '/' || EDIT_NAME FROM "
                    "BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_RECORD_ID = 'P1'"),
              "002/7.0/张三");
    for (const char* t : {"KV_SELL_DETAIL_TABLE", "KV_STOCK_DETAIL_TABLE", "KV_ENDPRODUCT_CHECK_TABLE"})
        EXPECT_EQ(Value(QStringLiteral("SELECT GROUP_CONCAT(ENDPRODUCT_TYPE_ID) FROM %1 WHERE ENDPRODUCT_NAME = '甲'")
                            .arg(QLatin1String(t))),
                  "002")
            << t;
    // L2 is the line left behind under the old type; L1 has moved.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_SELL_DETAIL_TABLE WHERE ENDPRODUCT_TYPE_ID = '001001'"), 1)
        << "another name keeps its type";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_OTHER_LINE_TABLE WHERE ENDPRODUCT_TYPE_ID = '001001'"), 2);
    EXPECT_EQ(Form->Query->FieldByName("ENDPRODUCT_TYPE_NAME")->AsString(), "茶");
    EXPECT_EQ(Form->Query->FieldByName("ENDPRODUCT_NUMBER")->AsFloat(), 7) << "the row is read again";
}

TEST_F(ProductList, TheMoveAdvisesWithoutANodeOrAProduct) {
    Open(Closed);
    // Now both a node and a product are missing, and the message names the node: the node is
    // checked first. With the root selected, the missing product is reported.
    Form->KVTreeView->SetSelected(nullptr);
    Press(Form->button_check);
    EXPECT_EQ(Boxes.LastText(), "必须选择一个产品类别(节点)");
    Select("G001");
    Press(Form->button_check);
    EXPECT_EQ(Boxes.LastText(), "没有产品记录");
}

// A trigger that fails at each statement in turn leaves the rows and the stored copies as they were.
TEST_F(ProductList, ADeleteOrAMoveThatFailsAnywhereChangesNothing) {
    Exec("INSERT INTO KV_ENDPRODUCT_NOTE_TABLE VALUES ('P1', '说明')");
    // Two file rows, but a stored copy is made further down just for I1; together with the picture
    // H1 that gives the two copies counted later.
    Exec("INSERT INTO KV_ENDPRODUCT_MASTER_FILE_TABLE (ENDPRODUCT_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) VALUES "
         "('P1', 'I1', 'a.txt'), ('P1', 'I2', '')");
    Exec("INSERT INTO KV_ENDPRODUCT_MASTER_PICTURE_TABLE (ENDPRODUCT_RECORD_ID, PICTURE_RECORD_ID, "
         "PICTURE_TITLE_NAME) VALUES ('P1', 'H1', 'p.jpg')");
    Exec("INSERT INTO KV_SELL_DETAIL_TABLE (LINE_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME) VALUES "
         "('L1', '001001', 'K1', '甲')");
    // Copies the one sales line, so each line table holds P1's type once.
    Exec("INSERT INTO KV_STOCK_DETAIL_TABLE SELECT * FROM KV_SELL_DETAIL_TABLE");
    Exec("INSERT INTO KV_ENDPRODUCT_CHECK_TABLE (ENDPRODUCT_CHECK_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
         "ENDPRODUCT_NAME) VALUES ('L1', '001001', 'K1', '甲')");
    for (const char* f : {"I1", "H1"}) {
        QFile copy(Home.filePath(QStringLiteral("DataFile/") + QLatin1String(f)));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("x");
    }
    // Packs the whole stored state into one text, so a single comparison finds a half-done change:
    // the counts of products, notes, files and pictures, then the types held by P1 and by the
    // three line tables.
    const auto state = [&] {
        return Value("SELECT (SELECT COUNT(*) FROM BOM_ENDPRODUCT_TABLE) || '/' || (SELECT COUNT(*) FROM "
                     "KV_ENDPRODUCT_NOTE_TABLE) || '/' || (SELECT COUNT(*) FROM KV_ENDPRODUCT_MASTER_FILE_TABLE) || '/' "
                     "|| (SELECT COUNT(*) FROM KV_ENDPRODUCT_MASTER_PICTURE_TABLE) || '/' || (SELECT "
                     "GROUP_CONCAT(ENDPRODUCT_TYPE_ID) FROM (SELECT ENDPRODUCT_TYPE_ID FROM BOM_ENDPRODUCT_TABLE "
                     "WHERE ENDPRODUCT_RECORD_ID = 'P1' UNION ALL SELECT ENDPRODUCT_TYPE_ID FROM KV_SELL_DETAIL_TABLE "
                     "UNION ALL SELECT ENDPRODUCT_TYPE_ID FROM KV_ENDPRODUCT_CHECK_TABLE UNION ALL SELECT "
                     "ENDPRODUCT_TYPE_ID FROM KV_STOCK_DETAIL_TABLE))");
    };
    const auto copies = [&] { return QDir(Home.filePath("DataFile")).entryList(QDir::Files).size(); };
    const QString before = "3/1/2/1/001001,001001,001001,001001";
    ASSERT_EQ(state(), before);
    Open();
    // Brings the window back to a fresh list before each round: old errors are dropped, the query
    // is closed, the loaded type is forgotten and P1 is made current, since the move and the
    // delete act on the current row.
    const auto reload = [&] {
        Errors.messages.clear();
        Form->Query->CloseQuery();
        Form->LoadedTypeCode.clear();
        Form->LoadProductList();
        ASSERT_TRUE(Locate("P1"));
    };
    for (const char* table : {"BOM_ENDPRODUCT_TABLE", "KV_SELL_DETAIL_TABLE", "KV_ENDPRODUCT_CHECK_TABLE",
                              "KV_STOCK_DETAIL_TABLE"}) {
        SCOPED_TRACE(table);
        // RAISE(ABORT) undoes just the statement that failed; changes made earlier in the same
        // transaction stay until it is rolled back. Failing each table in turn therefore shows
        // that the move rolls back the whole unit, wherever it stops.
        Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'fault'); END")
                 .arg(QLatin1String(table)));
        reload();
        Boxes.Clear();
        OnNextModal<TSelectEndproductTypeForm>([](TSelectEndproductTypeForm* picker) {
            picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, "002"));
            picker->Button_ok->Click();
        });
        Press(Form->button_check);
        // The trigger is dropped inside the round, because the next round creates one of the same
        // name.
        Exec("DROP TRIGGER FAULT");
        EXPECT_EQ(state(), before);
        EXPECT_EQ(Boxes.LastText(), "产品类别移动过程发生错误");
    }
    for (const char* table : {"KV_ENDPRODUCT_NOTE_TABLE", "KV_ENDPRODUCT_MASTER_FILE_TABLE",
                              "KV_ENDPRODUCT_MASTER_PICTURE_TABLE", "BOM_ENDPRODUCT_TABLE"}) {
        SCOPED_TRACE(table);
        Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'fault'); END")
                 .arg(QLatin1String(table)));
        reload();
        Boxes.Clear();
        // Answers the delete question with yes; without it the delete would not get as far as the
        // trigger.
        Boxes.Answers.push_back(true);
        Press(Form->button_delete);
        Exec("DROP TRIGGER FAULT");
        EXPECT_EQ(state(), before);
        // A rollback brings rows back but not files, so a failed delete must not have removed a
        // copy yet.
        EXPECT_EQ(copies(), 2);
        // At least two boxes: the delete question and the error after it.
        EXPECT_GE(Boxes.Shown.size(), 2u) << "the failure is shown";
        EXPECT_FALSE(Boxes.AnyShownInUnitOfWork()) << "shown after the rollback";
    }
    reload();
    Boxes.Answers.push_back(true);
    Press(Form->button_delete);
    // Without a trigger the delete goes through: two products are left, and the note, file and
    // picture rows are gone. Three types remain in place of four, because the line tables keep
    // their rows when the product goes.
    EXPECT_EQ(state(), "2/0/0/0/001001,001001,001001");
    EXPECT_EQ(copies(), 0);
    EXPECT_FALSE(Locate("P1"));
}

// The checks run inside the chooser while it is open, and it is then cancelled, so nothing is
// printed.
TEST_F(ProductList, ThePrintButtonGivesTheChooserItsInputs) {
    Open();
    OnNextModal<TSelectPrintTableForm>([this](TSelectPrintTableForm* chooser) {
        EXPECT_EQ(chooser->SingleTitle, "设置产品资料报表(报表模版)");
        EXPECT_EQ(chooser->PrintIndex, "EndProductForm");
        EXPECT_EQ(chooser->DataSetBinding2, "D,EndProductForm.Query");
        EXPECT_TRUE(chooser->DataSetBinding1.isEmpty());
        EXPECT_EQ(chooser->TemplateKind, 1);
        EXPECT_TRUE(chooser->ExcelEnabled());
        EXPECT_TRUE(chooser->ExcelNumbered);
        EXPECT_EQ(chooser->KVExcel->ReportName, "产品资料报表");
        EXPECT_EQ(chooser->KVExcel->DataSet, Form->Query);
        EXPECT_EQ(chooser->MasterFields.size(), Form->Arrays.Print.size());
        // The product note is the one print field that is not offered as an Excel column.
        EXPECT_EQ(chooser->ExcelFields.size(), Form->Arrays.Print.size() - 1) << "without the product note";
        chooser->SetModalResult(mrCancel);
    });
    Form->button_print->Click();
    // Preparing the print must leave the list's own query open.
    EXPECT_TRUE(Form->Query->GetActive());
}

TEST_F(ProductList, SpeedButtonsAdviseOnAnEmptyListAndCheckTheStocktakingRight) {
    Open(Closed);
    Boxes.Clear();
    Form->SpeedButton2->Click();
    Form->SpeedButton1->Click();
    Form->SpeedButton4->Click();
    Form->SpeedButton5->Click();
    // Four clicks give three messages in the order of the clicks, so the fourth button,
    // SpeedButton5, stays silent on an empty list.
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"没有产品记录,不能有产品说明资料", "没有产品记录,不能有产品图片资料",
                                                   "没有产品记录,不能有产品电子文档资料"}));
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Form->button_find->Click();
    ASSERT_TRUE(Locate("P1"));
    std::vector<TProductStocktakingRequest> opened;
    // Takes the place of opening the stocktaking window and records the request. The handler is
    // global and refers to a local vector, so it has to be cleared before the test ends; that
    // happens ahead of the ASSERT, which could leave early.
    OpenProductStocktaking = [&](const TProductStocktakingRequest& r) { opened.push_back(r); };
    Form->SpeedButton5->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存盘点资料管理\"中的权限");
    EXPECT_TRUE(opened.empty());
    // Granted while the window is open: the next click succeeds, so the right is looked up at each
    // click and not remembered from the opening.
    Grant("产品库存盘点资料管理", {"BROWSE_RIGHT"});
    Form->SpeedButton5->Click();
    OpenProductStocktaking = nullptr;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Condition, "ENDPRODUCT_ID = 'K1' AND ENDPRODUCT_NAME = '甲'");
    EXPECT_EQ(opened[0].ListStatement, "SELECT * FROM KV_ENDPRODUCT_CHECK_TABLE WHERE " + opened[0].Condition);
    EXPECT_EQ(opened[0].Title, "产品编号:K1 产品名称:甲");
    EXPECT_TRUE(opened[0].Rights.Browse);
    EXPECT_NE(Form->EmployeePicker, nullptr);
    EXPECT_TRUE(Form->SpeedButton5->Enabled());
}

TEST_F(ProductList, TheNoteIsCreatedAtItsFirstEditAndOnlyReadWithoutTheAddRight) {
    Open();
    ASSERT_TRUE(Locate("P1"));
    // Returns a handler that edits, saves and closes the note. The text is captured by value
    // because the handler runs later, when the argument may be gone.
    const auto edit = [](const QString& text) {
        return [text](TSetEndProductNoteForm* f) {
            EXPECT_EQ(f->Caption(), "产品说明录入编辑窗口");
            EXPECT_FALSE(f->Button_add->Visible());
            f->button_edit->Click();
            f->Query->FieldByName("ENDPRODUCT_NOTE")->SetAsString(text);
            f->button_save->Click();
            f->button_close->Click();
        };
    };
    OnNextModal<TSetEndProductNoteForm>(edit("第一行"));
    Form->SpeedButton2->Click();
    EXPECT_EQ(Value("SELECT ENDPRODUCT_NOTE FROM KV_ENDPRODUCT_NOTE_TABLE WHERE ENDPRODUCT_RECORD_ID = 'P1'"), "第一行");
    OnNextModal<TSetEndProductNoteForm>(edit("改过"));
    Form->SpeedButton2->Click();
    // GROUP_CONCAT would join several notes, so a single text shows that the second edit changed
    // the row and did not add another.
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(ENDPRODUCT_NOTE) FROM KV_ENDPRODUCT_NOTE_TABLE"), "改过");

    // Opened directly and not through the button, so the add right can be taken away for this
    // window alone. The record and the rights have to be set before ShowModal.
    auto* note = CreateForm<TSetEndProductNoteForm>(nullptr);
    note->OwnerRecordID = "P1";
    note->Rights.Add = false;
    OnNextModal<TSetEndProductNoteForm>([](TSetEndProductNoteForm* f) {
        EXPECT_EQ(f->DBMemo1->Text(), "改过");
        EXPECT_FALSE(f->button_edit->Enabled());
        EXPECT_FALSE(f->button_delete->Enabled());
        f->button_close->Click();
    });
    note->ShowModal();
    note->Free();
}

TEST_F(ProductList, ProductAttachmentsAreAddedOneAfterAnotherThroughTheWindows) {
    // The file to attach has to exist and be closed before the windows read it.
    QFile file(Home.filePath("a.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("JPG bytes");
    file.close();
    TDialogAnswers dialogs;
    Open();
    ASSERT_TRUE(Locate("P1"));
    for (TSpeedButton* button : {Form->SpeedButton1, Form->SpeedButton4}) {
        QStringList given;
        OnNextModal<TSelectAttachmentForm>([&](TSelectAttachmentForm* list) {
            given = RunningNumbersAsUser(list, dialogs, Boxes, file.fileName());
            list->button_close->Click();
        });
        button->Click();
        // Both buttons have to give the same numbers, so pictures and documents are numbered apart
        // and each starts at 1. If the window did not open, given would stay empty and fail here.
        EXPECT_EQ(given, QStringList({"1", "2", "3", "3"})) << button->Caption().toStdString();
    }
}

TEST_F(ProductList, ProductAttachmentsTakeTheirPrefixesAndTheProductHeader) {
    Open();
    ASSERT_TRUE(Locate("P1"));
    // One handler serves both windows: the prefix and the caption differ, and the record column is
    // asked from the window's own Side().
    const auto check = [](const char* prefix, const char* caption) {
        return [prefix, caption](TSelectAttachmentForm* f) {
            EXPECT_EQ(f->Caption(), QString::fromUtf8(caption));
            EXPECT_EQ(f->LabelHeader->Caption(), "产品编号:K1  产品名称:甲");
            EXPECT_TRUE(f->button_add->Enabled());
            // The number is given as soon as a record is appended, so it can be read without
            // saving; the cancel below leaves no row behind.
            f->Query->AppendRecord();
            const QString id = f->Query->FieldByName(f->Side().RecordColumn)->AsString();
            EXPECT_EQ(id.left(1), QLatin1String(prefix));
            EXPECT_EQ(id.size(), 13);
            f->Query->CancelRecord();
            f->button_close->Click();
        };
    };
    OnNextModal<TSelectAttachmentForm>(check("H", "产品图片保存浏览窗口"));
    Form->SpeedButton1->Click();
    OnNextModal<TSelectAttachmentForm>(check("I", "产品电子文档保存浏览窗口"));
    Form->SpeedButton4->Click();
    EXPECT_TRUE(Form->SpeedButton1->Enabled());
}

TEST_F(ProductList, TheSwitchesAreStoredShownAgainAndSetTheShortageWarning) {
    // Set before Open: the settings button is hidden from other users, as the first test shows.
    CurrentUserIsAdmin = true;
    Open();
    EXPECT_TRUE(Form->Button_Other->Visible());
    Choices.Answers = {1};
    bool designed = false;
    OnNextModal<TSetEndProductFieldForm>([&](TSetEndProductFieldForm* designer) {
        designed = true;
        EXPECT_EQ(designer->LayoutQuery, Form->Query_Layout);
        designer->SetModalResult(mrCancel);
    });
    Form->Button_Other->Click();
    EXPECT_TRUE(designed);
    EXPECT_TRUE(Form->Query->GetActive()) << "an unchanged layout keeps the list";
    // 0 stands for a closed choice list. No handler is queued for this click, as no window should
    // follow.
    Choices.Answers = {0};
    Form->Button_Other->Click();
    Choices.Answers = {2};
    OnNextModal<TSetEndproductMaxMinNumberForm>([](TSetEndproductMaxMinNumberForm* f) {
        EXPECT_EQ(f->Caption(), "产品库存提醒设置窗口");
        EXPECT_FALSE(f->CheckBox3->Checked());
        // Boxes 1 and 3 are ticked and box 2 is left alone, which gives the stored 是, 否, 是 below.
        // A mix of values would show up two swapped switches.
        f->CheckBox1->SetChecked(true);
        f->CheckBox3->SetChecked(true);
        f->Button_ok->Click();
    });
    Form->Button_Other->Click();
    EXPECT_EQ(Choices.Asked.back().Items, QStringList({"设置产品资料字段", "设置产品库存提醒"}));
    EXPECT_EQ(Choices.Asked.back().Caption, "操作选择");
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(NAME_ID || '=' || AUTO_ID) FROM SYS_ID_TABLE WHERE NAME_ID LIKE '启动%'"),
              "启动最小库存提醒=是,启动最大库存提醒=否,启动出库大于库存提醒=是");
    EXPECT_TRUE(WarnStockShortage);
    // Cleared by hand, so the value checked next can come just from the stored switch.
    WarnStockShortage = false;
    LoadWarnStockShortage();
    EXPECT_TRUE(WarnStockShortage) << "read again at the next start";

    Choices.Answers = {2};
    OnNextModal<TSetEndproductMaxMinNumberForm>([](TSetEndproductMaxMinNumberForm* f) {
        EXPECT_TRUE(f->CheckBox1->Checked());
        EXPECT_FALSE(f->CheckBox2->Checked());
        EXPECT_TRUE(f->CheckBox3->Checked());
        // Escape is not a cancel here: the box cleared just before is stored as 否 and the warning
        // is switched off at once.
        f->CheckBox3->SetChecked(false);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    Form->Button_Other->Click();
    EXPECT_EQ(Value("SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = '启动出库大于库存提醒'"), "否")
        << "Escape stores the boxes as shown";
    EXPECT_FALSE(WarnStockShortage);
}

}  // namespace
