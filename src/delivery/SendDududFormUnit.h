#pragma once
// TSendDududForm: "送水单据录入编辑窗口", the delivery-bill list: the open bills of the region chosen
// in the region tree, narrowed by status and by find, laid out from the header field layout. From
// it the bill entry window adds and edits bills, "结帐" changes a bill's status and checks it out,
// "日结" settles the checked-out bills, and the list prints or goes to Excel.

#include <array>
#include <memory>

#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellBillSettingsUnit.h"
#include "SendDududListUnit.h"
#include "StdCtrlsUnit.h"

class IProductPicker;
class TSelectClientRegionForm;
class TSelectEmployeeForm;
class TSelectPrintTableForm;

class TSendDududForm : public TKVDForm, public TSellBillSettings {
public:
    explicit TSendDududForm(TComponent* AOwner);
    ~TSendDududForm() override;

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* Label1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel5;  // the status radio buttons
    std::array<TRadioButton*, 6> StatusButtons{};  // RadioButton1 .. RadioButton6
    TPanel* Panel6;
    TButton* Button_Detail;  // "单据明细资料"
    TPanel* Panel_Busy;      // "正在处理数据......"
    TToolButton* button_sum;  // "日结"
    TQuery* Query_Region;
    TUpdateSQL* UpStatus;
    TKVQuery* QyDetail;  // the lines of the bill printed
    TUpdateSQL* UpdateSQL_Detail;
    TKVQuery* QyMasterField;  // SYS_SELL_MASTER_FIELD_TABLE
    TKVQuery* QyDetailField;  // SYS_SELL_DETAIL_FIELD_TABLE
    TKVQuery* QyClientField;  // SYS_CLIENT_FIELD_TABLE
    TFindFormDialog* FindFormDialog;

    QString RegionCode = QStringLiteral("G001");
    QString RegionName;
    int RegionLevel = 0;
    QString FindCondition;
    QString StatusFilter;
    QString SortClause;
    TSendDududColumns Bill;
    TFieldsDataArrayRef BillColumns = std::make_shared<TFieldsDataArray>();
    TPrintFieldsArray LinePrintFields;
    TSellHeaderArrays HeaderArrays;
    bool Building = true;
    bool EntryOpen = false;
    TSelectClientRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    std::unique_ptr<IProductPicker> ProductPicker;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OrderBillFields();
    void ResetBillColumns();
    void ResetLinePrintFields();
    void RebuildBillQuery();
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void StatusButtonClick(TObject* Sender);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void DBGrid1DblClick(TObject* Sender);
    void Button_DetailClick(TObject* Sender);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void button_checkClick(TObject* Sender) override;
    void button_sumClick(TObject* Sender);
    void Button_OtherClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void PrintCurrentBill();
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void DSStateChange(TObject* Sender);

    TSelectEmployeeForm* EnsureEmployeePicker();
    TSelectClientRegionForm* EnsureRegionPicker();

protected:
    // The template chooser the print actions fill and show.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    // Opens the bill entry window on the list; Own is the button that stays disabled meanwhile.
    void OpenEntryWindow(TToolButton* Own);
    void OpenLayout(TKVQuery* Query, const char* Table);
    void CalcLineFields(TDataSet* Lines);
    bool ListEmpty() const;
};
