#include "KVMainUnit.h"

#include <QApplication>
#include <QFileInfo>
#include <cmath>

#include "ComCtrlsUnit.h"
#include "DialogsUnit.h"
#include "ExtCtrlsUnit.h"
#include "KVBaseFormUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "MenusUnit.h"
#include "QueryUnit.h"
#include "RegistrySettingsUnit.h"
#include "RegistryUnit.h"
#include "SingleInstanceUnit.h"

namespace {

const QString KeyOpenFailure = QStringLiteral("ZEDUDEDEVO键打开或建立错误");

// Hands the main window's posted messages to the main object after the window has seen them.
class TMainWndHook : public QObject {
public:
    explicit TMainWndHook(TKVMain* main) : FMain(main) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const TMessage* posted = WindowMessageOf(event);
        if (!posted)
            return false;
        TMessage message = *posted;
        static_cast<QObject*>(watched)->event(event);
        Guarded(FMain, [&] { FMain->MainWndProc(message); });
        return true;
    }

private:
    TKVMain* FMain;
};

long long IdNumber(const Variant& value) { return std::llround(value.AsFloat()); }

bool OpenSettingsKey(TRegistry& registry) {
    registry.RootKey = TRootKey::HKEY_LOCAL_MACHINE;
    if (registry.OpenKey(SettingsRegistryKey, true))
        return true;
    ShowWarningOwned(nullptr, KeyOpenFailure);
    return false;
}

// Restores a minimised window, raises and activates it.
void BringForward(QWidget* form) {
    if (form->isMinimized())
        form->showNormal();
    ForceWindowFocus(form);
}

// The settings key, for a background-image value that is named.
bool OpenImageKey(TRegistry& registry, const QString& imageFile) {
    return !imageFile.isEmpty() && OpenSettingsKey(registry);
}

}  // namespace

TForm* FindTopLevelForm(const QString& ClassName) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<TForm*>(widget);
        if (form && !form->InDestruction() && form->ClassName() == ClassName)
            return form;
    }
    return nullptr;
}

TKVMain::TKVMain(TComponent* AOwner) : TComponent(nullptr) {
    if (AOwner)
        for (int i = 0; i < AOwner->ComponentCount(); ++i)
            if (dynamic_cast<TKVMain*>(AOwner->Components(i)))
                throw EInvalidOperation(QStringLiteral("TKVMain"));
    SetOwner(AOwner);
    if (TForm* form = OwnerForm()) {
        FOldClose = form->OnClose;
        FOldCloseQuery = form->OnCloseQuery;
        form->OnClose = MakeHandler(this, &TKVMain::MainFormClose);
        form->OnCloseQuery = MakeHandler(this, &TKVMain::MainFormCloseQuery);
    }
}

TKVMain::~TKVMain() {
    if (TForm* form = OwnerForm(); form && FHook)
        form->removeEventFilter(FHook.get());
    if (FAdoptedInstance)
        ProgramInstance().SetOnComeForward(nullptr);
}

TForm* TKVMain::OwnerForm() const { return dynamic_cast<TForm*>(Owner()); }

void TKVMain::Start() {
    if (TForm* form = OwnerForm()) {
        FHook = std::make_unique<TMainWndHook>(this);
        form->installEventFilter(FHook.get());
    }
    FHideMessage = RegisterWindowMessage(HideFormMessageName);
    FShowMessage = RegisterWindowMessage(ShowFormMessageName);
    FCloseMessage = RegisterWindowMessage(CloseFormMessageName);
    CheckSingleInstance(Application->Title());
}

void TKVMain::CheckSingleInstance(const QString& Title) {
    QPointer<TForm> form = OwnerForm();
    // A dialog the user must answer first (the logon) comes forward in the window's place.
    auto comeForward = [form] {
        if (QWidget* modal = QApplication::activeModalWidget())
            BringForward(modal);
        else if (form)
            BringForward(form);
    };
    // The program's start took the lock before it opened the database: this window now answers.
    if (ProgramInstance().HeldFor(Title)) {
        ProgramInstance().SetOnComeForward(comeForward);
        FAdoptedInstance = true;
        return;
    }
    auto instance = std::make_unique<TSingleInstance>();
    if (instance->Acquire(Title, comeForward)) {
        FInstance = std::move(instance);
        return;
    }
    if (form)
        form->SetCaption(QString());
    ShowInstanceRefusal(*instance, Title);
    FTerminated = true;
    Application->Terminate();
}

bool TKVMain::HasProgramRight(const QString& GroupName, const QString& ProgramName, const QString& UserID) {
    Variant value;
    GetSqlNumber(DataBaseName,
                 QStringLiteral("SELECT COMPOSE_ID FROM  SYS_COMPOSE_TABLE WHERE COMPOSE_NAME =") + QuotedStr(GroupName),
                 value);
    const long long group = IdNumber(value);
    if (group == 0) {
        ShowWarningOwned(nullptr, GroupName + QStringLiteral("程序组找不到"));
        return false;
    }
    GetSqlNumber(DataBaseName,
                 QStringLiteral("SELECT PROGRAM_ID FROM  SYS_PROGRAM_TABLE WHERE PROGRAM_NAME =") +
                     QuotedStr(ProgramName) + QStringLiteral(" and COMPOSE_ID =") + QString::number(group),
                 value);
    const long long program = IdNumber(value);
    if (program == 0) {
        ShowWarningOwned(nullptr, ProgramName + QStringLiteral("程序找不到"));
        return false;
    }
    auto query = OpenSqlQuery(DataBaseName, QStringLiteral("SELECT * FROM  SYS_RIGHT_TABLE WHERE COMPOSE_ID =") +
                                                QString::number(group) + QStringLiteral(" and PROGRAM_ID =") +
                                                QString::number(program) + QStringLiteral(" and USE_ID =") +
                                                QuotedStr(UserID));
    if (query->IsEmpty())
        return false;
    return query->FieldByName(QStringLiteral("BROWSE_RIGHT"))->AsString() == QStringLiteral("是");
}

TMenuItem* TKVMain::WindowMenu() const {
    if (!MainMenu || MainMenuIndex < 0 || MainMenuIndex >= MainMenu->Items()->Count())
        return nullptr;
    return MainMenu->Items()->Items(MainMenuIndex);
}

void TKVMain::HideEmptyWindowMenu() {
    TMenuItem* menu = WindowMenu();
    if (menu && menu->Count() == 0) {
        menu->SetCaption(QString());
        menu->SetVisible(false);
    }
}

void TKVMain::RemoveRecord(size_t Index) {
    std::unique_ptr<TChildForm> record = std::move(FOpenWindows[Index]);
    FOpenWindows.erase(FOpenWindows.begin() + static_cast<std::ptrdiff_t>(Index));
    delete record->MenuItem;
}

bool TKVMain::ActivateOpenWindow(const QString& Name) {
    for (size_t i = 0; i < FOpenWindows.size(); ++i) {
        if (FOpenWindows[i]->Name != Name)
            continue;
        if (TForm* form = FindTopLevelForm(QStringLiteral("T") + Name)) {
            BringForward(form);
            if (auto* base = dynamic_cast<TKVBaseForm*>(form)) {
                TMessage restore;
                restore.Msg = WM_SYSCOMMAND;
                restore.WParam = SC_RESTORE;
                base->WndProc(restore);
            }
            return true;
        }
        RemoveRecord(i);
        HideEmptyWindowMenu();
        return false;
    }
    return false;
}

void TKVMain::AddOpenWindow(const QString& Name, HWND Handle, TNotifyEvent OnReopen, const QString& Caption) {
    HidePanels();
    HideToolBars();
    auto record = std::make_unique<TChildForm>();
    record->Handle = Handle;
    record->Name = Name;
    record->Shown = true;
    if (TMenuItem* menu = WindowMenu()) {
        menu->SetCaption(QStringLiteral("打开的窗口"));
        menu->SetVisible(true);
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(Caption);
        item->OnClick = std::move(OnReopen);
        menu->Add(item);
        record->MenuItem = item;
    }
    FOpenWindows.insert(FOpenWindows.begin(), std::move(record));
}

TChildForm* TKVMain::FindOpenWindowByHandle(LPARAM Handle) {
    if (Handle < 0)
        return nullptr;
    for (auto& record : FOpenWindows)
        if (record->Handle == Handle)
            return record.get();
    return nullptr;
}

TChildForm* TKVMain::FindOpenWindowByName(const QString& Name) {
    for (auto& record : FOpenWindows)
        if (record->Name == Name)
            return record.get();
    return nullptr;
}

bool TKVMain::AnyOpenWindowShown() const {
    for (const auto& record : FOpenWindows)
        if (record->Shown)
            return true;
    return false;
}

void TKVMain::MainWndProc(TMessage& Message) {
    if (Message.Msg == 0 || (Message.Msg != FHideMessage && Message.Msg != FShowMessage && Message.Msg != FCloseMessage))
        return;
    TChildForm* record = FindOpenWindowByHandle(Message.LParam);
    if (!record)
        return;
    if (Message.Msg == FHideMessage) {
        record->Shown = false;
        if (!AnyOpenWindowShown())
            ShowToolBars();
    } else if (Message.Msg == FShowMessage) {
        if (!AnyOpenWindowShown()) {
            HidePanels();
            HideToolBars();
        }
        record->Shown = true;
    } else {
        MaintenanceWindowOpen = false;
        record->Shown = false;
        if (!AnyOpenWindowShown())
            ShowToolBars();
        for (size_t i = 0; i < FOpenWindows.size(); ++i)
            if (FOpenWindows[i].get() == record) {
                RemoveRecord(i);
                break;
            }
        HideEmptyWindowMenu();
    }
}

void TKVMain::SetPanelsVisible(bool Visible) {
    if (!IsHidePanel || !Application->MainForm())
        return;
    TForm* main = Application->MainForm();
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto* panel = dynamic_cast<TPanel*>(main->Components(i)))
            panel->SetVisible(Visible);
}

void TKVMain::ShowPanels() { SetPanelsVisible(true); }
void TKVMain::HidePanels() { SetPanelsVisible(false); }

void TKVMain::ShowToolBars() {
    if (!HideToolBar || !Application->MainForm())
        return;
    TForm* main = Application->MainForm();
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto* bar = dynamic_cast<TToolBar*>(main->Components(i)))
            bar->SetVisible(true);
}

void TKVMain::HideToolBars() {
    if (!HideToolBar || !Application->MainForm())
        return;
    TForm* main = Application->MainForm();
    for (int i = 0; i < main->ComponentCount(); ++i) {
        TComponent* c = main->Components(i);
        if (auto* bar = dynamic_cast<TToolBar*>(c))
            bar->SetVisible(false);
        else if (auto* panel = dynamic_cast<TPanel*>(c); panel && panel->Name() == QLatin1String("MainPanel"))
            panel->SetVisible(false);
    }
}

void TKVMain::GetBackgroundImage(QString& FileName) {
    FileName.clear();
    TRegistry registry;
    if (!OpenImageKey(registry, ImageFile))
        return;
    const QString stored = registry.ReadString(ImageFile);
    if (!stored.isEmpty() && QFileInfo(stored).isFile())
        FileName = stored;
}

void TKVMain::ChooseBackgroundImage(QString& FileName) {
    FileName.clear();
    TRegistry registry;
    if (!OpenImageKey(registry, ImageFile))
        return;
    TOpenDialog dialog(nullptr);
    dialog.SetFilter(QStringLiteral("BMP,JPG,JPEG|*.Bmp;*.jpg;*.Jpeg"));
    if (!dialog.Execute() || dialog.FileName().isEmpty())
        return;
    const QString chosen = dialog.FileName();
    if (!QFileInfo(chosen).isFile()) {
        ShowWarning(QStringLiteral("图像文件不存在"));
        return;
    }
    registry.WriteString(ImageFile, chosen);
    FileName = chosen;
}

void TKVMain::ClearBackgroundImage() {
    TRegistry registry;
    if (OpenImageKey(registry, ImageFile))
        registry.WriteString(ImageFile, QString());
}

void TKVMain::MainFormClose(TObject* Sender, TCloseAction& Action) {
    if (!FOpenWindows.empty() && FindTopLevelForm(QStringLiteral("T") + FOpenWindows.front()->Name)) {
        ShowWarningOwned(nullptr, QStringLiteral("请先关闭打开的全部子程序后,才能退出系统"));
        HidePanels();
        Action = TCloseAction::caNone;
        return;
    }
    if (FOldClose)
        FOldClose(Sender, Action);
}

void TKVMain::MainFormCloseQuery(TObject* Sender, bool& CanClose) {
    if (FOldCloseQuery)
        FOldCloseQuery(Sender, CanClose);
}
