/*
 * Reads and writes single settings rows through SQL text quoted with QuotedStr, and turns the
 * stored texts into flags, numbers and shared variables. Switches pass through GetSysIDText and
 * are on only for one exact word, so a missing row and any other text both read as off. The unit
 * lookup keeps its answers in two file-level lists, which stay as first read until
 * ClearUnitDecimalsCache runs; the other lookups query the database on each call.
 */
#include "SysOptionsUnit.h"

#include <QDate>
#include <QStringList>
#include <cmath>

#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "SharedState.h"

namespace {

const QString Yes = QStringLiteral("是");

// Unit names and their decimal texts, in parallel; only appended while the cache lives.
QStringList UnitNames;
QStringList UnitDecimalTexts;

// lround takes halves away from zero, so a parsed 2.5 gives 3.
int RoundedNumber(const QString& text) { return static_cast<int>(std::lround(MoneyTextToFloat(text))); }

}  // namespace

void GetSysIDText(const QString& NameID, QString& Value) {
    Variant v;
    GetSqlValue(MainDatabaseName,
                QStringLiteral("SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = ") + QuotedStr(NameID), v);
    Value = v.AsString();
}

bool GetSysIDOption(const QString& NameID) {
    QString value;
    GetSysIDText(NameID, value);
    return value == Yes;
}

void SaveSysIDValue(const QString& NameID, const QString& Value) {
    // Any row of the key is updated, whatever its value, so the key never gets a second row.
    const QString key = QuotedStr(NameID);
    const bool exists = SqlNumber(QStringLiteral("SELECT COUNT(*) FROM SYS_ID_TABLE WHERE NAME_ID = ") + key) > 0;
    const QString sql =
        exists ? QStringLiteral("UPDATE SYS_ID_TABLE SET AUTO_ID = %1 WHERE NAME_ID = %2").arg(QuotedStr(Value), key)
               : QStringLiteral("INSERT INTO SYS_ID_TABLE (NAME_ID,AUTO_ID) VALUES (%1,%2)").arg(key, QuotedStr(Value));
    // The function returns nothing, so a false result from ExecSql reaches the user but not the
    // caller.
    if (!ExecSql(MainDatabaseName, sql)) ShowWarningOwned(nullptr, QStringLiteral("参数保存过程发生错误"));
}

void GetFormDecimals(const QString& FormName, int& Decimals, QString& Rule) {
    Variant row;
    GetSqlRow(MainDatabaseName,
              QStringLiteral("SELECT DECIMAL_NUMBER,SET_ABANDON FROM KV_DECIMAL_TABLE WHERE FORM_NAME = ") +
                  QuotedStr(FormName),
              row);
    if (!row.IsArray()) {
        Decimals = 1;
        Rule = RoundHalfUpRule;
        return;
    }
    Decimals = RoundedNumber(row[0].AsString());
    Rule = row[1].AsString();
}

void GetFormSellTax(const QString& FormName, QString& Tax) {
    Variant value;
    GetSqlValue(MainDatabaseName,
                QStringLiteral("SELECT SELL_TAX FROM KV_DECIMAL_TABLE WHERE FORM_NAME = ") + QuotedStr(FormName),
                value);
    const QString text = value.AsString().trimmed();
    // A blank rate stays empty instead of becoming 0. Other text goes through a number and back,
    // so the result need not keep the stored spelling.
    Tax = text.isEmpty() ? QString() : ShortestFloatText(MoneyTextToFloat(text));
}

int GetUnitDecimals(const QString& UnitName) {
    QString text;
    for (int i = 0; i < UnitNames.size(); ++i)
        if (UnitNames.at(i) == UnitName) text = UnitDecimalTexts.at(i);
    if (text.isEmpty()) {
        Variant row;
        GetSqlRow(MainDatabaseName,
                  QStringLiteral("SELECT ENDPRODUCT_UNIT,DECIMAL_NUMBER FROM KV_ENDPRODUCT_UNIT_TABLE "
                                 "WHERE ENDPRODUCT_UNIT = ") +
                      QuotedStr(UnitName),
                  row);
        // The fallback 2 is cached like a stored value: a unit added to the table later still
        // gives 2 until the cache is cleared.
        text = row.IsArray() ? row[1].AsString() : QStringLiteral("2");
        UnitNames.append(UnitName);
        UnitDecimalTexts.append(text);
    }
    return RoundedNumber(text);
}

void ClearUnitDecimalsCache() {
    // Both lists must be emptied together; clearing one alone would pair new names with old texts.
    UnitNames.clear();
    UnitDecimalTexts.clear();
}

void RefreshCurrentDate() { CurrentDateText = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

// The comparison is case-sensitive, so "date" gives "C" while "Date" gives "D".
QString FieldTypeCode(const QString& TypeName) {
    if (TypeName == QLatin1String("Integer") || TypeName == QLatin1String("Float"))
        return QStringLiteral("N");
    if (TypeName == QLatin1String("Date"))
        return QStringLiteral("D");
    return QStringLiteral("C");
}

void GetFieldTypeCode(const QString& TypeName, QString& Code) { Code = FieldTypeCode(TypeName); }

void LoadWarnStockShortage() { WarnStockShortage = GetSysIDOption(SysIDKey::StockShortageReminder); }

int BillNumberPeriodOf(const QString& Text) {
    bool ok = false;
    const int period = Text.trimmed().toInt(&ok);
    // " 2 " gives 2 because the text is trimmed; "3", "-1" and an empty text give 0.
    return ok && period >= 0 && period <= 2 ? period : 0;
}

void LoadSysOptions() {
    // This option and the next are stored in the negative, so a missing row turns the shared flag
    // on.
    FinancialFormat = !GetSysIDOption(SysIDKey::NonFinancialFormat);
    DateSortDescending = !GetSysIDOption(SysIDKey::DateSortAscending);
    CheckPaidAmount = GetSysIDOption(SysIDKey::CheckPaidAmount);
    PrintBillOnCheckout = GetSysIDOption(SysIDKey::PrintBillOnCheckout);
    FilterBillProducts = GetSysIDOption(SysIDKey::FilterBillProducts);
    QString period;
    GetSysIDText(SysIDKey::BillNumberPeriod, period);
    BillNumberPeriod = BillNumberPeriodOf(period);
    LoadWarnStockShortage();
}
