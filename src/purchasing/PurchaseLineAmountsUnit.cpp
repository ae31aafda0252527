/*
 * Turns one typed value of a purchase line into the values that depend on it, in the boxes and in
 * the signed columns. A write through Set can raise the target box's own handler inside the rule
 * still running; the editing marks keep that nested handler from calculating back over what the
 * user typed. Enter must therefore precede the typing and Exit follow it. Store multiplies by
 * Sign, which the owner sets to suit the bill type. PurchaseLineDisplay goes the other way, from
 * stored columns to display values, without any boxes.
 */
#include "PurchaseLineAmountsUnit.h"

#include "MoneyFunUnit.h"

namespace {

using B = TPurchaseBox;
using C = TPurchaseColumn;

// Keeps a blank apart from a zero: blanks give no value, "0" gives 0.
std::optional<double> NumberOrEmpty(const QString& Text) {
    if (Text.trimmed().isEmpty()) return std::nullopt;
    return MoneyTextToFloat(Text);
}

}  // namespace

double PurchaseBillSign(const QString& BillType) { return BillType == QStringLiteral("采购入库") ? 1 : -1; }

QString TPurchaseLineAmounts::R2(double Value) const {
    QString text;
    RoundByRule(2, MoneyRule, text, Value);
    return text;
}

QString TPurchaseLineAmounts::RP(double Value) const {
    QString text;
    RoundByRule(PriceDecimals, PriceRule, text, Value);
    return text;
}

// Percentages round half up whatever rules the line uses; being static, it also serves
// PurchaseLineDisplay, which has no line object.
QString TPurchaseLineAmounts::RR(double Value) {
    QString text;
    RoundByRule(2, RoundHalfUpRule, text, Value);
    return text;
}

double TPurchaseLineAmounts::Number(TPurchaseBox Box) const { return MoneyTextToFloat(FBoxes.Text(Box)); }

double TPurchaseLineAmounts::Stored(TPurchaseColumn Column) const { return MoneyTextToFloat(FBoxes.Column(Column)); }

// With equal prices the money text is copied, not recalculated. If 10 was typed for 3 pieces and
// the price became 3.3, the actual money stays 10 instead of turning into 9.9.
void TPurchaseLineAmounts::ActualMoneyFromActualPrice() {
    Set(B::ActualMoney, PriceDiffers() ? R2(Number(B::Quantity) * Number(B::ActualPrice)) : FBoxes.Text(B::Money));
}

// Tax must be written first because the payable reads it back from its box. Adding the rounded tax
// keeps the shown figures consistent: 24 at a rate of 13 gives 3.12, then 27.12.
void TPurchaseLineAmounts::TaxAndPayable() {
    Set(B::Tax, R2(Number(B::ActualMoney) * Number(B::TaxRate) / 100));
    Set(B::Payable, R2(Number(B::ActualMoney) + Number(B::Tax)));
}

// A quantity of 0 leaves no unit price to show. An actual money of 0 falls back to the list price,
// which DiscountRateFromActualPrice then reads as no discount.
void TPurchaseLineAmounts::ActualPriceFromActualMoney() {
    const double q = Number(B::Quantity);
    if (q == 0) {
        Set(B::ActualPrice, QString());
        return;
    }
    const double s = Number(B::ActualMoney);
    Set(B::ActualPrice, s != 0 ? RP(s / q) : FBoxes.Text(B::Price));
}

// The rate is the share of the price still paid, so price 10 and actual price 8 give 80. Equal
// prices or a price of 0 leave it empty.
void TPurchaseLineAmounts::DiscountRateFromActualPrice() {
    const double p = Number(B::Price);
    const double a = Number(B::ActualPrice);
    Set(B::DiscountRate, a != p && p != 0 ? RR(a / p * 100) : QString());
    ClearRateFromHundred();
}

void TPurchaseLineAmounts::ClearRateFromHundred() {
    if (Number(B::DiscountRate) >= 100) Set(B::DiscountRate, QString());
}

void TPurchaseLineAmounts::Changed(TPurchaseBox Box) {
    switch (Box) {
        case B::Quantity: QuantityChanged(); break;
        case B::Price: PriceChanged(); break;
        case B::ActualPrice: ActualPriceChanged(); break;
        case B::DiscountRate: DiscountRateChanged(); break;
        case B::Money: MoneyChanged(); break;
        case B::DiscountMoney: DiscountMoneyChanged(); break;
        case B::ActualMoney: ActualMoneyChanged(); break;
        case B::TaxRate: TaxRateChanged(); break;
        case B::Tax: TaxChanged(); break;
        case B::Payable: PayableChanged(); break;
    }
}

// Needs no editing mark, so it runs on every change of the quantity text. For 3 pieces at price
// 10, actual price 8 and tax rate 13: money 30, actual money 24, discount 6, tax 3.12, payable
// 27.12. An actual price of 0 or blank counts as no discount.
void TPurchaseLineAmounts::QuantityChanged() {
    if (!FBoxes.Editing()) return;
    Set(B::Money, R2(Number(B::Quantity) * Number(B::Price)));
    if (Number(B::ActualPrice) != 0) {
        ActualMoneyFromActualPrice();
        Set(B::DiscountMoney, R2(Number(B::Money) - Number(B::ActualMoney)));
    } else {
        Set(B::ActualMoney, FBoxes.Text(B::Money));
        Set(B::DiscountMoney, QString());
    }
    TaxAndPayable();
    Store(C::Number, Number(B::Quantity));
}

void TPurchaseLineAmounts::MoneyChanged() {
    if (!FBoxes.Editing()) return;
    if (EditingMoney) {
        const double q = Number(B::Quantity);
        // Money 10 for 4 pieces gives a price of 2.5; a quantity of 0 clears the price. This write
        // can raise PriceChanged, which stops because its mark is off.
        FBoxes.SetColumn(C::Price, q != 0 ? std::optional<double>(MoneyTextToFloat(RP(Number(B::Money) / q)))
                                          : std::nullopt);
        const QString actual = R2(Number(B::Money) - Number(B::DiscountMoney));
        Set(B::ActualMoney, PriceDiffers() ? actual : FBoxes.Text(B::Money));
        TaxAndPayable();
        // These columns are written directly because a box whose text stays the same raises no
        // handler to store it.
        Store(C::ActualMoney, MoneyTextToFloat(actual));
        Store(C::Tax, MoneyTextToFloat(R2(Number(B::ActualMoney) * Number(B::TaxRate) / 100)));
        Store(C::Payable, MoneyTextToFloat(R2(Number(B::ActualMoney) + Number(B::Tax))));
    }
    // Outside the mark, so money written by another rule is stored as well.
    Store(C::Money, Number(B::Money));
}

void TPurchaseLineAmounts::PriceChanged() {
    // Without the mark, a price derived from typed money would overwrite that money: 10 for 3
    // pieces gives 3.3, and 3 times 3.3 would put 9.9 in the box.
    if (!FBoxes.Editing() || !EditingPrice) return;
    const double p = Number(B::Price);
    Set(B::Money, R2(Number(B::Quantity) * p));
    Set(B::ActualMoney, R2(Number(B::Money) - Number(B::DiscountMoney)));
    TaxAndPayable();
    // The stored quantity and discount carry the bill's sign, so these results carry it too.
    const auto write = [&](TPurchaseColumn Column, double Value) { FBoxes.SetColumn(Column, MoneyTextToFloat(R2(Value))); };
    // Each write reads the column written just before it, so the order matters, and Store would
    // apply the sign twice. A return of -3 pieces at price 10 with discount -6 and tax rate 13
    // stores -30, -24, -3.12 and -27.12.
    write(C::Money, Stored(C::Number) * p);
    write(C::ActualMoney, Stored(C::Money) - Stored(C::DiscountMoney));
    write(C::Tax, Stored(C::ActualMoney) * Stored(C::TaxRate) / 100);
    write(C::Payable, Stored(C::ActualMoney) + Stored(C::Tax));
}

void TPurchaseLineAmounts::ActualMoneyChanged() {
    if (!FBoxes.Editing()) return;
    if (EditingActualMoney) {
        // The discount's handler only stores here, its own mark being off; otherwise the two boxes
        // would keep deriving each other.
        Set(B::DiscountMoney, R2(Number(B::Money) - Number(B::ActualMoney)));
        TaxAndPayable();
        // The actual price must come before the rate, which reads it: 24 for 3 pieces gives 8, and
        // against a price of 10 the rate is 80.
        ActualPriceFromActualMoney();
        DiscountRateFromActualPrice();
    }
    Store(C::ActualMoney, Number(B::ActualMoney));
}

void TPurchaseLineAmounts::DiscountMoneyChanged() {
    if (!FBoxes.Editing()) return;
    if (EditingDiscountMoney) {
        Set(B::ActualMoney, R2(Number(B::Money) - Number(B::DiscountMoney)));
        TaxAndPayable();
        ActualPriceFromActualMoney();
        DiscountRateFromActualPrice();
    }
    Store(C::DiscountMoney, Number(B::DiscountMoney));
}

void TPurchaseLineAmounts::TaxRateChanged() {
    if (!FBoxes.Editing() || !EditingTaxRate) return;
    TaxAndPayable();
    Store(C::Tax, MoneyTextToFloat(R2(Number(B::ActualMoney) * Number(B::TaxRate) / 100)));
    Store(C::Payable, MoneyTextToFloat(R2(Number(B::ActualMoney) + Number(B::Tax))));
}

void TPurchaseLineAmounts::TaxChanged() {
    if (!FBoxes.Editing()) return;
    // The payable follows the tax whoever wrote it; only a tax typed by the user changes the rate
    // below.
    Set(B::Payable, R2(Number(B::ActualMoney) + Number(B::Tax)));
    if (EditingTaxMoney) {
        const double s = Number(B::ActualMoney);
        // Tax 3.12 on 24 gives a rate of 13. TaxRateChanged then stops on its mark, so the typed
        // tax is not recalculated.
        Set(B::TaxRate, s != 0 ? RR(Number(B::Tax) / s * 100) : QString());
    }
    Store(C::Tax, Number(B::Tax));
}

void TPurchaseLineAmounts::ActualPriceChanged() {
    if (!FBoxes.Editing() || !EditingActualPrice) return;
    ActualMoneyFromActualPrice();
    Set(B::DiscountMoney, R2(Number(B::Money) - Number(B::ActualMoney)));
    TaxAndPayable();
    const double p = Number(B::Price);
    const double a = Number(B::ActualPrice);
    std::optional<double> rate;
    if (a != p && p != 0) rate = MoneyTextToFloat(RR(a / p * 100));
    FBoxes.SetColumn(C::DiscountRateField, rate);
    Set(B::DiscountRate, rate ? ShortestFloatText(*rate) : QString());
    ClearRateFromHundred();
}

void TPurchaseLineAmounts::DiscountRateChanged() {
    if (!FBoxes.Editing() || !EditingDiscountRate) return;
    const bool typed = !FBoxes.Text(B::DiscountRate).isEmpty();
    // An emptied rate means no discount, so the actual price returns to the price and not to 0. A
    // typed 80 on a price of 10 gives 8.
    Set(B::ActualPrice, typed ? RP(Number(B::Price) * Number(B::DiscountRate) / 100) : FBoxes.Text(B::Price));
    ActualMoneyFromActualPrice();
    Set(B::DiscountMoney, R2(Number(B::Money) - Number(B::ActualMoney)));
    TaxAndPayable();
}

void TPurchaseLineAmounts::PayableChanged() {
    if (!FBoxes.Editing()) return;
    Store(C::Payable, Number(B::Payable));
}

// Six of the marks exclude one another: entering one of their boxes clears the other five. The
// actual price and discount rate marks stand apart and are cleared only by their own Exit, while
// quantity and payable have none.
void TPurchaseLineAmounts::Enter(TPurchaseBox Box) {
    switch (Box) {
        case B::ActualPrice: EditingActualPrice = true; return;
        case B::DiscountRate: EditingDiscountRate = true; return;
        case B::Quantity:
        case B::Payable: return;
        default: break;
    }
    EditingMoney = Box == B::Money;
    EditingPrice = Box == B::Price;
    EditingActualMoney = Box == B::ActualMoney;
    EditingDiscountMoney = Box == B::DiscountMoney;
    EditingTaxMoney = Box == B::Tax;
    EditingTaxRate = Box == B::TaxRate;
}

void TPurchaseLineAmounts::Exit(TPurchaseBox Box) {
    switch (Box) {
        case B::Money: EditingMoney = false; break;
        case B::Price: EditingPrice = false; break;
        case B::ActualMoney: EditingActualMoney = false; break;
        case B::DiscountMoney: EditingDiscountMoney = false; break;
        case B::Tax: EditingTaxMoney = false; break;
        case B::TaxRate: EditingTaxRate = false; break;
        case B::ActualPrice: EditingActualPrice = false; break;
        case B::DiscountRate: EditingDiscountRate = false; break;
        default: break;
    }
}

void TPurchaseLineAmounts::ClearForNewLine() {
    // Quantity goes first because its rule writes calculated texts into money, actual money and
    // tax, which the later steps then empty. Price, actual price and tax rate are not cleared
    // here.
    for (const TPurchaseBox box : {B::Quantity, B::Payable, B::Money, B::DiscountMoney, B::ActualMoney, B::Tax})
        Set(box, QString());
}

void TPurchaseLineAmounts::TakePickedPrice(double CostPrice) {
    // The mark lets PriceChanged run in full when the column write changes the price text, so
    // money, tax and payable follow the picked price without the box having the focus.
    EditingPrice = true;
    FBoxes.SetColumn(C::Price, CostPrice);
    Set(B::ActualPrice, FBoxes.Column(C::Price));
    EditingPrice = false;
}

TPurchaseLineDisplay PurchaseLineDisplay(const TPurchaseLineStored& Line, const QString& BillType,
                                         int PriceDecimals, const QString& PriceRule) {
    const bool stockIn = PurchaseBillSign(BillType) > 0;
    const auto shown = [&](const QString& Text) -> std::optional<double> {
        // A stock-in line keeps a blank column blank; for other types a stored -4 shows as 4.
        if (stockIn) return NumberOrEmpty(Text);
        return -MoneyTextToFloat(Text) + 0.0;  // an empty column gives 0, never -0
    };
    TPurchaseLineDisplay d;
    d.Number = shown(Line.Number);
    d.Money = shown(Line.Money);
    d.DiscountMoney = shown(Line.DiscountMoney);
    d.ActualMoney = shown(Line.ActualMoney);
    d.Tax = shown(Line.Tax);
    d.Payable = shown(Line.Payable);

    const double q = MoneyTextToFloat(Line.Number);
    const double actual = MoneyTextToFloat(Line.ActualMoney);
    // The raw stored values are divided, so a return's signs cancel: -10 over -4 gives 2.5. With
    // an actual money of 0 the stored price stands in.
    if (q != 0) {
        if (actual != 0) {
            QString text;
            RoundByRule(PriceDecimals, PriceRule, text, actual / q);
            d.ActualPrice = MoneyTextToFloat(text);
        } else {
            d.ActualPrice = NumberOrEmpty(Line.Price);
        }
    }
    const double price = MoneyTextToFloat(Line.Price);
    const double real = d.ActualPrice.value_or(0);
    // Actual price 2.5 against price 4 gives 62.5. Unlike the entry box, a rate of 100 or more is
    // kept here.
    if (real != price && price != 0)
        d.DiscountRate = MoneyTextToFloat(TPurchaseLineAmounts::RR(real / price * 100));
    return d;
}
