#include "KVAppPopFormUnit.h"

#include <QVBoxLayout>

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
    TControl* grid = nullptr;
    if (GridFactory())
        grid = GridFactory()(Owner, Parent, DataSource);
    if (!grid) {
        auto* panel = new TPanel(Owner);
        panel->SetParent(Parent);
        grid = panel;
    }
    grid->SetName(Name);
    if (Parent && !Parent->layout()) {
        auto* layout = new QVBoxLayout(Parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (Parent)
        Parent->layout()->addWidget(grid->Widget());
    return grid;
}

TBitBtn* AddPopupButton(TComponent* Owner, QWidget* Parent, const QString& Name, const QString& Caption, int Left,
                        int Top, int Width) {
    auto* button = new TBitBtn(Owner);
    button->SetName(Name);
    button->SetParent(Parent);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 27);
    button->Widget()->setCursor(Qt::PointingHandCursor);
    return button;
}

void AddPopupPanels(TComponent* Owner, QWidget* Parent, TPanel*& Panel2, TPanel*& Panel1) {
    auto* layout = new QVBoxLayout(Parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new TPanel(Owner);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetParent(Parent);
    layout->addWidget(Panel1, 1);
    Panel2 = new TPanel(Owner);
    Panel2->SetName(QStringLiteral("Panel2"));
    Panel2->SetParent(Parent);
    Panel2->setFixedHeight(70);
    layout->addWidget(Panel2);
}

void FocusOkThenGrid(TControl* OkButton, TControl* Grid) {
    if (OkButton && OkButton->Enabled() && OkButton->Visible())
        OkButton->SetFocus();
    if (Grid)
        Grid->SetFocus();
}

TKVAppPopForm::TKVAppPopForm(TComponent* AOwner) : TForm(AOwner) {
    SetClientSize(598, 360);
    setMinimumSize(553, 360);
    setMaximumSize(598, 360);
    SetPosition(TPosition::poOwnerFormCenter);
    SetKeyPreview(true);
    QFont font(SimplifiedFontName);
    font.setPixelSize(12);
    SetFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel400 = new TPanel(this);
    Panel400->SetName(QStringLiteral("Panel400"));
    layout->addWidget(Panel400);
    AddPopupPanels(this, Panel400, Panel2, Panel1);
    auto* inner = new QVBoxLayout(Panel1);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    Panel3 = new TPanel(this);
    Panel3->SetName(QStringLiteral("Panel3"));
    Panel3->SetParent(Panel1);
    Panel3->setFixedHeight(95);
    inner->addWidget(Panel3);
    Panel1000 = new TPanel(this);
    Panel1000->SetName(QStringLiteral("Panel1000"));
    Panel1000->SetParent(Panel1);
    inner->addWidget(Panel1000, 1);

    UpdateSQL1 = new TUpdateSQL(this);
    UpdateSQL1->SetName(QStringLiteral("UpdateSQL1"));
    Query = new TKVQuery(this);
    Query->SetName(QStringLiteral("Query"));
    Query->SetCachedUpdates(true);
    Query->SetUpdateObject(UpdateSQL1);
    DS = new TKVDataSource(this);
    DS->SetName(QStringLiteral("DS"));
    DS->SetDataSet(Query);
    DS->SetActiveColor(true);
    Query->KVDS = DS;
    DBGrid = CreatePopupGrid(this, QStringLiteral("DBGrid"), Panel1000, DS);
    Query->DBNGride = dynamic_cast<IKVDataGrid*>(DBGrid);
    KVChild = new TKVChild(this);
    KVChild->SetName(QStringLiteral("KVChild"));

    button_add = AddPopupButton(this, Panel2, QStringLiteral("button_add"), QStringLiteral("新增[F5]"), 6, 6, 75);
    button_edit = AddPopupButton(this, Panel2, QStringLiteral("button_edit"), QStringLiteral("编辑[F6]"), 83, 6);
    button_delete = AddPopupButton(this, Panel2, QStringLiteral("button_delete"), QStringLiteral("删除[F7]"), 161, 6);
    button_find = AddPopupButton(this, Panel2, QStringLiteral("button_find"), QStringLiteral("查找[F10]"), 239, 6);
    button_save = AddPopupButton(this, Panel2, QStringLiteral("button_save"), QStringLiteral("保存[F8]"), 317, 6);
    button_cancel = AddPopupButton(this, Panel2, QStringLiteral("button_cancel"), QStringLiteral("取消[F9]"), 395, 6);
    Button_Print = AddPopupButton(this, Panel2, QStringLiteral("Button_Print"), QStringLiteral("打印[F11]"), 473, 6);
    button_Ok = AddPopupButton(this, Panel2, QStringLiteral("button_Ok"), QStringLiteral("确定[F3]"), 395, 37);
    button_close = AddPopupButton(this, Panel2, QStringLiteral("button_close"), QStringLiteral("关闭[F12]"), 473, 37);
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

    OnCreate = MakeHandler(this, &TKVAppPopForm::FormCreate);
    OnShow = MakeHandler(this, &TKVAppPopForm::FormShow);
    OnKeyDown = MakeHandler(this, &TKVAppPopForm::FormKeyDown);
    OnCloseQuery = MakeHandler(this, &TKVAppPopForm::FormCloseQuery);
    OnClose = MakeHandler(this, &TKVAppPopForm::FormClose);
    button_add->OnClick = MakeHandler(this, &TKVAppPopForm::button_addClick);
    button_edit->OnClick = MakeHandler(this, &TKVAppPopForm::button_editClick);
    button_delete->OnClick = MakeHandler(this, &TKVAppPopForm::button_deleteClick);
    button_save->OnClick = MakeHandler(this, &TKVAppPopForm::button_saveClick);
    button_cancel->OnClick = MakeHandler(this, &TKVAppPopForm::button_cancelClick);
    button_Ok->OnClick = MakeHandler(this, &TKVAppPopForm::button_OkClick);
    button_close->OnClick = MakeHandler(this, &TKVAppPopForm::button_closeClick);
    DBGrid->OnDblClick = MakeHandler(this, &TKVAppPopForm::DBGridDblClick);
}

void TKVAppPopForm::FormCreate(TObject* /*Sender*/) {
    Rights.Add = true;
    SetProcessDateFormat();
    AttachWindowChild(KVChild);
    ApplyImeName(this, CurrentImeName);
    if (CurrentSqlType != urSql_Server)
        RefreshCurrentDate();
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
    const std::pair<WORD, TControl*> keys[] = {
        {VK::F5, button_add},  {VK::F7, button_delete}, {VK::F9, button_cancel}, {VK::F8, button_save},
        {VK::F12, button_close}, {VK::F6, button_edit}, {VK::F10, button_find},  {VK::F11, Button_Print},
        {VK::F3, button_Ok},
    };
    for (const auto& [key, button] : keys)
        if (Key == key)
            ClickIfReady(button, this);
}

void TKVAppPopForm::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
    if (IsEditing(Query)) {
        ShowWarning(QStringLiteral("必须先保存或取消新增的数据或修改后的数据"));
        CanClose = false;
    }
}

void TKVAppPopForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) { Action = TCloseAction::caHide; }

void TKVAppPopForm::button_addClick(TObject* /*Sender*/) {
    if (!Query->GetActive())
        Abort();
    Query->AppendRecord();
}

void TKVAppPopForm::button_editClick(TObject* /*Sender*/) {
    if (Query->IsEmpty())
        Abort();
    Query->EditRecord();
}

void TKVAppPopForm::button_deleteClick(TObject* /*Sender*/) {
    if (Query->IsEmpty())
        Abort();
    Query->DeleteRecord();
}

void TKVAppPopForm::button_saveClick(TObject* /*Sender*/) {
    Panel2->SetFocus();
    if (IsEditing(Query))
        Query->SaveRecord();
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

void TKVAppPopForm::ApplyRights(TKVDataSource* ADS) {
    button_add->SetEnabled(Rights.Add);
    button_edit->SetEnabled(Rights.Add);
    button_delete->SetEnabled(Rights.Add);
    ApplyWindowRights(ADS, Rights);
}
