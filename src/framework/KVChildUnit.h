#pragma once
// TKVChild: the controller component on every window. Attached by the window's base class, it
// re-points the window's queries to the main database and gives its controls the system's look,
// moves the focus on Enter and the arrow keys (the focused edit's OnSelect first), refuses to close
// the window while one of its datasets is edited, closes the datasets and saves the grid layouts
// when the window is destroyed, places child windows, reports showing, minimising, restoring and
// closing to the main window through three registered messages, and reads and writes the rights.

#include <QString>
#include <QStringList>
#include <functional>

#include "FieldsDataUnit.h"
#include "FormsUnit.h"
#include "GraphicsUnit.h"
#include "MessagesUnit.h"

class TDataSet;

// A user's rights in one program; Found: a rights row was read.
struct TProgramRights {
    bool Add = false;
    bool Edit = false;
    bool Delete = false;
    bool Browse = false;
    bool Print = false;
    bool Verify = false;
    bool Manage = false;
    bool Found = false;
};

enum TMoveOption : unsigned { moEnter = 1, moUpDn = 2 };
using TMoveOptions = unsigned;

// Fonts shared by every controller of the process; grids take theirs from these.
extern QString GridFontName;
extern int GridFontCharset;
extern int GridFontSize;

// The simplified and traditional faces and their charsets.
extern const QString SimplifiedFontName;  // "宋体"
extern const QString TraditionalFontName;
constexpr int SimplifiedFontCharset = 134, TraditionalFontCharset = 0;

class TKVChild;
// A look rule for component classes built apart from this unit (the data grids, the find
// dialogs): offered every component of the window in the look pass.
using TKVLookRule = std::function<void(const TKVChild& Child, TComponent* Component)>;
void AddLookRule(TKVLookRule Rule);
// What the destroy hook does for such classes (a data grid saves its column layout).
using TKVDestroyRule = std::function<void(TComponent* Component)>;
void AddDestroyRule(TKVDestroyRule Rule);

class TKVChild : public TComponent {
public:
    // Raises EInvalidOperation "TKVChild控件只能有一个" when AOwner holds a controller already.
    explicit TKVChild(TComponent* AOwner);

    // ---- published
    bool EnterMove = true;
    TMoveOptions Options = moEnter | moUpDn;
    bool NotTopShow = false;
    QString DataBaseName;
    TColor Color = clWindow;
    TColor LabelColor = clBtnFace;
    TColor EditColor = clWindow;
    TColor ColorOnFocus = clWindow;
    QString Language;
    TSqlType SqlType = urStandard;

    // ---- public state
    // The owner window's handle while it is in the open-window list; -1: no message is posted.
    int ChildHandle = -1;
    int RestoreTop = 0;
    int ShowMode = 0;
    // The right columns by right index 0 to 6.
    QStringList RightColumns;

    // The owner window, or nullptr when the owner is no form.
    TForm* OwnerForm() const;

    // Takes the window's handle, registers the messages, installs the hooks, runs the look pass.
    void Attach();
    void ApplyLook(TComponent* Form);
    // Places and shows the owner window; its handle, 0 on failure.
    HWND ShowChild(int AShowMode);

    void GetProgramRights(const QString& GroupName, const QString& ProgramName, const QString& UserID,
                          TProgramRights& Rights);
    // ComposeID and ProgramID are decimal ids; others read "否" and write nothing.
    void ReadRight(const QString& UserID, const QString& ComposeID, const QString& ProgramID, int RightIndex,
                   QString& Value);
    void WriteRight(const QString& UserID, const QString& ComposeID, const QString& ProgramID, int RightIndex,
                    const QString& Value);
    // False, after "必须先保存或取消新增的数据或修改后的数据", while DataSet is edited.
    bool CheckDataSetPosted(TDataSet* DataSet);

    // The hooks installed on the owner window.
    void FormKeyDownHook(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyPressHook(TObject* Sender, QChar& Key);
    void FormCloseQueryHook(TObject* Sender, bool& CanClose);
    void FormDestroyHook(TObject* Sender);
    void FormShowHook(TObject* Sender);
    // Called by the base window's window procedure for every message while the window is open.
    void WndProcHook(TMessage& Message);

    UINT HideFormMessage() const { return FHideMessage; }
    UINT ShowFormMessage() const { return FShowMessage; }
    UINT CloseFormMessage() const { return FCloseMessage; }

private:
    void Post(UINT Message) const;
    void MoveFocus(bool Forward);

    TKeyEvent FFormKeyDown;
    TKeyPressEvent FFormKeyPress;
    TCloseQueryEvent FFormCloseQuery;
    TNotifyEvent FFormDestroy;
    TNotifyEvent FFormShow;
    bool FShown = false;
    UINT FHideMessage = 0, FShowMessage = 0, FCloseMessage = 0;
};

// The controller a window owns, or nullptr.
TKVChild* FindKVChild(const TComponent* Form);

// The message names the controller posts (the main object registers the same).
extern const QString HideFormMessageName;   // "TKVHideFormMessage"
extern const QString ShowFormMessageName;   // "TKVShowFormMessage"
extern const QString CloseFormMessageName;  // "TKVCloseFormMessage"
