#pragma once
// TUserForm: "用户管理", the administrator's list of the users of the system (SYS_USER_TABLE) and
// the editor of each user's rights per program, whose boxes write SYS_RIGHT_TABLE at once. The
// rules live in UserRulesUnit; the window wires its controls to them.

#include <array>

#include "ButtonsUnit.h"
#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVNDBGridUnit.h"
#include "KVPageControlUnit.h"
#include "QuickRptUnit.h"
#include "StdCtrlsUnit.h"
#include "UserRulesUnit.h"

class TFindSimpleFormDialog;

class TUserForm : public TKVDForm {
public:
    explicit TUserForm(TComponent* AOwner);

    TKVPageControl* PageControl1;
    TTabSheet* SheetUser;       // "用户列表"
    TTabSheet* SheetUserRight;  // "用户权限"
    TTabSheet* SheetReport;     // hidden: holds the printed list
    TPanel* Panel2;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TKVDBEdit* KVDBEdit1;          // USE_ID
    TKVDBEdit* KVDBEdit2;          // USE_NAME
    TKVDBComboBox* KVDBComboBox1;  // STOP_RIGHT
    TKVDBEdit* KVDBEdit3;          // NOTE
    TKVNDBGrid* DBGrid1;

    TPanel* Panel3;
    TLabel* Label5;
    TKVDBLookupListBox* KVDBListBoxUser;
    TPanel* Panel4;
    TLabel* Label6;
    TKVDBLookupComboBox* KVDBComboBoxCompose;
    TLabel* Label7;
    TKVDBLookupListBox* KVDBListBoxProgram;
    TPanel* Panel6;
    TSpeedButton* SpeedButton3;  // "全选"
    TSpeedButton* SpeedButton4;  // "反选"
    TGroupBox* GroupBox1;        // "权限"
    TCheckBox* CB1;
    TCheckBox* CB2;
    TCheckBox* CB3;
    TCheckBox* CB4;
    TCheckBox* CB5;

    TQuery* SYS_COMPOSE_TABLEQuery;
    TDataSource* SYS_COMPOSE_TABLEDS;
    TQuery* SYS_PROGRAM_TABLEQuery;
    TDataSource* SYS_PROGRAM_TABLEDS;
    TFindSimpleFormDialog* KVFindSimpleFormDialog1;

    TQuickRep* RepUser;
    TQRLabel* QRLabelTitle;
    TQRLabel* QRLabelTotal;  // "共:" N "页", written before the preview

    // ---- rights editor state
    TUserRightSelection Selection;
    bool Loaded = false;
    bool Loading = false;
    bool NewUser = false;

    // ---- description arrays shared with the query, grid and find dialog
    TFieldsDataArrayRef FieldsData;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;
    QString FindSQL;     // the find statement before the dialog's condition
    QString AllDataSQL;  // every user

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void PageControl1Change(TObject* Sender);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    virtual void button_findClick(TObject* Sender);
    virtual void button_printClick(TObject* Sender);
    void QueryBeforePost(TDataSet* DataSet);
    void QueryBeforeDelete(TDataSet* DataSet);
    void DSStateChange(TObject* Sender);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void KVDBComboBoxComposeClick(TObject* Sender);
    void KVDBListBoxUserClick(TObject* Sender);
    void KVDBListBoxProgramClick(TObject* Sender);
    void CB1Click(TObject* Sender);
    void CB2Click(TObject* Sender);
    void CB3Click(TObject* Sender);
    void CB4Click(TObject* Sender);
    void CB5Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void RepUserPreview(TQuickRep* Sender);

    // The box of a right, by its index in UserRightBoxes.
    TCheckBox* Box(int Index) const { return FBoxes.at(static_cast<size_t>(Index)); }

private:
    void CheckSelect();
    void checked_enabled();
    void checked_cancel();
    // The box's right written for the current user, when the user changed it in the loaded editor.
    void BoxChanged(int Index);
    bool UserChanging() const { return Loaded && !Loading; }
    std::array<bool, 5> TickedBoxes() const;
    QString CurrentUserID() const;
    QString CurrentComposeID() const;
    QString CurrentProgramID() const;
    // The insert defaults and edit stamps with the current user and the working date.
    void SetStamps();
    void BuildFieldsData();
    void BuildReport();
    void ApplyReportFonts();

    std::array<TCheckBox*, 5> FBoxes{};
    QString FInitialDigest;
};
