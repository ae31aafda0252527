/*
 * Tests how a list window obtains its ORDER BY clause and how it centres a row of buttons. The
 * clause test is driven by a table of cases: a modal hook plays the user in the choice window, and
 * the test compares both the returned clause and the number of windows opened. The button test
 * checks plain pixel positions.
 */
#include <gtest/gtest.h>

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "ListWindowStepsUnit.h"
#include "SelectItemFormUnit.h"

namespace {

struct TSortCase {
    const char* Name;
    QString Current;
    int Keys;        // sort keys offered
    int MinChoices;
    int Answer;      // the radio item the user takes; -1 closes the window
    bool Asked;      // whether the choice window opens
    QString Expected;
};

class ListSortClauseTest : public ::testing::TestWithParam<TSortCase> {};

TEST_P(ListSortClauseTest, KeepsAsksOrFallsBack) {
    const TSortCase& c = GetParam();
    QStringList captions, keys;
    for (int i = 1; i <= c.Keys; ++i) {
        captions << QStringLiteral("字段%1").arg(i);
        keys << QStringLiteral("FIELD_%1").arg(i);
    }
    int asked = 0;
    // The hook captures locals by reference, so the previous one is put back right after the call;
    // left installed, it would refer to variables that are gone.
    const TForm::TModalHook previous = TForm::SetModalHook([&](TForm* form) {
        ++asked;
        auto* choice = dynamic_cast<TSelectItemForm*>(form);
        // A window of an unexpected type is closed too, so the modal call can return.
        if (!choice || c.Answer < 0) {
            form->Close();
            return;
        }
        choice->RadioGroup->SetItemIndex(c.Answer);
        choice->Button_ok->Click();
    });
    const QString clause = ListSortClause(c.Current, captions, keys, c.MinChoices, QStringLiteral(" ORDER BY X"));
    TForm::SetModalHook(previous);
    EXPECT_EQ(clause, c.Expected);
    EXPECT_EQ(asked, c.Asked ? 1 : 0);
}

// TooFewKeys offers 1 key against a minimum of 2, so no window opens and the fallback is returned.
// ChosenKey offers 2, and radio index 1 gives FIELD_2 because the generated keys count from 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListSortClauseTest,
    ::testing::Values(TSortCase{"KeptClause", QStringLiteral(" ORDER BY K"), 3, 1, 0, false, QStringLiteral(" ORDER BY K")},
                      TSortCase{"TooFewKeys", QString(), 1, 2, 0, false, QStringLiteral(" ORDER BY X")},
                      TSortCase{"ChosenKey", QString(), 2, 2, 1, true, QStringLiteral(" ORDER BY FIELD_2")},
                      TSortCase{"ClosedChoice", QString(), 3, 1, -1, true, QStringLiteral(" ORDER BY X")}),
    [](const ::testing::TestParamInfo<TSortCase>& Info) { return std::string(Info.param.Name); });

TEST(CentreButtonRow, CentresTheButtonsGapApartInTheirOrder) {
    TForm form(nullptr);
    auto* row = Add<TPanel>(&form, "Row", &form);
    row->SetBounds(0, 0, 500, 30);
    auto* first = Add<TSpeedButton>(&form, "First", row);
    first->SetBounds(0, 3, 110, 24);
    auto* second = Add<TSpeedButton>(&form, "Second", row);
    second->SetBounds(0, 3, 120, 24);
    // The row takes 110 + 10 + 120 = 240 of 500 pixels, so it starts at (500 - 240) / 2 = 130 and
    // the second button at 130 + 110 + 10 = 250.
    CentreButtonRow(row, {first, second}, 10);
    EXPECT_EQ(first->Left(), 130);
    EXPECT_EQ(second->Left(), 250);
    // A button left out of the list takes no room: (500 - 120) / 2 = 190.
    CentreButtonRow(row, {second}, 10);
    EXPECT_EQ(second->Left(), 190);
}

}  // namespace
