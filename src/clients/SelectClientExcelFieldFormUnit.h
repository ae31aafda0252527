#pragma once
// TSelectClientExcelFieldForm: "EXCEL导入字段设置窗口", the column map of the client import: which
// workbook column feeds which client field. The import window sets its inputs, shows it modally
// and frees it; "确定" rewrites the stored map (RewriteImportMap) and closes with OK.

#include "ButtonsUnit.h"
#include "ClientImportUnit.h"
#include "KVBaseFormUnit.h"
#include "KVEditUnit.h"

class TDataSet;
class TKVQuery;

class TSelectClientExcelFieldForm : public TKVBaseForm {
public:
    explicit TSelectClientExcelFieldForm(TComponent* AOwner);

    TLabel* Label1;  // "EXCEL字段"
    TLabel* Label2;  // "客户字段"
    TKVComboBox* KVComboBox1;  // the workbook's columns
    TKVComboBox* KVComboBox2;  // the client fields' captions
    TKVListBox* KVListBox1;    // the pairs: workbook column
    TKVListBox* KVListBox2;    // the pairs: client field
    TSpeedButton* Button_Right1;  // "增加导入字段"
    TSpeedButton* SpeedButton1;   // "删除导入字段"
    TLabel* Label3;  // the note in red, first line
    TLabel* Label4;  // its second line
    TButton* Button_ok;     // "确定", also Esc
    TButton* Button_Close;  // "关闭"

    // Inputs.
    TKVQuery* LayoutQuery = nullptr;   // the client field layout by FIELD_ORDER, open, on its first row
    TKVQuery* MappingQuery = nullptr;  // on KV_INTO_CLIENT_FIELD_TABLE
    TDataSet* SheetTable = nullptr;    // the open sheet
    QString TargetRegionCode;

    // The fields offered and the pairs shown, in step with the two lists.
    TImportMap Map;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void Button_Right1Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void KVListBox1Click(TObject* Sender);
    void KVListBox2Click(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);

private:
    void ShowPairs();
};
