#pragma once
// TShowPayDetailForm: a settled delivery or return bill, read-only: the bill entry window with
// every way of changing a bill taken away. Its lines come from the line table of the settlement
// year the opener lists; it moves from bill to bill of the opener's list.

#include "SelectPayDetailFormUnit.h"

class TShowPayDetailForm : public TSelectPayDetailForm {
public:
    explicit TShowPayDetailForm(TComponent* AOwner);

    // ---- input of the opener: the year of the tables that hold the bills
    QString SettledYear;

    // The current bill's lines from the year's line table; the caption line stays.
    void OpenBillLines() override;
    // The bill type alone, set once for the bill shown first.
    void ShowBillTypeCaption() override;
    // As the entry window's, without the caption of the ticket total.
    void RecordLineCaption(const QString& FieldName, const QString& Caption) override;

private:
    bool FCaptionSet = false;
};
