/*
 * Tests the stocktaking list window: which records a tree node or a find brings up, which may be
 * deleted, and which right the product card needs. The fixture stores one unverified and one
 * verified record under different product types and opens the window through its registered key.
 * Opening shows a find dialog, so its handler is registered first. The tests then work through the
 * window's query and compare the result with the table.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "EndproductCheckFormUnit.h"
#include "StockFixture.h"
#include "TreeNodes.h"
#include "WindowFactoryUnit.h"

namespace {

class StocktakingList : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        // C1 is unverified and lies below node 001; C2 is verified and lies in 002. The two names
        // differ by one final letter, so a find that compared loosely or cut the text at the
        // apostrophe would show.
        Check("C1", "001001", "K1", "未审核", "O'Brien");
        Check("C2", "002", "K2", "已审核", "O'Brie");
        Grant(QStringLiteral("产品库存盘点资料管理"), {"ADD_RIGHT", "PRINT_RIGHT", "BROWSE_RIGHT"});
    }
    void TearDown() override {
        delete Form.data();
        StockTest::TearDown();
    }
    static void Check(const char* id, const char* type, const char* product, const char* status, const char* who) {
        // The first four values are put between fixed quotes, so they must not contain an
        // apostrophe themselves. The name goes through QuotedStr, which doubles it: O'Brien
        // becomes 'O''Brien'.
        Exec(QStringLiteral("INSERT INTO KV_ENDPRODUCT_CHECK_TABLE (ENDPRODUCT_CHECK_ID, STATUS, ENDPRODUCT_TYPE_ID, "
                            "ENDPRODUCT_ID, ENDPRODUCT_NAME, CHECK_DATE, CHECK_TIME, CHECK_EMPLOYEE_NAME) VALUES "
                            "('%1', '%2', '%3', '%4', 'N', '2024-03-05', '10:30', %5)")
                 .arg(QLatin1String(id), QString::fromUtf8(status), QLatin1String(type), QLatin1String(product),
                      QuotedStr(QString::fromUtf8(who))));
    }
    void Open() {
        OnNextModal<TKVFindForm>(AllData);
        Form = dynamic_cast<TEndproductCheckForm*>(CreateRegisteredWindow(QStringLiteral("EndproductCheckForm"), Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    // A query that is not active gives an empty list. Otherwise the query is put back on its first
    // row, so any earlier position is lost.
    QStringList Listed() {
        QStringList ids;
        for (Form->Query->First(); Form->Query->GetActive() && !Form->Query->Eof(); Form->Query->Next())
            ids << Form->Query->FieldByName("ENDPRODUCT_CHECK_ID")->AsString();
        if (Form->Query->GetActive())
            Form->Query->First();
        return ids;
    }
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr);
        Form->KVTreeView->SetSelected(node);
    }
    QPointer<TEndproductCheckForm> Form;
};

TEST_F(StocktakingList, TheRootListsNothingANodeItsSubtreeAFindEveryType) {
    Open();
    EXPECT_EQ(Form->windowTitle(), "产品库存盘点资料管理窗口");
    EXPECT_FALSE(Form->button_add->Visible());
    EXPECT_EQ(Form->Columns->size(), 23u);
    EXPECT_EQ(Form->SortCaptions.size(), 8);
    EXPECT_EQ(Form->PrintFields.size(), 21u);
    EXPECT_EQ(Listed(), QStringList({"C1", "C2"}));
    Form->Query->First();
    EXPECT_EQ(Form->Query->FieldByName("CHECK_DATE_TIME")->AsString(), "2024-03-05 10:30");
    EXPECT_EQ(Form->Query->FieldByName("ENDPRODUCT_TYPE_NAME")->AsString(), "桶装水");
    // C1 has type 001001 and is found through its parent 001. Selecting the root empties the list,
    // and a new find then lists both types although the root is still selected.
    Select("001");
    EXPECT_EQ(Listed(), QStringList({"C1"}));
    Select("G001");
    EXPECT_TRUE(Listed().isEmpty());
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_EQ(Listed(), QStringList({"C1", "C2"}));
}

TEST_F(StocktakingList, AnEmployeeNameWithAnApostropheIsFoundExactly) {
    Open();
    QString value = "O'Brien", id;
    QString field = "NOTE";
    Form->FindFormDialogPopupWindow(value, id, field);
    EXPECT_TRUE(id.isEmpty()) << "only the employee field has a popup";
    Form->FindCondition = "(CHECK_EMPLOYEE_NAME = " + QuotedStr(value) + ")";
    // The remembered type is cleared so that LoadCheckRows runs the query again with the new
    // condition.
    Form->LoadedTypeCode.clear();
    Form->LoadCheckRows();
    EXPECT_EQ(Listed(), QStringList({"C1"}));
}

// The confirmation is answered with yes both times, so the status decides: the verified C2 stays
// and the unverified C1 goes.
TEST_F(StocktakingList, OnlyUnverifiedRecordsAreDeleted) {
    Open();
    ASSERT_TRUE(Form->Query->Locate("ENDPRODUCT_CHECK_ID", QString("C2")));
    Boxes.Answers = {true};
    Press(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_ENDPRODUCT_CHECK_TABLE WHERE ENDPRODUCT_CHECK_ID = 'C2'"), 1);
    ASSERT_TRUE(Form->Query->Locate("ENDPRODUCT_CHECK_ID", QString("C1")));
    Boxes.Answers = {true};
    Press(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_ENDPRODUCT_CHECK_TABLE WHERE ENDPRODUCT_CHECK_ID = 'C1'"), 0);
}

TEST_F(StocktakingList, TheProductCardNeedsItsBrowseRight) {
    Open();
    Form->SpeedButton5->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");
    // The refusal comes before the card is built, as the product layout table is still empty. Once
    // the right is granted, opening the card seeds its seven rows, and the button must be enabled
    // again after the card closes.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 0);
    Grant(QStringLiteral("产品库存资料管理"), {"BROWSE_RIGHT"});
    OnNextModal<TForm>([](TForm* card) {
        EXPECT_EQ(card->objectName(), "ShowEndProductForm");
        card->SetModalResult(mrCancel);
    });
    Form->SpeedButton5->Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 7) << "the product layout seeded";
    EXPECT_TRUE(Form->SpeedButton5->Enabled());
}

}  // namespace
