// Bill copy from the entry window: the new bill's header and lines under a typed or a reserved
// number, a header-only copy, and every statement of the copy failing in turn.
#include <gtest/gtest.h>

#include <QDate>

#include "KVThreadUnit.h"
#include "ModalDriver.h"
#include "SelectPayDetailFixture.h"
#include "SellBillCopyUnit.h"
#include "SetBillIDFormUnit.h"
#include "SysUtilsUnit.h"

namespace {

// Copies bills from the entry window and compares the tables, the bill list and the shown lines
// with what they were before. A test places the list on a source bill, takes whole rows as text,
// prepares the typed number if numbering is manual, and runs the copy. Afterwards the list stands
// on the new bill if the copy succeeded, or on the source if it failed. Row texts taken too late
// would already contain the copy, so the order of snapshot and copy matters.
class SellBillCopyTest : public SelectPayDetailFixture {
protected:
    // B1 and B2 receive values in the columns a copy has to carry over or reset, while B3 is a
    // header without lines. The list is reopened at the end because it still holds the rows read
    // before these statements.
    void SetUp() override {
        SelectPayDetailFixture::SetUp();
        // There is no condition, so every bill present gets these values; B3 is inserted
        // afterwards and has none of them. The paid money of 20 and the 1 ticket received are not
        // zero, so a copy that failed to reset them would show.
        Exec("UPDATE KV_SELL_MASTER_TABLE SET CLIENT_NAME = '王五', CLIENT_PHONE = '555', "
             "CLIENT_PHONE_NEW = ' 555 123 ', CLIENT_REGION_ID = 'G001', BILL_SELL_MONEY = 25.5, "
             "BILL_SELL_SHOULD_MONEY = 25.5, BILL_SELL_PAY_MONEY = 20, BILL_SELL_PAPER_NUMBER = 3, "
             "BILL_PAY_PAPER_NUMBER = 1, BILL_EMPLOYEE_NAME = '李四', BILL_TEXT_NOTE = '门口', "
             "BILL_DATE = '2020-01-02', CREATE_NAME = '甲', CREATE_DATE = '2020-01-01', EDIT_NAME = '乙', "
             "EDIT_DATE = '2020-01-03', VERIFY_NAME = '丙', VERIFY_DATE = '2020-01-04'");
        Exec("UPDATE KV_SELL_DETAIL_TABLE SET CREATE_NAME = '甲', CREATE_DATE = '2020-01-01', EDIT_NAME = '乙', "
             "EDIT_DATE = '2020-01-03', SELL_NOTE = '冰'");
        Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS) "
             "VALUES ('B3', '0003', '送水单', '未派送')");
        List->Query->CloseQuery();
        List->Query->OpenQuery();
    }
    // The lines are loaded after the list has been moved, because the window was opened on
    // whatever bill was current before. A failed assertion here leaves only this helper, not the
    // test that called it.
    void OpenOn(const char* record, bool autoNumbers) {
        Open(true, autoNumbers);
        ASSERT_TRUE(List->Query->Locate("BILL_RECORD_ID", Variant(QString::fromLatin1(record))));
        Form->OpenBillLines();
    }
    void Close() {
        Form->Free();
        Form = nullptr;
    }
    // Types Number into the number window at the next copy and confirms it.
    static void TypeNumber(const QString& Number) {
        OnNextModal<TSetBillIDForm>([Number](TSetBillIDForm* f) {
            f->KVEdit1->SetText(Number);
            f->Button_ok->Click();
        });
    }
    // Reads the row the list stands on, not the table, so after a copy it also tells which bill
    // became current.
    QString Current(const char* field) const { return List->Query->FieldByName(QString::fromLatin1(field))->AsString(); }
    // Turns each row into one text of FIELD=value cells joined by bars, such as BILL_RECORD_ID=B3
    // for one cell. Whole rows can then be compared at once, and a single cell can be replaced by
    // its name.
    static QStringList Rows(const QString& sql) {
        QStringList rows;
        auto q = OpenSqlQuery(MainDatabaseName, sql);
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList cells;
            for (int i = 0; i < q->FieldCount(); ++i) cells << q->Fields(i)->FieldName() + "=" + q->Fields(i)->AsString();
            rows << cells.join('|');
        }
        return rows;
    }
    // One snapshot of headers, lines, number reservations and monthly stock. Sorting by the first
    // two columns keeps the comparison independent of the order in which the database returns the
    // rows.
    static QStringList Tables() {
        QStringList rows;
        for (const char* table : {"KV_SELL_MASTER_TABLE", "KV_SELL_DETAIL_TABLE", "KV_SELL_MASTER_ID_TABLE",
                                  "KV_ENDPRODUCT_MONTH_TABLE"})
            rows << Rows(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table));
        return rows;
    }
    static QString HeaderOf(const QString& record, const QString& column) {
        return SqlValueText(QStringLiteral("SELECT %1 FROM KV_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = %2")
                                .arg(column, QuotedStr(record)));
    }
    // Walks the window's line query, giving texts such as B1/1, and leaves that query at its end.
    QStringList ShownLines() const {
        QStringList ids;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            ids << Line("BILL_RECORD_ID") + "/" + Line("DETAIL_RECORD_ID");
        return ids;
    }
    // Looks through all the boxes shown so far, where LastText sees just the latest one.
    bool Shown(const char* text) const {
        for (const QString& t : Boxes.Texts())
            if (t == QString::fromUtf8(text)) return true;
        return false;
    }
    QString Today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
};

TEST_F(SellBillCopyTest, TheCopyHasTheSourcesValuesUnderItsNewNumberUnsettledAndDatedToday) {
    const struct {
        const char* Source;
        bool Auto;
        const char* Typed;
    } cases[] = {{"B1", false, " 88 "}, {"B2", true, nullptr}};
    // B1 is copied under a typed number with blanks around it, which must be stored as 88; B2
    // takes a reserved number and opens no number window. The second round runs with the first
    // copy still in the table, so the bill count is taken anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source);
        Boxes.Clear();
        OpenOn(c.Source, c.Auto);
        const QString source = QString::fromLatin1(c.Source);
        const int bills = List->Query->RecordCount();
        const QString sourceRow = Rows("SELECT * FROM KV_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = " + QuotedStr(source)).join("");
        const QStringList sourceLines =
            Rows("SELECT * FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = " + QuotedStr(source));
        if (c.Typed) TypeNumber(QString::fromUtf8(c.Typed));
        ASSERT_TRUE(Form->Button_Copy->Enabled());
        Form->Button_Copy->Click();

        EXPECT_EQ(Boxes.LastText(), "单据数据复制完成");
        const QString copy = Current("BILL_RECORD_ID");
        // Everything below compares copy and source, which would prove nothing if the list still
        // stood on the source.
        ASSERT_NE(copy, source);
        EXPECT_TRUE(copy.startsWith('B'));
        EXPECT_EQ(List->Query->RecordCount(), bills + 1);
        EXPECT_EQ(HeaderOf(copy, "BILL_ID"), c.Typed ? QStringLiteral("88") : Today + "0001");
        // The reserved number must also leave exactly one row in the reservation table.
        if (c.Auto) {
            EXPECT_EQ(SqlValueText("SELECT COUNT(*) FROM KV_SELL_MASTER_ID_TABLE WHERE BILL_ID = '" + Today + "0001'"),
                      "1");
        }
        // The source's header values, but the new bill's own status, date and payment.
        for (const QString& column : SellHeaderColumns()) {
            const QString value = HeaderOf(copy, column);
            SCOPED_TRACE(column.toStdString());
            if (column == "STATUS") {
                EXPECT_EQ(value, SellStatusOpen);
            } else if (column == "BILL_DATE") {
                EXPECT_EQ(value, CurrentDateText);
            } else if (column == "BILL_SELL_PAY_MONEY" || column == "BILL_PAY_PAPER_NUMBER") {
                EXPECT_DOUBLE_EQ(value.toDouble(), 0);
            } else if (column == "BILL_SELL_OWE_MONEY") {
                // Nothing is paid on the new bill, so it owes the full 25.5, not the 5.5 that
                // remain after the source's payment of 20.
                EXPECT_EQ(value, HeaderOf(source, "BILL_SELL_SHOULD_MONEY"));
            } else if (column == "BILL_OWE_PAPER_NUMBER") {
                // Likewise all 3 tickets are owing, although 1 was received for the source.
                EXPECT_EQ(value, HeaderOf(source, "BILL_SELL_PAPER_NUMBER"));
            } else if (column != "BILL_RECORD_ID" && column != "BILL_ID") {
                EXPECT_EQ(value, HeaderOf(source, column));
            }
        }
        // The lines, numbered from 1 in the order read, with the source line's values and stamps.
        const QStringList copied =
            Rows("SELECT * FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = " + QuotedStr(copy) + " ORDER BY DETAIL_RECORD_ID");
        // Both lists are read with the same index below, so a difference in length has to end the
        // test here.
        ASSERT_EQ(copied.size(), sourceLines.size());
        for (int i = 0; i < copied.size(); ++i) {
            QString expected = sourceLines[i];
            // The expected row is the source row with two cells exchanged: the bill it belongs to
            // and its line number. Any other difference, such as a fresh creation stamp, makes the
            // comparison fail.
            expected.replace("BILL_RECORD_ID=" + source, "BILL_RECORD_ID=" + copy);
            // The pattern stops at the next bar, so only this one cell is replaced.
            expected.replace(QRegularExpression("DETAIL_RECORD_ID=[^|]*"), QStringLiteral("DETAIL_RECORD_ID=%1").arg(i + 1));
            EXPECT_EQ(copied[i], expected);
        }
        EXPECT_EQ(ShownLines().size(), sourceLines.size());
        // The source stays as it was; nothing is posted out of stock.
        EXPECT_EQ(Rows("SELECT * FROM KV_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = " + QuotedStr(source)).join(""), sourceRow);
        EXPECT_EQ(SqlValueText("SELECT COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE"), "0");
        // The list must not be left in the middle of an edit, nor the window's thread running.
        EXPECT_EQ(List->Query->State(), dsBrowse);
        EXPECT_FALSE(Form->KVThread->Active());
        Close();
    }
}

TEST_F(SellBillCopyTest, ABillWithoutLinesGivesAHeaderOnly) {
    OpenOn("B3", false);
    TypeNumber("0009");
    Form->Button_CopyClick(Form);
    // Comparing the whole list of boxes also proves that missing lines raise no message of their
    // own.
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"单据数据复制完成"});
    EXPECT_EQ(Current("BILL_ID"), "0009");
    EXPECT_EQ(SqlValueText("SELECT COUNT(*) FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = " +
                           QuotedStr(Current("BILL_RECORD_ID"))),
              "0");
    EXPECT_TRUE(ShownLines().isEmpty());
}

TEST_F(SellBillCopyTest, NoBillOrAClosedNumberWindowCopiesNothing) {
    OpenOn("B1", false);
    const QStringList before = Tables();
    // Closing the number window gives the copy up without a message and before anything is
    // written.
    OnNextModal<TSetBillIDForm>([](TSetBillIDForm* f) { f->Button_Close->Click(); });
    Form->Button_CopyClick(Form);
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Tables(), before);
    Close();

    // A condition that matches no bill leaves the list without a current row. Open is called
    // directly here, because OpenOn would fail to locate its bill.
    List->Query->CloseQuery();
    List->Query->SQL().SetText("SELECT * FROM KV_SELL_MASTER_TABLE WHERE BILL_ID = 'none'");
    List->Query->OpenQuery();
    Open(true, true);
    Form->Button_CopyClick(Form);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"没有当前单据，不能进行复制"});
    // Numbering is automatic in this part, so an unchanged snapshot also shows that no number was
    // reserved for a copy that never began.
    EXPECT_EQ(Tables(), before);
}

// Each statement of the copy refused by the database in turn: nothing stays, in the tables or in the
// list, and the source bill is shown again with its lines.
TEST_F(SellBillCopyTest, AFailureAtAnyStatementLeavesTablesAndListAsBefore) {
    // The cases follow the order of writing: reservation, header, first line, second line. The
    // later the refusal, the more has already been written and must be taken back; at the second
    // line that is the header and one line.
    const struct {
        const char* Name;
        bool Auto;
        const char* Trigger;
    } cases[] = {
        {"reservation", true, "BEFORE INSERT ON KV_SELL_MASTER_ID_TABLE"},
        {"header", true, "BEFORE INSERT ON KV_SELL_MASTER_TABLE"},
        {"header typed", false, "BEFORE INSERT ON KV_SELL_MASTER_TABLE"},
        {"first line", true, "BEFORE INSERT ON KV_SELL_DETAIL_TABLE WHEN NEW.DETAIL_RECORD_ID = 1"},
        {"second line", false, "BEFORE INSERT ON KV_SELL_DETAIL_TABLE WHEN NEW.DETAIL_RECORD_ID = 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Clear();
        OpenOn("B1", c.Auto);
        // In SQLite, ABORT undoes just the refused statement and keeps the earlier ones of the
        // transaction, so a clean table afterwards depends on the copy rolling back by itself.
        Exec(QStringLiteral("CREATE TRIGGER FAIL_COPY %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(QString::fromLatin1(c.Trigger))
                 .toUtf8()
                 .constData());
        const QStringList before = Tables();
        const int bills = List->Query->RecordCount();
        const QStringList lines = ShownLines();
        if (!c.Auto) TypeNumber("0077");
        Form->Button_CopyClick(Form);

        EXPECT_TRUE(Shown("数据复制过程发生错误"));
        EXPECT_FALSE(Shown("单据数据复制完成"));
        // Other boxes may come before it, but the failure text has to be the last one the user
        // sees.
        EXPECT_EQ(Boxes.LastText(), "数据复制过程发生错误");
        EXPECT_EQ(Tables(), before);
        EXPECT_EQ(List->Query->RecordCount(), bills);
        EXPECT_EQ(Current("BILL_RECORD_ID"), "B1");
        EXPECT_EQ(List->Query->State(), dsBrowse);
        // The copy may have moved the window to the new bill's lines, so the source's lines must
        // be there again.
        EXPECT_EQ(ShownLines(), lines);
        EXPECT_FALSE(Form->KVThread->Active());

        // Once the database takes it, the same copy goes through, with the number it would have had.
        Exec("DROP TRIGGER FAIL_COPY");
        Boxes.Clear();
        if (!c.Auto) TypeNumber("0077");
        Form->Button_CopyClick(Form);
        EXPECT_EQ(Boxes.LastText(), "单据数据复制完成");
        // The day's number is 0001 again: had the failed attempt kept its reservation, this copy
        // would have got 0002.
        EXPECT_EQ(Current("BILL_ID"), c.Auto ? Today + "0001" : QStringLiteral("0077"));
        EXPECT_EQ(List->Query->RecordCount(), bills + 1);
        EXPECT_EQ(ShownLines().size(), 2);
        Close();
        // Removes the successful copy and its reservation so that the next automatic case starts
        // from 0001 again. B3 is absent from the line condition because it has no lines, and the
        // list is reopened to drop the deleted rows.
        Exec("DELETE FROM KV_SELL_MASTER_TABLE WHERE BILL_RECORD_ID NOT IN ('B1', 'B2', 'B3')");
        Exec("DELETE FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID NOT IN ('B1', 'B2')");
        Exec("DELETE FROM KV_SELL_MASTER_ID_TABLE");
        List->Query->CloseQuery();
        List->Query->OpenQuery();
    }
}

}  // namespace
