#pragma once
// TKVMain: the main object on the main window. It keeps the list of open child windows and the menu
// "打开的窗口" that lists them, follows the show, hide and close messages the windows' controllers
// post, keeps a second copy of the program from running, answers whether a user may open a
// program, refuses to let the main window close while a child window is open, and keeps the path of
// the background picture in the registry.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "FormsUnit.h"
#include "MessagesUnit.h"

class TMainMenu;
class TMenuItem;
class TSingleInstance;
class QObject;

// One open child window.
struct TChildForm {
    HWND Handle = 0;
    QString Name;  // the class name without the leading "T"
    bool Shown = false;
    TMenuItem* MenuItem = nullptr;
};

class TKVMain : public TComponent {
public:
    // Raises EInvalidOperation "TKVMain" when AOwner has a main object already.
    explicit TKVMain(TComponent* AOwner);
    ~TKVMain() override;

    // ---- published
    bool HideToolBar = false;
    QString DataBaseName;
    bool IsHidePanel = true;
    TMainMenu* MainMenu = nullptr;
    int MainMenuIndex = 0;
    QString ImageFile;

    // Set by the main window around the purge window; cleared by every close message.
    bool MaintenanceWindowOpen = false;

    void Start();
    void CheckSingleInstance(const QString& Title);
    // A second copy was found at Start: the program must end.
    bool Terminated() const { return FTerminated; }

    bool HasProgramRight(const QString& GroupName, const QString& ProgramName, const QString& UserID);
    bool ActivateOpenWindow(const QString& Name);
    void AddOpenWindow(const QString& Name, HWND Handle, TNotifyEvent OnReopen, const QString& Caption);
    TChildForm* FindOpenWindowByHandle(LPARAM Handle);
    TChildForm* FindOpenWindowByName(const QString& Name);
    bool AnyOpenWindowShown() const;
    // Records of the open windows, the most recently opened first.
    const std::vector<std::unique_ptr<TChildForm>>& OpenWindows() const { return FOpenWindows; }

    void ShowPanels();
    void HidePanels();
    void ShowToolBars();
    void HideToolBars();

    void ChooseBackgroundImage(QString& FileName);
    void ClearBackgroundImage();
    void GetBackgroundImage(QString& FileName);

    void MainFormClose(TObject* Sender, TCloseAction& Action);
    void MainFormCloseQuery(TObject* Sender, bool& CanClose);
    // Every message of the main window, after the window's own handling.
    void MainWndProc(TMessage& Message);

    UINT HideFormMessage() const { return FHideMessage; }
    UINT ShowFormMessage() const { return FShowMessage; }
    UINT CloseFormMessage() const { return FCloseMessage; }

private:
    TForm* OwnerForm() const;
    void RemoveRecord(size_t Index);
    void HideEmptyWindowMenu();
    TMenuItem* WindowMenu() const;
    void SetPanelsVisible(bool Visible);

    TCloseEvent FOldClose;
    TCloseQueryEvent FOldCloseQuery;
    std::vector<std::unique_ptr<TChildForm>> FOpenWindows;
    std::unique_ptr<QObject> FHook;
    std::unique_ptr<TSingleInstance> FInstance;
    bool FAdoptedInstance = false;
    UINT FHideMessage = 0, FShowMessage = 0, FCloseMessage = 0;
    bool FTerminated = false;
};

// The top-level window of that class name ("TClientForm") that is not being destroyed, or nullptr.
TForm* FindTopLevelForm(const QString& ClassName);
