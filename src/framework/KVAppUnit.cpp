#include "KVAppUnit.h"

#include <QVBoxLayout>

TKVToolBarParts AddWindowToolBar(TForm* Form, int Width) {
    TKVToolBarParts parts;
    auto* layout = new QVBoxLayout(Form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    parts.CoolBar1 = new TPanel(Form);
    parts.CoolBar1->SetName(QStringLiteral("CoolBar1"));
    parts.CoolBar1->setFixedHeight(53);
    layout->addWidget(parts.CoolBar1);
    parts.ToolBar1 = new TToolBar(Form);
    parts.ToolBar1->SetName(QStringLiteral("ToolBar1"));
    parts.ToolBar1->SetParent(parts.CoolBar1);
    parts.ToolBar1->SetBounds(0, 0, Width, 53);
    parts.ToolBar1->SetShowCaptions(true);
    parts.ImageList1 = new TImageList(Form);
    parts.ImageList1->SetName(QStringLiteral("ImageList1"));
    parts.ToolBar1->SetImages(parts.ImageList1);
    parts.Client = new QWidget(Form);
    layout->addWidget(parts.Client, 1);
    return parts;
}

TToolButton* AddToolButton(TComponent* Owner, TToolBar* ToolBar, const QString& Name, const QString& Caption) {
    auto* button = new TToolButton(Owner);
    button->SetName(Name);
    button->SetParent(ToolBar);
    button->SetCaption(Caption);
    button->setFixedSize(49, 51);
    button->Widget()->setCursor(Qt::PointingHandCursor);
    return button;
}

TKVAppForm::TKVAppForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetClientSize(948, 480);
    const TKVToolBarParts bar = AddWindowToolBar(this, 948);
    CoolBar1 = bar.CoolBar1;
    ToolBar1 = bar.ToolBar1;
    ImageList1 = bar.ImageList1;
    FClient = bar.Client;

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
    for (TToolButton* b : {button_First, button_Prior, button_next, button_Last, Button_Other})
        b->SetVisible(false);
    button_check->SetTag(1);
    button_close->SetTag(1);

    OnKeyDown = MakeHandler(this, &TKVAppForm::FormKeyDown);
    button_save->OnClick = MakeHandler(this, &TKVAppForm::button_saveClick);
    button_check->OnClick = MakeHandler(this, &TKVAppForm::button_checkClick);
    button_close->OnClick = MakeHandler(this, &TKVAppForm::button_closeClick);
}

void TKVAppForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState /*Shift*/) {
    const std::pair<WORD, TToolButton*> keys[] = {
        {VK::F5, button_add},     {VK::F7, button_delete}, {VK::F9, button_cancel}, {VK::F8, button_save},
        {VK::F12, button_close},  {VK::F6, button_edit},   {VK::F10, button_find},  {VK::F11, button_print},
    };
    for (const auto& [key, button] : keys)
        if (Key == key)
            ClickIfReady(button, this);
}

void TKVAppForm::button_saveClick(TObject* /*Sender*/) { ToolBar1->SetFocus(); }

void TKVAppForm::button_checkClick(TObject* /*Sender*/) {}

void TKVAppForm::button_closeClick(TObject* /*Sender*/) { Close(); }

void TKVAppForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    if (CoolBar1->Visible())
        ToolBar1->SetFocus();
}

void TKVAppForm::FormClose(TObject* Sender, TCloseAction& Action) {
    TKVBaseForm::FormClose(Sender, Action);
    Action = TCloseAction::caFree;
}
