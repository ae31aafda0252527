/*
 * Shows an icon in the system tray and turns its activation signals into click, double-click and
 * pop-up menu actions. The QSystemTrayIcon exists just while the icon is visible; hint and icon
 * are kept in fields, so they can be set earlier and are applied on showing. TrayMouse starts
 * FClickTimer on a click, and ClickTimer decides later, from FDoubleClicked, whether OnClick is
 * raised.
 */
#include "KVTrayIconUnit.h"

#include <QCursor>
#include <QStyle>
#include <QSystemTrayIcon>

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "MenusUnit.h"

KVTrayIcon::KVTrayIcon(TComponent* AOwner) : TComponent(AOwner), FClickTimer(new TTimer(this)) {
    FDefaultIcon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    FClickTimer->SetEnabled(false);
    FClickTimer->SetInterval(QApplication::doubleClickInterval());
    FClickTimer->OnTimer = MakeHandler(this, &KVTrayIcon::ClickTimer);
}

KVTrayIcon::~KVTrayIcon() {
    // Destroying the tray icon also ends the connection whose lambda holds this.
    SetIconVisible(false);
}

QIcon KVTrayIcon::ShownIcon() const {
    return FIcon.isNull() ? FDefaultIcon : FIcon;
}

void KVTrayIcon::Update() {
    // While hidden there is nothing to update; SetIconVisible calls this again once it has created
    // the tray icon.
    if (!FTray)
        return;
    FTray->setToolTip(TipText());
    FTray->setIcon(ShownIcon());
}

void KVTrayIcon::SetIcon(const QIcon& icon) {
    FIcon = icon;
    Update();
}

void KVTrayIcon::SetHint(const QString& hint) {
    FHint = hint;
    Update();
}

void KVTrayIcon::SetIconVisible(bool visible) {
    FIconVisible = visible;
    if (!visible) {
        FTray.reset();
        return;
    }
    if (!FTray) {
        FTray = std::make_unique<QSystemTrayIcon>();
        QObject::connect(FTray.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            switch (reason) {
            case QSystemTrayIcon::Trigger:
                TrayMouse(TTrayMouse::LeftButtonDown);
                break;
            case QSystemTrayIcon::DoubleClick:
                TrayMouse(TTrayMouse::LeftButtonDblClick);
                break;
            case QSystemTrayIcon::Context:
                TrayMouse(TTrayMouse::RightButtonDown);
                break;
            default:
                break;
            }
        });
    }
    Update();
    FTray->show();
}

void KVTrayIcon::SetPopupMenu(TPopupMenu* menu) {
    FPopupMenu = menu;
    // FPopupMenu alone would dangle after the menu is destroyed, so PopupMenu tests this QPointer
    // first.
    FPopupMenuAlive = menu ? menu->Menu() : nullptr;
}

void KVTrayIcon::SetHideTask(bool hide) {
    FHideTask = hide;
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (!main)
        return;
    // Changing a window flag hides a Qt window, so the visible state is read first and the window
    // is shown again afterwards.
    const bool shown = main->isVisible();
    main->setWindowFlag(Qt::Tool, hide);
    if (shown)
        main->show();
}

void KVTrayIcon::TrayMouse(TTrayMouse message) {
    Guarded(this, [&] {
        switch (message) {
        case TTrayMouse::LeftButtonDown:
            FClickTimer->SetEnabled(true);
            break;
        case TTrayMouse::LeftButtonDblClick:
            FDoubleClicked = true;
            if (OnDblClick)
                OnDblClick(this);
            break;
        case TTrayMouse::RightButtonDown:
            if (TPopupMenu* menu = PopupMenu()) {
                const QPoint at = QCursor::pos();
                menu->Popup(at.x(), at.y());
            }
            break;
        }
    });
}

void KVTrayIcon::ClickTimer(TObject*) {
    // Stopping the timer makes it one-shot: one click gives at most one OnClick.
    FClickTimer->SetEnabled(false);
    if (!FDoubleClicked && OnClick)
        OnClick(this);
    FDoubleClicked = false;
}
