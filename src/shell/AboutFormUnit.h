#pragma once
// TAboutForm: the about window, created at start and kept for the run; 关于 shows it modally.

#include "FormsUnit.h"
#include "StdCtrlsUnit.h"

class TAboutForm : public TForm {
public:
    explicit TAboutForm(TComponent* AOwner);

    TLabel* Label1;
    TLabel* Label2;
    TButton* Button_ok;  // also Esc
};

// The about window of the run (nullptr before the start has made it).
extern TAboutForm* AboutForm;
