#pragma once
// Menus: TMenuItem (a Qt action with its sub-items), TMainMenu (a form's menu bar) and TPopupMenu
// (a context menu). A caption of "-" makes a separator. Items carry Tag like every component.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <memory>
#include <vector>

#include "ControlsUnit.h"

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool Enabled() const { return FAction->isEnabled(); }
    void SetEnabled(bool enabled) { FAction->setEnabled(enabled); }
    bool Visible() const { return FAction->isVisible(); }
    void SetVisible(bool visible) { FAction->setVisible(visible); }
    bool Checked() const { return FAction->isChecked(); }
    void SetChecked(bool checked);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut shortcut);
    QString Hint() const { return FAction->statusTip(); }
    void SetHint(const QString& hint) { FAction->setStatusTip(hint); }
    bool IsLine() const { return FCaption == QLatin1String("-"); }

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.at(static_cast<size_t>(index)); }
    TMenuItem* Parent() const { return FParent; }
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    // The sub-item of that caption (ignoring "&"), or nullptr.
    TMenuItem* Find(const QString& caption) const;

    // Raises OnClick; also what choosing the item does.
    virtual void Click();
    QAction* Action() const { return FAction.get(); }

    TNotifyEvent OnClick;

protected:
    // The widget the sub-items' actions are added to (created on demand).
    virtual QWidget* Container();
    friend class TMainMenu;
    friend class TPopupMenu;

private:
    std::unique_ptr<QAction> FAction;
    std::unique_ptr<QMenu> FSubMenu;
    QWidget* FRootContainer = nullptr;
    QString FCaption;
    TShortCut FShortCut = 0;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
};

// A form's menu bar; TForm::SetMenu places it.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;
    TMenuItem* Items() const { return FItems; }
    QMenuBar* MenuBar() const { return FBar; }

private:
    QPointer<QMenuBar> FBar;
    TMenuItem* FItems;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    TMenuItem* Items() const { return FItems; }
    QMenu* Menu() const { return FMenu.get(); }
    // Raises OnPopup and shows the menu at the screen position.
    void Popup(int X, int Y);

    TNotifyEvent OnPopup;

private:
    std::unique_ptr<QMenu> FMenu;
    TMenuItem* FItems;
};
