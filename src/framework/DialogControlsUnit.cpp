/*
 * Creates the common parts of small dialogs in code, from the window frame to labels, buttons and
 * input boxes. It also supplies the check behind an OK button: AcceptFilled sends blank text to
 * Refuse and ends the dialog only for filled text.
 */
#include "DialogControlsUnit.h"

#include "KVFunUnit.h"
#include "SharedState.h"

void InitDialog(TForm* Form, const char* Name, const QString& Caption, int ClientWidth, int ClientHeight) {
    Form->SetName(QString::fromLatin1(Name));
    Form->SetCaption(Caption);
    Form->SetBorderStyle(TFormBorderStyle::bsDialog);
    Form->SetPosition(TPosition::poScreenCenter);
    Form->SetClientSize(ClientWidth, ClientHeight);
}

void AddOkAndClose(TForm* Form, TButton*& Ok, TButton*& Close, const QString& OkCaption,
                   const QString& CloseCaption, int OkLeft, int CloseLeft, int Top) {
    // Ok gets no modal result here, unlike Close, so the caller has to attach a handler that ends
    // the dialog, for instance through AcceptFilled.
    Ok = AddDialogButton(Form, "Button_ok", OkCaption, OkLeft, Top);
    Ok->SetCancel(true);
    Close = AddDialogButton(Form, "Button_Close", CloseCaption, CloseLeft, Top);
    Close->SetModalResult(mrCancel);
}

void AcceptFilled(TForm* Form, TControl* Control, const QString& Text, const QString& Refusal) {
    // Trimming serves the test only: blanks alone are refused, but the text in the control is not
    // changed.
    if (Text.trimmed().isEmpty())
        Refuse(Control, Refusal);
    else
        Form->SetModalResult(mrOk);
}

TLabel* AddDialogLabel(TForm* Form, const char* Name, const QString& Caption, int Left, int Top) {
    auto* label = Add<TLabel>(Form, Name, Form);
    label->SetCaption(Caption);
    label->SetLeft(Left);
    label->SetTop(Top);
    return label;
}

TButton* AddDialogButton(TForm* Form, const char* Name, const QString& Caption, int Left, int Top) {
    auto* button = Add<TButton>(Form, Name, Form);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, 75, 25);
    return button;
}

// Control and Look are two views of one control; AddInputBox passes its box as both.
void SetEditColours(TControl* Control, TKVFocusLook* Look) {
    Control->SetColor(DefaultEditColor);
    Look->SetColorOnFocus(DefaultFocusColor);
}

TKVEdit* AddInputBox(TForm* Form, const char* Name, TEditTypes Kind, int MaxLength, int Left, int Top, int Width) {
    auto* box = Add<TKVEdit>(Form, Name, Form);
    box->SetEditType(Kind);
    box->SetMaxLength(MaxLength);
    box->SetBounds(Left, Top, Width, 21);
    SetEditColours(box, box);
    box->OnKeyPress = [Form](TObject*, QChar& Key) {
        // Enter is cleared first so that the box does not also treat it as typed input.
        if (Key == QChar(13)) {
            Key = QChar(0);
            Form->SelectNext(true);
        }
    };
    return box;
}

bool Refuse(TControl* Control, const QString& Text) {
    ShowWarning(Text);
    // A hidden or disabled control cannot take the focus, so the warning then stands alone.
    if (Control->CanFocus())
        Control->SetFocus();
    return false;
}
