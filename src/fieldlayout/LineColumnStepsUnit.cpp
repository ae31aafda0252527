/*
 * Builds the single column and print entries from which a bill window puts its line grid together.
 * LineLayoutColumn makes a column from a layout row, and UseFinancialMoneyFormat may then be
 * applied over it, since it overwrites the footer and width set there. The other functions add
 * entries that no layout row describes.
 */
#include "LineColumnStepsUnit.h"

#include <cmath>

#include "MoneyFunUnit.h"
#include "SysOptionsUnit.h"

namespace {

TFieldsData Stamp(const char* field, const char* caption, const char* type, const char* find) {
    TFieldsData e;
    e.FieldName = QString::fromLatin1(field);
    e.Caption = QString::fromUtf8(caption);
    e.DataType = QString::fromLatin1(type);
    e.FindType = QString::fromLatin1(find);
    e.TableAlias = QStringLiteral("A");
    return e;
}

}  // namespace

// The width text is rounded to the nearest whole number, so 12.6 becomes 13. The footer tests run
// from general to special and the last match wins: a numeric DETAIL_RECORD_ID first gets "@Sum"
// and then "合计", so line numbers are not added up.
TFieldsData LineLayoutColumn(const TLineColumnRow& Row) {
    TFieldsData e;
    e.FieldName = Row.FieldName;
    e.Caption = Row.Caption;
    e.DisplayWidth = static_cast<int>(std::lround(MoneyTextToFloat(Row.DisplayWidth)));
    GetFieldTypeCode(Row.FieldType, e.DataType);
    e.FindType = Row.FindType;
    e.TableAlias = QStringLiteral("A");
    if (e.DataType == QLatin1String("N")) e.Footer = QStringLiteral("@Sum");
    if (Row.FieldName == QLatin1String("DETAIL_RECORD_ID")) e.Footer = QStringLiteral("合计");
    if (Row.FieldName == QLatin1String("ENDPRODUCT_ID")) e.Footer = QStringLiteral("@Count");
    return e;
}

void UseFinancialMoneyFormat(TFieldsData& Column) {
    Column.Footer = QStringLiteral("@Sum");
    Column.Money = true;
    Column.Digits = 11;
    Column.DisplayWidth = 21;
}

TFieldsData HiddenSumColumn(const QString& Field) {
    TFieldsData money;
    money.FieldName = Field;
    money.Footer = QStringLiteral("@Sum");
    money.DataType = QStringLiteral("N");
    money.DisplayWidth = -1;
    return money;
}

void AppendStampColumns(TFieldsDataArray& Columns) {
    Columns.push_back(Stamp("CREATE_NAME", "建档人员", "C", "T"));
    Columns.push_back(Stamp("CREATE_DATE", "建档日期", "D", "D"));
    Columns.push_back(Stamp("EDIT_NAME", "修改人员", "C", "T"));
    Columns.push_back(Stamp("EDIT_DATE", "修改日期", "D", "D"));
}

TPrintFields LinePrintField(const QString& Field, const QString& Caption) {
    return {Field, Caption, QStringLiteral("D"), false, true};
}

// Entries past the end of Line are dropped, not appended: with Line grown to 30 and First 25, a
// header of 8 entries fills 25 to 29 and its last three are left out. A Line already longer than
// Entries keeps its length.
void CopyHeaderPrintFieldsAt(TPrintFieldsArray& Line, const TPrintFieldsArray& Header, int Entries, int First) {
    if (Line.size() < static_cast<size_t>(Entries)) Line.resize(static_cast<size_t>(Entries));
    const size_t first = static_cast<size_t>(First);
    for (size_t k = 0; k < Header.size() && first + k < Line.size(); ++k) Line[first + k] = Header[k];
}
