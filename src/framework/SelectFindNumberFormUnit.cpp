#include "SelectFindNumberFormUnit.h"

TSelectFindNumberForm::TSelectFindNumberForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectFindNumberForm"));
    SetCaption(QStringLiteral("数据输入窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(250, 90);
    YearEdit = AddInputBox(this, "YearEdit", etFloat, 8, 24, 15, 202);
    Button_ok = AddDialogButton(this, "Button_ok", QStringLiteral("确定"), 41, 54);
    Button_ok->SetCancel(true);
    Button_Close = AddDialogButton(this, "Button_Close", QStringLiteral("关闭"), 133, 54);
    Button_Close->SetModalResult(mrCancel);
    OnCreate = MakeHandler(this, &TSelectFindNumberForm::FormCreate);
    Button_ok->OnClick = MakeHandler(this, &TSelectFindNumberForm::Button_okClick);
}

void TSelectFindNumberForm::FormCreate(TObject*) {
    SetEditColours(YearEdit, YearEdit);
}

void TSelectFindNumberForm::Button_okClick(TObject*) {
    if (YearEdit->Text().trimmed().isEmpty()) {
        Refuse(YearEdit, QStringLiteral("必须输入数据"));
        return;
    }
    SetModalResult(mrOk);
}
