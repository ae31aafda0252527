#pragma once
// TEmployeeForm: "员工资料录入编辑窗口", the employee list: the department tree, the employees of the
// selected department and its sub-departments laid out from the employee field layout, find and
// sort, the record editor, delete with the employee's documents and pictures, the move to another
// department, the layout designer, printing, and the document and picture buttons.

#include "AttachmentStoreUnit.h"
#include "ButtonsUnit.h"
#include "EmployeeAttachmentFormsUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "StdCtrlsUnit.h"

class TSelectDeptForm;

class TEmployeeForm : public TKVDForm {
public:
    explicit TEmployeeForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* Label1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TPanel* Panel_Busy;          // "正在处理数据......"
    TSpeedButton* SpeedButton3;  // "相关图片资料"
    TSpeedButton* SpeedButton2;  // "相关电子文档资料"
    TKVQuery* Query_Dept;        // the department-name lookup
    TKVQuery* LayoutQuery;       // SYS_EMPLOYEE_FIELD_TABLE by FIELD_ORDER
    TUpdateSQL* UpdateSQL_Layout;
    TUpdateSQL* UpdateSQL_Move;  // COMPANY_ID and the stamps only
    TFindFormDialog* FindFormDialog;

    QString CurrentCode = QStringLiteral("G001");
    QString CurrentName;
    TTreeNode* CurrentNode = nullptr;
    QString LoadedCode;
    QString FindCondition;
    QString FindCaption;
    QString SortClause;
    bool AutoEmployeeNumber = false;
    TSelectDeptForm* DeptPicker = nullptr;
    TListFieldArrays Arrays;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void DBGrid1DblClick(TObject* Sender);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_checkClick(TObject* Sender) override;
    void Button_OtherClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void QueryBeforeDelete(TDataSet* DataSet);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void Panel6Resize(TObject* Sender);

    void ApplyFieldOrder();
    void BuildFieldArrays();
    void LoadEmployees();
    // The department picker, created on first use and kept.
    TSelectDeptForm* EnsureDeptPicker();

private:
    bool ListEmpty() const;
    QString Current(const char* Field) const;
    // 0: open for browsing, 1: adding, 2: editing.
    void OpenEditor(int Start);
    void RunAttachmentList(TAttachmentKind Kind, TSpeedButton* Button);
    TAttachmentSweep FSweep{EmployeeAttachmentOwner()};
};
