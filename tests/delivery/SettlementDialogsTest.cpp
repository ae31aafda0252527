// The date and note dialogs of the settlement, and a whole run through them.
#include <gtest/gtest.h>

#include <QTest>

#include "DailySettlementHooksUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "SelectDateFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SettlementFixture.h"
#include "ShowSumPayMoneyFormUnit.h"
#include "SumDayNoteFormUnit.h"

namespace {

// Builds a new form for each case, so neither the modal result nor the text of one case can reach
// the next.
TEST_F(SettlementTest, DateDialogRefusesBlankAndBadDates) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "必须选择日期"},
        {"2026-13-01", "错误的日期格式，正确的日期格式是如：2000-12-28，它表示2000年12月28日"},
        {"2026-01-03", ""}};
    for (const auto& [text, message] : cases) {
        TSelectDateForm form(nullptr);
        form.FormShow(nullptr);
        EXPECT_EQ(form.KVComboEdit1->Text(), QDate::currentDate().toString(Qt::ISODate));
        form.KVComboEdit1->SetText(text);
        Boxes.Clear();
        form.Button_ok->Click();
        // An empty message marks the accepted case, so the one table drives both outcomes: a
        // refused date leaves the result at mrNone, which keeps the dialog open, and 2026-01-03
        // ends it with mrOk.
        EXPECT_EQ(form.ModalResult(), *message ? mrNone : mrOk) << text;
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(message)) << text;
    }
}

class SettlementDialogs : public SettlementTest {
protected:
    void SetUp() override {
        // The layout schemas are registered before the base SetUp, as SettlementTest does with its
        // own, so they are known when the main database is set up.
        RegisterSellFieldLayoutSchema();
        RegisterGridLayoutSchema();
        SettlementTest::SetUp();
    }
};

TEST_F(SettlementDialogs, RunThroughTheDialogsStoresTheNoteTypedBeforeEsc) {
    Bill("B1", "现金结账", 10);
    TForm owner(nullptr);
    TProgramRights rights;
    QString sheetID;
    // The hooks are installed in the reverse of the order in which the dialogs appear, because the
    // hook installed last answers first: date, then note, then sheet.
    OnNextModal<TShowSumPayMoneyForm>([&](TShowSumPayMoneyForm* sheet) {
        sheetID = sheet->Label_SumRecordID->Caption();
        sheet->SetModalResult(mrCancel);
    });
    OnNextModal<TSumDayNoteForm>([](TSumDayNoteForm* note) {
        EXPECT_TRUE(note->KVEdit1->Text().isEmpty());
        EXPECT_EQ(note->KVEdit1->MaxLength(), 160);
        note->KVEdit1->SetText("收款正常");
        QTest::keyClick(note, Qt::Key_Escape);
    });
    OnNextModal<TSelectDateForm>([](TSelectDateForm* date) {
        date->KVComboEdit1->SetText("2026-01-03");
        QTest::keyClick(date, Qt::Key_Escape);
    });
    Boxes.Answers.push_back(true);
    EXPECT_TRUE(RunDailySettlement(Context(), DialogSettlementHooks(&owner, nullptr, nullptr, rights)));
    // The id starts with the Day of Context(), 20260105, and not with the picked date 2026-01-03;
    // 01 follows as the number within that day.
    EXPECT_EQ(sheetID, "2026010501");
    EXPECT_EQ(Value("SELECT SUM_NOTE FROM KV_SELL_SUM_MASTER_TABLE"), "收款正常");
}

}  // namespace
