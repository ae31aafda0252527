/*
 * Gives Qt widgets a common control layer: key translation, alignment, appearance, tab order and
 * event callbacks. A change of size, parent, visibility or alignment leads to AlignParentOf, which
 * lays out the parent's aligned children; each child then runs SizeChanged, which lays out its own
 * children and calls Resize. AligningNow stops a parent from being laid out again from within its
 * own layout, and a property on the widget marks controls under destruction. TWidgetEvents takes
 * Qt key and mouse events and calls the control's virtual methods, whose default versions run the
 * On... handlers.
 */
#include "ControlsUnit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <algorithm>
#include <utility>
#include <vector>

#include "MenusUnit.h"

// ---- keys -------------------------------------------------------------------------------------

QString ShortCutToText(TShortCut shortcut) {
    // Zero means no shortcut and gives an empty text, as does a key the switch below does not
    // know.
    if (shortcut == 0)
        return QString();
    // The low 13 bits carry the key; the modifier flags are tested on the whole value further
    // down. A shortcut of scCtrl with 'S' becomes Ctrl+S.
    const WORD key = shortcut & 0x1FFF;
    int qtKey = 0;
    if (key >= VK::F1 && key <= VK::F12)
        qtKey = Qt::Key_F1 + (key - VK::F1);
    else if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        qtKey = key;
    else {
        switch (key) {
            case VK::Return: qtKey = Qt::Key_Return; break;
            case VK::Escape: qtKey = Qt::Key_Escape; break;
            case VK::Delete: qtKey = Qt::Key_Delete; break;
            case VK::Insert: qtKey = Qt::Key_Insert; break;
            case VK::Down: qtKey = Qt::Key_Down; break;
            case VK::Up: qtKey = Qt::Key_Up; break;
            case VK::Left: qtKey = Qt::Key_Left; break;
            case VK::Right: qtKey = Qt::Key_Right; break;
            case VK::Space: qtKey = Qt::Key_Space; break;
            default: return QString();
        }
    }
    int mods = 0;
    if (shortcut & scShift) mods |= Qt::ShiftModifier;
    if (shortcut & scCtrl) mods |= Qt::ControlModifier;
    if (shortcut & scAlt) mods |= Qt::AltModifier;
    // PortableText gives the same text on every platform and in every language.
    return QKeySequence(qtKey | mods).toString(QKeySequence::PortableText);
}

// Returns 0 for a key without a code here. TWidgetEvents then skips KeyDown and KeyUp for it,
// though it can still type a character.
WORD VirtualKeyOf(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<WORD>(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<WORD>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return static_cast<WORD>(VK::F1 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace: return VK::Back;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own. It maps to plain Tab, and the Shift is found
        // in the shift state.
        case Qt::Key_Backtab: return VK::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK::Return;
        case Qt::Key_Shift: return VK::Shift;
        case Qt::Key_Control: return VK::Control;
        case Qt::Key_Alt: return VK::Menu;
        case Qt::Key_Escape: return VK::Escape;
        case Qt::Key_Space: return VK::Space;
        case Qt::Key_PageUp: return VK::Prior;
        case Qt::Key_PageDown: return VK::Next;
        case Qt::Key_End: return VK::End;
        case Qt::Key_Home: return VK::Home;
        case Qt::Key_Left: return VK::Left;
        case Qt::Key_Up: return VK::Up;
        case Qt::Key_Right: return VK::Right;
        case Qt::Key_Down: return VK::Down;
        case Qt::Key_Insert: return VK::Insert;
        case Qt::Key_Delete: return VK::Delete;
        case Qt::Key_Minus: return 189;
        case Qt::Key_Period: return 190;
        case Qt::Key_Comma: return 188;
        case Qt::Key_Slash: return 191;
        default: return 0;
    }
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

// Finds the character that a key press types, or returns false and leaves ch alone. Keys pressed
// with Alt, Tab and Delete type none.
bool TypedCharOf(const QKeyEvent* e, QChar& ch) {
    const int k = e->key();
    const auto mods = e->modifiers();
    if (mods & Qt::AltModifier)
        return false;
    switch (k) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete: return false;
        case Qt::Key_Return:
        case Qt::Key_Enter: ch = QChar(13); return true;
        case Qt::Key_Escape: ch = QChar(27); return true;
        case Qt::Key_Backspace: ch = QChar(8); return true;
        default: break;
    }
    if ((mods & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) {
        // Ctrl with a letter gives the control characters 1 to 26: Ctrl+C is 67 - 65 + 1 = 3.
        ch = QChar(k - Qt::Key_A + 1);
        return true;
    }
    const QString text = e->text();
    // Ctrl with any key not handled above types nothing, even if Qt supplies a text for it.
    if (text.isEmpty() || (mods & Qt::ControlModifier))
        return false;
    ch = text.at(0);
    return true;
}

Qt::Alignment QtAlignmentOf(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
        case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// ---- TControl ---------------------------------------------------------------------------------

namespace {
// Edits, combo boxes, spin boxes and scroll areas paint their background with the Base role, other
// widgets with Window. The constructor takes the default colour from this, and SetColor changes
// the same role.
QPalette::ColorRole RoleOf(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
        return QPalette::Base;
    return QPalette::Window;
}

TMouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

// buttons() holds the buttons down after the event, so a left press includes ssLeft, while the
// release of that button no longer does.
TShiftState MouseShift(const QMouseEvent* e) {
    TShiftState s = ShiftStateOf(e->modifiers());
    if (e->buttons() & Qt::LeftButton) s |= ssLeft;
    if (e->buttons() & Qt::RightButton) s |= ssRight;
    if (e->buttons() & Qt::MiddleButton) s |= ssMiddle;
    return s;
}
}  // namespace

// self must already be a constructed widget, because its class and parent are examined here.
TControl::TControl(QWidget* self, TComponent* AOwner)
    : TComponent(AOwner), FWidget(self), FColorRole(RoleOf(self)) {
    FColor = FColorRole == QPalette::Base ? clWindow : clBtnFace;
    // Qt leaves a child hidden when it is added to a parent already on screen, so it is shown
    // explicitly. Windows wait for the program to show them.
    if (!FWidget->isWindow() && FWidget->parentWidget())
        FWidget->show();
}

namespace {
const char* const DyingProperty = "zzDying";

// The mark is a property of the QWidget, so it can still be read after the TControl part of the
// object has been destroyed.
bool Dying(const QWidget* w) {
    return w->property(DyingProperty).toBool();
}

// Realigns the aligned controls on a widget that is no control of its own when it is resized.
class TAlignHost : public QObject {
public:
    // The host is a child of the widget it watches, so Qt frees both together.
    explicit TAlignHost(QWidget* parent) : QObject(parent) { parent->installEventFilter(this); }
    static void Attach(QWidget* parent) {
        if (!dynamic_cast<TControl*>(parent) && !parent->findChild<TAlignHost*>(QString(), Qt::FindDirectChildrenOnly))
            new TAlignHost(parent);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The aligned, visible controls placed on parent, in the parent's child order.
std::vector<TControl*> AlignedChildren(QWidget* parent) {
    std::vector<TControl*> result;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || Dying(w))
            continue;
        auto* c = dynamic_cast<TControl*>(w);
        // Visible looks at the control's own hidden flag, not at whether it is on screen, so
        // controls on a form that has not been shown yet are laid out too.
        if (c && c->Widget() == w && c->Align() != alNone && c->Visible())
            result.push_back(c);
    }
    return result;
}

// The parents being laid out right now. Layouts nest, as a child's SizeChanged lays out the
// child's own children, so there can be several.
std::vector<QWidget*> AligningNow;

void AlignControls(QWidget* parent, QRect area);

// Lays out the siblings of a control after it changed. A control as parent uses its own Realign
// and ClientRect; any other widget uses its contents rectangle. Windows take no part, even when
// another widget owns them.
void AlignParentOf(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || Dying(parent))
        return;
    if (auto* control = dynamic_cast<TControl*>(parent))
        control->Realign();
    else
        AlignControls(parent, parent->contentsRect());
}

bool TAlignHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parent())
        AlignControls(static_cast<QWidget*>(watched), static_cast<QWidget*>(watched)->contentsRect());
    // False lets the widget handle its resize as usual.
    return false;
}
}  // namespace

TControl::~TControl() {
    // Children deleted after this point see the widget dying and leave its layout alone.
    FWidget->setProperty(DyingProperty, true);
    if (FAlign != alNone && !FWidget->isWindow()) {
        // With the alignment cleared the control no longer counts among the aligned ones, so its
        // siblings close the gap it leaves.
        FAlign = alNone;
        AlignParentOf(FWidget);
    }
}

// Throws when the owner already has a component of this name. An empty name or a missing owner
// passes, so several unnamed components may share an owner.
void CheckComponentName(TComponent* AOwner, const QString& AName) {
    if (AOwner && !AName.isEmpty() && AOwner->FindComponent(AName))
        throw EComponentError(QStringLiteral("A component named %1 already exists").arg(AName));
}

// The parent's alignment has the last word: an alTop control given a size of 100 by 30 keeps the
// height 30, but its place and width come from the parent. SizeChanged runs last and stays silent
// if the layout has already announced the size.
void TControl::SetBounds(int left, int top, int width, int height) {
    ApplyGeometry(QRect(left, top, width, height));
    if (FAlign != alNone)
        AlignParentOf(FWidget);
    SizeChanged();
}

// Adds the frame around the client area to the wanted size: with an outer width of 200 and a
// client width of 190, asking for 300 sets 310.
void TControl::SetClientSize(int width, int height) {
    const QRect client = ClientRect();
    SetBounds(Left(), Top(), Width() - client.width() + width, Height() - client.height() + height);
}

void TControl::SetAlign(TAlign align) {
    static int order = 0;
    if (align == FAlign)
        return;
    FAlign = align;
    // Later alignments get higher numbers and lie further inward: of two alTop controls, the one
    // aligned first is at the edge. Setting the same alignment again returns above and keeps the
    // place.
    FAlignOrder = ++order;
    if (QWidget* parent = FWidget->parentWidget(); parent && !FWidget->isWindow()) {
        TAlignHost::Attach(parent);
        // Runs for alNone as well, so that the siblings take over the room the control gives up.
        AlignParentOf(FWidget);
    }
}

void TControl::SetConstraints(const TSizeConstraints& c) {
    FConstraints = c;
    // New limits can resize the widget at once, so the layout and the size notice follow.
    ApplySizeLimits();
    if (FAlign != alNone)
        AlignParentOf(FWidget);
    SizeChanged();
}

void TControl::ApplySizeLimits() {
    const TSizeConstraints& c = FConstraints;
    FWidget->setMinimumSize(c.MinWidth, c.MinHeight);
    // A maximum of 0 means no limit, which Qt expresses as QWIDGETSIZE_MAX.
    FWidget->setMaximumSize(c.MaxWidth > 0 ? c.MaxWidth : QWIDGETSIZE_MAX, c.MaxHeight > 0 ? c.MaxHeight : QWIDGETSIZE_MAX);
}

void TControl::Realign() {
    // While the whole window is being destroyed, laying out its remaining children would be wasted
    // work on half-destroyed controls.
    if (!WindowDestroying())
        AlignControls(FWidget, ClientRect());
}

// Announces a new size once. The parent's layout comes first, then the control's children, and
// Resize last, so an OnResize handler finds the children already in place.
void TControl::SizeChanged() {
    const QSize size = FWidget->size();
    if (size == FNotifiedSize || Dying(FWidget))
        return;
    // Recorded before anything else runs, because the layout below can come back to this method;
    // the equal size then ends the recursion.
    FNotifiedSize = size;
    // An aligned control that changed its own size makes room among its siblings (a change its
    // parent's alignment made is not realigned again).
    if (FAlign != alNone)
        AlignParentOf(FWidget);
    PlaceFixedChildren();
    Realign();
    Raise([this] { Resize(); });
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

namespace {
// Shares out the area from the edges inward: top, bottom, left, right, then the client controls
// get the rest. In 400 by 300 with a top of 30, a bottom of 20 and a left of 100, the client
// control gets x 100, y 30, width 300 and height 250.
void AlignControls(QWidget* parent, QRect area) {
    // A child's SizeChanged asks for this same parent to be laid out again; without this check
    // that would recurse.
    if (std::find(AligningNow.begin(), AligningNow.end(), parent) != AligningNow.end())
        return;
    std::vector<TControl*> children = AlignedChildren(parent);
    if (children.empty())
        return;
    AligningNow.push_back(parent);
    // right and bottom are the edges just past the area. QRect::right() would be one less and lose
    // a pixel.
    int left = area.x(), top = area.y(), right = area.x() + area.width(), bottom = area.y() + area.height();
    for (TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> list;
        for (TControl* c : children)
            if (c->Align() == side)
                list.push_back(c);
        // Controls with equal order numbers keep the parent's child order.
        std::stable_sort(list.begin(), list.end(),
                         [](const TControl* a, const TControl* b) { return a->AlignOrder() < b->AlignOrder(); });
        for (TControl* c : list) {
            QWidget* w = c->Widget();
            // When the edge controls use up the area, the rest has size 0 rather than a negative
            // one.
            const int width = std::max(0, right - left), height = std::max(0, bottom - top);
            switch (side) {
                // The edge moves by the height the widget really has after setGeometry, since its
                // size limits may have changed the requested one. The other sides do the same.
                case alTop: w->setGeometry(left, top, width, c->Height()); top += w->height(); break;
                case alBottom: w->setGeometry(left, bottom - c->Height(), width, c->Height()); bottom -= w->height(); break;
                case alLeft: w->setGeometry(left, top, c->Width(), height); left += w->width(); break;
                case alRight: w->setGeometry(right - c->Width(), top, c->Width(), height); right -= w->width(); break;
                // Client controls do not shrink the rest, so several of them lie on top of each
                // other.
                default: w->setGeometry(left, top, width, height); break;
            }
            c->SizeChanged();
        }
    }
    AligningNow.erase(std::find(AligningNow.begin(), AligningNow.end(), parent));
}
}  // namespace

void TControl::SetName(const QString& name) {
    TComponent::SetName(name);
    FWidget->setObjectName(name);
}

void TControl::SetParent(QWidget* parent) {
    if (parent == FWidget->parentWidget())
        return;
    // Read before the move, because changing the parent hides a widget.
    const bool visible = Visible();
    // An aligned control gives its room back to the old parent's controls, then takes its place on the new one.
    const TAlign align = std::exchange(FAlign, alNone);
    if (align != alNone)
        AlignParentOf(FWidget);
    // Clearing the window-type bits embeds the widget in its parent as an ordinary child, even if
    // it was a window before; the other flags are kept.
    FWidget->setParent(parent, FWidget->windowFlags() & ~Qt::WindowType_Mask);
    FVisible = visible;
    if (parent && visible)
        FWidget->show();
    // The order number from SetAlign is kept, so among its new siblings the control is still
    // placed by when it was aligned.
    FAlign = align;
    if (align != alNone && parent) {
        TAlignHost::Attach(parent);
        AlignParentOf(FWidget);
    }
}

void TControl::SetColor(TColor color) {
    FColor = color;
    QPalette pal = FWidget->palette();
    const QColor qc = ColorToQColor(color);
    pal.setColor(FColorRole, qc);
    // A combo box also paints with the Button role, so Base alone would leave part of it in the
    // old colour.
    if (qobject_cast<QComboBox*>(FWidget))
        pal.setColor(QPalette::Button, qc);
    FWidget->setPalette(pal);
    // A plain child widget does not paint its own background by default, so the colour would stay
    // unseen without this.
    if (FColorRole == QPalette::Window && !FWidget->isWindow())
        FWidget->setAutoFillBackground(true);
}

void TControl::SetFontColor(TColor color) {
    FFontColor = color;
    QPalette pal = FWidget->palette();
    const QColor qc = ColorToQColor(color);
    // Edits draw with Text, labels with WindowText and buttons with ButtonText; setting all three
    // works for each kind of control.
    pal.setColor(QPalette::Text, qc);
    pal.setColor(QPalette::WindowText, qc);
    pal.setColor(QPalette::ButtonText, qc);
    FWidget->setPalette(pal);
}

void TControl::SetEnabled(bool enabled) {
    FWidget->setEnabled(enabled);
}

// Asks the widget when it is a window or has a parent; a control with neither reports the wish
// stored in FVisible.
bool TControl::Visible() const {
    if (FWidget->isWindow() || FWidget->parentWidget())
        return !FWidget->isHidden();
    return FVisible;
}

void TControl::SetVisible(bool visible) {
    FVisible = visible;
    // Qt would open a widget without a parent as a window of its own, so until there is one the
    // wish is just stored.
    if (FWidget->isWindow() || FWidget->parentWidget())
        FWidget->setVisible(visible);
    // Hidden controls take no room, so the siblings are laid out again both on hiding and on
    // showing.
    if (FAlign != alNone)
        AlignParentOf(FWidget);
}

void TControl::SetTabStop(bool tabStop) {
    Qt::FocusPolicy p = FWidget->focusPolicy();
    if (tabStop)
        p = static_cast<Qt::FocusPolicy>(p | Qt::TabFocus | Qt::ClickFocus);
    else
        p = static_cast<Qt::FocusPolicy>(p & ~Qt::TabFocus);
    FWidget->setFocusPolicy(p);
}

namespace {
// The parent's child widgets in the window's focus chain order.
QList<QWidget*> TabSiblings(QWidget* parent) {
    QList<QWidget*> result;
    if (!parent)
        return result;
    QWidget* start = parent->window();
    QWidget* w = start->nextInFocusChain();
    // The chain is a ring, so the walk ends on coming back to the window; the guard puts an upper
    // bound on it in any case.
    for (int guard = 0; w && w != start && guard < 100000; ++guard, w = w->nextInFocusChain())
        if (w->parentWidget() == parent && !w->isWindow() && TControl::ControlOf(w) &&
            TControl::ControlOf(w)->Widget() == w)
            result.append(w);
    return result;
}
}  // namespace

// Gives -1 for a control without a parent, as the list is then empty.
int TControl::TabOrder() const {
    return static_cast<int>(TabSiblings(FWidget->parentWidget()).indexOf(FWidget));
}

void TControl::SetTabOrder(int order) {
    QList<QWidget*> list = TabSiblings(FWidget->parentWidget());
    if (list.size() < 2)
        return;
    list.removeAll(FWidget);
    // The position counts after the control has been taken out: moving A to 2 in A, B, C gives B,
    // C, A. Values outside the range go to the nearest end.
    list.insert(qBound(0, order, static_cast<int>(list.size())), FWidget);
    // The chain is a ring: anchor the first control right after its parent, then chain the rest.
    QWidget* parent = FWidget->parentWidget();
    const Qt::FocusPolicy policy = parent->focusPolicy();
    // Qt may ignore a widget with NoFocus in setTabOrder, so the parent is lent a Tab policy for
    // this one call and gets its own back right after.
    if (policy == Qt::NoFocus)
        parent->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(parent, list[0]);
    parent->setFocusPolicy(policy);
    for (int i = 0; i + 1 < list.size(); ++i)
        QWidget::setTabOrder(list[i], list[i + 1]);
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

// Key is passed by reference: a handler that sets it to 0 uses up the key, and
// TWidgetEvents::KeyPress then goes no further.
void TControl::KeyDown(WORD& Key, TShiftState Shift) {
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TControl::KeyUp(WORD& Key, TShiftState Shift) {
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

// The handler may replace the character, or set it to 0 to refuse it; TWidgetEvents::KeyPress acts
// on what it finds afterwards.
void TControl::KeyPress(QChar& Key) {
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

bool TControl::WantsKey(WORD) const {
    return false;
}

bool TControl::DialogKey(WORD) {
    return false;
}

// A window that is no TControl counts as not being destroyed.
bool TControl::WindowDestroying() const {
    auto* window = dynamic_cast<TControl*>(FWidget->window());
    return window && window->InDestruction();
}

// Finds the nearest control at or above the widget. The climb ends at the first window, so a
// widget in a popup does not resolve to the control that owns the popup.
TControl* TControl::ControlOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* c = dynamic_cast<TControl*>(w))
            return c;
    return nullptr;
}

// ---- TWidgetEvents ----------------------------------------------------------------------------

bool TWidgetEvents::SuppressChar = false;

// Runs a key press in the order KeyDown, KeyPress, then base, which is the widget's own handling.
// True means base was not called, because the key was used up or the control is gone; false means
// base has run.
bool TWidgetEvents::KeyPress(TControl* c, QKeyEvent* e, const std::function<void(QKeyEvent*)>& base) {
    // A handler may free the control: nothing of it is touched afterwards.
    const QPointer<QWidget> alive = c->Widget();
    WORD key = VirtualKeyOf(e);
    if (key != 0) {
        c->KeyDown(key, ShiftStateOf(e->modifiers()));
        if (!alive)
            return true;
        // The key ends here, before a character is worked out, if the handler cleared it or
        // SuppressChar is set. Keys with code 0 do not pass this test.
        if (key == 0 || SuppressChar) {
            e->accept();
            return true;
        }
    }
    QChar ch;
    // Arrows, function keys and other keys without a character skip KeyPress and go straight to
    // the widget.
    if (!TypedCharOf(e, ch)) {
        base(e);
        return false;
    }
    const QChar typed = ch;
    c->KeyPress(ch);
    if (!alive)
        return true;
    // Compared before the test for control characters, so an unchanged Enter (13) or Backspace (8)
    // still reaches the widget.
    if (ch == typed) {
        base(e);
        return false;
    }
    if (ch.unicode() < 32) {
        // Refused (code 0 or a substituted control character): the control inserts nothing.
        e->accept();
        return true;
    }
    // A replaced character is sent as a copy of the event with a new text: if a handler turns a
    // into A, the widget inserts A, though the key code stays the same.
    QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(ch), e->isAutoRepeat(), 1);
    base(&replaced);
    // Qt looks at the original event to decide whether the parent gets the key, so it takes over
    // the copy's result.
    e->setAccepted(replaced.isAccepted());
    return false;
}

// Like KeyPress without the character step: a handler that frees the control or sets the key to 0
// keeps the widget's own handling from running.
void TWidgetEvents::KeyRelease(TControl* c, QKeyEvent* e, const std::function<void(QKeyEvent*)>& base) {
    const QPointer<QWidget> alive = c->Widget();
    WORD key = VirtualKeyOf(e);
    if (key != 0) {
        c->KeyUp(key, ShiftStateOf(e->modifiers()));
        if (!alive)
            return;
        if (key == 0) {
            e->accept();
            return;
        }
    }
    base(e);
}

void TWidgetEvents::MousePress(TControl* c, QMouseEvent* e) {
    // Remembers that a left press began on this control; MouseRelease needs it to recognise a
    // click.
    if (e->button() == Qt::LeftButton)
        c->FPressed = true;
    const QPoint p = e->position().toPoint();
    c->MouseDown(ButtonOf(e->button()), MouseShift(e), p.x(), p.y());
}

void TWidgetEvents::MouseRelease(TControl* c, QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // A click needs a left press and release on the same control with the pointer still inside it;
    // dragging out before releasing cancels it.
    const bool click = e->button() == Qt::LeftButton && c->FPressed && c->Widget()->rect().contains(p);
    // Cleared before any handler runs, since Click may free the control.
    if (e->button() == Qt::LeftButton)
        c->FPressed = false;
    const QPointer<QWidget> alive = c->Widget();
    // Controls that raise Click from a signal of their own switch FClickOnMouse off. Click comes
    // before MouseUp, which is skipped if the control is gone.
    if (click && c->FClickOnMouse)
        c->Click();
    if (alive)
        c->MouseUp(ButtonOf(e->button()), MouseShift(e), p.x(), p.y());
}

void TWidgetEvents::MouseDoubleClick(TControl* c, QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Qt sends a double-click event in place of the second press, so the mark is set here and
        // the second release still counts as a click.
        c->FPressed = true;
        c->DblClick();
    }
}

void TWidgetEvents::MouseMove(TControl* c, QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    c->MouseMove(MouseShift(e), p.x(), p.y());
}

// Returns false without a popup menu, so the caller can tell that nothing was shown. The position
// is in screen coordinates.
bool TWidgetEvents::ContextMenu(TControl* c, const QPoint& globalPos) {
    if (!c->PopupMenu())
        return false;
    c->PopupMenu()->Popup(globalPos.x(), globalPos.y());
    return true;
}
