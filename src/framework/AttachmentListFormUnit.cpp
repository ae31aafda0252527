#include "AttachmentListFormUnit.h"

#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "SharedState.h"

namespace {

TFieldsData Column(const QString& name, const QString& caption, const char* type, bool required, bool visible,
                   const char* find) {
    TFieldsData d;
    d.FieldName = name;
    d.Caption = caption;
    d.DataType = QString::fromLatin1(type);
    d.Required = required;
    d.Visible = visible;
    if (!visible)
        d.DisplayWidth = -1;
    d.FindType = QString::fromLatin1(find);
    return d;
}

TInsertData Item(const QString& field, const char* kind, const QString& value = {}) {
    TInsertData d;
    d.FieldName = field;
    d.Kind = QString::fromLatin1(kind);
    d.Value = value;
    return d;
}

}  // namespace

TSelectAttachmentForm::TSelectAttachmentForm(TComponent* AOwner, const TAttachmentOwner& Owner, TAttachmentKind Kind)
    : TKVAppPopForm(AOwner), FSide(AttachmentSide(Owner, Kind)) {
    SetName(FSide.ListClass.mid(1));
    SetCaption(FSide.ListCaption);
    LabelHeader = Add<TLabel>(this, "LabelHeader", Panel3);   LabelHeader->SetAlign(alClient);
    LabelHeader->SetAlignment(taCenter);
    Panel3->SetHeight(30);
    button_find->SetCaption(FSide.Texts().ViewButton);
    Button_Print->SetVisible(false);
    button_Ok->SetVisible(false);

    const TAttachmentSide& s = FSide;
    FieldsData = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        Column(s.OrderColumn, QStringLiteral("序号"), "N", true, true, ""),
        Column(s.TitleColumn, Kind == TAttachmentKind::Document ? QStringLiteral("文件名称") : QStringLiteral("图片名称"),
               "C", true, true, ""),
        Column(QStringLiteral("NOTE"), QStringLiteral("备注"), "C", false, true, "T"),
        Column(QStringLiteral("CREATE_NAME"), QStringLiteral("建档人员"), "C", false, true, "T"),
        Column(QStringLiteral("CREATE_DATE"), QStringLiteral("建档日期"), "D", false, true, "D"),
        Column(QStringLiteral("EDIT_NAME"), QStringLiteral("修改人员"), "C", false, true, "T"),
        Column(QStringLiteral("EDIT_DATE"), QStringLiteral("修改日期"), "D", false, true, "D"),
        Column(Owner.OwnerIdColumn, Owner.OwnerIdColumn, "C", true, false, ""),
        Column(s.RecordColumn, QStringLiteral("纪录编号重复"), "C", true, false, ""),
    });
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(s.RecordColumn, s.Table);
    check.Pairs[0] = {s.RecordColumn, s.RecordColumn, {}, {}, QStringLiteral("C")};
    check.TriggerField = s.RecordColumn;
    check.Message = QStringLiteral("纪录编号重复");
    check.IsDuplicateCheck = true;
    CheckData = std::make_shared<TCheckDataArray>(TCheckDataArray{check});
    InsertData = std::make_shared<TInsertDataArray>();
    EditData = std::make_shared<TEditDataArray>();

    const QString columns = QStringLiteral("%1, %2, %3, %4, NOTE, EDIT_NAME, EDIT_DATE, CREATE_NAME, CREATE_DATE")
                                .arg(Owner.OwnerIdColumn, s.RecordColumn, s.TitleColumn, s.OrderColumn);
    const QString key = Owner.RecordKeyOnly
                            ? QStringLiteral("%1 = :OLD_%1").arg(s.RecordColumn)
                            : QStringLiteral("%1 = :OLD_%1 AND %2 = :OLD_%2").arg(Owner.OwnerIdColumn, s.RecordColumn);
    UpdateSQL1->InsertSQL().SetText(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3, :%4, :%5, :%6, :NOTE, "
                                                   ":EDIT_NAME, :EDIT_DATE, :CREATE_NAME, :CREATE_DATE)")
                                        .arg(s.Table, columns, Owner.OwnerIdColumn, s.RecordColumn, s.TitleColumn,
                                             s.OrderColumn));
    UpdateSQL1->ModifySQL().SetText(
        QStringLiteral("UPDATE %1 SET %2 = :%2, %3 = :%3, %4 = :%4, %5 = :%5, NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, "
                       "EDIT_DATE = :EDIT_DATE, CREATE_NAME = :CREATE_NAME, CREATE_DATE = :CREATE_DATE WHERE %6")
            .arg(s.Table, Owner.OwnerIdColumn, s.RecordColumn, s.TitleColumn, s.OrderColumn, key));
    UpdateSQL1->DeleteSQL().SetText(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.Table, key));
    Query->SetTableName(s.Table);
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetDataArrays(FieldsData, CheckData, InsertData, EditData);
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid)) {
        grid->SetFieldsData(FieldsData);
        grid->LayoutTableName = s.LayoutTable;
        grid->LayoutFormName = Owner.LayoutFormKey;
        grid->LayoutDatabaseName = MainDatabaseName;
        grid->SetLayoutWithOrder(true);
        grid->SetFillEmptyRows(true);
        grid->OnMouseDown = [grid](TObject*, TMouseButton Button, TShiftState, int, int) {
            if (Button == TMouseButton::mbRight)
                grid->RestoreDefaultLayout();
        };
    }
    button_find->OnClick = Bind(&TSelectAttachmentForm::button_findClick);
    Query->BeforeDelete = Bind(&TSelectAttachmentForm::QueryBeforeDelete);
}

void TSelectAttachmentForm::FormShow(TObject* Sender) {
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid))
        grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    const TAttachmentSide& s = FSide;
    TInsertData id = Item(s.RecordColumn, "T");
    id.Prefix = s.Prefix;
    TInsertData order = Item(s.OrderColumn, "C");
    order.Where = QStringLiteral(" %1 = %2").arg(s.Owner->OwnerIdColumn, QuotedStr(OwnerRecordID));
    *InsertData = {Item(QStringLiteral("CREATE_NAME"), "A", CurrentUserName),
                   Item(QStringLiteral("CREATE_DATE"), "A", CurrentDateText), id, order};
    *EditData = {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
    LabelHeader->SetCaption(HeaderCaption());
    LoadAttachmentList();
}

QString TSelectAttachmentForm::HeaderCaption() const {
    const TAttachmentOwner& o = *FSide.Owner;
    const QString code = o.CodeCaption ? *o.CodeCaption : QString();
    const QString name = o.NameCaption ? *o.NameCaption : QString();
    const QString namePart = name + QStringLiteral(":") + OwnerName;
    if (o.CodeMayBeEmpty && OwnerCode.isEmpty())
        return namePart;
    return code + QStringLiteral(":") + OwnerCode + QStringLiteral("  ") + namePart;
}

void TSelectAttachmentForm::LoadAttachmentList() {
    const TAttachmentSide& s = FSide;
    Query->CloseQuery();
    Query->SQL().SetText(QStringLiteral("SELECT * FROM %1 WHERE %2 = %3 ORDER BY %4,%5")
                             .arg(s.Table, s.Owner->OwnerIdColumn, QuotedStr(OwnerRecordID), s.OrderColumn,
                                  s.TitleColumn));
    Query->OpenQuery();
}

TEditAttachmentForm* TSelectAttachmentForm::CreateEditor() {
    return CreateForm<TEditAttachmentForm>(this, *FSide.Owner, FSide.Kind);
}

void TSelectAttachmentForm::OpenEditor(bool Adding) {
    std::unique_ptr<TEditAttachmentForm> editor(CreateEditor());
    editor->EditDataSet = Query;
    editor->Rights = Rights;
    editor->OwnerRecordID = OwnerRecordID;
    editor->HeaderText = LabelHeader->Caption();
    editor->AddOnShow = Adding;
    editor->EditOnShow = !Adding;
    ForceWindowFocus(editor.get());
    editor->ShowModal();
}

void TSelectAttachmentForm::button_addClick(TObject*) {
    if (!Query->GetActive())
        Abort();
    OpenEditor(true);
}

void TSelectAttachmentForm::button_editClick(TObject*) {
    if (!Query->GetActive() || Query->IsEmpty()) {
        ShowWarning(FSide.EmptyText);
        return;
    }
    OpenEditor(false);
}

void TSelectAttachmentForm::button_findClick(TObject*) { OpenAttachmentFile(Query, FSide, TAttachmentWindow::List); }

void TSelectAttachmentForm::QueryBeforeDelete(TDataSet* DataSet) { RemoveAttachmentCopy(DataSet, FSide); }

void ShowOwnerAttachments(TSelectAttachmentForm* List, const QString& RecordID, const QString& Code,
                          const QString& Name, bool RightAdd, TControl* Button) {
    const TButtonHeld held(Button);
    List->OwnerRecordID = RecordID;
    List->OwnerCode = Code;
    List->OwnerName = Name;
    List->Rights.Add = RightAdd;
    ExecuteDialog(List);
}
