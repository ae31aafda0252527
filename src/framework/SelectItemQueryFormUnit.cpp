#include "SelectItemQueryFormUnit.h"


TSelectItemQueryForm::TSelectItemQueryForm(TComponent* AOwner) : TSelectItemForm(AOwner) {
    SetName(QStringLiteral("SelectItemQueryForm"));
    SetFormStyle(TFormStyle::fsStayOnTop);
    Button_ok->SetCancel(false);
    Button_Close = new TButton(this);
    Button_Close->SetName(QStringLiteral("Button_Close"));
    Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetCancel(true);
    Button_Close->SetModalResult(mrCancel);
    OnShow = MakeHandler(this, &TSelectItemQueryForm::FormShow);
}

void TSelectItemQueryForm::FormShow(TObject* Sender) {
    TSelectItemForm::FormShow(Sender);
    PlaceRadioButtons(this, RadioGroup, {Button_ok, Button_Close});
}

namespace {
int Choose(const QStringList& items, const QString& caption) {
    auto* form = CreateForm<TSelectItemQueryForm>(nullptr);
    for (const QString& item : items)
        form->RadioGroup->Items().Add(item);
    form->SetCaption(caption);
    return ExecuteChoice(form);
}
}  // namespace

int ChooseOneOfTwo(const QString& Item1, const QString& Item2, const QString& Caption) {
    return Choose({Item1, Item2}, Caption);
}

int ChooseOneOfFour(const QString& Item1, const QString& Item2, const QString& Item3, const QString& Item4,
                    const QString& Caption) {
    return Choose({Item1, Item2, Item3, Item4}, Caption);
}
