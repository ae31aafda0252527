/*
 * Tests the window in which a user picks, prints, previews, adds, edits and deletes report
 * templates. ChooserTest fills SYS_PRINT_NAME_TABLE with titles for several keys, NewChooser
 * prepares a window for one key, and Run shows it through RunTemplateChooser with a two-row
 * dataset. That call blocks until the window closes, so the checks are handed over beforehand as a
 * function that runs while it is open. What is needed later is copied into locals, because the
 * window is freed by then. Message boxes, choices, file dialogs and the printer list are replaced
 * by prepared or recording ones.
 */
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
#include "TabkitFormUnit.h"
#include "TemplateStoreUnit.h"
#include "PrintersUnit.h"
#include "RunTimeTestSupport.h"
#include <QTest>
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
        // Together with the three above this makes nine rows for ClientFormMaster, one more than
        // the list shows.
        for (int i = 1; i <= 6; ++i)
            AddTemplate(QStringLiteral("BM%1").arg(i), "ClientFormMaster", QStringLiteral("客户资料%1").arg(i), "M");
        // A row under another key: it must stay out of the ClientFormMaster list, and it is the
        // one existing template for the tests that use EndProductForm.
        AddTemplate("BX1", "EndProductForm", "产品资料", "M");
        Printed = TwoClients();
        // The tests start on row 2, so a run that moved the dataset and did not return would be
        // noticed.
        Printed->Next();
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
    }
    void TearDown() override {
        // The list set in SetUp belongs to the shared Printer() object and would otherwise carry
        // over into later tests.
        Printer()->ResetInstalled();
        ReportsTest::TearDown();
    }
    // A template of the company name over one row per client.
    static QByteArray TemplateOfClients() {
        // The 2 is PageLines: a page is as tall as two lines.
        return MakeTemplate({{{"<单位名称>"}, {"[客户]"}}, 2});
    }
    void AddTemplate(const QString& id, const QString& key, const QString& title, const QString& type) {
        // QuotedStr doubles quotes inside a value, so a key such as O'Brien can be stored.
        ASSERT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO SYS_PRINT_NAME_TABLE VALUES (%1, %2, %3, %4)")
                                                  .arg(QuotedStr(id), QuotedStr(key), QuotedStr(title), QuotedStr(type))));
    }
    // A chooser set up as the client list sets it up.
    TSelectPrintTableForm* NewChooser(const QString& key = "ClientFormMaster") {
        // The test does not delete this window; RunTemplateChooser frees it, so each chooser
        // serves for one run.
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
        // A QPointer turns null when its object is destroyed, which lets a test see that the
        // window was freed.
        Guard = chooser;
        // Must be registered before RunTemplateChooser, which does not return while the window is
        // open.
        OnNextModal<TSelectPrintTableForm>([this, inspect](TSelectPrintTableForm* f) {
            EXPECT_TRUE(Printed->ControlsDisabled()) << "the printed dataset's controls are off while it is shown";
            inspect(f);
            // Closes the window just when inspect has not ended it already, so a result such as
            // mrOk from printing is kept.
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
        // Six rows of type M and three of type MD exist. The last two places go to 主从1 and 主从2,
        // and 主从3 drops out.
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
    // The option is stored as yes, so an unticked box below shows that loading stopped at the
    // empty key.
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
    // This key begins with O'Brien and goes on like an SQL condition. It is a key of its own, so
    // its title must not show up for O'Brien, which it could if the key were pasted into the query
    // text.
    AddTemplate("BQ3", "O'Brien' OR '1'='1", "其他", "M");
    auto* chooser = NewChooser("O'Brien");
    Run(chooser, [&](TSelectPrintTableForm* f) { EXPECT_EQ(Items(f->RadioGroup), QStringList({title, "主从"})); });
    chooser = NewChooser("O'Brien");
    // The same key lists two titles without the filter; with it just the MD row remains.
    chooser->PrintTypeFilter = "MD";
    Run(chooser, [](TSelectPrintTableForm* f) { EXPECT_EQ(Items(f->RadioGroup), QStringList({"主从"})); });
}

TEST_F(ChooserTest, EscAndF11PrintAndF12Closes) {
    // BM1 is the first title and therefore the selected one when the keys are pressed.
    WriteBytes(TemplateFilePath(DataFolder, "BM1"), TemplateOfClients());
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F11}) {
        auto* chooser = NewChooser();
        chooser->ChooseOnly = true;
        const TModalResult result = Run(chooser, [key](TSelectPrintTableForm* f) { QTest::keyClick(f, key); });
        EXPECT_EQ(result, mrOk) << "in choose-only mode printing picks the template";
    }
    auto* chooser = NewChooser();
    QString picked;
    chooser->ChooseOnly = true;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* f) {
        f->RadioGroup->SetItemIndex(1);
        f->Button_Print->Click();
        // Read inside the handler, as the window no longer exists once RunTemplateChooser returns.
        // Index 1 is the second title, hence BM2.
        picked = f->SelectedPrintID;
    });
    RunTemplateChooser(chooser, Printed.get());
    EXPECT_EQ(picked, "BM2");
    Run(NewChooser(), [](TSelectPrintTableForm* f) {
        QTest::keyClick(f, Qt::Key_F12);
        EXPECT_EQ(f->ModalResult(), mrCancel);
    });
}

// Each case prepares the chooser, then prints (or previews) and expects one message.
struct TRefusal {
    // The name is more than a label: one that starts with "no title" makes the test clear the
    // selection.
    const char* Name;
    std::function<void(TSelectPrintTableForm*)> Prepare;
    QString Message;
    // Picks the button to click: preview when true, print otherwise.
    bool Preview = false;
};

TEST_F(ChooserTest, PrintAndPreviewRefusals) {
    const auto missingFile = "报表模版文件:" + TemplateFilePath(DataFolder, "BM1") + "\r\n没有找到报表模版文件";
    const TRefusal cases[] = {
        {"no rows", [](TSelectPrintTableForm* f) { f->PrintIndex = "NoSuchForm"; },
         "没有报表模版记录,不能打印报表"},
        {"no rows, preview", [](TSelectPrintTableForm* f) { f->PrintIndex = "NoSuchForm"; },
         "没有报表模版记录,不能预览报表", true},
        {"no title", [](TSelectPrintTableForm*) {}, "请选择要打印的报表模版"},
        {"no title, preview", [](TSelectPrintTableForm*) {}, "请选择要预览的报表模版", true},
        {"status gate",
         [this](TSelectPrintTableForm* f) {
             // The gate asks for 张三 in NAME, but the dataset stands on row 2, 李四, so printing is
             // refused.
             f->StatusGateField = "NAME";
             f->StatusGateValue = "张三";
             f->StatusGateDataSet = Printed.get();
         },
         "状态不是：张三 的记录不可以打印"},
        {"no printer", [](TSelectPrintTableForm*) { Printer()->SetInstalledForTest({}); }, "未安装打印机"},
        {"missing file", [](TSelectPrintTableForm*) {}, missingFile},
        {"missing file, preview", [](TSelectPrintTableForm*) {}, missingFile, true},
        {"missing table row",
         [](TSelectPrintTableForm* f) {
             // With the folder cleared, the template is looked up in the named table, which holds
             // no row for it.
             f->TemplateFolder.clear();
             f->TemplateTable = "SYS_PRINT_SHOW_SELL_CLIENT_TABLE";
         },
         "数据库里没有找到报表模版文件"},
    };
    for (const TRefusal& c : cases) {
        // One case empties the printer list, so it is filled again before each Prepare.
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
        auto* chooser = NewChooser();
        c.Prepare(chooser);
        Boxes.Clear();
        const QString name = c.Name;
        Run(chooser, [&](TSelectPrintTableForm* f) {
            // Showing the window fills the list and selects the first title, so the selection can
            // be cleared here but not yet in Prepare.
            if (name.startsWith("no title"))
                f->RadioGroup->SetItemIndex(-1);
            (c.Preview ? f->Button_Pre : f->Button_Print)->Click();
            EXPECT_TRUE(f->Modal()) << "the chooser stays open";
        });
        EXPECT_EQ(Boxes.LastText(), c.Message) << c.Name;
        EXPECT_EQ(Printed->RecNo(), 2) << c.Name;
    }
    Printer()->ResetInstalled();
}

TEST_F(ChooserTest, TitlesAreFoundWithoutRegardToCaseAndTheKindPicksTheFieldList) {
    AddTemplate("BN1", "Other", "Month", "M");
    AddTemplate("BN2", "Other", "月报", "MD");
    AddTemplate("BN3", "Other", "坏表", "X");
    auto* chooser = NewChooser("Other");
    // Just detail fields are given. The M row takes the master list and finds it empty, the MD row
    // gets this one field, and type X has no list, which leads to the message checked last.
    chooser->DetailFields = {{"NAME", "客户", "M", false, true}};
    Run(chooser, [](TSelectPrintTableForm* f) {
        EXPECT_TRUE(f->FindTemplate("MONTH"));
        EXPECT_EQ(f->Query->FieldByName("PRINT_ID")->AsString(), "BN1");
        EXPECT_FALSE(f->FindTemplate("Year"));
        // In choose-only mode LoadTemplate succeeds for these rows although the test writes no
        // template file.
        f->ChooseOnly = true;
        ASSERT_TRUE(f->FindTemplate("month"));
        EXPECT_TRUE(f->LoadTemplate(false));
        EXPECT_TRUE(f->ReportRunTime1->PrintFields.empty()) << "an \"M\" row of a window passing detail fields only";
        ASSERT_TRUE(f->FindTemplate("月报"));
        EXPECT_TRUE(f->LoadTemplate(false));
        EXPECT_EQ(f->ReportRunTime1->PrintFields.size(), 1u);
        EXPECT_EQ(f->SelectedPrintID, "BN2");
        ASSERT_TRUE(f->FindTemplate("坏表"));
        EXPECT_FALSE(f->LoadTemplate(false));
    });
    EXPECT_EQ(Boxes.LastText(), "没有打印字段列表");
}

TEST_F(ChooserTest, AddKeepsToTheLimitsAndHandsTheDesignerItsInputs) {
    for (int i = 1; i <= 6; ++i)
        AddTemplate(QStringLiteral("BL%1").arg(i), "Limited", QStringLiteral("表%1").arg(i), "M");
    TPrintFieldsArray offered;
    TDataSet* dataset = nullptr;
    QString kind, second;
    // The designer opens from inside the chooser, so its handler has to be in place before Run. It
    // copies the inputs out and closes the designer without saving, which is why the list still
    // has six titles.
    OnNextModal<TTabkitForm>([&](TTabkitForm* d) {
        offered = d->PrintFields;
        dataset = d->DefaultDataSet;
        kind = d->TemplateKind;
        second = d->DataSetBinding2;
        EXPECT_EQ(d->PrintIndex, "Limited");
        EXPECT_EQ(d->TemplateFolder, DataFolder);
        d->Close();
    });
    auto* chooser = NewChooser("Limited");
    chooser->MasterFields = {{"NAME", "客户", "M", true, true}, {"QTY", "数量", "M", true, true}};
    chooser->DataSetBinding2 = "D,ClientForm.QyDetail";
    Run(chooser, [](TSelectPrintTableForm* f) {
        f->button_Add->Click();
        EXPECT_EQ(f->RadioGroup->Items().Count(), 6) << "listed again after the designer";
    });
    EXPECT_EQ(kind, "M");
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(dataset, Printed.get());
    EXPECT_EQ(second, "D,ClientForm.QyDetail");

    // With six rows the designer still opened; the seventh reaches the limit and brings the
    // message instead.
    AddTemplate("BL7", "Limited", "表7", "M");
    Run(NewChooser("Limited"), [](TSelectPrintTableForm* f) { f->button_Add->Click(); });
    EXPECT_EQ(Boxes.LastText(), "不能超过10个报表") << "seven rows are the limit";

    auto* single = NewChooser("EndProductForm");
    // EndProductForm already has its single row, BX1, so the first click on Add is refused.
    single->SingleTemplateOnly = true;
    Run(single, [](TSelectPrintTableForm* f) { f->button_Add->Click(); });
    EXPECT_EQ(Boxes.LastText(), "该报表只能有1个");
}

TEST_F(ChooserTest, WithBothTitlesTheUserChoosesTheKind) {
    TQueuedChoices choices;
    // Answers count from 1, and 0 cancels: the first click takes the master/detail title, the
    // second opens no designer. That is why one designer handler is enough for two clicks.
    choices.Answers = {2, 0};
    QString kind;
    // Starts as a real dataset, so the null expected below can come just from the designer.
    TDataSet* dataset = Printed.get();
    OnNextModal<TTabkitForm>([&](TTabkitForm* d) {
        kind = d->TemplateKind;
        dataset = d->DefaultDataSet;
        d->Close();
    });
    auto* chooser = NewChooser("EndProductForm");
    chooser->MasterDetailTitle = "设置送水单报表(主从表报表模版)";
    chooser->DetailFields = {{"NAME", "客户", "D", false, true}};
    Run(chooser, [](TSelectPrintTableForm* f) {
        f->button_Add->Click();
        f->button_Add->Click();
    });
    ASSERT_EQ(choices.Asked.size(), 2u);
    EXPECT_EQ(choices.Asked[0].Caption, "设置选择窗口");
    EXPECT_EQ(choices.Asked[0].Items, QStringList({"设置客户资料报表(单表报表模版)", "设置送水单报表(主从表报表模版)"}));
    EXPECT_EQ(kind, "MD");
    EXPECT_EQ(dataset, nullptr) << "a master/detail template previews without a default dataset";
}

TEST_F(ChooserTest, EditOpensTheStoredTemplateAndDeleteRemovesTheLocatedRowOnly) {
    // Two rows share one title, so the lookup by title lands on BT1. A delete by title instead of
    // by the located row would take BT2 as well.
    AddTemplate("BT1", "Twice", "同名", "M");
    AddTemplate("BT2", "Twice", "同名", "M");
    WriteBytes(TemplateFilePath(DataFolder, "BT1"), TemplateOfClients());
    bool stored = false;
    // The start value is not empty, so an empty binding afterwards proves that the handler ran and
    // received it.
    QString id, second = "unset";
    OnNextModal<TTabkitForm>([&](TTabkitForm* d) {
        stored = d->IsStoredTemplate;
        id = d->PrintID;
        second = d->DataSetBinding2;
        d->Close();
    });
    auto* chooser = NewChooser("Twice");
    chooser->DataSetBinding2 = "D,ClientForm.QyDetail";
    // The prepared yes answers the question asked before the deletion.
    Boxes.Answers = {true};
    Run(chooser, [](TSelectPrintTableForm* f) {
        f->button_Edit->Click();
        f->Button_Delete->Click();
        EXPECT_EQ(f->RadioGroup->Items().Count(), 1);
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(id, "BT1") << "the first row of the title";
    EXPECT_TRUE(second.isEmpty()) << "edit hands on the first binding only";
    EXPECT_EQ(SqlValueText("SELECT PRINT_ID FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = 'Twice'"), "BT2");
    EXPECT_TRUE(QFile::exists(TemplateFilePath(DataFolder, "BT1"))) << "the template file stays";

    Run(NewChooser("NoSuchForm"), [](TSelectPrintTableForm* f) {
        f->button_Edit->Click();
        f->Button_Delete->Click();
    });
    // Edit was clicked before Delete, so its message is the last but one.
    EXPECT_EQ(Boxes.Texts().back(), "没有报表模版记录,不能删除报表模版");
    EXPECT_EQ(Boxes.Texts()[Boxes.Texts().size() - 2], "没有报表模版记录,不能修改报表模版");
}

TEST_F(ChooserTest, TheWholePageOptionIsStoredWhenClicked) {
    Run(NewChooser(), [](TSelectPrintTableForm* f) {
        EXPECT_FALSE(f->CheckBox1->Checked());
        f->CheckBox1->SetChecked(true);
        // The option is read back while the window is still open: a click stores it at once,
        // without waiting for printing or closing.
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
    // One answer for each click: 1 exports to a file, 2 opens the spreadsheet, 0 cancels. So three
    // questions are asked, but there is one message and one opened workbook.
    choices.Answers = {1, 2, 0};
    dialogs.Next<TSaveDialog>([&](TSaveDialog& d) {
        EXPECT_EQ(d.FileName(), "客户资料") << "the dialog starts with the report name";
        d.SetFileName(file);
        // Accepts the dialog with the name set above.
        return true;
    });
    auto* chooser = NewChooser();
    chooser->SetExcelEnabled(true);
    // Numbering puts the column 序号 in front and shifts the fields by one: NAME is column 1 and QTY
    // column 2, below the captions in row 0.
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
    // Row 2 is the second client; the export covers both rows although the dataset stood on the
    // second when it began.
    EXPECT_EQ(written.Cell(2, 1), "李四");
    // The opener records the workbook, so the test can read its content back.
    ASSERT_EQ(opener.Opened.size(), 1);
    const TSheetTable shown = ReadWorkbookSheet(opener.Opened[0]);
    EXPECT_EQ(shown.Cell(1, 0), "1");
    EXPECT_EQ(shown.Cell(1, 2), "7");
    // Both exports must put the dataset back on the row where they found it.
    EXPECT_EQ(Printed->RecNo(), 2);
}
