/*
 * Drives the attachment windows of a client the way a user would, for documents and pictures
 * alike, and checks the table rows, the stored copies on disk and the texts shown. Answers to
 * message boxes, choosers and file dialogs are queued first, and the button click that follows
 * uses them up, so the order of those lines matters. The system viewers are replaced by recorders
 * that only note what they were asked to open. A second fixture adds several owners and orphaned
 * rows, and checks that deleting a client takes its attachments along, or changes nothing when a
 * statement fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "AttachmentWindowRoad.h"
#include "ClientAttachmentFormsUnit.h"
#include "ClientsFixture.h"
#include "DialogAnswers.h"
#include "KVGridLayoutSchemaUnit.h"
#include "KVQueryUnit.h"
#include "UpdateSqlUnit.h"

namespace {

// An unreadable file gives the text "<missing>" rather than empty bytes, so a lost copy cannot
// compare equal to an empty one and the failure names its cause.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE leaves only this helper, so a caller goes on after a failed open. The file is closed
// when f goes out of scope, which puts the bytes on disk before the caller reads them.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

}  // namespace

class Attachments : public ClientsTest {
protected:
    void SetUp() override {
        RegisterGridLayoutSchema();
        ClientsTest::SetUp();
        // A fatal failure here skips the test body, so no test runs with paths into a folder that
        // was not created.
        ASSERT_TRUE(Program.isValid() && Temp.isValid() && Chosen.isValid());
        ProgramDirectory = Program.path();
        // TempDirectory ends in a slash and ProgramDirectory does not; the expected paths in the
        // tests rely on both forms.
        TempDirectory = Temp.path() + "/";
        // The captions are fixed here because the header text and its expected value "客户编号:K001
        // 客户名称:王五" are built from them.
        ClientIDCaption = "客户编号";
        ClientNameCaption = "客户名称";
        Exec("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_ID, CLIENT_NAME) VALUES ('C1', 'K001', '王五')");
        // Both openers are globals shared by the whole test program. They are kept here and put
        // back in TearDown, because the lambdas below capture this and must not outlive the
        // fixture.
        FDocOpener = AttachmentDocumentOpener;
        FPicViewer = AttachmentPictureViewer;
        AttachmentDocumentOpener = [this](const QString& path) { Viewed << path; };
        // A picture is recorded as path, "|" and title in one string, a document as the bare path.
        // Tests that cover both kinds therefore compare only the start of the entry.
        AttachmentPictureViewer = [this](const QString& path, const QString& title) { Viewed << path + "|" + title; };
    }
    void TearDown() override {
        AttachmentDocumentOpener = FDocOpener;
        AttachmentPictureViewer = FPicViewer;
        // The window goes before the base fixture is torn down. Deleting a null pointer does
        // nothing, so tests that opened no window pass through here too.
        delete List.data();
        ClientsTest::TearDown();
    }
    // Each call destroys the window of the call before, so a pointer kept from an earlier OpenList
    // must not be used afterwards.
    TSelectAttachmentForm* OpenList(TAttachmentKind kind, bool add = true) {
        delete List.data();
        if (kind == TAttachmentKind::Document)
            List = CreateForm<TSelectClientFileForm>(Main.get());
        else
            List = CreateForm<TSelectClientPictureForm>(Main.get());
        // Owner and rights are set before Show, because the tests read the header and the button
        // states right after it with no further call.
        List->OwnerRecordID = "C1";
        List->OwnerCode = "K001";
        List->OwnerName = "王五";
        List->Rights.Add = add;
        List->Show();
        return List;
    }
    // A file to choose, in a folder of its own.
    QString Source(const QString& name, const QByteArray& bytes) {
        const QString path = Chosen.filePath(name);
        Write(path, bytes);
        return path;
    }
    // Adds a row through the editor, choosing Path (empty: the dialog is cancelled).
    void AddThroughEditor(const QString& path, bool save = true) {
        // The handler is registered before button_add is clicked, since the editor runs modally
        // inside that click. Capturing by reference works for the same reason: path and save are
        // still alive while the handler runs.
        OnNextModal<TEditAttachmentForm>([&](TEditAttachmentForm* editor) {
            EXPECT_EQ(editor->Caption(), editor->Side().EditorCaption);
            EXPECT_EQ(editor->EditDataSet->State(), dsInsert);
            // Queued before the button that opens the file dialog is pressed. An empty path queues
            // nothing.
            Answer(path);
            editor->KVDBComboEdit1ButtonClick(editor->KVDBComboEdit1);
            // A filled title column is the sign that a file was stored, and it decides whether
            // cancel must be disabled.
            const bool stored = !editor->EditDataSet->FieldByName(editor->Side().TitleColumn)->AsString().isEmpty();
            if (stored) {
                EXPECT_FALSE(editor->button_cancel->Enabled()) << "a stored copy can only be saved";
            }
            // After a cancelled choice the record has moved from dsInsert to dsEdit, so a row
            // already exists without a file. Saving it must be refused with the NoFile text and
            // leave the record in edit.
            if (path.isEmpty() && editor->EditDataSet->State() == dsEdit) {
                editor->button_save->Click();
                EXPECT_EQ(Boxes.LastText(), editor->Side().Texts().NoFile);
                EXPECT_EQ(editor->EditDataSet->State(), dsEdit);
            }
            // A failed store can already have brought the data set back to dsBrowse, and then
            // there is nothing to save or cancel.
            if (save && editor->EditDataSet->State() != dsBrowse)
                editor->button_save->Click();
            // Reached with an open record when save is false or the save was refused; cancel ends
            // the edit, so the list is not left with a pending record.
            if (editor->EditDataSet->State() != dsBrowse)
                editor->button_cancel->Click();
            // Ends the modal loop whichever way was taken above, otherwise the click on button_add
            // would not return.
            editor->SetModalResult(mrCancel);
        });
        List->button_add->Click();
    }
    void Answer(const QString& path) {
        if (path.isEmpty())
            return;
        // The path is captured by value because the dialog opens later, from inside the editor.
        // Returning true stands for the user accepting the dialog.
        Dialogs.Next<TOpenDialog>([path](TOpenDialog& d) {
            d.SetFileName(path);
            return true;
        });
    }
    // Reads the row the cursor of the list is on, so the result depends on the last move, append
    // or delete.
    QString Field(const QString& name) { return List->Query->FieldByName(name)->AsString(); }
    // A copy is filed under its record id, without the title or its extension.
    QString CopyOf(const QString& id) { return Program.filePath("DataFile/" + id); }

    // Program holds the stored copies, Temp receives viewed and exported files, and Chosen holds
    // the files a user picks. Keeping them apart shows which step wrote a file, and each folder is
    // removed with the fixture.
    QTemporaryDir Program, Temp, Chosen;
    TDialogAnswers Dialogs;
    QStringList Viewed;
    // Becomes null by itself when the window is destroyed elsewhere, for example by its owner, so
    // the deletes in OpenList and TearDown cannot hit a freed window.
    QPointer<TSelectAttachmentForm> List;

private:
    std::function<void(const QString&)> FDocOpener;
    std::function<void(const QString&, const QString&)> FPicViewer;
};

// Store, view, export and delete of both kinds, with their texts.
TEST_F(Attachments, StoreViewExportAndDeleteBothKinds) {
    // View and Export are the chooser's answer numbers, and they are swapped between the kinds: 2
    // views a document but exports a picture, and 1 the other way round.
    const struct {
        TAttachmentKind Kind;
        QString Table, Prefix, File, ListCaption, ViewButton;
        int View, Export;
        QString Exported;
    } cases[] = {
        {TAttachmentKind::Document, "KV_CLIENT_MASTER_FILE_TABLE", "A", "合同.txt", "客户电子文档保存浏览窗口",
         "浏览电子文档", 2, 1, "电子文档成功导出到："},
        {TAttachmentKind::Picture, "KV_CLIENT_MASTER_PICTURE_TABLE", "B", "门牌.Jpeg", "客户图片保存浏览窗口", "浏览图片",
         1, 2, "图片文件成功导出到："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Table.toStdString());
        Viewed.clear();
        auto* list = OpenList(c.Kind);
        EXPECT_EQ(list->Caption(), c.ListCaption);
        EXPECT_EQ(list->button_find->Caption(), c.ViewButton);
        EXPECT_EQ(list->LabelHeader->Caption(), "客户编号:K001  客户名称:王五");
        // The content includes the file name, so the two cases store different bytes and cannot be
        // mistaken for each other.
        const QByteArray content = "content of " + c.File.toUtf8();
        AddThroughEditor(Source(c.File, content));
        // Fatal, because the following lines read fields of the current row. The last message box
        // is printed since it usually tells why no row was made.
        ASSERT_EQ(list->Query->RecordCount(), 1) << Boxes.LastText().toStdString();
        const QString id = Field(list->Side().RecordColumn);
        EXPECT_TRUE(QRegularExpression("^" + c.Prefix + "\\d{12}$").match(id).hasMatch()) << id.toStdString();
        // Joins title, running number and creator into one value, such as "合同.txt/1/张三": the first
        // row of an owner gets number 1.
        EXPECT_EQ(Value("SELECT " + list->Side().TitleColumn + " || '/' || " + list->Side().OrderColumn +
                        " || '/' || CREATE_NAME FROM " + c.Table),
                  c.File + "/1/张三");
        EXPECT_EQ(Bytes(CopyOf(id)), content);

        Choices.Answers = {c.View};
        list->button_find->Click();
        ASSERT_EQ(Viewed.size(), 1);
        // The viewer gets a file in Temp named by the title, not the stored copy named by the id.
        // Only the start is compared because a picture entry goes on with "|" and its title.
        EXPECT_TRUE(Viewed[0].startsWith(Temp.filePath(c.File))) << Viewed[0].toStdString();
        EXPECT_EQ(Bytes(Temp.filePath(c.File)), content);
        EXPECT_EQ(Choices.Asked.back().Caption, "操作选择窗口");

        const QString out = Temp.filePath("exported");
        Choices.Answers = {c.Export};
        // The save dialog must propose the stored title as the file name. The handler then picks
        // another name, so the export is seen to follow the user's choice.
        Dialogs.Next<TSaveDialog>([&](TSaveDialog& d) {
            EXPECT_EQ(d.FileName(), c.File);
            d.SetFileName(out);
            return true;
        });
        list->button_find->Click();
        EXPECT_EQ(Boxes.LastText(), c.Exported + out);
        EXPECT_EQ(Bytes(out), content);

        // The yes to the delete question has to be queued before the click that asks it.
        Boxes.Answers.push_back(true);
        list->button_delete->Click();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + c.Table), 0);
        EXPECT_FALSE(QFile::exists(CopyOf(id)));
    }
}

// The list follows the query after each stored row, so a second and third row can be added.
TEST_F(Attachments, RowsAreAddedOneAfterAnotherThroughTheWindows) {
    for (TAttachmentKind kind : {TAttachmentKind::Document, TAttachmentKind::Picture}) {
        auto* list = OpenList(kind);
        SCOPED_TRACE(list->Caption().toStdString());
        // The same source file is stored repeatedly, and three rows with the title "a.jpg" remain,
        // so equal titles under one owner are allowed. Numbers start at 1 again for pictures,
        // which have their own table.
        EXPECT_EQ(RunningNumbersAsUser(list, Dialogs, Boxes, Source("a.jpg", "JPG bytes")),
                  QStringList({"1", "2", "3", "3"}));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + list->Side().Table + " WHERE " + list->Side().TitleColumn +
                        " = 'a.jpg'"),
                  3);
    }
}

// The next number is the owner's highest plus one, not the row count plus one and not the first
// gap. With 1, 2, 3 stored, deleting 3 gives 3 again; deleting 2 then leaves 1 and 3, and the next
// is 4, where the count would give 3.
TEST_F(Attachments, RunningNumbersFollowTheHighestOfTheOwner) {
    auto* list = OpenList(TAttachmentKind::Document);
    // Number 7 belongs to C2. A highest taken over the whole table would make the first number of
    // C1 an 8.
    Exec("INSERT INTO KV_CLIENT_MASTER_FILE_TABLE (CLIENT_RECORD_ID, FILE_RECORD_ID, FILE_ORDER) VALUES ('C2', 'A9', 7)");
    const auto add = [&] {
        list->Query->AppendRecord();
        list->Query->FieldByName("CLIENT_RECORD_ID")->SetAsString("C1");
        list->Query->FieldByName("FILE_TITLE_NAME")->SetAsString("x");
        // Read before SaveRecord, so the number must already be in the record while it is being
        // added.
        const QString order = Field("FILE_ORDER");
        list->Query->SaveRecord();
        return order;
    };
    EXPECT_EQ(add(), "1") << "another owner's numbers do not count";
    EXPECT_EQ(add(), "2");
    EXPECT_EQ(add(), "3");
    list->Query->Last();
    list->Query->NoDeleteConfirm = true;
    list->Query->DeleteRecord();
    EXPECT_EQ(add(), "3");
    list->Query->Locate("FILE_ORDER", Variant(2));
    list->Query->NoDeleteConfirm = true;
    list->Query->DeleteRecord();
    EXPECT_EQ(add(), "4") << "a freed number below the highest is not given again";
}

TEST_F(Attachments, ARefusedPictureTypeKeepsTheTitleAndCopy) {
    auto* list = OpenList(TAttachmentKind::Picture);
    AddThroughEditor(Source("a.bmp", "BM old"));
    const QString id = Field("PICTURE_RECORD_ID");
    list->Query->EditRecord();
    // Answers yes to replacing "a.bmp", so the refusal checked below comes from the file type and
    // not from the user.
    Boxes.Answers.push_back(true);
    QString filter;
    const QString gif = Source("b.gif", "GIF89a");
    // The name is set directly, past the dialog's filter. The filter alone therefore cannot keep a
    // .gif out, and the check after the dialog has to refuse it.
    Dialogs.Next<TOpenDialog>([&](TOpenDialog& d) {
        filter = d.Filter();
        d.SetFileName(gif);
        return true;
    });
    StoreAttachmentFile(list->Query, list->Side(), nullptr);
    EXPECT_EQ(Boxes.LastText(), "图片格式必须是: BMP 、JPG 或 JPEG 格式");
    // The replace question is the box before the last one, which shows that it is asked before the
    // type of the new file is checked.
    EXPECT_EQ(Boxes.Shown.at(Boxes.Shown.size() - 2).Text, "以前保存的图片文件\"a.bmp\"将被新选的图片文件替换，是否继续 ?");
    EXPECT_EQ(Field("PICTURE_TITLE_NAME"), "a.bmp");
    EXPECT_EQ(Bytes(CopyOf(id)), "BM old");
    list->Query->CancelRecord();
    EXPECT_EQ(filter, "BMP JPG JPEG|*.BMP;*.JPG;*.JPEG;*.bmp;*.jpg;*.jpeg");
}

// A copy that cannot be made keeps the old copy, title and row; a row made by the store goes.
TEST_F(Attachments, AFailingReplaceKeepsTheOldCopyTitleAndRow) {
    auto* list = OpenList(TAttachmentKind::Document);
    AddThroughEditor(Source("old.txt", "old bytes"));
    const QString id = Field("FILE_RECORD_ID");
    list->Query->EditRecord();
    Boxes.Answers.push_back(true);
    // This file was never written, so the choice succeeds but the copying must fail.
    Answer(Chosen.filePath("vanished.txt"));
    StoreAttachmentFile(list->Query, list->Side(), nullptr);
    EXPECT_EQ(Boxes.Shown.back().Kind, TMessageKind::Error);
    EXPECT_EQ(Boxes.LastText(), "电子文档保存过程发生错误");
    EXPECT_EQ(list->Query->State(), dsBrowse);
    EXPECT_EQ(Field("FILE_TITLE_NAME"), "old.txt");
    // The title is compared in the data set above and in the table here, so neither an unsaved nor
    // a saved change can slip through.
    EXPECT_EQ(Value("SELECT FILE_TITLE_NAME FROM KV_CLIENT_MASTER_FILE_TABLE"), "old.txt");
    EXPECT_EQ(Bytes(CopyOf(id)), "old bytes");
    // The folder must hold exactly the old copy, so a half-written or temporary file left behind
    // would fail the test as well.
    EXPECT_EQ(QDir(Program.filePath("DataFile")).entryList(QDir::Files), QStringList({id}));

    // Here the row is new, not an existing one being replaced, and the failing store must take it
    // away again. Only the row of "old.txt" is left.
    AddThroughEditor(Chosen.filePath("vanished.txt"), false);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_MASTER_FILE_TABLE"), 1) << "the row the store made went";
    EXPECT_EQ(QDir(Program.filePath("DataFile")).entryList(QDir::Files), QStringList({id}));
}

TEST_F(Attachments, CancellingTheChoiceKeepsAnEmptyRowThatViewsNothing) {
    for (TAttachmentKind kind : {TAttachmentKind::Document, TAttachmentKind::Picture}) {
        auto* list = OpenList(kind);
        AddThroughEditor(QString(), false);
        ASSERT_EQ(list->Query->RecordCount(), 1);
        EXPECT_EQ(Field(list->Side().TitleColumn), "");
        // Cleared so that the checks below see only what the view button causes, not the NoFile
        // refusal shown while the row was added.
        Boxes.Clear();
        Choices.Asked.clear();
        list->button_find->Click();
        EXPECT_TRUE(Choices.Asked.empty());
        // The kinds differ here: a picture row without a file is reported, while a document row
        // leaves the last text empty. In neither case is the chooser opened.
        EXPECT_EQ(Boxes.LastText(), kind == TAttachmentKind::Picture ? "没有保存的图片" : "");
    }
}

TEST_F(Attachments, AMissingCopyIsReportedOnViewAndExport) {
    auto* list = OpenList(TAttachmentKind::Document);
    AddThroughEditor(Source("a.txt", "a"));
    // Only the file is removed; the row still names "a.txt", so the windows have to notice the
    // loss by themselves.
    QFile::remove(CopyOf(Field("FILE_RECORD_ID")));
    Choices.Answers = {2};
    list->button_find->Click();
    EXPECT_EQ(Boxes.LastText(), "\"a.txt\"电子文档不存在");
    Choices.Answers = {1};
    Dialogs.Next<TSaveDialog>([&](TSaveDialog& d) {
        d.SetFileName(Temp.filePath("out"));
        return true;
    });
    // Viewing and exporting give the same message, so without this the second check could pass on
    // the text of the first.
    Boxes.Clear();
    list->button_find->Click();
    EXPECT_EQ(Boxes.LastText(), "\"a.txt\"电子文档不存在");
    EXPECT_FALSE(QFile::exists(Temp.filePath("out")));
    EXPECT_TRUE(Viewed.isEmpty());
}

// A stored title never names a place outside the temporary folder.
TEST_F(Attachments, ViewingUsesTheTitlesNamePartOnly) {
    // Both slash and backslash separate folders, so "..\..\x.txt" is viewed as "x.txt". A title
    // that leaves no usable name, such as ".." or "dir/", falls back to the record id, here A1.
    const struct {
        QString Title, ViewedAs;
    } cases[] = {{"..\\..\\x.txt", "x.txt"}, {"../y.txt", "y.txt"}, {"..", "A1"}, {"dir/", "A1"}};
    auto* list = OpenList(TAttachmentKind::Document);
    // The row and its copy are made by hand in this test, so no earlier store has created the
    // folder.
    QDir().mkpath(Program.filePath("DataFile"));
    Write(CopyOf("A1"), "bytes");
    Exec("INSERT INTO KV_CLIENT_MASTER_FILE_TABLE (CLIENT_RECORD_ID, FILE_RECORD_ID, FILE_ORDER) VALUES ('C1', 'A1', 1)");
    for (const auto& c : cases) {
        // No WHERE is needed since A1 is the only row. The list was read earlier, so it has to be
        // loaded again to see the new title.
        Exec("UPDATE KV_CLIENT_MASTER_FILE_TABLE SET FILE_TITLE_NAME = " + QuotedStr(c.Title));
        list->LoadAttachmentList();
        Viewed.clear();
        Choices.Answers = {2};
        list->button_find->Click();
        ASSERT_EQ(Viewed.size(), 1) << c.Title.toStdString();
        EXPECT_EQ(Viewed[0], Temp.filePath(c.ViewedAs));
    }
}

TEST_F(Attachments, WithoutTheAddRightTheListOnlyViewsAndExports) {
    auto* list = OpenList(TAttachmentKind::Document, false);
    for (TBitBtn* b : {list->button_add, list->button_edit, list->button_delete})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    EXPECT_TRUE(list->button_find->Enabled());
    EXPECT_FALSE(list->Button_Print->Visible());
    EXPECT_FALSE(list->button_Ok->Visible());
    // This destroys the first window, so list is not used from here on. The picture window has the
    // add right but no rows, which lets its edit button answer with the empty-list text.
    auto* pictures = OpenList(TAttachmentKind::Picture);
    pictures->button_edit->Click();
    EXPECT_EQ(Boxes.LastText(), "没有图片资料");
    Boxes.Clear();
    WORD key = VK::F10;
    pictures->OnKeyDown(pictures, key, 0);
    EXPECT_EQ(Boxes.LastText(), "没有保存的图片") << "F10 presses the view button";
}

// Fixture for deleting client C1 through a query with cached updates, with attachments of C1, of
// another client and of an owner that does not exist, so that a sweep reaching too far or not far
// enough shows up.
class AttachmentSweeps : public Attachments {
protected:
    void SetUp() override {
        Attachments::SetUp();
        QDir().mkpath(Program.filePath("DataFile"));
        Exec("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_ID) VALUES ('C2', 'K002')");
        Row("FILE", "C1", "A1", "a.txt");
        Row("FILE", "C1", "A2", "b.txt");
        // A row without a title has no stored copy, so the sweep must also cope with a row that
        // has no file behind it.
        Row("FILE", "C1", "A3", "");
        Row("PICTURE", "C1", "B1", "p.jpg");
        Row("FILE", "C2", "A4", "kept.txt");
        // No client has the record id GONE, which makes this row and B5 orphans.
        Row("FILE", "GONE", "A5", "orphan.txt");
        Row("PICTURE", "GONE", "B5", "orphan.jpg");
        Owner.SetDatabaseName(MainDatabaseName);
        Owner.SetTableName("KV_CLIENT_TABLE");
        Update.DeleteSQL().SetText("DELETE FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = :OLD_CLIENT_RECORD_ID");
        Update.ModifySQL().SetText(
            "UPDATE KV_CLIENT_TABLE SET CLIENT_ID = :CLIENT_ID WHERE CLIENT_RECORD_ID = :OLD_CLIENT_RECORD_ID");
        Owner.SetUpdateObject(&Update);
        Owner.SetCachedUpdates(true);
        // Only C1 is read, so it is the current record and the one that Delete removes.
        Owner.SQL().SetText("SELECT * FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'C1'");
        Owner.OpenQuery();
    }
    void Row(const QString& kind, const QString& owner, const QString& id, const QString& title) {
        // All four values go into a single arg call, so a "%1" inside a value is not taken for a
        // placeholder again. The kind fills three places: table, id column and title column.
        Exec(QStringLiteral("INSERT INTO KV_CLIENT_MASTER_%1_TABLE (CLIENT_RECORD_ID, %1_RECORD_ID, %1_TITLE_NAME) "
                            "VALUES (%2, %3, %4)")
                 .arg(kind, QuotedStr(owner), QuotedStr(id), QuotedStr(title)));
        if (!title.isEmpty())
            Write(CopyOf(id), id.toUtf8());
    }
    QStringList Copies() { return QDir(Program.filePath("DataFile")).entryList(QDir::Files, QDir::Name); }
    // Every row of the three tables, in one text.
    QString Rows() {
        // Ids of clients, documents and pictures are sorted together, so one comparison covers the
        // three tables. Their prefixes C, A and B tell them apart.
        return Value("SELECT group_concat(x, ',') FROM (SELECT CLIENT_RECORD_ID AS x FROM KV_CLIENT_TABLE UNION ALL "
                     "SELECT FILE_RECORD_ID FROM KV_CLIENT_MASTER_FILE_TABLE UNION ALL SELECT PICTURE_RECORD_ID FROM "
                     "KV_CLIENT_MASTER_PICTURE_TABLE ORDER BY 1)");
    }
    void Delete(bool orphans) {
        // The sweep runs before the owner is deleted, and its failure stops the delete through
        // Abort.
        Owner.BeforeDelete = [this, orphans](TDataSet*) {
            if (!(orphans ? Sweep.SweepOrphans("C1") : Sweep.SweepOwner("C1")))
                Abort();
        };
        Owner.NoDeleteConfirm = true;
        // Only the silent abort is swallowed, so callers judge the outcome by the tables and
        // copies. Another kind of exception reaches the test and fails it.
        try {
            DeleteOwnerRecord(&Owner, Sweep);
        } catch (const EAbort&) {
        }
    }
    TKVQuery Owner;
    TUpdateSQL Update;
    TAttachmentSweep Sweep{ClientAttachmentOwner()};
};

TEST_F(AttachmentSweeps, OwnerSweepRemovesTheOwnersRowsAndCopies) {
    Delete(false);
    // C1 goes with A1, A2, A3 and B1. The client C2 with its A4 stays, and so do the orphans A5
    // and B5.
    EXPECT_EQ(Rows(), "A4,A5,B5,C2");
    EXPECT_EQ(Copies(), QStringList({"A4", "A5", "B5"}));
}

TEST_F(AttachmentSweeps, OrphanSweepAlsoRemovesTheCopiesOfOrphansButNotTheirRows) {
    Delete(true);
    EXPECT_EQ(Rows(), "A4,A5,B5,C2");
    // A5 and B5 lose their files although their rows remain, as the line above shows. A4 stays
    // because its owner C2 exists.
    EXPECT_EQ(Copies(), QStringList({"A4"}));
}

// A statement that fails anywhere in an owner delete leaves the tables and the copies as they were.
TEST_F(AttachmentSweeps, AFailingStatementChangesNothing) {
    const QString rows = Rows();
    const QStringList copies = Copies();
    const struct {
        QString Table, Text;
    } cases[] = {
        {"KV_CLIENT_TABLE", ""},
        {"KV_CLIENT_MASTER_FILE_TABLE", "该客户电子文档记录删除过程发生错误"},
        {"KV_CLIENT_MASTER_PICTURE_TABLE", "该客户图片文件记录删除过程发生错误"},
    };
    for (bool orphans : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Table.toStdString() + (orphans ? " orphans" : ""));
            // The trigger makes a delete on one table fail, so the three cases stop the delete at
            // three different statements.
            Exec("CREATE TRIGGER FAULT BEFORE DELETE ON " + c.Table + " BEGIN SELECT RAISE(ABORT, 'fault'); END");
            Boxes.Clear();
            Delete(orphans);
            Exec("DROP TRIGGER FAULT");
            EXPECT_EQ(Rows(), rows);
            EXPECT_EQ(Copies(), copies);
            EXPECT_FALSE(Boxes.Shown.empty());
            EXPECT_FALSE(Boxes.AnyShownInUnitOfWork()) << "shown after the rollback";
            if (!c.Text.isEmpty()) {
                EXPECT_EQ(Boxes.Shown.front().Text, c.Text);
            }
            // Copies noted for removal must be forgotten after a rollback, otherwise a later
            // successful delete could remove files whose rows still exist.
            EXPECT_TRUE(Sweep.PendingCopies().isEmpty());
            // Reading C1 again gives the next round a fresh record, free of the delete that failed
            // in this one.
            Owner.CloseQuery();
            Owner.OpenQuery();
        }
}
