#include "CostPriceFormUnit.h"

#include <algorithm>
#include <memory>

#include "KVFunUnit.h"
#include "SharedState.h"

TCostPriceForm::TCostPriceForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "CostPriceForm", QStringLiteral("产品成本价格输入、编辑、显示窗口"), 345, 173);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    Panel1 = Add<TPanel>(this, "Panel1", this);             Panel1->SetAlign(alClient);
    Panel1->setFont(font);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);           Panel2->SetBounds(31, 14, 283, 56);
    Panel2->SetBevelOuter(TPanelBevel::bvLowered);
    Label1 = Add<TLabel>(this, "Label1", Panel2);           Label1->SetCaption(QStringLiteral("成本价格"));
    Label1->SetLeft(29);                                    Label1->SetTop(7);
    KVEdit1 = Add<TKVEdit>(this, "KVEdit1", Panel2);        KVEdit1->SetBounds(29, 21, 220, 20);
    KVEdit1->SetEditType(etFloat);                          KVEdit1->SetMaxLength(12);
    // The caption stands above its box in whatever height its font gives it.
    Label1->SetTop(std::min(Label1->Top(), KVEdit1->Top() - Label1->Height()));
    Button_ok = Add<TButton>(this, "Button_ok", Panel1);    Button_ok->SetBounds(135, 123, 75, 25);
    Button_ok->SetCaption(QStringLiteral("确定"));          Button_ok->SetCancel(true);
    Button_Close = Add<TButton>(this, "Button_Close", Panel1);
    Button_Close->SetBounds(400, 123, 75, 25);              Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetModalResult(mrCancel);
    Button_Close->SetVisible(false);                        Button_Close->SetEnabled(false);
    OnShow = Bind(&TCostPriceForm::FormShow);
    Button_ok->OnClick = Bind(&TCostPriceForm::Button_okClick);
    Button_Close->OnClick = Bind(&TCostPriceForm::Button_CloseClick);
}

void TCostPriceForm::FormShow(TObject*) {
    KVEdit1->SetText(CostPriceText);
    if (CostPriceEditable) {
        KVEdit1->SetColor(DefaultEditColor);
        KVEdit1->SetColorOnFocus(DefaultFocusColor);
    } else {
        KVEdit1->SetColor(DefaultBrowseColor);
        KVEdit1->SetColorOnFocus(DefaultBrowseColor);
    }
    KVEdit1->SetReadOnly(!CostPriceEditable);
}

void TCostPriceForm::Button_okClick(TObject*) {
    CostPriceText = KVEdit1->Text();
    SetModalResult(mrOk);
}

void TCostPriceForm::Button_CloseClick(TObject*) { SetModalResult(mrCancel); }

bool TCostPricePopup::Execute() {
    const auto freeForm = [](TForm* form) { form->Free(); };
    std::unique_ptr<TCostPriceForm, decltype(freeForm)> form(CreateForm<TCostPriceForm>(FOwner), freeForm);
    form->CostPriceText = FText;
    form->CostPriceEditable = FEditable;
    ForceWindowFocus(form.get());
    const bool ok = form->ShowModal() == mrOk;
    if (ok)
        FText = form->CostPriceText;
    return ok;
}
