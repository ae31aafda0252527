#pragma once
// TSumPayMoneyQueryForm: "送水单日结资料统计查询窗口", the read-only list of the daily settlements
// with their totals. It finds settlements, opens the sheet of one and prints or exports the list.

#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "SettlementListColumnsUnit.h"
#include "StdCtrlsUnit.h"

class TSumPayMoneyQueryForm : public TKVDForm {
public:
    explicit TSumPayMoneyQueryForm(TComponent* AOwner);

    TKVNDBGrid* DBGrid;
    TLabel* Label_Condition;  // "查找条件：" + the readable condition
    TPanel* Panel_Buttons;
    TButton* Button_Detail;   // "日结明细资料"
    TPanel* Panel_Busy;       // "正在处理数据......", over the grid while the list is read again
    TFindFormDialog* KVFindFormDialog1;
    TQuery* QyMasterField;  // SYS_SELL_MASTER_FIELD_TABLE
    TQuery* QyDetailField;  // SYS_SELL_DETAIL_FIELD_TABLE

    QString FindCondition;
    QString SortClause;
    TSettlementListColumns Settlement;
    TFieldsDataArrayRef SettlementColumns;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void ResetSettlementColumns();
    void RebuildSettlementQuery();
    void button_findClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void Button_DetailClick(TObject* Sender);

private:
    // Runs the find dialog; false when it was closed without OK.
    bool RunFind();
    // The list statement before its condition and order.
    QString BaseSql;
};
