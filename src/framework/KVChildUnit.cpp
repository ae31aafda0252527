/*
 * Implements the controller that each window carries once. Attach registers the window messages,
 * puts hooks in front of the form's key, close-query, show and destroy handlers and applies fonts
 * and colours to its components. The hooks do their own work first and then call the saved
 * handler. Window changes are posted to the main form with ChildHandle as the identity, until
 * closing sets it to -1. The rights methods read and write SYS_RIGHT_TABLE through the column list
 * set in the constructor.
 */
#include "KVChildUnit.h"

#include <QPointer>
#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "ComCtrlsUnit.h"
#include "DBCtrlsUnit.h"
#include "DatabaseUnit.h"
#include "KVDataSourceUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVLEditUnit.h"
#include "KVNDBGridUnit.h"
#include "KVQueryLinksUnit.h"
#include "KVQueryUnit.h"
#include "StdCtrlsUnit.h"

QString GridFontName;
int GridFontCharset = 0;
int GridFontSize = 0;

const QString SimplifiedFontName = QStringLiteral("宋体");
// The BIG5 bytes B7 73 B2 D3 A9 FA C5 E9.
const QString TraditionalFontName = QStringLiteral("新細明體");

const QString HideFormMessageName = QStringLiteral("TKVHideFormMessage");
const QString ShowFormMessageName = QStringLiteral("TKVShowFormMessage");
const QString CloseFormMessageName = QStringLiteral("TKVCloseFormMessage");

namespace {

const QString NotPostedText = QStringLiteral("必须先保存或取消新增的数据或修改后的数据");

// A static inside a function is built on first use, so other units can register rules during their
// own static initialisation, whatever the order.
std::vector<TKVLookRule>& LookRules() {
    static std::vector<TKVLookRule> rules;
    return rules;
}
std::vector<TKVDestroyRule>& DestroyRules() {
    static std::vector<TKVDestroyRule> rules;
    return rules;
}

bool Simplified(const TKVChild& c) { return c.Language == QLatin1String("GB"); }

// The controller's face on font, with the point size unless size is 0.
QFont FaceOf(QFont font, const TKVChild& c, int size) {
    font.setFamily(Simplified(c) ? SimplifiedFontName : TraditionalFontName);
    if (size > 0) font.setPointSize(size);
    return font;
}
void SetFace(TControl* control, const TKVChild& c, int size) { control->SetFont(FaceOf(control->Font(), c, size)); }

// The focus colour, the colour restored on leaving and the colour itself.
void SetColours(TKVFocusLook* look, TControl* control, TColor onFocus, TColor colour) {
    // The saved colour is set along with the visible one; otherwise leaving the control would
    // bring back an outdated colour.
    look->SetColorOnFocus(onFocus);
    look->SetSavedColor(colour);
    control->SetColor(colour);
}
// Browse colour; Tag 100: the controller's focus colour over the edit colour.
template <class T>
void BrowseOrTag100(T* control, const TKVChild& c, bool tag100Rule) {
    // Tag 100 marks a control that stays typeable in look: edit colour, with a real change on
    // focus. The others get the browse colour for all three values, so focus doesn't alter them.
    if (tag100Rule && control->Tag() == 100)
        SetColours(control, control, c.ColorOnFocus, c.EditColor);
    else
        SetColours(control, control, c.Color, c.Color);
}
template <class T>
void BrowseOrLabel(T* control, const TKVChild& c) {
    if (control->Tag() == 3)
        SetColours(control, control, c.LabelColor, c.LabelColor);
    else
        SetColours(control, control, c.Color, c.Color);
}
// 0 tells FaceOf to keep the point size, so a control with Tag 10 changes family only.
int SizeUnlessTag10(const TComponent* c) { return c->Tag() == 10 ? 0 : 10; }

// The tests aren't exclusive: a class that derives from several of these types passes through each
// matching block, and the last one wins. Tag picks the exceptions: 3 the label colour, 10 the
// control's own point size and 100 the edit colours, each only in the blocks that test for it.
void LookOfEdits(TComponent* comp, const TKVChild& c) {
    if (auto* e = dynamic_cast<TKVEdit*>(comp)) {
        if (e->Tag() == 3)
            SetColours(e, e, c.LabelColor, c.LabelColor);
        else
            BrowseOrTag100(e, c, true);
        SetFace(e, c, SizeUnlessTag10(e));
    }
    if (auto* l = dynamic_cast<TKVListBox*>(comp)) {
        BrowseOrTag100(l, c, true);
        SetFace(l, c, 10);
    }
    if (auto* b = dynamic_cast<TKVComboBox*>(comp)) {
        BrowseOrTag100(b, c, true);
        SetFace(b, c, 10);
    }
    if (auto* e = dynamic_cast<TKVDBComboEdit*>(comp)) {
        BrowseOrTag100(e, c, false);
        SetFace(e, c, 10);
    }
    if (auto* e = dynamic_cast<TKVComboEdit*>(comp)) {
        BrowseOrTag100(e, c, true);
        SetFace(e, c, SizeUnlessTag10(e));
    }
    if (auto* e = dynamic_cast<TKVLDBComboEdit*>(comp)) {
        BrowseOrTag100(e, c, false);
        SetFace(e, c, 10);
        e->SetButtonFont(FaceOf(e->ButtonFont(), c, 10));
    }
    if (auto* e = dynamic_cast<TKVLComboEdit*>(comp)) {
        BrowseOrTag100(e, c, true);
        SetFace(e, c, SizeUnlessTag10(e));
        e->SetButtonFont(FaceOf(e->ButtonFont(), c, SizeUnlessTag10(e)));
    }
    if (auto* e = dynamic_cast<TKVDBEdit*>(comp)) {
        BrowseOrLabel(e, c);
        SetFace(e, c, SizeUnlessTag10(e));
    }
    if (auto* b = dynamic_cast<TKVDBComboBox*>(comp)) {
        BrowseOrTag100(b, c, false);
        SetFace(b, c, 10);
    }
    if (auto* l = dynamic_cast<TKVDBLookupListBox*>(comp)) {
        BrowseOrTag100(l, c, false);
        SetFace(l, c, 10);
    }
    if (auto* l = dynamic_cast<TKVDBLookupComboBox*>(comp)) {
        BrowseOrTag100(l, c, false);
        SetFace(l, c, 10);
    }
    if (auto* m = dynamic_cast<TKVDBMemo*>(comp)) {
        BrowseOrLabel(m, c);
        // Unlike the edits above, a memo with Tag 10 keeps its font family too.
        if (m->Tag() != 10) SetFace(m, c, 10);
    }
}

void LookOfOthers(TComponent* comp, const TKVChild& c) {
    if (auto* q = dynamic_cast<TKVQuery*>(comp)) {
        q->SqlType = c.SqlType;
        q->ColorOnFocus = c.Color;
    }
    // The name is set only when it differs, so a query already on the right database isn't
    // touched.
    if (auto* q = dynamic_cast<TQuery*>(comp); q && q->DatabaseName() != c.DataBaseName)
        q->SetDatabaseName(c.DataBaseName);
    if (auto* grid = dynamic_cast<IKVDataGrid*>(comp)) {
        if (auto* control = dynamic_cast<TControl*>(comp)) {
            control->SetColor(c.Color);
            control->Widget()->setCursor(Qt::PointingHandCursor);
            // A grid tagged 100 keeps its own font but still gets the colour and cursor.
            if (grid->GridTag() != 100) {
                QFont font = control->Font();
                font.setFamily(GridFontName);
                font.setPointSize(GridFontSize);
                control->SetFont(font);
            }
        }
    }
    if (auto* tree = dynamic_cast<TTreeView*>(comp)) {
        tree->SetColor(c.Color);
        SetFace(tree, c, 10);
    }
    // Labels with any other Tag keep their font. The size is 9 points for "GB" and 10 otherwise.
    if (auto* label = dynamic_cast<TLabel*>(comp); label && label->Tag() == 0)
        SetFace(label, c, Simplified(c) ? 9 : 10);
    if (auto* ds = dynamic_cast<TKVDataSource*>(comp)) {
        ds->SetBrowseColor(c.Color);
        ds->SetEditColor(c.EditColor);
    }
}

bool IsGridOrMemo(TControl* control) { return dynamic_cast<IKVQueryGrid*>(control) || dynamic_cast<TMemo*>(control); }

// Guards ids that go into SQL without quotes. Eighteen digits still fit a signed 64-bit number;
// "17" passes, while "", "-1" and "1.5" don't.
bool IsDecimalId(const QString& id) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    return digits.match(id).hasMatch();
}

// Turns a numeric result into plain digits: 17.0 becomes "17". GetProgramRights reads "0" as no
// such row.
QString IdText(const Variant& v) { return QString::number(std::llround(v.AsFloat())); }

// The layout database of the first grid that has a layout to write ('' when none has).
QString LayoutDatabaseOf(const std::vector<TKVNDBGrid*>& grids) {
    for (TKVNDBGrid* grid : grids)
        if (!grid->LayoutFormName.isEmpty() && !grid->LayoutReset() && grid->LayoutLists())
            return grid->LayoutDatabaseName.isEmpty() ? MainDatabaseName : grid->LayoutDatabaseName;
    return {};
}

// Writes the closing window's grid layouts for the logged-on user in one transaction: a failure
// writes none of them, reaches the error handler and lets the window go. Without its database
// (closed for a restore, or gone) nothing is written.
void SaveGridLayouts(TForm* form, const std::vector<TKVNDBGrid*>& grids) {
    // The first grid with something to write decides the database whose transaction covers all the
    // grids.
    const QString name = LayoutDatabaseOf(grids);
    TDatabase* database = name.isEmpty() ? nullptr : TDatabase::Find(name);
    if (!database || database->ClosedForMaintenance()) return;
    Guarded(form, [&] {
        TKVTransaction transaction(*database);
        for (TKVNDBGrid* grid : grids) grid->SaveLayout();
        // Reached only when every SaveLayout has returned; an exception from one of them skips it.
        transaction.Commit();
    });
}

}  // namespace

void AddLookRule(TKVLookRule Rule) { LookRules().push_back(std::move(Rule)); }
void AddDestroyRule(TKVDestroyRule Rule) { DestroyRules().push_back(std::move(Rule)); }

TKVChild* FindKVChild(const TComponent* Form) {
    if (!Form) return nullptr;
    for (int i = 0; i < Form->ComponentCount(); ++i)
        if (auto* child = dynamic_cast<TKVChild*>(Form->Components(i))) return child;
    return nullptr;
}

// The base gets no owner at first, because a controller already listed in the form would be found
// by its own duplicate check. SetOwner follows once the search has come back empty; a second
// controller throws before it joins the form.
TKVChild::TKVChild(TComponent* AOwner) : TComponent(nullptr) {
    if (FindKVChild(AOwner)) throw EInvalidOperation(QStringLiteral("TKVChild控件只能有一个"));
    SetOwner(AOwner);
    // The order is the meaning of RightIndex in ReadRight and WriteRight and of the indexes in
    // GetProgramRights, so new columns belong at the end.
    RightColumns = {"ADD_RIGHT",   "EDIT_RIGHT",   "DElETE_RIGHT",  "BROWSE_RIGHT",
                    "PRINT_RIGHT", "VERIFY_RIGHT", "CURRENCY_RIGHT"};
}

TForm* TKVChild::OwnerForm() const { return dynamic_cast<TForm*>(Owner()); }

// Wraps the form's handlers: each old one is saved and called from the hook. Calling it twice on
// one form would save the hook as its own predecessor, and the hook would then call itself without
// end.
void TKVChild::Attach() {
    TForm* form = OwnerForm();
    if (!form) return;
    ChildHandle = WindowHandle(form);
    FHideMessage = RegisterWindowMessage(HideFormMessageName);
    FShowMessage = RegisterWindowMessage(ShowFormMessageName);
    FCloseMessage = RegisterWindowMessage(CloseFormMessageName);
    form->SetKeyPreview(true);
    FFormKeyDown = form->OnKeyDown;
    form->OnKeyDown = MakeHandler(this, &TKVChild::FormKeyDownHook);
    FFormKeyPress = form->OnKeyPress;
    form->OnKeyPress = MakeHandler(this, &TKVChild::FormKeyPressHook);
    FFormCloseQuery = form->OnCloseQuery;
    form->OnCloseQuery = MakeHandler(this, &TKVChild::FormCloseQueryHook);
    FFormDestroy = form->OnDestroy;
    form->OnDestroy = MakeHandler(this, &TKVChild::FormDestroyHook);
    FFormShow = form->OnShow;
    form->OnShow = MakeHandler(this, &TKVChild::FormShowHook);
    ApplyLook(form);
}

void TKVChild::ApplyLook(TComponent* Form) {
    // The grid font is shared by all windows. The first controller to get here with an empty name
    // sets it from its language, and later ones keep it.
    if (GridFontName.isEmpty()) {
        GridFontName = Simplified(*this) ? SimplifiedFontName : TraditionalFontName;
        GridFontCharset = Simplified(*this) ? SimplifiedFontCharset : TraditionalFontCharset;
        GridFontSize = 10;
    }
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        TComponent* comp = Form->Components(i);
        LookOfOthers(comp, *this);
        LookOfEdits(comp, *this);
        // Registered rules run last for each component, so they can override the look just given.
        for (const TKVLookRule& rule : LookRules()) rule(*this, comp);
    }
}

// Sends nothing once ChildHandle is -1 or when there is no main form.
void TKVChild::Post(UINT Message) const {
    if (ChildHandle == -1 || !Application->MainForm()) return;
    PostMessage(WindowHandle(Application->MainForm()), Message, 0, ChildHandle);
}

// Returns the window's handle, or 0 after an exception, when the close message takes back the show
// message already posted.
HWND TKVChild::ShowChild(int AShowMode) {
    TForm* form = OwnerForm();
    try {
        ShowMode = AShowMode;
        TForm* main = Application->MainForm();
        int top = 0, left = 0;
        if (main) {
            // Centres the window 5 pixels below the middle, but never lower than 90. Halves round
            // to the even number in the default rounding mode: heights 500 and 365 give 67.5 + 5 =
            // 72.5, so 72.
            top = static_cast<int>(std::nearbyint((main->Height() - form->Height()) / 2.0 + 5));
            if (top > 90) top = 90;
            // Centred less one pixel, at least 2: widths 1024 and 726 give 149 - 1 = 148.
            left = static_cast<int>(std::nearbyint((main->ClientWidth() - form->Width()) / 2.0 - 1));
            if (left < 2) left = 2;
        }
        // A message number of 0 means Attach hasn't registered it; registering the same name here
        // gives the number the main form knows.
        Post(FShowMessage ? FShowMessage : RegisterWindowMessage(ShowFormMessageName));
        if (!form->Visible()) {
            if (ShowMode != 1 && !NotTopShow && form->FormStyle() != TFormStyle::fsStayOnTop)
                form->SetFormStyle(TFormStyle::fsStayOnTop);
            form->Show();
        }
        if (form->Tag() == 10)
            form->move(-4, -4);
        else
            form->move(left, top);
        return WindowHandle(form);
    } catch (...) {
        Post(FCloseMessage ? FCloseMessage : RegisterWindowMessage(CloseFormMessageName));
        return 0;
    }
}

void TKVChild::MoveFocus(bool Forward) {
    if (TForm* form = OwnerForm()) form->SelectNext(Forward);
}

// Lets Enter and the arrow keys walk through the controls, depending on EnterMove and the bits in
// Options. Key isn't cleared, so the form's own handler still sees it after the focus has moved.
void TKVChild::FormKeyDownHook(TObject* Sender, WORD& Key, TShiftState Shift) {
    TForm* form = OwnerForm();
    if (EnterMove && Options != 0 && form) {
        TControl* focused = form->ActiveControl();
        const bool enter = Key == VK::Return && (Options & moEnter);
        const bool down = Key == VK::Down && (Options & moUpDn);
        if (enter || down) {
            if (down && focused && IsGridOrMemo(focused)) {
                // the grid or memo moves its own row or line
            } else if (enter && focused && RaiseSelect(focused->Widget())) {
                // the edit's OnSelect keeps the focus
            } else if (!dynamic_cast<TDBMemo*>(focused)) {
                // Skipped for a TDBMemo, where Enter belongs to the text.
                MoveFocus(true);
            }
        } else if (Key == VK::Up && (Options & moUpDn)) {
            if (!focused || !IsGridOrMemo(focused)) MoveFocus(false);
        }
    }
    if (FFormKeyDown) FFormKeyDown(Sender, Key, Shift);
}

void TKVChild::FormKeyPressHook(TObject* Sender, QChar& Key) {
    if (FFormKeyPress) FFormKeyPress(Sender, Key);
}

void TKVChild::FormCloseQueryHook(TObject* Sender, bool& CanClose) {
    if (TForm* form = OwnerForm())
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto* ds = dynamic_cast<TDataSet*>(form->Components(i));
            // A dataset with a Tag other than 0 is exempt from the check. The first unposted one
            // refuses the close, and the form's own handler isn't asked.
            if (ds && ds->Tag() == 0 && !CheckDataSetPosted(ds)) {
                CanClose = false;
                return;
            }
        }
    if (FFormCloseQuery) FFormCloseQuery(Sender, CanClose);
    if (CanClose) {
        // The message is posted before the handle is cleared, as Post sends nothing for -1.
        // Clearing it keeps later messages of this window from reaching the main form.
        Post(FCloseMessage);
        ChildHandle = -1;
    }
}

void TKVChild::FormDestroyHook(TObject* Sender) {
    if (TForm* form = OwnerForm()) {
        std::vector<TKVNDBGrid*> grids;
        for (int i = 0; i < form->ComponentCount(); ++i) {
            TComponent* comp = form->Components(i);
            // Each Close is guarded on its own, so one failing dataset doesn't keep the rest from
            // closing.
            if (auto* ds = dynamic_cast<TDataSet*>(comp)) Guarded(ds, [ds] { ds->Close(); });
            if (auto* grid = dynamic_cast<TKVNDBGrid*>(comp)) grids.push_back(grid);
            for (const TKVDestroyRule& rule : DestroyRules()) rule(comp);
        }
        // Layouts are written after the loop, when the form's datasets are closed already, so
        // SaveLayout can't count on an open one.
        SaveGridLayouts(form, grids);
    }
    if (FFormDestroy) FFormDestroy(Sender);
}

// Only the first show reaches the form's handler, so whatever a FormShow sets up runs once for the
// life of the window.
void TKVChild::FormShowHook(TObject* Sender) {
    if (FShown) return;
    FShown = true;
    if (FFormShow) FFormShow(Sender);
}

void TKVChild::WndProcHook(TMessage& Message) {
    if (Message.Msg != WM_SYSCOMMAND) return;
    TForm* form = OwnerForm();
    if (Message.WParam == SC_RESTORE && RestoreTop != 0 && form) {
        // The window takes its restored place after this message; the new Top follows it.
        QPointer<TForm> window = form;
        const int top = RestoreTop;
        // Queued to run after the current event. The QPointer turns null if the window is deleted
        // in the meantime. A RestoreTop of 0 means the window keeps its place.
        QMetaObject::invokeMethod(
            form,
            [window, top] {
                if (window) window->SetTop(top);
            },
            Qt::QueuedConnection);
    }
    if (Message.WParam == SC_MAXIMIZE || Message.WParam == SC_RESTORE)
        Post(FShowMessage);
    else if (Message.WParam == SC_MINIMIZE)
        Post(FHideMessage);
}

// Null and datasets in other states count as posted; only edit and insert state warn the user and
// return false.
bool TKVChild::CheckDataSetPosted(TDataSet* DataSet) {
    if (DataSet && (DataSet->State() == dsEdit || DataSet->State() == dsInsert)) {
        ShowWarning(NotPostedText);
        return false;
    }
    return true;
}

void TKVChild::GetProgramRights(const QString& GroupName, const QString& ProgramName, const QString& UserID,
                                TProgramRights& Rights) {
    // Cleared first, so each early return below leaves every right refused and Found false.
    Rights = TProgramRights();
    Variant value;
    GetSqlNumber(
        DataBaseName,
        QStringLiteral("SELECT COMPOSE_ID FROM  SYS_COMPOSE_TABLE WHERE COMPOSE_NAME =") + QuotedStr(GroupName), value);
    const QString groupId = IdText(value);
    if (groupId == QLatin1String("0")) {
        ShowWarning(GroupName + QStringLiteral("程序组找不到"));
        return;
    }
    GetSqlNumber(DataBaseName,
                 QStringLiteral("SELECT PROGRAM_ID FROM  SYS_PROGRAM_TABLE WHERE PROGRAM_NAME =") +
                     QuotedStr(ProgramName) + QStringLiteral(" and COMPOSE_ID =") + groupId,
                 value);
    const QString programId = IdText(value);
    if (programId == QLatin1String("0")) {
        ShowWarning(ProgramName + QStringLiteral("程序找不到"));
        return;
    }
    auto query = OpenSqlQuery(DataBaseName, QStringLiteral("SELECT * FROM  SYS_RIGHT_TABLE WHERE COMPOSE_ID =") +
                                                groupId + QStringLiteral(" and PROGRAM_ID =") + programId +
                                                QStringLiteral(" and USE_ID =") + QuotedStr(UserID));
    if (query->IsEmpty()) return;
    auto yes = [&](int index) {
        // A column missing from the table gives null here and counts as a right not granted, as
        // does any text other than 是.
        TField* field = query->FindField(RightColumns[index]);
        return field && field->AsString() == QStringLiteral("是");
    };
    Rights.Add = yes(0);
    Rights.Edit = yes(1);
    Rights.Delete = yes(2);
    Rights.Browse = yes(3);
    Rights.Print = yes(4);
    Rights.Verify = yes(5);
    Rights.Manage = yes(6);
    Rights.Found = true;
}

void TKVChild::ReadRight(const QString& UserID, const QString& ComposeID, const QString& ProgramID, int RightIndex,
                         QString& Value) {
    // The refusal is the default: a bad index or id, a missing row and an empty column all return
    // 否.
    Value = QStringLiteral("否");
    if (RightIndex < 0 || RightIndex >= RightColumns.size() || !IsDecimalId(ComposeID) || !IsDecimalId(ProgramID))
        return;
    Variant value;
    // The arg call with several strings fills all the places in one pass, so a "%2" inside the
    // user id stays text and isn't replaced.
    GetSqlRow(DataBaseName,
              QStringLiteral("SELECT %1 FROM SYS_RIGHT_TABLE WHERE USE_ID = %2 AND COMPOSE_ID = %3 AND PROGRAM_ID = %4")
                  .arg(RightColumns[RightIndex], QuotedStr(UserID), ComposeID, ProgramID),
              value);
    if (!value.IsNullOrEmpty() && !value.AsString().isEmpty()) Value = value.AsString();
}

// Stores one right, updating the user's row when it exists and inserting it otherwise. A bad index
// or id writes nothing.
void TKVChild::WriteRight(const QString& UserID, const QString& ComposeID, const QString& ProgramID, int RightIndex,
                          const QString& Value) {
    if (RightIndex < 0 || RightIndex >= RightColumns.size() || !IsDecimalId(ComposeID) || !IsDecimalId(ProgramID))
        return;
    const QString& column = RightColumns[RightIndex];
    Variant existing;
    GetSqlValue(
        DataBaseName,
        QStringLiteral("SELECT * FROM SYS_RIGHT_TABLE WHERE USE_ID = %1 AND COMPOSE_ID = %2 AND PROGRAM_ID = %3")
            .arg(QuotedStr(UserID), ComposeID, ProgramID),
        existing);
    // Non-empty text from the row shows that it exists. The INSERT names only the ids and this one
    // right column, so the other rights take the table's defaults.
    if (!existing.AsString().isEmpty())
        ExecSql(DataBaseName,
                QStringLiteral("UPDATE SYS_RIGHT_TABLE SET %1 = %2 WHERE USE_ID = %3 AND COMPOSE_ID = %4 AND "
                               "PROGRAM_ID = %5 ")
                    .arg(column, QuotedStr(Value), QuotedStr(UserID), ComposeID, ProgramID));
    else
        ExecSql(DataBaseName, QStringLiteral(" INSERT INTO SYS_RIGHT_TABLE(USE_ID,COMPOSE_ID,PROGRAM_ID, %1) "
                                             "VALUES(%2, %3,%4,%5)")
                                  .arg(column, QuotedStr(UserID), ComposeID, ProgramID, QuotedStr(Value)));
}
