#pragma once
// TSelectFieldForm: "字段选择窗口", the slot dialog of a field layout. A designer fills its inputs,
// shows it modally and reads the outputs after OK; the dialog checks and writes or clears the slot's
// row itself (ConfirmSlot).

#include "ExtCtrlsUnit.h"
#include "FieldLayoutKindUnit.h"
#include "FormsUnit.h"
#include "KVEditUnit.h"

class TSelectFieldForm : public TForm {
public:
    TSelectFieldForm(TComponent* AOwner, const TFieldLayoutKind& Kind, const QString& Name);

    const TFieldLayoutKind& Kind() const { return FKind; }

    TLabel* Label1;  // "字段名称"
    TLabel* Label3;  // "字段选择"
    TLabel* Label4;  // "输入方式选择"
    TKVEdit* KVEdit1;          // the caption, at most 12 GBK bytes
    TKVComboBox* KVComboBox1;  // the pool list
    TKVComboBox* KVComboBox2;  // the input method
    TCheckBox* CheckBox1;      // "是排序字段"
    TPanel* Panel2;  // borderless, holds the two below
    TPanel* Panel3;  // the edit, the lists and the sort-key box
    TPanel* Panel1;  // the bottom strip with the buttons
    TButton* Button_ok;  // also Esc
    TButton* Button_Close;

    // Inputs, and after OK the row written ("未定义" and the rest empty after a clear).
    QString SlotFieldName;
    QString SlotCaption;
    QString SlotFieldType;
    QString SlotFieldWidth;
    QString SlotDisplayWidth;
    QString SlotFindType;
    QString SlotNumber;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void KVComboBox1Change(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);

private:
    const TFieldLayoutKind& FKind;
};
