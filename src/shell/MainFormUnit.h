#pragma once
// TMainForm: the application's main form and the owner of the long-lived components. Its creation
// prepares the run (date formats, database, folders, work-table clean-up, the main object, company,
// options, status bar, background, caller-ID auto-start); its show offers the automatic backup and
// starts the 100 ms timer that hands incoming caller numbers to the incoming-call window. Its menus,
// tool bar and function panels open every business window through the command gate.

#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>

#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "CallerIdHostUnit.h"
#include "ImgListUnit.h"
#include "IncomingNumberQueueUnit.h"
#include "MainCommandsTableUnit.h"
#include "MenusUnit.h"
#include "MessagesUnit.h"

class TColorDialog;
class TKVButton;
class TKVMain;
class TKVBackupFile;
class TKVThread;
class TKVPackTable;
class KVTrayIcon;
struct TQnvEvent;
struct TBackupCommandContext;

// The text before the last path separator ("D:\Dudud\Data" gives "D:\Dudud"; no separator: the
// whole text).
QString ParentFolderOf(const QString& Path);
// The caller-ID state texts of status panel 2.
extern const QString CallerIdOpenText;    // "来电显示打开"
extern const QString CallerIdClosedText;  // "来电显示关闭"
// The window key under which the incoming-call window is registered.
extern const QString IncomingCallWindowKey;
// Registers the shell's own windows that pass the command gate (users, the password change).
void RegisterShellWindows();

// Shows the text of a box library error code (0: nothing).
void ShowBoxError(int Code);
// The message a USB box event shows (empty: none).
QString UsbBoxEventText(int EventType, int Data);

class TMainForm : public TForm, public ICallerIdHost {
public:
    explicit TMainForm(TComponent* AOwner);
    ~TMainForm() override;

    TStatusBar* KVStatusBar;
    TPanel* CoolBar1;
    TToolBar* ToolBar1;
    TToolButton* ToolButton2;
    TToolButton* ToolButton1;
    TToolButton* ToolButton11;
    TToolButton* ToolButton9;
    TToolButton* ToolButton3;
    TPanel* Panel1;
    TPanel* PanelButtons;
    TKVButton* KVButton1;
    TKVButton* KVButton2;
    TKVButton* KVButton3;
    TKVButton* KVButton4;
    TPanel* PanelMain;
    TImage* Image1;
    TPanel* PanelShow;
    TPanel* PanelSell;
    TPanel* PanelStock;
    TPanel* PanelEndProduct;
    TPanel* PanelBase;
    TImageList* ImageList;
    TKVMain* KVMain;
    TMainMenu* MainMenu;
    TTimer* Timer;
    TPopupMenu* PopupMenu;
    TKVBackupFile* KVBackupFile;
    TKVThread* KVThread;
    TKVPackTable* KVPackTable;
    KVTrayIcon* KVTrayIcon1;
    TColorDialog* ColorDialog1;

    // The queue of incoming caller numbers, oldest first (any thread may append).
    QStringList IncomingNumbers() const;
    QString LastCallerNumber;
    QPointer<TForm> IncomingCallForm;
    // The open instance of every window key opened through the gate.
    std::map<QString, QPointer<TForm>> OpenWindows;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void TimerTimer(TObject* Sender);
    void KVButton1Click(TObject* Sender);
    void KVButton2Click(TObject* Sender);
    void KVButton3Click(TObject* Sender);
    void KVButton4Click(TObject* Sender);

    // The command handlers.
    void ProgramItemClick(TObject* Sender);
    void N3Click(TObject* Sender);
    void N54Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void N15Click(TObject* Sender);
    void N35Click(TObject* Sender);
    void N5Click(TObject* Sender);
    void N44Click(TObject* Sender);
    void N71Click(TObject* Sender);
    void N19Click(TObject* Sender);
    void EXITMENUClick(TObject* Sender);
    void N2Click(TObject* Sender);
    void PanelControlClick(TObject* Sender);

    // A menu item by name, or nullptr.
    TMenuItem* MenuItem(const QString& Name) const;
    void LayoutPanels();
    void ShowFunctionPanel(int Index);
    // The function panel in front (1 to 4).
    int FunctionPanel() const { return FFunctionPanel; }
    bool CallerIdOpen() const override;
    void SetCallerIdOpen(bool Open) override;
    bool OpenQnvKind(int Kind) override;
    bool OpenUsbBox() override;
    // Opens a box of kind 0 (events to WindowHandle) or kind 1, with the kind's messages.
    bool OpenQnvDeviceKind0(qintptr WindowHandle);
    bool OpenQnvDeviceKind1();
    // The handler of the box library's event message, by the running PhoneDeviceKind.
    void WMQnvEvent(const TQnvEvent& Event);
    // The USB box callback.
    void UsbBoxEvent(int Handle, int EventType, int Data, const QString& Text);
    // A reported caller number, trimmed (blanks and control characters) into LastCallerNumber and
    // queued when not empty.
    void CallerNumberReported(const QString& Number);
    // Every registered child window, and whether one is registered.
    bool ChildWindowRegistered() const;

private:
    void BuildMenu();
    void BuildToolBar();
    void BuildPanels();
    void StartCallerId();
    bool OpenQnvBox(int Kind);
    void QnvReaction(const TQnvEvent& Event, int Kind);
    void OpenUsbLibrary();
    void HandOverIncomingNumbers();
    void SetTrayImage(int Index);
    TCommandGateHost GateHost();
    // The backup commands' context with this window's backup component and progress window.
    TBackupCommandContext BackupContext();

    TIncomingNumberQueue FQueue;
    int FFunctionPanel = 0;
};
