#pragma once
// Forms: TForm is a top-level window with the class library's life cycle (OnCreate, OnShow,
// OnActivate, OnClose with its close action, OnCloseQuery, OnDestroy), modal results, key preview,
// default and cancel buttons, and the focus bookkeeping behind OnEnter and OnExit.
// A form is freed in the class library's order, however it is deleted (Free, delete, Release or
// Qt): OnDestroy while the window is whole, then the Destroying state to every owned component, then
// the components, last created first, and only then the window's own destructors.
// Focus: when the focus moves inside a form, the controls it leaves get DoExit and the controls it
// enters get DoEnter; a window losing or regaining activation changes neither.

#include <QEventLoop>
#include <new>
#include <QPointer>
#include <QWidget>

#include "ControlsUnit.h"

class TMainMenu;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8;

enum class TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl<QWidget> {
public:
    // A form owned by a window stays above that window.
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Raises OnCreate; CreateForm calls it once the window's constructor has built the form.
    void AfterConstruction();
    // Frees the form (the same as delete).
    void Free();
    // Frees the form once the current event has been handled (after the modal loop when modal).
    void Release();
    bool InDestruction() const override { return FDestroying; }
    // Every delete of a form runs the class library's order before the destructors.
    void operator delete(TForm* form, std::destroying_delete_t);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool preview) { FKeyPreview = preview; }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    // bsSingle, bsDialog and bsToolWindow windows keep the size the program gives them: the user
    // cannot resize them.
    void SetBorderStyle(TFormBorderStyle style);
    TMainMenu* Menu() const { return FMenu; }
    // The menu bar spans the top of the window; the client area lies below it.
    void SetMenu(TMainMenu* menu);
    QRect ClientRect() const override;

    void Show();
    void Close();
    bool CloseQuery();
    TModalResult ShowModal();
    bool Modal() const { return FModal; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result);
    // The active form as the forms track it: the one shown last, or modal, or activated by the user;
    // a hidden or freed form gives way to the one active before it.
    bool Active() const { return ActiveForm() == this; }
    static TForm* ActiveForm();
    // Called once for each form that enters its modal loop, as soon as the loop runs (tests drive
    // modal windows through it). Returns the previous hook.
    using TModalHook = std::function<void(TForm*)>;
    static TModalHook SetModalHook(TModalHook hook);

    // The control that has (or last had) the focus in this form.
    TControl* ActiveControl() const;
    void SetActiveControl(TControl* control);
    // Moves the focus to the next (or previous) control in Tab order.
    void SelectNext(bool forward);
    // Offers Enter or Esc to the form's buttons (default and cancel buttons); True when one answered.
    bool DialogKey(WORD Key) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // The form a widget is on, or nullptr.
    static TForm* FormOf(QWidget* widget);

protected:
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    virtual void DoDestroy();
    void PlaceFixedChildren() override;
    void ApplyGeometry(const QRect& r) override;

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The form's own keys are raised by the key preview, before the focused control sees them.
    void keyPressEvent(QKeyEvent* e) override { QWidget::keyPressEvent(e); }
    void keyReleaseEvent(QKeyEvent* e) override { QWidget::keyReleaseEvent(e); }

private:
    friend class TFormsHook;
    friend class TControl;
    void Activated();
    void Deactivated();
    // Key preview and dialog keys for a key event sent to receiver; True when consumed. text may
    // be changed by the form's KeyPress.
    bool PreviewKey(QWidget* receiver, QKeyEvent* e, QString& text);
    void FocusMovedTo(QWidget* widget);
    void CloseModal();
    void PlaceOnScreen();
    bool FixedSize() const;
    // Fixes the window at its size, or frees it to the constraints when it may be resized.
    void UpdateSizeLimits();
    // OnDestroy, the Destroying state, then the owned components; once.
    void BeforeDestruction();
    // The Destroying state to every owned component, then frees them, last created first.
    void FreeComponents();

    bool FKeyPreview = false;
    TPosition FPosition = TPosition::poDesigned;
    TFormStyle FFormStyle = TFormStyle::fsNormal;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TMainMenu* FMenu = nullptr;
    bool FModal = false;
    TModalResult FModalResult = mrNone;
    QEventLoop* FModalLoop = nullptr;
    bool FReleaseAfterModal = false;
    bool FPlaced = false;
    bool FCreated = false;
    bool FDestroying = false;
    QPointer<QWidget> FFocusedControl;
};

// Builds a form, then raises its OnCreate, as the class library's form creation does.
template <class T, class... Args>
T* CreateForm(Args&&... args) {
    T* form = new T(std::forward<Args>(args)...);
    form->AfterConstruction();
    return form;
}

// An operation the window cannot do in its state ("Cannot make a visible window modal").
ZZ_EXCEPTION_CLASS(EInvalidOperation, Exception)
