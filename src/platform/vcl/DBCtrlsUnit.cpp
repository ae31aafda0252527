/*
 * Binds edit, label, memo, check box, combo box, image and lookup controls to a dataset field
 * through a TFieldDataLink. Values come in when the link reports a change: UpdateField finds the
 * field, and OnDataChange shows it. They go back in steps: the user's action calls Edit, the
 * changed content calls Modified, and the link's UpdateData has the control write its field only
 * while that mark is set. Leaving a control that writes back asks for this through
 * ExitThroughLink. Lookup controls differ: they cache keys and texts from a second dataset and
 * write a picked key to the field at once.
 */
#include "DBCtrlsUnit.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>

#include "FormsUnit.h"

// Judges one character, not the whole text: an integer field takes '-' at any position, so "1-2"
// passes here and is left to the later conversion. Without a field everything is accepted. Float
// and currency fields take '.' as the decimal sign; a comma is refused.
bool FieldAcceptsChar(const TField* field, QChar ch) {
    if (!field)
        return true;
    const TFieldType t = field->DataType();
    const bool sign = ch == QLatin1Char('+') || ch == QLatin1Char('-');
    const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (IsIntegerType(t))
        return digit || sign;
    if (t == ftFloat || t == ftCurrency)
        return digit || sign || ch == QLatin1Char('.') || ch == QLatin1Char('E') || ch == QLatin1Char('e');
    return true;
}

// Returns True only for Esc, which tells the caller to select its text again. A refused or used up
// key is set to 0. With an integer field, 'x' beeps and becomes 0, while '7' passes on to Edit.
bool LinkKeyPress(TFieldDataLink& link, QChar& Key, bool lineKeys) {
    const ushort c = Key.unicode();
    // The test comes before Edit, so a refused character does not put the dataset into edit state.
    // Control characters, below 32, skip it.
    if (c >= 32 && !FieldAcceptsChar(link.Field(), Key)) {
        QApplication::beep();
        Key = QChar(0);
        return false;
    }
    if (c == 27) {
        link.Reset();
        Key = QChar(0);
        return true;
    }
    // Keys that change text begin the edit: Backspace (8), Ctrl+V (22), Ctrl+X (24), Ctrl+Y (25),
    // Ctrl+Z (26) and printable characters. Ctrl+C (3) is left out, so copying starts no edit.
    // Tab, line feed and Enter count only where they are text, as in a memo.
    if (c == 8 || c == 22 || c == 24 || c == 25 || c == 26 || c >= 32 || (lineKeys && (c == 9 || c == 10 || c == 13)))
        link.Edit();
    return false;
}

namespace {

// A control's exit: the pending text goes into the field; a refusal keeps the focus in the control.
template <class Control>
void ExitThroughLink(Control* control, TFieldDataLink& link, const std::function<void()>& selectAll) {
    // The exception is thrown on after the focus is set back, so the rest of the caller's CMExit
    // is skipped: OnExit is not raised, and TDBEdit still counts as focused.
    try {
        link.UpdateRecord();
    } catch (...) {
        if (selectAll)
            selectAll();
        control->setFocus(Qt::OtherFocusReason);
        throw;
    }
}
}  // namespace

// ---- TFieldDataLink ---------------------------------------------------------------------------

void TFieldDataLink::SetFieldName(const QString& name) {
    if (name == FFieldName)
        return;
    FFieldName = name;
    UpdateField();
}

// True only when the link, the field and the dataset all allow changes. The order matters: the
// field and its dataset are tested for null before they are used.
bool TFieldDataLink::CanModify() const {
    return !ReadOnly() && FField && !FField->ReadOnly() && FField->DataSet() && FField->DataSet()->CanModify();
}

// The result is the state after the attempt, so callers can test it before they change anything on
// screen.
bool TFieldDataLink::Edit() {
    if (CanModify())
        TDataLink::Edit();
    return Editing();
}

// FField is set before the callbacks run, since they read Field(). An inactive link, no dataset or
// an empty name gives no field, and the controls then show themselves empty.
// RecordChanged(nullptr) also drops the modified mark.
void TFieldDataLink::UpdateField() {
    TField* field = Active() && DataSet() && !FFieldName.isEmpty() ? DataSet()->FindField(FFieldName) : nullptr;
    FField = field;
    if (OnEditingChange)
        OnEditingChange();
    RecordChanged(nullptr);
}

void TFieldDataLink::ActiveChanged() {
    UpdateField();
    if (OnActiveChange)
        OnActiveChange();
}

void TFieldDataLink::EditingChanged() {
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::LayoutChanged() {
    UpdateField();
}

// A null field means the whole record may have changed; a change of another field is ignored.
void TFieldDataLink::RecordChanged(TField* field) {
    if (field && field != FField)
        return;
    if (OnDataChange)
        OnDataChange();
    // Cleared after OnDataChange, not before: showing the value changes the control's text, and
    // the memo's textChanged then calls Modified. Cleared first, the mark would survive and the
    // shown text would be written back as if typed.
    FModified = false;
}

// Does nothing without a pending change. If OnUpdateData throws, the mark stays set, so the next
// attempt writes again.
void TFieldDataLink::UpdateData() {
    if (!FModified)
        return;
    if (FField && OnUpdateData)
        OnUpdateData();
    FModified = false;
}

// ---- TDBEdit ----------------------------------------------------------------------------------

TDBEdit::TDBEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
    // Read-only until an edit begins: a key press or paste calls Edit, and OnEditingChange then
    // lifts it.
    setReadOnly(true);
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnEditingChange = [this] { EditingChange(); };
    FDataLink.OnUpdateData = [this] { UpdateData(); };
}

void ShowFieldInEdit(TCustomMaskEdit* edit, TFieldDataLink& link, bool focused) {
    TField* field = link.Field();
    if (!field) {
        edit->SetAlignment(taLeftJustify);
        edit->SetEditMask(QString());
        edit->setText(QString());
        return;
    }
    if (edit->Alignment() != field->Alignment()) {
        edit->setText(QString());
        edit->SetAlignment(field->Alignment());
    }
    if (edit->EditMask() != field->EditMask())
        edit->SetEditMask(field->EditMask());
    if (field->DataType() == ftString && edit->MaxLength() == 0)
        edit->SetMaxLength(field->Size());
    // Set last, so that the text goes in under the field's alignment, mask and length limit. The
    // editable Text is shown only with the focus and a modifiable field; otherwise it is the
    // formatted DisplayText.
    edit->setText(focused && link.CanModify() ? field->Text() : field->DisplayText());
}

void TDBEdit::DataChange() {
    ShowFieldInEdit(this, FDataLink, FFocused);
}

void TDBEdit::EditingChange() {
    setReadOnly(!FDataLink.Editing());
}

// The link calls this only when it has a field, so Field() is not tested. If ValidateEdit throws,
// the field keeps its old value.
void TDBEdit::UpdateData() {
    ValidateEdit();
    FDataLink.Field()->SetAsString(MaskedText());
}

void TDBEdit::Change() {
    FDataLink.Modified();
    TCustomMaskEdit::Change();
}

// Delete types no character, so KeyPress cannot begin the edit for it; Shift+Insert is paste. The
// inherited call comes first, so an OnKeyDown handler that sets Key to 0 also prevents the edit.
void TDBEdit::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomMaskEdit::KeyDown(Key, Shift);
    if (Key == VK::Delete || (Key == VK::Insert && (Shift & ssShift)))
        FDataLink.Edit();
}

// The OnKeyPress handler sees the key first and may replace it. A key it sets to 0 passes through
// LinkKeyPress without effect.
void TDBEdit::KeyPress(QChar& Key) {
    TCustomMaskEdit::KeyPress(Key);
    if (LinkKeyPress(FDataLink, Key))
        selectAll();
}

// FFocused is set first, because ShowFieldInEdit reads it to choose Text over DisplayText.
void TDBEdit::CMEnter() {
    FFocused = true;
    FDataLink.Reset();
    TCustomMaskEdit::CMEnter();
}

// The order is fixed: write the pending text, drop the focus mark, then reset the link so the
// display text returns, and only then raise OnExit.
void TDBEdit::CMExit() {
    ExitThroughLink(this, FDataLink, [this] { selectAll(); });
    FFocused = false;
    FDataLink.Reset();
    TCustomMaskEdit::CMExit();
}

// ---- TDBText ----------------------------------------------------------------------------------

TDBText::TDBText(TComponent* AOwner) : TLabel(AOwner) {
    // A fixed size keeps the label's place in the layout as texts of different length pass
    // through. Only OnDataChange is set, so nothing is written to the field.
    SetAutoSize(false);
    FDataLink.OnDataChange = [this] { SetCaption(Field() ? Field()->DisplayText() : QString()); };
}

// ---- TDBMemo ----------------------------------------------------------------------------------

TDBMemo::TDBMemo(TComponent* AOwner) : TMemo(AOwner) {
    setReadOnly(true);
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnEditingChange = [this] { setReadOnly(!FDataLink.Editing()); };
    FDataLink.OnUpdateData = [this] { FDataLink.Field()->SetAsString(Text()); };
    QObject::connect(this, &QPlainTextEdit::textChanged, [this] { FDataLink.Modified(); });
}

void TDBMemo::DataChange() {
    TField* field = FDataLink.Field();
    // A blob is shown by AsString, the counterpart of the SetAsString that writes the memo back.
    SetText(!field ? QString() : field->IsBlob() ? field->AsString() : field->DisplayText());
}

void TDBMemo::KeyPress(QChar& Key) {
    TMemo::KeyPress(Key);
    LinkKeyPress(FDataLink, Key, true);
}

void TDBMemo::CMExit() {
    ExitThroughLink(this, FDataLink, nullptr);
    TMemo::CMExit();
}

// ---- TDBCheckBox ------------------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(TComponent* AOwner) : TCheckBox(AOwner) {
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnUpdateData = [this] {
        TField* field = FDataLink.Field();
        const bool on = State() == TCheckBoxState::cbChecked;
        // Other field types get the first value of the list: with "Y;Yes" a checked box writes
        // "Y".
        if (field->DataType() == ftBoolean)
            field->SetAsBoolean(on);
        else
            field->SetAsString((on ? FValueChecked : FValueUnchecked).section(QLatin1Char(';'), 0, 0));
    };
}

// With "Y;Yes" as the checked values, a field text "yes" gives checked, as case is ignored. The
// checked list is tried first, so a value in both lists counts as checked; one in neither is
// grayed, even without AllowGrayed, which matters only for a null or missing field.
TCheckBoxState TDBCheckBox::FieldState() const {
    TField* field = FDataLink.Field();
    if (!field || field->IsNull())
        return AllowGrayed() ? TCheckBoxState::cbGrayed : TCheckBoxState::cbUnchecked;
    if (field->DataType() == ftBoolean)
        return field->AsBoolean() ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    const QString text = field->Text();
    auto matches = [&](const QString& values) {
        for (const QString& v : values.split(QLatin1Char(';')))
            if (v.compare(text, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (matches(FValueChecked))
        return TCheckBoxState::cbChecked;
    if (matches(FValueUnchecked))
        return TCheckBoxState::cbUnchecked;
    return TCheckBoxState::cbGrayed;
}

void TDBCheckBox::DataChange() {
    SetState(FieldState());
}

void TDBCheckBox::SetValueChecked(const QString& value) {
    FValueChecked = value;
    DataChange();
}

void TDBCheckBox::SetValueUnchecked(const QString& value) {
    FValueUnchecked = value;
    DataChange();
}

// Qt calls this for a user's click. When the edit is refused the box keeps its state, so it never
// shows a value the field cannot take.
void TDBCheckBox::nextCheckState() {
    if (!FDataLink.Edit())
        return;
    TCheckBox::nextCheckState();
    FDataLink.Modified();
}

void TDBCheckBox::CMExit() {
    ExitThroughLink(this, FDataLink, nullptr);
    TCheckBox::CMExit();
}

// ---- TDBComboBox ------------------------------------------------------------------------------

TDBComboBox::TDBComboBox(TComponent* AOwner) : TComboBox(AOwner) {
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnEditingChange = [this] { EditingChange(); };
    FDataLink.OnUpdateData = [this] { FDataLink.Field()->SetAsString(Text()); };
    // Called once here so that the edit part starts out read-only.
    EditingChange();
}

void TDBComboBox::DataChange() {
    TField* field = FDataLink.Field();
    SetText(field ? field->Text() : QString());
}

void TDBComboBox::EditingChange() {
    // A combo box with a plain list has no edit part.
    if (QLineEdit* edit = EditPart())
        edit->setReadOnly(!FDataLink.Editing());
}

void TDBComboBox::Change() {
    FDataLink.Edit();
    FDataLink.Modified();
    TComboBox::Change();
}

void TDBComboBox::KeyPress(QChar& Key) {
    TComboBox::KeyPress(Key);
    if (LinkKeyPress(FDataLink, Key))
        if (QLineEdit* edit = EditPart())
            edit->selectAll();
}

void TDBComboBox::CMExit() {
    ExitThroughLink(this, FDataLink, [this] {
        if (QLineEdit* edit = EditPart())
            edit->selectAll();
    });
    TComboBox::CMExit();
}

void TDBComboBox::showPopup() {
    if (!FDataLink.Edit())
        return;
    TComboBox::showPopup();
}

void TDBComboBox::KeyDown(WORD& Key, TShiftState Shift) {
    TComboBox::KeyDown(Key, Shift);
    // Choosing with the keys in a closed list is refused while the dataset cannot be edited.
    const bool chooses = Key == VK::Up || Key == VK::Down || Key == VK::Prior || Key == VK::Next ||
                         (!EditPart() && (Key == VK::Home || Key == VK::End));
    // Home and End choose an item only without an edit part; with one they move the caret, so they
    // start no edit. Key 0 keeps the widget from acting on the key.
    if (chooses && !FDataLink.Edit())
        Key = 0;
}

void TDBComboBox::wheelEvent(QWheelEvent* e) {
    if (FDataLink.Edit())
        TComboBox::wheelEvent(e);
    else
        e->ignore();
}

// ---- TDBImage ---------------------------------------------------------------------------------

TDBImage::TDBImage(TComponent* AOwner) : TImage(AOwner) {
    // The image needs the focus for its keys and for CMExit, which writes the picture.
    setFocusPolicy(Qt::StrongFocus);
    SetColor(clWindow);
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnUpdateData = [this] {
        QByteArray bytes;
        if (!Picture().isNull()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            Picture().save(&buffer, FFormat.toLatin1().constData());
        }
        // No picture is stored as a null field, not as an empty blob.
        if (bytes.isEmpty())
            FDataLink.Field()->Clear();
        else
            FDataLink.Field()->SetAsBytes(bytes);
    };
}

void TDBImage::DataChange() {
    TField* field = FDataLink.Field();
    SetPicture(field && !field->IsNull() ? QImage::fromData(field->AsBytes()) : QImage());
}

// Shared by pasting and deleting; a null picture empties the control. The field itself gets the
// bytes later, through OnUpdateData.
bool TDBImage::LoadPicture(const QImage& picture) {
    if (!FDataLink.Edit())
        return false;
    SetPicture(picture);
    FDataLink.Modified();
    return true;
}

void TDBImage::CopyToClipboard() const {
    if (!Picture().isNull())
        QApplication::clipboard()->setImage(Picture());
}

void TDBImage::PasteFromClipboard() {
    const QImage image = QApplication::clipboard()->image();
    // Without this test, pasting while the clipboard holds only text would erase the picture, as
    // LoadPicture takes a null image for a deletion.
    if (!image.isNull())
        LoadPicture(image);
}

void TDBImage::KeyDown(WORD& Key, TShiftState Shift) {
    TImage::KeyDown(Key, Shift);
    // Shift states are compared exactly, so Shift+Delete or Ctrl+Shift+V does nothing here.
    if (Key == VK::Delete && Shift == 0)
        LoadPicture(QImage());
    else if ((Key == 'V' && Shift == ssCtrl) || (Key == VK::Insert && Shift == ssShift))
        PasteFromClipboard();
    else if ((Key == 'C' && Shift == ssCtrl) || (Key == VK::Insert && Shift == ssCtrl))
        CopyToClipboard();
}

void TDBImage::KeyPress(QChar& Key) {
    TImage::KeyPress(Key);
    if (Key.unicode() == 27) {
        FDataLink.Reset();
        Key = QChar(0);
    }
}

void TDBImage::CMExit() {
    ExitThroughLink(this, FDataLink, nullptr);
    TImage::CMExit();
}

// ---- TDBLookupControl -------------------------------------------------------------------------

TDBLookupControl::TDBLookupControl() {
    // No OnUpdateData is set: SelectRow writes the key straight to the field, so nothing is left
    // pending.
    FDataLink.OnDataChange = [this] { DataChange(); };
}

TDBLookupControl::~TDBLookupControl() = default;

void TDBLookupControl::SetListSource(TDataSource* source) {
    FListLink.SetDataSource(source);
    FillList();
}

void TDBLookupControl::SetKeyField(const QString& name) {
    FKeyField = name;
    FillList();
}

void TDBLookupControl::SetListField(const QString& name) {
    FListField = name;
    FillList();
}

// Of several list fields the first is shown: "Name;City" gives Name. An empty list field falls
// back to the key field. The result is False unless both fields are found.
bool TDBLookupControl::ListFields(TDataSet*& ds, TField*& key, TField*& list) const {
    ds = FListLink.Active() ? FListLink.DataSet() : nullptr;
    key = ds && !FKeyField.isEmpty() ? ds->FindField(FKeyField) : nullptr;
    list = ds ? ds->FindField(FListField.isEmpty() ? FKeyField : FListField.section(QLatin1Char(';'), 0, 0))
              : nullptr;
    return key && list;
}

void TDBLookupControl::FillList() {
    if (FFilling)
        return;
    // Reading moves the active record, so FFilling makes FillList and CurrentRowChanged return at
    // once until the rows are read.
    FFilling = true;
    FKeys.clear();
    FTexts.clear();
    TDataSet* ds = nullptr;
    TField *key = nullptr, *list = nullptr;
    if (ListFields(ds, key, list)) {
        // The fields read the row made active; the cursor, the state and the edit stay as they are.
        const int previous = ds->ActiveRecord();
        try {
            const int rows = ds->RecordBufferCount();
            for (int row = 0; row < rows; ++row) {
                ds->SetActiveRecord(row);
                FKeys.push_back(key->Value());
                FTexts.push_back(list->DisplayText());
            }
        } catch (...) {
            // Record and flag are restored on failure too; with FFilling left set, each later fill
            // would return without doing anything.
            ds->SetActiveRecord(previous);
            FFilling = false;
            throw;
        }
        ds->SetActiveRecord(previous);
    }
    FFilling = false;
    ListChanged();
}

// Avoids a refill for each cursor move: the list stays when the row count and the active row's key
// and text match the cache. The bounds are tested before FKeys and FTexts are indexed.
void TDBLookupControl::CurrentRowChanged() {
    if (FFilling)
        return;
    TDataSet* ds = nullptr;
    TField *key = nullptr, *list = nullptr;
    if (!ListFields(ds, key, list))
        return;
    const int row = ds->ActiveRecord();
    if (ds->RecordBufferCount() == ListCount() && row >= 0 && row < ListCount() &&
        FKeys[static_cast<size_t>(row)] == key->Value() && FTexts[static_cast<size_t>(row)] == list->DisplayText())
        return;
    FillList();
}

// With a field the key follows it, and with a data source but no field it becomes null. Without a
// data source the key given by SetKeyValue or a pick is kept.
void TDBLookupControl::DataChange() {
    if (TField* field = FDataLink.Field())
        FKeyValue = field->Value();
    else if (FDataLink.DataSource())
        FKeyValue = Variant::Null();
    KeyValueChanged();
}

void TDBLookupControl::SetKeyValue(const Variant& value) {
    FKeyValue = value;
    KeyValueChanged();
}

// The widget has already moved its selection, so after a refusal KeyValueChanged puts it back to
// the current key. Click follows only a successful pick.
void TDBLookupControl::Picked(int row, TControl* control) {
    if (SelectRow(row))
        control->Click();
    else
        KeyValueChanged();
}

// The first matching row wins. A null or empty key gives -1, which the widgets show as no
// selection.
int TDBLookupControl::RowOfKey(const Variant& key) const {
    if (key.IsNullOrEmpty())
        return -1;
    for (size_t i = 0; i < FKeys.size(); ++i)
        if (FKeys[i] == key)
            return static_cast<int>(i);
    return -1;
}

bool TDBLookupControl::SelectRow(int row) {
    if (row < 0 || row >= ListCount() || ReadOnly())
        return false;
    // A copy, so it stays valid if the edit leads to a refill of FKeys.
    const Variant key = FKeys[static_cast<size_t>(row)];
    // Bound to a field, the key goes there and FKeyValue is left to DataChange; unbound, FKeyValue
    // itself holds the choice.
    if (FDataLink.DataSource() && !FDataLink.FieldName().isEmpty()) {
        TField* field = FDataLink.Field();
        if (!field || !FDataLink.Edit())
            return false;
        field->SetValue(key);
        return true;
    }
    FKeyValue = key;
    return true;
}

// ---- TDBLookupListBox -------------------------------------------------------------------------

TDBLookupListBox::TDBLookupListBox(TComponent* AOwner) : TWinControl<QListWidget>(AOwner) {
    // Picked raises Click; with mouse clicks raising it as well, one pick would count twice.
    FClickOnMouse = false;
    QObject::connect(this, &QListWidget::currentRowChanged, [this](int row) {
        // currentRowChanged also fires when the program fills the list or moves the row; only the
        // user's moves may write to the field.
        if (FUpdating)
            return;
        Raise([&] { Picked(row, this); });
    });
}

void TDBLookupListBox::ListChanged() {
    FUpdating = true;
    clear();
    for (int i = 0; i < ListCount(); ++i)
        addItem(ListText(i));
    FUpdating = false;
    KeyValueChanged();
}

void TDBLookupListBox::KeyValueChanged() {
    // Without the flag, showing the key would count as a pick and write it back.
    FUpdating = true;
    const int row = RowOfKey(KeyValue());
    setCurrentRow(row);
    if (row < 0)
        clearSelection();
    FUpdating = false;
}

// ---- TDBLookupComboBox ------------------------------------------------------------------------

TDBLookupComboBox::TDBLookupComboBox(TComponent* AOwner) : TWinControl<QComboBox>(AOwner) {
    FClickOnMouse = false;
    setEditable(false);
    // Qt emits activated only for a user's choice, so FUpdating need not be tested here. It also
    // fires when the same item is chosen again.
    QObject::connect(this, QOverload<int>::of(&QComboBox::activated), [this](int row) {
        Raise([&] { Picked(row, this); });
    });
}

void TDBLookupComboBox::ListChanged() {
    FUpdating = true;
    // Adding the first item makes it current in Qt; blocked signals keep that from being reported
    // as a change.
    const QSignalBlocker block(this);
    clear();
    for (int i = 0; i < ListCount(); ++i)
        addItem(ListText(i));
    FUpdating = false;
    KeyValueChanged();
}

void TDBLookupComboBox::KeyValueChanged() {
    const QSignalBlocker block(this);
    setCurrentIndex(RowOfKey(KeyValue()));
}

void TDBLookupComboBox::showPopup() {
    // When bound to a field, the list opens only once the edit has begun; unbound, only ReadOnly
    // keeps it closed.
    if (ReadOnly() || (DataSource() && !DataField().isEmpty() && !DataLink().Edit()))
        return;
    QComboBox::showPopup();
}

void TDBLookupComboBox::hidePopup() {
    QComboBox::hidePopup();
    // Runs after the popup is closed, also when it closes without a choice.
    if (OnCloseUp)
        Raise([this] { OnCloseUp(this); });
}
