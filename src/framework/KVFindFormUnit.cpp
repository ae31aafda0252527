/*
 * Collects search conditions in two parallel lists: a readable line in ListBox1 and an SQL
 * fragment in ConditionSQL, where row n of one belongs to entry n of the other. "增加" has the base
 * form build and check one condition, then appends to both lists; "清除" removes the same row from
 * both. The first fragment must reach the caller without a connector, and "确认" takes care of that
 * just before closing. The dialog component holds one form for its whole life and passes its
 * settings to the base form's Run at each opening.
 */
#include "KVFindFormUnit.h"

#include "DialogControlsUnit.h"

namespace {
// These connectors are display text only; the SQL side uses " and " and " or ". Both must stay
// four characters long, blanks included, because ClearButtonClick cuts either one off with
// AndLine.size().
const QString AndLine = QStringLiteral(" 并且 ");
const QString OrLine = QStringLiteral(" 或着 ");

// Removes blanks only, so a tab would stay; a text of nothing but blanks gives an empty string.
QString WithoutLeadingBlanks(const QString& text) {
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}
}  // namespace

TKVFindForm::TKVFindForm(TComponent* AOwner) : TKVFindFormBase(AOwner, "KVFindForm", 273) {
    GroupBox1 = Add<TGroupBox>(this, "GroupBox1", this);
    GroupBox1->SetBounds(216, 30, 201, 42);
    GroupBox1->SetCaption(QStringLiteral("查找逻辑"));
    AndButton = Add<TRadioButton>(this, "AndButton", GroupBox1);
    AndButton->SetBounds(16, 18, 70, 18);
    AndButton->SetCaption(QStringLiteral("并且"));
    OrButton = Add<TRadioButton>(this, "OrButton", GroupBox1);
    OrButton->SetBounds(110, 18, 70, 18);
    OrButton->SetCaption(QStringLiteral("或者"));

    DownButton = AddDialogButton(this, "DownButton", QStringLiteral("增加"), 10, 80);
    ClearButton = AddDialogButton(this, "ClearButton", QStringLiteral("清除"), 93, 80);
    ClearButton->SetEnabled(false);
    SureButton->SetBounds(176, 80, 75, 25);
    SureButton->SetEnabled(false);
    AllDataButton->SetBounds(259, 80, 75, 25);
    CloseButton->SetBounds(342, 80, 75, 25);
    ListBox1 = Add<TKVListBox>(this, "ListBox1", this);
    ListBox1->SetBounds(10, 112, 407, 153);

    DownButton->OnClick = Bind(&TKVFindForm::DownButtonClick);
    ClearButton->OnClick = Bind(&TKVFindForm::ClearButtonClick);
    SureButton->OnClick = Bind(&TKVFindForm::SureButtonClick);
    AllDataButton->OnClick = Bind(&TKVFindForm::AllDataButtonClick);
    ListBox1->OnClick = Bind(&TKVFindForm::ListBox1Click);
    ListBox1->OnDblClick = Bind(&TKVFindForm::ListBox1Click);
    ListBox1->OnEnter = Bind(&TKVFindForm::ListBox1Click);
    // A click on the line that is already current changes no selection but counts as a click.
    ListBox1->OnMouseUp = [this](TObject* Sender, TMouseButton, TShiftState, int, int) { ListBox1Click(Sender); };
}

void TKVFindForm::DownButtonClick(TObject*) {
    TFindCondition condition;
    if (!BuildCondition(condition))
        return;
    // The first condition has nothing to be joined to, so a logic button is demanded only from the
    // second one on.
    const bool first = ListBox1->Items().Count() == 0;
    if (!first && !AndButton->Checked() && !OrButton->Checked()) {
        Refuse(AndButton, QStringLiteral("必须有一个查找逻辑"));
        return;
    }
    // This comes before the relation text is read, because relation and lead below both depend on
    // whether ComboBox2 is enabled.
    if (condition.FixedEquals) {
        ComboBox2->SetText(FindEqualsCaption);
        ComboBox2->SetEnabled(false);
    }
    const QString field = ComboBox1->Text();
    const QString relation = ComboBox2->Enabled() ? QLatin1Char(' ') + ComboBox2->Text() + QLatin1Char(' ')
                                                  : QLatin1Char(' ') + FindEqualsCaption + QLatin1Char(' ');
    // A fixed relation leaves a second blank behind the connector.
    const QString lead = ComboBox2->Enabled() ? QString() : QStringLiteral(" ");
    // The parentheses keep an "or" inside one condition from regrouping with the connectors around
    // it.
    const QString fragment = QLatin1Char('(') + condition.Sql + QLatin1Char(')');
    // With field F, relation R and value 5 the first line reads " F R 5" and a later one " 并且 F R
    // 5", or " 并且  F R 5" when the relation is fixed. Each branch must append to both lists, or
    // their rows no longer match.
    if (first) {
        ConditionSQL << fragment;
        ListBox1->Items().Add(QLatin1Char(' ') + field + relation + condition.Shown);
    } else if (AndButton->Checked()) {
        ConditionSQL << QStringLiteral(" and ") + fragment;
        ListBox1->Items().Add(AndLine + lead + field + relation + condition.Shown);
    } else {
        ConditionSQL << QStringLiteral(" or ") + fragment;
        ListBox1->Items().Add(OrLine + lead + field + relation + condition.Shown);
    }
    SureButton->SetEnabled(ListBox1->Items().Count() > 0);
}

bool TKVFindForm::SelectItem() const {
    for (int i = 0; i < ListBox1->Items().Count(); ++i)
        if (ListBox1->Selected(i))
            return true;
    return false;
}

void TKVFindForm::ListBox1Click(TObject*) {
    ClearButton->SetEnabled(SelectItem());
}

void TKVFindForm::ClearButtonClick(TObject*) {
    int row = -1;
    // The loop stops at the first selected row, so one click removes one condition at most.
    for (int i = 0; i < ListBox1->Items().Count() && row < 0; ++i)
        if (ListBox1->Selected(i))
            row = i;
    if (row < 0)
        return;
    ListBox1->Items().Delete(row);
    // The same index goes from both lists to keep line and fragment paired.
    ConditionSQL.removeAt(row);
    ClearButton->SetEnabled(false);
    if (ListBox1->Items().Count() == 0) {
        SureButton->SetEnabled(false);
        return;
    }
    // If row 0 was deleted, the next line moves up and still carries its connector: " 并且  F R 5"
    // becomes " F R 5". After the deletion of a later row the first line has no connector and the
    // test fails. Only the display is changed here; the SQL fragment keeps its connector until
    // SureButtonClick.
    const QString line = ListBox1->Items()[0];
    if (line.startsWith(AndLine) || line.startsWith(OrLine))
        ListBox1->Items().SetStrings(0, QLatin1Char(' ') + WithoutLeadingBlanks(line.mid(AndLine.size())));
    SureButton->SetEnabled(true);
}

void TKVFindForm::SureButtonClick(TObject*) {
    // Resets the 1 that an earlier "全部数据" may have left.
    FindResult = 0;
    if (ConditionSQL.isEmpty()) {
        Refuse(ComboBox1, QStringLiteral("没有查找表达式"));
        return;
    }
    // A fragment otherwise starts with its parenthesis, so only one that moved up to the front
    // matches: " or (X)" becomes "(X)". One connector at most is in front, hence the break.
    for (const QString& connector : {QStringLiteral(" or "), QStringLiteral(" and ")})
        if (ConditionSQL[0].startsWith(connector)) {
            ConditionSQL[0] = ConditionSQL[0].mid(connector.size());
            break;
        }
    SetModalResult(mrOk);
}

void TKVFindForm::AllDataButtonClick(TObject*) {
    // Both lists are emptied together, so GetConditions and GetConditionText return nothing
    // alongside result 1.
    ConditionSQL.clear();
    ListBox1->Clear();
    ClearButton->SetEnabled(false);
    SureButton->SetEnabled(false);
    FindResult = 1;
    SetModalResult(mrOk);
}

void TKVFindForm::ClearAll() {
    ComboBox1->Clear();
    ComboBox2->Clear();
    ClearEditors();
    ListBox1->Clear();
    ConditionSQL.clear();
    ClearButton->SetEnabled(false);
    SureButton->SetEnabled(false);
    // The field and relation lists are empty now; this mark makes BuildLists fill them again.
    ListsChanged = true;
}

// ---- TFindFormDialog ----------------------------------------------------------------------------

TFindFormDialog::TFindFormDialog(TComponent* AOwner)
    : TComponent(AOwner), FForm(CreateForm<TKVFindForm>(nullptr)) {
    SetConnectNames(FindConnectNames());
}

TFindFormDialog::~TFindFormDialog() {
    // The form was created without an owner, so the dialog has to free it.
    FForm->Free();
}

void TFindFormDialog::SetFieldsData(TFieldsDataArrayRef Data) {
    FForm->FieldsData = std::move(Data);
    // Conditions already collected refer to the old fields, so they go together with the lists.
    Clear();
}

void TFindFormDialog::SetConnectNames(const TFindConnectNamearray& Names) {
    FForm->ConnectNames = Names;
    // Unlike SetFieldsData this keeps the collected conditions and only has the lists rebuilt.
    FForm->ListsChanged = true;
}

void TFindFormDialog::Clear() {
    FForm->ClearAll();
}

bool TFindFormDialog::Execute() {
    // The component is itself the settings object through its second base class; true applies the
    // preselected indexes at every opening.
    return FForm->Run(*this, true);
}

int TFindFormDialog::GetFindResult() const {
    return FForm->FindResult;
}

const QStringList& TFindFormDialog::GetConditions() const {
    // This is a reference to the form's own list: it changes with later clicks and ends with the
    // dialog, so copy it to keep it.
    return FForm->ConditionSQL;
}

void TFindFormDialog::GetConditionText(QString& Text) const {
    // No separator is needed, because each line after the first begins with its own connector and
    // blanks.
    Text = FForm->ListBox1->Items().List().join(QString());
}
