#pragma once
// TDecimalForm: "税率、金额小数位数及进位方式设置窗口", the decimals, rounding rule and tax rate of
// each amount and price key (KV_DECIMAL_TABLE). Only edits the shipped rows; a window reads its
// row when it is created, so a change governs the windows opened after it.

#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVLEditUnit.h"
#include "KVNDBGridUnit.h"
#include "StdCtrlsUnit.h"

// The refusal of a decimals text (read as money text): "金额小数位数不能小于零" below 0,
// "金额小数位数不能大于八" above 8, else empty.
QString DecimalNumberRefusal(const QString& Text);
// The two rounding rules the window offers.
QStringList OfferedRoundRules();

class TDecimalForm : public TKVDForm {
public:
    explicit TDecimalForm(TComponent* AOwner);

    TPanel* Panel2;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TKVDBEdit* KVDBEdit1;              // FORM_NAME, always read-only
    TKVLDBComboEdit* KVLDBComboEdit1;  // SELL_TAX
    TKVDBEdit* KVDBEdit2;              // DECIMAL_NUMBER
    TKVDBComboBox* KVDBComboBox1;      // SET_ABANDON
    TKVNDBGrid* DBGrid1;

    TFieldsDataArrayRef FieldsData;
    TCheckDataArrayRef CheckData;
    TEditDataArrayRef EditData;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void QueryBeforePost(TDataSet* DataSet);
    void DSStateChange(TObject* Sender);
};
