/*
 * Gives the system's windows their common life cycle. The constructor builds the controller and
 * binds the virtual handlers, FormCreate attaches the controller, FormShow locks the main window's
 * commands, FormClose marks the window as closing and FormDestroy releases the commands. The free
 * functions copy the shared settings of the logged-on session into queries, data sources and
 * controllers. FHookActive and FClosing carry the state between the handlers, so a descendant's
 * handler has to call the base one.
 */
#include "KVBaseFormUnit.h"

#include <QDate>
#include <QWindowStateChangeEvent>

#include "ConvertUnit.h"
#include "KVDataSourceUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MainCommandsUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

// FormatSettings() is shared state, and FormCreate sets it again for each window: a format changed
// elsewhere lasts only until the next window is created.
void SetProcessDateFormat() {
    FormatSettings().DateSeparator = QLatin1Char('-');
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    FormatSettings().TwoDigitYearCenturyWindow = 70;
}

void PrepareWindowQuery(TKVQuery* Query, bool WithDay, bool WithDatabase) {
    // The month is cut out of the text by position, so CurrentDateText has to be laid out as
    // yyyy-mm-dd: "2024-03-15" gives "2024" + "03" = "202403".
    Query->YearMonth = CurrentDateText.mid(0, 4) + CurrentDateText.mid(5, 2);
    if (WithDay) Query->Day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    Query->UserName = CurrentUserName;
    Query->WorkDate = CurrentDateText;
    Query->ColorOnFocus = DefaultFocusColor;
    Query->SqlType = CurrentSqlType;
    // An open query keeps its database when it is the main one already.
    if (WithDatabase && Query->DatabaseName() != MainDatabaseName) Query->SetDatabaseName(MainDatabaseName);
}

void ApplyWindowRights(TKVDataSource* DS, const TProgramRights& Rights, const std::function<void()>& BeforeApply) {
    DS->Activate();
    DS->RightAdd = Rights.Add;
    DS->RightEdit = Rights.Add;
    DS->RightDelete = Rights.Add;
    DS->RightPrint = Rights.Print;
    DS->RightCheck = Rights.Verify;
    // Last chance for the caller to change the Right flags before ApplyRights acts on them. The
    // test is needed because calling an empty std::function throws.
    if (BeforeApply) BeforeApply();
    DS->ApplyRights();
    DS->SetEditColor(DefaultEditColor);
    DS->SetBrowseColor(DefaultBrowseColor);
    DS->SetColorOnFocus(DefaultFocusColor);
}

// A null Button is ignored, so tables may name buttons a window lacks. The handler receives the
// Sender passed in, not the button.
void ClickIfReady(TControl* Button, TObject* Sender, bool NeedVisible) {
    if (Button && Button->Enabled() && (!NeedVisible || Button->Visible()) && Button->OnClick) Button->OnClick(Sender);
}

void PressFunctionKey(WORD Key, TFunctionKeys Keys, TObject* Sender, bool NeedVisible) {
    // The loop doesn't stop at a match: two entries with one key are both tried, and the second is
    // tested for readiness only after the first handler has run.
    for (const auto& [key, button] : Keys)
        if (Key == key) ClickIfReady(button, Sender, NeedVisible);
}

// Attach comes last because it applies the look at once, reading the language, colours and
// database set here.
void AttachWindowChild(TKVChild* Child) {
    Child->DataBaseName = MainDatabaseName;
    Child->Language = CurrentLanguage;
    Child->Color = DefaultBrowseColor;
    Child->LabelColor = DefaultLabelColor;
    Child->EditColor = DefaultEditColor;
    Child->ColorOnFocus = DefaultFocusColor;
    Child->SqlType = CurrentSqlType;
    Child->Attach();
}

TKVBaseForm::TKVBaseForm(TComponent* AOwner) : TForm(AOwner) {
    KVChild = Add<TKVChild>(this, "KVChild");
    KVSetForm = Add<TKVSetForm>(this, "KVSetForm");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    SetPosition(TPosition::poOwnerFormCenter);
    SetKeyPreview(true);
    QFont font(SimplifiedFontName);
    // 12 pixels equal 9 points at 96 dpi (9 * 96 / 72 = 12), the size FormShow sets later.
    font.setPixelSize(12);
    SetFont(font);
    OnCreate = Bind(&TKVBaseForm::FormCreate);
    OnShow = Bind(&TKVBaseForm::FormShow);
    OnClose = Bind(&TKVBaseForm::FormClose);
    OnDestroy = Bind(&TKVBaseForm::FormDestroy);
}

void TKVBaseForm::FormCreate(TObject* /*Sender*/) {
    SetProcessDateFormat();
    AttachWindowChild(KVChild);
    KVSetForm->SetImeName(CurrentImeName);
    // Set only after Attach has registered the window messages that the hook posts.
    FHookActive = true;
    RefreshCurrentDate();
    FClosing = false;
}

// FClosing gives the direction: false on show locks the commands, true at destruction, after
// FormClose, releases them. Hiding a window doesn't release them.
void TKVBaseForm::SwitchMainCommands() {
    SetMainCommandsEnabled(MainToolBarA, MainMenuA, FClosing, false, CommandDisableCountB, CommandDisableCountA);
    SetMainMenuGroupEnabled(MainToolBarB, MainMenuB, FClosing, false, GroupDisableCountB, GroupDisableCountA);
}

void TKVBaseForm::FormShow(TObject* /*Sender*/) {
    SwitchMainCommands();
    if (!FFontSet) {
        FFontSet = true;
        QFont font(SimplifiedFontName);
        font.setPointSize(9);
        SetFont(font);
    }
}

// Descendants that must outlive closing call this first and then replace caFree. With the hook
// off, later state changes no longer reach the controller.
void TKVBaseForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) {
    Action = TCloseAction::caFree;
    FHookActive = false;
    FClosing = true;
}

void TKVBaseForm::FormDestroy(TObject* /*Sender*/) { SwitchMainCommands(); }

void TKVBaseForm::WndProc(TMessage& Message) {
    if (FHookActive) KVChild->WndProcHook(Message);
}

bool TKVBaseForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(e);
        TMessage message;
        message.Msg = WM_SYSCOMMAND;
        // Minimised is tested first because a window can carry both flags. Going from minimised
        // back to maximised gives SC_MAXIMIZE; SC_RESTORE is left for a return to the normal
        // state.
        if (windowState() & Qt::WindowMinimized)
            message.WParam = SC_MINIMIZE;
        else if (windowState() & Qt::WindowMaximized)
            message.WParam = SC_MAXIMIZE;
        else if (change->oldState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            message.WParam = SC_RESTORE;
        if (message.WParam != 0) Guarded(this, [&] { WndProc(message); });
    }
    return TForm::event(e);
}

void TKVBaseForm::PrepareQuery(TKVQuery* Query) { PrepareWindowQuery(Query, true, true); }

void TKVBaseForm::ApplyRights(TKVDataSource* DS) { ApplyWindowRights(DS, Rights); }
