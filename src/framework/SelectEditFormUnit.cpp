#include "SelectEditFormUnit.h"

#include "ImeNameUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"
#include "SharedState.h"
#include "SqlLikeUnit.h"

TValueListSql ValueListStatements(const QString& F, const QString& T) {
    TValueListSql sql;
    sql.List = QStringLiteral("SELECT *  FROM ") + T + QStringLiteral(" ORDER BY ") + F;
    sql.Search = QStringLiteral("SELECT *  FROM ") + T.trimmed() + QStringLiteral(" WHERE ") +
                 LikeParamCondition(F, QStringLiteral("FIND_TEXT")) + QStringLiteral(" ORDER BY ") + F;
    sql.Modify = QStringLiteral(
                     "update %1 set %2 = :%2, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE,"
                     " CREATE_NAME = :CREATE_NAME, CREATE_DATE = :CREATE_DATE where %2 = :OLD_%2")
                     .arg(T.trimmed(), F);
    sql.Insert = QStringLiteral(
                     "insert into %1 (%2, EDIT_NAME, EDIT_DATE, CREATE_NAME, CREATE_DATE)"
                     " values (:%2, :EDIT_NAME, :EDIT_DATE, :CREATE_NAME, :CREATE_DATE)")
                     .arg(T.trimmed(), F);
    sql.Delete = QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(T.trimmed(), F);
    return sql;
}

namespace {
TFieldsData Column(const QString& name, const QString& caption, const QString& type, bool required = false) {
    TFieldsData f;
    f.FieldName = name;
    f.Caption = caption;
    f.DataType = type;
    f.Required = required;
    return f;
}
}  // namespace

TSelectEditForm::TSelectEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectEditForm"));
    SetClientSize(470, 360);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    Query = Add<TKVQuery>(this, "Query");
    Query->SetCachedUpdates(true);
    Query->SetRequestLive(true);
    Query->SetUpdateObject(UpdateSQL1);
    DS = Add<TKVDataSource>(this, "DS");
    DS->SetDataSet(Query);
    DS->SetActiveColor(true);
    Query->KVDS = DS;

    Panel2 = Add<TPanel>(this, "Panel2", this);
    Panel2->SetAlign(alBottom);
    Panel2->SetHeight(100);
    Panel1 = Add<TPanel>(this, "Panel1", this);
    Panel1->SetAlign(alClient);
    DBGrid = Add<TKVNDBGrid>(this, "DBGrid", Panel1);
    DBGrid->SetAlign(alClient);
    DBGrid->SetDataSource(DS);
    Query->DBNGride = DBGrid;
    Label1 = Add<TLabel>(this, "Label1", Panel2);
    Label1->SetBounds(8, 10, 150, 16);
    KVDBEdit1 = Add<TKVDBEdit>(this, "KVDBEdit1", Panel2);
    KVDBEdit1->SetBounds(160, 6, 300, 22);
    KVDBEdit1->SetDataSource(DS);
    KVEdit1 = Add<TKVEdit>(this, "KVEdit1", Panel2);
    KVEdit1->SetBounds(160, 6, 300, 22);
    button_add = AddPopupButton(this, Panel2, "button_add", "增加[F5]", 8, 36);
    button_edit = AddPopupButton(this, Panel2, "button_edit", "编辑[F6]", 86, 36);
    button_delete = AddPopupButton(this, Panel2, "button_delete", "删除[F7]", 164, 36);
    button_save = AddPopupButton(this, Panel2, "button_save", "保存[F8]", 242, 36);
    button_cancel = AddPopupButton(this, Panel2, "button_cancel", "取消[F9]", 320, 36);
    button_All = AddPopupButton(this, Panel2, "button_All", "全部数据", 8, 68);
    button_Ok = AddPopupButton(this, Panel2, "button_Ok", "确定[F3]", 306, 68);
    button_close = AddPopupButton(this, Panel2, "button_close", "关闭[F12]", 384, 68);
    DS->Button_Add = button_add;
    DS->Button_Edit = button_edit;
    DS->Button_Delete = button_delete;
    DS->Button_Save = button_save;
    DS->Button_Cancel = button_cancel;
    DS->Button_Close = button_close;
    DS->Button_Find = button_All;

    FFields = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        Column(QString(), QString(), "C", true), Column("CREATE_NAME", QStringLiteral("建档人员"), "C"),
        Column("CREATE_DATE", QStringLiteral("建档日期"), "D"), Column("EDIT_NAME", QStringLiteral("修改人员"), "C"),
        Column("EDIT_DATE", QStringLiteral("修改日期"), "D")});
    FChecks = std::make_shared<TCheckDataArray>();
    FInserts = std::make_shared<TInsertDataArray>();
    FEdits = std::make_shared<TEditDataArray>();

    OnCreate = Bind(&TSelectEditForm::FormCreate);
    OnShow = Bind(&TSelectEditForm::FormShow);
    OnCloseQuery = Bind(&TSelectEditForm::FormCloseQuery);
    OnDestroy = Bind(&TSelectEditForm::FormDestroy);
    OnKeyDown = Bind(&TSelectEditForm::FormKeyDown);
    button_Ok->OnClick = Bind(&TSelectEditForm::button_OkClick);
    button_close->OnClick = Bind(&TSelectEditForm::button_closeClick);
    button_add->OnClick = Bind(&TSelectEditForm::button_addClick);
    button_edit->OnClick = Bind(&TSelectEditForm::button_editClick);
    button_delete->OnClick = Bind(&TSelectEditForm::button_deleteClick);
    button_save->OnClick = Bind(&TSelectEditForm::button_saveClick);
    button_cancel->OnClick = Bind(&TSelectEditForm::button_cancelClick);
    button_All->OnClick = Bind(&TSelectEditForm::button_AllClick);
    DBGrid->OnDblClick = Bind(&TSelectEditForm::DBGridDblClick);
    DS->OnStateChange = [this](TDataSource* Sender) { DSStateChange(Sender); };
    Query->AfterScroll = [this](TDataSet* DataSet) { QueryAfterScroll(DataSet); };
    Query->AfterPost = [this](TDataSet* DataSet) { QueryAfterPost(DataSet); };
    KVEdit1->OnKeyDown = Bind(&TSelectEditForm::KVEdit1KeyDown);
}

void TSelectEditForm::FormCreate(TObject*) {
    Query->SetDataArrays(FFields, FChecks, FInserts, FEdits);
    DBGrid->SetFieldsData(FFields);
    DBGrid->SetFillEmptyRows(true);
    KVDBEdit1->SetColor(DefaultBrowseColor);
    DBGrid->SetColor(DefaultBrowseColor);
    DBGrid->SetColorOnFocus(DefaultBrowseColor);
    KVDBEdit1->SetColorOnFocus(DefaultFocusColor);
    Query->SetDatabaseName(MainDatabaseName);
    Query->SqlType = CurrentSqlType;
    Query->KeyedWrite = true;
    ApplyImeName(this, CurrentImeName);
}

void TSelectEditForm::Setup(const QString& FieldName, const QString& Caption, const QString& TableName) {
    FFieldName = FieldName;
    FCaption = Caption;
    FTableName = TableName;
    const TValueListSql sql = ValueListStatements(FieldName, TableName);
    FListSql = sql.List;
    Query->SetTableName(TableName.trimmed());
    Query->SQL().SetText(FListSql);
    KVDBEdit1->SetDataField(FieldName);
    (*FFields)[0].FieldName = FieldName;
    (*FFields)[0].Caption = Caption;
    UpdateSQL1->ModifySQL().SetText(sql.Modify);
    UpdateSQL1->InsertSQL().SetText(sql.Insert);
    UpdateSQL1->DeleteSQL().SetText(sql.Delete);
    Label1->SetCaption(Caption);
    SetCaption(Caption + QStringLiteral("数据选择编辑窗口"));

    TCheckData unique;
    unique.Pairs[0] = {FieldName, FieldName, QString(), QString(), QStringLiteral("C")};
    unique.Message = Caption + QStringLiteral("重复");
    unique.TriggerField = FieldName;
    unique.Control = KVDBEdit1;
    unique.SqlPrefix =
        QStringLiteral("SELECT ") + FieldName + QStringLiteral(" FROM ") + TableName + QStringLiteral(" WHERE ");
    unique.IsDuplicateCheck = true;
    *FChecks = {unique};
}

void TSelectEditForm::OpenOrFree() {
    try {
        Query->OpenQuery();
    } catch (...) {
        Free();
        throw;
    }
}

void TSelectEditForm::FormShow(TObject*) {
    *FInserts = {TInsertData{"CREATE_NAME", {}, {}, 0, CurrentUserName, nullptr, "A", {}},
                 TInsertData{"CREATE_DATE", {}, {}, 0, CurrentDateText, nullptr, "A", {}}};
    *FEdits = {TEditData{"EDIT_NAME", {}, CurrentUserName}, TEditData{"EDIT_DATE", {}, CurrentDateText}};
    Query->UserName = CurrentUserName;
    Query->WorkDate = CurrentDateText;
    Query->ColorOnFocus = DefaultFocusColor;
    TProgramRights rights;
    rights.Add = true;
    ApplyWindowRights(DS, rights);
    DS->UpdateControls();
    KVDBEdit1->SetImeName(CurrentImeName);
    Query->OpenQuery();
    if (TField* field = Query->FindField(FFieldName)) {
        field->SetDisplayWidth(60);
        if (TColumnEh* column = DBGrid->ColumnOfField(FFieldName))
            column->SetWidth(DBGrid->DefaultColumnWidth(field));
    }
    DSStateChange(DS);
}

bool TSelectEditForm::Editing() const { return Query->State() == dsEdit || Query->State() == dsInsert; }

void TSelectEditForm::DSStateChange(TObject*) {
    const bool editing = Editing();
    Label1->SetCaption(editing ? FCaption : QStringLiteral("按回车键进行查找"));
    KVDBEdit1->SetVisible(editing);
    KVEdit1->SetVisible(!editing);
    (editing ? static_cast<QWidget*>(KVDBEdit1) : static_cast<QWidget*>(KVEdit1))->raise();
    KVDBEdit1->SetReadOnly(!editing);
    button_Ok->SetEnabled(button_add->Enabled());
}

void TSelectEditForm::ShowCurrentValue() {
    if (TField* field = Query->Active() ? Query->FindField(FFieldName) : nullptr) KVEdit1->SetText(field->AsString());
}

void TSelectEditForm::QueryAfterScroll(TDataSet*) { ShowCurrentValue(); }
void TSelectEditForm::QueryAfterPost(TDataSet*) { ShowCurrentValue(); }

void TSelectEditForm::Reopen(const QString& Sql, const QString& Pattern) {
    Query->CloseQuery();
    Query->SQL().SetText(Sql);
    if (!Pattern.isNull()) Query->ParamByName(QStringLiteral("FIND_TEXT"))->SetAsString(Pattern);
    Query->OpenQuery();
}

void TSelectEditForm::KVEdit1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key != VK::Return) return;
    const QString text = KVEdit1->Text().trimmed();
    Reopen(ValueListStatements(FFieldName, FTableName).Search,
           LikeBindPattern(QStringLiteral("%"), text, QStringLiteral("%")));
    KVEdit1->SetText(text);
    KVEdit1->SetFocus();
    Key = 0;
}

void TSelectEditForm::button_AllClick(TObject*) { Reopen(FListSql, QString()); }

void TSelectEditForm::button_addClick(TObject*) { Query->AppendRecord(); }
void TSelectEditForm::button_editClick(TObject*) {
    if (!Query->IsEmpty()) Query->EditRecord();
}
void TSelectEditForm::button_deleteClick(TObject*) {
    if (!Query->IsEmpty()) Query->DeleteRecord();
}
void TSelectEditForm::button_saveClick(TObject*) {
    if (Editing()) {
        Query->FieldByName(FFieldName)->SetAsString(KVDBEdit1->Text());
        Query->SaveRecord();
    }
    DBGrid->SetFocus();
}
void TSelectEditForm::button_cancelClick(TObject*) {
    Query->CancelRecord();
    DBGrid->SetFocus();
}

void TSelectEditForm::button_OkClick(TObject*) {
    if (!Query->Active() || Query->IsEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个记录"));
        return;
    }
    SetModalResult(mrOk);
}

void TSelectEditForm::button_closeClick(TObject*) { Close(); }

void TSelectEditForm::DBGridDblClick(TObject*) {
    if (Query->Active() && !Query->IsEmpty()) button_Ok->Click();
}

void TSelectEditForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    const std::pair<WORD, TControl*> keys[] = {
        {VK::F5, button_add},  {VK::F6, button_edit},   {VK::F7, button_delete},
        {VK::F8, button_save}, {VK::F9, button_cancel}, {VK::F12, button_close},
    };
    for (const auto& [key, button] : keys)
        if (Key == key) ClickIfReady(button, this);
    if (Key == VK::F3 && !Editing()) ClickIfReady(button_Ok, this);
}

void TSelectEditForm::FormCloseQuery(TObject*, bool& CanClose) {
    if (Editing()) {
        CanClose = false;
        ShowWarning(QStringLiteral("必须保存或取消新增、修改的数据"));
    }
}

void TSelectEditForm::FormDestroy(TObject*) { Query->CloseQuery(); }
