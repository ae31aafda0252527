#include "LedgerRowEditFormUnit.h"

#include "DateFormUnit.h"
#include "KVChildUnit.h"
#include "KVEditUnit.h"
#include "SelectMonthFormUnit.h"
#include "RowVerifyStepUnit.h"
#include "SharedState.h"

TLedgerRowEditForm::TLedgerRowEditForm(TComponent* AOwner, const QString& Name, const QString& Caption,
                                       int ClientHeight, const char* ButtonName, const QString& ButtonCaption)
    : TKVBasePopEditShowForm(AOwner) {
    SetName(Name);
    SetCaption(Caption);
    SetClientSize(807, ClientHeight);
    Panel2->SetHeight(72);
    Panel4 = Add<TPanel>(this, "Panel4", this);            Panel4->SetAlign(alTop); Panel4->SetHeight(32);
    Label240 = Add<TLabel>(this, "Label240", Panel4);      Label240->SetBounds(15, 9, 777, 14);
    Label240->SetAlignment(taCenter);
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);          Panel3->SetAlign(alBottom); Panel3->SetHeight(24);
    // right of 取消, where the hidden print button would stand
    FRowButton = Add<TButton>(this, QString::fromLatin1(ButtonName), Panel2); FRowButton->SetBounds(395, 8, 100, 25);
    FRowButton->SetCaption(ButtonCaption);
    Button_Print->SetVisible(false);
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    DS->Button_Print = nullptr;
    DS->Button_Check = button_Ok;
}

void TLedgerRowEditForm::FormCreate(TObject* Sender) {
    TKVBasePopEditShowForm::FormCreate(Sender);
    KVChild->RestoreTop = 160;
}

bool TLedgerRowEditForm::Editing() const {
    return EditDataSet && (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert);
}

QString TLedgerRowEditForm::Field(const QString& Name) const {
    if (!EditDataSet || !EditDataSet->Active() || (EditDataSet->IsEmpty() && !Editing()))
        return {};
    TField* f = EditDataSet->FindField(Name);
    return f ? f->AsString() : QString();
}

void TLedgerRowEditForm::FocusMonth() {
    if (FMonthEditor && FMonthEditor->CanFocus())
        FMonthEditor->SetFocus();
}

bool TLedgerRowEditForm::PickDateInto(TKVDBComboEdit* Edit, const QString& FieldName) {
    if (!Editing())
        return false;
    QString picked;
    PickDate(Edit->Text(), CurrentDateText, picked);
    if (picked.isEmpty() || !Editing())
        return false;
    EditDataSet->FieldByName(FieldName)->SetAsString(picked);
    return true;
}

void TLedgerRowEditForm::ShowStatus() {
    const QString status = Field(QStringLiteral("STATUS"));
    Panel3->SetCaption(status);
    Panel3->SetFontColor(status == QLatin1String("未审核") ? clRed : clWindowText);
}

void TLedgerRowEditForm::button_cancelClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_cancelClick(Sender);
    ShowStatus();
}

void TLedgerRowEditForm::button_OkClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    struct TShow {
        TLedgerRowEditForm* F;
        ~TShow() {
            F->ShowRowTitle();
            F->ShowStatus();
        }
    } show{this};
    VerifyCurrentRow(EditDataSet, StatusUpdateSQL, RecordUpdateSQL, {}, FPresetStatus);
}

void TLedgerRowEditForm::button1_firstClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_firstClick(Sender);
    ShowStatus();
    ShowRowTitle();
}
void TLedgerRowEditForm::button1_priorClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_priorClick(Sender);
    ShowStatus();
    ShowRowTitle();
}
void TLedgerRowEditForm::button1_nextClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_nextClick(Sender);
    ShowStatus();
    ShowRowTitle();
}
void TLedgerRowEditForm::button1_lastClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_lastClick(Sender);
    ShowStatus();
    ShowRowTitle();
}

QString ChosenMonthText(const TSelectMonthForm* Chooser) {
    return Chooser->YearEdit->Text() + QStringLiteral("年") + Chooser->MonthEdit->Text() + QStringLiteral("月");
}
