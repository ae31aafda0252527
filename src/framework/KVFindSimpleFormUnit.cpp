/*
 * Builds a single SQL condition from the shared editors of the base form and closes, or closes
 * with the result for all rows. The form keeps Condition and FindResult after closing, and the
 * dialog component reads them from there. Because the form lives as long as the dialog, a field
 * chosen earlier can still be chosen at the next opening.
 */
#include "KVFindSimpleFormUnit.h"

TKVFindSimpleForm::TKVFindSimpleForm(TComponent* AOwner) : TKVFindFormBase(AOwner, "KVFindSimpleForm", 137) {
    FArrowsMove = true;
    SureButton->SetBounds(100, 100, 75, 25);
    AllDataButton->SetBounds(185, 100, 75, 25);
    CloseButton->SetBounds(270, 100, 75, 25);
    SureButton->OnClick = Bind(&TKVFindSimpleForm::SureButtonClick);
    AllDataButton->OnClick = Bind(&TKVFindSimpleForm::AllDataButtonClick);
}

void TKVFindSimpleForm::SureButtonClick(TObject*) {
    FindResult = 0;
    TFindCondition condition;
    // On a failed check the window stays open and Condition keeps its earlier text.
    if (!BuildCondition(condition))
        return;
    Condition = QLatin1Char('(') + condition.Sql + QLatin1Char(')');
    SetModalResult(mrOk);
}

void TKVFindSimpleForm::AllDataButtonClick(TObject*) {
    // Condition is left as it was, so a caller has to look at GetFindResult before using it.
    FindResult = 1;
    SetModalResult(mrOk);
}

// ---- TFindSimpleFormDialog ----------------------------------------------------------------------

TFindSimpleFormDialog::TFindSimpleFormDialog(TComponent* AOwner)
    : TComponent(AOwner), FForm(CreateForm<TKVFindSimpleForm>(nullptr)) {
    SetConnectNames(FindConnectNames());
}

TFindSimpleFormDialog::~TFindSimpleFormDialog() {
    // The form has no owner that would free it.
    FForm->Free();
}

void TFindSimpleFormDialog::SetFieldsData(TFieldsDataArrayRef Data) {
    FForm->FieldsData = std::move(Data);
    FForm->ListsChanged = true;
}

void TFindSimpleFormDialog::SetConnectNames(const TFindConnectNamearray& Names) {
    FForm->ConnectNames = Names;
    FForm->ListsChanged = true;
}

bool TFindSimpleFormDialog::Execute() {
    // The font follows Language as it is set at this opening, for the window and the date dialog
    // alike.
    const QFont font = Language == TLanguage::BIG5 ? QFont(QStringLiteral("新細明體"), 11)
                                                   : QFont(QStringLiteral("宋体"), 9);
    FForm->setFont(font);
    FForm->DateFont = font;
    // The lists must be current before ItemIndex is read in the next step.
    FForm->BuildLists();
    // The preselections apply only while no field is chosen (index -1); otherwise the user's last
    // choice stands.
    return FForm->Run(*this, FForm->ComboBox1->ItemIndex() < 0);
}

void TFindSimpleFormDialog::GetCondition(QString& Text) const {
    Text = FForm->Condition;
}

int TFindSimpleFormDialog::GetFindResult() const {
    return FForm->FindResult;
}
