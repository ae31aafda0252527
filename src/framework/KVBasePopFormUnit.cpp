#include "KVBasePopFormUnit.h"

#include "KVAppPopFormUnit.h"
#include "KVDFormUnit.h"

TKVBasePopForm::TKVBasePopForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetClientSize(610, 365);
    AddPopupPanels(this, this, Panel2, Panel1);
    Panel1->SetBevelOuter(TPanelBevel::bvLowered);
    AddPopupQuery(this, UpdateSQL1, Query, DS);

    Button_add = AddPopupButton(this, Panel2, "Button_add", "增加[F5]", 6, 6, 75);
    button_edit = AddPopupButton(this, Panel2, "button_edit", "编辑[F6]", 83, 6);
    button_delete = AddPopupButton(this, Panel2, "button_delete", "删除[F7]", 161, 6);
    button_find = AddPopupButton(this, Panel2, "button_find", "查找[F10]", 239, 6);
    button_save = AddPopupButton(this, Panel2, "button_save", "保存[F8]", 317, 6);
    button_cancel = AddPopupButton(this, Panel2, "button_cancel", "取消[F9]", 395, 6);
    Button_Print = AddPopupButton(this, Panel2, "Button_Print", "打印[F11]", 473, 6);
    button_Ok = AddPopupButton(this, Panel2, "button_Ok", "确定[F3]", 395, 37);
    button_close = AddPopupButton(this, Panel2, "button_close", "关闭[F12]", 473, 37);
    button_close->SetDefault(true);
    button_save->SetEnabled(false);
    button_cancel->SetEnabled(false);
    LinkRecordButtons(DS, RecordButtons());
    DS->Button_Last = button_Ok;

    OnKeyDown = Bind(&TKVBasePopForm::FormKeyDown);
    Button_add->OnClick = Bind(&TKVBasePopForm::Button_addClick);
    button_edit->OnClick = Bind(&TKVBasePopForm::button_editClick);
    button_delete->OnClick = Bind(&TKVBasePopForm::button_deleteClick);
    button_save->OnClick = Bind(&TKVBasePopForm::button_saveClick);
    button_cancel->OnClick = Bind(&TKVBasePopForm::button_cancelClick);
    button_Ok->OnClick = Bind(&TKVBasePopForm::button_OkClick);
    button_close->OnClick = Bind(&TKVBasePopForm::button_closeClick);
}

void TKVBasePopForm::FormCreate(TObject* Sender) {
    TKVBaseForm::FormCreate(Sender);
    Query->SetStatusEditValue(QStringLiteral("未审核"));
}

void TKVBasePopForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    ReadNamedRights(KVChild, GroupName, ProgramName, Rights);
    EnableRecordButtons(RecordButtons(), Rights);
    Button_Print->SetEnabled(Rights.Print);
    PrepareQuery(Query);
    ApplyRights(DS);
    DS->UpdateControls();
}

void TKVBasePopForm::FormClose(TObject* Sender, TCloseAction& Action) {
    TKVBaseForm::FormClose(Sender, Action);
    Action = TCloseAction::caHide;
}

void TKVBasePopForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState /*Shift*/) {
    PressRecordKey(Key, RecordButtons(), this);
}

void TKVBasePopForm::Button_addClick(TObject* /*Sender*/) { RecordAction::Add(Query, Added); }
void TKVBasePopForm::button_editClick(TObject* /*Sender*/) { RecordAction::Edit(Query); }
void TKVBasePopForm::button_deleteClick(TObject* /*Sender*/) { RecordAction::Delete(Query); }
void TKVBasePopForm::button_saveClick(TObject* /*Sender*/) { RecordAction::Save(Query, Panel2); }
void TKVBasePopForm::button_cancelClick(TObject* /*Sender*/) { RecordAction::Cancel(Query); }
void TKVBasePopForm::button_OkClick(TObject* /*Sender*/) {
    if (RecordAction::MayTakeRecord(Query)) SetModalResult(mrOk);
}
void TKVBasePopForm::button_closeClick(TObject* /*Sender*/) { Close(); }

TRecordButtons TKVBasePopForm::RecordButtons() const {
    return {.Add = Button_add,
            .Edit = button_edit,
            .Delete = button_delete,
            .Find = button_find,
            .Save = button_save,
            .Cancel = button_cancel,
            .Print = Button_Print,
            .Ok = button_Ok,
            .Close = button_close};
}
