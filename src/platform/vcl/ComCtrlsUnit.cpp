/*
 * Puts tabbed pages, a tree, a progress bar, a tool bar, a status bar and a calendar on top of Qt
 * widgets, turning Qt signals into On... callbacks run through Raise. Tab sheets and their page
 * control keep each other in step: the sheet stores caption and visibility, and the control
 * applies them when the sheet joins. Page changes made by the user are checked before Qt sees the
 * input, while FSetting mutes changes made by code. Tree nodes are created through NewNode, which
 * the casts from Qt items to TTreeNode rely on. Tool buttons register with their bar and redraw
 * themselves from its image list and caption setting.
 */
#include "ComCtrlsUnit.h"

#include <QLabel>
#include <QTabBar>
#include <QWheelEvent>

#include "MenusUnit.h"

// ---- TTabSheet, TPageControl ------------------------------------------------------------------

void TTabSheet::SetCaption(const QString& caption) {
    // The caption is kept even without a page control, because InsertPage reads it when the sheet
    // joins one.
    FCaption = caption;
    if (FPageControl && PageIndex() >= 0)
        FPageControl->setTabText(PageIndex(), caption);
}

// Moves the sheet between page controls: it leaves the old one, records the new one, then joins it
// as a tab. Setting the same control again returns early, so the sheet keeps its place. Passing
// nullptr just takes it off.
void TTabSheet::SetPageControl(TPageControl* pageControl) {
    if (pageControl == FPageControl)
        return;
    if (FPageControl)
        FPageControl->RemovePage(this);
    FPageControl = pageControl;
    if (pageControl)
        pageControl->InsertPage(this);
}

void TTabSheet::SetParent(QWidget* parent) {
    if (auto* pageControl = dynamic_cast<TPageControl*>(parent))
        SetPageControl(pageControl);
    else {
        // The sheet leaves its page control before it gets an ordinary parent; otherwise the
        // control would go on counting a page that lives elsewhere.
        SetPageControl(nullptr);
        TControl::SetParent(parent);
    }
}

// Gives the tab position, or -1 when the sheet is on no page control. Callers test for that before
// touching a tab.
int TTabSheet::PageIndex() const {
    return FPageControl ? FPageControl->indexOf(const_cast<TTabSheet*>(this)) : -1;
}

void TTabSheet::SetTabVisible(bool visible) {
    // Remembered here so that InsertPage can hide the tab of a sheet that was made invisible
    // before it joined.
    FTabVisible = visible;
    if (FPageControl && PageIndex() >= 0)
        FPageControl->setTabVisible(PageIndex(), visible);
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl<QTabWidget>(AOwner) {
    FClickOnMouse = false;
    // Clicks and arrow keys on the tabs go to the tab bar, a widget of its own, so eventFilter has
    // to watch it to ask CanChange beforehand.
    tabBar()->installEventFilter(this);
    // Qt emits currentChanged for changes by the user and by code alike. FSetting tells them
    // apart, so code that switches pages must hold it true meanwhile.
    QObject::connect(this, &QTabWidget::currentChanged, [this](int) {
        if (!FSetting)
            Raise([this] { Change(); });
    });
}

// Adding the first tab makes it current, and hiding a current tab can move the selection. Both
// emit currentChanged, which FSetting keeps from reaching OnChange.
void TPageControl::InsertPage(TTabSheet* page) {
    FSetting = true;
    addTab(page, page->FCaption);
    setTabVisible(indexOf(page), page->FTabVisible);
    FSetting = false;
}

void TPageControl::RemovePage(TTabSheet* page) {
    FSetting = true;
    removeTab(indexOf(page));
    // removeTab neither deletes the page nor clears its parent, so the sheet is detached by hand.
    // It lives on without a parent, and whoever removed it decides what becomes of it.
    page->setParent(nullptr);
    FSetting = false;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    FSetting = true;
    setCurrentWidget(page);
    FSetting = false;
}

void TPageControl::SetActivePageIndex(int index) {
    FSetting = true;
    setCurrentIndex(index);
    FSetting = false;
}

// Runs OnChanging with allow starting as true, so a page control without a handler permits the
// change. A false result from Raise counts as a refusal, whatever the handler left in allow.
bool TPageControl::CanChange() {
    bool allow = true;
    if (OnChanging && !Raise([&] { OnChanging(this, allow); }))
        return false;
    return allow;
}

void TPageControl::Change() {
    if (OnChange)
        OnChange(this);
}

// Returning true swallows the event, so the tab bar does not act on it and the page stays. That is
// why the results are inverted: a refused change gives !false, which is true.
bool TPageControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tabBar())
        return QTabWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            const int index = tabBar()->tabAt(m->position().toPoint());
            // Asks just for a left press on another, enabled tab. A press on the current tab or
            // beside the tabs changes no page and must not raise OnChanging.
            if (m->button() == Qt::LeftButton && index >= 0 && index != currentIndex() && tabBar()->isTabEnabled(index))
                return !CanChange();
            return false;
        }
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home ||
                k == Qt::Key_End)
                return !CanChange();
            return false;
        }
        // The wheel over the tab bar could switch pages without CanChange being asked, so it is
        // swallowed.
        case QEvent::Wheel: return true;
        default: return false;
    }
}

// Covers the Ctrl key combinations that reach the page control itself rather than the tab bar. A
// refused one is accepted, which keeps it from travelling on to the parent widget.
void TPageControl::keyPressEvent(QKeyEvent* e) {
    const bool pageKey = (e->modifiers() & Qt::ControlModifier) &&
                         (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_PageUp ||
                          e->key() == Qt::Key_PageDown);
    if (pageKey && !CanChange()) {
        e->accept();
        return;
    }
    TWinControl<QTabWidget>::keyPressEvent(e);
}

// ---- TTreeNode, TTreeNodes, TTreeView ---------------------------------------------------------

void TTreeNode::SetImageIndex(int index) {
    FImageIndex = index;
    UpdateIcon();
}

void TTreeNode::SetSelectedIndex(int index) {
    FSelectedIndex = index;
    UpdateIcon();
}

// Builds the icon from the image list the tree has at this moment. A node outside a tree, a tree
// without images or a negative image index clears it.
void TTreeNode::UpdateIcon() {
    TTreeView* tree = TreeView();
    TImageList* images = tree ? tree->Images() : nullptr;
    if (!images || FImageIndex < 0) {
        setIcon(0, QIcon());
        return;
    }
    QIcon icon = images->GetIcon(FImageIndex);
    TBitmap selected;
    // The second picture is stored under the Selected mode, so Qt swaps it in by itself while the
    // node is selected. Without one, Qt derives the selected look from the normal picture.
    if (FSelectedIndex >= 0 && images->GetBitmap(FSelectedIndex, selected))
        icon.addPixmap(selected, QIcon::Selected);
    setIcon(0, icon);
}

// Counts the ancestors: a top-level node has level 0, its grandchild level 2.
int TTreeNode::Level() const {
    int level = 0;
    for (const QTreeWidgetItem* p = parent(); p; p = p->parent())
        ++level;
    return level;
}

// Top-level nodes have no parent item, so the tree itself is asked for their position. A node in
// no tree gives -1.
int TTreeNode::Index() const {
    if (parent())
        return parent()->indexOfChild(const_cast<TTreeNode*>(this));
    return treeWidget() ? treeWidget()->indexOfTopLevelItem(const_cast<TTreeNode*>(this)) : -1;
}

// For the last sibling i + 1 is past the end, where Qt returns nullptr, so no range check is
// needed.
TTreeNode* TTreeNode::GetNextSibling() const {
    const int i = Index();
    if (parent())
        return static_cast<TTreeNode*>(parent()->child(i + 1));
    return treeWidget() ? static_cast<TTreeNode*>(treeWidget()->topLevelItem(i + 1)) : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
    const int i = Index();
    if (i <= 0)
        return nullptr;
    if (parent())
        return static_cast<TTreeNode*>(parent()->child(i - 1));
    return treeWidget() ? static_cast<TTreeNode*>(treeWidget()->topLevelItem(i - 1)) : nullptr;
}

// Walks depth first: the first child, else the next sibling, else the next sibling of the nearest
// ancestor that has one. With A holding B and C, followed by D, the order is A, B, C, D: from C
// the loop climbs to A and finds D.
TTreeNode* TTreeNode::GetNext() const {
    if (HasChildren())
        return GetFirstChild();
    for (const TTreeNode* n = this; n; n = n->Parent())
        if (TTreeNode* s = n->GetNextSibling())
            return s;
    return nullptr;
}

// Counts GetNext steps from the first node, so the cost grows with the node's position. In the
// order A, B, C, D, node D gives 3.
int TTreeNode::AbsoluteIndex() const {
    TTreeView* tree = TreeView();
    if (!tree)
        return -1;
    int i = 0;
    for (TTreeNode* n = tree->Items().GetFirstNode(); n; n = n->GetNext(), ++i)
        if (n == this)
            return i;
    return -1;
}

void TTreeNode::Expand(bool recurse) {
    setExpanded(true);
    // Count is read again on each round, so children that an OnExpanding handler adds while the
    // node opens are expanded too. The recursion goes on below a node whose expansion was refused.
    if (recurse)
        for (int i = 0; i < Count(); ++i)
            Item(i)->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
    setExpanded(false);
    if (recurse)
        for (int i = 0; i < Count(); ++i)
            Item(i)->Collapse(true);
}

bool TTreeNode::Selected() const {
    return treeWidget() && treeWidget()->currentItem() == this;
}

void TTreeNode::SetSelected(bool selected) {
    if (!treeWidget())
        return;
    // Selection here means the tree's current item. Deselecting clears it just when this node
    // holds it, so another node's selection is left alone.
    if (selected)
        treeWidget()->setCurrentItem(this);
    else if (Selected())
        treeWidget()->setCurrentItem(nullptr);
}

// Opens the ancestors, not the node itself, and then scrolls to it.
void TTreeNode::MakeVisible() {
    for (QTreeWidgetItem* p = parent(); p; p = p->parent())
        p->setExpanded(true);
    if (treeWidget())
        treeWidget()->scrollToItem(this);
}

TTreeView* TTreeNode::TreeView() const {
    return dynamic_cast<TTreeView*>(treeWidget());
}

void TTreeNode::DeleteChildren() {
    // takeChildren hands the children over to the caller, who must free them. Each node's
    // destructor frees its own descendants, so pointers to any node below this one dangle
    // afterwards.
    qDeleteAll(takeChildren());
}

// The shared way to create a node. A null parent means the top level and a negative index means
// the end: with three children, -1 inserts at 3. Text and data are set before insertion, so the
// tree gets a finished node, which it then owns.
TTreeNode* TTreeNodes::NewNode(QTreeWidgetItem* parent, int index, const QString& text, void* data) {
    auto* node = new TTreeNode;
    node->setText(0, text);
    node->FData = data;
    if (parent)
        parent->insertChild(index < 0 ? parent->childCount() : index, node);
    else
        FOwner->insertTopLevelItem(index < 0 ? FOwner->topLevelItemCount() : index, node);
    return node;
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const QString& text, void* data) {
    // The parent of a top-level sibling is nullptr, which NewNode reads as the top level, so both
    // cases share one path.
    return NewNode(sibling ? sibling->parent() : nullptr, -1, text, data);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const QString& text, void* data) {
    return NewNode(parent, -1, text, data);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const QString& text) {
    return NewNode(parent, 0, text, nullptr);
}

// Inserting at the sibling's own index pushes the sibling one place down. Without a sibling the
// node goes to the end of the top level.
TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const QString& text) {
    if (!sibling)
        return Add(nullptr, text);
    return NewNode(sibling->parent(), sibling->Index(), text, nullptr);
}

void TTreeNodes::Clear() {
    FOwner->clear();
}

int TTreeNodes::Count() const {
    int n = 0;
    for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext())
        ++n;
    return n;
}

// Walks from the first node on each call, so looping over all indexes takes quadratic time;
// GetNext is cheaper for a full pass. An index outside the tree gives nullptr.
TTreeNode* TTreeNodes::Item(int absoluteIndex) const {
    int i = 0;
    for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext(), ++i)
        if (i == absoluteIndex)
            return node;
    return nullptr;
}

TTreeNode* TTreeNodes::GetFirstNode() const {
    return static_cast<TTreeNode*>(FOwner->topLevelItem(0));
}

// Calls may be nested: painting stops at the first BeginUpdate and resumes at the matching last
// EndUpdate. Two begins raise the count to 2, the first end lowers it to 1 and the second turns
// painting on.
void TTreeNodes::BeginUpdate() {
    if (FUpdateCount++ == 0)
        FOwner->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate() {
    // The test against 0 ignores a surplus call, which would otherwise drive the count negative
    // and upset the next pair.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        FOwner->setUpdatesEnabled(true);
}

TTreeView::TTreeView(TComponent* AOwner) : TWinControl<QTreeWidget>(AOwner) {
    setHeaderHidden(true);
    setColumnCount(1);
    // current is nullptr when the tree loses its current item, so OnChange handlers must be ready
    // for a null node.
    QObject::connect(this, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (OnChange)
            Raise([&] { OnChange(this, static_cast<TTreeNode*>(current)); });
    });
    // Qt reports an expansion after it has happened, so a refusal is carried out by closing the
    // node again. OnExpanded follows just when the node may stay open.
    QObject::connect(this, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) {
        auto* node = static_cast<TTreeNode*>(item);
        bool allow = true;
        if (OnExpanding && !Raise([&] { OnExpanding(this, node, allow); }))
            allow = false;
        if (!allow) {
            // Without the blocker, closing the refused node would raise OnCollapsed for an
            // expansion the program never accepted.
            const QSignalBlocker block(this);
            item->setExpanded(false);
            return;
        }
        if (OnExpanded)
            Raise([&] { OnExpanded(this, node); });
    });
    QObject::connect(this, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) {
        if (OnCollapsed)
            Raise([&] { OnCollapsed(this, static_cast<TTreeNode*>(item)); });
    });
}

void TTreeView::SetSelected(TTreeNode* node) {
    setCurrentItem(node);
}

// ---- TProgressBar -----------------------------------------------------------------------------

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl<QProgressBar>(AOwner) {
    setRange(0, 100);
    // QProgressBar starts in a reset state below its minimum; setting 0 gives Position a value
    // within the range from the start.
    setValue(0);
    setTextVisible(false);
}

// ---- TToolBar, TToolButton --------------------------------------------------------------------

TToolBar::TToolBar(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {
    FLayout = new QHBoxLayout(this);
    FLayout->setContentsMargins(2, 2, 2, 2);
    FLayout->setSpacing(0);
    // The stretch stays the last layout item and pushes the controls to the left.
    FLayout->addStretch(1);
}

void TToolBar::InsertControl(QWidget* control) {
    if (FLayout->indexOf(control) >= 0)
        return;
    // Inserts ahead of the stretch: with two buttons and the stretch the count is 3, so the new
    // control goes to index 2.
    FLayout->insertWidget(FLayout->count() - 1, control);
}

void TToolBar::SetImages(TImageList* images) {
    FImages = images;
    // Buttons hold no image list of their own and read the bar's in UpdateLook, so each one has to
    // be refreshed. The list does not own the buttons.
    for (TToolButton* b : FButtons)
        b->UpdateLook();
}

void TToolBar::SetShowCaptions(bool show) {
    FShowCaptions = show;
    for (TToolButton* b : FButtons)
        b->UpdateLook();
}

TToolButton::TToolButton(TComponent* AOwner) : TWinControl<QToolButton>(AOwner) {
    // Click comes from Qt's clicked signal; a second one from the mouse release would run OnClick
    // twice.
    FClickOnMouse = false;
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    QObject::connect(this, &QAbstractButton::clicked, [this] { Raise([this] { Click(); }); });
    if (TToolBar* bar = ToolBar()) {
        bar->InsertControl(this);
        bar->FButtons.push_back(this);
    }
    UpdateLook();
}

// Leaves the bar's list so that it holds no dangling pointer. When QWidget frees the children of a
// bar being destroyed, the TToolBar part is already gone, the cast gives nullptr and the dead list
// is not touched.
TToolButton::~TToolButton() {
    if (TToolBar* bar = ToolBar())
        std::erase(bar->FButtons, this);
}

TToolBar* TToolButton::ToolBar() const {
    return dynamic_cast<TToolBar*>(parentWidget());
}

void TToolButton::SetParent(QWidget* parent) {
    // Must come before the parent changes, since ToolBar looks at the current parent and would no
    // longer find the old bar.
    if (TToolBar* old = ToolBar())
        std::erase(old->FButtons, this);
    TControl::SetParent(parent);
    if (TToolBar* bar = ToolBar()) {
        bar->InsertControl(this);
        bar->FButtons.push_back(this);
    }
    UpdateLook();
}

void TToolButton::SetCaption(const QString& caption) {
    FCaption = caption;
    UpdateLook();
}

void TToolButton::SetImageIndex(int index) {
    FImageIndex = index;
    UpdateLook();
}

void TToolButton::SetStyle(TToolButtonStyle style) {
    FStyle = style;
    setCheckable(style == TToolButtonStyle::tbsCheck);
    UpdateLook();
}

void TToolButton::SetDropdownMenu(TPopupMenu* menu) {
    FDropdownMenu = menu;
    setMenu(menu ? menu->Menu() : nullptr);
    // MenuButtonPopup splits off an arrow for the menu, so the main part of the button still
    // clicks.
    setPopupMode(menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}

// Derives icon, text and layout from the button's own fields and its bar, so every change of
// either has to end here.
void TToolButton::UpdateLook() {
    const bool separator = FStyle == TToolButtonStyle::tbsSeparator || FStyle == TToolButtonStyle::tbsDivider;
    TToolBar* bar = ToolBar();
    TImageList* images = bar ? bar->Images() : nullptr;
    setIcon(images && !separator ? images->GetIcon(FImageIndex) : QIcon());
    setText(separator ? QString() : FCaption);
    // Captions show when the bar asks for them, and also without a bar or images, since the button
    // would otherwise be blank. With images and captions off it is icon only; with both on, the
    // text goes below the icon.
    const bool captions = !bar || bar->ShowCaptions() || !images;
    setToolButtonStyle(captions ? (images ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly) : Qt::ToolButtonIconOnly);
    if (separator)
        setFixedWidth(8);
}

// ---- TStatusBar -------------------------------------------------------------------------------

QString TStatusPanel::Text() const {
    return FLabel->text();
}

void TStatusPanel::SetText(const QString& text) {
    FLabel->setText(text);
}

int TStatusPanel::Width() const {
    return FLabel->width();
}

void TStatusPanel::SetWidth(int width) {
    FLabel->setFixedWidth(width);
}

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {
    FLayout = new QHBoxLayout(this);
    FLayout->setContentsMargins(2, 1, 2, 1);
    // The simple-text label comes first in the layout and the stretch last. Panels go between
    // them, and a hidden label takes no room.
    FSimple = new QLabel(this);
    FSimple->hide();
    FLayout->addWidget(FSimple, 1);
    FLayout->addStretch(1);
}

TStatusBar::~TStatusBar() = default;

TStatusPanel* TStatusBar::AddPanel() {
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setFixedWidth(50);
    FLayout->insertWidget(FLayout->count() - 1, label);
    // A panel added in simple mode stays hidden until SetSimplePanel(false) shows it.
    label->setVisible(!FSimplePanel);
    // The panel object is held by pointer, so the address returned here survives growth of the
    // vector. The label belongs to the status bar as its child widget.
    FPanels.push_back(std::make_unique<TStatusPanel>(label));
    return FPanels.back().get();
}

// Shows either the simple text or the panels. The hidden side keeps its texts, so switching back
// loses nothing.
void TStatusBar::SetSimplePanel(bool simple) {
    FSimplePanel = simple;
    FSimple->setVisible(simple);
    for (auto& p : FPanels)
        p->Label()->setVisible(!simple);
}

QString TStatusBar::SimpleText() const {
    return FSimple->text();
}

void TStatusBar::SetSimpleText(const QString& text) {
    FSimple->setText(text);
}

// ---- TMonthCalendar ---------------------------------------------------------------------------

TMonthCalendar::TMonthCalendar(TComponent* AOwner) : TWinControl<QCalendarWidget>(AOwner) {
    // Click is taken from the calendar's clicked signal, which reports days, so a release
    // elsewhere on the calendar does not count as a click.
    FClickOnMouse = false;
    QObject::connect(this, &QCalendarWidget::clicked, [this](QDate) { Raise([this] { Click(); }); });
    QObject::connect(this, &QCalendarWidget::activated, [this](QDate) { Raise([this] { DblClick(); }); });
    QObject::connect(this, &QCalendarWidget::selectionChanged, [this] { Raise([this] { Change(); }); });
}

void TMonthCalendar::Change() {
    if (OnChange)
        OnChange(this);
}
