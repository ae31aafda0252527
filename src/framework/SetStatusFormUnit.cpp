#include "SetStatusFormUnit.h"

#include "ModalDialogUnit.h"
#include "SharedState.h"

TSetStatusForm::TSetStatusForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SetStatusForm", QStringLiteral("状态选择窗口"), 260, 118);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("状态"), 24, 19);
    KVComboBox1 = Add<TKVComboBox>(this, "KVComboBox1", this);
    KVComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    KVComboBox1->SetBounds(66, 15, 170, 21);
    CheckBox1 = Add<TCheckBox>(this, "CheckBox1", this);
    CheckBox1->SetCaption(QStringLiteral("全部审核"));
    CheckBox1->SetBounds(66, 47, 120, 17);
    CheckBox1->Hide();
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 40, 140, 80);
    OnCreate = Bind(&TSetStatusForm::FormCreate);
    OnShow = Bind(&TSetStatusForm::FormShow);
    Button_ok->OnClick = Bind(&TSetStatusForm::Button_okClick);
}

void TSetStatusForm::FormCreate(TObject*) {
    KVComboBox1->SetColorOnFocus(DefaultFocusColor);
}

void TSetStatusForm::FormShow(TObject*) {
    if (!CurrentStatus.isEmpty()) {
        const TStrings& items = KVComboBox1->Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items[i] == CurrentStatus)
                KVComboBox1->SetItemIndex(i == 0 && items.Count() > 1 ? 1 : 0);
    }
    KVComboBox1->SetFocus();
}

void TSetStatusForm::Button_okClick(TObject*) {
    AcceptFilled(this, KVComboBox1, KVComboBox1->Text(), QStringLiteral("必须选择状态"));
}

bool ChooseVerifyStatus(const QString& Current, QString& Chosen) {
    auto* chooser = CreateForm<TSetStatusForm>(nullptr);
    chooser->KVComboBox1->Items().Add(QStringLiteral("未审核"));
    chooser->KVComboBox1->Items().Add(QStringLiteral("已审核"));
    chooser->CurrentStatus = Current;
    Chosen.clear();
    ExecuteDialog(chooser, [&] { Chosen = chooser->KVComboBox1->Text(); });
    return !Chosen.isEmpty();
}
