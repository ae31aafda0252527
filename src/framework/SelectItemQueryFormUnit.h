#pragma once
// TSelectItemQueryForm: the radio choice dialog with OK and close buttons, stays on top; the two-
// and four-way choices are built on it.

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"

class TSelectItemQueryForm : public TForm {
public:
    explicit TSelectItemQueryForm(TComponent* AOwner);

    TRadioGroup* RadioGroup;
    TButton* Button_ok;
    TButton* Button_Close;
    int ChosenItem = 0;  // item index + 1 after OK, 0 when closed

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
};

// The chosen item's number (1 or 2, 1 to 4), 0 when closed without a choice.
int ChooseOneOfTwo(const QString& Item1, const QString& Item2, const QString& Caption);
int ChooseOneOfFour(const QString& Item1, const QString& Item2, const QString& Item3, const QString& Item4,
                    const QString& Caption);
