/*
 * Recalculates the dependent values of a bill line whenever one of its editors changes. The
 * numbers live in the editors, not in the calculator, so each step reads what the step before has
 * written. Enter and Exit keep the flags by which the price, amount, receivable, discount and
 * tickets handlers tell typing from a value written by code.
 */
#include "SellLineCalculatorUnit.h"

#include "MoneyFunUnit.h"

// Always 2 places, whatever the decimals of the bill totals are; tickets are rounded this way too.
QString TSellLineCalculator::RoundedMoney(double Value) const {
    QString text;
    RoundByRule(2, MoneyRule, text, Value);
    return text;
}

QString TSellLineCalculator::RoundedPrice(double Value) const {
    QString text;
    RoundByRule(PriceDecimals, PriceRule, text, Value);
    return text;
}

double TSellLineCalculator::Number(TSellLineValue Value) const { return MoneyTextToFloat(FEditors.Text(Value)); }

void TSellLineCalculator::AmountFromPrice() {
    FEditors.SetText(TSellLineValue::Amount,
                     RoundedMoney(Number(TSellLineValue::Price) * Number(TSellLineValue::Quantity)));
}

void TSellLineCalculator::ShouldMoneyFromAmount() {
    FEditors.SetText(TSellLineValue::ShouldMoney,
                     RoundedMoney(Number(TSellLineValue::Amount) - Number(TSellLineValue::Kickback)));
}

void TSellLineCalculator::TicketsFromQuantity() {
    FEditors.SetText(TSellLineValue::Tickets,
                     RoundedMoney(Number(TSellLineValue::TicketsPerUnit) * Number(TSellLineValue::Quantity)));
}

// Runs without a flag check, so a quantity set by code recalculates the line as well. The amount
// must be written first because the receivable is read from it: 4 at 25 with discount 10 gives
// 100, then 90.
void TSellLineCalculator::QuantityChanged() {
    AmountFromPrice();
    ShouldMoneyFromAmount();
    TicketsFromQuantity();
}

void TSellLineCalculator::PriceChanged() {
    if (!PriceEditorActive) return;
    AmountFromPrice();
    ShouldMoneyFromAmount();
}

void TSellLineCalculator::AmountChanged() {
    if (!MoneyEditorActive) return;
    const double quantity = Number(TSellLineValue::Quantity);
    // Works back from the typed amount: 100 for 4 units gives a price of 25. With quantity 0 the
    // price is emptied instead of dividing by zero.
    FEditors.SetText(TSellLineValue::Price,
                     quantity != 0 ? RoundedPrice(Number(TSellLineValue::Amount) / quantity) : QString());
    ShouldMoneyFromAmount();
}

// The typed receivable stands and the discount gives way: amount 100 and receivable 90 make a
// discount of 10.
void TSellLineCalculator::ShouldMoneyChanged() {
    if (!ShouldMoneyEditorActive) return;
    FEditors.SetText(TSellLineValue::Kickback,
                     RoundedMoney(Number(TSellLineValue::Amount) - Number(TSellLineValue::ShouldMoney)));
}

void TSellLineCalculator::KickbackChanged() {
    if (!KickbackEditorActive) return;
    ShouldMoneyFromAmount();
}

void TSellLineCalculator::TicketsPerUnitChanged() { TicketsFromQuantity(); }

void TSellLineCalculator::TicketsChanged() {
    if (!TicketEditorActive) return;
    const double quantity = Number(TSellLineValue::Quantity);
    // The same way back for tickets: 8 tickets for 4 units give 2 per unit, and quantity 0 empties
    // the value.
    FEditors.SetText(TSellLineValue::TicketsPerUnit,
                     quantity != 0 ? RoundedMoney(Number(TSellLineValue::Tickets) / quantity) : QString());
}

void TSellLineCalculator::Enter(TSellLineValue Editor) {
    if (Editor == TSellLineValue::Tickets) {
        TicketEditorActive = true;
        return;
    }
    // Quantity and tickets per unit have no flag, so entering them leaves the present ones as they
    // are.
    if (Editor == TSellLineValue::Quantity || Editor == TSellLineValue::TicketsPerUnit) return;
    MoneyEditorActive = Editor == TSellLineValue::Amount;
    PriceEditorActive = Editor == TSellLineValue::Price;
    ShouldMoneyEditorActive = Editor == TSellLineValue::ShouldMoney;
    KickbackEditorActive = Editor == TSellLineValue::Kickback;
}

void TSellLineCalculator::Exit(TSellLineValue Editor) {
    switch (Editor) {
        case TSellLineValue::Amount:
            MoneyEditorActive = false;
            break;
        case TSellLineValue::Price:
            PriceEditorActive = false;
            break;
        case TSellLineValue::ShouldMoney:
            ShouldMoneyEditorActive = false;
            break;
        case TSellLineValue::Kickback:
            KickbackEditorActive = false;
            break;
        // The ticket flag is not cleared on leaving; TicketSelect does that.
        default:
            break;
    }
}
