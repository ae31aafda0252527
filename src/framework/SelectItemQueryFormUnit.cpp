#include "SelectItemQueryFormUnit.h"


TSelectItemQueryForm::TSelectItemQueryForm(TComponent* AOwner) : TSelectItemForm(AOwner) {
    SetName(QStringLiteral("SelectItemQueryForm"));
    SetFormStyle(TFormStyle::fsStayOnTop);
    Button_ok->SetCancel(false);
    Button_Close = Add<TButton>(this, "Button_Close", this);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetCancel(true);
    Button_Close->SetModalResult(mrCancel);
    OnShow = Bind(&TSelectItemQueryForm::FormShow);
}

void TSelectItemQueryForm::FormShow(TObject* Sender) {
    TSelectItemForm::FormShow(Sender);
    PlaceRadioButtons(this, RadioGroup, {Button_ok, Button_Close});
}
