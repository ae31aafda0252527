#include "SelectItemQueryFormUnit.h"

#include "ModalDialogUnit.h"
#include "SelectItemFormUnit.h"

TSelectItemQueryForm::TSelectItemQueryForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectItemQueryForm"));
    SetCaption(QStringLiteral("打印选择窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(265, 162);
    RadioGroup = new TRadioGroup(this);
    RadioGroup->SetName(QStringLiteral("RadioGroup"));
    RadioGroup->SetBounds(8, 8, 249, 113);
    Button_ok = new TButton(this);
    Button_ok->SetName(QStringLiteral("Button_ok"));
    Button_ok->SetCaption(QStringLiteral("确定"));
    Button_ok->SetDefault(true);
    Button_Close = new TButton(this);
    Button_Close->SetName(QStringLiteral("Button_Close"));
    Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetCancel(true);
    Button_Close->SetModalResult(mrCancel);
    OnShow = MakeHandler(this, &TSelectItemQueryForm::FormShow);
    Button_ok->OnClick = MakeHandler(this, &TSelectItemQueryForm::Button_okClick);
}

void TSelectItemQueryForm::FormShow(TObject*) {
    PrepareRadioChoice(RadioGroup);
    PlaceRadioButtons(this, RadioGroup, {Button_ok, Button_Close});
}

void TSelectItemQueryForm::Button_okClick(TObject*) {
    if (AcceptRadioChoice(RadioGroup, ChosenItem))
        SetModalResult(mrOk);
}

namespace {
int Choose(const QStringList& items, const QString& caption) {
    auto* form = CreateForm<TSelectItemQueryForm>(nullptr);
    for (const QString& item : items)
        form->RadioGroup->Items().Add(item);
    form->SetCaption(caption);
    int result = 0;
    ExecuteDialog(form, [&] { result = form->ChosenItem; });
    return result;
}
}  // namespace

int ChooseOneOfTwo(const QString& Item1, const QString& Item2, const QString& Caption) {
    return Choose({Item1, Item2}, Caption);
}

int ChooseOneOfFour(const QString& Item1, const QString& Item2, const QString& Item3, const QString& Item4,
                    const QString& Caption) {
    return Choose({Item1, Item2, Item3, Item4}, Caption);
}
