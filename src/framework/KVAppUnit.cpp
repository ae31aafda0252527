/*
 * Builds a window with a tool bar of record buttons along its top and sends function keys to them.
 * The constructor binds the keys and the save, confirm and close clicks; the other buttons get no
 * handler here. Showing and closing each run the TKVBaseForm step first and then add their own:
 * focus on the tool bar, and freeing the window.
 */
#include "KVAppUnit.h"

// The image list is handed to the tool bar without any pictures added here.
void AddWindowToolBar(TForm* Form, TPanel*& CoolBar1, TToolBar*& ToolBar1, TImageList*& ImageList1) {
    CoolBar1 = Add<TPanel>(Form, "CoolBar1", Form);
    CoolBar1->SetAlign(alTop);
    CoolBar1->SetHeight(53);
    ToolBar1 = Add<TToolBar>(Form, "ToolBar1", CoolBar1);
    ToolBar1->SetAlign(alClient);
    ToolBar1->SetShowCaptions(true);
    ImageList1 = Add<TImageList>(Form, "ImageList1");
    ToolBar1->SetImages(ImageList1);
}

// The fixed height of 51 fits the bar, which is 53 high.
TToolButton* AddToolButton(TComponent* Owner, TToolBar* ToolBar, const QString& Name, const QString& Caption) {
    auto* button = Add<TToolButton>(Owner, Name, ToolBar);
    button->SetCaption(Caption);
    button->setFixedSize(49, 51);
    button->Widget()->setCursor(Qt::PointingHandCursor);
    return button;
}

// All fourteen buttons take 14 x 49 = 686 of the 948 pixels, so the row still fits when the hidden
// ones are shown.
TKVAppForm::TKVAppForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetClientSize(948, 480);
    AddWindowToolBar(this, CoolBar1, ToolBar1, ImageList1);

    button_add = AddToolButton(this, ToolBar1, QStringLiteral("button_add"), QStringLiteral("增加F5"));
    button_edit = AddToolButton(this, ToolBar1, QStringLiteral("button_edit"), QStringLiteral("编辑F6"));
    button_delete = AddToolButton(this, ToolBar1, QStringLiteral("button_delete"), QStringLiteral("删除F7"));
    button_save = AddToolButton(this, ToolBar1, QStringLiteral("button_save"), QStringLiteral("保存F8"));
    button_cancel = AddToolButton(this, ToolBar1, QStringLiteral("button_cancel"), QStringLiteral("取消F9"));
    button_find = AddToolButton(this, ToolBar1, QStringLiteral("button_find"), QStringLiteral("查找F10"));
    button_First = AddToolButton(this, ToolBar1, QStringLiteral("button_First"), QStringLiteral("头一条"));
    button_Prior = AddToolButton(this, ToolBar1, QStringLiteral("button_Prior"), QStringLiteral("前一条 "));
    button_next = AddToolButton(this, ToolBar1, QStringLiteral("button_next"), QStringLiteral("下一条"));
    button_Last = AddToolButton(this, ToolBar1, QStringLiteral("button_Last"), QStringLiteral("末一条"));
    Button_Other = AddToolButton(this, ToolBar1, QStringLiteral("Button_Other"), QStringLiteral("补充"));
    button_check = AddToolButton(this, ToolBar1, QStringLiteral("button_check"), QStringLiteral("确认"));
    button_print = AddToolButton(this, ToolBar1, QStringLiteral("button_print"), QStringLiteral("打印F11"));
    button_close = AddToolButton(this, ToolBar1, QStringLiteral("button_close"), QStringLiteral("关闭F12"));
    for (TToolButton* b : {button_First, button_Prior, button_next, button_Last, Button_Other}) b->SetVisible(false);
    button_check->SetTag(1);
    button_close->SetTag(1);

    OnKeyDown = Bind(&TKVAppForm::FormKeyDown);
    button_save->OnClick = Bind(&TKVAppForm::button_saveClick);
    button_check->OnClick = Bind(&TKVAppForm::button_checkClick);
    button_close->OnClick = Bind(&TKVAppForm::button_closeClick);
}

void TKVAppForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState /*Shift*/) { PressToolKey(Key, button_close); }

// Close is a parameter so that F12 can press another button than button_close. The navigation
// buttons, 补充 and 确认 have no key.
void TKVAppForm::PressToolKey(WORD Key, TToolButton* Close) {
    PressFunctionKey(Key,
                     {
                         {VK::F5, button_add},
                         {VK::F7, button_delete},
                         {VK::F9, button_cancel},
                         {VK::F8, button_save},
                         {VK::F12, Close},
                         {VK::F6, button_edit},
                         {VK::F10, button_find},
                         {VK::F11, button_print},
                     },
                     this);
}

// Writes nothing itself: it takes the focus from the control being typed in, so that its text can
// reach the record before a descendant saves.
void TKVAppForm::button_saveClick(TObject* /*Sender*/) { ToolBar1->SetFocus(); }

// Does nothing unless a descendant overrides it; the click is already bound.
void TKVAppForm::button_checkClick(TObject* /*Sender*/) {}

void TKVAppForm::button_closeClick(TObject* /*Sender*/) { Close(); }

// Button_Other stays hidden; only the four navigation buttons appear.
void TKVAppForm::ShowNavigationButtons() {
    for (TToolButton* b : {button_First, button_Prior, button_next, button_Last}) b->SetVisible(true);
}

// With the bar hidden, the focus stays where the base step left it.
void TKVAppForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    if (CoolBar1->Visible()) ToolBar1->SetFocus();
}

// Action is set after the base step, so the window is freed whatever that step chose. Pointers to
// it must not be used once it has closed.
void TKVAppForm::FormClose(TObject* Sender, TCloseAction& Action) {
    TKVBaseForm::FormClose(Sender, Action);
    Action = TCloseAction::caFree;
}
