// The documents of a payment: stored under "SMF" ids keyed by the record id alone, the header
// line, the saved columns shared with the bill documents, and deleting a payment with them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AttachmentStoreUnit.h"
#include "DialogAnswers.h"
#include "EditStockMoneyFileFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "KVNDBGridUnit.h"
#include "ModalDriver.h"
#include "PaymentFixture.h"
#include "SelectStockMoneyFileFormUnit.h"
#include "SharedState.h"

namespace {

// Runs the payment documents window and the deletion of payments against real files in two
// temporary directories. Program serves as the program directory, where stored copies land under
// DataFile, and Chosen holds the files a user would pick. Documents are added through the list and
// its editor, so the database row and the file copy are both made by the code under test. The
// deletion test writes rows and copies directly instead, to get combinations the editor would not
// give.
class PaymentDocumentsTest : public PaymentFixture {
protected:
    void SetUp() override {
        RegisterGridLayoutSchema();
        PaymentFixture::SetUp();
        ASSERT_TRUE(Program.isValid() && Chosen.isValid());
        // A global that decides where copies are written; pointing it at the temporary directory
        // keeps them out of any real data directory.
        ProgramDirectory = Program.path();
        ProviderNameCaption = QStringLiteral("厂商名称");
        StockPayDateCaption = QStringLiteral("付款日期");
        Rights.Add = true;
    }
    // Adds one document through the list's editor, choosing a new file with Bytes.
    void AddDocument(TSelectStockMoneyFileForm* list, const QString& name, const QByteArray& bytes) {
        const QString path = Chosen.filePath(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes the bytes to disk before the editor gets to read the file.
        f.close();
        // The editor's handler has to be queued before the add button is clicked at the end,
        // because that click opens the editor modally and returns only once it is closed.
        OnNextModal<TEditAttachmentForm>([&](TEditAttachmentForm* editor) {
            EXPECT_EQ(editor->Caption(), "产品采购付款相关电子文档保存窗口");
            // Returning true accepts the open dialog with the chosen path, and it is queued ahead
            // of the button click that opens it.
            Dialogs.Next<TOpenDialog>([path](TOpenDialog& d) {
                d.SetFileName(path);
                return true;
            });
            editor->KVDBComboEdit1ButtonClick(editor->KVDBComboEdit1);
            // Save is pressed only while the dataset still holds an open edit or insert; in browse
            // state there is nothing left to post.
            if (editor->EditDataSet->State() != dsBrowse)
                editor->button_save->Click();
            editor->SetModalResult(mrCancel);
        });
        list->button_add->Click();
    }
    // A copy is named by its file record id alone, without the title or extension of the chosen
    // file.
    QString Copy(const QString& id) const { return Program.filePath("DataFile/" + id); }

    QTemporaryDir Program, Chosen;
    TDialogAnswers Dialogs;
    TProgramRights Rights;
};

}  // namespace

TEST_F(PaymentDocumentsTest, TheListOpensFromThePaymentStoresSmfDocumentsAndSharesTheBillColumns) {
    // With no query there is no payment, so a message is shown and no list opens; that is why no
    // modal handler is queued yet.
    ShowPaymentDocuments(nullptr, Rights);
    EXPECT_EQ(Boxes.LastText(), "没有产品采购付款记录,不能有产品采购付款相关电子文档");

    // Values are copied out of the list while it is open, since the checks on them run after the
    // window has closed.
    QString header, layoutKey, layoutTable;
    OnNextModal<TSelectStockMoneyFileForm>([&](TSelectStockMoneyFileForm* list) {
        EXPECT_EQ(list->Caption(), "产品采购付款相关电子文档保存浏览窗口");
        EXPECT_EQ(list->Name(), "SelectStockMoneyFileForm");
        header = list->LabelHeader->Caption();
        auto* grid = dynamic_cast<TKVNDBGrid*>(list->DBGrid);
        layoutKey = grid->LayoutFormName;
        layoutTable = grid->LayoutTableName;
        // Cleared so that the message from the null query above cannot be taken for the one the
        // edit button gives on an empty list.
        Boxes.Clear();
        list->button_edit->Click();
        EXPECT_EQ(Boxes.LastText(), "没有电子文档资料");
        AddDocument(list, QStringLiteral("收据.txt"), "receipt");
        AddDocument(list, QStringLiteral("发票.txt"), "invoice");
        list->SetModalResult(mrCancel);
    });
    ShowPaymentDocuments(Query, Rights);
    EXPECT_EQ(header, "厂商名称:甲厂  付款日期:2024-03-05");
    EXPECT_EQ(layoutKey, "SelectStockEndproductFileForm");
    EXPECT_EQ(layoutTable, "SYS_SELECT_STOCK_FILE_TABLE");
    auto rows = OpenSqlQuery(MainDatabaseName, "SELECT FILE_RECORD_ID, STOCK_PAY_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER "
                                               "FROM KV_STOCK_MONEY_MASTER_FILE_TABLE ORDER BY FILE_ORDER");
    ASSERT_EQ(rows->RecordCount(), 2) << Boxes.LastText().toStdString();
    // Rows are read by FILE_ORDER, so the counter checks that the first document got 1 and the
    // second 2.
    for (int order = 1; !rows->Eof(); rows->Next(), ++order) {
        const QString id = rows->Fields(0)->AsString();
        // Three letters plus twelve more characters make 15. The payment's own id has no prefix,
        // and it is the only link from the document row to its payment.
        EXPECT_TRUE(id.startsWith("SMF") && id.size() == 15) << id.toStdString();
        EXPECT_EQ(rows->Fields(1)->AsString(), "240301000001");
        EXPECT_EQ(rows->Fields(3)->AsInteger(), order);
        EXPECT_TRUE(QFile::exists(Copy(id)));
    }

    // Without a provider name only the date heads the list.
    TSelectStockMoneyFileForm list(nullptr);
    // This payment has no documents, so the list is empty even though the first payment has two by
    // now.
    list.PayRecordID = "240301000003";
    list.PayDate = "2024-03-09";
    list.Show();
    EXPECT_EQ(list.LabelHeader->Caption(), "付款日期:2024-03-09");
    EXPECT_EQ(list.Query->RecordCount(), 0);
}

TEST_F(PaymentDocumentsTest, DeletingAPaymentTakesItsDocumentsAndTheCopiesOfOrphans) {
    // One row for each outcome: a titled and an untitled document of the payment to be deleted, an
    // orphan whose payment GONE does not exist, and a document of another payment.
    Exec("INSERT INTO KV_STOCK_MONEY_MASTER_FILE_TABLE (FILE_RECORD_ID, STOCK_PAY_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('SMF240301000001', '240301000001', 'a.txt', 1), ('SMF240301000002', '240301000001', '', 2), "
         "('SMF240301000009', 'GONE', 'old.txt', 1), ('SMF240301000003', '240301000002', 'b.txt', 1)");
    ASSERT_TRUE(QDir().mkpath(Program.filePath("DataFile")));
    // Every row gets a file, the untitled one included, so the test can tell which copies are
    // removed. Each QFile closes at the end of its pass.
    for (const char* id : {"SMF240301000001", "SMF240301000002", "SMF240301000009", "SMF240301000003"}) {
        QFile f(Copy(id));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // One sweep object is shared by the BeforeDelete handler, which holds it by reference, and by
    // DeletePayment, so it has to stay alive through every delete below.
    TAttachmentSweep sweep(StockMoneyAttachmentOwner());
    Query->BeforeDelete = [&sweep](TDataSet* ds) { SweepPaymentDocuments(ds, sweep); };

    // A failing statement anywhere: nothing goes, the message comes after the rollback.
    for (const char* trigger :
         {"CREATE TRIGGER T BEFORE DELETE ON KV_STOCK_MONEY_MASTER_FILE_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END",
          "CREATE TRIGGER T BEFORE DELETE ON KV_STOCK_PAY_MONEY_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END"}) {
        // The first trigger stops the delete of the document rows, the second that of the payment
        // row. In both cases rows and files must all survive, so copies may go only after the
        // database work has succeeded.
        SCOPED_TRACE(trigger);
        Exec(QString::fromLatin1(trigger));
        const QStringList before = Snapshot({"KV_STOCK_PAY_MONEY_TABLE", "KV_STOCK_MONEY_MASTER_FILE_TABLE"});
        Boxes.Clear();
        // Answers the confirmation with yes; it is set again for every attempt.
        Boxes.Answers = {true};
        // An abort is accepted but not required; the checks after it decide the outcome.
        try {
            DeletePayment(Query, UpdateSQL1, sweep);
        } catch (const EAbort&) {
        }
        EXPECT_EQ(Snapshot({"KV_STOCK_PAY_MONEY_TABLE", "KV_STOCK_MONEY_MASTER_FILE_TABLE"}), before);
        for (const char* id : {"SMF240301000001", "SMF240301000002", "SMF240301000009", "SMF240301000003"})
            EXPECT_TRUE(QFile::exists(Copy(id))) << id;
        EXPECT_FALSE(Boxes.Shown.empty());
        // Both triggers are named T, and the successful delete below needs neither in place.
        Exec("DROP TRIGGER T");
    }

    Boxes.Answers = {true};
    DeletePayment(Query, UpdateSQL1, sweep);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_RECORD_ID = '240301000001'"), 0);
    // Both rows of the deleted payment are gone, the untitled one too. The other payment's row and
    // the orphan's row remain.
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(FILE_RECORD_ID) FROM (SELECT FILE_RECORD_ID FROM "
                    "KV_STOCK_MONEY_MASTER_FILE_TABLE ORDER BY 1)"),
              "SMF240301000003,SMF240301000009");
    EXPECT_FALSE(QFile::exists(Copy("SMF240301000001")));
    EXPECT_FALSE(QFile::exists(Copy("SMF240301000009"))) << "an orphan's copy goes, its row stays";
    EXPECT_TRUE(QFile::exists(Copy("SMF240301000002"))) << "an untitled row names no copy";
    EXPECT_TRUE(QFile::exists(Copy("SMF240301000003")));
}
