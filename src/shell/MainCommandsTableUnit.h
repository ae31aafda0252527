#pragma once
// The main window's commands that open windows, as one table (menu item, program, group, window
// key, tool-bar hand-over), and the gate every one of them passes: refused while the purge window is
// open, an open window brought forward instead of a second one, the user's right checked, then the
// window created through the window-factory registry, shown and registered with the main object. A
// window key without a registered factory is reported as not available yet.

#include <QPointer>
#include <QString>
#include <map>
#include <vector>

#include "FormsUnit.h"
#include "WindowFactoryUnit.h"

class TKVMain;
class TMainMenu;
class TToolBar;

// Which of the base window's tool-bar and menu references get the main window's.
enum TBarHandOver : unsigned { hoNone = 0, hoA = 1, hoB = 2 };
// What the gate checks before it opens the window.
enum class TGateRight { Program, Administrator, None };

struct TProgramCommand {
    QString Item;       // menu item name, "N30"
    QString Program;    // the item's caption, the program of the rights row
    QString Group;      // the top item's caption, the group of the rights row
    QString WindowKey;  // the window's class name without "T"
    unsigned Bars = hoNone;
    TGateRight Right = TGateRight::Program;
};

// The program commands of the menus, in menu order, and the two system windows that pass the gate
// (用户管理 for administrators only, 用户口令修改 for everyone).
const std::vector<TProgramCommand>& ProgramCommands();
const TProgramCommand* FindProgramCommand(const QString& Item);

// "您没有在程序"<program>"中的权限".
QString RightsRefusalText(const QString& Program);
extern const QString WindowOpeningBlockedText;

// What the gate takes from the main window.
struct TCommandGateHost {
    TKVMain* Main = nullptr;
    TComponent* Owner = nullptr;  // owner of the new windows
    TToolBar* ToolBar = nullptr;
    TMainMenu* Menu = nullptr;
    // The open instance of every window key (one reference per window class).
    std::map<QString, QPointer<TForm>>* OpenWindows = nullptr;
};

// True, after its message, while the purge window is open.
bool WindowOpeningBlocked(TKVMain& Main);
// The gate protocol; Reopen is the handler registered for the window's entry in "打开的窗口",
// Caption that entry's caption. The window shown or brought forward, nullptr when refused.
TForm* RunWindowCommand(const TProgramCommand& Command, TCommandGateHost& Host, TNotifyEvent Reopen,
                        const QString& Caption);
