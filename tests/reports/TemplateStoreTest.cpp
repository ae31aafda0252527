#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QTest>

#include "KVFunUnit.h"
#include "ModalDriver.h"
#include "ReportsFixture.h"
#include "SavePrintTableEditFormUnit.h"
#include "SavePrintTableFormUnit.h"
#include "SchemaUnit.h"
#include "TemplateStoreUnit.h"

namespace {
QStringList VisibleColumns(TKVNDBGrid* grid) {
    QStringList titles;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        if (grid->Columns(i)->Visible())
            titles << grid->Columns(i)->Title();
    return titles;
}
}  // namespace

class TemplateStoreTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        AddRow("BX1", "ClientFormMaster", "客户资料", "M");
        AddRow("BX2", "ClientFormMaster", "客户名单", "M");
        AddRow("BX3", "ClientFormMaster", "客户主从", "MD");
        AddRow("BX4", "EndProductForm", "产品资料", "M");
        for (const char* id : {"BX1", "BX2", "BX3"})
            WriteBytes(TemplateFilePath(Dir.path(), id), QByteArray("template ") + id);
    }
    static void AddRow(const QString& id, const QString& key, const QString& title, const QString& type) {
        ExecParamSql("INSERT INTO SYS_PRINT_NAME_TABLE VALUES (:A, :B, :C, :D)",
                     {{"A", id}, {"B", key}, {"C", title}, {"D", type}});
    }
    static QStringList Titles(const QString& key) {
        QStringList titles;
        auto q = OpenParamQuery("SELECT PRINT_NAME FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = :K ORDER BY PRINT_ID",
                                {{"K", key}});
        for (; !q->Eof(); q->Next())
            titles << q->Fields(0)->AsString();
        return titles;
    }
    static int Count(const QString& sql) { return static_cast<int>(SqlNumber(sql)); }

    // Shows the list editor of the client list's "M" templates; Inspect runs while it is open.
    TModalResult RunList(const std::function<void(TSavePrintTableEditForm*)>& inspect, const QString& table = {}) {
        auto* list = CreateForm<TSavePrintTableEditForm>(nullptr);
        list->PrintIndex = "ClientFormMaster";
        list->TemplateKind = "M";
        list->TemplateFolder = table.isEmpty() ? Dir.path() : QString();
        list->TemplateTable = table;
        QPointer<TSavePrintTableEditForm> guard = list;
        OnNextModal<TSavePrintTableEditForm>([&](TSavePrintTableEditForm* f) {
            inspect(f);
            if (f->Modal() && f->ModalResult() == mrNone) {
                if (f->Query->State() != dsBrowse)
                    f->button_cancel->Click();
                f->button_close->Click();
            }
        });
        const TModalResult result = list->ShowModal();
        Selected = list->SelectedPrintID();
        list->Free();
        return result;
    }
    QString Selected;
};

TEST_F(TemplateStoreTest, TheTemplateTablesAreCreatedInTheirShape) {
    for (const QString& table : {EmployeeTemplateTable, SellClientTemplateTable, StockTemplateTable}) {
        const TTableSchema* schema = SchemaCatalogue().Find(table);
        ASSERT_TRUE(schema) << table.toStdString();
        EXPECT_EQ(schema->SinceVersion, 2);
        WriteTemplateRow(table, "BX9", QByteArray("\x00\x01\xFF", 3));
        WriteTemplateRow(table, "BX9", QByteArray("\x02\x00", 2));
        QByteArray back;
        ASSERT_TRUE(ReadTemplateRow(table, "BX9", back));
        EXPECT_EQ(back, QByteArray("\x02\x00", 2)) << "the second write replaces the first";
        EXPECT_FALSE(ReadTemplateRow(table, "BX8", back));
    }
    EXPECT_EQ(TemplateFilePath("/data", "BX1"), "/data" + QString(QDir::separator()) + "BX1");
    QByteArray none;
    EXPECT_ANY_THROW(ReadTemplateRow("SYS_PRINT_EMPLOYEE_TABLE WHERE 1=1 --", "BX1", none));
}

TEST_F(TemplateStoreTest, TheListShowsOnlyItsKindAndRetitlesOneRow) {
    RunList([this](TSavePrintTableEditForm* f) {
        EXPECT_EQ(f->Caption(), "报表模板资料录入编辑窗口");
        for (const char* name : {"KVDBEdit1", "DBGrid", "button_edit", "button_delete", "button_save", "button_cancel",
                                 "button_Ok", "button_close", "Query"})
            EXPECT_TRUE(f->FindComponent(name)) << name;
        EXPECT_EQ(VisibleColumns(f->DBGrid), QStringList({"报表名称"}));
        EXPECT_EQ(f->Query->RecordCount(), 2) << "the \"MD\" row and the other key stay out";
        ASSERT_TRUE(f->Query->Locate("PRINT_ID", "BX2"));
        QTest::keyClick(f, Qt::Key_F6);
        ASSERT_EQ(f->Query->State(), dsEdit);
        EXPECT_FALSE(f->button_Ok->Enabled());
        f->KVDBEdit1->SetText("");
        QTest::keyClick(f, Qt::Key_F8);
        EXPECT_EQ(Boxes.LastText(), "报表名称必须有一个值") << "a blank title is refused";
        f->KVDBEdit1->SetText("客户名单二");
        QTest::keyClick(f->KVDBEdit1, Qt::Key_Return);
        EXPECT_TRUE(f->Modal()) << "Enter while editing does not close";
        EXPECT_FALSE(f->CloseQuery());
        EXPECT_EQ(Boxes.LastText(), "必须保存或取消新增、修改的数据");
        QTest::keyClick(f, Qt::Key_F8);
        EXPECT_EQ(f->Query->State(), dsBrowse);
        QTest::keyClick(f, Qt::Key_Return);
    });
    EXPECT_EQ(Selected, "BX2") << "Enter while browsing hands back the current row";
    EXPECT_EQ(Titles("ClientFormMaster"), QStringList({"客户资料", "客户名单二", "客户主从"}));
    EXPECT_EQ(SqlValueText("SELECT PRINT_TYPE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = 'BX2'"), "M");
}

TEST_F(TemplateStoreTest, OkNeedsARowAndDoubleClickChooses) {
    ExecSql(MainDatabaseName, "DELETE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_TYPE = 'M'");
    RunList([this](TSavePrintTableEditForm* f) {
        QTest::keyClick(f, Qt::Key_F3);
        EXPECT_EQ(Boxes.LastText(), "必须选择一个记录");
        EXPECT_TRUE(f->Modal());
    });
    AddRow("BX5", "ClientFormMaster", "新表", "M");
    EXPECT_EQ(RunList([](TSavePrintTableEditForm* f) { f->DBGridDblClick(f->DBGrid); }), mrOk);
    EXPECT_EQ(Selected, "BX5");
}

TEST_F(TemplateStoreTest, DeleteRemovesTheRowAndItsFileOnly) {
    Boxes.Answers = {true};
    RunList([](TSavePrintTableEditForm* f) {
        ASSERT_TRUE(f->Query->Locate("PRINT_ID", "BX1"));
        QTest::keyClick(f, Qt::Key_F7);
        EXPECT_EQ(f->Query->RecordCount(), 1) << "the list is read again";
    });
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"请确认是否删除 ?"});
    EXPECT_EQ(Titles("ClientFormMaster"), QStringList({"客户名单", "客户主从"}));
    EXPECT_FALSE(QFile::exists(TemplateFilePath(Dir.path(), "BX1")));
    EXPECT_TRUE(QFile::exists(TemplateFilePath(Dir.path(), "BX2")));
}

// A trigger refuses the delete of each table in turn: nothing changes and the user is told.
class TemplateTableDelete : public TemplateStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TemplateTableDelete, AFailingStatementLeavesBoth) {
    WriteTemplateRow(EmployeeTemplateTable, "BX1", "stream");
    const QString failing = GetParam();
    if (!failing.isEmpty()) {
        ASSERT_TRUE(ExecSql(MainDatabaseName, "CREATE TRIGGER refuse BEFORE DELETE ON " + failing +
                                                  " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    Boxes.Answers = {true};
    RunList([](TSavePrintTableEditForm* f) {
        ASSERT_TRUE(f->Query->Locate("PRINT_ID", "BX1"));
        f->button_delete->Click();
    }, EmployeeTemplateTable);
    const int rows = failing.isEmpty() ? 0 : 1;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = 'BX1'"), rows);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PRINT_EMPLOYEE_TABLE WHERE PRINT_ID = 'BX1'"), rows);
    EXPECT_TRUE(QFile::exists(TemplateFilePath(Dir.path(), "BX1"))) << "a table's template has no file to delete";
    if (!failing.isEmpty()) {
        EXPECT_EQ(Boxes.LastText(), "报表模板删除过程发生错误");
    }
}

INSTANTIATE_TEST_SUITE_P(EachStatement, TemplateTableDelete,
                         ::testing::Values("", "SYS_PRINT_EMPLOYEE_TABLE", "SYS_PRINT_NAME_TABLE"));

TEST_F(TemplateStoreTest, TheTitleDialogRefusesBlanksAndKeepsTheTitleAsTyped) {
    auto* dialog = CreateForm<TSavePrintTableForm>(nullptr);
    QString typed;
    OnNextModal<TSavePrintTableForm>([&](TSavePrintTableForm* f) {
        EXPECT_EQ(f->Caption(), "报表模板标题录入编辑选择窗口");
        EXPECT_EQ(f->size(), QSize(373, 176));
        EXPECT_EQ(f->KVEdit1->MaxLength(), 50);
        for (const char* name : {"KVEdit1", "Button_ok", "Button_Close"})
            EXPECT_TRUE(f->FindComponent(name)) << name;
        f->KVEdit1->SetText("   ");
        QTest::keyClick(f, Qt::Key_F3);
        EXPECT_EQ(Boxes.LastText(), "必须输入报表模板标题");
        EXPECT_TRUE(f->Modal());
        f->KVEdit1->SetText(" 月报 ");
        QTest::keyClick(f->KVEdit1, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk) << "Esc acts as OK";
    typed = dialog->KVEdit1->Text();
    dialog->Free();
    EXPECT_EQ(typed, " 月报 ");
    dialog = CreateForm<TSavePrintTableForm>(nullptr);
    OnNextModal<TSavePrintTableForm>([](TSavePrintTableForm* f) { QTest::keyClick(f, Qt::Key_F12); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    dialog->Free();
}
