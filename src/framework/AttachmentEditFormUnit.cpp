#include "AttachmentEditFormUnit.h"

#include "DialogControlsUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"

TEditAttachmentForm::TEditAttachmentForm(TComponent* AOwner, const TAttachmentOwner& Owner, TAttachmentKind Kind)
    : TKVBasePopEditShowForm(AOwner), FSide(AttachmentSide(Owner, Kind)) {
    SetName(FSide.EditorClass.mid(1));
    SetCaption(FSide.EditorCaption);
    const TAttachmentTexts& texts = FSide.Texts();
    LabelHeader = Add<TLabel>(this, "LabelHeader", Panel1);   LabelHeader->SetBounds(8, 12, 710, 17);
    LabelHeader->SetAlignment(taCenter);
    Label1 = Add<TLabel>(this, "Label1", Panel1);             Label1->SetBounds(40, 62, 64, 17);
    Label1->SetCaption(texts.TitleCaption);
    KVDBComboEdit1 = Add<TKVDBComboEdit>(this, "KVDBComboEdit1", Panel1);
    KVDBComboEdit1->SetBounds(112, 60, 560, 21);
    KVDBComboEdit1->SetButtonHint(QStringLiteral("电子文件选择"));
    KVDBComboEdit1->SetTag(2);
    Label2 = Add<TLabel>(this, "Label2", Panel1);             Label2->SetBounds(40, 102, 64, 17);
    Label2->SetCaption(QStringLiteral("备注"));
    KVDBEdit1 = Add<TKVDBEdit>(this, "KVDBEdit1", Panel1);    KVDBEdit1->SetBounds(112, 100, 560, 21);
    Label3 = Add<TLabel>(this, "Label3", Panel1);             Label3->SetBounds(40, 142, 64, 17);
    Label3->SetCaption(QStringLiteral("序号"));
    KVDBEdit2 = Add<TKVDBEdit>(this, "KVDBEdit2", Panel1);    KVDBEdit2->SetBounds(112, 140, 80, 21);
    KVDBEdit2->SetEditType(etInteger);
    KVDBEdit2->SetMaxLength(FSide.Digits);

    KVDBComboEdit1->SetDataSource(DS);
    KVDBComboEdit1->SetDataField(FSide.TitleColumn);
    KVDBComboEdit1->SetReadOnly(true);
    KVDBEdit1->SetDataSource(DS);
    KVDBEdit1->SetDataField(QStringLiteral("NOTE"));
    KVDBEdit2->SetDataSource(DS);
    KVDBEdit2->SetDataField(FSide.OrderColumn);
    Button_Print->SetVisible(false);
    button_Ok->SetVisible(false);
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    KVDBComboEdit1->OnButtonClick = Bind(&TEditAttachmentForm::KVDBComboEdit1ButtonClick);
}

void TEditAttachmentForm::FormCreate(TObject* Sender) {
    TKVBasePopEditShowForm::FormCreate(Sender);
    KVChild->RestoreTop = 160;
}

void TEditAttachmentForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    LabelHeader->SetCaption(HeaderText);
    if (AddOnShow)
        Button_add->Click();
    else if (EditOnShow)
        button_edit->Click();
    if (EditDataSet && (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert))
        KVDBComboEdit1->SetFocus();
}

void TEditAttachmentForm::Button_addClick(TObject* Sender) {
    TKVBasePopEditShowForm::Button_addClick(Sender);
    EditDataSet->FieldByName(FSide.Owner->OwnerIdColumn)->SetAsString(OwnerRecordID);
}

void TEditAttachmentForm::button_editClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_editClick(Sender);
    KVDBComboEdit1->SetFocus();
}

void TEditAttachmentForm::button_saveClick(TObject* Sender) {
    if (KVDBComboEdit1->Text().trimmed().isEmpty()) {
        Refuse(KVDBComboEdit1, FSide.Texts().NoFile);
        return;
    }
    TKVBasePopEditShowForm::button_saveClick(Sender);
}

void TEditAttachmentForm::KVDBComboEdit1ButtonClick(TObject*) {
    if (!EditDataSet)
        return;
    if (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert)
        StoreAttachmentFile(EditDataSet, FSide, button_cancel);
    else
        OpenAttachmentFile(EditDataSet, FSide, TAttachmentWindow::Editor);
}
