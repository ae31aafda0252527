#pragma once
// The amount chains of the bill line being typed: quantity, unit price, amount, discount,
// receivable, tickets per unit and tickets due follow one another through the line's editors.
// Only the editor the user is typing in drives (its flag); a value written into another editor
// raises that editor's change handler, which finds its flag clear, so nothing echoes. Editors raise
// their change only when their text really changes.

#include <QString>

// The values of the line being typed, by the editor that holds them.
enum class TSellLineValue { Quantity, Price, Amount, Kickback, ShouldMoney, TicketsPerUnit, Tickets };

// The line's editors as the calculator reads and writes them.
class ISellLineEditors {
public:
    virtual ~ISellLineEditors() = default;
    virtual QString Text(TSellLineValue Value) const = 0;
    // Writes the text; an editor whose text changes by it raises its change handler.
    virtual void SetText(TSellLineValue Value, const QString& Text) = 0;
};

class TSellLineCalculator {
public:
    explicit TSellLineCalculator(ISellLineEditors& Editors) : FEditors(Editors) {}

    QString MoneyRule;       // amounts and tickets: 2 places by this rule
    int PriceDecimals = 1;   // unit prices
    QString PriceRule;

    // Which editor the user is typing in.
    bool MoneyEditorActive = false;
    bool PriceEditorActive = false;
    bool ShouldMoneyEditorActive = false;
    bool KickbackEditorActive = false;
    bool TicketEditorActive = false;

    // The change handlers of the editors.
    void QuantityChanged();
    void PriceChanged();
    void AmountChanged();
    void ShouldMoneyChanged();
    void KickbackChanged();
    void TicketsPerUnitChanged();
    void TicketsChanged();

    // The focus entering an editor: one of the four amount editors takes the lead from the other
    // three; the ticket editor sets its own flag. Leaving clears the amount editors' own flag.
    void Enter(TSellLineValue Editor);
    void Exit(TSellLineValue Editor);
    // Enter pressed in the ticket editor: it stops driving.
    void TicketSelect() { TicketEditorActive = false; }

    QString RoundedMoney(double Value) const;
    QString RoundedPrice(double Value) const;

private:
    double Number(TSellLineValue Value) const;
    void AmountFromPrice();
    void ShouldMoneyFromAmount();
    void TicketsFromQuantity();

    ISellLineEditors& FEditors;
};
