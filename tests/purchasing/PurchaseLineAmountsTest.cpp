// The purchase line amounts over stand-in boxes that, like the window's editors, raise their change
// handler only when their text really changes; the price and tax-rate boxes are data-aware: a
// column write shows in them, and leaving them writes their column.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "MoneyFunUnit.h"
#include "PurchaseLineAmountsUnit.h"

namespace {

using B = TPurchaseBox;
using C = TPurchaseColumn;

// A missing value becomes an empty text while 0 becomes "0", so the checks below tell an empty
// column from one that holds zero.
QString NumberText(std::optional<double> v) { return v ? ShortestFloatText(*v) : QString(); }

// One line's boxes and columns, kept in two maps. A changed text calls Calc->Changed, which may
// write other boxes and columns through this same object, so calls nest: SetText, Changed,
// SetColumn, then SetText again for the price and the tax rate. Calc must be set before a text
// changes or Type is called, as the pointer is used unchecked.
class TFakeLine : public IPurchaseLineBoxes {
public:
    bool Editing() const override { return Edits; }
    QString Text(B Box) const override {
        const auto it = Texts.find(Box);
        return it == Texts.end() ? QString() : it->second;
    }
    void SetText(B Box, const QString& Text) override {
        // An equal text stops here without raising the handler. That ends the nesting when a rule
        // writes back a value the box already shows. A box never written reads as empty, so
        // setting it to an empty text is no change either.
        if (this->Text(Box) == Text) return;
        // The text is stored before the handler runs, so a rule that reads the box back gets the
        // new value.
        Texts[Box] = Text;
        Calc->Changed(Box);
    }
    QString Column(C Column) const override {
        const auto it = Columns.find(Column);
        return it == Columns.end() ? QString() : NumberText(it->second);
    }
    void SetColumn(C Column, std::optional<double> Value) override {
        Columns[Column] = Value;
        // Counts a write even when the value stays the same, so an unchanged count proves that
        // nothing was stored at all.
        ++ColumnWrites;
        // The box takes the column's plain number, without padding: 25 shows as "25", not "25.00".
        // If that differs from the present text, the box's change rules run before this column
        // write returns.
        if (Column == C::Price) SetText(B::Price, NumberText(Value));
        if (Column == C::TaxRate) SetText(B::TaxRate, NumberText(Value));
    }
    // The user types into a box: it takes the focus, gets the text, and loses the focus.
    void Type(B Box, const QString& Text) {
        // Enter comes before the text because it sets the editing marks that the change rules work
        // under, and Exit comes after it because it takes them away.
        Calc->Enter(Box);
        SetText(Box, Text);
        Calc->Exit(Box);
        // The box's own column write on leaving, put straight into the map: it is not counted in
        // ColumnWrites and raises no change. An empty text stores null, not 0. This happens even
        // when Edits is false.
        if (Box == B::Price || Box == B::TaxRate)
            Columns[Box == B::Price ? C::Price : C::TaxRate] =
                Text.isEmpty() ? std::nullopt : std::optional<double>(MoneyTextToFloat(Text));
    }

    bool Edits = true;
    std::map<B, QString> Texts;
    std::map<C, std::optional<double>> Columns;
    int ColumnWrites = 0;
    // Not owned. The calculator needs the line in its constructor, so the way back can be set only
    // afterwards.
    TPurchaseLineAmounts* Calc = nullptr;
};

// One action on one box. A typed step runs the whole focus, change and leave sequence; a preset
// puts the text in place, so a case can start from a filled box that has derived nothing yet.
struct TStep {
    B Box;
    const char* Text;
    bool Typed = true;  // false: preset without running any rule
};

// One row of the table below. Shown and Stored name just the boxes and columns the case checks;
// one left out is not looked at. A stored std::nullopt expects an empty column, which is not the
// same as 0.
struct TAmountCase {
    const char* Name;
    const char* BillType;
    int PriceDecimals;
    const char* MoneyRule;
    std::vector<TStep> Steps;
    std::vector<std::pair<B, const char*>> Shown;
    std::vector<std::pair<C, std::optional<double>>> Stored;
};

class PurchaseLineAmounts : public ::testing::TestWithParam<TAmountCase> {};

TEST_P(PurchaseLineAmounts, TypingDerivesAndStores) {
    const TAmountCase& c = GetParam();
    TFakeLine line;
    TPurchaseLineAmounts calc(line);
    line.Calc = &calc;
    // The bill type decides the sign of the stored amounts, while the boxes show them positive: a
    // return of 5 at 2 shows 10.00 and stores -10.
    calc.Sign = PurchaseBillSign(QString::fromUtf8(c.BillType));
    calc.PriceDecimals = c.PriceDecimals;
    calc.MoneyRule = QString::fromUtf8(c.MoneyRule);
    // The order of the steps is part of the case, because the box typed last is the one the others
    // are derived from.
    for (const TStep& s : c.Steps) {
        if (s.Typed) {
            line.Type(s.Box, QString::fromUtf8(s.Text));
        } else {
            // A preset goes around SetText, so no rule runs. The price and the tax rate also need
            // their column filled, as the real boxes would have it, or box and column would
            // disagree from the start.
            line.Texts[s.Box] = QString::fromUtf8(s.Text);
            if (s.Box == B::Price) line.Columns[C::Price] = MoneyTextToFloat(QString::fromUtf8(s.Text));
            if (s.Box == B::TaxRate) line.Columns[C::TaxRate] = MoneyTextToFloat(QString::fromUtf8(s.Text));
        }
    }
    for (const auto& [box, text] : c.Shown)
        EXPECT_EQ(line.Text(box), QString::fromUtf8(text)) << "box " << static_cast<int>(box);
    // Compared as shortest text, so 33.33 matches by its digits and an empty column does not pass
    // for 0.
    for (const auto& [column, value] : c.Stored)
        EXPECT_EQ(line.Column(column), NumberText(value)) << "column " << static_cast<int>(column);
}

const char* const In = "采购入库";
const char* const Back = "采购退货";
const char* const HalfUp = "四舍五入";

// Money 100 over quantity 3 gives price 33.33 at two decimals and 33.3 at one, and the money stays
// 100 instead of turning into 3 × 33.33. 1 × 2.125 gives 2.12 under 五舍六入, which drops a 5, and
// 2.13 under 四舍五入. Actual price 11 against price 10 stores rate 110 but leaves its box empty. On a
// return, 100 at tax rate 10 shows tax 10.00 and payable 110.00 and stores both negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseLineAmounts,
    ::testing::Values(
        TAmountCase{"AReturnStoresNegative", Back, 2, HalfUp,
                    {{B::Quantity, "5"}, {B::Price, "2"}},
                    {{B::Money, "10.00"}, {B::ActualMoney, "10.00"}, {B::Payable, "10.00"}},
                    {{C::Number, -5}, {C::Money, -10}, {C::ActualMoney, -10}, {C::Tax, 0}, {C::Payable, -10}}},
        TAmountCase{"AStockInStoresAsShown", In, 2, HalfUp,
                    {{B::Quantity, "5"}, {B::Price, "2"}},
                    {{B::Money, "10.00"}},
                    {{C::Number, 5}, {C::Money, 10}, {C::ActualMoney, 10}, {C::Payable, 10}}},
        TAmountCase{"MoneyGivesThePriceByThePriceDecimals", In, 2, HalfUp,
                    {{B::Quantity, "3"}, {B::Money, "100"}}, {{B::Price, "33.33"}}, {{C::Price, 33.33}, {C::Money, 100}}},
        TAmountCase{"MoneyGivesThePriceAtOnePlaceWithoutADecimalsRow", In, 1, HalfUp,
                    {{B::Quantity, "3"}, {B::Money, "100"}}, {{B::Price, "33.3"}}, {{C::Price, 33.3}}},
        TAmountCase{"MoneyWithZeroQuantityClearsThePrice", In, 2, HalfUp,
                    {{B::Price, "5", false}, {B::Quantity, "0"}, {B::Money, "100"}}, {{B::Price, ""}},
                    {{C::Price, std::nullopt}}},
        TAmountCase{"SixUpRoundsTheMoneyDown", In, 2, "五舍六入",
                    {{B::Quantity, "1"}, {B::Price, "2.125"}}, {{B::Money, "2.12"}}, {{C::Money, 2.12}}},
        TAmountCase{"HalfUpRoundsTheMoneyUp", In, 2, HalfUp,
                    {{B::Quantity, "1"}, {B::Price, "2.125"}}, {{B::Money, "2.13"}}, {}},
        TAmountCase{"ARateGivesTheActualPriceAndDiscount", In, 2, HalfUp,
                    {{B::Price, "10", false}, {B::Quantity, "3"}, {B::DiscountRate, "90"}},
                    {{B::Money, "30.00"}, {B::ActualPrice, "9.00"}, {B::ActualMoney, "27.00"}, {B::DiscountMoney, "3.00"}},
                    {{C::ActualMoney, 27}, {C::DiscountMoney, 3}}},
        TAmountCase{"TheFullActualMoneyLeavesNoRate", In, 2, HalfUp,
                    {{B::Price, "10", false}, {B::Quantity, "3"}, {B::ActualMoney, "30"}},
                    {{B::DiscountMoney, "0.00"}, {B::ActualPrice, "10.00"}, {B::DiscountRate, ""}}, {}},
        TAmountCase{"AnActualPriceAboveThePriceLeavesTheRateEmpty", In, 2, HalfUp,
                    {{B::Price, "10", false}, {B::Quantity, "3"}, {B::ActualPrice, "11"}},
                    {{B::ActualMoney, "33.00"}, {B::DiscountMoney, "-3.00"}, {B::DiscountRate, ""}},
                    {{C::DiscountRateField, 110}}},
        TAmountCase{"ARateFromTheActualPriceIsAPlainNumber", In, 2, HalfUp,
                    {{B::Price, "10", false}, {B::Quantity, "3"}, {B::ActualPrice, "9"}},
                    {{B::DiscountRate, "90"}, {B::ActualMoney, "27.00"}}, {{C::DiscountRateField, 90}}},
        TAmountCase{"ARateFromTheActualMoneyHasTwoPlaces", In, 2, HalfUp,
                    {{B::Price, "10", false}, {B::Quantity, "3"}, {B::ActualMoney, "27"}},
                    {{B::DiscountRate, "90.00"}, {B::ActualPrice, "9.00"}, {B::DiscountMoney, "3.00"}}, {}},
        TAmountCase{"ATaxRateGivesTaxAndPayable", In, 2, HalfUp,
                    {{B::Quantity, "1"}, {B::Price, "100"}, {B::TaxRate, "17"}},
                    {{B::Tax, "17.00"}, {B::Payable, "117.00"}}, {{C::Tax, 17}, {C::Payable, 117}}},
        TAmountCase{"TheWorkedReturnExample", Back, 2, HalfUp,
                    {{B::Quantity, "4", false}, {B::TaxRate, "10", false}, {B::Money, "100"}},
                    {{B::ActualMoney, "100.00"}, {B::Tax, "10.00"}, {B::Payable, "110.00"}, {B::Price, "25"}},
                    {{C::Price, 25}, {C::Money, -100}, {C::ActualMoney, -100}, {C::Tax, -10}, {C::Payable, -110}}},
        TAmountCase{"NonNumbersCountAsZero", In, 2, HalfUp,
                    {{B::Price, "abc", false}, {B::Quantity, "2"}}, {{B::Money, "0.00"}}, {{C::Number, 2}}}),
    [](const auto& info) { return std::string(info.param.Name); });

class PurchaseLineAmountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Line.Calc = &Calc;
        Calc.PriceDecimals = 2;
        Calc.MoneyRule = RoundHalfUpRule;
    }
    TFakeLine Line;
    // Must stay declared after Line: members are built in the order of declaration, and Calc takes
    // a reference to Line.
    TPurchaseLineAmounts Calc{Line};
};

// The boxes still change and raise their handler here; it is the calculator that must do nothing.
// The price column is no proof either way, because Type fills it itself.
TEST_F(PurchaseLineAmountsTest, OutsideInsertAndEditNothingRuns) {
    Line.Edits = false;
    Line.Type(B::Quantity, "3");
    Line.Type(B::Price, "2");
    EXPECT_EQ(Line.Text(B::Money), "");
    EXPECT_EQ(Line.Column(C::Number), "");
}

TEST_F(PurchaseLineAmountsTest, RewritingTheSameTextDerivesAndStoresNothing) {
    Line.Type(B::Quantity, "3");
    // The count is taken after the first typing, which does store. The second typing still runs
    // Enter and Exit, so it also shows that merely passing through a box writes nothing.
    const int writes = Line.ColumnWrites;
    Line.Type(B::Quantity, "3");
    Line.SetText(B::Money, Line.Text(B::Money));
    EXPECT_EQ(Line.ColumnWrites, writes);
}

TEST_F(PurchaseLineAmountsTest, ANewLineEmptiesTheBoxesAndShowsAZeroPayable) {
    Line.Texts[B::Price] = "2";
    Line.Texts[B::ActualPrice] = "1.5";
    Line.Type(B::Quantity, "5");
    Calc.ClearForNewLine();
    // The boxes go empty while the number and money columns get 0, so box and column differ on
    // purpose here. The payable box is the exception and shows 0.00, and the actual price keeps
    // its text.
    for (const B box : {B::Quantity, B::Money, B::DiscountMoney, B::ActualMoney, B::Tax})
        EXPECT_EQ(Line.Text(box), "") << static_cast<int>(box);
    EXPECT_EQ(Line.Text(B::Payable), "0.00");
    EXPECT_EQ(Line.Text(B::ActualPrice), "1.5");
    EXPECT_EQ(Line.Column(C::Number), "0");
    EXPECT_EQ(Line.Column(C::Money), "0");
}

// Quantity 3 times the picked 4 gives 12, shown as 12.00 and stored as -12 under the return sign.
// The price itself carries no sign and is stored as 4. The editing mark of the price must be off
// again afterwards.
TEST_F(PurchaseLineAmountsTest, APickedPriceRecomputesFromTheQuantityTyped) {
    Calc.Sign = -1;
    Line.Type(B::Quantity, "3");
    Calc.TakePickedPrice(4);
    EXPECT_FALSE(Calc.EditingPrice);
    EXPECT_EQ(Line.Text(B::Money), "12.00");
    EXPECT_EQ(Line.Text(B::ActualPrice), "4");
    EXPECT_EQ(Line.Column(C::Price), "4");
    EXPECT_EQ(Line.Column(C::Money), "-12");
    EXPECT_EQ(Line.Column(C::Payable), "-12");
}

// The marks say which box the user is editing. Entering the tax takes the mark from the money box
// but leaves the actual price's mark alone; that one goes when its own box is left.
TEST_F(PurchaseLineAmountsTest, EnteringAnAmountBoxTakesTheLeadFromTheOthers) {
    Calc.Enter(B::Money);
    Calc.Enter(B::ActualPrice);
    EXPECT_TRUE(Calc.EditingMoney);
    EXPECT_TRUE(Calc.EditingActualPrice);
    Calc.Enter(B::Tax);
    EXPECT_FALSE(Calc.EditingMoney);
    EXPECT_TRUE(Calc.EditingTaxMoney);
    EXPECT_TRUE(Calc.EditingActualPrice);
    Calc.Exit(B::ActualPrice);
    EXPECT_FALSE(Calc.EditingActualPrice);
}

// The actual money is preset without rules, and the tax is changed between Enter and a missing
// Exit, so its mark is still on: 34 / 200 gives 17.00 percent and 200 + 34 gives 234.00. Sign
// keeps its default, under which the tax is stored as 34.
TEST_F(PurchaseLineAmountsTest, ATaxRewrittenUnderItsMarkGivesTheRate) {
    Line.Texts[B::ActualMoney] = "200";
    Calc.Enter(B::Tax);
    Line.SetText(B::Tax, "34");
    EXPECT_EQ(Line.Text(B::TaxRate), "17.00");
    EXPECT_EQ(Line.Text(B::Payable), "234.00");
    EXPECT_EQ(Line.Column(C::Tax), "34");
}

// The stored texts run quantity, price, money, discount, actual money, tax and payable, with an
// empty string for an empty column. The expected actual price and discount rate have no column
// here; they are worked out from the others.
struct TDisplayCase {
    const char* Name;
    const char* BillType;
    TPurchaseLineStored Line;
    TPurchaseLineDisplay Expected;
};

class PurchaseLineDisplayValues : public ::testing::TestWithParam<TDisplayCase> {};

TEST_P(PurchaseLineDisplayValues, FromTheStoredColumns) {
    const TDisplayCase& c = GetParam();
    const TPurchaseLineDisplay d = PurchaseLineDisplay(c.Line, QString::fromUtf8(c.BillType), 2, RoundHalfUpRule);
    const TPurchaseLineDisplay& e = c.Expected;
    // Compared as text, so an expected empty value fails against 0 and the other way round.
    EXPECT_EQ(NumberText(d.Number), NumberText(e.Number));
    EXPECT_EQ(NumberText(d.Money), NumberText(e.Money));
    EXPECT_EQ(NumberText(d.DiscountMoney), NumberText(e.DiscountMoney));
    EXPECT_EQ(NumberText(d.ActualMoney), NumberText(e.ActualMoney));
    EXPECT_EQ(NumberText(d.Tax), NumberText(e.Tax));
    EXPECT_EQ(NumberText(d.Payable), NumberText(e.Payable));
    EXPECT_EQ(NumberText(d.ActualPrice), NumberText(e.ActualPrice));
    EXPECT_EQ(NumberText(d.DiscountRate), NumberText(e.DiscountRate));
}

// In the first return, 9 / 5 gives actual price 1.8, and 1.8 / 2 gives rate 90. Empty columns show
// as 0 on a return but stay empty on a stock-in. 33 / 3 gives 11 against price 10, so the rate is
// 110, which is shown here although the entry box would stay empty. Without actual money the
// actual price falls back to the price. Quantity 0 has no actual price, as there is nothing to
// divide by, and its rate is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseLineDisplayValues,
    ::testing::Values(
        TDisplayCase{"AReturnShowsPositive", Back, {"-5", "2", "-10", "-1", "-9", "-0.9", "-9.9"},
                     {5, 10, 1, 9, 0.9, 9.9, 1.8, 90}},
        TDisplayCase{"AStockInKeepsEmptyColumnsEmpty", In, {"3", "10", "30", "", "33", "", "33"},
                     {3, 30, std::nullopt, 33, std::nullopt, 33, 11, 110}},
        TDisplayCase{"AReturnShowsEmptyColumnsAsZero", Back, {"", "4", "", "", "", "", ""},
                     {0, 0, 0, 0, 0, 0, std::nullopt, 0}},
        TDisplayCase{"NoActualMoneyGivesThePrice", In, {"2", "4", "8", "8", "", "", ""},
                     {2, 8, 8, std::nullopt, std::nullopt, std::nullopt, 4, std::nullopt}},
        TDisplayCase{"ZeroQuantityGivesNoActualPriceAndRateZero", In, {"0", "7", "", "", "", "", ""},
                     {0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
