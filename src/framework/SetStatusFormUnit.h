#pragma once
// TSetStatusForm: "状态选择窗口", the status to give records; the caller fills the list.

#include "DialogControlsUnit.h"

class TSetStatusForm : public TForm {
public:
    explicit TSetStatusForm(TComponent* AOwner);

    TLabel* Label1;
    TKVComboBox* KVComboBox1;  // drop-down list of statuses
    TCheckBox* CheckBox1;      // "全部审核", hidden unless the caller shows it
    TButton* Button_ok;        // also Esc
    TButton* Button_Close;
    // The records' present status: the other one is preselected.
    QString CurrentStatus;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
};

// The status chooser over "未审核" and "已审核", the other than Current preselected; False when
// nothing was chosen.
bool ChooseVerifyStatus(const QString& Current, QString& Chosen);
