#pragma once
// TSetAutoIDForm: "编号方式设置窗口", the installation-wide options of SYS_ID_TABLE: which numbers the
// program fills in itself, the numbering period of delivery bills, money display, date order,
// checkout rules and the automatic backup offer. Every way out (its one button, Esc, the window
// manager's close) stores every option.

#include <vector>

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"

// One check box of the window: its option key, whether a tick stores "否" (the key names the
// opposite), its design state, and the cached global it sets (nullptr: none; Inverted: not ticked).
struct TAutoIDOption {
    const char* Name;
    QString Caption;
    QString Key;
    bool StoresNoWhenTicked;
    bool DesignTicked;
    bool* Global;
    bool GlobalInverted;
};
// The options in their screen order.
const std::vector<TAutoIDOption>& AutoIDOptions();
// The keys in the order they are stored (the numbering period among them).
const std::vector<QString>& AutoIDSaveOrder();

class TSetAutoIDForm : public TForm {
public:
    explicit TSetAutoIDForm(TComponent* AOwner);

    // Set before showing: keep the design states instead of loading the stored options.
    bool KeepDefaults = false;

    std::vector<TCheckBox*> CheckBoxes;  // in the order of AutoIDOptions()
    TCheckBox* CheckBox9;                // hidden, neither loaded nor stored
    TRadioGroup* RadioGroup1;
    TButton* Button_ok;

    TCheckBox* OptionBox(const QString& Key) const;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Button_okClick(TObject* Sender);

private:
    void StoreOptions();
    bool FStored = false;  // since the window was shown
};
