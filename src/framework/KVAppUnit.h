#pragma once
// TKVAppForm: a base window with the system's tool bar (CoolBar1 holding ToolBar1) and its
// function keys F5 to F12, each clicking its tool button when that button is enabled, visible and
// has a handler.

#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "ImgListUnit.h"
#include "KVBaseFormUnit.h"

// The tool bar of the toolbar windows: CoolBar1 (53 high) holding ToolBar1 with ImageList1,
// aligned to the top of Form; descendants align their controls below it.
void AddWindowToolBar(TForm* Form, TPanel*& CoolBar1, TToolBar*& ToolBar1, TImageList*& ImageList1);
// A 49 x 51 tool button with the hand-point cursor, placed on ToolBar.
TToolButton* AddToolButton(TComponent* Owner, TToolBar* ToolBar, const QString& Name, const QString& Caption);

class TKVAppForm : public TKVBaseForm {
public:
    explicit TKVAppForm(TComponent* AOwner);

    TPanel* CoolBar1;
    TToolBar* ToolBar1;
    TImageList* ImageList1;
    TToolButton* button_add;
    TToolButton* button_edit;
    TToolButton* button_delete;
    TToolButton* button_save;
    TToolButton* button_cancel;
    TToolButton* button_find;
    TToolButton* button_First;
    TToolButton* button_Prior;
    TToolButton* button_next;
    TToolButton* button_Last;
    TToolButton* Button_Other;
    TToolButton* button_check;
    TToolButton* button_print;
    TToolButton* button_close;

    virtual void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void button_saveClick(TObject* Sender);
    virtual void button_checkClick(TObject* Sender);
    virtual void button_closeClick(TObject* Sender);
    void FormShow(TObject* Sender) override;
    // Shows 头一条, 前一条, 下一条 and 末一条, hidden in the base.
    void ShowNavigationButtons();
    // F5 add, F6 edit, F7 delete, F8 save, F9 cancel, F10 find, F11 print and F12 Close, each
    // clicking its button when it is ready.
    void PressToolKey(WORD Key, TToolButton* Close);
    void FormClose(TObject* Sender, TCloseAction& Action) override;
};
