#pragma once
// The amounts of the purchase bill line being typed: quantity, price, actual price, discount rate,
// money, discount, actual money, tax rate, tax and payable follow one another through the line's
// boxes. A box's rule runs only when its text changes; its derivations run only while the user
// works in it (its editing mark), and every box with a column stores it with the bill's sign
// whichever rule wrote it. Returns store the quantity and the five amounts negative.

#include <QString>
#include <optional>

// The boxes of the line, by the value they hold.
enum class TPurchaseBox {
    Quantity,
    Price,
    ActualPrice,
    DiscountRate,
    Money,
    DiscountMoney,
    ActualMoney,
    TaxRate,
    Tax,
    Payable
};

// The stored columns of the line the rules write, and the calculated discount rate field.
enum class TPurchaseColumn {
    Number,          // DETAIL_STOCK_NUMBER
    Price,           // DETAIL_STOCK_PRICE
    Money,           // DETAIL_STOCK_MONEY
    DiscountMoney,   // DETAIL_STKICKBACK_MONEY
    ActualMoney,     // DETAIL_STOCK_SHOULD_MONEY
    TaxRate,         // DETAIL_STOCK_TAX_RATE
    Tax,             // DETAIL_STOCK_TAX_MONEY
    Payable,         // DETAIL_STTAX_SHOULD_MONEY
    DiscountRateField  // the calculated DETAIL_STOCK_KICKBACK_RATE
};

// The line's boxes and columns as the rules read and write them.
class IPurchaseLineBoxes {
public:
    virtual ~IPurchaseLineBoxes() = default;
    // Whether the line query inserts or edits; the rules do nothing otherwise.
    virtual bool Editing() const = 0;
    virtual QString Text(TPurchaseBox Box) const = 0;
    // Writes the text; a box whose text changes by it raises its change handler.
    virtual void SetText(TPurchaseBox Box, const QString& Text) = 0;
    // The stored column as text ('' when null).
    virtual QString Column(TPurchaseColumn Column) const = 0;
    // Writes the column (no value: cleared). Writing the price or the tax rate changes the text of
    // its data-aware editor, which raises that box's change handler.
    virtual void SetColumn(TPurchaseColumn Column, std::optional<double> Value) = 0;
};

// 1 for a stock-in bill ("采购入库"), -1 for any other type.
double PurchaseBillSign(const QString& BillType);

class TPurchaseLineAmounts {
public:
    explicit TPurchaseLineAmounts(IPurchaseLineBoxes& Boxes) : FBoxes(Boxes) {}

    QString MoneyRule;      // line amounts: 2 places by this rule
    int PriceDecimals = 1;  // derived unit prices
    QString PriceRule = QStringLiteral("四舍五入");
    double Sign = 1;

    // The editing marks: set while the box has the focus.
    bool EditingMoney = false;
    bool EditingPrice = false;
    bool EditingActualMoney = false;
    bool EditingDiscountMoney = false;
    bool EditingTaxMoney = false;
    bool EditingTaxRate = false;
    bool EditingActualPrice = false;
    bool EditingDiscountRate = false;

    // The change handlers of the boxes (rules A to J).
    void Changed(TPurchaseBox Box);
    void QuantityChanged();
    void MoneyChanged();
    void PriceChanged();
    void ActualMoneyChanged();
    void DiscountMoneyChanged();
    void TaxRateChanged();
    void TaxChanged();
    void ActualPriceChanged();
    void DiscountRateChanged();
    void PayableChanged();

    // The focus entering and leaving a box.
    void Enter(TPurchaseBox Box);
    void Exit(TPurchaseBox Box);

    // A new line: the quantity, payable, money, discount, actual money and tax boxes emptied in
    // that order, the rules running on the empty texts.
    void ClearForNewLine();
    // A picked product's cost price becomes the line's price under the price mark; the actual
    // price box shows the new price.
    void TakePickedPrice(double CostPrice);

    QString R2(double Value) const;
    QString RP(double Value) const;
    static QString RR(double Value);

private:
    double Number(TPurchaseBox Box) const;
    double Stored(TPurchaseColumn Column) const;
    void Store(TPurchaseColumn Column, double Value) { FBoxes.SetColumn(Column, Value * Sign); }
    void Set(TPurchaseBox Box, const QString& Text) { FBoxes.SetText(Box, Text); }
    bool PriceDiffers() const { return Number(TPurchaseBox::Price) != Number(TPurchaseBox::ActualPrice); }

    void ActualMoneyFromActualPrice();
    void TaxAndPayable();
    void DiscountRateFromActualPrice();
    void ActualPriceFromActualMoney();
    void ClearRateFromHundred();

    IPurchaseLineBoxes& FBoxes;
};

// The stored amount columns of one line as texts ('' when null).
struct TPurchaseLineStored {
    QString Number, Price, Money, DiscountMoney, ActualMoney, Tax, Payable;
};

// The display values of one line: the six amounts with a return's sign turned back, the actual
// unit price and the discount rate (no value: empty).
struct TPurchaseLineDisplay {
    std::optional<double> Number, Money, DiscountMoney, ActualMoney, Tax, Payable;
    std::optional<double> ActualPrice, DiscountRate;
};

TPurchaseLineDisplay PurchaseLineDisplay(const TPurchaseLineStored& Line, const QString& BillType,
                                         int PriceDecimals, const QString& PriceRule);
