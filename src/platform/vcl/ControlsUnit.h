#pragma once
// Controls as the class library has them, beside their Qt widget: TControl adds the class
// library's properties (Color, Enabled, Visible, TabStop, TabOrder, Font, bounds, Hint) and events
// (OnClick, OnDblClick, OnEnter, OnExit, OnKeyDown, OnKeyPress, OnKeyUp, mouse events) to a widget;
// TWinControl<QtBase> routes the widget's Qt events to them through the guard.
// Keys use the class library's virtual-key codes and shift states.

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <type_traits>

#include "ApplicationUnit.h"
#include "FieldsUnit.h"
#include "GraphicsUnit.h"

using WORD = std::uint16_t;

// Virtual-key codes.
namespace VK {
constexpr WORD Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32;
constexpr WORD Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr WORD Insert = 45, Delete = 46;
constexpr WORD F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
               F10 = 121, F11 = 122, F12 = 123;
}  // namespace VK

using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;

// A key with its shift bits, as menu shortcuts and ClickKey store it.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
constexpr TShortCut ShortCut(WORD key, TShiftState shift) {
    return static_cast<TShortCut>(key | ((shift & ssShift) ? scShift : 0) | ((shift & ssCtrl) ? scCtrl : 0) |
                                  ((shift & ssAlt) ? scAlt : 0));
}
// The QKeySequence text of a shortcut ("Ctrl+F5"), '' for 0.
QString ShortCutToText(TShortCut shortcut);

// The virtual-key code of a Qt key event (0 when it has none).
WORD VirtualKeyOf(const QKeyEvent* e);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
// The character a key press types, as the class library passes it to KeyPress: control characters
// for Enter (13), Esc (27), Backspace (8) and Ctrl+letter; no character for Alt combinations,
// Tab, Delete and keys without text.
bool TypedCharOf(const QKeyEvent* e, QChar& ch);

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
// The Qt alignment of a text alignment, vertically centred.
Qt::Alignment QtAlignmentOf(TAlignment alignment);

// How a control docks in its parent: aligned controls share the parent's client area in the order
// top, bottom, left, right, client; within one side in the order they were aligned, the first
// nearest the side.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A control's size limits; 0 is no limit.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TPopupMenu;

// The class library's control, as a component beside its widget.
class TControl : public TComponent {
public:
    TControl(QWidget* self, TComponent* AOwner);
    ~TControl() override;

    QWidget* Widget() const { return FWidget; }
    void SetName(const QString& name) override;

    QWidget* Parent() const { return FWidget->parentWidget(); }
    // Places the control on parent; it keeps its Visible setting.
    virtual void SetParent(QWidget* parent);

    int Left() const { return FWidget->x(); }
    int Top() const { return FWidget->y(); }
    int Width() const { return FWidget->width(); }
    int Height() const { return FWidget->height(); }
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    // Moves and sizes the control within its constraints; aligned siblings and children follow at once.
    void SetBounds(int left, int top, int width, int height);
    int ClientWidth() const { return ClientRect().width(); }
    int ClientHeight() const { return ClientRect().height(); }
    void SetClientSize(int width, int height);
    // The area of the control that its aligned children share.
    virtual QRect ClientRect() const { return FWidget->contentsRect(); }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    const TSizeConstraints& Constraints() const { return FConstraints; }
    void SetConstraints(const TSizeConstraints& constraints);
    // Places the aligned child controls again.
    void Realign();
    // Among aligned controls of one side, the one aligned first lies nearest the side.
    int AlignOrder() const { return FAlignOrder; }
    // The widget's size may have changed: realigns the children and raises Resize once per new size.
    void SizeChanged();

    TColor Color() const { return FColor; }
    virtual void SetColor(TColor color);
    QFont Font() const { return FWidget->font(); }
    void SetFont(const QFont& font) { FWidget->setFont(font); }
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor color);

    // Enabled and Visible are the control's own settings, whatever its parents are.
    bool Enabled() const { return !FWidget->testAttribute(Qt::WA_ForceDisabled); }
    virtual void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // TabStop False leaves the control focusable by mouse and program, not by Tab.
    bool TabStop() const { return (FWidget->focusPolicy() & Qt::TabFocus) != 0; }
    void SetTabStop(bool tabStop);
    // Position among the parent's controls in the Tab order.
    int TabOrder() const;
    void SetTabOrder(int order);

    QString Hint() const { return FWidget->toolTip(); }
    void SetHint(const QString& hint) { FWidget->setToolTip(hint); }
    // The control is its window's focused control and the window is the active one as the forms
    // track it (shown last, modal, or activated by the user), whatever the platform's activation.
    bool Focused() const;
    // Visible and enabled with all its parents and its window.
    bool CanFocus() const { return FWidget->isVisible() && FWidget->isEnabled(); }
    // Makes the control its window's focused control; its OnEnter (and the OnExit of the one left)
    // follow at once when its window is the active one.
    void SetFocus();
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }

    // The class library's hooks; each raises its event. Click is also the program's way to click.
    virtual void Click();
    virtual void DblClick();
    virtual void DoEnter();
    virtual void DoExit();
    // The focus entering and leaving the control, as its form reports them; they raise DoEnter and
    // DoExit. Data-aware controls write their field here and may refuse to be left.
    virtual void CMEnter() { DoEnter(); }
    virtual void CMExit() { DoExit(); }
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyUp(WORD& Key, TShiftState Shift);
    virtual void KeyPress(QChar& Key);
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    // Raises OnResize; the size changed, by the program, the layout or the user.
    virtual void Resize();
    // True when the control answers Enter or Esc itself, so the window's default or cancel button
    // does not take them first.
    virtual bool WantsKey(WORD Key) const;
    // Offered Enter or Esc by its window (default and cancel buttons); True when it answered.
    virtual bool DialogKey(WORD Key);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

    // A handler bound to a member function of this control's class or a descendant's:
    // OnShow = Bind(&TMyForm::FormShow). A virtual handler bound once by a base window runs the
    // descendant's override, which calls the base handler first.
    template <class C, class R, class... Args>
    std::function<R(Args...)> Bind(R (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<TControl, C>, "Bind takes a member of a control's class");
        return MakeHandler(static_cast<C*>(this), method);
    }

    // True while the control is being destroyed (a form: from its OnDestroy on).
    virtual bool InDestruction() const { return (ComponentState() & csDestroying) != 0; }
    // True while the control's window is being destroyed: no events are raised then.
    bool WindowDestroying() const;
    // Runs an event of the control through the guard, unless its window is being destroyed; True
    // when it ran to its end.
    template <class F>
    bool Raise(F&& handler) {
        return !WindowDestroying() && Guarded(this, std::forward<F>(handler));
    }

    // The control of a widget: the widget itself or its nearest ancestor that is a TControl.
    static TControl* ControlOf(QWidget* widget);

protected:
    // Palette role painted by Color: the text area of edits, lists and combo boxes, else the face.
    QPalette::ColorRole ColorRole() const { return FColorRole; }
    // Mouse clicks raise Click (labels, panels, edits); buttons raise it from their clicked signal.
    bool FClickOnMouse = true;
    // Before the children are realigned (a form places its menu bar).
    virtual void PlaceFixedChildren() {}
    // Gives the widget its new geometry (a form of fixed size lets it change and fixes it again).
    virtual void ApplyGeometry(const QRect& r) { FWidget->setGeometry(r); }
    // Gives the widget the constraints' minimum and maximum size.
    void ApplySizeLimits();

    friend class TWidgetEvents;

private:
    QWidget* FWidget;
    QPalette::ColorRole FColorRole;
    TColor FColor;
    TColor FFontColor = clWindowText;
    bool FVisible = true;
    bool FPressed = false;
    TPopupMenu* FPopupMenu = nullptr;
    TAlign FAlign = alNone;
    int FAlignOrder = 0;
    TSizeConstraints FConstraints;
    QSize FNotifiedSize{-1, -1};
};

// Routes a widget's Qt events to its TControl; used by TWinControl and by classes that must
// override the events themselves.
class TWidgetEvents {
public:
    // Set while a key whose key-down moved the focus is delivered: its character is not typed.
    static bool SuppressChar;
    // Each returns True when the event was consumed.
    static bool KeyPress(TControl* c, QKeyEvent* e, const std::function<void(QKeyEvent*)>& base);
    static void KeyRelease(TControl* c, QKeyEvent* e, const std::function<void(QKeyEvent*)>& base);
    static void MousePress(TControl* c, QMouseEvent* e);
    static void MouseRelease(TControl* c, QMouseEvent* e);
    static void MouseDoubleClick(TControl* c, QMouseEvent* e);
    static void MouseMove(TControl* c, QMouseEvent* e);
    static bool ContextMenu(TControl* c, const QPoint& globalPos);
};

// A Qt widget with the class library's control beside it. Every event override runs guarded.
template <class QtBase>
class TWinControl : public QtBase, public TControl {
public:
    // The widget goes on its owner when the owner is a widget, or on AParent when one is given.
    explicit TWinControl(TComponent* AOwner) : QtBase(DefaultParent(AOwner)), TControl(this, AOwner) {}
    TWinControl(TComponent* AOwner, QWidget* AParent) : QtBase(AParent), TControl(this, AOwner) {}

protected:
    static QWidget* DefaultParent(TComponent* owner) { return dynamic_cast<QWidget*>(owner); }

    void keyPressEvent(QKeyEvent* e) override {
        Guarded(this, [&] { TWidgetEvents::KeyPress(this, e, [this](QKeyEvent* k) { QtBase::keyPressEvent(k); }); });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        Guarded(this, [&] { TWidgetEvents::KeyRelease(this, e, [this](QKeyEvent* k) { QtBase::keyReleaseEvent(k); }); });
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPointer<QWidget> alive = this;
        QtBase::mousePressEvent(e);
        if (alive)
            Guarded(this, [&] { TWidgetEvents::MousePress(this, e); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPointer<QWidget> alive = this;
        QtBase::mouseReleaseEvent(e);
        if (alive)
            Guarded(this, [&] { TWidgetEvents::MouseRelease(this, e); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const QPointer<QWidget> alive = this;
        QtBase::mouseDoubleClickEvent(e);
        if (alive)
            Guarded(this, [&] { TWidgetEvents::MouseDoubleClick(this, e); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPointer<QWidget> alive = this;
        QtBase::mouseMoveEvent(e);
        if (alive)
            Guarded(this, [&] { TWidgetEvents::MouseMove(this, e); });
    }
    void resizeEvent(QResizeEvent* e) override {
        QtBase::resizeEvent(e);
        SizeChanged();
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        bool shown = false;
        Guarded(this, [&] { shown = TWidgetEvents::ContextMenu(this, e->globalPos()); });
        if (!shown)
            QtBase::contextMenuEvent(e);
    }
};

// A component name that cannot be used.
ZZ_EXCEPTION_CLASS(EComponentError, Exception)

// Creates a component with its owner (the form that owns and finds it) and its name; a control
// also gets the widget it sits on. Further arguments go to the constructor after the owner.
//   Grid = Add<TKVNDBGrid>(this, "DBGrid1", Panel2);   Timer = Add<TTimer>(this, "Timer1");
// A name already taken among the owner's components raises EComponentError.
void CheckComponentName(TComponent* AOwner, const QString& AName);

template <class T, class... Args>
T* Add(TComponent* AOwner, const QString& AName, QWidget* AParent, Args&&... args) {
    static_assert(std::is_base_of_v<TControl, T>, "Only a control takes a parent");
    CheckComponentName(AOwner, AName);
    T* control = new T(AOwner, std::forward<Args>(args)...);
    control->SetParent(AParent);
    control->SetName(AName);
    return control;
}

template <class T>
T* Add(TComponent* AOwner, const QString& AName) {
    static_assert(!std::is_base_of_v<TControl, T>, "A control needs the widget it sits on");
    CheckComponentName(AOwner, AName);
    T* component = new T(AOwner);
    component->SetName(AName);
    return component;
}
