/*
 * Checks how the cut-day dialog maps the stored option to a list item and back, and which ways of
 * leaving it save. ShowDialog registers the steps, runs the dialog modally and frees it; the
 * result is then read from the option table.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "SetEndproductMonthDateFormUnit.h"
#include "StockFixture.h"

namespace {

using CutDayDialog = StockTest;

QString Stored() { return SqlValueText("SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = 'GENDPRODUCT_MONTH_DATE'"); }

// Shows the dialog with Stored in the option and runs Steps once it is modal.
int ShowDialog(std::function<void(TSetEndproductMonthDateForm*)> Steps) {
    auto* form = CreateForm<TSetEndproductMonthDateForm>(nullptr);
    OnNextModal<TSetEndproductMonthDateForm>(Steps);
    const int result = form->ShowModal();
    form->Free();
    return result;
}

TEST_F(CutDayDialog, ShowsTheStoredDayAndStoresTheChoice) {
    // For a valid day the item index is the day minus one, so 28 shows item 27 and item 30 stores
    // 31. Values without a day, such as 45, 0 or an empty text, select nothing. Confirming with no
    // selection, or with item 31, stores 0.
    const struct {
        const char* Stored;
        int Shown;
        int Choose;  // item to pick before OK
        const char* Saved;
    } cases[] = {{"28", 27, 27, "28"}, {"45", -1, -1, "0"}, {"0", -1, 31, "0"}, {"", -1, 30, "31"}};
    for (const auto& c : cases) {
        SaveSysIDValue(SysIDKey::EndproductMonthCutDay, c.Stored);
        ShowDialog([&](TSetEndproductMonthDateForm* f) {
            EXPECT_EQ(f->windowTitle(), "产品进出平衡台帐年月日期设置窗口");
            EXPECT_EQ(f->KVComboBox1->Items().Count(), 33);
            EXPECT_EQ(f->NoteLabels.size(), 3u);
            EXPECT_EQ(f->KVComboBox1->ItemIndex(), c.Shown) << c.Stored;
            f->KVComboBox1->SetItemIndex(c.Choose);
            f->Button_ok->Click();
        });
        EXPECT_EQ(Stored(), c.Saved) << c.Stored;
    }
}

// Both dialogs choose item 9, which stands for day 10. The close button leaves 5 stored, while
// Escape writes 10.
TEST_F(CutDayDialog, EscSavesAndCloseDoesNot) {
    SaveSysIDValue(SysIDKey::EndproductMonthCutDay, "5");
    ShowDialog([](TSetEndproductMonthDateForm* f) {
        f->KVComboBox1->SetItemIndex(9);
        f->Button_Close->Click();
    });
    EXPECT_EQ(Stored(), "5");
    ShowDialog([](TSetEndproductMonthDateForm* f) {
        f->KVComboBox1->SetItemIndex(9);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_EQ(Stored(), "10");
}

}  // namespace
