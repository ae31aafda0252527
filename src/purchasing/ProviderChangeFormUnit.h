#pragma once
// TProviderChangeForm: "厂商采购数据更改记录窗口", the change records of every provider joined with
// their provider, by provider region and find condition: printed, deleted while "未审核", and the
// provider of a record shown in its card. Records are entered and verified per provider only.

#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

class TProviderChangeForm : public TKVDForm {
public:
    explicit TProviderChangeForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TPanel* Panel4;      // the strip of the find line
    TLabel* KV3DLabel1;  // the find conditions above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel3;      // the strip of SpeedButton1
    TSpeedButton* SpeedButton1;  // "相关厂商资料"
    TKVQuery* QyProviderFieldName;
    TUpdateSQL* UpdateSQL_FieldName;
    TFindFormDialog* FindFormDialog;
    TFieldsDataArrayRef ChangeListFields;
    TPrintFieldsArray ChangeListPrintFields;

    TTreeNode* SelectedNode = nullptr;
    QString SelectedRegionID = QStringLiteral("G001");
    QString SelectedRegionName = QStringLiteral("厂商区域");
    QString LoadedRegionID;
    QString FindCondition;
    QString FindConditionText;
    QString SortOrder;
    bool Opening = true;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OpenChangeList();
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void QueryCalcFields(TDataSet* DataSet);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Panel3Resize(TObject* Sender);

private:
    // The find dialog's answer into FindCondition and the line; False when it was cancelled.
    bool RunFind();
};

constexpr TColor UnverifiedChangeListColor = 0xFFD2FF;
