#pragma once
// The data source of every business window. Activated, it follows its dataset's state: browsing,
// the window's navigation and action buttons are enabled and its edit controls are read-only in
// the browse colour; editing or inserting, only save and cancel are enabled and the controls are
// editable in the edit colour. The user's rights keep the action buttons off. Each control's Tag
// chooses what happens to it; a master/detail bill window switches only its header controls
// (IS_MASTER_CHANGE, Tags below 500) or only its line controls (IS_DETAIL_CHANGE, 500 and above).

#include <QPointer>

#include "ButtonsUnit.h"
#include "ComCtrlsUnit.h"
#include "DataSourceUnit.h"
#include "KVQueryLinksUnit.h"

class TKVDataSource : public TDataSource, public IKVStateFollower {
public:
    // AutoEdit off: windows start editing themselves.
    explicit TKVDataSource(TComponent* AOwner);

    TColor BrowseColor() const { return FBrowseColor; }
    void SetBrowseColor(TColor color) { FBrowseColor = color; }
    TColor ColorOnFocus() const { return FColorOnFocus; }
    void SetColorOnFocus(TColor color) { FColorOnFocus = color; }
    TColor EditColor() const { return FEditColor; }
    void SetEditColor(TColor color) { FEditColor = color; }
    bool ActiveColor() const override { return FActiveColor; }
    void SetActiveColor(bool follow) override { FActiveColor = follow; }

    // The first call puts DoStateChange in front of the window's OnStateChange handler (set it
    // before) and applies the state at once; later calls do nothing.
    void Activate();
    // While ActiveColor: controls, buttons and rights for the state; then the window's handler.
    void DoStateChange();
    // Switches the owner window's controls for the current state, in component order.
    void UpdateControls();
    // The add, edit, print, check and delete buttons stay enabled only when their right allows.
    void ApplyRights();
    // The add, edit, print, check and delete buttons are enabled exactly by their rights.
    void EnableButtonsByRights();

    // Tool buttons of the window.
    QPointer<TToolButton> ButtonNew, ButtonAdd, ButtonEdit, ButtonPrint, ButtonCheck, ButtonDelete, ButtonCancel,
        ButtonSave, ButtonFind, ButtonPrior, ButtonNext, ButtonFirst, ButtonLast, ButtonOther;
    // The user's rights for the window.
    bool RightAdd = true, RightEdit = true, RightPrint = true, RightCheck = true, RightDelete = true;
    // Buttons of popup windows.
    QPointer<TBitBtn> Button_Add, Button_New, Button_Edit, Button_Delete, Button_Find, Button_Print, Button_Check,
        Button_Save, Button_Cancel, Button_Close, Button_Prior, Button_Next, Button_First, Button_Last;
    // Further buttons enabled only while browsing.
    QPointer<TSpeedButton> SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5;
    bool IS_MASTER_CHANGE = false;
    bool IS_DETAIL_CHANGE = false;

private:
    template <class F>
    void ForEachRightButton(F&& f);
    bool Browsing() const { return State() != dsEdit && State() != dsInsert; }

    TColor FBrowseColor = 0xE2FCF8;
    TColor FColorOnFocus = clBlack;
    TColor FEditColor = clWhite;
    bool FActiveColor = false;
    bool FActivated = false;
    TDataSourceNotifyEvent FWindowStateChange;
};
