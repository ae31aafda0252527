#pragma once
// The parts a list window lays out beside its tree: the right-hand panel with the find condition
// along its top and the button row along its bottom, the grid between them, the busy panel over
// it, the grid's stored layout, the tool bar of a list that moves records and the find dialog's
// set-up.

#include <QString>

class QWidget;
class TComponent;
class TDataSet;
class TDataSource;
class TFindFormDialog;
class TKVDForm;
class TKVNDBGrid;
class TKVTreeView;
class TLabel;
class TPanel;

// The read-only tree KVTreeView, 200 wide, along Parent's left.
TKVTreeView* AddListTree(TComponent* Owner, TPanel* Parent);

// Panel2 filling Parent, the find condition Label1 (20 high) along its top and the button row
// Panel6 (30 high) along its bottom.
struct TListPanels {
    TPanel* Panel2;
    TLabel* Label1;
    TPanel* Panel6;
};
TListPanels AddListPanels(TComponent* Owner, TPanel* Parent);

// The list's grid DBGrid1 filling Panel2 over Source, with one footer row of sums.
TKVNDBGrid* AddListGrid(TComponent* Owner, TPanel* Panel2, TDataSource* Source);

// Panel_Busy: "正在处理数据......" filling Panel2, hidden.
TPanel* AddBusyPanel(TComponent* Owner, TPanel* Panel2);
// The same in large bold type on a pale red.
TPanel* AddLargeBusyPanel(TComponent* Owner, TPanel* Panel2);

// The busy panel shown on top while it lives; then hidden, and the grid on top again.
class TBusyPanelShown {
public:
    TBusyPanelShown(TPanel* Busy, QWidget* Grid);
    ~TBusyPanelShown();
    TBusyPanelShown(const TBusyPanelShown&) = delete;
    TBusyPanelShown& operator=(const TBusyPanelShown&) = delete;

private:
    TPanel* FBusy;
    QWidget* FGrid;
};

// The grid keeps each user's columns, in their order, in Table of the main database under FormName.
void KeepGridLayout(TKVNDBGrid* Grid, const QString& FormName, const QString& Table);

// The tool bar of a tree list that moves records: the verify button reads "移动", the other button
// "设 置"; save and cancel are hidden, and of them all the data source switches only "移动", as it
// switches the add button.
void UseMoveAndSetUpButtons(TKVDForm* Form);

// The tool bar of a tree list that verifies and moves records and never edits in place: the verify
// button "审核" shown, the cancel button reads "移动" and the data source switches it as it switches
// the add button, save and cancel not at all.
void UseVerifyAndMoveButtons(TKVDForm* Form);

// The tool bar of a list that only browses: add, edit, delete, save and cancel hidden, the four
// move buttons shown.
void ShowBrowseButtonsOnly(TKVDForm* Form);

// The find dialog's caption, its boxes in the edit colours (DefaultFocusColor while focused), the
// table "全部数据" reads and the data set it finds in.
void SetUpListFind(TFindFormDialog* Dialog, const QString& Caption, const QString& AllDataTable, TDataSet* DataSet);
