#pragma once
// TKVAppPopForm: the pick-and-edit popup. It lists the rows of its own query in a grid, adds,
// edits, deletes and saves them, and returns the chosen row with OK (mrOk); shown modally by its
// caller, it hides on close and the caller frees it. Its rights are the caller's unless the
// descendant names its own group and program.

#include <functional>

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FieldsDataUnit.h"
#include "FormsUnit.h"
#include "KVChildUnit.h"
#include "KVDataSourceUnit.h"
#include "KVQueryUnit.h"
#include "UpdateSqlUnit.h"

// The popups' grids: a data grid (TKVNDBGrid) on Parent bound to DataSource, unless a factory
// installed here makes another.
using TKVGridFactory =
    std::function<TControl*(TComponent* Owner, const QString& Name, QWidget* Parent, TKVDataSource* DataSource)>;
// Installs a factory (empty: the data grid); returns the previous one.
TKVGridFactory SetPopupGridFactory(TKVGridFactory Factory);
TControl* CreatePopupGrid(TComponent* Owner, const QString& Name, QWidget* Parent, TKVDataSource* DataSource);

// A bit button of a popup's button panel: 76 x 27 (or Width), hand-point cursor.
TBitBtn* AddPopupButton(TComponent* Owner, QWidget* Parent, const QString& Name, const QString& Caption, int Left,
                        int Top, int Width = 76);
// The bottom button panel Panel2 (70 high) and the client panel Panel1 of a popup.
void AddPopupPanels(TComponent* Owner, QWidget* Parent, TPanel*& Panel2, TPanel*& Panel1);
// The frame of the pick-and-edit and bill popups: the popup size, centred on its owner, keys
// previewed, Panel400 filling it with the popup panels inside.
void AddPopupFrame(TForm* Form, TPanel*& Panel400, TPanel*& Panel2, TPanel*& Panel1);
// A popup's query with its update object and data source: Query caches its updates through
// UpdateSQL1, DS shows it with the focus colours.
void AddPopupQuery(TComponent* Owner, TUpdateSQL*& UpdateSQL1, TKVQuery*& Query, TKVDataSource*& DS);
// The record buttons of a popup; those it lacks stay null. Ok is the F3 button.
struct TRecordButtons {
    TBitBtn* Add = nullptr;
    TBitBtn* Edit = nullptr;
    TBitBtn* Delete = nullptr;
    TBitBtn* Find = nullptr;
    TBitBtn* Save = nullptr;
    TBitBtn* Cancel = nullptr;
    TBitBtn* Print = nullptr;
    TBitBtn* Ok = nullptr;
    TBitBtn* Close = nullptr;
};
// Makes them DS's record buttons (all but Ok).
void LinkRecordButtons(TKVDataSource* DS, const TRecordButtons& Buttons);
// F5 add, F6 edit, F7 delete, F8 save, F9 cancel, F10 find, F11 print, F12 close and F3 Ok, each
// clicking its button as ClickIfReady does.
void PressRecordKey(WORD Key, const TRecordButtons& Buttons, TObject* Sender);
// Add, edit and delete enabled as Rights.Add.
void EnableRecordButtons(const TRecordButtons& Buttons, const TProgramRights& Rights);
// The current user's rights on the program GroupName/ProgramName, when both are named; then add,
// edit and delete enabled as Rights.Add and print as Rights.Print.
void ReadNamedRights(TKVChild* Child, const QString& GroupName, const QString& ProgramName, TProgramRights& Rights,
                     const TRecordButtons& Buttons);
// The create step of the popups: date format, controller, input method and, off the server, the
// working date.
void StartPopupWindow(TForm* Form, TKVChild* Child);
// 598 x 360, the height fixed, the width 553 to 598; font "宋体" 12 pixels high.
void SetPopupWindowSize(TForm* Form);

// The button row of the popups with a find button: after the add button, 编辑 to 打印 along the
// top of Panel2, 确定 and 关闭 below them.
struct TFindPopupButtonRow {
    TBitBtn* button_edit;
    TBitBtn* button_delete;
    TBitBtn* button_find;
    TBitBtn* button_save;
    TBitBtn* button_cancel;
    TBitBtn* Button_Print;
    TBitBtn* button_Ok;
    TBitBtn* button_close;

    // The row's buttons on Panel2, save and cancel disabled.
    void AddFindPopupButtons(TComponent* Owner, QWidget* Panel2);
    // The record buttons: Add and the row.
    TRecordButtons FindPopupButtons(TBitBtn* Add) const;
};

class TKVAppPopForm : public TForm, public TFindPopupButtonRow {
public:
    explicit TKVAppPopForm(TComponent* AOwner);

    TPanel* Panel400;
    TPanel* Panel2;
    TPanel* Panel1;
    TPanel* Panel3;
    TPanel* Panel1000;
    TControl* DBGrid;
    TBitBtn* button_add;
    TKVQuery* Query;
    TKVDataSource* DS;
    TUpdateSQL* UpdateSQL1;
    TKVChild* KVChild;

    QString GroupName;
    QString ProgramName;
    TProgramRights Rights;
    // The list statement a caller hands over (without its ORDER BY), and the ORDER BY.
    QString BaseSQL;
    QString SortClause;
    // The column descriptions a descendant fills for its query and grid.
    TFieldsDataArray ColumnList;

    virtual void FormCreate(TObject* Sender);
    virtual void FormShow(TObject* Sender);
    virtual void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void FormCloseQuery(TObject* Sender, bool& CanClose);
    virtual void FormClose(TObject* Sender, TCloseAction& Action);
    virtual void button_addClick(TObject* Sender);
    virtual void button_editClick(TObject* Sender);
    virtual void button_deleteClick(TObject* Sender);
    virtual void button_saveClick(TObject* Sender);
    virtual void button_cancelClick(TObject* Sender);
    virtual void button_OkClick(TObject* Sender);
    virtual void button_closeClick(TObject* Sender);
    virtual void DBGridDblClick(TObject* Sender);
    // The find button has no base handler: a descendant binds its own to its find dialog.

    void PrepareQuery(TKVQuery* Query);
    void ApplyRights(TKVDataSource* DS);
    TRecordButtons RecordButtons() const;
};

// Focuses button_Ok when it is enabled and visible, then the grid (which ends up focused).
void FocusOkThenGrid(TControl* OkButton, TControl* Grid);
