#include "KVAppPopFormUnit.h"

#include "ImeNameUnit.h"
#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {
TKVGridFactory& GridFactory() {
    static TKVGridFactory factory;
    return factory;
}
bool IsEditing(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }
}  // namespace

TKVGridFactory SetPopupGridFactory(TKVGridFactory Factory) {
    TKVGridFactory previous = GridFactory();
    GridFactory() = std::move(Factory);
    return previous;
}

TControl* CreatePopupGrid(TComponent* Owner, const QString& Name, QWidget* Parent, TKVDataSource* DataSource) {
    TControl* grid = GridFactory() ? GridFactory()(Owner, Name, Parent, DataSource) : nullptr;
    if (!grid) grid = Add<TPanel>(Owner, Name, Parent);
    grid->SetAlign(alClient);
    return grid;
}

TBitBtn* AddPopupButton(TComponent* Owner, QWidget* Parent, const QString& Name, const QString& Caption, int Left,
                        int Top, int Width) {
    auto* button = Add<TBitBtn>(Owner, Name, Parent);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 27);
    button->Widget()->setCursor(Qt::PointingHandCursor);
    return button;
}

void AddPopupPanels(TComponent* Owner, QWidget* Parent, TPanel*& Panel2, TPanel*& Panel1) {
    Panel2 = Add<TPanel>(Owner, "Panel2", Parent);
    Panel2->SetAlign(alBottom);
    Panel2->SetHeight(70);
    Panel1 = Add<TPanel>(Owner, "Panel1", Parent);
    Panel1->SetAlign(alClient);
}

void SetPopupWindowSize(TForm* Form) {
    Form->SetConstraints({553, 360, 598, 360});
    Form->SetBounds(Form->Left(), Form->Top(), 598, 360);
    QFont font(SimplifiedFontName);
    font.setPixelSize(12);
    Form->SetFont(font);
}

void FocusOkThenGrid(TControl* OkButton, TControl* Grid) {
    if (OkButton && OkButton->Enabled() && OkButton->Visible()) OkButton->SetFocus();
    if (Grid) Grid->SetFocus();
}

TKVAppPopForm::TKVAppPopForm(TComponent* AOwner) : TForm(AOwner) {
    SetPopupWindowSize(this);
    SetPosition(TPosition::poOwnerFormCenter);
    SetKeyPreview(true);
    Panel400 = Add<TPanel>(this, "Panel400", this);
    Panel400->SetAlign(alClient);
    AddPopupPanels(this, Panel400, Panel2, Panel1);
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);
    Panel3->SetAlign(alTop);
    Panel3->SetHeight(95);
    Panel1000 = Add<TPanel>(this, "Panel1000", Panel1);
    Panel1000->SetAlign(alClient);

    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    Query = Add<TKVQuery>(this, "Query");
    Query->SetCachedUpdates(true);
    Query->SetUpdateObject(UpdateSQL1);
    DS = Add<TKVDataSource>(this, "DS");
    DS->SetDataSet(Query);
    DS->SetActiveColor(true);
    Query->KVDS = DS;
    DBGrid = CreatePopupGrid(this, "DBGrid", Panel1000, DS);
    Query->DBNGride = dynamic_cast<IKVDataGrid*>(DBGrid);
    KVChild = Add<TKVChild>(this, "KVChild");

    button_add = AddPopupButton(this, Panel2, "button_add", "新增[F5]", 6, 6, 75);
    button_edit = AddPopupButton(this, Panel2, "button_edit", "编辑[F6]", 83, 6);
    button_delete = AddPopupButton(this, Panel2, "button_delete", "删除[F7]", 161, 6);
    button_find = AddPopupButton(this, Panel2, "button_find", "查找[F10]", 239, 6);
    button_save = AddPopupButton(this, Panel2, "button_save", "保存[F8]", 317, 6);
    button_cancel = AddPopupButton(this, Panel2, "button_cancel", "取消[F9]", 395, 6);
    Button_Print = AddPopupButton(this, Panel2, "Button_Print", "打印[F11]", 473, 6);
    button_Ok = AddPopupButton(this, Panel2, "button_Ok", "确定[F3]", 395, 37);
    button_close = AddPopupButton(this, Panel2, "button_close", "关闭[F12]", 473, 37);
    button_save->SetEnabled(false);
    button_cancel->SetEnabled(false);
    DS->Button_Add = button_add;
    DS->Button_Edit = button_edit;
    DS->Button_Delete = button_delete;
    DS->Button_Find = button_find;
    DS->Button_Print = Button_Print;
    DS->Button_Save = button_save;
    DS->Button_Cancel = button_cancel;
    DS->Button_Close = button_close;

    OnCreate = Bind(&TKVAppPopForm::FormCreate);
    OnShow = Bind(&TKVAppPopForm::FormShow);
    OnKeyDown = Bind(&TKVAppPopForm::FormKeyDown);
    OnCloseQuery = Bind(&TKVAppPopForm::FormCloseQuery);
    OnClose = Bind(&TKVAppPopForm::FormClose);
    button_add->OnClick = Bind(&TKVAppPopForm::button_addClick);
    button_edit->OnClick = Bind(&TKVAppPopForm::button_editClick);
    button_delete->OnClick = Bind(&TKVAppPopForm::button_deleteClick);
    button_save->OnClick = Bind(&TKVAppPopForm::button_saveClick);
    button_cancel->OnClick = Bind(&TKVAppPopForm::button_cancelClick);
    button_Ok->OnClick = Bind(&TKVAppPopForm::button_OkClick);
    button_close->OnClick = Bind(&TKVAppPopForm::button_closeClick);
    DBGrid->OnDblClick = Bind(&TKVAppPopForm::DBGridDblClick);
}

void TKVAppPopForm::FormCreate(TObject* /*Sender*/) {
    Rights.Add = true;
    SetProcessDateFormat();
    AttachWindowChild(KVChild);
    ApplyImeName(this, CurrentImeName);
    if (CurrentSqlType != urSql_Server) RefreshCurrentDate();
}

void TKVAppPopForm::FormShow(TObject* /*Sender*/) {
    if (!GroupName.isEmpty() && !ProgramName.isEmpty())
        KVChild->GetProgramRights(GroupName, ProgramName, CurrentUserID, Rights);
    button_add->SetEnabled(Rights.Add);
    button_edit->SetEnabled(Rights.Add);
    button_delete->SetEnabled(Rights.Add);
    Button_Print->SetEnabled(Rights.Print);
    PrepareQuery(Query);
    ApplyRights(DS);
    DS->UpdateControls();
    FocusOkThenGrid(button_Ok, DBGrid);
}

void TKVAppPopForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState /*Shift*/) {
    PressFunctionKey(Key,
                     {
                         {VK::F5, button_add},
                         {VK::F7, button_delete},
                         {VK::F9, button_cancel},
                         {VK::F8, button_save},
                         {VK::F12, button_close},
                         {VK::F6, button_edit},
                         {VK::F10, button_find},
                         {VK::F11, Button_Print},
                         {VK::F3, button_Ok},
                     },
                     this);
}

void TKVAppPopForm::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
    if (IsEditing(Query)) {
        ShowWarning(QStringLiteral("必须先保存或取消新增的数据或修改后的数据"));
        CanClose = false;
    }
}

void TKVAppPopForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) { Action = TCloseAction::caHide; }

void TKVAppPopForm::button_addClick(TObject* /*Sender*/) {
    if (!Query->GetActive()) Abort();
    Query->AppendRecord();
}

void TKVAppPopForm::button_editClick(TObject* /*Sender*/) {
    if (Query->IsEmpty()) Abort();
    Query->EditRecord();
}

void TKVAppPopForm::button_deleteClick(TObject* /*Sender*/) {
    if (Query->IsEmpty()) Abort();
    Query->DeleteRecord();
}

void TKVAppPopForm::button_saveClick(TObject* /*Sender*/) {
    Panel2->SetFocus();
    if (IsEditing(Query)) Query->SaveRecord();
}

void TKVAppPopForm::button_cancelClick(TObject* /*Sender*/) { Query->CancelRecord(); }

void TKVAppPopForm::button_OkClick(TObject* /*Sender*/) {
    if (Query->IsEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个记录"));
        return;
    }
    SetModalResult(mrOk);
}

void TKVAppPopForm::button_closeClick(TObject* /*Sender*/) { SetModalResult(mrCancel); }

void TKVAppPopForm::DBGridDblClick(TObject* /*Sender*/) {}

void TKVAppPopForm::PrepareQuery(TKVQuery* AQuery) { PrepareWindowQuery(AQuery, false, false); }

void TKVAppPopForm::ApplyRights(TKVDataSource* DS) {
    ApplyWindowRights(DS, Rights, [this] {
        button_add->SetEnabled(Rights.Add);
        button_edit->SetEnabled(Rights.Add);
        button_delete->SetEnabled(Rights.Add);
    });
}
