/*
 * Checks the routines that fill a find condition's value and id by opening a picker, and the
 * builders that turn typed text into SQL conditions. The picker tests insert rows, register the
 * user's actions for the next window and then read the two strings, which carry input as well as
 * output. Most condition tests also run the produced SQL against small tables, so quotes,
 * wildcards and word limits are judged by the rows found. A search without result is recognised by
 * the last text the recording presenter kept.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "FindValuePickerUnit.h"
#include "KVFindConditionUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "PickersFixture.h"
#include "SelectFindNumberFormUnit.h"
#include "SelectFormUnit.h"
#include "SelectPhoneFormUnit.h"
#include "SetStatusFormUnit.h"
#include "ShowPictureFormUnit.h"

class FindValuePicker : public PickersTest {};

TEST_F(FindValuePicker, AValueListGivesZeroAndThePickedValue) {
    Exec("INSERT INTO KV_CLIENT_TEXT_FIELD2_TABLE (CLIENT_TEXT_FIELD2) VALUES ('东门'), ('西门'), ('东''街')");
    // The incoming value is the search text: 东 occurs in two of the three rows.
    QString value = "东", id;
    OnNextModal<TSelectForm>([](TSelectForm* f) {
        EXPECT_EQ(f->Query_Select->RecordCount(), 2);
        EXPECT_EQ(f->Query_Select->Fields(0)->DisplayLabel(), "片区");
        f->Query_Select->Last();
        f->Button_OK->Click();
    });
    PickClientTextField2(value, id, "片区");
    // A confirmed value gives the id "0". A cancelled list leaves both strings as they were, which
    // is why they are cleared before the next call.
    EXPECT_EQ(id, "0");
    EXPECT_EQ(value, "东门") << "ordered by value: 东'街 comes first";

    value.clear();
    id.clear();
    int listed = 0;
    OnNextModal<TSelectForm>([&](TSelectForm* f) {
        listed = f->Query_Select->RecordCount();
        f->Button_Cancel->Click();
    });
    PickClientTextField2(value, id, "片区");
    EXPECT_EQ(listed, 3) << "an empty value lists everything";
    EXPECT_TRUE(id.isEmpty());
    EXPECT_TRUE(value.isEmpty());

    // The quote has to be escaped in the list's query, or the statement would break; only 东'街
    // contains this text.
    value = "'街";
    OnNextModal<TSelectForm>([](TSelectForm* f) { f->Button_OK->Click(); });
    PickClientTextField2(value, id, "片区");
    EXPECT_EQ(value, "东'街");

    value = "北";
    id.clear();
    // No handler is registered, because with nothing to list the picker shows a message and opens
    // no window.
    PickClientTextField2(value, id, "片区");
    EXPECT_EQ(Boxes.LastText(), "不能找到符合查找条件的片区");
    EXPECT_EQ(value, "北");
    EXPECT_TRUE(id.isEmpty());
}

TEST_F(FindValuePicker, EveryValueListRoutineReadsItsOwnTable) {
    // The call log's and the stock bills' routines share column names with other tables.
    Exec("INSERT INTO KV_STOCK_BILL_TEXT_FIELD4_TABLE (BILL_TEXT_FIELD4) VALUES ('进货')");
    Exec("INSERT INTO KV_EMPLOYEE_TEXT_FIELD12_TABLE (EMPLOYEE_TEXT_FIELD12) VALUES ('技工')");
    const struct {
        void (*pick)(QString&, QString&, const QString&);
        const char* expected;
    } cases[] = {{&PickStockBillTextField4, "进货"}, {&PickEmployeeTextField12, "技工"}, {&PickSellBillTextField4, ""}};
    for (const auto& c : cases) {
        QString value, id;
        // *c.expected is the first character, which is zero for "". A window is awaited only where
        // a row was inserted; the sell bill routine finds nothing and leaves both strings empty.
        if (*c.expected) OnNextModal<TSelectForm>([](TSelectForm* f) { f->Button_OK->Click(); });
        c.pick(value, id, "字段");
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(id, *c.expected ? "0" : "");
    }
}

TEST_F(FindValuePicker, APhoneFilterMatchesTheNumberAsAWholeWord) {
    Exec("CREATE TABLE T_PHONES (N INTEGER, PROVIDER_PHONE_NEW VARCHAR(80))");
    // Numbers are stored with a space on either side. The rows hold 13800 as the first number, as
    // the second, as the start of a longer one and as the end of a longer one.
    Exec("INSERT INTO T_PHONES VALUES (1, ' 13800 139 '), (2, ' 139 13800 '), (3, ' 138001 '), (4, ' 113800 ')");
    QString value = "x", id;
    OnNextModal<TSelectPhoneForm>([](TSelectPhoneForm* f) {
        f->PhoneEdit->SetText("  13800 ");
        f->Button_ok->Click();
    });
    // False means a filter was chosen; the cancelled call below answers true.
    EXPECT_FALSE(PickProviderPhoneFilter(value, id, "B"));
    EXPECT_EQ(value, "13800");
    // The first pattern finds the number between two spaces, the second at the very end of a text
    // without a closing space.
    EXPECT_EQ(id, "(B.PROVIDER_PHONE_NEW LIKE '% 13800 %' ESCAPE '\\' OR B.PROVIDER_PHONE_NEW LIKE '% 13800' ESCAPE '\\')")
        << "the alias on both references";
    // 138001 fails for want of a space after 13800, and 113800 for want of one before it.
    EXPECT_EQ(Value("SELECT group_concat(N) FROM T_PHONES B WHERE " + id), "1,2");
    // An empty alias leaves the column bare, and a quote in the number is doubled.
    EXPECT_EQ(PhoneFilterCondition("CLIENT_PHONE_NEW", "1'3", QString()),
              "(CLIENT_PHONE_NEW LIKE '% 1''3 %' ESCAPE '\\' OR CLIENT_PHONE_NEW LIKE '% 1''3' ESCAPE '\\')");

    OnNextModal<TSelectPhoneForm>([](TSelectPhoneForm* f) { f->Button_Close->Click(); });
    EXPECT_TRUE(PickClientPhoneFilter(value, id, QString()));
    EXPECT_EQ(value, "13800") << "cancelled: unchanged";
}

class ClientConditions : public PickersTest {
protected:
    void SetUp() override {
        PickersTest::SetUp();
        Exec("CREATE TABLE T_CLIENTS (N INTEGER, CLIENT_ID VARCHAR(20), CLIENT_NAME VARCHAR(50), "
             "CLIENT_RELATION_NAME VARCHAR(20), CLIENT_PHONE_NEW VARCHAR(80))");
        // The texts overlap: 1001 is the number of row 1 and part of the name in row 4, and 1380
        // ends one stored phone and begins another.
        Exec("INSERT INTO T_CLIENTS VALUES"
             " (1, '1001', '清泉水站', '王立', ' 13800 '),"
             " (2, '1002', '奥''布赖恩', '李', ' 6612 13911 '),"
             " (3, '10', '百分100%店', '赵', ' 88001380 '),"
             " (4, '1003', '1001号楼', 'a_b', ' 5551234 ')");
    }
    // The N of the rows meeting Condition, in order.
    QString Rows(const QString& Condition, const TSqlParams& Params = {}) {
        Variant v;
        // The inner query sorts the rows before group_concat joins them. Without a matching row
        // group_concat gives NULL, which is read as the empty text the cases expect.
        GetSqlValueParam("SELECT group_concat(N) FROM (SELECT N FROM T_CLIENTS WHERE " + Condition + " ORDER BY N)",
                         Params, v);
        return v.AsString();
    }
};

TEST_F(ClientConditions, TheCallersSearchFindsNumberNameContactAndPhone) {
    const struct {
        const char* Text;
        const char* Rows;
    } cases[] = {
        {" 1001 ", "1,4"},  // the number equal (trimmed), and a name holding it
        {"100", "3,4"},     // equal to no number, inside two names
        {"清泉", "1"},      {"王", "1"},   {"13800", "1"}, {"13911", "2"}, {"6612", "2"},
        {"380", ""},        // inside a stored number
        {"'布", "2"},       // a quote breaks nothing
        {"0%", "3"},        {"%", "3"},    {"a_b", "4"},    {"_", "4"},
        {"1380", ""},
    };
    for (const auto& c : cases) {
        // An unescaped % or _ would match any name that is not empty. Taken literally, % finds
        // only 百分100%店 and _ only the contact a_b.
        const TBoundCondition cond = ClientSearchCondition(QString::fromUtf8(c.Text));
        EXPECT_EQ(Rows(cond.Condition, cond.Params), c.Rows) << c.Text;
        EXPECT_EQ(cond.Condition, ClientSearchCondition("x").Condition) << "bound, not spliced: " << c.Text;
    }
}

TEST_F(ClientConditions, TheCallerMatchBindsTheNumberAndGivesTheSameMatchAsText) {
    // Two more phones, one with a quote and one with a percent sign. 1_3 must find neither, though
    // as a wildcard it would match both.
    Exec("INSERT INTO T_CLIENTS VALUES (5, '1005', '二号', '', ' 1''3 '), (6, '1006', '三号', '', ' 1%3 ')");
    const struct {
        const char* Number;
        const char* Rows;
    } cases[] = {{"13800", "1"}, {" 13911", "2"}, {"6612", "2"}, {"1380", ""}, {"1'3", "5"}, {"1%3", "6"},
                 {"1_3", ""}};
    for (const auto& c : cases) {
        // The match comes in two forms, one with parameters and one as plain SQL text. Both must
        // select the same rows, so the second is run without parameters.
        const TCallerPhoneCondition match = CallerPhoneCondition(QString::fromUtf8(c.Number));
        EXPECT_EQ(Rows(match.Condition, match.Params), c.Rows) << c.Number;
        EXPECT_EQ(Rows(match.Literal), c.Rows) << c.Number;
    }
    const TCallerPhoneCondition aliased = CallerPhoneCondition("1'3", "C.CLIENT_PHONE_NEW");
    EXPECT_EQ(aliased.Literal,
              "(C.CLIENT_PHONE_NEW LIKE '% 1''3 %' ESCAPE '\\' OR C.CLIENT_PHONE_NEW LIKE '% 1''3' ESCAPE '\\')");
    // CALLER_PHONE1 and CALLER_PHONE2 stand where the literal form has its two patterns.
    EXPECT_EQ(aliased.Condition,
              "(C.CLIENT_PHONE_NEW LIKE :CALLER_PHONE1 ESCAPE '\\' OR C.CLIENT_PHONE_NEW LIKE :CALLER_PHONE2 ESCAPE "
              "'\\')");
}

TEST_F(FindValuePicker, AProductConditionMatchesTheTypedTextLiterally) {
    // Each pair differs just where a wildcard would blur it: 5% against 50, and x_y against xzy.
    Exec(
        "INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME) VALUES"
        " ('R1', 'A''1', '5%桶装'), ('R2', 'A1', '50桶装'), ('R3', 'B_', 'x_y'), ('R4', 'B1', 'xzy')");
    // The labels are built from these global captions, so they are set before any builder is
    // called.
    EndproductIDCaption = "编号";
    EndproductNameCaption = "名称";
    const struct {
        TProductPickCondition (*build)(const QString&);
        const char* typed;
        const char* label;
        const char* matched;
    } cases[] = {
        {&ProductNumberPickCondition, " A'1 ", "查找条件：编号 等于 A'1", "R1"},
        {&ProductNumberPickCondition, "B_", "查找条件：编号 等于 B_", "R3"},
        {&ProductNamePickCondition, "5%", "查找条件：名称 相似 5%", "R1"},
        {&ProductNamePickCondition, "x_", "查找条件：名称 相似 x_", "R3"},
        {&ProductNamePickCondition, "'", "查找条件：名称 相似 '", ""},
    };
    for (const auto& c : cases) {
        // For example, 5% is searched as '%5\%%', which matches 5%桶装 but not 50桶装. The number
        // builder compares with = and needs no such escape: B_ finds R3 and not B1.
        const TProductPickCondition picked = c.build(c.typed);
        EXPECT_EQ(picked.Label, c.label);
        // coalesce turns the NULL of an empty result into the "" expected for the lone quote.
        EXPECT_EQ(Value("SELECT coalesce(group_concat(ENDPRODUCT_RECORD_ID), '') FROM BOM_ENDPRODUCT_TABLE WHERE " +
                        picked.Condition),
                  c.matched)
            << picked.Condition.toStdString();
    }
    EXPECT_EQ(ProductNumberPickCondition("A'1").Condition, "ENDPRODUCT_ID = 'A''1'");
    EXPECT_EQ(ProductNamePickCondition("桶").Condition, "ENDPRODUCT_NAME LIKE '%桶%' ESCAPE '\\'");
    for (auto build : {&ProductNumberPickCondition, &ProductNamePickCondition}) {
        // Text of spaces alone gives an empty condition, which must not be put after WHERE; the
        // label keeps only its heading.
        const TProductPickCondition blank = build("  ");
        EXPECT_TRUE(blank.Condition.isEmpty());
        EXPECT_EQ(blank.Label, "查找条件：");
    }
}

TEST_F(FindValuePicker, TheSupplierNamePickerGivesTheNameTwice) {
    Exec(
        "INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME) VALUES"
        " ('R1', 'P1', '清泉水厂'), ('R2', 'P2', '山泉公司')");
    ProviderIDCaption = "厂商编号";
    QString value = "泉", id;
    OnNextModal<TSelectForm>([](TSelectForm* f) {
        EXPECT_EQ(f->Query_Select->Fields(0)->DisplayLabel(), "厂商编号");
        // 山泉公司 is listed first, so Last selects 清泉水厂.
        f->Query_Select->Last();
        f->Button_OK->Click();
    });
    EXPECT_FALSE(PickProviderName(value, id));
    EXPECT_EQ(value, "清泉水厂");
    // The id receives the name as well, not the record id R1.
    EXPECT_EQ(id, "清泉水厂");

    value = "河";
    id.clear();
    // True here means that nothing was chosen, as no supplier name contains 河.
    EXPECT_TRUE(PickProviderName(value, id));
    EXPECT_EQ(Boxes.LastText(), "厂商资料数据库中不能找到符合查找条件的厂商记录");
    EXPECT_TRUE(id.isEmpty());
}

TEST_F(FindValuePicker, TheStockNumberConditionComparesWithTheStockOrATypedNumber) {
    TQueuedChoices choices;
    QString value, id;
    // Answer 1 compares with a stock column, picked in the status window. The value then holds the
    // caption to show and the id the column name for the SQL.
    choices.Answers = {1};
    OnNextModal<TSetStatusForm>([](TSetStatusForm* f) {
        EXPECT_EQ(f->Caption(), "最低库存查找");
        ASSERT_EQ(f->KVComboBox1->Items().Count(), 1);
        f->KVComboBox1->SetItemIndex(0);
        f->Button_ok->Click();
    });
    PickStockNumberCondition(value, id, "最低库存", "库存数量");
    ASSERT_EQ(choices.Asked.size(), 1u);
    EXPECT_EQ(choices.Asked[0].Items, QStringList({"选择库存数量", "输入查找数量"}));
    EXPECT_EQ(choices.Asked[0].Caption, "查找操作选择");
    EXPECT_EQ(value, "库存数量");
    EXPECT_EQ(id, "ENDPRODUCT_NUMBER");

    for (int answer : {0, 2}) {  // closed without a choice, or the number chosen
        // Answer 0 takes the same path as 2, so closing the question still leads to the number
        // window.
        choices.Answers = {answer};
        OnNextModal<TSelectFindNumberForm>([](TSelectFindNumberForm* f) {
            f->YearEdit->SetText("12.5");
            f->Button_ok->Click();
        });
        PickStockNumberCondition(value, id, "最低库存", "库存数量");
        EXPECT_EQ(value, "12.5") << answer;
        EXPECT_EQ(id, "12.5") << answer;
    }

    choices.Answers = {2};
    OnNextModal<TSelectFindNumberForm>([](TSelectFindNumberForm* f) {
        // The separator and the trailing zero must not reach the SQL: 1,200.50 becomes 1200.5.
        f->YearEdit->SetText("1,200.50");
        f->Button_ok->Click();
    });
    PickStockNumberCondition(value, id, "最低库存", "库存数量");
    EXPECT_EQ(id, "1200.5") << "the condition takes the parsed number";

    choices.Answers = {2};
    OnNextModal<TSelectFindNumberForm>([](TSelectFindNumberForm* f) {
        f->YearEdit->SetText("12.5");
        f->Button_ok->Click();
    });
    // Puts a known 12.5 into both strings, so the cancelled call after it has something to keep.
    PickStockNumberCondition(value, id, "最低库存", "库存数量");
    choices.Answers = {2};
    OnNextModal<TSelectFindNumberForm>([](TSelectFindNumberForm* f) { f->Button_Close->Click(); });
    PickStockNumberCondition(value, id, "最低库存", "库存数量");
    EXPECT_EQ(id, "12.5") << "cancelled: unchanged";
}

TEST_F(FindValuePicker, ThePictureViewerShowsAPictureOrSaysItCannotOpenIt) {
    const QString bmp = DataFolder + "/P1";
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The path has no extension, so the format is named explicitly.
    ASSERT_TRUE(image.save(bmp, "BMP"));
    QString caption;
    OnNextModal<TShowPictureForm>([&](TShowPictureForm* f) {
        caption = f->Caption();
        f->Close();
    });
    ShowPictureFile("客户图片", bmp, "门头.bmp");
    EXPECT_EQ(caption, "客户图片");
    EXPECT_TRUE(Boxes.Shown.empty());

    // The same BMP file under a .jpg name cannot be opened: the extension of the last argument
    // counts, not the content.
    ShowPictureFile("客户图片", bmp, "门头.jpg");
    ASSERT_GE(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.LastText(), "图片文件打开错误");
}

class EmployeePickers : public PickersTest {
protected:
    void SetUp() override {
        PickersTest::SetUp();
        // Two employees share the name 王芳, and O'Neil is the beginning of O'Neil2, so a match by
        // name alone or by prefix would find too many.
        Exec("INSERT INTO KV_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) VALUES "
             "('G001', 'R1', 'E1', 'O''Neil'), ('G001', 'R2', 'E2', '王芳'), ('G001', 'R3', 'E3', '王芳'), "
             "('G001', 'R4', 'E4', 'O''Neil2')");
        Picker = CreateForm<TSelectEmployeeForm>(nullptr);
    }
    void TearDown() override {
        // Reverse order of SetUp: the form is freed before the base class tears down what it was
        // created on.
        Picker->Free();
        PickersTest::TearDown();
    }
    // The next showing of the picker confirms the employee of that number, or is closed.
    void Answer(const QString& EmployeeID) {
        // The number is captured by value, because the handler runs after Answer has returned.
        OnNextModal<TSelectEmployeeForm>([EmployeeID](TSelectEmployeeForm* f) {
            if (EmployeeID.isEmpty()) {
                f->Button_Cancel->Click();
                return;
            }
            ASSERT_TRUE(f->Query_Select->Locate("EMPLOYEE_ID", Variant(EmployeeID)));
            f->Button_OK->Click();
        });
    }
    QString Selected(const QString& Condition) {
        return Value("SELECT group_concat(EMPLOYEE_ID) FROM KV_EMPLOYEE_TABLE WHERE " + Condition);
    }
    TSelectEmployeeForm* Picker = nullptr;
};

TEST_F(EmployeePickers, TheNamePickerGivesTheNameForAnExactFind) {
    QString value = "typed", id;
    Answer("E1");
    PickEmployeeName(Picker, value, id);
    EXPECT_EQ(value, "O'Neil");
    // The id is a fragment, not a whole literal: the inner quote is doubled and a closing quote
    // added, while the opening one has to come from the condition built around it.
    EXPECT_EQ(id, "O''Neil'");
    // The find dialog takes the name into its value and compares the column with it.
    TFieldsData entry;
    entry.FieldName = "EMPLOYEE_NAME";
    entry.Caption = "员工姓名";
    entry.DataType = "C";
    entry.FindType = "DT";
    TFindCondition condition;
    ASSERT_TRUE(BuildFindCondition(entry, {"=", value, {}, {}, value, id}, condition));
    // Only E1 is found, so the comparison is exact; a prefix match would add E4.
    EXPECT_EQ(Selected(condition.Sql), "E1");

    value = "typed";
    id.clear();
    Answer({});
    PickEmployeeName(Picker, value, id);
    EXPECT_EQ(value, "typed");
    EXPECT_TRUE(id.isEmpty());
}

TEST_F(EmployeePickers, TheFilterPickerTellsEmployeesOfOneNameApart) {
    QString text = "typed", sql = "old";
    Answer("E3");
    EXPECT_TRUE(PickEmployeeFilter(Picker, text, sql));
    EXPECT_EQ(text, "王芳");
    // E2 has the same name, so the condition must hold the number too.
    EXPECT_EQ(Selected(sql), "E3");
    Answer("E1");
    EXPECT_TRUE(PickEmployeeFilter(Picker, text, sql));
    EXPECT_EQ(sql, "EMPLOYEE_NAME = 'O''Neil' AND EMPLOYEE_ID = 'E1'");
    EXPECT_EQ(Selected(sql), "E1");

    text = "typed";
    Answer({});
    // A cancel keeps the text but clears the SQL, unlike the name picker, which leaves both
    // strings alone. The result is true either way and does not tell a cancel from a choice.
    EXPECT_TRUE(PickEmployeeFilter(Picker, text, sql));
    EXPECT_EQ(text, "typed");
    EXPECT_TRUE(sql.isEmpty());
}
