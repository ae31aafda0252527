/*
 * Panel, image, radio group, splitter and timer built on Qt widgets. Most setters store a field
 * and then repaint, rebuild or restart, so the stored fields are the source from which the Qt side
 * is brought up to date. The radio group throws its buttons away and makes them anew when its
 * items or columns change, and a flag tells its own checking of buttons from the user's. The
 * splitter keeps no link to its neighbour: it finds it by alignment and touching edges whenever it
 * is asked, and a drag is a series of MoveBy calls. The timer maps two properties onto one QTimer.
 */
#include "ExtCtrlsUnit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QPainter>
#include <algorithm>

// ---- accessibility ----------------------------------------------------------------------------

namespace {
// Panels report their caption, which they draw themselves, and splitters their role.
class TAccessibleControl : public QAccessibleWidget {
public:
    TAccessibleControl(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            if (auto* panel = dynamic_cast<TPanel*>(widget()); panel && !panel->Caption().isEmpty())
                return panel->Caption();
        return QAccessibleWidget::text(t);
    }
};

// Returning nullptr leaves the object to Qt's other factories. The Widget() == w test accepts the
// object only as the widget that stands for the control itself.
QAccessibleInterface* AccessibleFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (auto* panel = dynamic_cast<TPanel*>(w); panel && panel->Widget() == w)
        return new TAccessibleControl(w, QAccessible::Pane);
    if (auto* split = dynamic_cast<TSplitter*>(w); split && split->Widget() == w)
        return new TAccessibleControl(w, QAccessible::Splitter);
    return nullptr;
}

void InstallAccessibleFactory() {
    // The initialiser of the static runs once, so the constructors can call this freely without
    // installing the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFactory);
        return true;
    }();
    (void)installed;
}
}  // namespace

// ---- TPanel -----------------------------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner) : TWinControl<QFrame>(AOwner) {
    InstallAccessibleFactory();
    // The field initialiser alone sets no frame style, so the default bevel has to go through the
    // setter.
    SetBevelOuter(FBevelOuter);
}

void TPanel::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
    // The caption is the accessible name, so assistive tools must be told that it changed.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    FBevelOuter = bevel;
    switch (bevel) {
        case TPanelBevel::bvRaised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
        case TPanelBevel::bvLowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
        // bvNone and bvSpace both end here and draw no frame.
        default: setFrameStyle(QFrame::NoFrame); break;
    }
}

void TPanel::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    update();
}

void TPanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (FCaption.isEmpty())
        return;
    QPainter p(this);
    // contentsRect leaves out the frame, so the caption stays clear of the bevel painted before
    // it.
    p.drawText(contentsRect(), static_cast<int>(QtAlignmentOf(FAlignment)), FCaption);
}

// ---- TImage -----------------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {}

void TImage::SetPicture(const QImage& picture) {
    FPicture = picture;
    update();
}

void TImage::SetStretch(bool v) {
    FStretch = v;
    update();
}

void TImage::SetProportional(bool v) {
    FProportional = v;
    update();
}

void TImage::SetCenter(bool v) {
    FCenter = v;
    update();
}

// Stretch fills the control, and Proportional alone only shrinks. In a 100x100 control a 200x100
// picture becomes 100x50 with Proportional, with or without Stretch; a 40x20 picture stays 40x20
// with Proportional alone but becomes 100x50 with both. No picture gives a null rectangle.
QRect TImage::DestRect() const {
    if (FPicture.isNull())
        return QRect();
    QSize size = FPicture.size();
    const QSize area = this->size();
    if (FStretch)
        size = FProportional ? size.scaled(area, Qt::KeepAspectRatio) : area;
    else if (FProportional && (size.width() > area.width() || size.height() > area.height()))
        size = size.scaled(area, Qt::KeepAspectRatio);
    QRect r(QPoint(0, 0), size);
    // A picture wider than the control gets a negative left edge, so its middle shows: 200 wide in
    // 100 starts at -50.
    if (FCenter)
        r.moveCenter(rect().center());
    return r;
}

void TImage::paintEvent(QPaintEvent*) {
    if (FPicture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(DestRect(), FPicture);
}

// ---- TRadioGroup ------------------------------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl<QGroupBox>(AOwner) {
    // Click is raised when the selection changes, from the toggled handler in Rebuild and from
    // SetItemIndex.
    FClickOnMouse = false;
    // Rows as close as the class library sets them: the buttons' own height, no spacing.
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(8, 2, 8, 2);
    FItems.OnChange = [this] { Rebuild(); };
}

// Keeps FButtons parallel to FItems, one button for each item in the same order; the other methods
// index it by item. FUpdating mutes the toggled handlers, so restoring the selection raises no
// Click.
void TRadioGroup::Rebuild() {
    FUpdating = true;
    // Deleting a button also takes it out of the grid, so the layout needs no clearing.
    for (QRadioButton* b : FButtons)
        delete b;
    FButtons.clear();
    QGridLayout* grid = this->grid();
    const int count = FItems.Count();
    // Rounded up, and items run down the columns first: 5 items in 2 columns give 3 rows, with
    // item 3 at the top of the second column.
    const int rows = (count + FColumns - 1) / FColumns;
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(FItems[i], this);
        grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        // A change of selection toggles one button off and another on; reacting to the on side
        // alone gives one Click. The index is stored first, so an OnClick handler reads the new
        // value.
        QObject::connect(b, &QAbstractButton::toggled, [this, i](bool on) {
            if (on && !FUpdating) {
                FItemIndex = i;
                Raise([this] { Click(); });
            }
        });
        FButtons.push_back(b);
    }
    // A selection past the end of a shortened list is dropped without a Click.
    if (FItemIndex >= count)
        FItemIndex = -1;
    if (FItemIndex >= 0)
        FButtons[static_cast<size_t>(FItemIndex)]->setChecked(true);
    FUpdating = false;
    FitRows();
}

void TRadioGroup::FitRows() {
    // The group is never lower than its rows need, so no two buttons overlap; it grows at once.
    grid()->activate();
    const int needed = std::max(layout()->totalMinimumSize().height(), Constraints().MinHeight);
    setMinimumHeight(needed);
    if (Height() < needed)
        SetHeight(needed);
}

void TRadioGroup::changeEvent(QEvent* e) {
    TWinControl<QGroupBox>::changeEvent(e);
    // Both changes can alter the height of the buttons and so the height the rows need.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        FitRows();
}

// An index out of range clears the selection, and setting the current index again raises no Click.
void TRadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(FButtons.size()))
        index = -1;
    if (index == FItemIndex)
        return;
    FUpdating = true;
    if (FItemIndex >= 0) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // for the moment of unchecking.
        FButtons[static_cast<size_t>(FItemIndex)]->setAutoExclusive(false);
        FButtons[static_cast<size_t>(FItemIndex)]->setChecked(false);
        FButtons[static_cast<size_t>(FItemIndex)]->setAutoExclusive(true);
    }
    FItemIndex = index;
    if (index >= 0)
        FButtons[static_cast<size_t>(index)]->setChecked(true);
    // Ends before Click, so button changes made by a handler are noticed again.
    FUpdating = false;
    Click();
}

void TRadioGroup::SetColumns(int columns) {
    // Rebuild divides by the column count, so it must be at least 1.
    FColumns = qMax(1, columns);
    Rebuild();
}

// ---- TSplitter --------------------------------------------------------------------------------

TSplitter::TSplitter(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {
    InstallAccessibleFactory();
    FClickOnMouse = false;
    // Moves without a pressed button must arrive too, since MouseMove sets the resize cursor.
    setMouseTracking(true);
    SetWidth(3);
    SetAlign(alLeft);
}

TControl* TSplitter::Control() const {
    QWidget* parent = Parent();
    if (!parent || Align() == alNone || Align() == alClient)
        return nullptr;
    for (QObject* o : parent->children()) {
        auto* c = dynamic_cast<TControl*>(o);
        if (!c || c == this || c->Align() != Align() || !c->Visible() || c->Widget() != o)
            continue;
        // The edges must meet exactly: a left-docked control at 0 with width 100 belongs to a
        // splitter whose Left is 100.
        const bool beside = Align() == alLeft     ? c->Left() + c->Width() == Left()
                            : Align() == alRight  ? c->Left() == Left() + Width()
                            : Align() == alTop    ? c->Top() + c->Height() == Top()
                                                  : c->Top() == Top() + Height();
        if (beside)
            return c;
    }
    return nullptr;
}

void TSplitter::MoveBy(int delta) {
    TControl* control = Control();
    if (!control || delta == 0)
        return;
    // Towards the right or the bottom grows a control docked left or top, shrinks one docked right or bottom.
    const int growth = Align() == alLeft || Align() == alTop ? delta : -delta;
    // The room beyond the splitter: up to the far edge of the parent's client area less what is
    // docked on the far side.
    const auto* parentControl = dynamic_cast<TControl*>(Parent());
    const QRect area = parentControl ? parentControl->ClientRect() : Parent()->contentsRect();
    int farDocked = 0;
    const TAlign farSide = Align() == alLeft ? alRight : Align() == alRight ? alLeft : Align() == alTop ? alBottom : alTop;
    for (QObject* o : Parent()->children())
        if (auto* c = dynamic_cast<TControl*>(o); c && c->Widget() == o && c->Align() == farSide && c->Visible())
            farDocked += SizeOf(c);
    const int room = Align() == alLeft   ? area.x() + area.width() - farDocked - (Left() + Width())
                     : Align() == alRight ? Left() - area.x() - farDocked
                     : Align() == alTop   ? area.y() + area.height() - farDocked - (Top() + Height())
                                          : Top() - area.y() - farDocked;
    const int size = SizeOf(control);
    // With size 100, MinSize 30 and room 217 the result stays within 30 and 287. Taking size into
    // both bounds keeps the lower one from passing the upper, and a control already below MinSize
    // is not forced to grow.
    const int wanted = qBound(qMin(size, FMinSize), size + growth, qMax(size, size + room - FMinSize));
    if (wanted == size)
        return;
    if (Vertical())
        control->SetWidth(wanted);
    else
        control->SetHeight(wanted);
    Raise([this] {
        if (OnMoved)
            OnMoved(this);
    });
}

// Parent coordinates are used because the bar moves during the drag, which would shift positions
// measured in its own.
int TSplitter::ParentPos(int X, int Y) const {
    const QPoint p = Widget()->mapToParent(QPoint(X, Y));
    return Vertical() ? p.x() : p.y();
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft && Control()) {
        FDragging = true;
        FDragFrom = ParentPos(X, Y);
    }
    TWinControl<QWidget>::MouseDown(Button, Shift, X, Y);
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y) {
    setCursor(Vertical() ? Qt::SplitHCursor : Qt::SplitVCursor);
    if (FDragging) {
        const int at = ParentPos(X, Y);
        const int before = Vertical() ? Left() : Top();
        MoveBy(at - FDragFrom);
        // Advances by the distance the bar really moved, not the pointer. If a bar pressed at 101
        // is stopped after 30 of 100 pixels, the origin becomes 131, and the bar turns back only
        // once the pointer is before that point.
        FDragFrom += (Vertical() ? Left() : Top()) - before;
    }
    TWinControl<QWidget>::MouseMove(Shift, X, Y);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft)
        FDragging = false;
    TWinControl<QWidget>::MouseUp(Button, Shift, X, Y);
}

void TSplitter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}

// ---- TTimer -----------------------------------------------------------------------------------

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Timer(); });
    Update();
}

void TTimer::Timer() {
    // A tick during destruction must not reach the handler.
    if (OnTimer && !(ComponentState() & csDestroying))
        Guarded(this, [this] { OnTimer(this); });
}

void TTimer::SetEnabled(bool enabled) {
    FEnabled = enabled;
    Update();
}

void TTimer::SetInterval(int interval) {
    FInterval = interval;
    Update();
}

void TTimer::Update() {
    // An interval of 0 or less stops the timer, as a QTimer at 0 would fire on each pass of the
    // event loop. Starting a running timer restarts it, so setting either property begins a full
    // interval again.
    if (FEnabled && FInterval > 0)
        FTimer.start(FInterval);
    else
        FTimer.stop();
}
