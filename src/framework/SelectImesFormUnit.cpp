#include "SelectImesFormUnit.h"

#include "ImeUnit.h"

TSelectImesForm::TSelectImesForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectImesForm"));
    SetCaption(QStringLiteral("输入法选择窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(300, 90);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("输入法"), 12, 19);
    KVComboBox1 = new TKVComboBox(this);
    KVComboBox1->SetName(QStringLiteral("KVComboBox1"));
    KVComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    KVComboBox1->SetBounds(60, 15, 225, 21);
    Button_ok = AddDialogButton(this, "Button_ok", QStringLiteral("确定"), 66, 54);
    Button_ok->SetCancel(true);
    Button_Close = AddDialogButton(this, "Button_Close", QStringLiteral("关闭"), 158, 54);
    Button_Close->SetModalResult(mrCancel);
    OnCreate = MakeHandler(this, &TSelectImesForm::FormCreate);
    Button_ok->OnClick = MakeHandler(this, &TSelectImesForm::Button_okClick);
}

void TSelectImesForm::FormCreate(TObject*) {
    SetEditColours(KVComboBox1, KVComboBox1);
    QStringList items = ScreenImeNames();
    items << QString() << QString() << QString();
    KVComboBox1->Items().Assign(TStrings(items));
}

void TSelectImesForm::Button_okClick(TObject*) {
    SetModalResult(mrOk);
}
