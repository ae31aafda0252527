/*
 * Checks how a search entry and the value typed or picked for it become an SQL condition and a
 * text to show, or else a refusal with its message and the editor to focus. Small builders put
 * together entries and values, and a table of kinds compares the exact SQL. Other tests cover the
 * refusals and the editor setup. The last fixture runs the conditions on a real table, to prove
 * that they also select the right rows.
 */
#include <gtest/gtest.h>

#include "KVFindConditionUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"

namespace {
// Sets the members that the plain kinds need and leaves the rest at their defaults. With and
// SubSelect build on it for kinds that need an alias, a find parameter or a sub table.
TFieldsData Entry(const char* kind, const char* type, const char* field = "NAME") {
    TFieldsData e;
    e.FieldName = QString::fromUtf8(field);
    e.Caption = QStringLiteral("名称");
    e.FindType = QString::fromUtf8(kind);
    e.DataType = QString::fromUtf8(type);
    return e;
}

// One row of the table: the entry and value that go in, then the exact condition and the shown
// text that must come out. The shown text is the value as the user sees it, so ￥1,234.5 stays as
// typed while the SQL holds 1234.5.
struct KindCase {
    const char* name;
    TFieldsData entry;
    TFindValue value;
    const char* sql;
    const char* shown;
};

// Leaves PopupValue and PopupCode unset, which is the state of a value that was typed and not
// picked. Kinds that insist on a pick refuse it.
TFindValue Typed(const char* op, const char* text) {
    TFindValue v;
    v.Operator = QString::fromUtf8(op);
    v.Text = QString::fromUtf8(text);
    return v;
}

// PopupValue repeats the text because the two are compared later: a text that differs from the
// picked one is refused. The code is what goes into the condition and may differ from the text.
TFindValue Picked(const char* op, const char* text, const char* code) {
    TFindValue v = Typed(op, text);
    v.PopupValue = v.Text;
    v.PopupCode = QString::fromUtf8(code);
    return v;
}

// The pointer to member lets one helper fill whichever string a case needs. It takes a QString
// because a NUL would end the plain C strings that the other builders accept.
TFindValue Holding(TFindValue v, QString TFindValue::*part, const QString& text) {
    v.*part = text;
    return v;
}

// A value for a column of maxBytes GBK bytes.
TFindValue Limited(TFindValue v, int maxBytes) {
    v.MaxBytes = maxBytes;
    return v;
}

TFieldsData With(TFieldsData e, const char* alias, const char* findParam) {
    e.TableAlias = QString::fromUtf8(alias);
    e.FindParam = QString::fromUtf8(findParam);
    return e;
}

// Describes a condition that goes through a second table: the outer CLIENT_ID must be among the
// ids whose CLIENT_NAME matches the value.
TFieldsData SubSelect(const char* kind, const char* type) {
    TFieldsData e = With(Entry(kind, type, "CLIENT_ID"), "A", "CLIENT_ID");
    e.SubTable = QStringLiteral("KV_CLIENT_TABLE");
    e.SubField = QStringLiteral("CLIENT_ID");
    e.SubKeyField = QStringLiteral("CLIENT_NAME");
    return e;
}

// The value lives in Year and Month, and Text stays empty. Both parts are strings because their
// width counts: month 08 is accepted and 8 is refused.
TFindValue YearMonth(const char* op, const char* year, const char* month) {
    TFindValue v = Typed(op, "");
    v.Year = QString::fromUtf8(year);
    v.Month = QString::fromUtf8(month);
    return v;
}

// Stands in for a field name and ends inside an open parenthesis. The builder adds the relation
// and the value and has to close the parenthesis.
const char* const LS_OPEN = "ID IN (SELECT ID FROM T WHERE NAME";

std::vector<KindCase> KindCases() {
    // In a BF template the star is replaced by the finished comparison, and the text from @ on is
    // dropped, as X IN (*)@rest shows. An ESB code is used as a column if it is ENDPRODUCT_NUMBER,
    // while the other names listed here end as 0. A picked number uses its code: 0.3 is shown, but
    // 0.30000000000000004 is searched. The five characters of TFillsItsColumn fill 10 bytes and
    // pass, although the blanks around them bring the text to 12.
    return {
        {"TLike", Entry("T", "C"), Typed("Like", "王"), "NAME LIKE '%王%' ESCAPE '\\'", "王"},
        {"TEquals", Entry("T", "c"), Typed("=", "王"), "NAME = '王'", "王"},
        {"TFillsItsColumn", Entry("T", "C"), Limited(Typed("=", " 王五六七八 "), 10), "NAME = ' 王五六七八 '",
         " 王五六七八 "},
        {"TNumber", Entry("t", "N", "PRICE"), Typed(">=", "12.5"), "PRICE >= 12.5", "12.5"},
        {"TNumberNotANumber", Entry("T", "N", "PRICE"), Typed("=", "1 OR 1=1"), "PRICE = 0", "1 OR 1=1"},
        {"TNumberAllDigits", Entry("T", "N", "PRICE"), Typed("=", "12345678901234.56"), "PRICE = 12345678901234.56",
         "12345678901234.56"},
        {"TNumberMoneyText", Entry("T", "N", "PRICE"), Typed("<=", "￥1,234.5"), "PRICE <= 1234.5", "￥1,234.5"},
        {"TNumberTiny", Entry("T", "N", "PRICE"), Typed(">", "1e-300"), "PRICE > 1e-300", "1e-300"},
        {"TAlias", With(Entry("T", "C"), "A", ""), Typed("<>", "x"), "A.NAME <> 'x'", "x"},
        {"THostile", Entry("T", "C"), Typed("Like", "a'b%c_d\\"), "NAME LIKE '%a''b\\%c\\_d\\\\%' ESCAPE '\\'",
         "a'b%c_d\\"},
        {"THostileEquals", Entry("T", "C"), Typed("=", "O'Brien%_"), "NAME = 'O''Brien%_'", "O'Brien%_"},
        {"LS", Entry("LS", "C", LS_OPEN), Typed("=", "a"), "ID IN (SELECT ID FROM T WHERE NAME = 'a') ", "a"},
        {"LT", Entry("LT", "C", LS_OPEN), Typed("=", "a"), "ID IN (SELECT ID FROM T WHERE NAME = 'a')", "a"},
        {"DT", Entry("DT", "C"), Typed("Like", "王"), "NAME LIKE '%王%' ESCAPE '\\'", "王"},
        {"LDT", Entry("LDT", "N", LS_OPEN), Typed("<=", "3"), "ID IN (SELECT ID FROM T WHERE NAME <= 3)", "3"},
        {"DSF", Entry("DSF", "C"), Typed("=", "x'y"), "NAME = 'x''y'", "x'y"},
        {"YDate", With(Entry("Y", "D", "BILL_DATE"), "", "开单年月"), YearMonth(">=", "2005", "11"),
         "CAST(strftime('%Y%m', BILL_DATE) AS INTEGER) >= 200511", "2005年11月"},
        {"YText", With(Entry("Y", "C", "STOCK_MONTH"), "", "台账月份"), YearMonth("=", "2005", "08"),
         "STOCK_MONTH = '2005年08月'", "2005年08月"},
        {"DDate", Entry("D", "D", "BILL_DATE"), Typed("<=", "2000-08-08"),
         "CAST(strftime('%Y%m%d', BILL_DATE) AS INTEGER) <= 20000808", "2000-08-08"},
        {"DText", Entry("D", "C", "BILL_DAY"), Typed("=", " 2000-08-08 "), "BILL_DAY = '2000-08-08'", " 2000-08-08 "},
        {"DLS", With(Entry("DLS", "D", LS_OPEN), "", "BILL_DATE"), Typed(">=", "2001-02-03"),
         "ID IN (SELECT ID FROM T WHERE NAME CAST(strftime('%Y%m%d', BILL_DATE) AS INTEGER) >= 20010203)",
         "2001-02-03"},
        {"B", Entry("B", "C"), Typed("=", "是"), "NAME = '是'", "是"},
        {"BLS", Entry("BLS", "C", LS_OPEN), Typed("<>", "否"), "ID IN (SELECT ID FROM T WHERE NAME <> '否') ", "否"},
        {"S", Entry("S", "C"), Typed("=", "x"), "NAME = 'x'", "x"},
        {"DS", SubSelect("DS", "C"), Typed("=", "王'五"),
         "A.CLIENT_ID IN (SELECT CLIENT_ID FROM KV_CLIENT_TABLE WHERE CLIENT_NAME = '王''五') ", "王'五"},
        {"DSLike", SubSelect("DS", "C"), Typed("Like", "5%"),
         "A.CLIENT_ID IN (SELECT CLIENT_ID FROM KV_CLIENT_TABLE WHERE CLIENT_NAME LIKE '%5\\%%' ESCAPE '\\') ", "5%"},
        {"DSNumber", SubSelect("DS", "N"), Typed(">=", "7x"),
         "A.CLIENT_ID IN (SELECT CLIENT_ID FROM KV_CLIENT_TABLE WHERE CLIENT_NAME >= 0) ", "7x"},
        {"BFCondition", Entry("BF", "C", "CLIENT_PHONE"),
         Picked("=", "13800", "CLIENT_PHONE_NEW LIKE '% 13800 %' OR CLIENT_PHONE_NEW LIKE '% 13800'"),
         "CLIENT_PHONE_NEW LIKE '% 13800 %' OR CLIENT_PHONE_NEW LIKE '% 13800'", "13800"},
        {"BFTemplate", Entry("BF", "C"), Picked("<>", "a'b", " ID IN (SELECT ID FROM T WHERE *) "),
         "ID IN (SELECT ID FROM T WHERE NAME <> 'a''b')", "a'b"},
        {"BFTemplateAt", Entry("BF", "C"), Picked("<>", "a", "X IN (*)@rest"), "X IN (NAME = 'a')", "a"},
        {"ES", With(Entry("ES", "C", "PROVIDER_NAME"), "B", "PROVIDER_NAME"), Picked("=", "甲'乙", "甲'乙"),
         "B.PROVIDER_NAME = '甲''乙'", "甲'乙"},
        {"ESLike", With(Entry("ES", "C"), "", "NAME"), Picked("Like", "a_", "a_"), "NAME LIKE 'a\\_%' ESCAPE '\\'",
         "a_"},
        {"ESBColumn", With(Entry("ESB", "N", "ENDPRODUCT_MIN_NUMBER"), "", "ENDPRODUCT_MIN_NUMBER"),
         Picked("<=", "库存数量", "ENDPRODUCT_NUMBER"), "ENDPRODUCT_MIN_NUMBER <= ENDPRODUCT_NUMBER", "库存数量"},
        {"ESBNumber", With(Entry("ESB", "N"), "", "QTY"), Picked(">=", "1;DROP", "1;DROP TABLE T"), "QTY >= 0",
         "1;DROP"},
        {"ESBOtherColumnName", With(Entry("ESB", "N"), "", "QTY"), Picked("<=", "单价", "ENDPRODUCT_PRICE"), "QTY <= 0",
         "单价"},
        {"ESNumberCode", With(Entry("ES", "N"), "", "QTY"), Picked("=", "0.3", "0.30000000000000004"),
         "QTY = 0.30000000000000004", "0.3"},
        {"ELS", With(Entry("ELS", "N", LS_OPEN), "", "QTY"), Picked("=", "12", "12"), "QTY = 12)", "12"},
        {"BS", Entry("BS", "C"), Picked("=", "华东", "REGION_ID LIKE 'G001001%'"), "REGION_ID LIKE 'G001001%'",
         "华东"},
        {"LBS", Entry("LBS", "C", "ID IN (SELECT ID FROM T WHERE "), Picked("=", "v", "X = 1"),
         "ID IN (SELECT ID FROM T WHERE X = 1)", "v"},
        {"BT", Entry("BT", "C"), Typed("<>", " 5%_' "), "NAME LIKE '%5\\%\\_''%' ESCAPE '\\'", " 5%_' "},
    };
}
}  // namespace

class FindKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FindKindTest, BuildsTheFragmentAndTheShownValue) {
    const KindCase& c = GetParam();
    TFindCondition r;
    // On an unexpected refusal its message is printed, and the test stops before comparing a
    // result that wasn't built.
    ASSERT_TRUE(BuildFindCondition(c.entry, c.value, r)) << r.Refusal.toStdString();
    EXPECT_EQ(r.Sql, QString::fromUtf8(c.sql));
    EXPECT_EQ(r.Shown, QString::fromUtf8(c.shown));
}

// The row's name becomes part of the test name, so names must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FindKindTest, ::testing::ValuesIn(KindCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindKind, FailedChecksNameTheMessageAndTheEditor) {
    // A refusal names the editor that needs correcting, so the year and month cases expect a
    // different focus from the rest.
    struct Case {
        TFieldsData entry;
        TFindValue value;
        const char* refusal;
        TFindFocus focus;
    };
    const char* const outOfRange = "查找的数值超出了数值的范围";
    const char* const nul = "查找的值中含有空字符(NUL),请删除这个字符后再查找";
    const char* const tooLong = "查找的值太长,超出了字段能存放的长度";
    const TFieldsData number = Entry("T", "N", "QTY");
    // Put together from parts so that the NUL sits in the middle, with ordinary text on both
    // sides.
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    const TFieldsData y = Entry("Y", "D");
    const TFieldsData es = With(Entry("ES", "C"), "", "NAME");
    // Picked as 甲 and then edited to 甲乙, so the text no longer equals PopupValue.
    TFindValue changed = Picked("=", "甲", "甲");
    changed.Text = QStringLiteral("甲乙");
    // 1e309 and 310 nines lie beyond the range of a double. The limit of 10 counts GBK bytes:
    // eleven digits take 11 and six Chinese characters 12, so both are too long. Without a column
    // limit, a very long pattern is refused as well, and 30000 percent signs double in length once
    // escaped. The temporary std::string lives until Typed has copied its text.
    const std::vector<Case> cases = {
        {Entry("T", "C"), Typed("=", "  "), "必须有一个查找的值", TFindFocus::ffValue},
        {Entry("BT", "C"), Typed("=", ""), "必须有一个查找的值", TFindFocus::ffValue},
        {y, YearMonth("=", "", "08"), "必须有一个查找的年份", TFindFocus::ffYear},
        {y, YearMonth("=", "05", "08"), "错误的年份,正确的年份如2000年是:“2000”", TFindFocus::ffYear},
        {y, YearMonth("=", "2005", ""), "必须有一个查找的月份", TFindFocus::ffMonth},
        {y, YearMonth("=", "2005", "8"), "错误的月份,正确的月份如8月是:“08”", TFindFocus::ffMonth},
        {Entry("D", "D"), Typed("=", ""), "必须有一个查找的日期", TFindFocus::ffValue},
        {Entry("D", "D"), Typed("=", "2000-8-8"), "错误的日期格式,正确的日期格式如2000年8月8日是:“2000-08-08”",
         TFindFocus::ffValue},
        {Entry("DLS", "D"), Typed("=", "2000-02-30"),
         "错误的日期格式,正确的日期格式如2000年8月8日是:“2000-08-08”", TFindFocus::ffValue},
        {es, Typed("=", "甲"), "必须从弹出的窗口里选择一个值", TFindFocus::ffValue},
        {es, changed, "选择出来的值不能改变", TFindFocus::ffValue},
        {Entry("BS", "C"), Typed("=", "甲"), "必须从弹出的窗口里选择一个值", TFindFocus::ffValue},
        {Entry("BF", "C"), Picked("=", "甲", "@"), "必须从弹出的窗口里选择一个值", TFindFocus::ffValue},
        // values no statement can take
        {number, Typed(">=", "1e309"), outOfRange, TFindFocus::ffValue},
        {number, Typed("<=", "-1e309"), outOfRange, TFindFocus::ffValue},
        {number, Typed("=", std::string(310, '9').c_str()), outOfRange, TFindFocus::ffValue},
        {number, Typed("=", "￥1e400"), outOfRange, TFindFocus::ffValue},
        {SubSelect("DS", "N"), Typed("=", "1e309"), outOfRange, TFindFocus::ffValue},
        {With(Entry("ESB", "N"), "", "QTY"), Picked("=", "大", "1e309"), outOfRange, TFindFocus::ffValue},
        {Entry("BF", "N"), Picked("=", "1e309", "X IN (*)"), outOfRange, TFindFocus::ffValue},
        {Entry("T", "C"), Holding(Typed("=", ""), &TFindValue::Text, withNul), nul, TFindFocus::ffValue},
        {Entry("BS", "C"), Holding(Picked("=", "v", ""), &TFindValue::PopupCode, withNul), nul, TFindFocus::ffValue},
        {y, Holding(YearMonth("=", "", "08"), &TFindValue::Year, withNul), nul, TFindFocus::ffYear},
        {Entry("T", "C"), Limited(Typed("Like", "12345678901"), 10), tooLong, TFindFocus::ffValue},
        {Entry("T", "C"), Limited(Typed("=", "王五六七八九"), 10), tooLong, TFindFocus::ffValue},
        {Entry("T", "C"), Typed("Like", std::string(64 * 1024, 'x').c_str()), tooLong, TFindFocus::ffValue},
        {Entry("BT", "C"), Typed("=", std::string(30000, '%').c_str()), tooLong, TFindFocus::ffValue},
    };
    for (const Case& c : cases) {
        // A fresh result for each case, so a message or focus left by the one before can't satisfy
        // the checks.
        TFindCondition r;
        EXPECT_FALSE(BuildFindCondition(c.entry, c.value, r)) << c.refusal;
        EXPECT_EQ(r.Refusal, QString::fromUtf8(c.refusal));
        EXPECT_EQ(r.Focus, c.focus) << c.refusal;
    }
}

TEST(FindKind, TemplateWithAtFixesTheRelationToEquals) {
    TFindCondition r;
    // The relation given is <>, but a template with @ is always compared with =, and FixedEquals
    // reports this to the caller.
    ASSERT_TRUE(BuildFindCondition(Entry("BF", "C"), Picked("<>", "a", "X IN (*)@"), r));
    EXPECT_TRUE(r.FixedEquals);
    // Reuses the result, so the flag set by the first call must be cleared again. Without the @,
    // the chosen <> goes into the condition.
    ASSERT_TRUE(BuildFindCondition(Entry("BF", "C"), Picked("<>", "a", "X IN (*)"), r));
    EXPECT_FALSE(r.FixedEquals);
    EXPECT_EQ(r.Sql, "X IN (NAME <> 'a')");
}

TEST(FindKind, EditorSetupByKind) {
    // A number entry accepts digits and loses the Like relation, which a text entry of the same
    // kind keeps.
    const TFindEditorSetup numberText = FindEditorSetup(Entry("T", "N"));
    EXPECT_TRUE(numberText.NumbersOnly);
    EXPECT_TRUE(numberText.RemovesLike);
    const TFindEditorSetup text = FindEditorSetup(Entry("T", "C"));
    EXPECT_EQ(text.Editor, TFindEditor::feText);
    EXPECT_FALSE(text.NumbersOnly || text.RemovesLike);

    EXPECT_EQ(FindEditorSetup(Entry("D", "D")).Button, TFindButton::fbDate);
    EXPECT_EQ(FindEditorSetup(Entry("Y", "D")).Editor, TFindEditor::feYearMonth);
    EXPECT_TRUE(FindEditorSetup(Entry("B", "C")).ListFromFindParam);
    EXPECT_TRUE(FindEditorSetup(Entry("S", "C")).ListFromSelectSql);
    // Within one kind the data type decides: DT keeps Like for text and loses it for numbers.
    EXPECT_FALSE(FindEditorSetup(Entry("DT", "C")).RemovesLike);
    EXPECT_TRUE(FindEditorSetup(Entry("DT", "N")).RemovesLike);

    const TFindEditorSetup bf = FindEditorSetup(Entry("BF", "C"));
    EXPECT_TRUE(bf.ValueReadOnly && bf.SelectsEquals && !bf.RelationDisabled);
    EXPECT_EQ(bf.Look, TFindValueLook::fvBlue);
    EXPECT_EQ(FindEditorSetup(Entry("ES", "C")).Look, TFindValueLook::fvRed);
    // The kind is written in lower case here and must still be recognized.
    const TFindEditorSetup bs = FindEditorSetup(Entry("bs", "C"));
    EXPECT_TRUE(bs.ValueReadOnly && bs.RelationDisabled);
    const TFindEditorSetup bt = FindEditorSetup(Entry("BT", "C"));
    EXPECT_TRUE(!bt.ValueReadOnly && bt.RelationDisabled && bt.Button == TFindButton::fbPopup);

    TFieldsData b = Entry("B", "C");
    // Empty parts between or after the semicolons are dropped, so two items remain.
    b.FindParam = QStringLiteral("是;;否;");
    EXPECT_EQ(FindValueListItems(b), (QStringList{"是", "否"}));
    TFieldsData ym = With(Entry("Y", "D"), "", "开单年月");
    EXPECT_EQ(FindListText(ym), "开单年月");
    EXPECT_FALSE(IsFindOffered(Entry(" ", "C")));
}

// The fragments run on the database: quotes and pattern characters are matched as typed text, and
// date and month keys order as dates.
class FindConditionSqlTest : public MainDatabaseFixture {
protected:
    // The base class has to set up the database first, since the table is created in it.
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        ASSERT_TRUE(ExecSql(MainDatabaseName,
                            "CREATE TABLE T (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(20), QTY REAL, DAY DATE)"));
        // The names come in pairs that differ where a wildcard would match: O'Brien and OxBrien,
        // 50% off and 500 off, a_b and axb. Row 4 has a time of day, and row 5 has no date, so a
        // date condition never selects it.
        const char* rows[] = {
            "('1', 'O''Brien', 1, '2005-12-31')", "('2', 'OxBrien', 2, '2006-01-01')",
            "('3', '50% off', 3, '2000-08-08')",  "('4', '500 off', 4, '2000-08-09 10:00:00')",
            "('5', 'a_b', 5, NULL)",              "('6', 'axb', 6, '1999-12-31')",
            "('7', 'c:\\d', 7, '2005-11-30')",
        };
        for (const char* r : rows)
            ASSERT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO T VALUES ") + QString::fromUtf8(r)));
    }

    // Runs the built condition and returns the ids in order, so a test can compare plain lists. A
    // refusal is checked with EXPECT because ASSERT can't be used in a function that returns a
    // value.
    QStringList Matching(const TFieldsData& entry, const TFindValue& value) {
        TFindCondition r;
        EXPECT_TRUE(BuildFindCondition(entry, value, r)) << r.Refusal.toStdString();
        // The parentheses keep a condition containing OR together when it is joined with others.
        auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT ID FROM T WHERE ") +
                                                    JoinFindConditions({QLatin1Char('(') + r.Sql + QLatin1Char(')')}) +
                                                    QStringLiteral(" ORDER BY ID"));
        QStringList ids;
        for (q->First(); !q->Eof(); q->Next())
            ids << q->FieldByName(QStringLiteral("ID"))->AsString();
        return ids;
    }
};

TEST_F(FindConditionSqlTest, TypedTextIsMatchedAsText) {
    const TFieldsData name = Entry("T", "C");
    EXPECT_EQ(Matching(name, Typed("Like", "'B")), (QStringList{"1"}));
    EXPECT_EQ(Matching(name, Typed("=", "O'Brien")), (QStringList{"1"}));
    // Without the escape, the typed percent sign would match any text and row 4, 500 off, would be
    // found too.
    EXPECT_EQ(Matching(name, Typed("Like", "0%")), (QStringList{"3"}));
    // Here an unescaped underscore would also find axb in row 6.
    EXPECT_EQ(Matching(name, Typed("Like", "a_")), (QStringList{"5"}));
    EXPECT_EQ(Matching(name, Typed("Like", ":\\")), (QStringList{"7"}));
    // This kind trims the blanks and searches by pattern even though the relation given is =.
    EXPECT_EQ(Matching(Entry("BT", "C"), Typed("=", " _b ")), (QStringList{"5"}));
    // The text isn't a number and becomes 0. The seven quantities run from 1 to 7, so the whole
    // table matches, and the OR never reaches the SQL.
    EXPECT_EQ(Matching(Entry("T", "N", "QTY"), Typed(">=", "1) OR (1=1")), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Matching(Entry("T", "N", "QTY"), Typed(">=", "6")), (QStringList{"6", "7"}));
}

TEST_F(FindConditionSqlTest, DateAndMonthKeysOrderAsDates) {
    // The keys of rows 3 and 6 are 20000808 and 19991231. Row 4 is one day later and stays out.
    EXPECT_EQ(Matching(Entry("D", "D", "DAY"), Typed("<=", "2000-08-08")), (QStringList{"3", "6"}));
    // The key has no time part, so 10:00 on that day still equals the date.
    EXPECT_EQ(Matching(Entry("D", "D", "DAY"), Typed("=", "2000-08-09")), (QStringList{"4"}));
    // With the year in front, December 2005 is 200512 and sorts before 200601, which keeps row 2
    // out.
    EXPECT_EQ(Matching(Entry("Y", "D", "DAY"), YearMonth("<=", "2005", "12")), (QStringList{"1", "3", "4", "6", "7"}));
    EXPECT_EQ(Matching(Entry("Y", "D", "DAY"), YearMonth(">=", "2006", "01")), (QStringList{"2"}));
    EXPECT_EQ(Matching(Entry("Y", "D", "DAY"), YearMonth("=", "2005", "11")), (QStringList{"7"}));
}

TEST_F(FindConditionSqlTest, NumbersFindTheRowsTheyWereStoredFrom) {
    TQuery store;
    store.SetDatabaseName(MainDatabaseName);
    store.SQL().SetText("UPDATE T SET QTY = :QTY WHERE ID = :ID");
    // In double arithmetic 0.1 + 0.2 gives 0.30000000000000004. Both numbers are bound as doubles,
    // so no rounding to text takes place on the way in.
    for (const auto& [id, qty] : {std::pair{"1", 12345678901234.56}, std::pair{"2", 0.1 + 0.2}}) {
        store.ParamByName("QTY")->SetAsFloat(qty);
        store.ParamByName("ID")->SetAsString(QString::fromLatin1(id));
        store.ExecSQL();
    }
    const TFieldsData qty = Entry("T", "N", "QTY");
    EXPECT_EQ(Matching(qty, Typed("=", "12345678901234.56")), (QStringList{"1"}));
    EXPECT_EQ(Matching(qty, Typed("=", "0.30000000000000004")), (QStringList{"2"}));
    // The double nearest to 0.3 isn't the stored sum, so the shorter number must find nothing. A
    // search that rounded would return row 2.
    EXPECT_EQ(Matching(qty, Typed("=", "0.3")), QStringList());
}
