#pragma once
// Fields of a dataset: type and size from the declared column type, display properties, the
// value of the dataset's active record with the run time's conversions, calculated and lookup
// fields. A field created by code and given a dataset is persistent: it survives Close and Open
// and keeps its position; the dataset makes the others when it opens and frees them when it closes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

#include "ClassesUnit.h"
#include "RecordStoreUnit.h"
#include "VariantUnit.h"

class TDataSet;

enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency,
    ftDate, ftTime, ftDateTime, ftAutoInc, ftBlob, ftMemo, ftGraphic, ftLargeint
};
enum TFieldKind { fkData, fkCalculated, fkLookup };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The field type of a declared column type: VARCHAR(n)/CHAR(n) text of size n, INTEGER, SMALLINT,
// BIGINT, REAL/FLOAT/DOUBLE/NUMERIC, MONEY, DATE, DATETIME/TIMESTAMP, TIME, BOOLEAN, MEMO/TEXT, BLOB,
// GRAPHIC; ftUnknown for an empty declaration.
TFieldType FieldTypeFromDeclared(const QString& declared, int* size);
bool IsNumericType(TFieldType type);
bool IsIntegerType(TFieldType type);
bool IsDateType(TFieldType type);

// The stored form of a value for a field type. "" for a number or date gives null; a text that
// is no valid number or date raises EConvertError with the run time's text.
TCellValue CellFromVariant(TFieldType type, const Variant& value);
Variant VariantFromCell(TFieldType type, const TCellView& cell);
QString StringFromCell(TFieldType type, const TCellView& cell);

// A column of a result as the dataset reads it.
struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    QString OriginTable;   // table and column the value comes from ('' for expressions)
    QString OriginColumn;
};

class TFieldDefs {
public:
    void Add(const QString& name, TFieldType type, int size = 0);
    void Add(const TFieldDef& def) { FItems.push_back(def); }
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TFieldDef& Items(int index) const { return FItems.at(static_cast<size_t>(index)); }
    TFieldDef& Items(int index) { return FItems.at(static_cast<size_t>(index)); }
    int IndexOf(const QString& name) const;  // case-insensitive, -1 when absent

private:
    std::vector<TFieldDef> FItems;
};

class TField;
using TFieldNotifyEvent = std::function<void(TField* Sender)>;

class TField : public TComponent {
public:
    explicit TField(TComponent* AOwner = nullptr);
    ~TField() override;

    // ---- definition
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }
    int Size() const { return FSize; }
    void SetSize(int size) { FSize = size; }
    TFieldKind FieldKind() const { return FFieldKind; }
    void SetFieldKind(TFieldKind kind) { FFieldKind = kind; }
    bool Calculated() const { return FFieldKind == fkCalculated; }
    bool Lookup() const { return FFieldKind == fkLookup; }
    bool IsBlob() const;
    TDataSet* DataSet() const { return FDataSet; }
    // Attaches the field to a closed dataset as a persistent field (nullptr detaches it).
    void SetDataSet(TDataSet* dataSet);
    bool Persistent() const { return FPersistent; }
    // Position in the dataset's field list; setting it moves the field.
    int Index() const;
    void SetIndex(int index);
    // 1-based column of the result, 0 for calculated and lookup fields.
    int FieldNo() const { return FColumn + 1; }
    // "TABLE.COLUMN" of the value's source, '' for expressions.
    QString Origin() const;

    // ---- display
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString& label) { FDisplayLabel = label; }
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void SetDisplayWidth(int width) { FDisplayWidth = width; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format) { FDisplayFormat = format; }
    // The mask data-aware edits take over (the class library's mask language).
    const QString& EditMask() const { return FEditMask; }
    void SetEditMask(const QString& mask) { FEditMask = mask; }
    const QString& EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString& format) { FEditFormat = format; }
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);

    // ---- lookup fields: the value of LookupResultField in LookupDataSet's row whose
    // LookupKeyFields equal this dataset's KeyFields (names separated by ';').
    const QString& KeyFields() const { return FKeyFields; }
    void SetKeyFields(const QString& names) { FKeyFields = names; }
    TDataSet* LookupDataSet() const { return FLookupDataSet; }
    void SetLookupDataSet(TDataSet* dataSet) { FLookupDataSet = dataSet; }
    const QString& LookupKeyFields() const { return FLookupKeyFields; }
    void SetLookupKeyFields(const QString& names) { FLookupKeyFields = names; }
    const QString& LookupResultField() const { return FLookupResultField; }
    void SetLookupResultField(const QString& name) { FLookupResultField = name; }

    // ---- value of the active record
    bool IsNull() const;
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    double AsCurrency() const { return AsFloat(); }
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;
    Variant Value() const;
    // The value before the current change (before the first cached change of the record).
    Variant OldValue() const;
    // The text for editing and the text for display (DisplayFormat, currency sign).
    QString Text() const;
    QString DisplayText() const;

    void SetAsString(const QString& value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsCurrency(double value) { SetAsFloat(value); }
    void SetAsBoolean(bool value);
    void SetAsDateTime(const QDateTime& value);
    void SetAsBytes(const QByteArray& value);
    void SetValue(const Variant& value);
    // Takes Source's value as SetValue(Source->Value()) does; a date is taken from its text, with
    // no time of day to place in the time zone.
    void Assign(const TField* Source);
    void SetText(const QString& value) { SetAsString(value); }
    void Clear();

    // The stored values, for statements that bind them unchanged.
    TCellView Cell() const;
    TCellView OldCell() const;

    // After every change of the value (edit or insert state).
    TFieldNotifyEvent OnChange;

private:
    friend class TDataSet;
    void Write(TCellValue cell);
    TDataSet& CheckDataSet() const;

    QString FFieldName;
    TFieldType FDataType = ftUnknown;
    int FSize = 0;
    TFieldKind FFieldKind = fkData;
    TDataSet* FDataSet = nullptr;
    bool FPersistent = false;
    int FColumn = -1;     // column of the row, data fields
    int FCalcIndex = -1;  // slot of the calculated values, calculated and lookup fields
    QString FOriginTable, FOriginColumn;
    QString FDisplayLabel;
    int FDisplayWidth = -1;
    bool FVisible = true;
    bool FReadOnly = false;
    bool FRequired = false;
    QString FDisplayFormat, FEditFormat, FEditMask;
    int FAlignment = -1;
    QString FKeyFields, FLookupKeyFields, FLookupResultField;
    TDataSet* FLookupDataSet = nullptr;
};
