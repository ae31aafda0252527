/*
 * Asks for one line of text in a modal dialog. The outcome travels through the modal result: mrOk
 * once the text has passed the check in Button_okClick, mrCancel from the close button. The caller
 * reads the text from KVEdit1 afterwards, so the form must still exist then.
 */
#include "SavePrintTableFormUnit.h"

#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"

TSavePrintTableForm::TSavePrintTableForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SavePrintTableForm"));
    SetCaption(QStringLiteral("报表模板标题录入编辑选择窗口"));
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poScreenCenter);
    // Without key preview, F3 and F12 would go to the focused edit box and not reach FormKeyDown.
    SetKeyPreview(true);
    SetClientSize(373, 176);

    Label1 = Add<TLabel>(this, "Label1", this);     Label1->SetBounds(24, 32, 100, 16);
    Label1->SetCaption(QStringLiteral("报表模板标题"));
    KVEdit1 = Add<TKVEdit>(this, "KVEdit1", this);  KVEdit1->SetBounds(24, 56, 325, 22);
    KVEdit1->SetMaxLength(50);
    Button_ok = Add<TButton>(this, "Button_ok", this);        Button_ok->SetBounds(150, 120, 90, 28);
    Button_ok->SetCaption(QStringLiteral("确定[F3]"));
    Button_ok->SetCancel(true);
    Button_Close = Add<TButton>(this, "Button_Close", this);  Button_Close->SetBounds(259, 120, 90, 28);
    Button_Close->SetCaption(QStringLiteral("关闭[F12]"));

    OnShow = Bind(&TSavePrintTableForm::FormShow);
    OnKeyDown = Bind(&TSavePrintTableForm::FormKeyDown);
    Button_ok->OnClick = Bind(&TSavePrintTableForm::Button_okClick);
    Button_Close->OnClick = Bind(&TSavePrintTableForm::Button_CloseClick);
}

// Done on showing, because a control cannot take the focus while its form is still hidden.
void TSavePrintTableForm::FormShow(TObject*) { KVEdit1->SetFocus(); }

void TSavePrintTableForm::FormKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    PressFunctionKey(Key, {{VK::F3, Button_ok}, {VK::F12, Button_Close}}, Sender);
}

void TSavePrintTableForm::Button_okClick(TObject*) {
    // Trimming serves the test alone; KVEdit1 keeps its text unchanged.
    if (KVEdit1->Text().trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("必须输入报表模板标题"));
        KVEdit1->SetFocus();
        return;
    }
    SetModalResult(mrOk);
}

void TSavePrintTableForm::Button_CloseClick(TObject*) { SetModalResult(mrCancel); }
