/*
 * Runs the deletions of outdated data on a fresh database and checks what is left. The first tests
 * call the purge functions directly or through RunPurge, which also reports the outcome and packs
 * the database; the later ones reach them through the delete window, its year dialogs and its
 * confirmations. PurgeTest supplies the rows and the tables of settled years, and PurgeWindowTest
 * adds the open window. The year rows have fixed keys and are checked by count, so a test that
 * fills them repeatedly has to empty the tables in between.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "DataFileUnit.h"
#include "DeleteDataFormUnit.h"
#include "KVPackTableUnit.h"
#include "KVThreadUnit.h"
#include "ModalDriver.h"
#include "OutsideWriter.h"
#include "PurgeDataUnit.h"
#include "YearTablesUnit.h"
#include "SelectSumPayMoneyYearFormUnit.h"
#include "ShellDatabaseFixture.h"
#include "TableUnit.h"
#include "YearFormUnit.h"

namespace {

// The tables the options up to a year delete from, each with rows of 2022, 2023 and 2024.
struct TYearRows {
    TPurgeOption Option;
    const char* Table;
    const char* Rows;
};
// The dates lie on both sides of a year's start. With 2023 as the limit, 2022-12-31 and 2023-01-01
// go and 2024-06-01 stays, which takes a table from three rows to one. The stock ledger holds its
// month as text such as 2022年12月, so its limit is tested on that form and not on a date.
const TYearRows YearRows[] = {
    {TPurgeOption::PurchasesUpToYear, "KV_STOCK_MASTER_TABLE",
     "INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_DATE) VALUES ('B22', '2022-12-31'),"
     " ('B23', '2023-01-01'), ('B24', '2024-06-01')"},
    {TPurgeOption::StockLedgerUpToYear, "KV_ENDPRODUCT_MONTH_TABLE",
     "INSERT INTO KV_ENDPRODUCT_MONTH_TABLE (ENDPRODUCT_MONTH_ID, ENDPRODUCT_MONTH, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID) "
     "VALUES ('M1', '2022年12月', 'G001', 'P1'), ('M2', '2023年01月', 'G001', 'P1'), ('M3', '2024年06月', 'G001', 'P1')"},
    {TPurgeOption::ProviderChangesUpToYear, "KV_PROVIDER_CHANGE_TABLE",
     "INSERT INTO KV_PROVIDER_CHANGE_TABLE (PROVIDER_RECORD_ID, PROVIDER_CHANGE_ID, PROVIDER_CHANGE_DATE) VALUES"
     " ('P', 'C22', '2022-12-31'), ('P', 'C23', '2023-01-01'), "
     "('P', 'C24', '2024-06-01')"},
    {TPurgeOption::CallsUpToYear, "KV_CLIENT_PHONE_TABLE",
     "INSERT INTO KV_CLIENT_PHONE_TABLE (PHONE_ID, PHONE_DATE) VALUES ('H22', '2022-12-31'), ('H23', '2023-01-01'),"
     " ('H24', '2024-06-01')"},
    {TPurgeOption::StocktakingUpToYear, "KV_ENDPRODUCT_CHECK_TABLE",
     "INSERT INTO KV_ENDPRODUCT_CHECK_TABLE (ENDPRODUCT_CHECK_ID, CHECK_DATE) VALUES ('K22', '2022-12-31'),"
     " ('K23', '2023-01-01'), "
     "('K24', '2024-06-01')"},
};

class PurgeTest : public ShellDatabaseTest {
protected:
    int Count(const QString& table) { return Value("SELECT count(*) FROM " + table).toInt(); }
    void FillYearRows() {
        for (const TYearRows& r : YearRows)
            Exec(r.Rows);
        // Lines of a kept header, of a deleted one, and of none.
        Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID)"
             " VALUES ('B23', 1), ('B24', 1), ('B24', 2), ('B00', 1)");
        // The two payments are one day apart across the 2023 limit: S23 goes with the purchases,
        // S24 stays.
        Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, STOCK_PAY_DATE)"
             " VALUES ('P', 'S23', '2023-12-31'), ('P', 'S24', '2024-01-01')");
    }
    // Sets up one settled year: for "2023" it creates KV_2023_SELL_MASTER_TABLE and
    // KV_2023_SELL_DETAIL_TABLE with one row each, then lists the year in KV_SUM_YEAR_TABLE. The
    // year becomes part of a table name, and calling this twice for the same year fails because
    // the tables exist.
    void AddYearTables(const QString& year) {
        for (const char* part : {"MASTER", "DETAIL"}) {
            const QString t = QStringLiteral("KV_%1_SELL_%2_TABLE").arg(year, part);
            Exec("CREATE TABLE " + t + " (BILL_RECORD_ID VARCHAR(16)); INSERT INTO " + t + " VALUES ('B1')");
        }
        Exec("INSERT INTO KV_SUM_YEAR_TABLE VALUES ('" + year + "')");
    }
};

TEST_F(PurgeTest, UpToAYearDeletesThatYearAndEarlierInItsOwnTablesOnly) {
    for (const TYearRows& option : YearRows) {
        SCOPED_TRACE(option.Table);
        FillYearRows();
        DeleteUpToYear(MainDatabaseName, option.Option, "2023");
        // Both loops walk the same array by reference, so equal addresses mean the option's own
        // table. It keeps one row, and the other four must still have all three.
        for (const TYearRows& other : YearRows)
            EXPECT_EQ(Count(other.Table), &other == &option ? 1 : 3) << other.Table;
        const bool purchases = option.Option == TPurgeOption::PurchasesUpToYear;
        // The number column comes back as a real, hence 1.0 in the joined text. The purchases
        // option removes the line of B23 with its header and also the line of B00, which never had
        // one, leaving the two lines of B24. The other options leave all four lines.
        EXPECT_EQ(Value("SELECT group_concat(BILL_RECORD_ID || DETAIL_RECORD_ID)"
                        " FROM (SELECT * FROM KV_STOCK_DETAIL_TABLE ORDER BY rowid)"),
                  purchases ? "B241.0,B242.0" : "B231.0,B241.0,B242.0,B001.0");
        EXPECT_EQ(Count("KV_STOCK_PAY_MONEY_TABLE"), purchases ? 1 : 2);
        // The next pass inserts the same rows again, so leftovers would upset its counts.
        for (const TYearRows& r : YearRows)
            Exec(QStringLiteral("DELETE FROM ") + r.Table);
        Exec("DELETE FROM KV_STOCK_DETAIL_TABLE; DELETE FROM KV_STOCK_PAY_MONEY_TABLE");
    }
}

TEST_F(PurgeTest, SettlementOfADateTakesItsRowsAndLinesWithoutHeader) {
    Exec("INSERT INTO KV_SELL_SUM_MASTER_TABLE (SUM_RECORD_ID, SUM_DATE)"
         " VALUES ('S1', '2024-03-01'), ('S2', '2024-03-02');"
         "INSERT INTO KV_SELL_SUM_DETAIL_TABLE (SUM_RECORD_ID, DETAIL_RECORD_ID)"
         " VALUES ('S1', 'a'), ('S2', 'b'), ('S9', 'c')");
    DeleteSettlementOfDate(MainDatabaseName, "2024-03-05");  // no settlement that day: only the orphan goes
    EXPECT_EQ(Count("KV_SELL_SUM_MASTER_TABLE"), 2);
    EXPECT_EQ(Count("KV_SELL_SUM_DETAIL_TABLE"), 2);
    // The date is given without leading zeros and still has to match the stored 2024-03-01. S1
    // goes with its line; the orphan S9 already went in the call before.
    DeleteSettlementOfDate(MainDatabaseName, "2024-3-1");
    EXPECT_EQ(Value("SELECT group_concat(SUM_RECORD_ID) FROM KV_SELL_SUM_MASTER_TABLE"), "S2");
    EXPECT_EQ(Value("SELECT group_concat(SUM_RECORD_ID) FROM KV_SELL_SUM_DETAIL_TABLE"), "S2");
    EXPECT_THROW(DeleteSettlementOfDate(MainDatabaseName, "3/1/2024x"), EConvertError);
}

TEST_F(PurgeTest, SettlementYearDropsItsTablesAndRowEvenWhenTheTablesAreGone) {
    AddYearTables("2023");
    AddYearTables("2024");
    DeleteSettlementYear(MainDatabaseName, "2023");
    EXPECT_FALSE(DM->MainDatabase->TableExists("KV_2023_SELL_MASTER_TABLE"));
    EXPECT_FALSE(DM->MainDatabase->TableExists("KV_2023_SELL_DETAIL_TABLE"));
    EXPECT_TRUE(DM->MainDatabase->TableExists("KV_2024_SELL_DETAIL_TABLE"));
    EXPECT_EQ(Value("SELECT group_concat(SUM_YEAR) FROM KV_SUM_YEAR_TABLE"), "2024");
    // With both tables dropped by hand, only the row in KV_SUM_YEAR_TABLE is left of 2024. The
    // deletion has to cope with the absent tables and still remove that row, or the year would
    // stay listed for good.
    Exec("DROP TABLE KV_2024_SELL_MASTER_TABLE; DROP TABLE KV_2024_SELL_DETAIL_TABLE");
    DeleteSettlementYear(MainDatabaseName, "2024");
    EXPECT_EQ(Count("KV_SUM_YEAR_TABLE"), 0);
    // A year that is no plain number stays a quoted name.
    Exec("INSERT INTO KV_SUM_YEAR_TABLE VALUES ('x\"; ')");
    DeleteSettlementYear(MainDatabaseName, "x\"; ");
    EXPECT_EQ(Count("KV_SUM_YEAR_TABLE"), 0);
}

TEST_F(PurgeTest, AllDataEmptiesTheBusinessTablesYearTablesAndAttachmentFolder) {
    AddYearTables("2023");
    AddYearTables("2024");
    FillYearRows();
    for (const QString& table : AllDataTables())
        Exec("INSERT OR IGNORE INTO " + table + " DEFAULT VALUES");  // most keys refuse NULL: ignored
    // These rows name their keys, so the tables hold something even where the loop above was
    // ignored. The region and the numbering setting are the counterpart: they are no business data
    // and must outlive the purge.
    Exec("INSERT INTO KV_EMPLOYEE_TABLE (EMPLOYEE_RECORD_ID) VALUES ('E1');"
         "INSERT INTO KV_EMPLOYEE_MASTER_PICTURE_TABLE (EMPLOYEE_RECORD_ID, PICTURE_RECORD_ID) VALUES ('E1', 'G1');"
         "INSERT INTO KV_ENDPRODUCT_MASTER_PICTURE_TABLE (ENDPRODUCT_RECORD_ID, PICTURE_RECORD_ID) VALUES ('P1', 'G2');"
         "INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID) VALUES ('P1');"
         "INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID) VALUES ('G001');"
         "INSERT INTO SYS_ID_TABLE VALUES ('自动编号方式', '0')");
    const QString dataFile = DataFolder + "/DataFile";
    QDir().mkpath(dataFile);
    // The file bears the id of the employee picture inserted above. It also makes the folder
    // non-empty, so the folder can disappear only if its contents are removed too.
    QFile(dataFile + "/G1").open(QIODevice::WriteOnly);

    DeleteAllData(MainDatabaseName, dataFile);
    for (const QString& table : AllDataTables())
        EXPECT_EQ(Count(table), 0) << table.toStdString();
    for (const char* year : {"2023", "2024"})
        for (const QString& t : YearTableNames(year))
            EXPECT_FALSE(DM->MainDatabase->TableExists(t)) << t.toStdString();
    EXPECT_FALSE(QDir(dataFile).exists());
    EXPECT_EQ(Count("KV_PROVIDER_REGION_TABLE"), 1);
    EXPECT_EQ(Count("SYS_ID_TABLE"), 1);
    // Pins the length of the list, so adding or removing a table there means changing this number
    // as well.
    EXPECT_EQ(AllDataTables().size(), 29);
}

TEST_F(PurgeTest, AFailingStatementRollsTheOptionBackAndShowsTheFailure) {
    FillYearRows();
    Exec("DROP TABLE KV_STOCK_PAY_MONEY_TABLE");  // the option's last statement fails
    TKVThread progress;
    TKVPackTable pack;
    pack.SetDataBase(DM->MainDatabase);
    // The headers and lines are deleted before the payments statement fails, so the full counts of
    // 3 and 4 below show that those deletions were undone and not merely never reached.
    EXPECT_FALSE(RunPurge(progress, pack, [] { DeleteUpToYear(MainDatabaseName, TPurgeOption::PurchasesUpToYear, "2023"); }));
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据删除过程发生错误"});
    EXPECT_EQ(Boxes.Shown[0].Kind, TMessageKind::Error);
    EXPECT_FALSE(progress.Active());
    EXPECT_EQ(Count("KV_STOCK_MASTER_TABLE"), 3);
    EXPECT_EQ(Count("KV_STOCK_DETAIL_TABLE"), 4);
    // A transaction left open here would swallow the work of the second half of the test.
    EXPECT_FALSE(DM->MainDatabase->InTransaction());

    Boxes.Clear();
    // Three thousand rows of 16-character keys take up many pages, and deleting them puts those
    // pages on the database's free list. That gives the pack something to reclaim.
    Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
         "INSERT INTO KV_EMPLOYEE_TABLE (EMPLOYEE_RECORD_ID) SELECT printf('E%015d', i) FROM n");
    Exec("DELETE FROM KV_EMPLOYEE_TABLE");
    // Without free pages beforehand, the zero expected after the purge would prove nothing.
    ASSERT_GT(Value("PRAGMA freelist_count").toInt(), 0);
    EXPECT_TRUE(RunPurge(progress, pack, [] { DeleteAllEmployees(MainDatabaseName); }));
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据成功删除"});
    EXPECT_EQ(Value("PRAGMA freelist_count"), "0");  // packed
}

// Walks through the three states PackTable can meet: a closed table, one opened for sharing and
// one opened exclusively. The first two are refused with different messages, and try blocks are
// used because the message text is checked as well as the exception type.
TEST_F(PurgeTest, PackTableWantsAnExclusivelyOpenedTable) {
    TKVPackTable pack;
    TTable table;
    table.SetDatabaseName(MainDatabaseName);
    table.SetTableName("KV_EMPLOYEE_TABLE");
    try {
        pack.PackTable(table);
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "维护数据库时表必须被打开");
    }
    table.Open();
    try {
        pack.PackTable(table);
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "表必须以独占方式打开");
    }
    // A refused pack must leave the table open as it was.
    EXPECT_TRUE(table.Active());
    // The exclusive setting is changed while the table is closed and takes effect with the next
    // opening.
    table.Close();
    table.SetExclusive(true);
    table.Open();
    Exec("INSERT INTO KV_EMPLOYEE_TABLE (EMPLOYEE_RECORD_ID) VALUES ('E1')");
    // The table is open before and after packing, and it counts the row that was inserted through
    // the database rather than through the table itself.
    pack.PackTable(table);
    EXPECT_TRUE(table.Active());
    EXPECT_EQ(table.RecordCount(), 1);
}

// ---- the windows ---------------------------------------------------------------------------------

class PurgeWindowTest : public PurgeTest {
protected:
    void SetUp() override {
        PurgeTest::SetUp();
        Form = CreateForm<TDeleteDataForm>(nullptr);
        Form->Show();
    }
    // The window is freed before the base class takes the database down. Form is still null if
    // SetUp stopped before creating it, and TearDown runs in that case too.
    void TearDown() override {
        if (Form)
            Form->Free();
        PurgeTest::TearDown();
    }
    // Options are numbered from 1 as in the tests' calls, while the radio group counts from 0:
    // Choose(6) selects item 5.
    void Choose(int option) { Form->RadioGroup1->SetItemIndex(option - 1); }
    TDeleteDataForm* Form = nullptr;
};

TEST_F(PurgeWindowTest, YearWindowRefusesThenDeletesAndIsKept) {
    FillYearRows();
    Form->Button_ok->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"必须选择一个删除选项"});
    EXPECT_EQ(Form->GroupName, "系统管理");
    EXPECT_EQ(Form->ProgramName, "过时数据删除");

    Boxes.Clear();
    Choose(6);
    // One dialog session covers three attempts. An empty year and "202" are each refused with
    // their own message and leave the dialog open, then "2023" is accepted and the deletion runs.
    OnNextModal<TYearForm>([](TYearForm* f) {
        f->Button_ok->Click();
        f->YearEdit->SetText("202");
        f->Button_ok->Click();
        f->YearEdit->SetText("2023");
        QTest::keyClick(f->YearEdit, Qt::Key_Escape);  // Esc presses OK
    });
    Form->Button_ok->Click();
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"必须输入删除数据的年份", "错误的年份,正确的年份如2000年是:“2000”",
                                                   "数据成功删除"}));
    EXPECT_EQ(Count("KV_CLIENT_PHONE_TABLE"), 1);
    EXPECT_EQ(OutsideWrite(DM->MainDatabase->FilePath()), TOutsideWrite::Refused);  // after the pack
    EXPECT_EQ(Form->KVThread->Caption, "正在删除数据.....");
    // The year dialog outlives its first use, which is why the second opening below still shows
    // 2023.
    ASSERT_NE(Form->YearForm, nullptr);

    Boxes.Clear();
    Choose(7);
    QString kept;
    OnNextModal<TYearForm>([&](TYearForm* f) {
        kept = f->YearEdit->Text();
        f->Button_Close->Click();
    });
    Form->Button_ok->Click();
    EXPECT_EQ(kept, "2023");
    EXPECT_TRUE(Boxes.Shown.empty());
    // Closing the dialog cancels the stocktaking option, so its three rows remain and no message
    // appears.
    EXPECT_EQ(Count("KV_ENDPRODUCT_CHECK_TABLE"), 3);
}

TEST_F(PurgeWindowTest, ConfirmationsAndPickersCancelSilently) {
    Exec("INSERT INTO KV_EMPLOYEE_TABLE (EMPLOYEE_RECORD_ID) VALUES ('E1')");
    AddYearTables("2023");
    AddYearTables("2024");
    Choose(8);
    Form->Button_ok->Click();  // answered No
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"是否删除全部员工资料 ?"});
    EXPECT_EQ(Count("KV_EMPLOYEE_TABLE"), 1);

    Boxes.Clear();
    Choose(2);
    QString listed;
    // The years were added oldest first but are listed newest first, so accepting the picker
    // without moving the selection means 2024.
    OnNextModal<TSelectSumPayMoneyYearForm>([&](TSelectSumPayMoneyYearForm* f) {
        for (int i = 0; i < f->KVTreeView->Items().Count(); ++i)
            listed += f->KVTreeView->Items().Item(i)->Text() + ";";
        QTest::keyClick(f->KVTreeView, Qt::Key_Escape);  // Esc presses OK on the newest year
    });
    // Queues a yes for the confirmation; the employee question earlier had no queued answer and
    // counted as no.
    Boxes.Answers = {true};
    Form->Button_ok->Click();
    EXPECT_EQ(listed, "2024;2023;");
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"日结年份: 2024\r\n是否删除该日结年份的收费数据 ?", "数据成功删除"}));
    EXPECT_EQ(Value("SELECT group_concat(SUM_YEAR) FROM KV_SUM_YEAR_TABLE"), "2023");
    EXPECT_FALSE(DM->MainDatabase->TableExists("KV_2024_SELL_MASTER_TABLE"));
}

TEST_F(PurgeWindowTest, AllDataTakesTheAttachmentFolderAndOnlyTheTablesOfSettlementYears) {
    ProgramDirectory = DataFolder + "/program";
    const QString attachment = DataFilePath("F240101120000");
    ASSERT_FALSE(attachment.isEmpty());
    QFile(attachment).open(QIODevice::WriteOnly);
    AddYearTables("2024");
    AddYearTables("24");  // a row that is no year: its table is not the purge's
    Choose(9);
    Boxes.Answers = {true};
    Form->Button_ok->Click();
    EXPECT_EQ(Boxes.LastText(), "数据成功删除");
    EXPECT_FALSE(QDir(DataFileFolder(false)).exists());
    EXPECT_FALSE(DM->MainDatabase->TableExists("KV_2024_SELL_DETAIL_TABLE"));
    EXPECT_TRUE(DM->MainDatabase->TableExists("KV_24_SELL_MASTER_TABLE"));
    // Both rows leave the year list, including 24, although the tables of 24 stay in place.
    EXPECT_EQ(Count("KV_SUM_YEAR_TABLE"), 0);
}

TEST_F(PurgeWindowTest, TheYearPickerRefusesWithoutAYear) {
    // The picker's messages are read from this local presenter and not from the fixture's Boxes.
    RecordingPresenter boxes;
    auto* picker = CreateForm<TSelectSumPayMoneyYearForm>(nullptr);
    EXPECT_EQ(picker->KVTreeView->Items().Count(), 0);
    // The refused OK leaves the picker open, so the handler has to close it; otherwise ShowModal
    // would not return.
    OnNextModal<TSelectSumPayMoneyYearForm>([](TSelectSumPayMoneyYearForm* f) {
        f->Button_ok->Click();
        f->Close();
    });
    EXPECT_EQ(picker->ShowModal(), mrCancel);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{"必须选择一个日结年份节点"});
    picker->Free();
}

// The second argument says whether other windows are open and is tried first, followed by the
// administrator check. Neither refusal opens the delete window.
TEST_F(PurgeWindowTest, TheCommandRefusesOthersAndClearsItsFlag) {
    bool maintenance = false;
    DeleteDataCommand(nullptr, true, maintenance);
    CurrentUserIsAdmin = false;
    DeleteDataCommand(nullptr, false, maintenance);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"请先关闭其它的窗口", "只有系统管理员才能有批量删除数据的权限"}));
    CurrentUserIsAdmin = true;
    bool flagWhileOpen = false;
    OnNextModal<TDeleteDataForm>([&](TDeleteDataForm* f) {
        // The flag can be seen set only from inside the modal window, because the command clears
        // it before returning.
        flagWhileOpen = maintenance;
        f->Button_Close->Click();
    });
    DeleteDataCommand(nullptr, false, maintenance);
    EXPECT_TRUE(flagWhileOpen);
    EXPECT_FALSE(maintenance);
    // The window gave up KeepConnection as it closed; the database keeps its lock all the same.
    EXPECT_FALSE(DM->MainDatabase->KeepConnection());
    EXPECT_EQ(Count("KV_EMPLOYEE_TABLE"), 0);
    EXPECT_EQ(OutsideWrite(DM->MainDatabase->FilePath()), TOutsideWrite::Refused);
}

}  // namespace
