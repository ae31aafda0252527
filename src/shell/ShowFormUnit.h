#pragma once
// TShowForm: the splash window of the start, shown for at least the interval of its timer.

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "KV3DLABELUnit.h"

class TShowForm : public TForm {
public:
    explicit TShowForm(TComponent* AOwner);

    TPanel* ImagePanel;
    TImage* Image2;
    TKV3DLabel* KV3DLabel1;
    TLabel* Label1;
    TLabel* Label2;
    TTimer* tmMainTimer;  // 3000 ms, fires once

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void tmMainTimerTimer(TObject* Sender);
};
