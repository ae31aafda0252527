/*
 * Builds menus as a tree of items, each owning a Qt action. Insert and Remove keep three things in
 * step: the item list, the parent link and the actions on the container widget. That container is
 * the menu bar or popup menu for a root item, and a submenu made on first use for the others.
 */
#include "MenusUnit.h"

#include <QKeySequence>
#include <algorithm>

namespace {
// "&File" becomes "File" and "Save && Exit" becomes "Save & Exit"; a lone "&" at the end is kept.
QString WithoutAmpersands(const QString& s) {
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&') && i + 1 < s.size()) {
            ++i;
        }
        out += s[i];
    }
    return out;
}
}  // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FAction(std::make_unique<QAction>()) {
    QObject::connect(FAction.get(), &QAction::triggered, [this] { Guarded(this, [this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
    // Each sub-item's destructor removes it from FItems through FParent, which is what ends this
    // loop.
    while (!FItems.empty())
        delete FItems.back();
    if (FParent)
        FParent->Remove(this);
}

void TMenuItem::SetCaption(const QString& caption) {
    FCaption = caption;
    // IsLine reads FCaption, so the caption must be stored first.
    FAction->setSeparator(IsLine());
    FAction->setText(caption);
}

void TMenuItem::SetChecked(bool checked) {
    FAction->setCheckable(true);
    FAction->setChecked(checked);
}

void TMenuItem::SetShortCut(TShortCut shortcut) {
    FShortCut = shortcut;
    FAction->setShortcut(QKeySequence(ShortCutToText(shortcut)));
    FAction->setShortcutContext(Qt::WindowShortcut);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

QWidget* TMenuItem::Container() {
    if (FRootContainer)
        return FRootContainer;
    if (!FSubMenu) {
        FSubMenu = std::make_unique<QMenu>();
        FAction->setMenu(FSubMenu.get());
    }
    return FSubMenu.get();
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    // Detaching comes before clamping because it can shorten this very list: re-adding an item of
    // a three-item menu asks for index 3 and gets 2.
    if (item->FParent)
        item->FParent->Remove(item);
    index = std::clamp(index, 0, Count());
    QWidget* c = Container();
    // With a null action to insert before, Qt appends.
    QAction* before = index < Count() ? FItems[static_cast<size_t>(index)]->Action() : nullptr;
    c->insertAction(before, item->Action());
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    Container()->removeAction(item->Action());
    item->FParent = nullptr;
}

TMenuItem* TMenuItem::Find(const QString& caption) const {
    const QString wanted = WithoutAmpersands(caption);
    for (TMenuItem* item : FItems)
        if (WithoutAmpersands(item->Caption()).compare(wanted, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

void TMenuItem::Click() {
    if (OnClick)
        OnClick(this);
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner) {
    FBar = new QMenuBar(dynamic_cast<QWidget*>(AOwner));
    FBar->hide();
    FItems = new TMenuItem(nullptr);
    FItems->FRootContainer = FBar;
}

TMainMenu::~TMainMenu() {
    // Items go before the bar, since each one takes its action off the bar as it leaves. FBar is a
    // QPointer, so it is null if Qt has already deleted the bar.
    delete FItems;
    delete FBar;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FMenu(std::make_unique<QMenu>()) {
    FItems = new TMenuItem(nullptr);
    FItems->FRootContainer = FMenu.get();
}

TPopupMenu::~TPopupMenu() {
    // FMenu, a member, outlives this body, so the items can still remove their actions from it.
    delete FItems;
}

void TPopupMenu::Popup(int X, int Y) {
    // The handler runs before the menu is shown, so it can still change the items.
    if (OnPopup)
        OnPopup(this);
    FMenu->popup(QPoint(X, Y));
}
