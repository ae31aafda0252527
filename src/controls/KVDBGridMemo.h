#pragma once
// The small window in which the record grid shows the whole memo or picture of a clicked cell.

#include "DBCtrlsUnit.h"
#include "FormsUnit.h"

class TFormMemo : public TForm {
public:
    explicit TFormMemo(TComponent* AOwner);

    TDBMemo* DBMemo1;
    TDBImage* DBImage1;
};

// The popup created last.
extern TFormMemo* FormMemo;
