#pragma once
// TSavePrintTableEditForm: "报表模板资料录入编辑窗口", the stored templates of one template key and
// kind. Titles are corrected in place, a template is deleted with its stored stream, and OK hands
// the current row (PRINT_ID, PRINT_NAME) back to the designer. It adds no rows.

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "KVDataSourceUnit.h"
#include "KVEditUnit.h"
#include "KVNDBGridUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

class TSavePrintTableEditForm : public TForm {
public:
    explicit TSavePrintTableEditForm(TComponent* AOwner);

    TKVQuery* Query;
    TUpdateSQL* UpdateSQL1;
    TKVDataSource* DS;
    TPanel* Panel1;
    TPanel* Panel2;
    TKVNDBGrid* DBGrid;
    TLabel* Label1;        // "报表模板标题"
    TKVDBEdit* KVDBEdit1;  // PRINT_NAME
    TBitBtn* button_edit;
    TBitBtn* button_delete;
    TBitBtn* button_save;
    TBitBtn* button_cancel;
    TBitBtn* button_Ok;
    TBitBtn* button_close;

    // ---- inputs, set before showing
    QString PrintIndex;
    QString TemplateKind;  // PRINT_TYPE listed: "M" or "MD"
    QString TemplateFolder;
    QString TemplateTable;
    QString DatabaseName = QStringLiteral("ZADevizDataBase");
    QString WorkDate = CurrentDateText;
    QString UserName = CurrentUserName;
    QString ImeName = CurrentImeName;
    int BrowseColor = DefaultBrowseColor;
    int FocusColor = DefaultFocusColor;
    int EditColor = DefaultEditColor;
    TSqlType SqlType = CurrentSqlType;

    // ---- output on OK: the current row
    QString SelectedPrintID() const;
    QString SelectedPrintName() const;

    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDestroy(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void button_editClick(TObject* Sender);
    void button_deleteClick(TObject* Sender);
    void button_saveClick(TObject* Sender);
    void button_cancelClick(TObject* Sender);
    void button_OkClick(TObject* Sender);
    void button_closeClick(TObject* Sender);
    void DBGridDblClick(TObject* Sender);
    void DSStateChange(TObject* Sender);

private:
    bool Editing() const;
    bool ListEmpty() const;
    void OpenList();

    TFieldsDataArrayRef FFields;
    TCheckDataArrayRef FChecks;
    TInsertDataArrayRef FInserts;
    TEditDataArrayRef FEdits;
};
