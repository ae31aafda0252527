/*
 * Turns the texts of the print settings into values and stores margins in the database.
 * ParsePrintChoices splits the list of choices and PrintChoiceValueName names the registry value
 * for one of them. For margins, OppositeMargin keeps a pair at its total, MarginRefusal checks the
 * typed texts, and SavePrintMargins writes the numbers through MarginQuery. The functions share no
 * state, and SavePrintMargins does not check its numbers itself, so MarginRefusal belongs before
 * it.
 */
#include "PrintSettingsUnit.h"

#include <cmath>
#include <memory>

#include "DBErrorsUnit.h"
#include "GbkTextUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"

namespace {
const QString SettingsMark = QStringLiteral("设置:");

// The characters of text from its byte From (GBK) on, at most MaxBytes of them; a character cut by
// either end is left out.
QString GbkMid(const QString& text, int from, int maxBytes) {
    QString out;
    int pos = 0;
    int taken = 0;
    for (const char32_t cp : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&cp, 1);
        const int length = GbkByteLength(ch);
        const int start = pos;
        pos += length;
        // A character is judged by its first byte: with From 5, a two-byte character starting at
        // byte 4 is dropped whole.
        if (start < from)
            continue;
        // With 99 of 100 bytes taken, a two-byte character ends the copy, even if a one-byte
        // character follows.
        if (taken + length > maxBytes)
            break;
        out += ch;
        taken += length;
    }
    return out;
}

// Binds PRINT_NAME always and the four margins only when given, so the SQL must hold exactly the
// matching parameters. The caller owns the query and opens or executes it.
std::unique_ptr<TQuery> MarginQuery(const QString& sql, const QString& reportName, const TPrintMargins* margins) {
    auto query = std::make_unique<TQuery>();
    query->SetDatabaseName(MainDatabaseName);
    query->SQL().SetText(sql);
    query->ParamByName(QStringLiteral("PRINT_NAME"))->SetAsString(reportName);
    if (margins) {
        query->ParamByName(QStringLiteral("TOP_MARGIN"))->SetAsFloat(margins->Top);
        query->ParamByName(QStringLiteral("BUTTOM_MARGIN"))->SetAsFloat(margins->Bottom);
        query->ParamByName(QStringLiteral("LEFT_MARGIN"))->SetAsFloat(margins->Left);
        query->ParamByName(QStringLiteral("RIGHT_MARGIN"))->SetAsFloat(margins->Right);
    }
    return query;
}
}  // namespace

std::vector<TPrintChoice> ParsePrintChoices(const QString& Choices) {
    std::vector<TPrintChoice> items;
    for (const QString& item : Choices.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "设置:横向;A4" gives 横向 as a settings item and A4 as a plain one: the mark takes 2 + 2 + 1 =
        // 5 bytes, which are cut off the front.
        if (item.contains(SettingsMark))
            items.push_back({GbkMid(item, GbkByteLength(SettingsMark), 100), true});
        else
            items.push_back({item, false});
    }
    return items;
}

QString PrintChoiceValueName(const QString& Key, const TPrintChoice& Choice) {
    return Choice.SettingsItem ? QStringLiteral("Set") + Key : Key;
}

// With a total of 100, "37.5" leaves 62.5 and gives 62, while "36.5" leaves 63.5 and gives 64.
int OppositeMargin(int Total, const QString& Typed) {
    return static_cast<int>(std::nearbyint(Total - MoneyTextToFloat(Typed)));
}

QString MarginRefusal(const QString& Top, const QString& Bottom, const QString& Left, const QString& Right,
                      TMarginBox& Focus) {
    // Focus is set ahead of each pair of checks, so a refused bottom margin also sends the user to
    // the top box, and a refused right margin to the left box.
    Focus = TMarginBox::Top;
    if (Top.trimmed().isEmpty())
        return QStringLiteral("必须输入上边距");
    if (MoneyTextToFloat(Top) <= 0)
        return QStringLiteral("上边距不能小于等于零");
    if (MoneyTextToFloat(Bottom) <= 0)
        return QStringLiteral("下边距不能小于等于零");
    Focus = TMarginBox::Left;
    if (Left.trimmed().isEmpty())
        return QStringLiteral("必须输入左边距");
    if (MoneyTextToFloat(Left) <= 0)
        return QStringLiteral("左边距不能小于等于零");
    if (MoneyTextToFloat(Right) <= 0)
        return QStringLiteral("右边距不能小于等于零");
    Focus = TMarginBox::None;
    return QString();
}

bool SavePrintMargins(const QString& ReportName, const TPrintMargins& Margins) {
    try {
        // The lookup decides between update and insert. It lies inside the try block, so a failed
        // lookup also returns false.
        auto existing = MarginQuery(QStringLiteral("SELECT PRINT_NAME FROM SYS_PRINT_TABLE WHERE PRINT_NAME = :PRINT_NAME"),
                                    ReportName, nullptr);
        existing->Open();
        const QString sql = !existing->IsEmpty()
                                ? QStringLiteral(
                                      "UPDATE SYS_PRINT_TABLE SET TOP_MARGIN = :TOP_MARGIN, BUTTOM_MARGIN = :BUTTOM_MARGIN,"
                                      " LEFT_MARGIN = :LEFT_MARGIN, RIGHT_MARGIN = :RIGHT_MARGIN"
                                      " WHERE PRINT_NAME = :PRINT_NAME")
                                : QStringLiteral(
                                      "INSERT INTO SYS_PRINT_TABLE (PRINT_NAME, TOP_MARGIN, BUTTOM_MARGIN, LEFT_MARGIN,"
                                      " RIGHT_MARGIN) VALUES (:PRINT_NAME, :TOP_MARGIN, :BUTTOM_MARGIN, :LEFT_MARGIN,"
                                      " :RIGHT_MARGIN)");
        MarginQuery(sql, ReportName, &Margins)->ExecSQL();
        return true;
    } catch (const Exception&) {
        return false;
    }
}
