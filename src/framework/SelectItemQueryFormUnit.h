#pragma once
// TSelectItemQueryForm: the radio choice dialog with OK and close buttons, stays on top; the two-
// and four-way choices are built on it.

#include "SelectItemFormUnit.h"

class TSelectItemQueryForm : public TSelectItemForm {
public:
    explicit TSelectItemQueryForm(TComponent* AOwner);

    TButton* Button_Close;  // cancel result: ChosenItem stays 0

    void FormShow(TObject* Sender);
};

// The chosen item's number (1 or 2, 1 to 4), 0 when closed without a choice.
int ChooseOneOfTwo(const QString& Item1, const QString& Item2, const QString& Caption);
int ChooseOneOfFour(const QString& Item1, const QString& Item2, const QString& Item3, const QString& Item4,
                    const QString& Caption);
