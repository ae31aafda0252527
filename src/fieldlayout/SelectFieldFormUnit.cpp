/*
 * Builds the slot dialog in code and runs it from a TFieldLayoutKind, which supplies the pool
 * labels, the dialog width and the visibility of the sort-key box. The caller fills the Slot
 * fields before showing the form; FormShow turns them into control states, KVComboBox1Change
 * follows the pool list while the user edits, and Button_okClick hands the controls to
 * ConfirmSlot. Only an accepted request copies the written row back into the Slot fields and ends
 * the dialog with mrOk.
 */
#include "SelectFieldFormUnit.h"

#include "DialogControlsUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"

// FKind keeps a reference and not a copy, so Kind must outlive the dialog.
TSelectFieldForm::TSelectFieldForm(TComponent* AOwner, const TFieldLayoutKind& Kind, const QString& Name)
    : TForm(AOwner), FKind(Kind) {
    SetName(Name);
    SetCaption(QStringLiteral("字段选择窗口"));
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poScreenCenter);
    QFont font(SimplifiedFontName);
    font.setPixelSize(13);
    SetFont(font);
    // The wide form gains 57 pixels (426 - 369), all given to KVComboBox1 (157 - 100); what stands
    // right of it moves by the same 57 (293 - 236), and the buttons move 29 to stay centred.
    const bool wide = Kind.WideSlotDialog;
    SetClientSize(wide ? 426 : 369, 149);

    Panel2 = Add<TPanel>(this, "Panel2", this);        Panel2->SetAlign(alClient); Panel2->SetBevelOuter(TPanelBevel::bvNone);
    Panel1 = Add<TPanel>(this, "Panel1", Panel2);      Panel1->SetAlign(alBottom); Panel1->SetHeight(52);
    Panel3 = Add<TPanel>(this, "Panel3", Panel2);      Panel3->SetAlign(alClient);
    Label1 = Add<TLabel>(this, "Label1", Panel3);      Label1->SetBounds(34, 18, 48, 13); Label1->SetCaption(QStringLiteral("字段名称"));
    Label3 = Add<TLabel>(this, "Label3", Panel3);      Label3->SetBounds(135, 18, 48, 13); Label3->SetCaption(QStringLiteral("字段选择"));
    Label4 = Add<TLabel>(this, "Label4", Panel3);      Label4->SetBounds(wide ? 293 : 236, 18, 72, 13); Label4->SetCaption(QStringLiteral("输入方式选择"));
    KVEdit1 = Add<TKVEdit>(this, "KVEdit1", Panel3);   KVEdit1->SetBounds(34, 32, 100, 20); KVEdit1->SetMaxLength(12);
    KVComboBox1 = Add<TKVComboBox>(this, "KVComboBox1", Panel3); KVComboBox1->SetBounds(135, 32, wide ? 157 : 100, 20);
    KVComboBox2 = Add<TKVComboBox>(this, "KVComboBox2", Panel3); KVComboBox2->SetBounds(wide ? 293 : 236, 32, 100, 20);
    CheckBox1 = Add<TCheckBox>(this, "CheckBox1", Panel3); CheckBox1->SetBounds(34, 56, 97, 17); CheckBox1->SetCaption(QStringLiteral("是排序字段"));
    KVEdit1->SetTabOrder(0);
    KVComboBox1->SetTabOrder(1);
    KVComboBox2->SetTabOrder(2);
    CheckBox1->SetTabOrder(3);
    Button_ok = Add<TButton>(this, "Button_ok", Panel1);       Button_ok->SetBounds(wide ? 136 : 107, 13, 75, 25); Button_ok->SetCaption(QStringLiteral("确定"));
    Button_Close = Add<TButton>(this, "Button_Close", Panel1); Button_Close->SetBounds(wide ? 216 : 187, 13, 75, 25); Button_Close->SetCaption(QStringLiteral("关闭"));

    // The pool list accepts typed text, so its text need not be one of the labels; the method list
    // below allows only its two entries.
    KVComboBox1->SetStyle(TComboBoxStyle::csDropDown);
    for (const QString& label : Kind.PoolLabels())
        KVComboBox1->Items().Add(label);
    if (Kind.PoolListEndsEmpty)
        KVComboBox1->Items().Add(QString());
    KVComboBox2->SetStyle(TComboBoxStyle::csDropDownList);
    // The order matters: index 0 is direct input and index 1 is choosing, and the handlers select
    // by these numbers.
    KVComboBox2->Items().SetText(DirectInputText + QLatin1Char('\n') + ChooseInputText);
    CheckBox1->SetVisible(Kind.SortKeyVisible);
    Button_ok->SetCancel(true);
    Button_Close->SetModalResult(mrCancel);

    OnCreate = Bind(&TSelectFieldForm::FormCreate);
    OnShow = Bind(&TSelectFieldForm::FormShow);
    KVComboBox1->OnChange = Bind(&TSelectFieldForm::KVComboBox1Change);
    Button_ok->OnClick = Bind(&TSelectFieldForm::Button_okClick);
    Button_Close->OnClick = Bind(&TSelectFieldForm::Button_CloseClick);
}

void TSelectFieldForm::FormCreate(TObject*) {
    SetEditColours(KVEdit1, KVEdit1);
    SetEditColours(KVComboBox1, KVComboBox1);
    SetEditColours(KVComboBox2, KVComboBox2);
}

void TSelectFieldForm::FormShow(TObject*) {
    // The stored find type gives the first guess at the method; a lock on the pool field may
    // override it below.
    const bool choose = SlotFindType == QLatin1String("DT") || SlotFindType == QLatin1String("D");
    KVComboBox2->SetItemIndex(choose ? 1 : 0);
    const TPoolField* field = FKind.FindPoolField(SlotFieldName);
    // A field that is not listed is treated like an unknown one: empty pool text, the slot's own
    // caption and both lists enabled.
    if (field && !field->Listed)
        field = nullptr;
    KVEdit1->SetText(field && !field->ShownCaption.isEmpty() ? field->ShownCaption : SlotCaption);
    KVComboBox1->SetText(field ? field->Label : QString());
    KVComboBox1->SetEnabled(!(field && field->PoolLocked));
    const TMethodLock lock = field ? field->MethodLock : mlFree;
    // mlDirect and mlChoose force the method. Any other lock keeps the index taken from
    // SlotFindType, but only mlFree leaves the list enabled.
    if (lock == mlDirect || lock == mlChoose)
        KVComboBox2->SetItemIndex(lock == mlChoose ? 1 : 0);
    KVComboBox2->SetEnabled(lock == mlFree);
    KVEdit1->SetFocus();
}

void TSelectFieldForm::KVComboBox1Change(TObject*) {
    // Without a matching rule the method keeps its current index and becomes editable; with one it
    // is set and locked, and the caption is replaced only if the rule brings its own.
    const TPoolRule* rule = PoolRuleFor(FKind, KVComboBox1->Text());
    if (rule) {
        KVComboBox2->SetItemIndex(rule->Choose ? 1 : 0);
        if (!rule->Caption.isEmpty())
            KVEdit1->SetText(rule->Caption);
    }
    KVComboBox2->SetEnabled(!rule);
}

void TSelectFieldForm::Button_okClick(TObject*) {
    TSlotConfirm request;
    request.CaptionText = KVEdit1->Text();
    request.PoolText = KVComboBox1->Text();
    request.MethodText = KVComboBox2->Text();
    // FormShow disabled the list for a locked pool field, so the control's state carries the lock
    // to ConfirmSlot.
    request.PoolLocked = !KVComboBox1->Enabled();
    request.SortKey = CheckBox1->Checked();
    request.SlotFieldName = SlotFieldName;
    request.SlotNumber = SlotNumber;
    const TSlotResult result = ConfirmSlot(FKind, request);
    // On refusal the Slot fields stay untouched and no modal result is set, so the dialog remains
    // open for correction.
    if (!result.Done) {
        ShowWarning(result.Refusal);
        // The cast gives the conditional one pointer type for the edit and the lists.
        TControl* focus = result.Focus == TSlotFocus::Caption       ? static_cast<TControl*>(KVEdit1)
                          : result.Focus == TSlotFocus::PoolList    ? KVComboBox1
                          : result.Focus == TSlotFocus::InputMethod ? KVComboBox2
                                                                    : nullptr;
        // The method list may be disabled by a lock or a rule, so focus moves only to an enabled
        // control.
        if (focus && focus->Enabled())
            focus->SetFocus();
        return;
    }
    SlotFieldName = result.Written.FieldName;
    SlotCaption = result.Written.Caption;
    SlotFieldType = result.Written.FieldType;
    SlotFieldWidth = result.Written.FieldWidth;
    SlotDisplayWidth = result.Written.DisplayWidth;
    SlotFindType = result.Written.FindType;
    SetModalResult(mrOk);
}

void TSelectFieldForm::Button_CloseClick(TObject*) {
    Close();
}
