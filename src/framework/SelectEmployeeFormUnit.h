#pragma once
// TSelectEmployeeForm: "人员选择窗口", the department tree beside the employees of the chosen
// department (and, unless CheckBox1 is ticked, of the departments below it). The caller reads
// EMPLOYEE_ID and EMPLOYEE_NAME of Query_Select's current row, or with NodeOnly the department.

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "KVNDBGridUnit.h"
#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

class TSelectEmployeeForm : public TForm {
public:
    explicit TSelectEmployeeForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel1;
    TKVNDBGrid* DBGrid;
    TKVQuery* Query_Select;
    TQuery* QyDept;
    TDataSource* DataSource1;
    TCheckBox* CheckBox1;    // "不显示下级部门人员记录"
    TButton* Button_OK;      // "确认[F3]", default
    TButton* Button_Cancel;  // "关闭[F12]", cancel
    // OK needs only a chosen department.
    bool NodeOnly = false;

    // The chosen department.
    const QString& DeptID() const { return FDeptID; }
    const QString& DeptName() const { return FDeptName; }
    TTreeNode* DeptNode() const { return FNode; }
    // The statement the list was last opened with.
    QString LastSql() const { return Query_Select->SQL().Text().trimmed(); }

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Button_OKClick(TObject* Sender);
    void Button_CancelClick(TObject* Sender);
    void DBGridDblClick(TObject* Sender);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void CheckBox1Click(TObject* Sender);
    // Reopens the list for the chosen department unless it is loaded already or being edited.
    void LoadEmployees();

private:
    QString FListSql;
    QString FOrder;
    QString FDeptID;
    QString FDeptName;
    TTreeNode* FNode = nullptr;
    QString FLoadedID;
    bool FStarting = false;
    TFieldsDataArrayRef FFields;
};

// The condition of the employee list: COMPANY_ID equal to DeptID with OnlyThisDept, else the
// department's subtree below the root (Level > 0), else none.
QString EmployeeListCondition(const QString& DeptID, int Level, bool OnlyThisDept);
