#include <gtest/gtest.h>

#include <QPointer>

#include "BiffReaderUnit.h"
#include "DialogAnswers.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ModalDriver.h"
#include "ReportsFixture.h"
#include "SelectPrintTableFormUnit.h"
#include "SysOptionsUnit.h"
#include "WorkbookReaderUnit.h"

namespace {
QStringList Items(TRadioGroup* group) {
    QStringList items;
    for (int i = 0; i < group->Items().Count(); ++i)
        items << group->Items()[i];
    return items;
}
}  // namespace

class ChooserTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // Inserted "MD" first: the list orders by PRINT_TYPE, not by insertion.
        for (int i = 1; i <= 3; ++i)
            AddTemplate(QStringLiteral("BD%1").arg(i), "ClientFormMaster", QStringLiteral("主从%1").arg(i), "MD");
        for (int i = 1; i <= 6; ++i)
            AddTemplate(QStringLiteral("BM%1").arg(i), "ClientFormMaster", QStringLiteral("客户资料%1").arg(i), "M");
        AddTemplate("BX1", "EndProductForm", "产品资料", "M");
        Printed = TwoClients();
        Printed->Next();
    }
    void AddTemplate(const QString& id, const QString& key, const QString& title, const QString& type) {
        ASSERT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO SYS_PRINT_NAME_TABLE VALUES (%1, %2, %3, %4)")
                                                  .arg(QuotedStr(id), QuotedStr(key), QuotedStr(title), QuotedStr(type))));
    }
    // A chooser set up as the client list sets it up.
    TSelectPrintTableForm* NewChooser(const QString& key = "ClientFormMaster") {
        auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
        chooser->SingleTitle = QStringLiteral("设置客户资料报表(单表报表模版)");
        chooser->TemplateKind = 1;
        chooser->DataSetBinding1 = QStringLiteral("M,ClientForm.Query");
        chooser->TemplateFolder = DataFolder;
        chooser->PrintIndex = key;
        return chooser;
    }
    // Shows the chooser through the printing contract; Inspect runs while it is open, then it closes.
    TModalResult Run(TSelectPrintTableForm* chooser, const std::function<void(TSelectPrintTableForm*)>& inspect) {
        Guard = chooser;
        OnNextModal<TSelectPrintTableForm>([this, inspect](TSelectPrintTableForm* f) {
            EXPECT_TRUE(Printed->ControlsDisabled()) << "the printed dataset's controls are off while it is shown";
            inspect(f);
            if (f->Modal() && f->ModalResult() == mrNone)
                f->Button_Close->Click();
        });
        return RunTemplateChooser(chooser, Printed.get());
    }

    std::unique_ptr<TMemDataSet> Printed;
    QPointer<TSelectPrintTableForm> Guard;
};

TEST_F(ChooserTest, ShowsTheKeysTitlesAndTheWholePageOption) {
    SaveSysIDValue(SysIDKey::PrintWholePage, "是");
    const TModalResult result = Run(NewChooser(), [](TSelectPrintTableForm* f) {
        EXPECT_EQ(f->Caption(), "打印报表选择窗口");
        EXPECT_EQ(f->objectName(), "SelectPrintTableForm");
        EXPECT_EQ(f->size(), QSize(393, 270));
        EXPECT_EQ(Items(f->RadioGroup), QStringList({"客户资料1", "客户资料2", "客户资料3", "客户资料4", "客户资料5",
                                                     "客户资料6", "主从1", "主从2"}))
            << "\"M\" before \"MD\", at most 8";
        EXPECT_EQ(f->RadioGroup->ItemIndex(), 0);
        EXPECT_TRUE(f->CheckBox1->Checked());
        EXPECT_TRUE(f->Query->GetActive());
        EXPECT_EQ(f->DataScript, QStringList({"SetDataSet(M,ClientForm.Query);"}));
        EXPECT_FALSE(f->Button_Excel->isVisibleTo(f)) << "a disabled Excel button is hidden";
        EXPECT_EQ(f->Button_Close->Left(), 155);
        for (const char* name : {"RadioGroup", "CheckBox1", "Button_Print", "Button_Pre", "button_Add", "button_Edit",
                                 "Button_Delete", "Button_Excel", "Button_Close", "Query", "KVExcel"})
            EXPECT_TRUE(f->FindComponent(name)) << name;
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(Guard) << "the chooser is freed";
    EXPECT_FALSE(Printed->ControlsDisabled());
    EXPECT_EQ(Printed->RecNo(), 2) << "the current row is kept";
}

TEST_F(ChooserTest, WithoutAKeyTheListStaysEmpty) {
    SaveSysIDValue(SysIDKey::PrintWholePage, "是");
    Run(NewChooser(QString()), [this](TSelectPrintTableForm* f) {
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"没有GPRINT_INDEX"});
        EXPECT_EQ(f->RadioGroup->Items().Count(), 0);
        EXPECT_FALSE(f->Query->GetActive());
        EXPECT_FALSE(f->CheckBox1->Checked()) << "the option is not loaded";
    });
    EXPECT_FALSE(Printed->ControlsDisabled());
}

TEST_F(ChooserTest, KeyAndTypeFilterAreBoundAndLongTitlesKeptWhole) {
    const QString title = QString(50, QChar(0x62A5));
    AddTemplate("BQ1", "O'Brien", title, "M");
    AddTemplate("BQ2", "O'Brien", "主从", "MD");
    AddTemplate("BQ3", "O'Brien' OR '1'='1", "其他", "M");
    auto* chooser = NewChooser("O'Brien");
    Run(chooser, [&](TSelectPrintTableForm* f) { EXPECT_EQ(Items(f->RadioGroup), QStringList({title, "主从"})); });
    chooser = NewChooser("O'Brien");
    chooser->PrintTypeFilter = "MD";
    Run(chooser, [](TSelectPrintTableForm* f) { EXPECT_EQ(Items(f->RadioGroup), QStringList({"主从"})); });
}

TEST_F(ChooserTest, KeysAndTheButtonsNotYetOffered) {
    Run(NewChooser(), [this](TSelectPrintTableForm* f) {
        const std::pair<TButton*, QString> buttons[] = {
            {f->Button_Print, "打印报表"}, {f->Button_Pre, "打印预览"}, {f->button_Add, "新增报表"},
            {f->button_Edit, "修改报表"}, {f->Button_Delete, "删除报表"},
        };
        for (const auto& [button, program] : buttons) {
            Boxes.Clear();
            button->Click();
            EXPECT_EQ(Boxes.LastText(), "程序\"" + program + "\"的窗口尚未提供,暂时不能使用");
        }
        Boxes.Clear();
        QTest::keyClick(f, Qt::Key_F11);
        EXPECT_EQ(Boxes.LastText(), "程序\"打印报表\"的窗口尚未提供,暂时不能使用") << "F11 prints";
        Boxes.Clear();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_EQ(Boxes.LastText(), "程序\"打印报表\"的窗口尚未提供,暂时不能使用") << "Esc prints too";
        EXPECT_TRUE(f->Modal());
        QTest::keyClick(f, Qt::Key_F12);
        EXPECT_EQ(f->ModalResult(), mrCancel) << "F12 closes";
    });
    EXPECT_FALSE(Guard);
}

TEST_F(ChooserTest, TheWholePageOptionIsStoredWhenClicked) {
    Run(NewChooser(), [](TSelectPrintTableForm* f) {
        EXPECT_FALSE(f->CheckBox1->Checked());
        f->CheckBox1->SetChecked(true);
        EXPECT_TRUE(GetSysIDOption(SysIDKey::PrintWholePage));
        f->CheckBox1->SetChecked(false);
        QString value;
        GetSysIDText(SysIDKey::PrintWholePage, value);
        EXPECT_EQ(value, "否");
    });
}

TEST_F(ChooserTest, ExcelExportsToAFileOrTheSpreadsheet) {
    TQueuedChoices choices;
    TDialogAnswers dialogs;
    TRecordingOpener opener;
    const QString file = Dir.filePath("客户资料.XLS");
    choices.Answers = {1, 2, 0};
    dialogs.Next<TSaveDialog>([&](TSaveDialog& d) {
        EXPECT_EQ(d.FileName(), "客户资料") << "the dialog starts with the report name";
        d.SetFileName(file);
        return true;
    });
    auto* chooser = NewChooser();
    chooser->SetExcelEnabled(true);
    chooser->ExcelNumbered = true;
    chooser->KVExcel->DataSet = Printed.get();
    chooser->KVExcel->ReportName = "客户资料";
    chooser->ExcelFields = {{"NAME", "客户名称"}, {"QTY", "数量"}};
    Run(chooser, [](TSelectPrintTableForm* f) {
        EXPECT_TRUE(f->ExcelEnabled());
        EXPECT_TRUE(f->Button_Excel->isVisibleTo(f));
        f->Button_Excel->Click();
        f->Button_Excel->Click();
        f->Button_Excel->Click();
    });
    ASSERT_EQ(choices.Asked.size(), 3u);
    EXPECT_EQ(choices.Asked[0].Items, QStringList({"导出成Excel文件", "导出到Excel中"}));
    EXPECT_EQ(choices.Asked[0].Caption, "操作选择");
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据成功导出到：" + file});
    const TSheetTable written = ReadBiffStream(FileBytes(file));
    EXPECT_EQ(written.Cell(0, 0), "序号");
    EXPECT_EQ(written.Cell(2, 1), "李四");
    ASSERT_EQ(opener.Opened.size(), 1);
    const TSheetTable shown = ReadWorkbookSheet(opener.Opened[0]);
    EXPECT_EQ(shown.Cell(1, 0), "1");
    EXPECT_EQ(shown.Cell(1, 2), "7");
    EXPECT_EQ(Printed->RecNo(), 2);
}
