/*
 * Builds a modal dialog with radio buttons and one button, and closes it with mrOk once an option
 * is chosen. The caller reads the choice from the radio buttons afterwards, as the modal result
 * does not carry it.
 */
#include "SelectReportFormUnit.h"

#include "KVFunUnit.h"

TSelectReportForm::TSelectReportForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectReportForm"));
    SetCaption(QStringLiteral("打印选择窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    // Without the system menu and close button, the window's own way out is Button_ok, which Esc
    // also presses through SetCancel.
    setWindowFlags(windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    SetClientSize(300, 150);
    Panel1 = Add<TPanel>(this, "Panel1", this);                     Panel1->SetBounds(8, 8, 284, 96);
    RadioButton1 = Add<TRadioButton>(this, "RadioButton1", Panel1); RadioButton1->SetBounds(16, 10, 250, 20);
    RadioButton2 = Add<TRadioButton>(this, "RadioButton2", Panel1); RadioButton2->SetBounds(16, 38, 250, 20);
    RadioButton3 = Add<TRadioButton>(this, "RadioButton3", Panel1); RadioButton3->SetBounds(16, 66, 250, 20);
    Button_ok = Add<TButton>(this, "Button_ok", this);              Button_ok->SetBounds(112, 114, 75, 25);
    Panel1->SetBevelOuter(TPanelBevel::bvLowered);
    RadioButton1->SetCaption(QStringLiteral("打印当前选中的工作凋令单"));
    // Preset, so pressing the button or Esc straight away is accepted as this first option.
    RadioButton1->SetChecked(true);
    RadioButton2->SetCaption(QStringLiteral("打印该员工的全部工作凋令单"));
    RadioButton3->SetVisible(false);
    Button_ok->SetCaption(QStringLiteral("确定"));
    Button_ok->SetCancel(true);
    Button_ok->OnClick = MakeHandler(this, &TSelectReportForm::Button_okClick);
}

void TSelectReportForm::Button_okClick(TObject*) {
    const bool chosen = RadioButton1->Visible()
                            ? RadioButton1->Checked() || RadioButton2->Checked() || RadioButton3->Checked()
                            : RadioButton1->Checked() || RadioButton2->Checked();
    // No modal result is set here, so the dialog stays open after the warning.
    if (!chosen) {
        ShowWarning(QStringLiteral("必须选择一个选项"));
        return;
    }
    SetModalResult(mrOk);
}
