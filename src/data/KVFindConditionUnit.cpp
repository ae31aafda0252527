/*
 * Turns a find entry and the entered values into a WHERE fragment, and describes the editors each
 * find kind needs. BuildFindCondition resets the result, runs CheckTexts and then chooses the
 * fragment's shape by the kind code from FindKindOf. ValueRule and PickedCompare write the
 * comparisons and return nothing for a number out of range, which Take or the caller turns into a
 * refusal. Entry texts and popup codes enter the SQL as they are, and several kinds add a closing
 * parenthesis that those texts must have opened. FindEditorSetup has to agree with these shapes,
 * since it decides which relations and editors the user gets.
 */
#include "KVFindConditionUnit.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <optional>

#include "GbkTextUnit.h"
#include "GeneralFunUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "SqlLikeUnit.h"

namespace {
const QString MsgNoValue = QStringLiteral("必须有一个查找的值");
const QString MsgNoYear = QStringLiteral("必须有一个查找的年份");
const QString MsgBadYear = QStringLiteral("错误的年份,正确的年份如2000年是:“2000”");
const QString MsgNoMonth = QStringLiteral("必须有一个查找的月份");
const QString MsgBadMonth = QStringLiteral("错误的月份,正确的月份如8月是:“08”");
const QString MsgNoDate = QStringLiteral("必须有一个查找的日期");
const QString MsgBadDate = QStringLiteral("错误的日期格式,正确的日期格式如2000年8月8日是:“2000-08-08”");
const QString MsgNotPicked = QStringLiteral("必须从弹出的窗口里选择一个值");
const QString MsgPickChanged = QStringLiteral("选择出来的值不能改变");
const QString MsgNul = QStringLiteral("查找的值中含有空字符(NUL),请删除这个字符后再查找");
const QString MsgTooLong = QStringLiteral("查找的值太长,超出了字段能存放的长度");
const QString MsgOutOfRange = QStringLiteral("查找的数值超出了数值的范围");

// The engine's longest LIKE pattern, in UTF-8 bytes.
constexpr qsizetype MaxLikePatternBytes = 50000;

QString DataTypeOf(const TFieldsData& e) {
    return e.DataType.trimmed().toUpper();
}

// Text and date columns compare with quoted values (dates are stored as ISO texts).
bool ComparesAsText(const TFieldsData& e) {
    // An empty or unknown type falls on the number side, so its values are written unquoted as
    // numbers.
    const QString t = DataTypeOf(e);
    return t == QLatin1String("C") || t == QLatin1String("D");
}

bool IsLike(const QString& op) {
    return op.compare(FindLikeOperator, Qt::CaseInsensitive) == 0;
}

QString Column(const TFieldsData& e) {
    // FindColumn replaces the whole name, so no alias is put before it. Otherwise alias A and
    // field NAME give "A.NAME".
    if (!e.FindColumn.isEmpty())
        return e.FindColumn;
    return e.TableAlias.isEmpty() ? e.FieldName : e.TableAlias + QLatin1Char('.') + e.FieldName;
}

QString ParamColumn(const TFieldsData& e) {
    // FindColumn plays no part here; the comparison is with the column named in FindParam.
    return e.TableAlias.isEmpty() ? e.FindParam : e.TableAlias + QLatin1Char('.') + e.FindParam;
}

QString LikePattern(const QString& column, const QString& prefix, const QString& text, const QString& suffix) {
    return LikeCondition(column, prefix, text, suffix);
}

// A money text (yuan sign and thousands commas allowed) that reads as a number too large for a double.
bool BeyondNumberRange(const QString& text) {
    // Whatever stands before the yuan sign is dropped with it. "1e400" converts to infinity and is
    // caught, while a text that is no number converts to 0 and passes.
    QString t = text;
    const int yuan = t.indexOf(QChar(0xFFE5));
    if (yuan >= 0)
        t = t.mid(yuan + 1);
    t.remove(QLatin1Char(','));
    return std::isinf(t.trimmed().toDouble());
}

// The literal of a value written unquoted: the number its text reads as (0 for no number), in the
// fewest digits that read back as that same double; nothing for a number beyond the range.
std::optional<QString> NumberText(const QString& text) {
    // The range is tested first because infinity has no number literal to write into SQL.
    if (BeyondNumberRange(text))
        return std::nullopt;
    const double v = MoneyTextToFloat(text);
    // Zero has its own branch so that minus zero is also written as "0".
    return v == 0 ? QStringLiteral("0") : QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// A popup code compared unquoted: the stock column stays a column, anything else is a number.
std::optional<QString> BareCode(const QString& code) {
    // The match is exact, case included. Any other code goes through NumberText, so no other name
    // reaches the SQL unquoted from here.
    const QString t = code.trimmed();
    return t == FindStockColumnCode ? std::optional<QString>(t) : NumberText(t);
}

QString Compare(const QString& left, const QString& op, const QString& right) {
    return left + QLatin1Char(' ') + op + QLatin1Char(' ') + right;
}

// C Like '%V%' for "Like"; C O 'V' for text and date columns; C O number otherwise. Nothing when the
// number is beyond the range.
std::optional<QString> ValueRule(const TFieldsData& e, const QString& column, const QString& op,
                                 const QString& value) {
    // Like is tested before the type, so number columns get a text pattern too. For a text column
    // NAME, the relation ">=" and the value ab, the result is NAME >= 'ab'.
    if (IsLike(op))
        return LikePattern(column, QStringLiteral("%"), value, QStringLiteral("%"));
    if (ComparesAsText(e))
        return Compare(column, op, QuotedStr(value));
    const std::optional<QString> number = NumberText(value);
    return number ? std::optional<QString>(Compare(column, op, *number)) : std::nullopt;
}

// A day becomes one integer, so a time part in the column does not disturb the comparison:
// 2000-08-08 is 20000808, the number DateKeyValue computes as 10000 * 2000 + 100 * 8 + 8. A column
// text that strftime cannot read gives NULL, and the row does not match.
QString DateKey(const QString& column) {
    return QStringLiteral("CAST(strftime('%Y%m%d', ") + column + QStringLiteral(") AS INTEGER)");
}

QString MonthKey(const QString& column) {
    return QStringLiteral("CAST(strftime('%Y%m', ") + column + QStringLiteral(") AS INTEGER)");
}

bool AllDigits(const QString& text) {
    // isDigit alone also accepts the digits of other scripts; the limit of 127 leaves 0 to 9.
    for (QChar ch : text)
        if (!ch.isDigit() || ch.unicode() > 127)
            return false;
    return !text.isEmpty();
}

// Returns False so that a check can refuse and leave in one statement. The builders set Sql after
// their last check, so it is still empty on a refusal, though Shown and FixedEquals may already be
// filled.
bool Refuse(TFindCondition& r, const QString& message, TFindFocus focus = TFindFocus::ffValue) {
    r.Refusal = message;
    r.Focus = focus;
    return false;
}

bool BuildYearMonth(const TFieldsData& e, const TFindValue& v, TFindCondition& r) {
    const QString year = v.Year.trimmed(), month = v.Month.trimmed();
    if (year.isEmpty())
        return Refuse(r, MsgNoYear, TFindFocus::ffYear);
    if (year.size() != 4 || !AllDigits(year))
        return Refuse(r, MsgBadYear, TFindFocus::ffYear);
    if (month.isEmpty())
        return Refuse(r, MsgNoMonth, TFindFocus::ffMonth);
    if (month.size() != 2 || !AllDigits(month))
        return Refuse(r, MsgBadMonth, TFindFocus::ffMonth);
    const QString text = year + QStringLiteral("年") + month + QStringLiteral("月");
    r.Shown = text;
    // Text columns are compared with the same form the list shows, "2000年08月", where the two-digit
    // month keeps text order equal to time order. Other columns compare MonthKey with 100 * 2000 +
    // 8 = 200008.
    if (DataTypeOf(e) == QLatin1String("C"))
        r.Sql = Compare(Column(e), v.Operator, QuotedStr(text));
    else
        r.Sql = Compare(MonthKey(Column(e)), v.Operator, QString::number(100 * year.toInt() + month.toInt()));
    return true;
}

bool CheckDate(const QString& text, QDate& date, TFindCondition& r) {
    if (text.isEmpty())
        return Refuse(r, MsgNoDate);
    // TryParseDateText would accept "2000-8-8". The length test refuses it, because kind D on a
    // text column compares the typed text itself and needs the padded form.
    if (text.size() != 10 || !TryParseDateText(text, date))
        return Refuse(r, MsgBadDate);
    return true;
}

QString DateKeyValue(const QDate& d) {
    return QString::number(10000 * d.year() + 100 * d.month() + d.day());
}

// The popup kinds ES, ESB, ELS: the value must come from the popup unchanged.
bool CheckPicked(const TFindValue& v, TFindCondition& r) {
    if (v.PopupCode.isEmpty())
        return Refuse(r, MsgNotPicked);
    // A text edited after the pick would no longer belong to PopupCode, which is what the
    // condition uses. The comparison is exact, blanks included.
    if (v.Text != v.PopupValue)
        return Refuse(r, MsgPickChanged);
    return true;
}

std::optional<QString> PickedCompare(const TFieldsData& e, const TFindValue& v) {
    // The pattern has no leading "%", so a picked code finds the codes that begin with it: "01"
    // finds "0102" but not "1001".
    if (IsLike(v.Operator))
        return LikePattern(ParamColumn(e), QString(), v.PopupCode, QStringLiteral("%"));
    if (ComparesAsText(e))
        return Compare(ParamColumn(e), v.Operator, QuotedStr(v.PopupCode));
    const std::optional<QString> code = BareCode(v.PopupCode);
    return code ? std::optional<QString>(Compare(ParamColumn(e), v.Operator, *code)) : std::nullopt;
}

// Kind BF: the popup code is the condition, or a template whose "*" takes the value rule.
bool BuildTemplate(const TFieldsData& e, const TFindValue& v, TFindCondition& r) {
    QString code = v.PopupCode;
    QString op = v.Operator;
    // "@" and everything behind it are cut off, and the relation becomes "=" whatever the user
    // chose.
    const int at = code.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        code = code.left(at);
        op = QStringLiteral("=");
        r.FixedEquals = true;
    }
    // Tested after the cut, since a code that starts with "@" leaves nothing to use.
    if (code.trimmed().isEmpty())
        return Refuse(r, MsgNotPicked);
    const int star = code.indexOf(QLatin1Char('*'));
    // Without "*" the code is the whole condition, and the typed text and the relation have no
    // effect on it.
    if (star < 0) {
        r.Sql = code;
        return true;
    }
    const std::optional<QString> rule = ValueRule(e, Column(e), op, v.Text);
    if (!rule)
        return Refuse(r, MsgOutOfRange);
    // The first "*" is replaced and at most 255 characters behind it are kept. With column NAME,
    // "=" and ab, "ID IN (SELECT K FROM T WHERE *)" becomes "ID IN (SELECT K FROM T WHERE NAME =
    // 'ab')".
    r.Sql = (code.left(star) + *rule + code.mid(star + 1, 255)).trimmed();
    return true;
}

// The comparison is case-sensitive, so kind must come from FindKindOf, which upper-cases it.
bool IsOneOf(const QString& kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds)
        if (kind == QLatin1String(k))
            return true;
    return false;
}

// What no kind lets through: a NUL in any value, and a typed text that its column, or the engine's
// longest pattern, cannot hold.
bool CheckTexts(const QString& kind, const TFindValue& v, TFindCondition& r) {
    const QChar nul(0);
    if (v.Year.contains(nul))
        return Refuse(r, MsgNul, TFindFocus::ffYear);
    if (v.Month.contains(nul))
        return Refuse(r, MsgNul, TFindFocus::ffMonth);
    if (v.Text.contains(nul) || v.PopupCode.contains(nul) || v.PopupValue.contains(nul))
        return Refuse(r, MsgNul);
    // Kind Y takes its value from Year and Month, so the length of Text does not matter.
    if (kind == QLatin1String("Y"))
        return true;
    const QString text = v.Text.trimmed();
    if (v.MaxBytes > 0 && GbkByteLength(text) > v.MaxBytes)
        return Refuse(r, MsgTooLong);
    // The length is taken after escaping, which lengthens the text, and 2 is added for the "%" on
    // either side. The limit holds for every relation, not just Like.
    if (EscapeLikeText(text).toUtf8().size() + 2 > MaxLikePatternBytes)
        return Refuse(r, MsgTooLong);
    return true;
}

// The condition of a rule; False with the out-of-range message when the rule gave none.
bool Take(const std::optional<QString>& sql, const QString& tail, TFindCondition& r) {
    if (!sql)
        return Refuse(r, MsgOutOfRange);
    r.Sql = *sql + tail;
    return true;
}
}  // namespace

// Compare writes these operators into the SQL as they stand, except Like, which ValueRule and
// PickedCompare turn into a pattern.
TFindConnectNamearray FindConnectNames() {
    return {{FindLikeOperator, FindLikeCaption},
            {QStringLiteral("="), FindEqualsCaption},
            {QStringLiteral("<>"), QStringLiteral("不等于")},
            {QStringLiteral("<="), QStringLiteral("小于等于")},
            {QStringLiteral(">="), QStringLiteral("大于等于")}};
}

QString FindKindOf(const TFieldsData& Entry) {
    return Entry.FindType.trimmed().toUpper();
}

bool IsFindOffered(const TFieldsData& Entry) {
    return !Entry.Caption.isEmpty() && !FindKindOf(Entry).isEmpty();
}

QString FindListText(const TFieldsData& Entry) {
    return FindKindOf(Entry) == QLatin1String("Y") ? Entry.FindParam : Entry.Caption;
}

QStringList FindValueListItems(const TFieldsData& Entry) {
    return Entry.FindParam.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Kinds that share a branch differ only in the fragment BuildFindCondition writes. A kind not
// listed keeps the defaults, a plain text editor with every relation offered.
TFindEditorSetup FindEditorSetup(const TFieldsData& Entry) {
    const QString kind = FindKindOf(Entry);
    const bool number = DataTypeOf(Entry) == QLatin1String("N");
    TFindEditorSetup s;
    auto valueEdit = [&s](TFindButton button) {
        s.Editor = TFindEditor::feValueEdit;
        s.Button = button;
    };
    auto fromPopupOnly = [&s] {
        s.ValueReadOnly = true;
        s.Look = TFindValueLook::fvBlue;
    };
    if (IsOneOf(kind, {"T", "LS", "LT"})) {
        s.NumbersOnly = number;
        s.RemovesLike = number;
    } else if (IsOneOf(kind, {"DT", "LDT"})) {
        valueEdit(TFindButton::fbPopup);
        s.RemovesLike = number;
    } else if (IsOneOf(kind, {"DSF", "DS"})) {
        valueEdit(TFindButton::fbPopup);
    } else if (kind == QLatin1String("Y")) {
        s.Editor = TFindEditor::feYearMonth;
        s.RemovesLike = true;
    } else if (IsOneOf(kind, {"D", "DLS"})) {
        valueEdit(TFindButton::fbDate);
        s.RemovesLike = true;
    } else if (IsOneOf(kind, {"B", "BLS"})) {
        s.Editor = TFindEditor::feValueList;
        s.ListFromFindParam = true;
        s.RemovesLike = true;
    } else if (kind == QLatin1String("S")) {
        s.Editor = TFindEditor::feValueList;
        s.ListFromSelectSql = true;
    } else if (kind == QLatin1String("BF")) {
        valueEdit(TFindButton::fbPopup);
        fromPopupOnly();
        // "等于" is preselected but can be changed; a popup code with "@" fixes it later through
        // FixedEquals.
        s.SelectsEquals = true;
    } else if (IsOneOf(kind, {"ES", "ELS"})) {
        // The value can still be typed over here, which is why CheckPicked compares it with the
        // popup's value.
        valueEdit(TFindButton::fbPopup);
        s.Look = TFindValueLook::fvRed;
        s.RemovesLike = true;
    } else if (kind == QLatin1String("ESB")) {
        valueEdit(TFindButton::fbPopup);
        fromPopupOnly();
        s.RemovesLike = true;
    } else if (IsOneOf(kind, {"BS", "LBS"})) {
        valueEdit(TFindButton::fbPopup);
        fromPopupOnly();
        s.SelectsEquals = true;
        // The conditions of BS, LBS and BT do not use the operator, so the user gets no choice of
        // relation.
        s.RelationDisabled = true;
    } else if (kind == QLatin1String("BT")) {
        valueEdit(TFindButton::fbPopup);
        s.SelectsEquals = true;
        s.RelationDisabled = true;
    }
    return s;
}

bool BuildFindCondition(const TFieldsData& Entry, const TFindValue& Value, TFindCondition& Result) {
    // A reused Result keeps nothing from an earlier call.
    Result = TFindCondition();
    const QString kind = FindKindOf(Entry);
    if (!CheckTexts(kind, Value, Result))
        return false;
    if (kind == QLatin1String("Y"))
        return BuildYearMonth(Entry, Value, Result);

    // The trimmed text serves the date kinds, the empty test and BT. ValueRule receives Value.Text
    // with its blanks.
    const QString text = Value.Text.trimmed();
    Result.Shown = Value.Text;
    if (IsOneOf(kind, {"D", "DLS"})) {
        QDate date;
        if (!CheckDate(text, date, Result))
            return false;
        // The column text of DLS has to open the parenthesis closed here. "ID IN (SELECT K FROM T
        // WHERE" with FindParam DAY, "=" and 2000-08-08 ends in "CAST(strftime('%Y%m%d', DAY) AS
        // INTEGER) = 20000808)".
        if (kind == QLatin1String("DLS"))
            Result.Sql = Column(Entry) + QLatin1Char(' ') +
                         Compare(DateKey(Entry.FindParam), Value.Operator, DateKeyValue(date)) + QLatin1Char(')');
        else if (DataTypeOf(Entry) == QLatin1String("D"))
            Result.Sql = Compare(DateKey(Column(Entry)), Value.Operator, DateKeyValue(date));
        else
            Result.Sql = Compare(Column(Entry), Value.Operator, QuotedStr(text));
        return true;
    }

    // This also stops the popup kinds when their text is blank, before the code is looked at.
    if (text.isEmpty())
        return Refuse(Result, MsgNoValue);
    const QString column = Column(Entry);
    // These kinds close a parenthesis too, so the column text must contain the opening one, as in
    // "ID IN (SELECT K FROM T WHERE NAME".
    if (IsOneOf(kind, {"LS", "BLS"}))
        return Take(ValueRule(Entry, column, Value.Operator, Value.Text), QStringLiteral(") "), Result);
    if (IsOneOf(kind, {"LT", "LDT"}))
        return Take(ValueRule(Entry, column, Value.Operator, Value.Text), QStringLiteral(")"), Result);
    if (kind == QLatin1String("DS")) {
        // The entry's DataType decides how the value for SubKeyField is written. FindParam ID,
        // SubField K, SubTable T and SubKeyField NAME give "ID IN (SELECT K FROM T WHERE NAME =
        // 'ab')".
        const std::optional<QString> key = ValueRule(Entry, Entry.SubKeyField, Value.Operator, Value.Text);
        const QString select = ParamColumn(Entry) + QStringLiteral(" IN (SELECT ") + Entry.SubField +
                               QStringLiteral(" FROM ") + Entry.SubTable + QStringLiteral(" WHERE ");
        // The select part is added only to an existing key rule, so an out-of-range number still
        // reaches Take as nothing.
        return Take(key ? std::optional<QString>(select + *key) : std::nullopt, QStringLiteral(") "), Result);
    }
    if (kind == QLatin1String("BF"))
        return BuildTemplate(Entry, Value, Result);
    if (IsOneOf(kind, {"ES", "ESB", "ELS"})) {
        if (!CheckPicked(Value, Result))
            return false;
        return Take(PickedCompare(Entry, Value), kind == QLatin1String("ELS") ? QStringLiteral(")") : QString(),
                    Result);
    }
    if (IsOneOf(kind, {"BS", "LBS"})) {
        if (Value.PopupCode.trimmed().isEmpty())
            return Refuse(Result, MsgNotPicked);
        // BS uses the code as the complete condition. LBS sets it directly behind FieldName
        // without alias or blank, so one of the two texts must bring the blank and the opening
        // parenthesis.
        Result.Sql = kind == QLatin1String("BS") ? Value.PopupCode : Entry.FieldName + Value.PopupCode + QLatin1Char(')');
        return true;
    }
    if (kind == QLatin1String("BT")) {
        Result.Sql = LikePattern(column, QStringLiteral("%"), text, QStringLiteral("%"));
        return true;
    }
    // T, DT, DSF, B, S and kinds without a shape of their own
    return Take(ValueRule(Entry, column, Value.Operator, Value.Text), QString(), Result);
}

QString JoinFindConditions(const QStringList& Conditions) {
    // Nothing is put between the fragments, so each must carry its own connector and blanks: "A =
    // 1" and " and B = 2" give "(A = 1 and B = 2)". An empty list gives "()", which is no
    // condition, so at least one fragment is needed.
    return QLatin1Char('(') + Conditions.join(QString()) + QLatin1Char(')');
}
