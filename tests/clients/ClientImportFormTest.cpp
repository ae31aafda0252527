/*
 * Tests the import window and its column map dialog on top of the query fixture, from choosing a
 * workbook to the closing message. A run goes through OpenWorkbook, the Ok button, the map dialog,
 * a yes/no question and the row import, with an error list if rows were refused. Since the dialogs
 * run inside the click on Ok, their handlers and the answers in Boxes are prepared beforehand, and
 * what they see is copied into local variables for checking afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <xlsxwriter.h>

#include "ClientImportFixture.h"
#include "DialogAnswers.h"
#include "ErrorMsgFormUnit.h"
#include "ModalDriver.h"
#include "SelectClientExcelFieldFormUnit.h"
#include "SelectClientExcelIntoFormUnit.h"

namespace {

// CLIENT_FIXTURES has to be defined by the build as a quoted string, because it is joined to the
// file name as adjacent literals.
const QString Fixture = QStringLiteral(CLIENT_FIXTURES "/clients.xls");

// Adds the window to the prepared client query. The window gets the target region and a plain
// pointer to the fixture's query, so it must not outlive that query.
class ImportWindow : public ClientImportTest {
protected:
    void SetUp() override {
        ClientImportTest::SetUp();
        // Adds a date field to the layout so that the map dialog can offer it. It comes after the
        // base SetUp, which creates the default layout in an empty table; a row already there
        // would get in the way of that.
        Exec("INSERT INTO SYS_CLIENT_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
             "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER) VALUES ('CLIENT_DATE_FIELD1', '送水日期', 'Date', 0, "
             "10, 'D', 8)");
        Form = CreateForm<TSelectClientExcelIntoForm>(nullptr);
        Form->TargetRegionCode = QStringLiteral("001");
        Form->TargetRegionName = QStringLiteral("东区");
        Form->ClientQuery = Query.get();
    }
    void TearDown() override {
        // Deleted before the base TearDown resets the query the window points to. A test may
        // already have deleted the window; the QPointer is then null and this does nothing.
        delete Form.data();
        ClientImportTest::TearDown();
    }
    // PressNothing leaves the dialog open, so that the caller can go on working in it.
    enum TThen { PressOk, PressClose, PressNothing };
    // Chooses the pairs in the map dialog's combos, then presses Ok or Close.
    static void ChoosePairs(TSelectClientExcelFieldForm* map, const std::vector<std::pair<QString, QString>>& pairs,
                            TThen then = PressOk) {
        // Both combos are set before the button adds them as a pair. A refused pair only shows a
        // message, so the loop carries on with the next one.
        for (const auto& [excel, client] : pairs) {
            map->KVComboBox1->SetText(excel);
            map->KVComboBox2->SetText(client);
            map->Button_Right1->Click();
        }
        if (then != PressNothing)
            (then == PressOk ? map->Button_ok : map->Button_Close)->Click();
    }
    int Clients() { return Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE"); }

    QPointer<TSelectClientExcelIntoForm> Form;
    TDialogAnswers Dialogs;
};

TEST_F(ImportWindow, AFileTheReadersCannotOpenGivesTheOpeningError) {
    QFile text(Home.filePath("信件.doc"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a workbook");
    text.close();
    // A workbook whose FOOTER record claims 128 bytes instead of 5.
    const QString damaged = QStringLiteral(CLIENT_FIXTURES "/clients_damaged.xls");
    // One cell in the sheet's far corner.
    const QString corner = Home.filePath("corner.xlsx");
    // The writer counts rows and columns from 0, so cell 1048575, 16383 makes a sheet of 1048576
    // rows and 16384 columns, the very numbers in the expected message. A single cell is enough to
    // exceed the 65536 by 256 limit.
    lxw_workbook* book = workbook_new(QFile::encodeName(corner).constData());
    worksheet_write_string(workbook_add_worksheet(book, nullptr), 1048575, 16383, "x", nullptr);
    // Closing is what writes the file, so a failure here would turn this case into another missing
    // file.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    // The second member is the extra line expected after the general error; it is empty where the
    // window gives no further reason.
    const std::pair<QString, QString> cases[] = {
        {text.fileName(), {}},
        {Home.filePath("missing.xlsx"), {}},
        {damaged, {}},
        {corner, QStringLiteral("\r\n工作表有1048576行16384列,超出导入能用的65536行256列")},
    };
    for (const auto& [path, reason] : cases) {
        Boxes.Clear();
        EXPECT_FALSE(Form->OpenWorkbook(path));
        EXPECT_EQ(Boxes.LastText(), QStringLiteral("Excel文件:") + path +
                                        QStringLiteral("\r\n该文件打开过程发生错误,数据不能导入") + reason);
        // A failed opening shows the second grid in place of the sheet's grid. isVisibleTo
        // compares with the form, so it works even though the form itself is not on screen.
        EXPECT_TRUE(Form->DBGrid2->isVisibleTo(Form));
        EXPECT_FALSE(Form->DBGrid1->isVisibleTo(Form));
        Boxes.Clear();
        // After a failed opening the message says that no file is open, which differs from the one
        // for a path that was never chosen.
        Form->Button_ok->Click();
        EXPECT_EQ(Boxes.LastText(), QStringLiteral("没有打开Excel文件"));
    }
}

TEST_F(ImportWindow, StartIsRefusedWithoutAPathOrWithAnEmptySheet) {
    Form->Button_ok->Click();
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("必须选择要导入客户资料的Excel文件"));
    // A sheet with only its caption row opens without error, but it holds no records, so the
    // refusal comes at Ok and not at opening.
    ASSERT_TRUE(Form->OpenWorkbook(WriteSheet({{QStringLiteral("客户名称")}})));
    Form->Button_ok->Click();
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("Excel文件里没有客户资料"));
}

TEST_F(ImportWindow, TheFileDialogOffersBothLetterCasesAndOpensTheSheet) {
    QString filter;
    // The filter is read while the dialog is up, and returning true accepts the file name set
    // here.
    Dialogs.Next<TOpenDialog>([&](TOpenDialog& d) {
        filter = d.Filter();
        d.SetFileName(Fixture);
        return true;
    });
    Form->KVComboEdit1->ButtonClick();
    EXPECT_EQ(Form->OpenDialog1->Title(), QStringLiteral("选择记录客户资料的Excel文件"));
    // Where file names are case sensitive, a pattern in one letter case would hide files whose
    // extension is written in the other.
    EXPECT_TRUE(filter.contains("*.xlsx") && filter.contains("*.XLSX") && filter.contains("*.doc") &&
                filter.contains("*.DOC"))
        << filter.toStdString();
    EXPECT_EQ(Form->KVComboEdit1->Text(), Fixture);
    ASSERT_NE(Form->Sheet(), nullptr);
    EXPECT_EQ(Form->Sheet()->RecordCount(), 4);
    EXPECT_EQ(Form->Sheet()->Fields(0)->DisplayWidth(), 15);
    EXPECT_TRUE(Form->DBGrid1->isVisibleTo(Form));
    // The bar's maximum is the number of records, 4, so the caption row is not counted.
    EXPECT_EQ(Form->ProgressBar1->Max(), 4);
}

TEST_F(ImportWindow, TheCommittedWorkbookIsImportedThroughTheMapAndTheBadDateIsListed) {
    ASSERT_TRUE(Form->OpenWorkbook(Fixture));
    QStringList listed;
    // The error list's handler is queued first although the map dialog opens before it: rows can
    // be refused only once the map is chosen and the import runs.
    OnNextModal<TErrorMsgForm>([&](TErrorMsgForm* list) {
        listed = list->Memo1->Lines().List();
        list->Button_Close->Click();
    });
    QStringList offered;
    OnNextModal<TSelectClientExcelFieldForm>([&](TSelectClientExcelFieldForm* map) {
        offered = map->KVComboBox1->Items().List();
        ChoosePairs(map, {{"客户名称", "客户名称"}, {"联系电话", "联系电话"}, {"送水日期", "送水日期"},
                          {"客户地址", "客户地址"}});
    });
    // Answers the question whether to start; it must be in place before the click.
    Boxes.Answers = {true};
    Form->Button_ok->Click();

    // Every caption of the sheet is offered, including the last one, which is then left out of the
    // map.
    EXPECT_EQ(offered, (QStringList{"客户名称", "联系电话", "送水日期", "客户地址", "不导入"}));
    ASSERT_GE(Boxes.Texts().size(), 2u);
    EXPECT_EQ(Boxes.Texts().front(), QStringLiteral("是否开始导入 ?"));
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("客户资料导入完成"));
    EXPECT_EQ(Form->ModalResult(), mrOk);
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("王五"), QStringLiteral("钱七")}));
    EXPECT_EQ(Value("SELECT CLIENT_PHONE || '|' || CLIENT_DATE_FIELD1 || '|' || CLIENT_ADD FROM KV_CLIENT_TABLE "
                    "WHERE CLIENT_NAME = '王五'"),
              QStringLiteral("13812345678|2024-03-05|东一路1号"));
    ASSERT_GE(listed.size(), 4);
    // A refused row is listed by its name, its second cell and its third cell; the lines after
    // that give the reason.
    EXPECT_EQ(listed.mid(0, 3), (QStringList{QStringLiteral("客户资料:赵六"), "222", "abc"}));
    // The bar is back at 0 once the run is over, ready for another one.
    EXPECT_EQ(Form->ProgressBar1->Position(), 0);
    // The map is kept for the next import.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_INTO_CLIENT_FIELD_TABLE"), 4);
}

TEST_F(ImportWindow, ClosingTheMapDialogClosesTheImportWindowWithoutImporting) {
    ASSERT_TRUE(Form->OpenWorkbook(Fixture));
    OnNextModal<TSelectClientExcelFieldForm>(
        [&](TSelectClientExcelFieldForm* map) { ChoosePairs(map, {{"客户名称", "客户名称"}}, PressClose); });
    Form->Button_ok->Click();
    // The window still ends with mrOk although nothing was imported, so its result does not tell a
    // caller that clients were stored. The pair just chosen is dropped, and the start question is
    // never asked.
    EXPECT_EQ(Form->ModalResult(), mrOk);
    EXPECT_EQ(Clients(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_INTO_CLIENT_FIELD_TABLE"), 0);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ImportWindow, TheMapDialogRefusesRepeatsAndAnEmptyMapAndPairsItsLists) {
    // The second pair names a field outside the layout, so the dialog lists only the first one,
    // while both rows are in the table.
    Map({{"客户地址", "CLIENT_ADD"}, {"旧列", "CLIENT_TEXT_FIELD9"}});
    ASSERT_TRUE(Form->OpenWorkbook(Fixture));
    QStringList texts, shownPairs;
    int pairedRow = -1;
    bool stayedOpen = false;
    OnNextModal<TSelectClientExcelFieldForm>([&](TSelectClientExcelFieldForm* map) {
        shownPairs = map->KVListBox1->Items().List();
        EXPECT_FALSE(map->KVComboBox2->Items().List().contains(QStringLiteral("客户区域")));
        // The first pair is added, giving two entries. The second repeats a workbook column and
        // the third a client field, so each of them yields one refusal.
        ChoosePairs(map, {{"客户名称", "客户名称"}, {"客户名称", "联系电话"}, {"联系电话", "客户名称"}}, PressNothing);
        // Selecting row 1 in one list has to select row 1 in the other, because a pair is held as
        // two entries at the same position.
        map->KVListBox2->SetItemIndex(1);
        map->KVListBox2->Click();
        pairedRow = map->KVListBox1->ItemIndex();
        // The two presses remove the pairs one at a time, so Ok meets an empty map and keeps the
        // dialog open with mrNone.
        map->SpeedButton1->Click();
        map->KVListBox1->SetItemIndex(0);
        map->KVListBox1->Click();
        map->SpeedButton1->Click();
        map->Button_ok->Click();
        stayedOpen = map->ModalResult() == mrNone;
        for (const QString& text : Boxes.Texts())
            texts << text;
        map->Button_Close->Click();
    });
    Form->Button_ok->Click();
    EXPECT_EQ(shownPairs, QStringList{"客户地址"});
    EXPECT_EQ(pairedRow, 1);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("已有此项EXCEL导入字段"), QStringLiteral("已有此项客户资料导入字段"),
                                  QStringLiteral("没有设置要导入的字段")}));
    EXPECT_TRUE(stayedOpen);
    // Both stored rows survive: removing pairs in the dialog does not touch the table unless the
    // map is accepted.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_INTO_CLIENT_FIELD_TABLE"), 2);
}

TEST_F(ImportWindow, TheListsEntrySwapsTheChecksWhileTheWindowIsOpen) {
    // ShowClientExcelImport creates a window of its own, so the fixture's one is removed first.
    delete Form.data();
    // The fixture gives the query the import's checks. The list's three are put in here, so that
    // the drop to one while the window is open can be seen.
    Query->SetCheckData(std::make_shared<TCheckDataArray>(MakeClientChecks()));
    size_t checksWhileOpen = 0;
    QString region;
    OnNextModal<TSelectClientExcelIntoForm>([&](TSelectClientExcelIntoForm* window) {
        checksWhileOpen = Query->CheckData()->size();
        region = window->TargetRegionCode;
        EXPECT_EQ(window->ClientQuery, Query.get());
        EXPECT_EQ(window->Caption(), QStringLiteral("客户资料从Excel文件导入窗口"));
        window->Button_Close->Click();
    });
    int restored = 0;
    // The callback puts the list's checks back. It has to run exactly once, and the query ends
    // with three checks again.
    ShowClientExcelImport(Query.get(), "002", QStringLiteral("西区"), [&] {
        ++restored;
        Query->SetCheckData(std::make_shared<TCheckDataArray>(MakeClientChecks()));
    });
    EXPECT_EQ(checksWhileOpen, 1u);
    EXPECT_EQ(region, "002");
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(Query->CheckData()->size(), 3u);
}

}  // namespace
