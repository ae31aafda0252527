#include "SelectImesFormUnit.h"

#include "ImeUnit.h"

TSelectImesForm::TSelectImesForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SelectImesForm", QStringLiteral("输入法选择窗口"), 300, 90);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("输入法"), 12, 19);
    KVComboBox1 = Add<TKVComboBox>(this, "KVComboBox1", this);
    KVComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    KVComboBox1->SetBounds(60, 15, 225, 21);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 66, 158, 54);
    OnCreate = Bind(&TSelectImesForm::FormCreate);
    Button_ok->OnClick = Bind(&TSelectImesForm::Button_okClick);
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
