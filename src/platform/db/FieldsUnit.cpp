/*
 * Translates between the cells a dataset stores (null, integer, float, text or blob) and the typed
 * values, edit texts and display texts of its fields. A declared column type is first mapped to a
 * field type, and that type then steers the conversions in both directions. Reads take the cell
 * from the dataset and pass it through VariantFromCell, StringFromCell or a typed getter; writes
 * build a cell, mostly in CellFromVariant, and hand it to the dataset through Write. Dates are
 * stored as ISO text but are also accepted as a number of days, and booleans are written as 0 or
 * 1. A field holds no value of its own, so reading or writing one without a dataset raises
 * EDatabaseError.
 */
#include "FieldsUnit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ConvertUnit.h"
#include "DBErrorsUnit.h"
#include "DataSetUnit.h"

// ---- types ------------------------------------------------------------------------------------

TFieldType FieldTypeFromDeclared(const QString& declared, int* size) {
    // The declaration is split into a bare upper-case name and its first number: "varchar(30)"
    // gives VARCHAR and 30, "NUMERIC(10,2)" gives NUMERIC and 10. Text that is not a number leaves
    // n at 0, which counts as no length.
    QString base = declared.trimmed().toUpper();
    int n = 0;
    const int open = base.indexOf(QLatin1Char('('));
    if (open >= 0) {
        n = base.mid(open + 1, base.indexOf(QLatin1Char(')'), open) - open - 1).section(QLatin1Char(','), 0, 0).trimmed().toInt();
        base = base.left(open).trimmed();
    }
    // Cleared up front because the string branch is the one place that sets a size; "BLOB(100)"
    // therefore reports 0.
    if (size)
        *size = 0;
    if (base.isEmpty())
        return ftUnknown;
    struct TName {
        const char* Name;
        TFieldType Type;
    };
    // Whole names are matched before the substring rules below, which are coarser: without its
    // entry TINYINT would contain INT and become ftInteger, and DATETIME would fall through to
    // ftFloat.
    static const TName names[] = {
        {"INTEGER", ftInteger}, {"INT", ftInteger}, {"SMALLINT", ftSmallint}, {"TINYINT", ftSmallint},
        {"WORD", ftWord}, {"BIGINT", ftLargeint}, {"LARGEINT", ftLargeint}, {"AUTOINC", ftAutoInc},
        {"REAL", ftFloat}, {"FLOAT", ftFloat}, {"DOUBLE", ftFloat}, {"DOUBLE PRECISION", ftFloat},
        {"NUMERIC", ftFloat}, {"DECIMAL", ftFloat}, {"NUMBER", ftFloat},
        {"MONEY", ftCurrency}, {"CURRENCY", ftCurrency},
        {"DATE", ftDate}, {"DATETIME", ftDateTime}, {"TIMESTAMP", ftDateTime}, {"TIME", ftTime},
        {"BOOLEAN", ftBoolean}, {"BOOL", ftBoolean}, {"LOGICAL", ftBoolean},
        {"MEMO", ftMemo}, {"TEXT", ftMemo}, {"CLOB", ftMemo},
        {"BLOB", ftBlob}, {"BINARY", ftBlob}, {"BYTES", ftBlob}, {"GRAPHIC", ftGraphic}, {"IMAGE", ftGraphic},
    };
    for (const TName& t : names)
        if (base == QLatin1String(t.Name))
            return t.Type;
    if (base.contains(QLatin1String("CHAR")) || base.contains(QLatin1String("STRING"))) {
        // A declared length wins; without one, a name containing VAR gets 255 and others 1, so
        // VARCHAR is 255 and CHAR is 1.
        if (size)
            *size = n > 0 ? n : (base.contains(QLatin1String("VAR")) ? 255 : 1);
        return ftString;
    }
    // SQLite's affinity rules for anything else.
    if (base.contains(QLatin1String("INT")))
        return ftInteger;
    if (base.contains(QLatin1String("CLOB")) || base.contains(QLatin1String("TEXT")))
        return ftMemo;
    if (base.contains(QLatin1String("BLOB")))
        return ftBlob;
    // Names that match nothing count as numeric, while an empty declaration has already returned
    // ftUnknown.
    return ftFloat;
}

// Booleans are left out although their cells hold 0 or 1; CellFromVariant and VariantFromCell
// treat them separately.
bool IsIntegerType(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftWord || type == ftAutoInc || type == ftLargeint;
}

bool IsNumericType(TFieldType type) {
    return IsIntegerType(type) || type == ftFloat || type == ftCurrency;
}

bool IsDateType(TFieldType type) {
    return type == ftDate || type == ftDateTime || type == ftTime;
}

// ---- conversions ------------------------------------------------------------------------------

namespace {
// Day zero of the date numbers: 1.5 means 1899-12-31 12:00. ParseDateText also uses this day as
// the date part of pure times, so a time converts to a fraction of a day.
const QDateTime& DateBase() {
    static const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    return base;
}

QDateTime DateTimeFromNumber(double days) {
    // A day has 86,400,000 milliseconds. Rounding to the nearest one absorbs the binary error of
    // fractions such as 1/3 of a day, which would otherwise come out a millisecond short.
    return DateBase().addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
}

double NumberFromDateTime(const QDateTime& dt) {
    return static_cast<double>(DateBase().msecsTo(dt)) / 86400000.0;
}

// Produces the text that is written to the file, independent of the user's date settings. A time
// loses its milliseconds; a date-time keeps them when they are not zero, so whole seconds give the
// 19-character form that IsoDateText recognises.
QString StoredDateText(TFieldType type, const QDateTime& dt) {
    switch (type) {
    case ftDate:
        return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
    case ftTime:
        return dt.time().toString(QStringLiteral("hh:mm:ss"));
    default:
        return dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
}

// A stored or typed date text; a date field also takes a date-time text and keeps its date.
QDateTime ParseDateText(TFieldType type, const QString& text) {
    // A full date-time text is tried first and its date replaced by day zero, so "2024-05-01
    // 13:30:00" in a time field becomes 1899-12-30 13:30.
    if (type == ftTime) {
        if (auto dt = TryStrToDateTime(text))
            return QDateTime(DateBase().date(), dt->time());
        return QDateTime(DateBase().date(), StrToTime(text));
    }
    if (auto dt = TryStrToDateTime(text))
        return type == ftDate ? QDateTime(dt->date(), QTime(0, 0)) : *dt;
    return type == ftDate ? QDateTime(StrToDate(text), QTime(0, 0)) : StrToDateTime(text);
}

// Accepts 1, 0 and any beginning of true, yes, false or no in either case, so "T" and "ye" are
// true and "n" is false. An empty text is a beginning of every word and would count as true, which
// is why CellFromVariant turns blank text into null before calling this.
bool ParseBoolean(const QString& text) {
    const QString t = text.trimmed();
    const auto prefixOf = [&](const char* word) {
        return QString::fromLatin1(word).startsWith(t, Qt::CaseInsensitive);
    };
    if (t == QLatin1String("1") || prefixOf("true") || prefixOf("yes"))
        return true;
    if (t == QLatin1String("0") || prefixOf("false") || prefixOf("no"))
        return false;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
}

// The field type matters for text cells alone: a date text becomes its number of days, other text
// is parsed as a number. Null and blob cells give 0.
double NumberOfCell(const TCellView& c, TFieldType type) {
    switch (c.Type) {
    case TCellType::Int:
        return static_cast<double>(c.Int);
    case TCellType::Float:
        return c.Float;
    case TCellType::Text:
        if (IsDateType(type))
            return NumberFromDateTime(ParseDateText(type, c.Text()));
        return StrToFloat(c.Text());
    default:
        return 0;
    }
}

// Whether the text is a date exactly as a date field stores it: "yyyy-MM-dd", a real day.
bool IsStoredDateText(const QString& text) {
    // The length test must come first, since it makes the fixed positions read here and in the
    // lambda valid.
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return false;
    const auto number = [&text](int from, int length) {
        int n = 0;
        for (int i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            // The -1 for anything but ASCII digits makes the comparisons with 0 below fail, so
            // signs and blanks are refused too.
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    // isValid checks the calendar: "2024-02-30" has the right shape but is refused.
    return year > 0 && month > 0 && day > 0 && QDate(year, month, day).isValid();
}

// Brings a value into the stored text form. Numbers are read as days since day zero, and blank
// text becomes null.
TCellValue DateCell(TFieldType type, const Variant& value) {
    switch (value.type()) {
    case Variant::Type::DateTime:
        return TCellValue::OfText(StoredDateText(type, value.AsDateTime()));
    case Variant::Type::Int:
    case Variant::Type::Float:
        return TCellValue::OfText(StoredDateText(type, DateTimeFromNumber(value.AsFloat())));
    default: {
        const QString text = value.AsString();
        if (text.trimmed().isEmpty())
            return {};
        // A date alone is stored as it reads, without a time of day to place in the time zone.
        if (type == ftDate && IsStoredDateText(text))
            return TCellValue::OfText(text);
        // A date written in the user's format comes next; what still does not parse goes to
        // ParseDateText, which also takes a date-time text and cuts its time.
        if (type == ftDate)
            if (const auto date = TryStrToDate(text))
                return TCellValue::OfText(date->toString(QStringLiteral("yyyy-MM-dd")));
        return TCellValue::OfText(StoredDateText(type, ParseDateText(type, text)));
    }
    }
}

// Chooses the cell's storage by field type, not by value type: an integer field gets an Int cell,
// a float or currency field a Float cell, even for a whole number. Blank text becomes null.
TCellValue NumberCell(TFieldType type, const Variant& value) {
    const bool integer = IsIntegerType(type);
    switch (value.type()) {
    case Variant::Type::Int:
        return integer ? TCellValue::OfInt(value.AsInteger()) : TCellValue::OfFloat(value.AsFloat());
    case Variant::Type::Bool:
        return integer ? TCellValue::OfInt(value.AsBoolean() ? 1 : 0) : TCellValue::OfFloat(value.AsBoolean() ? 1 : 0);
    case Variant::Type::Float:
    case Variant::Type::DateTime:
        // llround takes halves away from zero: 2.5 is stored as 3 and -2.5 as -3. Text for an
        // integer field goes through StrToInt below instead and is not rounded here.
        return integer ? TCellValue::OfInt(std::llround(value.AsFloat())) : TCellValue::OfFloat(value.AsFloat());
    default: {
        const QString text = value.AsString();
        if (text.trimmed().isEmpty())
            return {};
        return integer ? TCellValue::OfInt(StrToInt(text)) : TCellValue::OfFloat(StrToFloat(text));
    }
    }
}
}  // namespace

// The common conversion behind SetValue and the typed setters. Null and array values are dealt
// with first, so the branches below see single values; an array raises EConvertError.
TCellValue CellFromVariant(TFieldType type, const Variant& value) {
    if (value.IsNullOrEmpty())
        return {};
    if (value.IsArray())
        throw EConvertError(QStringLiteral("Could not convert variant of type (Array) into type (String)"));
    if (IsNumericType(type))
        return NumberCell(type, value);
    switch (type) {
    case ftBoolean:
        if (value.type() == Variant::Type::String) {
            if (value.AsString().trimmed().isEmpty())
                return {};
            return TCellValue::OfInt(ParseBoolean(value.AsString()) ? 1 : 0);
        }
        return TCellValue::OfInt(value.AsBoolean() ? 1 : 0);
    case ftDate:
    case ftDateTime:
    case ftTime:
        return DateCell(type, value);
    case ftBlob:
    case ftGraphic:
        // Bytes travel in a variant as a string with one Latin-1 character per byte.
        // VariantFromCell uses the same mapping in reverse, so values 0 to 255 survive both ways;
        // another encoding on one side would change the data.
        return TCellValue::OfBytes(value.AsString().toLatin1());
    // A column without a known type keeps integers and floats as numbers; other values fall
    // through and are stored as text.
    case ftUnknown:
        if (value.type() == Variant::Type::Int)
            return TCellValue::OfInt(value.AsInteger());
        if (value.type() == Variant::Type::Float)
            return TCellValue::OfFloat(value.AsFloat());
        [[fallthrough]];
    default:
        if (value.type() == Variant::Type::DateTime)
            return TCellValue::OfText(DateTimeToStr(value.AsDateTime()));
        return TCellValue::OfText(value.AsString());
    }
}

// Works in two steps: the field type gets the first say, and a cell it cannot interpret breaks out
// to the second switch, which returns the value by its storage type. Unexpected content such as
// "abc" in a float column is thus returned as text instead of raising.
Variant VariantFromCell(TFieldType type, const TCellView& cell) {
    if (cell.IsNull())
        return Variant::Null();
    // A float found in an integer column is rounded, so 2.6 reads as 3. Text in such a column is
    // not parsed here and comes back as text.
    if (IsIntegerType(type) && (cell.Type == TCellType::Int || cell.Type == TCellType::Float))
        return Variant(cell.Type == TCellType::Int ? cell.Int : static_cast<qint64>(std::llround(cell.Float)));
    switch (type) {
    case ftFloat:
    case ftCurrency:
        if (cell.Type == TCellType::Int || cell.Type == TCellType::Float)
            return Variant(NumberOfCell(cell, type));
        if (auto d = TryStrToFloat(cell.Text()))
            return Variant(*d);
        break;
    case ftBoolean:
        if (cell.Type == TCellType::Int || cell.Type == TCellType::Float)
            return Variant(NumberOfCell(cell, type) != 0);
        break;
    case ftDate:
    case ftDateTime:
    case ftTime:
        if (cell.Type == TCellType::Text) {
            try {
                return Variant(ParseDateText(type, cell.Text()));
            } catch (const EConvertError&) {
                // An unreadable date is returned as its raw text, so that a bad row can still be
                // shown. Callers must check the variant's type before taking it as a date, as
                // StringFromCell does.
                break;
            }
        }
        return Variant(DateTimeFromNumber(NumberOfCell(cell, type)));
    case ftBlob:
    case ftGraphic:
        return Variant(QString::fromLatin1(cell.Data, cell.Size));
    default:
        break;
    }
    switch (cell.Type) {
    case TCellType::Int:
        return Variant(cell.Int);
    case TCellType::Float:
        return Variant(cell.Float);
    case TCellType::Blob:
        return Variant(QString::fromLatin1(cell.Data, cell.Size));
    default:
        return Variant(cell.Text());
    }
}

namespace {
// Has no bounds check: the caller must have made sure that the cell reaches the highest position
// asked for.
bool DigitsAt(const char* p, std::initializer_list<int> positions) {
    for (int i : positions)
        if (p[i] < '0' || p[i] > '9')
            return false;
    return true;
}

// Stored ISO dates read back as they stand while the date settings are the system's own; this
// keeps long lists from converting every date twice.
bool IsoDateText(TFieldType type, const TCellView& cell, QString* text) {
    // The shortcut holds only while the formatted result would look like the stored text, hence
    // the comparison of patterns and separators. Returning false is not an error; it sends the
    // caller to the full conversion.
    const TFormatSettings& fs = FormatSettings();
    if (fs.ShortDateFormat != QLatin1String("yyyy-mm-dd") || fs.LongTimeFormat != QLatin1String("hh:nn:ss") ||
        fs.DateSeparator != QLatin1Char('-') || fs.TimeSeparator != QLatin1Char(':') || type == ftTime)
        return false;
    const char* p = cell.Data;
    const int n = cell.Size;
    // The length test stands first because the cell's data is read by position, and a shorter cell
    // must not be read past its end.
    if (n < 10 || p[4] != '-' || p[7] != '-' || !DigitsAt(p, {0, 1, 2, 3, 5, 6, 8, 9}))
        return false;
    if (n == 10) {
        *text = QString::fromLatin1(p, 10);
        return true;
    }
    // A date field holding a longer text is left to the full conversion, which drops the time.
    // After the seconds only a fraction introduced by a point is accepted.
    if (type != ftDateTime || n < 19 || p[10] != ' ' || p[13] != ':' || p[16] != ':' ||
        !DigitsAt(p, {11, 12, 14, 15, 17, 18}) || (n > 19 && p[19] != '.'))
        return false;
    // Midnight is shown as the date alone: "2024-05-01 00:00:00.000" gives "2024-05-01". Other
    // times lose just the fraction, so "2024-05-01 08:30:00.250" gives "2024-05-01 08:30:00", and
    // 00:00:00.500 does not count as midnight.
    const bool midnight = std::memcmp(p + 11, "00:00:00", 8) == 0 && (n == 19 || std::all_of(p + 20, p + n, [](char c) { return c == '0'; }));
    *text = QString::fromLatin1(p, midnight ? 10 : 19);
    return true;
}
}  // namespace

// Cells whose storage already suits the field are turned into text directly; the cases that break
// out of the switch need the field type's interpretation and go through VariantFromCell.
QString StringFromCell(TFieldType type, const TCellView& cell) {
    switch (cell.Type) {
    case TCellType::Null:
        return {};
    case TCellType::Text:
        if (!IsDateType(type) && type != ftBoolean)
            return cell.Text();
        if (QString text; IsDateType(type) && IsoDateText(type, cell, &text))
            return text;
        break;
    case TCellType::Int:
        if (type != ftBoolean && !IsDateType(type))
            return QString::number(cell.Int);
        break;
    case TCellType::Float:
        // A float in an integer field takes the long way so that it is rounded as in Value: 2.6
        // reads "3".
        if (!IsIntegerType(type) && type != ftBoolean && !IsDateType(type))
            return FloatToStr(cell.Float);
        break;
    case TCellType::Blob:
        return QString::fromLatin1(cell.Data, cell.Size);
    }
    const Variant v = VariantFromCell(type, cell);
    // A date cell that could not be parsed arrives here as a string variant and skips the date
    // formatting, keeping its raw text.
    if (v.type() == Variant::Type::DateTime) {
        if (type == ftDate)
            return DateToStr(v.AsDateTime().date());
        if (type == ftTime)
            return FormatDateTime(FormatSettings().LongTimeFormat, v.AsDateTime());
        return DateTimeToStr(v.AsDateTime());
    }
    return v.AsString();
}

// ---- TFieldDefs -------------------------------------------------------------------------------

void TFieldDefs::Add(const QString& name, TFieldType type, int size) {
    TFieldDef def;
    def.Name = name;
    def.DataType = type;
    def.Size = size;
    FItems.push_back(def);
}

// Compares without regard to case; with duplicate names the first one is found, and -1 means none.
int TFieldDefs::IndexOf(const QString& name) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// ---- TField -----------------------------------------------------------------------------------

TField::TField(TComponent* AOwner) : TComponent(AOwner) {}

TField::~TField() {
    // Takes the field out of its dataset, which would otherwise keep a pointer to a destroyed
    // object.
    if (FDataSet)
        FDataSet->RemoveField(this);
}

void TField::SetFieldName(const QString& name) {
    FFieldName = name;
    if (FDataSet)
        FDataSet->FieldsChanged();
}

bool TField::IsBlob() const {
    // Memos count as blobs here although their cells are written as text, so this must not be used
    // to decide whether a cell holds raw bytes.
    return FDataType == ftBlob || FDataType == ftMemo || FDataType == ftGraphic;
}

// Moving a field calls CheckInactive on both the dataset it leaves and the one it joins, before
// either field list changes. Passing the current dataset does nothing, and nullptr detaches the
// field without marking it persistent.
void TField::SetDataSet(TDataSet* dataSet) {
    if (dataSet == FDataSet)
        return;
    if (FDataSet) {
        FDataSet->CheckInactive();
        FDataSet->RemoveField(this);
    }
    if (dataSet) {
        dataSet->CheckInactive();
        FPersistent = true;
        dataSet->AddPersistentField(this);
    }
}

int TField::Index() const {
    // -1 stands for a field without a dataset; SetIndex ignores such a field.
    return FDataSet ? FDataSet->FieldIndex(this) : -1;
}

void TField::SetIndex(int index) {
    if (FDataSet)
        FDataSet->MoveField(this, index);
}

QString TField::Origin() const {
    return FOriginTable.isEmpty() ? QString() : FOriginTable + QLatin1Char('.') + FOriginColumn;
}

int TField::DisplayWidth() const {
    // A negative width means none was set, so an explicit 0 is respected. The defaults below
    // depend on the type, and a string field uses its declared size.
    if (FDisplayWidth >= 0)
        return FDisplayWidth;
    switch (FDataType) {
    case ftString:
        return FSize;
    case ftSmallint:
        return 6;
    case ftWord:
        return 5;
    case ftLargeint:
        return 15;
    case ftBoolean:
        return 5;
    case ftDateTime:
        return 18;
    default:
        return 10;
    }
}

TAlignment TField::Alignment() const {
    // Kept as a number so that a negative value can mean not set; numbers then align right and
    // everything else left.
    if (FAlignment >= 0)
        return static_cast<TAlignment>(FAlignment);
    return IsNumericType(FDataType) ? taRightJustify : taLeftJustify;
}

void TField::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
}

// Cell, OldCell and Write all come through here, so a detached field raises an error naming the
// field instead of following a null pointer.
TDataSet& TField::CheckDataSet() const {
    if (!FDataSet)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(DisplayName()));
    return *FDataSet;
}

TCellView TField::Cell() const {
    return CheckDataSet().FieldCell(this);
}

TCellView TField::OldCell() const {
    return CheckDataSet().OldFieldCell(this);
}

bool TField::IsNull() const {
    return Cell().IsNull();
}

QString TField::AsString() const {
    return StringFromCell(FDataType, Cell());
}

qint64 TField::AsInteger() const {
    const TCellView c = Cell();
    switch (c.Type) {
    case TCellType::Null:
        return 0;
    case TCellType::Int:
        return c.Int;
    case TCellType::Float:
        return std::llround(c.Float);
    default:
        // The cast drops the time of day, so a date-time worth 2.75 days gives 2, whereas a Float
        // cell of 2.75 is rounded to 3 above.
        if (IsDateType(FDataType))
            return static_cast<qint64>(NumberOfCell(c, FDataType));
        if (FDataType == ftBoolean)
            return ParseBoolean(c.Text()) ? 1 : 0;
        return StrToInt(c.Text());
    }
}

double TField::AsFloat() const {
    const TCellView c = Cell();
    // Blobs are parsed as text here because NumberOfCell would return 0 for them. A null cell does
    // give 0, so callers that must tell the two apart need IsNull.
    if (c.Type == TCellType::Blob)
        return StrToFloat(QString::fromLatin1(c.Data, c.Size));
    return NumberOfCell(c, FDataType);
}

bool TField::AsBoolean() const {
    const TCellView c = Cell();
    switch (c.Type) {
    case TCellType::Null:
        return false;
    case TCellType::Int:
        return c.Int != 0;
    case TCellType::Float:
        return c.Float != 0;
    default:
        return ParseBoolean(c.Text());
    }
}

QDateTime TField::AsDateTime() const {
    const TCellView c = Cell();
    switch (c.Type) {
    case TCellType::Null:
        // Null gives an invalid QDateTime, and SetAsDateTime stores an invalid one as null, so
        // copying through this pair keeps nulls.
        return {};
    case TCellType::Int:
    case TCellType::Float:
        return DateTimeFromNumber(NumberOfCell(c, FDataType));
    default:
        // A field that is not of a date type, such as a string, has its text read as a full
        // date-time.
        return ParseDateText(FDataType == ftDate || FDataType == ftTime ? FDataType : ftDateTime, c.Text());
    }
}

// Text and blob cells give their stored bytes without a conversion; numbers give the UTF-8 bytes
// of their text, and null gives an empty array.
QByteArray TField::AsBytes() const {
    const TCellView c = Cell();
    if (c.Type == TCellType::Text || c.Type == TCellType::Blob)
        return c.Bytes();
    return AsString().toUtf8();
}

Variant TField::Value() const {
    return VariantFromCell(FDataType, Cell());
}

Variant TField::OldValue() const {
    return VariantFromCell(FDataType, OldCell());
}

// The text for editing, without the currency sign and thousands separators that DisplayText adds:
// with two currency decimals, 1234.5 gives "1234.50". An edit format takes precedence.
QString TField::Text() const {
    const TCellView c = Cell();
    if (c.IsNull())
        return {};
    if (FDataType == ftFloat || FDataType == ftCurrency) {
        const double v = AsFloat();
        if (!FEditFormat.isEmpty())
            return FormatFloat(FEditFormat, v);
        if (FDataType == ftCurrency)
            return QString::number(v, 'f', FormatSettings().CurrencyDecimals);
    }
    return AsString();
}

QString TField::DisplayText() const {
    const TCellView c = Cell();
    if (c.IsNull())
        return {};
    if (IsNumericType(FDataType)) {
        const double v = AsFloat();
        if (!FDisplayFormat.isEmpty())
            return FormatFloat(FDisplayFormat, v);
        if (FDataType == ftCurrency) {
            const TFormatSettings& fs = FormatSettings();
            // With CurrencyDecimals at 2 the picture is "#,##0.00"; the currency string is put in
            // front of the formatted number.
            const QString picture = QStringLiteral("#,##0.") + QString(fs.CurrencyDecimals, QLatin1Char('0'));
            return fs.CurrencyString + FormatFloat(picture, v);
        }
        return AsString();
    }
    if (IsDateType(FDataType) && !FDisplayFormat.isEmpty())
        return FormatDateTime(FDisplayFormat, AsDateTime());
    // Raw bytes are replaced by a placeholder. Null was handled at the top, so an empty display
    // tells a null blob from a filled one; memos go on to show their text.
    if (FDataType == ftBlob)
        return QStringLiteral("(BLOB)");
    if (FDataType == ftGraphic)
        return QStringLiteral("(GRAPHIC)");
    return AsString();
}

// The single way into the dataset: the setters and Clear build a cell and pass it here, so
// WriteFieldCell sees every change made through a field.
void TField::Write(TCellValue cell) {
    CheckDataSet().WriteFieldCell(this, std::move(cell));
}

void TField::SetAsString(const QString& value) {
    Write(CellFromVariant(FDataType, Variant(value)));
}

void TField::SetAsInteger(qint64 value) {
    Write(CellFromVariant(FDataType, Variant(value)));
}

void TField::SetAsFloat(double value) {
    Write(CellFromVariant(FDataType, Variant(value)));
}

void TField::SetAsBoolean(bool value) {
    Write(CellFromVariant(FDataType, Variant(value)));
}

void TField::SetAsDateTime(const QDateTime& value) {
    Write(value.isValid() ? CellFromVariant(FDataType, Variant(value)) : TCellValue());
}

void TField::SetAsBytes(const QByteArray& value) {
    // Bypasses CellFromVariant, so binary data does not make the detour through a Latin-1 string.
    // Other field types take the bytes as UTF-8 text.
    Write(FDataType == ftBlob || FDataType == ftGraphic ? TCellValue::OfBytes(value) : TCellValue::OfText(QString::fromUtf8(value)));
}

void TField::SetValue(const Variant& value) {
    Write(CellFromVariant(FDataType, value));
}

namespace {
// Whether the text reads back as the same bytes through QString: strict UTF-8 without a leading
// byte-order mark (which QString drops).
bool RoundTripsAsUtf8(const char* p, qsizetype n) {
    if (n >= 3 && p[0] == '\xEF' && p[1] == '\xBB' && p[2] == '\xBF')
        return false;
    for (qsizetype i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // The lead byte gives the sequence length and the top bits of the code. C0 and C1 could
        // only start overlong forms and F5 upwards would exceed U+10FFFF, so they are refused with
        // stray continuation bytes.
        if (c >= 0xC2 && c <= 0xDF)
            length = 2, code = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3, code = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4, code = c & 0x07;
        else
            return false;
        // A sequence cut off by the end of the cell is refused before its missing bytes are read.
        if (i + length > n)
            return false;
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(p[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends
            // as 0x20AC.
            code = (code << 6) | (b & 0x3F);
        }
        // Refuses overlong forms (E0 80 80 would be 0) and surrogates (ED A0 80 is 0xD800), which
        // are not valid UTF-8 and would not come back as the same bytes.
        if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
            return false;
        // The same for four bytes: F4 90 80 80 would be 0x110000, just above the last code point.
        if (length == 4 && (code < 0x10000 || code > 0x10FFFF))
            return false;
        i += length;
    }
    return true;
}

// Whether a cell of a field of that type comes out the same through its value, so that it can be
// copied to a field of the same type as it is.
bool KeptThroughValue(TFieldType type, const TCellView& cell) {
    // Must stay in step with CellFromVariant and VariantFromCell: true is allowed only where the
    // two together give back the same cell. An integer in a float column, for instance, would
    // return as a Float cell, so it is refused; dates, booleans and blobs also take the longer
    // way.
    switch (cell.Type) {
    case TCellType::Null:
        return true;
    case TCellType::Int:
        return IsIntegerType(type);
    case TCellType::Float:
        return type == ftFloat || type == ftCurrency;
    case TCellType::Text:
        return (type == ftString || type == ftMemo) && RoundTripsAsUtf8(cell.Data, cell.Size);
    default:
        return false;
    }
}
}  // namespace

// Picks the cheapest route that gives the same result as assigning the value. Between date fields
// the text is passed on, so a stored ISO date stays as it reads; between fields of equal type a
// cell that conversion would not alter is copied as it is; the rest is converted through a
// variant. Source must not be null and needs a dataset.
void TField::Assign(const TField* Source) {
    const TCellView cell = Source->Cell();
    if (FDataType == ftDate && Source->DataType() == ftDate && cell.Type == TCellType::Text)
        SetAsString(cell.Text());
    else if (FDataType == Source->DataType() && KeptThroughValue(FDataType, cell))
        Write(TCellValue::Of(cell));
    else
        SetValue(Source->Value());
}

void TField::Clear() {
    // A default-constructed cell is null, so this stores null and not an empty text or 0.
    Write(TCellValue());
}
