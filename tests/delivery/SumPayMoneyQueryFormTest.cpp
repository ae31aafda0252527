// The settlement list: the opening find, the sort question and the sheet of an empty list.
#include <gtest/gtest.h>

#include <QPointer>

#include "ChoiceAnswers.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "RightsSchemaUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SettlementFixture.h"
#include "SumPayMoneyQueryFormUnit.h"
#include "VclTestSupport.h"
#include "WindowFactoryUnit.h"
#include "DeliveryWindowsUnit.h"

namespace {

// Every test starts with two settled bills and no window. Open creates the form, and TearDown
// frees it before the base fixture goes down.
class SettlementList : public SettlementTest {
protected:
    void SetUp() override {
        RegisterRightsSchema();
        RegisterSellFieldLayoutSchema();
        RegisterGridLayoutSchema();
        SettlementTest::SetUp();
        CurrentUserID = "U01";
        // Two bills of different amounts, settled on two days, give the list two records: 10 for
        // 2026-01-03 and 30 for 2026-01-04. The tests rely on both the count and the amounts.
        Bill("B1", "现金结账", 10);
        ASSERT_TRUE(Run("2026-01-03"));
        Bill("B2", "现金结账", 30);
        ASSERT_TRUE(Run("2026-01-04"));
        Boxes.Clear();
    }
    void TearDown() override {
        // Form is a QPointer, so it turns null when the window is deleted elsewhere, and a test
        // that never opened one has nothing to free.
        if (Form)
            Form->Free();
        // Posted events are delivered while the fixture is still up and before Errors is read, so
        // an exception raised by a late handler still counts against this test.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        SettlementTest::TearDown();
    }
    // Opens the registered window; Find answers the opening find dialog.
    void Open(std::function<void(TKVFindForm*)> find) {
        RegisterDeliveryWindows();
        // The answer has to be queued before the window is shown, because the find dialog is modal
        // and would otherwise wait for input.
        OnNextModal<TKVFindForm>(std::move(find));
        Form = dynamic_cast<TSumPayMoneyQueryForm*>(CreateRegisteredWindow("SumPayMoneyQueryForm", nullptr));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->Show();
    }
    QPointer<TSumPayMoneyQueryForm> Form;
    TChoiceAnswers Choices;
    TExceptionRecorder Errors;
};

TEST_F(SettlementList, CancelledOpeningFindShowsAnEmptyListWithoutSortQuestion) {
    Open([](TKVFindForm* find) { find->SetModalResult(mrCancel); });
    EXPECT_EQ(Form->Caption(), "送水单日结资料统计查询窗口");
    EXPECT_TRUE(Form->Query->Active());
    EXPECT_TRUE(Form->Query->IsEmpty());
    EXPECT_EQ(Form->Label_Condition->Caption(), "查找条件：不显示资料");
    // With the find cancelled there is nothing to sort, so no choice may have been asked. The
    // count of 1 further down then belongs to the second find alone.
    EXPECT_TRUE(Choices.Asked.empty());
    Form->Button_Detail->Click();  // nothing to open
    EXPECT_TRUE(Form->Button_Detail->Enabled());

    OnNextModal<TKVFindForm>([](TKVFindForm* find) { find->AllDataButton->Click(); });
    Form->button_find->Click();
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Form->Query->RecordCount(), 2);
}

TEST_F(SettlementList, ConfirmedFindAsksTheSortWithTheLayoutsChoices) {
    // Answers count from 1, so 2 picks the second of the three items checked below.
    Choices.Answer = 2;  // 单据金额
    Open([](TKVFindForm* find) { find->AllDataButton->Click(); });
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items, QStringList({"按日结日期排序", "按单据金额排序", "按应收水票排序"}));
    EXPECT_EQ(Form->Query->RecordCount(), 2);
    Form->Query->First();
    EXPECT_EQ(Form->Query->FieldByName("BILL_SELL_SHOULD_MONEY")->AsFloat(), 10);
    EXPECT_TRUE(Form->button_add->Visible() == false && Form->button_save->Visible() == false);
    QStringList captions;
    // Hidden columns are skipped, so the comparison fixes the order and titles of what the user
    // sees, whatever else the grid holds.
    for (int i = 0; i < Form->DBGrid->ColumnCount(); ++i)
        if (Form->DBGrid->Columns(i)->Visible())
            captions << Form->DBGrid->Columns(i)->Title();
    EXPECT_EQ(captions, QStringList({"日结编号", "日结日期", "单据金额", "应收水票", "已付金额", "已付水票", "未付水票",
                                     "备注", "建档人员", "建档日期"}));
    EXPECT_EQ(Form->DBGrid->FooterText(Form->DBGrid->ColumnOfField("SUM_RECORD_ID")), "合计");
    // The footer under the date column holds the number of records, here the two settlements.
    EXPECT_EQ(Form->DBGrid->FooterText(Form->DBGrid->ColumnOfField("SUM_DATE")), "2");
}

// While the list is read again the busy panel lies over the grid; afterwards the grid is on top.
TEST_F(SettlementList, BusyPanelCoversTheGridWhileTheListReloads) {
    Open([](TKVFindForm* find) { find->SetModalResult(mrCancel); });
    EXPECT_FALSE(Form->Panel_Busy->Visible());
    EXPECT_EQ(Form->Panel_Busy->Caption(), "正在处理数据......");
    bool busyWhileOpening = false;
    // The form's own handler is kept and called from the replacement, so the form still reacts to
    // the opened query as usual.
    const TDataSetNotifyEvent own = Form->Query->AfterOpen;
    Form->Query->AfterOpen = [&](TDataSet* data) {
        // Visible() is the property the form sets; Qt's isVisible() is true only when the parent
        // widgets are shown as well. Both are needed to prove that the panel was really on screen.
        busyWhileOpening = Form->Panel_Busy->Visible() && Form->Panel_Busy->isVisible();
        if (own)
            own(data);
    };
    OnNextModal<TKVFindForm>([](TKVFindForm* find) { find->AllDataButton->Click(); });
    Form->button_find->Click();
    EXPECT_TRUE(busyWhileOpening);
    EXPECT_FALSE(Form->Panel_Busy->Visible());
    EXPECT_EQ(Form->Query->RecordCount(), 2);
    // The replacement captures locals by reference, and the form outlives this function until
    // TearDown, so the handler must be put back before those locals go.
    Form->Query->AfterOpen = own;
}

}  // namespace
