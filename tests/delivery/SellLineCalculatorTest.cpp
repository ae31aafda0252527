// The line calculator over stand-in editors that, like the window's, raise their change handler
// only when their text really changes.
#include <gtest/gtest.h>

#include <map>

#include "MoneyFunUnit.h"
#include "SellLineCalculatorUnit.h"

namespace {

using V = TSellLineValue;

// Stands in for the window in both directions: the calculator reads and writes through the
// interface, and each real change of text calls back into the calculator. One typed value can
// therefore run several nested SetText calls before Type returns.
class TFakeLineEditors : public ISellLineEditors {
public:
    // An editor that was never written reads as empty, the same as one that was cleared.
    QString Text(V Value) const override {
        const auto it = Texts.find(Value);
        return it == Texts.end() ? QString() : it->second;
    }
    void SetText(V Value, const QString& Text) override {
        // Writing the same text stops here, without a count or a handler call. The parameter hides
        // the method of the same name, so this-> is needed to reach it.
        if (this->Text(Value) == Text) return;
        // The text is stored before the handler runs, because the handler reads the editors back
        // through Text.
        Texts[Value] = Text;
        ++Writes[Value];
        Changed(Value);
    }
    // The user types into an editor: its flag comes from entering it.
    void Type(V Value, const QString& Text) {
        // Entering comes first so that the flag is already set when the handler fires. Nothing
        // calls Exit afterwards, so the editor keeps the lead until another one is entered.
        Calc->Enter(Value);
        SetText(Value, Text);
    }
    void Changed(V Value) {
        switch (Value) {
            case V::Quantity: Calc->QuantityChanged(); break;
            case V::Price: Calc->PriceChanged(); break;
            case V::Amount: Calc->AmountChanged(); break;
            case V::Kickback: Calc->KickbackChanged(); break;
            case V::ShouldMoney: Calc->ShouldMoneyChanged(); break;
            case V::TicketsPerUnit: Calc->TicketsPerUnitChanged(); break;
            case V::Tickets: Calc->TicketsChanged(); break;
        }
    }
    std::map<V, QString> Texts;
    std::map<V, int> Writes;
    // Not owned. The fixture sets it in SetUp, and it must be set before any call that changes a
    // text.
    TSellLineCalculator* Calc = nullptr;
};

class SellLineCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two objects refer to each other: the calculator is built on the editors, and the way
        // back can only be set once both exist.
        Editors.Calc = &Calc;
        Calc.MoneyRule = RoundHalfUpRule;
        Calc.PriceDecimals = 2;
        Calc.PriceRule = RoundHalfUpRule;
    }
    // Editors filled without recomputing (as 编辑 fills them while the lines are browsed).
    void Preset(std::initializer_list<std::pair<V, const char*>> values) {
        // Writes straight into the map, so no handler runs and Writes stays untouched. Later write
        // counts then cover only what the test itself triggers.
        for (const auto& [value, text] : values) Editors.Texts[value] = QString::fromUtf8(text);
    }
    QString Shown(V value) const { return Editors.Text(value); }

    // Must stay declared before Calc, which is constructed from it; members are initialised in
    // declaration order.
    TFakeLineEditors Editors;
    TSellLineCalculator Calc{Editors};
};

struct TTypingCase {
    const char* Name;
    std::vector<std::pair<V, const char*>> Preset;
    V Typed;
    const char* Text;
    // Only the editors listed here are compared, so a case says nothing about the others.
    std::vector<std::pair<V, const char*>> Expected;
};

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class SellLineTyping : public SellLineCalculatorTest, public ::testing::WithParamInterface<TTypingCase> {};

TEST_P(SellLineTyping, ComputesTheOtherEditors) {
    const TTypingCase& c = GetParam();
    for (const auto& [value, text] : c.Preset) Editors.Texts[value] = QString::fromUtf8(text);
    Editors.Type(c.Typed, QString::fromUtf8(c.Text));
    for (const auto& [value, text] : c.Expected)
        EXPECT_EQ(Shown(value), QString::fromUtf8(text)) << c.Name << " value " << static_cast<int>(value);
}

// Half-up rounding shows in 3 × 1.255 = 3.765, which becomes 3.77. A zero or empty quantity
// empties the derived price or tickets per unit instead of dividing by it. Tickets differ from the
// amount: 1 ticket over quantity 3 gives 0.33 each, and 0.33 × 3 = 0.99 is written back over the
// typed 1, whereas a typed amount of 10 stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SellLineTyping,
    ::testing::Values(
        TTypingCase{"QuantityTimesPrice", {{V::Price, "2.5"}, {V::TicketsPerUnit, "2"}}, V::Quantity, "3",
                    {{V::Amount, "7.50"}, {V::ShouldMoney, "7.50"}, {V::Tickets, "6.00"}}},
        TTypingCase{"QuantityKeepsTheDiscount", {{V::Price, "4"}, {V::Kickback, "1.5"}}, V::Quantity, "2",
                    {{V::Amount, "8.00"}, {V::ShouldMoney, "6.50"}, {V::Tickets, "0.00"}}},
        TTypingCase{"PriceTimesQuantity", {{V::Quantity, "3"}, {V::Kickback, "1"}}, V::Price, "1.255",
                    {{V::Amount, "3.77"}, {V::ShouldMoney, "2.77"}}},
        TTypingCase{"AmountGivesThePriceRoundedAsAPrice", {{V::Quantity, "3"}}, V::Amount, "10",
                    {{V::Price, "3.33"}, {V::ShouldMoney, "10.00"}, {V::Amount, "10"}}},
        TTypingCase{"AmountWithZeroQuantityEmptiesThePrice", {{V::Quantity, "0"}, {V::Price, "5"}, {V::Kickback, "2"}},
                    V::Amount, "10", {{V::Price, ""}, {V::ShouldMoney, "8.00"}}},
        TTypingCase{"AmountWithEmptyQuantity", {{V::Price, "5"}}, V::Amount, "4", {{V::Price, ""}, {V::ShouldMoney, "4.00"}}},
        TTypingCase{"ReceivableGivesTheDiscount", {{V::Amount, "10"}}, V::ShouldMoney, "9",
                    {{V::Kickback, "1.00"}, {V::Amount, "10"}}},
        TTypingCase{"DiscountGivesTheReceivable", {{V::Amount, "10"}}, V::Kickback, "2.5", {{V::ShouldMoney, "7.50"}}},
        TTypingCase{"NonNumbersCountAsZero", {{V::Price, "abc"}}, V::Quantity, "2", {{V::Amount, "0.00"}}},
        TTypingCase{"TicketsBackToTicketsPerUnit", {{V::Quantity, "3"}}, V::Tickets, "1",
                    {{V::TicketsPerUnit, "0.33"}, {V::Tickets, "0.99"}}},
        TTypingCase{"TicketsWithZeroQuantity", {{V::Quantity, "0"}, {V::TicketsPerUnit, "2"}}, V::Tickets, "5",
                    {{V::TicketsPerUnit, ""}, {V::Tickets, "0.00"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SellLineCalculatorTest, PricesRoundByThePriceRuleAndAmountsAlwaysToTwoPlaces) {
    Calc.PriceDecimals = 1;
    Preset({{V::Quantity, "3"}});
    Editors.Type(V::Amount, "10");
    EXPECT_EQ(Shown(V::Price), "3.3");
    // 0.333 × 3 = 0.999 gives 1.00. Had the typed price first been cut to its one decimal, 0.3 × 3
    // would give 0.90, so the rounding applies to a computed price and not to a typed one.
    Editors.Type(V::Price, "0.333");
    EXPECT_EQ(Shown(V::Amount), "1.00");
}

TEST_F(SellLineCalculatorTest, TypingTheAmountDoesNotEchoIntoTheAmount) {
    Preset({{V::Quantity, "3"}, {V::Price, "2"}});
    Editors.Type(V::Amount, "10");
    EXPECT_EQ(Shown(V::Amount), "10");
    // The single write is the typing itself. If the new price 3.33 were multiplied back, 3.33 × 3
    // = 9.99 would replace the typed 10.
    EXPECT_EQ(Editors.Writes[V::Amount], 1);
    EXPECT_EQ(Editors.Writes[V::Price], 1);
    EXPECT_EQ(Editors.Writes[V::ShouldMoney], 1);
}

TEST_F(SellLineCalculatorTest, OnlyTheEnteredEditorLeads) {
    Preset({{V::Quantity, "2"}, {V::Amount, "10"}});
    Calc.Enter(V::Amount);
    Calc.Enter(V::Kickback);
    EXPECT_FALSE(Calc.MoneyEditorActive);
    EXPECT_TRUE(Calc.KickbackEditorActive);
    Calc.Exit(V::Kickback);
    Editors.SetText(V::Kickback, "3");  // a program's change: nobody leads
    // With the discount editor leading, 10 - 3 would have filled in 7.00. It stays empty because
    // Exit cleared the flag before the change.
    EXPECT_EQ(Shown(V::ShouldMoney), "");
    // The ticket flag stays until Enter is pressed in the ticket editor.
    Calc.Enter(V::Tickets);
    // Entering another editor takes the lead from the amount or discount, but it does not clear
    // the ticket flag; TicketSelect does.
    Calc.Enter(V::Price);
    EXPECT_TRUE(Calc.TicketEditorActive);
    Calc.TicketSelect();
    EXPECT_FALSE(Calc.TicketEditorActive);
}

TEST_F(SellLineCalculatorTest, AProductPriceArrivingWithThePriceFlagRecomputes) {
    Preset({{V::Quantity, "2"}, {V::Kickback, "1"}});
    // The flag is set by hand, without Enter, to let a price set by the program count as typed: 2
    // × 6 = 12.00, less the discount of 1, is 11.00. Once the flag is dropped, a price of 7 leaves
    // 12.00 standing instead of giving 14.00.
    Calc.PriceEditorActive = true;
    Editors.SetText(V::Price, "6");
    Calc.PriceEditorActive = false;
    EXPECT_EQ(Shown(V::Amount), "12.00");
    EXPECT_EQ(Shown(V::ShouldMoney), "11.00");
    Editors.SetText(V::Price, "7");
    EXPECT_EQ(Shown(V::Amount), "12.00");
}

}  // namespace
