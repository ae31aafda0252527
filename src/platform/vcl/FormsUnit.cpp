/*
 * Gives forms their life cycle on top of Qt windows: creation and destruction events, activation,
 * placement, closing, modal display, key preview and focus events. An event filter on the
 * application sees key events before the widgets do, lets the form preview them and sends on a
 * copy; the same hook passes focus changes to the form. Shown forms are kept in one shared list
 * whose last entry is the active form, updated as forms are shown, activated, hidden and
 * destroyed. A modal form runs a nested event loop until a result is set and the close handlers
 * agree to it. Destruction runs OnDestroy first, then frees the components, then the window.
 */
#include "FormsUnit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "MenusUnit.h"

// Watches the focus and the key events of every form: the focus bookkeeping for OnEnter and OnExit,
// and key preview before the focused control. A key event for a form's widget is previewed once and
// then sent on as a copy, which Qt delivers and propagates as usual.
class TFormsHook : public QObject {
public:
    // Called by the form constructor. Without an application it does nothing, and the next form
    // tries again; afterwards the application owns the single hook.
    static void Install() {
        static TFormsHook* hook = nullptr;
        if (hook || !qApp)
            return;
        hook = new TFormsHook(qApp);
        qApp->installEventFilter(hook);
        QObject::connect(qApp, &QApplication::focusChanged, hook, [](QWidget*, QWidget* now) {
            // When focus leaves the application there is no new widget. The form then keeps its
            // focused control, so no exit is raised for switching to another program.
            if (!now)
                return;
            TForm* form = TForm::FormOf(now);
            if (form && !form->InDestruction())
                form->FocusMovedTo(now);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
            return false;
        // The copy sent below comes through this filter again, also when Qt offers it to parent
        // widgets. Its address is how it is recognised and let through without a second preview.
        if (std::find(FOwnEvents.begin(), FOwnEvents.end(), event) != FOwnEvents.end())
            return false;
        // Handlers run during the preview may delete the control or the form, hence the guarded
        // pointers.
        QPointer<QWidget> receiver = static_cast<QWidget*>(watched);
        QPointer<TForm> form = TForm::FormOf(receiver);
        if (!form || form->InDestruction())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QString text = key->text();
        bool consumed = false;
        QWidget* focusBefore = QApplication::focusWidget();
        Guarded(form, [&] { consumed = form->PreviewKey(receiver, key, text); });
        // Qt offers an unaccepted key to the parent widget even after a filter has handled it,
        // which would preview the same key again.
        key->accept();
        if (consumed || !receiver)
            return true;
        // A key-down that moved the focus still reaches its control, but types nothing there.
        const bool suppress = TWidgetEvents::SuppressChar ||
                              (event->type() == QEvent::KeyPress && QApplication::focusWidget() != focusBefore);
        // Carries text, not the original's text, because an OnKeyPress handler may have replaced
        // the character.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                       key->nativeModifiers(), text, key->isAutoRepeat(), key->count());
        FOwnEvents.push_back(&copy);
        // Delivering the copy can run handlers that cause further key events, so the outer value
        // is saved and put back.
        const bool wasSuppressed = TWidgetEvents::SuppressChar;
        TWidgetEvents::SuppressChar = suppress;
        QCoreApplication::sendEvent(receiver, &copy);
        TWidgetEvents::SuppressChar = wasSuppressed;
        // The copy lives on the stack, so its address must leave the list before it is gone.
        FOwnEvents.erase(std::find(FOwnEvents.begin(), FOwnEvents.end(), &copy));
        return true;
    }

private:
    using QObject::QObject;
    std::vector<QEvent*> FOwnEvents;
};

namespace {
// Decides whether Return or Escape stays with the focused widget instead of going to the form's
// dialog keys. Plain Qt text editors are asked nothing: they keep Return for a new line.
bool WidgetWantsKey(QWidget* w, WORD key) {
    if (TControl* c = TControl::ControlOf(w); c && !dynamic_cast<TForm*>(c))
        return c->WantsKey(key);
    if (key == VK::Return)
        return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
    return false;
}

// The chain of controls from widget's control up to (not including) the form.
std::vector<QWidget*> ControlChain(QWidget* widget, TForm* form) {
    // Innermost first: an edit on a panel gives edit, panel. The form itself as widget gives an
    // empty chain.
    std::vector<QWidget*> chain;
    for (QWidget* w = widget; w && w != form; w = w->parentWidget())
        if (auto* c = dynamic_cast<TControl*>(w); c && c->Widget() == w)
            chain.push_back(w);
    return chain;
}

bool Contains(const std::vector<QWidget*>& v, QWidget* w) {
    return std::find(v.begin(), v.end(), w) != v.end();
}

// Offscreen windows get no activation from the platform: the forms give it themselves.
bool Offscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Shown forms, the active one last.
std::vector<TForm*>& ActivationOrder() {
    static std::vector<TForm*> order;
    return order;
}

TForm::TModalHook& ModalHook() {
    static TForm::TModalHook hook;
    return hook;
}
}  // namespace

// Null while no form is in the list.
TForm* TForm::ActiveForm() {
    const auto& order = ActivationOrder();
    return order.empty() ? nullptr : order.back();
}

// The former hook is handed back so that a caller can restore it later.
TForm::TModalHook TForm::SetModalHook(TModalHook hook) {
    TModalHook previous = std::move(ModalHook());
    ModalHook() = std::move(hook);
    return previous;
}

void TForm::Activated() {
    auto& order = ActivationOrder();
    // Erasing first keeps a form in the list once; activating it again moves it to the end.
    std::erase(order, this);
    order.push_back(this);
}

void TForm::Deactivated() {
    auto& order = ActivationOrder();
    // Must be read before the erase, which changes the last entry. With A and B shown offscreen,
    // hiding the active B activates A; on other platforms the window system chooses.
    const bool wasActive = !order.empty() && order.back() == this;
    std::erase(order, this);
    if (wasActive && !order.empty() && order.back()->isVisible() && Offscreen())
        QApplication::setActiveWindow(order.back());
}

bool TControl::Focused() const {
    QWidget* window = FWidget->window();
    auto* form = dynamic_cast<TForm*>(window);
    if (!form)
        return FWidget->hasFocus();
    // The window remembers its focus widget even when Qt has given it no real focus, so this also
    // works without platform activation. ControlOf maps an inner widget to the control it belongs
    // to.
    QWidget* focus = window->focusWidget();
    return form == TForm::ActiveForm() && focus && TControl::ControlOf(focus) == this;
}

void TControl::SetFocus() {
    FWidget->setFocus(Qt::OtherFocusReason);
    // Without the platform's activation Qt moves no focus: the form does its bookkeeping itself.
    auto* form = dynamic_cast<TForm*>(FWidget->window());
    // If the application's focus did arrive at the widget, the focusChanged connection has done
    // this already.
    if (form && form->Active() && !form->InDestruction() && QApplication::focusWidget() != FWidget &&
        form->focusWidget())
        form->FocusMovedTo(form->focusWidget());
}

TForm::TForm(TComponent* AOwner) : TWinControl<QWidget>(AOwner, nullptr) {
    TFormsHook::Install();
    // Qt::Window keeps the form a window of its own, although the owner's window becomes its Qt
    // parent and would delete it along with itself.
    if (auto* ownerWidget = dynamic_cast<QWidget*>(AOwner))
        setParent(ownerWidget->window(), Qt::Window);
    else
        setWindowFlags(Qt::Window);
    SetColor(clBtnFace);
}

TForm::~TForm() {
    // Reached first only by a form not made with new: its descendants are gone, so OnDestroy is not
    // raised, but the components still go before the window.
    std::erase(ActivationOrder(), this);
    if (!FDestroying) {
        FDestroying = true;
        FreeComponents();
    }
}

// A destroying delete runs before any destructor, so OnDestroy and the freeing of components still
// see the complete derived form. An ordinary destructor would reach this class only after the
// derived part is gone.
void TForm::operator delete(TForm* form, std::destroying_delete_t) {
    form->BeforeDestruction();
    // Finds the start of the whole object, which need not be where the TForm part lies. It must be
    // taken while the object still exists.
    void* storage = dynamic_cast<void*>(form);
    form->~TForm();
    ::operator delete(storage);
}

// Runs once. The form leaves the activation list first, so ActiveForm does not return a dying form
// to the handlers, and OnDestroy comes before FreeComponents so that it can still use the
// components.
void TForm::BeforeDestruction() {
    if (FDestroying)
        return;
    FDestroying = true;
    std::erase(ActivationOrder(), this);
    DoDestroy();
    FreeComponents();
}

void TForm::FreeComponents() {
    Destroying();
    // Newest first, so a component goes before the older ones it may refer to. The loop relies on
    // a deleted component leaving its owner's list.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
}

void TForm::AfterConstruction() {
    if (FCreated)
        return;
    FCreated = true;
    DoCreate();
}

void TForm::DoCreate() {
    if (OnCreate)
        Guarded(this, [this] { OnCreate(this); });
}

void TForm::Free() {
    delete this;
}

void TForm::DoDestroy() {
    if (OnDestroy)
        Guarded(this, [this] { OnDestroy(this); });
}

// Deletion waits for the event loop, so a form can release itself from its own handler. While
// modal it is only noted, because ShowModal is still running on this object and deletes it at its
// end.
void TForm::Release() {
    if (FModal) {
        FReleaseAfterModal = true;
        return;
    }
    deleteLater();
}

bool TForm::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::WindowActivate:
            // The user can activate a window without going through Show, and the list must follow.
            // Offscreen, Show and Deactivated do this themselves.
            if (!FDestroying && isVisible() && !Active() && !Offscreen())
                Activated();
            if (OnActivate && !FDestroying)
                Guarded(this, [this] { OnActivate(this); });
            break;
        case QEvent::WindowDeactivate:
            if (OnDeactivate && !FDestroying)
                Guarded(this, [this] { OnDeactivate(this); });
            break;
        default: break;
    }
    return QWidget::event(e);
}

void TForm::SetFormStyle(TFormStyle style) {
    FFormStyle = style;
    // Changing window flags makes Qt hide the window, so the visibility is read before and
    // restored after.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, style == TFormStyle::fsStayOnTop);
    if (visible)
        QWidget::show();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    FBorderStyle = style;
    const bool visible = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, style == TFormBorderStyle::bsNone);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, FixedSize());
    // Must follow FBorderStyle, which decides whether the size is locked.
    UpdateSizeLimits();
    if (visible)
        QWidget::show();
}

bool TForm::FixedSize() const {
    return FBorderStyle == TFormBorderStyle::bsSingle || FBorderStyle == TFormBorderStyle::bsDialog ||
           FBorderStyle == TFormBorderStyle::bsToolWindow;
}

void TForm::UpdateSizeLimits() {
    if (FixedSize()) {
        setFixedSize(size());
        return;
    }
    ApplySizeLimits();
}

void TForm::ApplyGeometry(const QRect& r) {
    if (!FixedSize()) {
        TControl::ApplyGeometry(r);
        return;
    }
    // The limits of a fixed form would clamp the new size: locked at 300x200, it would ignore
    // 400x250. They are lifted, the geometry is applied, and the form is locked at its new size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    TControl::ApplyGeometry(r);
    setFixedSize(size());
}

// The former bar is hidden, not deleted. With a Qt layout the layout places the new bar; without
// one the bar becomes a child that PlaceFixedChildren positions.
void TForm::SetMenu(TMainMenu* menu) {
    if (FMenu && FMenu->MenuBar())
        FMenu->MenuBar()->hide();
    FMenu = menu;
    if (!menu || !menu->MenuBar())
        return;
    QMenuBar* bar = menu->MenuBar();
    if (layout())
        layout()->setMenuBar(bar);
    else
        bar->setParent(this);
    // Giving a widget a new parent hides it, and PlacedMenuBar skips hidden bars, so this must
    // come before the placing and realigning.
    bar->show();
    PlaceFixedChildren();
    Realign();
}

namespace {
// The menu bar the form places itself (not one in a Qt layout), or nullptr.
QMenuBar* PlacedMenuBar(const TForm* form) {
    QMenuBar* bar = form->Menu() ? form->Menu()->MenuBar() : nullptr;
    if (!bar || bar->parentWidget() != form || form->layout() || bar->isHidden())
        return nullptr;
    return bar;
}
}  // namespace

QRect TForm::ClientRect() const {
    QRect r = contentsRect();
    // A 22 pixel bar in a 400x300 form leaves a client area from y 22 with height 278.
    if (QMenuBar* bar = PlacedMenuBar(this))
        r.setTop(r.top() + bar->sizeHint().height());
    return r;
}

void TForm::PlaceFixedChildren() {
    if (QMenuBar* bar = PlacedMenuBar(this))
        bar->setGeometry(0, 0, width(), bar->sizeHint().height());
}

// Picks a window to centre on: the owner, or the main form if the owner is no widget or the
// position asks for it. If that window is not visible, or is this form itself, the form is centred
// on a screen instead.
void TForm::PlaceOnScreen() {
    QWidget* reference = nullptr;
    if (FPosition == TPosition::poOwnerFormCenter)
        reference = dynamic_cast<QWidget*>(Owner());
    if ((FPosition == TPosition::poOwnerFormCenter && !reference) || FPosition == TPosition::poMainFormCenter)
        reference = Application->MainForm();
    if (reference == this)
        reference = nullptr;
    if (reference)
        reference = reference->window();
    QRect area;
    if (reference && reference->isVisible())
        area = reference->frameGeometry();
    else if (FPosition != TPosition::poDesigned && FPosition != TPosition::poDefault) {
        QScreen* screen = reference ? reference->screen() : QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    // The frame size is used, so title bar and borders count. A form of 200x100 over an 800x600
    // window at the origin goes to 299, 249.
    if (area.isValid())
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        // Placed on the first show alone, so a form the user has moved reappears where it was
        // left.
        if (!FPlaced) {
            FPlaced = true;
            if (FPosition != TPosition::poDesigned && FPosition != TPosition::poDefault)
                PlaceOnScreen();
        }
        Guarded(this, [this] { DoShow(); });
    }
    QWidget::showEvent(e);
}

void TForm::DoShow() {
    if (OnShow)
        OnShow(this);
}

void TForm::hideEvent(QHideEvent* e) {
    if (!e->spontaneous()) {
        // Done during destruction too, so the list keeps no pointer to a vanishing form; OnHide is
        // not raised then.
        Deactivated();
        if (!FDestroying)
            Guarded(this, [this] { DoHide(); });
    }
    QWidget::hideEvent(e);
}

void TForm::DoHide() {
    if (OnHide)
        OnHide(this);
}

void TForm::Show() {
    SetVisible(true);
    Activated();
    if (!Offscreen()) {
        raise();
        activateWindow();
    } else {
        // Offscreen windows are activated at once, not when the platform gets round to it.
        QApplication::setActiveWindow(this);
    }
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::DoClose(TCloseAction& Action) {
    if (OnClose)
        OnClose(this, Action);
}

void TForm::Close() {
    // A modal form only gets a result here; CloseModal asks OnCloseQuery and OnClose once the loop
    // has ended.
    if (FModal) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = TCloseAction::caHide;
    DoClose(action);
    switch (action) {
        case TCloseAction::caNone: return;
        case TCloseAction::caHide:
            // Closing the main form ends the application, even though the form is merely hidden.
            if (Application->MainForm() == this)
                Application->Terminate();
            hide();
            return;
        case TCloseAction::caMinimize: showMinimized(); return;
        case TCloseAction::caFree:
            if (Application->MainForm() == this)
                Application->Terminate();
            hide();
            Release();
            return;
    }
}

void TForm::closeEvent(QCloseEvent* e) {
    // Qt must not hide the window on its own: Close decides, and a handler may refuse.
    e->ignore();
    if (!FDestroying)
        Guarded(this, [this] { Close(); });
}

void TForm::SetModalResult(TModalResult result) {
    FModalResult = result;
    // mrNone means no decision yet, so it does not end the loop.
    if (FModal && result != mrNone && FModalLoop)
        FModalLoop->exit();
}

// Returns once a result has been set and CloseModal has let it stand. The loop lives on this stack
// frame, so FModalLoop is cleared on both ways out.
TModalResult TForm::ShowModal() {
    if (FModal || isVisible())
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    FModal = true;
    FModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    FModalLoop = &loop;
    try {
        Show();
        if (ModalHook()) {
            QPointer<TForm> self = this;
            // Queued, so the hook runs when the loop is already handling events and can work the
            // shown form. The form may be gone or no longer modal by then, hence the checks.
            QMetaObject::invokeMethod(
                this, [self] {
                    // A copy: the hook may replace itself.
                    if (TModalHook hook = ModalHook(); self && self->FModal && hook)
                        hook(self);
                },
                Qt::QueuedConnection);
        }
        while (true) {
            // An OnShow handler may already have set a result. Entering the loop then would wait
            // for an exit that has already been asked for.
            if (FModalResult == mrNone)
                loop.exec(QEventLoop::DialogExec);
            if (FModalResult == mrNone)
                continue;
            CloseModal();
            // CloseModal sets the result back to mrNone when closing is refused, and the form goes
            // on waiting.
            if (FModalResult != mrNone)
                break;
        }
    } catch (...) {
        FModalLoop = nullptr;
        FModal = false;
        hide();
        setWindowModality(Qt::NonModal);
        throw;
    }
    FModalLoop = nullptr;
    // FModal is still true here, so a Release from OnHide is recorded in FReleaseAfterModal and
    // carried out below.
    hide();
    FModal = false;
    setWindowModality(Qt::NonModal);
    if (FReleaseAfterModal) {
        FReleaseAfterModal = false;
        // Deferred, so the result can still be read from the form on return.
        deleteLater();
    }
    return FModalResult;
}

void TForm::CloseModal() {
    const bool ok = Guarded(this, [this] {
        // Starts as caNone so that a refused CloseQuery and an OnClose that answers caNone take
        // the same path and keep the form open. Other actions close it, and caFree also has it
        // deleted after ShowModal.
        TCloseAction action = TCloseAction::caNone;
        if (CloseQuery()) {
            action = TCloseAction::caHide;
            DoClose(action);
        }
        if (action == TCloseAction::caNone)
            FModalResult = mrNone;
        else if (action == TCloseAction::caFree)
            FReleaseAfterModal = true;
    });
    // A failed handler keeps the form open, as a refusal does.
    if (!ok)
        FModalResult = mrNone;
}

TControl* TForm::ActiveControl() const {
    return FFocusedControl ? dynamic_cast<TControl*>(FFocusedControl.data()) : nullptr;
}

void TForm::SetActiveControl(TControl* control) {
    if (control)
        control->SetFocus();
}

void TForm::SelectNext(bool forward) {
    focusNextPrevChild(forward);
}

// Offers the key to the form's controls until one takes it. Forms owned by this one are its Qt
// children too, so widgets in other windows are skipped.
bool TForm::DialogKey(WORD Key) {
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != this)
            continue;
        auto* c = dynamic_cast<TControl*>(w);
        if (c && c->Widget() == w && c->DialogKey(Key))
            return true;
    }
    return false;
}

TForm* TForm::FormOf(QWidget* widget) {
    return widget ? dynamic_cast<TForm*>(widget->window()) : nullptr;
}

// Returns true when the key is used up. Handlers get the key and character by reference: setting
// either to zero consumes the event, and a changed character comes back through text.
bool TForm::PreviewKey(QWidget* receiver, QKeyEvent* e, QString& text) {
    const bool own = receiver == this;
    WORD key = VirtualKeyOf(e);
    const TShiftState shift = ShiftStateOf(e->modifiers());
    if (e->type() == QEvent::KeyRelease) {
        if ((own || FKeyPreview) && key != 0) {
            KeyUp(key, shift);
            return key == 0;
        }
        return false;
    }
    // Dialog keys come before OnKeyDown and need no key preview, but a control that wants the key,
    // or a held Alt, Ctrl or Shift, prevents them.
    if ((key == VK::Return || key == VK::Escape) && (shift & (ssAlt | ssCtrl | ssShift)) == 0 &&
        !WidgetWantsKey(receiver, key) && DialogKey(key))
        return true;
    // A Tab press is left to Qt's focus navigation. Other keys are previewed if the form itself
    // receives them or key preview is on.
    if (key == VK::Tab || !(own || FKeyPreview))
        return false;
    if (key != 0) {
        KeyDown(key, shift);
        if (key == 0)
            return true;
    }
    QChar ch;
    if (TypedCharOf(e, ch)) {
        // Kept for comparison: a handler that turns a into A makes text A, while an unchanged
        // character leaves the original text as it was.
        const QChar typed = ch;
        KeyPress(ch);
        if (ch.isNull())
            return true;
        if (ch != typed)
            text = QString(ch);
    }
    return false;
}

// Exits run from the inside out up to the first shared container, enters from the outside in. From
// an edit on panel A to one on panel B: exit edit, exit A, enter B, enter the other edit. Within
// one panel, the panel gets neither.
void TForm::FocusMovedTo(QWidget* widget) {
    std::vector<QWidget*> newChain = ControlChain(widget, this);
    QWidget* newControl = newChain.empty() ? nullptr : newChain.front();
    // Focus moving between inner widgets of the same control is no change.
    if (newControl == FFocusedControl)
        return;
    std::vector<QWidget*> oldChain = FFocusedControl ? ControlChain(FFocusedControl, this) : std::vector<QWidget*>();
    for (QWidget* w : oldChain) {
        if (Contains(newChain, w))
            break;
        QPointer<QWidget> guard = w;
        Guarded(this, [&] { dynamic_cast<TControl*>(w)->CMExit(); });
        // A control that refuses to be left takes the focus back during its exit.
        if (QApplication::focusWidget() != widget)
            return;
        // A control deleted by its own exit handler may have taken others of the old chain with
        // it, so the remaining pointers are not followed.
        if (!guard)
            break;
    }
    // Set between the two loops: during exits ActiveControl still names the old control, during
    // enters the new one.
    FFocusedControl = newControl;
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (Contains(oldChain, *it))
            continue;
        QPointer<QWidget> guard = *it;
        Guarded(this, [&] { dynamic_cast<TControl*>(guard.data())->CMEnter(); });
        // An enter handler may delete the control or move the focus on; that later move does its
        // own bookkeeping, so this one stops.
        if (!guard || QApplication::focusWidget() != widget)
            return;
    }
}
