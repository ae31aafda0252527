#include "AboutFormUnit.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("AboutForm"));
    SetCaption(QStringLiteral("关于"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(300, 130);
    Label1 = Add<TLabel>(this, "Label1", this);           Label1->SetBounds(24, 20, 260, 18);
    Label2 = Add<TLabel>(this, "Label2", this);           Label2->SetBounds(24, 46, 260, 18);
    Button_ok = Add<TButton>(this, "Button_ok", this);    Button_ok->SetBounds(112, 88, 75, 25);
    Label1->SetCaption(QStringLiteral("青岚zezodered 送水配送业务管理系统"));
    Label2->SetCaption(QStringLiteral("版本 5.00"));
    Button_ok->SetCaption(QStringLiteral("确定"));
    Button_ok->SetCancel(true);
    Button_ok->SetModalResult(mrOk);
}
