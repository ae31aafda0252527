#pragma once
// TKVBaseForm: the base of the system's windows. It carries the window controller KVChild and
// KVSetForm, sets the process date format, attaches the controller in its create handler, locks
// the main-window commands it was handed while it is open, and prepares queries and data sources
// for the window's rights.
//
// Handlers are virtual and bound once by name (Bind); a descendant that declares a handler of the
// same name takes it over and calls the base one as its first step:
//     void FormShow(TObject* Sender) override { TKVDForm::FormShow(Sender); ... }

#include <functional>
#include <initializer_list>
#include <utility>

#include "FormsUnit.h"
#include "KVChildUnit.h"
#include "KVSetFormUnit.h"

class TKVQuery;
class TKVDataSource;
class TToolBar;
class TMainMenu;

// Date separator "-", short date format "yyyy-mm-dd", two-digit years from 70.
void SetProcessDateFormat();
// YearMonth, Day, UserName, WorkDate, focus colour and dialect of a window's query, from the
// working date, the computer's date and the logged-on user; with the database when WithDatabase.
void PrepareWindowQuery(TKVQuery* Query, bool WithDay, bool WithDatabase);
// Activates the data source and gives it the rights and the default colours; BeforeApply runs
// between giving the rights and the data source applying them.
void ApplyWindowRights(TKVDataSource* DS, const TProgramRights& Rights, const std::function<void()>& BeforeApply = {});
// Clicks Button (calls its OnClick with Sender) when it is enabled, visible (unless only enabled
// counts) and has a handler.
void ClickIfReady(TControl* Button, TObject* Sender, bool NeedVisible = true);
// A window's function keys: each entry of Keys whose key is Key clicks its button as ClickIfReady
// does, in table order; the key is not consumed.
using TFunctionKeys = std::initializer_list<std::pair<WORD, TControl*>>;
void PressFunctionKey(WORD Key, TFunctionKeys Keys, TObject* Sender, bool NeedVisible = true);
// Sets the window's controller up from the shared look settings and attaches it.
void AttachWindowChild(TKVChild* Child);

class TKVBaseForm : public TForm {
public:
    explicit TKVBaseForm(TComponent* AOwner);

    TKVChild* KVChild;
    TKVSetForm* KVSetForm;

    QString GroupName;
    QString ProgramName;
    TProgramRights Rights;
    TToolBar* MainToolBarA = nullptr;
    TToolBar* MainToolBarB = nullptr;
    TMainMenu* MainMenuA = nullptr;
    TMainMenu* MainMenuB = nullptr;

    virtual void FormCreate(TObject* Sender);
    virtual void FormShow(TObject* Sender);
    virtual void FormClose(TObject* Sender, TCloseAction& Action);
    virtual void FormDestroy(TObject* Sender);

    // The window procedure: the controller's hook first while the window is open.
    virtual void WndProc(TMessage& Message);
    void PrepareQuery(TKVQuery* Query);
    void ApplyRights(TKVDataSource* DS);

    bool HookActive() const { return FHookActive; }
    bool Closing() const { return FClosing; }

protected:
    // Minimising, maximising and restoring arrive as the system commands of the window procedure.
    bool event(QEvent* e) override;

private:
    void SwitchMainCommands();

    bool FHookActive = false;
    bool FFontSet = false;
    bool FClosing = false;
};
