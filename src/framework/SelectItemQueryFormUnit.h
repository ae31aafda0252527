#pragma once
// TSelectItemQueryForm: the radio choice dialog with OK and close buttons; stays on top.

#include "SelectItemFormUnit.h"

class TSelectItemQueryForm : public TSelectItemForm {
public:
    explicit TSelectItemQueryForm(TComponent* AOwner);

    TButton* Button_Close;  // cancel result: ChosenItem stays 0

    void FormShow(TObject* Sender);
};
