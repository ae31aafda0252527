#pragma once
// TSelectItemForm: the radio choice dialog with OK only (Esc presses OK), and the rules the radio
// dialogs share.

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"

class TSelectItemForm : public TForm {
public:
    explicit TSelectItemForm(TComponent* AOwner);

    TRadioGroup* RadioGroup;
    TButton* Button_ok;
    int ChosenItem = 0;  // item index + 1 after OK

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
};

// The rules both radio dialogs share. On show: the group's height by its item count (2: 89,
// 3: 113, 4: 129, others keep theirs), the first item chosen when none is, the focus on the group.
void PrepareRadioChoice(TRadioGroup* Group);
// On OK: False after the warning "必须选择一个选项" when no item is chosen; else Chosen := index + 1.
bool AcceptRadioChoice(TRadioGroup* Group, int& Chosen);
// Places the buttons of a radio dialog in a row below its group.
void PlaceRadioButtons(TForm* Form, TRadioGroup* Group, const std::vector<TButton*>& Buttons);

// Shows the filled dialog in front and frees it: the chosen item number after OK, else 0.
int ExecuteChoice(TSelectItemForm* Form);
