// A purchase bill's documents opened from the list, and the delete of a bill with its lines and
// documents as one transaction, also when any of its statements fails.
#include <gtest/gtest.h>

#include <QFile>

#include "AttachmentWindowRoad.h"
#include "DialogAnswers.h"
#include "EditStockEndproductFileFormUnit.h"
#include "SelectStockEndproductFileFormUnit.h"
#include "StockBillListFixture.h"

namespace {

class StockBillDocuments : public StockBillListTest {
protected:
    // Returns the full path. The file is closed when the local object goes, so the bytes are on
    // disk before the caller uses the path. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    QString WriteFile(const char* name, const char* bytes) {
        QFile file(Home.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A stored document of a bill, with its copy.
    void Document(const char* id, const char* bill, int order) {
        Exec(QStringLiteral("INSERT INTO KV_STOCK_MASTER_FILE_TABLE (FILE_RECORD_ID, BILL_RECORD_ID, FILE_TITLE_NAME, "
                            "FILE_ORDER) VALUES ('%1', '%2', 'a.txt', %3)")
                 .arg(QLatin1String(id), QLatin1String(bill))
                 .arg(order));
        // The copy lies in DataFile under the record id alone, without the title or an extension.
        // Row and copy belong together, and the delete tests watch both.
        QFile copy(Copy(id));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("doc");
    }
    QString Copy(const char* id) const { return Home.filePath(QStringLiteral("DataFile/") + QLatin1String(id)); }
    // Puts bills, number of lines, documents and the presence of three copies into one text, so a
    // single comparison shows whether anything changed. Once B1 is deleted it reads
    // B2,B3|0|SEF9|none|none|copy.
    QString State() const {
        QStringList parts;
        for (const char* sql : {"SELECT group_concat(BILL_RECORD_ID) FROM KV_STOCK_MASTER_TABLE",
                                "SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE",
                                "SELECT group_concat(FILE_RECORD_ID) FROM KV_STOCK_MASTER_FILE_TABLE"})
            parts << SqlValueText(QString::fromLatin1(sql));
        for (const char* id : {"SEF1", "SEF2", "SEF9"})
            parts << (QFile::exists(Copy(id)) ? "copy" : "none");
        return parts.join(QLatin1Char('|'));
    }
    TDialogAnswers Dialogs;
};

TEST_F(StockBillDocuments, TheBillsDocumentsKeepTheirIdsTitleAndGridKeyAndTwoAddedInOneSecondBothStay) {
    Grant();
    Open();
    ASSERT_TRUE(At("B1"));
    const QString path = WriteFile("bill.pdf", "pdf bytes");
    bool shown = false;
    OnNextModal<TSelectAttachmentForm>([&](TSelectAttachmentForm* list) {
        shown = true;
        EXPECT_EQ(list->Caption(), "产品采购单电子文档保存浏览窗口");
        EXPECT_EQ(list->Name(), "SelectStockEndproductFileForm");
        EXPECT_EQ(list->LabelHeader->Caption(), "单据编号:0001  单据日期:2024-03-01  厂商名称:甲厂");
        EXPECT_EQ(list->button_find->Caption(), "浏览电子文档");
        auto* grid = dynamic_cast<TKVNDBGrid*>(list->DBGrid);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->LayoutFormName, "SelectStockEndproductFileForm");
        EXPECT_EQ(grid->LayoutTableName, "SYS_SELECT_STOCK_FILE_TABLE");
        EXPECT_EQ(AddAttachmentAsUser(list, Dialogs, path), "1");
        // The same file again at once. Copies are named by record id, so two equal ids would leave
        // one copy for two documents.
        EXPECT_EQ(AddAttachmentAsUser(list, Dialogs, path), "2");
        list->button_close->Click();
    });
    Form->SpeedButton4->Click();
    ASSERT_TRUE(shown);
    // Built without being shown, only to read its caption and size.
    std::unique_ptr<TEditStockEndproductFileForm> editor(CreateForm<TEditStockEndproductFileForm>(nullptr));
    EXPECT_EQ(editor->Caption(), "产品采购单电子文档保存窗口");
    EXPECT_EQ(editor->ClientWidth(), 807);
    EXPECT_EQ(editor->ClientHeight(), 183);
    EXPECT_TRUE(Form->SpeedButton4->Enabled());
    const auto rows = OpenSqlQuery(MainDatabaseName, "SELECT FILE_RECORD_ID, FILE_TITLE_NAME FROM "
                                                     "KV_STOCK_MASTER_FILE_TABLE WHERE BILL_RECORD_ID = 'B1'");
    QStringList ids;
    for (; !rows->Eof(); rows->Next()) {
        ids << rows->Fields(0)->AsString();
        EXPECT_EQ(rows->Fields(1)->AsString(), "bill.pdf");
        EXPECT_TRUE(QFile::exists(Copy(rows->Fields(0)->AsString().toLatin1().constData())));
    }
    // Must stop the test on a wrong count, because the next line reads both entries by index.
    ASSERT_EQ(ids.size(), 2);
    EXPECT_NE(ids[0], ids[1]);
    for (const QString& id : ids) {
        EXPECT_TRUE(id.startsWith("SEF")) << id.toStdString();
        // SEF and twelve more characters.
        EXPECT_EQ(id.size(), 15) << id.toStdString();
    }
}

TEST_F(StockBillDocuments, WithoutTheAddRightTheDocumentsAreOnlyViewed) {
    Grant({"BROWSE_RIGHT", "PRINT_RIGHT"});
    Document("SEF1", "B1", 1);
    Open();
    ASSERT_TRUE(At("B1"));
    // Stays empty if the window never opens, so the comparison at the end also proves that it was
    // shown.
    QString buttons;
    OnNextModal<TSelectAttachmentForm>([&](TSelectAttachmentForm* list) {
        buttons = AttachmentListButtons(list);
        list->button_close->Click();
    });
    Form->SpeedButton4->Click();
    EXPECT_EQ(buttons, "-新增[F5] -编辑[F6] -删除[F7] -保存[F8] -取消[F9] +浏览电子文档 +关闭[F12]");
}

TEST_F(StockBillDocuments, DeletingABillRemovesItsDocumentsLinesAndHeaderAndTheCopiesAfterTheCommit) {
    Grant();
    Document("SEF1", "B1", 1);
    Document("SEF2", "B1", 2);
    // A document of another bill, which must survive with its copy.
    Document("SEF9", "B3", 1);
    Open();
    ASSERT_TRUE(At("B2"));
    Press(Form->button_delete);  // verified: refused by the status lock
    EXPECT_EQ(Stored("STATUS", "B2"), "已审核");

    ASSERT_TRUE(At("B1"));
    // The yes to the question the delete asks, queued before the press because the question comes
    // up inside it.
    Boxes.Answers.push_back(true);
    Press(Form->button_delete);
    // The line count is 0 because the lines in the test data all belong to B1. SEF1 and SEF2 are
    // gone as rows and as files; SEF9 keeps both.
    EXPECT_EQ(State(), "B2,B3|0|SEF9|none|none|copy");
    EXPECT_EQ(Listed(), QStringList({"B2", "B3"}));
}

TEST_F(StockBillDocuments, AFailureAtAnyStatementOfTheDeleteChangesNothing) {
    Grant();
    Document("SEF1", "B1", 1);
    Document("SEF2", "B1", 2);
    Document("SEF9", "B3", 1);
    Open();
    const QString before = State();
    for (const char* table : {"KV_STOCK_MASTER_TABLE", "KV_STOCK_MASTER_FILE_TABLE", "KV_STOCK_DETAIL_TABLE"}) {
        // ABORT undoes only the failing statement and leaves the transaction open. Rows deleted by
        // earlier statements come back only if the delete rolls back, and that is what the
        // comparison with the earlier state proves. Trying the three tables in turn makes the
        // failure strike at different points.
        Exec(QStringLiteral("CREATE TRIGGER FAIL_DELETE BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'disk'); END")
                 .arg(QLatin1String(table)));
        // The bill must still be there after the failed round before, and the list has to stand on
        // it again.
        ASSERT_TRUE(At("B1"));
        Boxes.Clear();
        Boxes.Answers.push_back(true);
        Press(Form->button_delete);
        Errors.messages.clear();  // the engine's error, reported by the global handler
        EXPECT_EQ(State(), before) << table;
        // A box shown inside the transaction would keep it open for as long as the user leaves the
        // box unanswered.
        EXPECT_FALSE(Boxes.AnyShownInUnitOfWork()) << table;
        EXPECT_EQ(Listed(), QStringList({"B1", "B2", "B3"})) << table;
        // The next round creates a trigger of the same name, and this one would go on failing
        // deletes on its own table.
        Exec("DROP TRIGGER FAIL_DELETE");
    }
}

}  // namespace
