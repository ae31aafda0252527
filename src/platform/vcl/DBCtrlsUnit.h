#pragma once
// Data-aware controls bound through a TDataSource to one field. Each shows its field's text, is
// editable only while the dataset edits or inserts (with AutoEdit on, typing starts the edit),
// writes its text into the field when left and before a post, and brings the field's value back on
// Esc. A text the field refuses (a bad number or date) raises the field's conversion error from
// the exit: the control keeps the focus with its text selected, and the error reaches the
// application's handler.

#include <QComboBox>
#include <QListWidget>

#include "DataSourceUnit.h"
#include "ExtCtrlsUnit.h"
#include "MaskUnit.h"
#include "StdCtrlsUnit.h"

// True when a field of that type accepts the typed character (numbers: digits and signs).
bool FieldAcceptsChar(const TField* field, QChar ch);

// The link of a control to one field of a data source.
class TFieldDataLink : public TDataLink {
public:
    TFieldDataLink() = default;
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    TField* Field() const { return FField; }
    // Not read-only, bound to a field that may be changed, in a dataset that may be changed.
    bool CanModify() const;
    // Starts editing when allowed; True when the dataset is being edited.
    bool Edit();
    // The control's text has changed since the field was shown.
    void Modified() { FModified = true; }
    bool IsModified() const { return FModified; }
    // Shows the field's value again, dropping the control's changes.
    void Reset() { RecordChanged(nullptr); }
    // Writes a modified control's text into the field.
    void UpdateRecord() { UpdateData(); }

    std::function<void()> OnDataChange;
    std::function<void()> OnEditingChange;
    std::function<void()> OnUpdateData;
    std::function<void()> OnActiveChange;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;

private:
    void UpdateField();
    QString FFieldName;
    TField* FField = nullptr;
    bool FModified = false;
};

// What data-aware text controls do with a typed character: one the field refuses beeps and is
// dropped; Esc shows the field's value again and is dropped (True: the caller selects the text);
// Backspace, Ctrl+V, Ctrl+X and printable characters (with lineKeys also Tab, LF and CR) ask the
// link to start editing.
bool LinkKeyPress(TFieldDataLink& link, QChar& Key, bool lineKeys = false);

// The DataSource and DataField properties of a data-aware control.
class TDBControlLink {
public:
    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* source) { FDataLink.SetDataSource(source); }
    QString DataField() const { return FDataLink.FieldName(); }
    void SetDataField(const QString& name) { FDataLink.SetFieldName(name); }
    TField* Field() const { return FDataLink.Field(); }
    TFieldDataLink& DataLink() { return FDataLink; }

protected:
    TFieldDataLink FDataLink;
};

// Shows the link's field in a masked edit, as data-aware edits do on every data change: the
// field's alignment and size, its edit text while focused and modifiable, else its display text.
void ShowFieldInEdit(TCustomMaskEdit* edit, TFieldDataLink& link, bool focused);

class TDBEdit : public TCustomMaskEdit, public TDBControlLink {
public:
    explicit TDBEdit(TComponent* AOwner);
    // ReadOnly is the link's: the edit itself is read-only whenever the dataset is not editing.
    bool ReadOnly() const override { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) override { FDataLink.SetReadOnly(readOnly); }

    void Change() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void CMEnter() override;
    void CMExit() override;

protected:
    virtual void DataChange();
    virtual void EditingChange();
    virtual void UpdateData();
    bool FFocused = false;
};

class TDBText : public TLabel, public TDBControlLink {
public:
    explicit TDBText(TComponent* AOwner);
};

class TDBMemo : public TMemo, public TDBControlLink {
public:
    explicit TDBMemo(TComponent* AOwner);
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) override { FDataLink.SetReadOnly(readOnly); }
    void KeyPress(QChar& Key) override;
    void CMExit() override;

private:
    void DataChange();
};

// Checked when the field holds ValueChecked (a Boolean field: True).
class TDBCheckBox : public TCheckBox, public TDBControlLink {
public:
    explicit TDBCheckBox(TComponent* AOwner);
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FDataLink.SetReadOnly(readOnly); }
    QString ValueChecked() const { return FValueChecked; }
    void SetValueChecked(const QString& value);
    QString ValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const QString& value);
    void CMExit() override;

protected:
    void nextCheckState() override;

private:
    void DataChange();
    TCheckBoxState FieldState() const;
    QString FValueChecked = QStringLiteral("True");
    QString FValueUnchecked = QStringLiteral("False");
};

class TDBComboBox : public TComboBox, public TDBControlLink {
public:
    explicit TDBComboBox(TComponent* AOwner);
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FDataLink.SetReadOnly(readOnly); }
    void Change() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void CMExit() override;

protected:
    void showPopup() override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void DataChange();
    void EditingChange();
};

// Shows a picture stored in the field (any format Qt reads); a pasted or loaded picture is
// written back in PictureFormat.
class TDBImage : public TImage, public TDBControlLink {
public:
    explicit TDBImage(TComponent* AOwner);
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FDataLink.SetReadOnly(readOnly); }
    QString PictureFormat() const { return FFormat; }
    void SetPictureFormat(const QString& format) { FFormat = format; }
    // Replaces the picture when the dataset can be edited; False otherwise.
    bool LoadPicture(const QImage& picture);
    void CopyToClipboard() const;
    void PasteFromClipboard();
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void CMExit() override;

private:
    void DataChange();
    QString FFormat = QStringLiteral("BMP");
};

// The lists of the lookup controls: ListField of every row of ListSource's dataset, keyed by
// KeyField. A control bound to DataField chooses that field's value; an unbound one its KeyValue.
// The rows are read from the dataset's buffer without moving its cursor or changing its state, so
// the list may show the very dataset being edited; it follows posts, cancels, deletions and
// changes to the shown values of the current row.
class TDBLookupControl : public TDBControlLink {
public:
    virtual ~TDBLookupControl();
    TDataSource* ListSource() const { return FListLink.DataSource(); }
    void SetListSource(TDataSource* source);
    QString KeyField() const { return FKeyField; }
    void SetKeyField(const QString& name);
    QString ListField() const { return FListField; }
    void SetListField(const QString& name);
    Variant KeyValue() const { return FKeyValue; }
    void SetKeyValue(const Variant& value);
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FDataLink.SetReadOnly(readOnly); }
    int ListCount() const { return static_cast<int>(FKeys.size()); }
    QString ListText(int index) const { return FTexts.at(static_cast<size_t>(index)); }

protected:
    TDBLookupControl();
    // The row a user picked; returns False when the choice is refused.
    bool SelectRow(int row);
    // A user's pick: chosen, the control clicks; refused, the list shows the value again.
    void Picked(int row, TControl* control);
    int RowOfKey(const Variant& key) const;
    // Refill or reselect the widget from the lists.
    virtual void ListChanged() = 0;
    virtual void KeyValueChanged() = 0;

private:
    class TListLink : public TDataLink {
    public:
        explicit TListLink(TDBLookupControl* owner) : FOwner(owner) {}

    protected:
        void ActiveChanged() override { FOwner->FillList(); }
        void DataSetChanged() override { FOwner->FillList(); }
        void DataSetScrolled(int /*distance*/) override {}  // a scroll leaves the rows as they are
        void RecordChanged(TField* /*field*/) override { FOwner->CurrentRowChanged(); }

    private:
        TDBLookupControl* FOwner;
    };
    // The list's dataset with its key and list fields, or False when the list has none.
    bool ListFields(TDataSet*& ds, TField*& key, TField*& list) const;
    void FillList();
    void CurrentRowChanged();
    void DataChange();

    TListLink FListLink{this};
    QString FKeyField, FListField;
    Variant FKeyValue;
    std::vector<Variant> FKeys;
    std::vector<QString> FTexts;
    bool FFilling = false;
};

class TDBLookupListBox : public TWinControl<QListWidget>, public TDBLookupControl {
public:
    explicit TDBLookupListBox(TComponent* AOwner);

protected:
    void ListChanged() override;
    void KeyValueChanged() override;

private:
    bool FUpdating = false;
};

class TDBLookupComboBox : public TWinControl<QComboBox>, public TDBLookupControl {
public:
    explicit TDBLookupComboBox(TComponent* AOwner);
    QString Text() const { return currentText(); }
    TNotifyEvent OnCloseUp;

protected:
    void ListChanged() override;
    void KeyValueChanged() override;
    void showPopup() override;
    void hidePopup() override;

private:
    bool FUpdating = false;
};
