#pragma once
// KVTrayIcon: an icon with a hint and a pop-up menu in the notification area of the task bar.
// A single click raises OnClick once the double-click time has passed; a double click raises only
// OnDblClick; the right button pops up PopupMenu at the cursor.

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "ApplicationUnit.h"

class QSystemTrayIcon;
class TPopupMenu;
class TTimer;

// The mouse notifications the notification area sends for an icon.
enum class TTrayMouse { LeftButtonDown, LeftButtonDblClick, RightButtonDown };

class KVTrayIcon : public TComponent {
public:
    explicit KVTrayIcon(TComponent* AOwner);
    ~KVTrayIcon() override;

    QIcon Icon() const { return FIcon; }
    void SetIcon(const QIcon& icon);
    bool HideTask() const { return FHideTask; }
    void SetHideTask(bool hide);
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint);
    bool IconVisible() const { return FIconVisible; }
    void SetIconVisible(bool visible);
    // The menu of the right button; cleared when the menu is destroyed.
    TPopupMenu* PopupMenu() const { return FPopupMenuAlive ? FPopupMenu : nullptr; }
    void SetPopupMenu(TPopupMenu* menu);

    // The tip handed to the notification area: the hint cut to 63 characters.
    QString TipText() const { return FHint.left(63); }
    // The icon shown: Icon, or the default icon while Icon is empty.
    QIcon ShownIcon() const;
    // A mouse notification from the notification area.
    void TrayMouse(TTrayMouse message);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

private:
    void ClickTimer(TObject* Sender);
    void Update();

    QIcon FIcon;
    QIcon FDefaultIcon;
    bool FHideTask = false;
    QString FHint;
    bool FIconVisible = false;
    TPopupMenu* FPopupMenu = nullptr;
    QPointer<QMenu> FPopupMenuAlive;  // goes null with the menu
    TTimer* FClickTimer;
    bool FDoubleClicked = false;
    std::unique_ptr<QSystemTrayIcon> FTray;
};
