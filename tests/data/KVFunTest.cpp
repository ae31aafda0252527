/*
 * Exercises three groups of helpers: SQL helpers run against a small table T in the main database,
 * message-box functions, and the global exception handler. A RecordingPresenter stands in for real
 * boxes: it keeps each request in Shown and replies to questions from Answers, so the tests
 * compare what would have been displayed. The database tests build on the KVFunTest fixture, which
 * fills T before the test body runs; most others need no database. The handler is called directly
 * with exception objects, and only the key violation comes from a real failing statement.
 */
#include <gtest/gtest.h>

#include "DBErrorsUnit.h"
#include "ExceptionTextsUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"

#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>

// The base SetUp has to run first, because T is created in the database it provides. A failed
// ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a half-filled table.
class KVFunTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        // SQLite gives the type name MONEY numeric affinity, so 10 and 20.5 are stored as numbers,
        // while NOTE keeps its text exactly as written.
        ASSERT_TRUE(ExecSql(MainDatabaseName,
                            "CREATE TABLE T (ID VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20), AMOUNT MONEY, "
                            "NOTE VARCHAR(20))"));
        // The thousands comma in NOTE is there for the number test, and the colon in the next row
        // for the parameter test.
        ASSERT_TRUE(ExecSql(MainDatabaseName, "INSERT INTO T VALUES ('A', 'one', 10, '1,234.5')"));
        ASSERT_TRUE(ExecSql(MainDatabaseName, "INSERT INTO T VALUES ('B', 'two', 20.5, 'x:y')"));
    }
};

TEST_F(KVFunTest, ExecSqlReportsFailureOnlyThroughItsResult) {
    RecordingPresenter boxes;
    // Key 'A' already exists, so this fails on the constraint, while the next statement fails on
    // syntax. Both only return false: a caller that ignores the result learns nothing, since no
    // box appears and nothing is thrown.
    EXPECT_FALSE(ExecSql(MainDatabaseName, "INSERT INTO T VALUES ('A', 'dup', 0, '')"));
    EXPECT_FALSE(ExecSql(MainDatabaseName, "NOT SQL"));
    EXPECT_TRUE(boxes.Shown.empty());
    // The arguments fill the placeholders in order, giving AMOUNT = 7 for row A. The format adds
    // no quotes around %s, hence QuotedStr.
    EXPECT_TRUE(ExecSqlFmt(MainDatabaseName, "UPDATE T SET AMOUNT = %d WHERE ID = %s", {7, QuotedStr("A")}));
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT AMOUNT FROM T WHERE ID = 'A'"), 7);
}

TEST_F(KVFunTest, GetSqlNumber) {
    Variant v;
    // SUM over no rows yields one row holding NULL. It must come back as a Float 0, not as a null
    // Variant, so callers can calculate with it at once.
    GetSqlNumber(MainDatabaseName, "SELECT SUM(AMOUNT) FROM T WHERE ID = 'none'", v);
    EXPECT_EQ(v.type(), Variant::Type::Float);
    EXPECT_DOUBLE_EQ(v.AsFloat(), 0);
    // The text '1,234.5' is read as 1234.5: the thousands comma is ignored.
    GetSqlNumber(MainDatabaseName, "SELECT NOTE FROM T WHERE ID = 'A'", v);
    EXPECT_DOUBLE_EQ(v.AsFloat(), 1234.5);
    // Text that is no number gives 0 without an exception. As v still held 1234.5, this also shows
    // that the old value is overwritten.
    GetSqlNumber(MainDatabaseName, "SELECT NOTE FROM T WHERE ID = 'B'", v);
    EXPECT_DOUBLE_EQ(v.AsFloat(), 0);
}

TEST_F(KVFunTest, GetSqlValueAndRow) {
    Variant v;
    // With no matching row the result reads as an empty string. QString compares null and empty as
    // equal, so the check does not tell the two apart.
    GetSqlValue(MainDatabaseName, "SELECT NAME FROM T WHERE ID = 'none'", v);
    EXPECT_EQ(v.AsString(), QString());
    // ":" inside a literal is no parameter
    GetSqlValue(MainDatabaseName, "SELECT ID FROM T WHERE NOTE = 'x:y'", v);
    EXPECT_EQ(v.AsString(), QStringLiteral("B"));

    // One selected column gives a plain value, several give an array. Two rows match here and the
    // first one, A, is used.
    GetSqlRow(MainDatabaseName, "SELECT NAME FROM T ORDER BY ID", v);
    EXPECT_FALSE(v.IsArray());
    EXPECT_EQ(v.AsString(), QStringLiteral("one"));
    // DESC is inserted as bare text, which makes B the first row. Array elements follow the order
    // of the select list, so v[2] is AMOUNT.
    GetSqlRowFmt(MainDatabaseName, "SELECT ID, NAME, AMOUNT FROM T ORDER BY ID %s", {"DESC"}, v);
    ASSERT_TRUE(v.IsArray());
    ASSERT_EQ(v.Count(), 3);
    EXPECT_EQ(v[0].AsString(), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(v[2].AsFloat(), 20.5);
    // v still holds the three-element array, so the null result proves that a query without rows
    // resets it.
    GetSqlRow(MainDatabaseName, "SELECT ID FROM T WHERE ID = 'none'", v);
    EXPECT_TRUE(v.IsNull());
    // Unlike ExecSql, a refused statement here surfaces as an exception.
    EXPECT_THROW(GetSqlRow(MainDatabaseName, "SELECT NOPE FROM T", v), EDBEngineError);
}

TEST(MessageBoxes, CaptionsSuffixAndOwner) {
    RecordingPresenter boxes;
    // Answers are used up in order. The third question finds none left and counts as a no.
    boxes.Answers = {true, false};
    EXPECT_TRUE(AskYesNo("请确认是否删除"));
    EXPECT_FALSE(AskYesNoOwned(nullptr, "再问"));
    EXPECT_FALSE(AskYesNo("没有答案"));
    ShowWarning("警告");
    ShowErrorOwned(nullptr, "错误");
    // Fatal on purpose: the lines below index Shown. Questions take positions 0 to 2, the warning
    // 3 and the error 4.
    ASSERT_EQ(boxes.Shown.size(), 5u);
    // Questions get " ?" appended, whereas the warning text at position 3 stays unchanged.
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("请确认是否删除 ?"));
    EXPECT_EQ(boxes.Shown[0].Caption, QStringLiteral("提示信息"));
    EXPECT_EQ(boxes.Shown[0].Owner, nullptr);  // no active window: the application's window
    EXPECT_EQ(boxes.Shown[3].Kind, TMessageKind::Warning);
    EXPECT_EQ(boxes.Shown[3].Text, QStringLiteral("警告"));
    EXPECT_EQ(boxes.Shown[4].Caption, QStringLiteral("错误信息"));
}

TEST(MessageBoxes, TheControlBeingTypedInKeepsTheFocus) {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* typing = new QLineEdit(&window);
    typing->move(0, 30);
    window.show();
    // QApplication::focusWidget() reports the focus of the active window, so the window must be
    // active before setFocus can be observed.
    QApplication::setActiveWindow(&window);
    typing->setFocus();

    // a presenter that takes the focus while its box is up, as a modal box does
    struct FocusTakingPresenter : RecordingPresenter {
        QWidget* Taker = nullptr;
        bool Present(const TMessageRequest& request) override {
            // Moves the focus before recording the request, so the message function has to put it
            // back after Present returns.
            Taker->setFocus();
            return RecordingPresenter::Present(request);
        }
    } boxes;
    boxes.Taker = first;
    ShowWarning("不能为空");
    EXPECT_EQ(boxes.Shown.at(0).Owner, &window);
    EXPECT_EQ(QApplication::focusWidget(), typing);
    // The question functions must restore the focus too, and still pass the answer through.
    boxes.Answers = {true};
    EXPECT_TRUE(AskYesNo("继续"));
    EXPECT_EQ(QApplication::focusWidget(), typing);

    // bringing a window forward keeps the control focused in it
    EXPECT_EQ(ForceWindowFocus(&window), typing);
    EXPECT_EQ(QApplication::focusWidget(), typing);
    // Given a control instead of a window, the focus goes to that control, even though another one
    // in the same window held it.
    ForceWindowFocus(first);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

// ---- the global exception handler ----

TEST_F(KVFunTest, KeyViolationShowsOnlyItsSentence) {
    RecordingPresenter boxes;
    try {
        TQuery q;
        q.SetDatabaseName(MainDatabaseName);
        q.SQL().SetText("INSERT INTO T VALUES ('A', 'dup', 0, '')");
        q.ExecSQL();
        // FAIL records the failure and returns from the test; it throws nothing, so the handler
        // below is not reached.
        FAIL() << "no key violation";
    } catch (const std::exception& e) {
        // Catching by reference keeps the exception's real class, which the handler needs to
        // choose its sentence.
        HandleAppException(e);
    }
    ASSERT_EQ(boxes.Texts(), std::vector<QString>{QStringLiteral("数据库主键重复")});
}

struct MappedCase {
    int SqliteCode;
    const char* Text;
    // GoogleTest finds this through argument-dependent lookup and prints the code in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const MappedCase& c, std::ostream* os) { *os << "sqlite code " << c.SqliteCode; }
};

class MappedEngineErrors : public ::testing::TestWithParam<MappedCase> {};

TEST_P(MappedEngineErrors, ShowOneSentence) {
    RecordingPresenter boxes;
    // "engine text" must not reach the user: a mapped code gives exactly one box with its own
    // sentence.
    HandleAppException(EDBEngineError(GetParam().SqliteCode, "engine text"));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, QString::fromUtf8(GetParam().Text));
    EXPECT_EQ(boxes.Shown[0].Caption, QStringLiteral("提示信息"));
}

// The constraint entries use SQLite's extended codes. The plain constraint code could not separate
// a duplicate key from a foreign key violation, which need different sentences.
INSTANTIATE_TEST_SUITE_P(
    Sqlite, MappedEngineErrors,
    ::testing::Values(MappedCase{SQLITE_CONSTRAINT_UNIQUE, "数据库主键重复"},
                      MappedCase{SQLITE_CONSTRAINT_PRIMARYKEY, "数据库主键重复"},
                      MappedCase{SQLITE_CONSTRAINT_FOREIGNKEY, "其它的数据库表中存在对该纪录的引用,纪录不能删除"},
                      MappedCase{SQLITE_TOOBIG, "数据太大,不能保存数据"},
                      MappedCase{SQLITE_CANTOPEN, "数据库打开过程发生错误"},
                      MappedCase{SQLITE_BUSY, "有未关闭的数据表"},
                      MappedCase{SQLITE_LOCKED, "有未关闭的数据表"}));

TEST(ExceptionTexts, RecordChangedFromTheDatasetLayer) {
    RecordingPresenter boxes;
    TDBError err;
    // This code is set directly in a TDBError, so the mapping must also work for errors that did
    // not start as an SQLite code.
    err.ErrorCode = EngineCode::RecordChanged;
    HandleAppException(EDBEngineError(err));
    EXPECT_EQ(boxes.Texts(),
              std::vector<QString>{QStringLiteral("数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据")});
}

TEST(ExceptionTexts, UnmappedEngineErrorShowsSentenceThenTechnicalBox) {
    RecordingPresenter boxes;
    // A CHECK violation has no sentence of its own, so a general one comes first and the details
    // follow in a second box.
    HandleAppException(EDBEngineError(SQLITE_CONSTRAINT_CHECK, "CHECK constraint failed: X"));
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("数据库操作错误"));
    EXPECT_EQ(boxes.Shown[1].Caption, QStringLiteral("错误信息"));
    // The last number is SQLITE_CONSTRAINT_CHECK, 275. The first splits into the two after it: 51
    // * 256 + 3 = 13059. The tab and the final carriage return belong to the expected text.
    EXPECT_EQ(boxes.Shown[1].Text,
              QStringLiteral("EDBEngineError:ErrorCode: (13059,51,3,275)\tCHECK constraint failed: X\r"));
}

TEST(ExceptionTexts, ConversionRangeAbortAndOthers) {
    RecordingPresenter boxes;
    HandleAppException(EConvertError("'2009/13/01' is not a valid date"));
    HandleAppException(EConvertError("Format '%d' invalid or incompatible with argument"));
    HandleAppException(EConvertError("'x' is not a valid integer value"));
    // An abort shows nothing, so seven exceptions leave six boxes and Shown[3] is the range error.
    HandleAppException(EAbort("Operation aborted"));
    HandleAppException(ERangeError("Range check error"));
    HandleAppException(EDatabaseError("Field 'X' not found"));
    HandleAppException(std::runtime_error("boom"));
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{
                                 QStringLiteral("请按格式YYYY-MM-DD 输入日期"),
                                 QStringLiteral("指定的格式与参数类型不匹配!"),
                                 QStringLiteral("'x' is not a valid integer value"),
                                 QStringLiteral("ERangeError:Range check error"),
                                 QStringLiteral("EDatabaseError:Field 'X' not found"),
                                 QStringLiteral("std::runtime_error:boom"),
                             }));
    // Conversion errors are put down to the user's input and shown as a warning without a class
    // name; the range error is shown as an error with its class name in front.
    EXPECT_EQ(boxes.Shown[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(boxes.Shown[3].Kind, TMessageKind::Error);
}
