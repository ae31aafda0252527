/*
 * Turns the text of template cells into the runtime's codes, recognises those codes again and
 * produces the text printed for them. ConvertCellCode makes the codes; the recognisers compare an
 * upper-cased copy, so letter case does not matter to them. Totals and page sums share one parser,
 * EvaluateSum, which is told apart by a TSumKind and hands its result to FormatCellNumber. No
 * state is kept between calls.
 */
#include "ReportCodesUnit.h"

#include "ConvertUnit.h"
#include "KVFunUnit.h"
#include "OtherFunUnit.h"

namespace {
const QString Capitals = QStringLiteral("大写金额");
const QString Prompt = QStringLiteral("提示信息");

// The trimmed text between the first Open and the first Close after it; False without them.
bool Between(const QString& Text, QChar Open, QChar Close, QString& Inner) {
    const qsizetype from = Text.indexOf(Open);
    if (from < 0)
        return false;
    // The search starts behind the opening mark, so a closing mark in front of it does not count:
    // "}a{b}" gives "b".
    const qsizetype to = Text.indexOf(Close, from + 1);
    if (to < 0)
        return false;
    Inner = Text.mid(from + 1, to - from - 1).trimmed();
    return true;
}

QString FieldCode(const QString& Name, const TPrintFieldsArray& Fields, bool Master, QChar Prefix) {
    // The first entry with both the caption and the wanted flag wins; one with the caption but
    // without the flag is passed over.
    for (const TPrintFields& field : Fields)
        if (field.Caption == Name && (Master ? field.MasterField : field.DetailField))
            return Prefix + field.DataSetName + QLatin1Char('.') + field.FieldName;
    return {};
}

QString WithoutBlanks(const QString& Text) {
    QString out;
    for (QChar c : Text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            out += c;
    return out;
}

// Prefix is the length of the code's opening, 5 for "`SUM(" and 9 for "`SUMPAGE(", and so the
// index where the expression starts. ZeroResult stands in for a sum of 0: a total prints "0", a
// page sum stays blank.
struct TSumKind {
    int Prefix;
    QString ZeroResult;
    QString ColumnZero;
    QString Error;
};

const TSumKind TotalKind{5, QStringLiteral("0"), QStringLiteral("模板中`SumAll()括号内参数不应为零"),
                         QStringLiteral("统计时发生错误，请检查`SumAll()设置是否正确")};
const TSumKind PageKind{9, QString(), QStringLiteral("模板中`Sumpage()括号内参数不应为零"),
                        QStringLiteral("统计时发生错误，请检查`Sumpage()设置是否正确")};

// Adds and subtracts whole columns by their numbers. With 10, 4 and 7 in the first three columns,
// "`SUM(1+3-2)" gives 10 + 7 - 4 = 13.
QString EvaluateSum(const TSumKind& Kind, const QString& DispFormat, const QString& Text, const TColumnSums& Values,
                    int Columns) {
    const qsizetype close = Text.indexOf(QLatin1Char(')'), Kind.Prefix);
    if (close < 0) {
        ShowWarningCaptioned(Kind.Error, Prompt);
        return {};
    }
    const QString expression = Text.mid(Kind.Prefix, close - Kind.Prefix);
    // Keeps the index k - 1 inside the array even when the caller's row has more than 41 columns.
    const int limit = qMin(Columns, SumColumns);
    double sum = 0;
    QString number;
    int sign = 1;
    bool failed = false;
    auto take = [&] {
        bool ok = false;
        const int k = number.trimmed().toInt(&ok);
        // An empty piece is not a number either, so "-1" and "1++2" fail. Column 0 only brings a
        // warning and adds nothing.
        if (!ok || k < 0 || k > limit) {
            failed = true;
        } else if (k == 0) {
            ShowWarningCaptioned(Kind.ColumnZero, Prompt);
        } else {
            sum += sign * Values[static_cast<size_t>(k - 1)];
        }
        number.clear();
    };
    for (QChar c : expression) {
        if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            take();
            // The sign belongs to the number that follows, so it changes only after take() has
            // used the old one.
            sign = c == QLatin1Char('+') ? 1 : -1;
        } else {
            number += c;
        }
        if (failed)
            break;
    }
    // The last number has no sign behind it to trigger take(). After a failure it is skipped,
    // which leaves one error warning.
    if (!failed)
        take();
    if (failed) {
        ShowWarningCaptioned(Kind.Error, Prompt);
        sum = 0;
    }
    if (sum == 0)
        return Kind.ZeroResult;
    return FormatCellNumber(DispFormat, sum);
}
}  // namespace

QString AsciiUpper(const QString& Text) {
    QString out = Text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

QString ConvertCellCode(const QString& Text, const TPrintFieldsArray& Fields, bool& HasCompanyName) {
    if (Text.contains(QStringLiteral("<单位名称>")))
        HasCompanyName = true;
    QString name;
    QString code;
    // The first kind of bracket found decides, in the order braces, square brackets, angle
    // brackets. An unknown caption in braces leaves the whole text as it is, without trying the
    // others. When a code is found, text around the brackets is dropped.
    if (Between(Text, QLatin1Char('{'), QLatin1Char('}'), name)) {
        if (!name.isEmpty())
            code = FieldCode(name, Fields, true, QLatin1Char('@'));
    } else if (Between(Text, QLatin1Char('['), QLatin1Char(']'), name)) {
        if (!name.isEmpty())
            code = FieldCode(name, Fields, false, QLatin1Char('#'));
    } else if (Between(Text, QLatin1Char('<'), QLatin1Char('>'), name)) {
        if (!name.isEmpty())
            code = CodeMark + name;
    }
    return code.isEmpty() ? Text : code;
}

QString DataSetNameOfCode(const QString& Code) {
    const qsizetype dot = Code.indexOf(QLatin1Char('.'));
    // For "@ord.NAME" the dot is at 4, so the three characters after the prefix give "ORD".
    // Without a dot all of the rest is the name.
    return AsciiUpper(WithoutBlanks(dot < 0 ? Code.mid(1) : Code.mid(1, dot - 1)));
}

QString FieldNameOfCode(const QString& Code) {
    const qsizetype dot = Code.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : WithoutBlanks(Code.mid(dot + 1));
}

bool IsSumCode(const QString& Text) {
    return AsciiUpper(Text.left(5)) == QStringLiteral("`SUM(");
}

bool IsPageSumCode(const QString& Text) {
    return AsciiUpper(Text.left(9)) == QStringLiteral("`SUMPAGE(");
}

TPageCode PageCodeOf(const QString& Text) {
    const QString upper = AsciiUpper(Text);
    if (upper == QStringLiteral("`PAGENUM"))
        return TPageCode::PageNum;
    if (upper == QStringLiteral("`PAGENUM/"))
        return TPageCode::PageNumOfTotal;
    if (upper == QStringLiteral("`PAGENUM-"))
        return TPageCode::TotalDashPage;
    return TPageCode::None;
}

bool IsPageTimeCode(const QString& Text) {
    return AsciiUpper(Text.left(8)) == QStringLiteral("`PAGENUM") || IsSumCode(Text) || IsPageSumCode(Text);
}

QString PageNumberText(TPageCode Code, int Page, int Pages) {
    switch (Code) {
    case TPageCode::PageNum:
        return QStringLiteral("第 %1 页").arg(Page);
    case TPageCode::PageNumOfTotal:
        return QStringLiteral("第 %1/%2 页").arg(Page).arg(Pages);
    case TPageCode::TotalDashPage:
        // The total comes first here: page 2 of 5 reads "第 5-2 页".
        return QStringLiteral("第 %1-%2 页").arg(Pages).arg(Page);
    case TPageCode::None:
        break;
    }
    return {};
}

QString EvaluateTotal(const QString& DispFormat, const QString& Text, const TColumnSums& Values, int Columns) {
    return EvaluateSum(TotalKind, DispFormat, Text, Values, Columns);
}

QString EvaluatePageSum(const QString& DispFormat, const QString& Text, const TColumnSums& Values, int Columns) {
    return EvaluateSum(PageKind, DispFormat, Text, Values, Columns);
}

QString FormatCellNumber(const QString& DispFormat, double Value) {
    if (DispFormat == Capitals) {
        QString text;
        AmountToCapitals(FloatToStr(Value), text);
        return text;
    }
    if (DispFormat.isEmpty())
        return FloatToStr(Value);
    return FormatFloat(DispFormat, Value);
}
