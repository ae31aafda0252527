#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include "DialogAnswers.h"
#include "KVFunUnit.h"
#include "LogFontUnit.h"
#include "ModalDriver.h"
#include "NewTableFormUnit.h"
#include "PreviewFormUnit.h"
#include "ReportControlUnit.h"
#include "ReportRunTimeUnit.h"
#include "ReportTestSupport.h"
#include "ReportsFixture.h"
#include "SavePrintTableEditFormUnit.h"
#include "SavePrintTableFormUnit.h"
#include "TabkitFormUnit.h"
#include "TemplateStoreUnit.h"

namespace {
struct TRow {
    QString ID, Index, Name, Type;
};

std::vector<TRow> Rows(const QString& key) {
    std::vector<TRow> rows;
    auto q = OpenParamQuery(
        "SELECT PRINT_ID, PRINT_INDEX, PRINT_NAME, PRINT_TYPE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = :K ORDER BY "
        "PRINT_ID",
        {{"K", key}});
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0)->AsString(), q->Fields(1)->AsString(), q->Fields(2)->AsString(),
                        q->Fields(3)->AsString()});
    return rows;
}

QPoint Centre(const TReportCell* c) {
    return QPoint((c->CellRect.Left + c->CellRect.Right) / 2, (c->CellRect.Top + c->CellRect.Bottom) / 2);
}

// Wheel notches on a scroll box's view until its bar stops moving (at most 100).
void WheelToEnd(QWidget* view, QPoint angle, const QScrollBar* bar) {
    for (int i = 0; i < 100; ++i) {
        const int before = bar->value();
        const QPointF at = view->rect().center();
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(view, &wheel);
        if (bar->value() == before)
            return;
    }
}

QStringList ListItems(TListBox* list) {
    QStringList items;
    for (int i = 0; i < list->Items().Count(); ++i)
        items << list->Items()[i];
    return items;
}
}  // namespace

class TabkitFormTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        FPrompt = TTabkitForm::ClosePrompt;
        TTabkitForm::ClosePrompt = [this](const QString& text, const QString& caption) {
            Prompts << caption + ":" + text;
            return PromptAnswer;
        };
    }
    void TearDown() override {
        TTabkitForm::ClosePrompt = FPrompt;
        for (TTabkitForm* f : Opened)
            if (f)
                f->Free();
        ReportsTest::TearDown();
    }
    // A designer as the client list's chooser opens it to add a template, shown (not modally).
    TTabkitForm* Open(const QString& folder, const QString& table = {}) {
        auto* f = CreateForm<TTabkitForm>(nullptr);
        Opened.push_back(f);
        f->PrintFields = {{"NAME", "客户", "M", true, true}, {"PHONE", "电话", "M", true, false},
                          {"QTY", "", "M", true, true}, {"PRICE", "单价", "D", false, true}};
        f->PrintIndex = "ClientFormMaster";
        f->TemplateKind = "M";
        f->TemplateFolder = folder;
        f->TemplateTable = table;
        f->DataSetBinding1 = "M,ClientForm.Query";
        f->Show();
        return f;
    }
    // A new table through the new-table dialog.
    static void DrawTable(TTabkitForm* f, const QString& rows, const QString& cols) {
        OnNextModal<TfrmNewTable>([&](TfrmNewTable* d) {
            d->Edit1->SetText(rows);
            d->Edit2->SetText(cols);
            d->OKBtn->Click();
        });
        f->NewTableClick(f);
    }
    static void Select(TTabkitForm* f, int line, int cell) {
        TReportCell* c = f->ReportControl1->Line(line)->Cell(cell);
        f->ReportControl1->ClearSelection();
        f->ReportControl1->AddSelectedCell(c);
        f->ReportControl1->CurrentCell = c;
    }
    // F2 on an unnamed drawing: save as a stored template titled Title.
    void SaveAsStored(TTabkitForm* f, const QString& title) {
        Choices.Answers = {1};
        OnNextModal<TSavePrintTableForm>([title](TSavePrintTableForm* d) {
            d->KVEdit1->SetText(title);
            d->Button_ok->Click();
        });
        f->FileSaveClick(f);
    }
    static QByteArray Bytes(TTabkitForm* f) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        f->ReportControl1->SaveToStream(buffer, 0);
        return bytes;
    }

    TQueuedChoices Choices;
    TDialogAnswers Dialogs;
    QStringList Prompts;
    TModalResult PromptAnswer = mrCancel;
    std::vector<QPointer<TTabkitForm>> Opened;

private:
    TTabkitForm::TClosePrompt FPrompt;
};

TEST_F(TabkitFormTest, OpensEmptyWithItsControlsFieldListsAndScript) {
    TTabkitForm* f = Open(Dir.path());
    EXPECT_EQ(f->Caption(), "[无报表]");
    EXPECT_EQ(f->objectName(), "TabkitForm");
    EXPECT_TRUE(f->Saved);
    EXPECT_FALSE(f->IsFileDocument || f->IsStreamDocument || f->IsStoredTemplate) << "test-runner arguments are no file";
    EXPECT_EQ(f->fontsize->Text(), "9");
    EXPECT_LE(f->ZoomPercent, 100) << "the page fits the window";
    for (const char* name :
         {"SpeedButton2", "SpeedButton5", "SpeedButton3", "SpeedButton6", "SpeedButton7", "SpeedButton23", "SpeedButton24",
          "SpeedButton25", "SpeedButton26", "SpeedButton17", "SpeedButton28", "SpeedButton29", "SpeedButton1",
          "SpeedButton13", "SpeedButton14", "SpeedButton30", "SpeedButton31", "SpeedButton32", "SpeedButton33",
          "SpeedButton4", "SpeedButton11", "SpeedButton8", "SpeedButton12", "SpeedButton15", "SpeedButton10",
          "SpeedButton16", "SpeedButton18", "SpeedButton9", "fontbox", "fontsize", "bold", "italic", "underline", "left1",
          "center1", "right1", "top1", "medium1", "bottom1", "CellDispFormt", "Lsum", "MasterListBox", "DetailListBox",
          "ScrollBox1", "ReportControl1", "Query"})
        EXPECT_TRUE(f->FindComponent(name)) << name;
    EXPECT_FALSE(f->SpeedButton14->isVisibleTo(f));
    EXPECT_EQ(f->FileSave->ShortCut(), VK::F2);
    EXPECT_EQ(f->FileOpen->ShortCut(), ShortCut('O', ssCtrl));
    EXPECT_EQ(f->FileSaveAs->ShortCut(), ShortCut('S', ssCtrl));
    EXPECT_EQ(f->TableNew->ShortCut(), ShortCut('N', ssCtrl));
    EXPECT_EQ(ListItems(f->MasterListBox), QStringList({"客户", "电话"})) << "items without a caption stay out";
    EXPECT_EQ(ListItems(f->DetailListBox), QStringList({"客户", "单价"}));
    EXPECT_EQ(f->DataScript(), QStringList({"SetDataSet(M,ClientForm.Query);"}));
}

TEST(TabkitRules, SizeBoxAlignmentAndFitZoom) {
    const std::pair<const char*, int> sizes[] = {{"12", 12}, {" 14 ", 14}, {"0", 9}, {"abc", 9}, {"-3", 9}, {"", 9}};
    for (const auto& [text, size] : sizes)
        EXPECT_EQ(FontSizeOf(text), size) << text;
    EXPECT_EQ(HorizontalAlignCode(true, true, true), 2);
    EXPECT_EQ(HorizontalAlignCode(true, true, false), 1);
    EXPECT_EQ(HorizontalAlignCode(true, false, false), 0);
    EXPECT_EQ(HorizontalAlignCode(false, false, false), 3);
    EXPECT_EQ(VerticalAlignCode(false, true, false), 1);
    EXPECT_EQ(VerticalAlignCode(false, false, false), 3);
    EXPECT_EQ(FitZoomPercent(2000, 2000, 758, 1037), 100) << "never above 100";
    EXPECT_EQ(FitZoomPercent(2000, 160 + 518, 758, 1037), 49) << "truncated";
    EXPECT_EQ(FitZoomPercent(171 + 379, 2000, 758, 1037), 50);
    EXPECT_EQ(FitZoomPercent(100, 100, 758, 1037), 10) << "never below the control's 10";
}

TEST_F(TabkitFormTest, FieldAndVariableCodesGoIntoTheSelectedCells) {
    TTabkitForm* f = Open(Dir.path());
    f->AddMasterFieldClick(f);
    EXPECT_EQ(Boxes.LastText(), "请先选择单元格!!!");
    DrawTable(f, "2", "2");
    EXPECT_FALSE(f->Saved);
    EXPECT_TRUE(f->IsFileDocument);
    Select(f, 0, 0);
    f->MasterListBox->SetItemIndex(-1);
    f->AddMasterFieldClick(f);
    EXPECT_EQ(Boxes.LastText(), "没有选择数据字段");
    f->ReportControl1->ClearSelection();
    f->MasterListBox->SetItemIndex(1);
    f->AddMasterFieldClick(f);
    EXPECT_EQ(Boxes.LastText(), "请先选择单元格") << "the current cell must be selected";
    Select(f, 0, 0);
    f->fontsize->SetText("abc");
    f->bold->SetDown(true);
    f->AddMasterFieldClick(f);
    EXPECT_EQ(f->ReportControl1->Line(0)->Cell(0)->CellText, "{电话}");
    const TLogFont font = f->ReportControl1->Line(0)->Cell(0)->LogFont;
    EXPECT_EQ(std::abs(font.lfHeight), 12) << "size 9 for a size that is no number";
    EXPECT_GE(font.lfWeight, 700);
    Select(f, 1, 0);
    f->DetailListBox->SetItemIndex(1);
    f->AddDetailFieldClick(f);
    EXPECT_EQ(f->ReportControl1->Line(1)->Cell(0)->CellText, "[单价]");
    Select(f, 1, 1);
    f->Lsum->SetItemIndex(0);
    f->LsumChange(f);
    EXPECT_EQ(f->ReportControl1->Line(1)->Cell(1)->CellText, "<单位名称>");
}

TEST_F(TabkitFormTest, ZoomStepsByTenAndNeverBelowTen) {
    TTabkitForm* f = Open(Dir.path());
    const int fitted = f->ZoomPercent;
    f->ZoomInClick(f);
    EXPECT_EQ(f->ZoomPercent, fitted + 10);
    EXPECT_EQ(f->ReportControl1->Zoom, fitted + 10);
    for (int i = 0; i < 15; ++i)
        f->ZoomOutClick(f);
    EXPECT_EQ(f->ZoomPercent, 10);
    EXPECT_EQ(f->ReportControl1->Zoom, 10);
    f->FitClick(f);
    EXPECT_LE(f->ZoomPercent, 100);
    f->ResetZoom();
    EXPECT_EQ(f->ReportControl1->Zoom, 100);
}

TEST_F(TabkitFormTest, SaveAsRegistersARowAndItsFileAndRetitlesOnTheSecondSave) {
    TTabkitForm* f = Open(Dir.path());
    DrawTable(f, "2", "1");
    Choices.Answers = {1};
    OnNextModal<TSavePrintTableForm>([](TSavePrintTableForm* d) {
        d->KVEdit1->SetText("客户月报");
        d->Button_ok->Click();
    });
    EXPECT_TRUE(f->SaveTemplate()) << "F2 on a new table leads to save as";
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items, QStringList({"将报表模板保存到数据库里", "将报表模板保存到其它地方"}));
    std::vector<TRow> rows = Rows("ClientFormMaster");
    ASSERT_EQ(rows.size(), 1u);
    const QString id = rows[0].ID;
    EXPECT_TRUE(id.startsWith("BX") && id.size() == 14) << id.toStdString();
    EXPECT_EQ(rows[0].Name, "客户月报");
    EXPECT_EQ(rows[0].Type, "M");
    EXPECT_EQ(f->PrintID, id);
    EXPECT_TRUE(f->IsStoredTemplate && f->Saved);
    EXPECT_EQ(f->TemplateTitle, "客户月报");
    const QString file = TemplateFilePath(Dir.path(), id);
    EXPECT_EQ(FileBytes(file), Bytes(f));

    Select(f, 0, 0);
    f->AddLineClick(f);
    SaveAsStored(f, "客户周报");
    rows = Rows("ClientFormMaster");
    ASSERT_EQ(rows.size(), 1u) << "the second save as retitles the first row";
    EXPECT_EQ(rows[0].ID, id);
    EXPECT_EQ(rows[0].Name, "客户周报");
    EXPECT_EQ(FileBytes(file), Bytes(f)) << "and overwrites its file";

    TTabkitForm* other = Open(Dir.path());
    DrawTable(other, "1", "1");
    SaveAsStored(other, "客户日报");
    rows = Rows("ClientFormMaster");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].ID, rows[1].ID) << "saves in one second get ids of their own";
}

TEST_F(TabkitFormTest, TheTemplateTableRoadSavesOpensAndSavesAgain) {
    TTabkitForm* f = Open(QString(), StockTemplateTable);
    DrawTable(f, "1", "2");
    SaveAsStored(f, "入库单");
    const std::vector<TRow> rows = Rows("ClientFormMaster");
    ASSERT_EQ(rows.size(), 1u);
    QByteArray stored;
    ASSERT_TRUE(ReadTemplateRow(StockTemplateTable, rows[0].ID, stored));
    EXPECT_EQ(stored, Bytes(f));

    TTabkitForm* g = Open(QString(), StockTemplateTable);
    Choices.Answers = {1};
    OnNextModal<TSavePrintTableEditForm>([](TSavePrintTableEditForm* list) {
        EXPECT_EQ(list->Query->RecordCount(), 1);
        list->button_Ok->Click();
    });
    g->FileOpenClick(g);
    EXPECT_EQ(g->PrintID, rows[0].ID);
    EXPECT_EQ(g->TemplateTitle, "入库单");
    EXPECT_TRUE(g->IsStoredTemplate);
    EXPECT_EQ(Bytes(g), stored);
    Select(g, 0, 1);
    g->AddLineClick(g);
    EXPECT_FALSE(g->Saved);
    g->SaveClick(g);
    EXPECT_TRUE(g->Saved);
    ASSERT_TRUE(ReadTemplateRow(StockTemplateTable, rows[0].ID, stored));
    EXPECT_EQ(stored, Bytes(g));
    EXPECT_EQ(Rows("ClientFormMaster").size(), 1u) << "saving a stored template registers no row";
}

// A trigger refuses each statement of a save as in turn: neither the row nor the template stays.
struct TSaveFault {
    const char* Table;
    const char* Message;
};

class TabkitSaveFault : public TabkitFormTest, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(TabkitSaveFault, LeavesTheDatabaseAsItWas) {
    ASSERT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT "
                                                         "RAISE(ABORT, 'refused'); END")
                                              .arg(GetParam().Table)));
    TTabkitForm* f = Open(QString(), EmployeeTemplateTable);
    DrawTable(f, "1", "1");
    SaveAsStored(f, "员工资料");
    EXPECT_EQ(Boxes.LastText(), GetParam().Message);
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE"), 0);
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_PRINT_EMPLOYEE_TABLE"), 0);
    EXPECT_FALSE(f->IsStoredTemplate || f->Saved);
    EXPECT_TRUE(f->PrintID.isEmpty());

    ExecSql(MainDatabaseName, "DROP TRIGGER refuse");
    SaveAsStored(f, "员工资料");
    EXPECT_EQ(Rows("ClientFormMaster").size(), 1u) << "a later save as registers the row anew";
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_PRINT_EMPLOYEE_TABLE"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachStatement, TabkitSaveFault,
                         ::testing::Values(TSaveFault{"SYS_PRINT_NAME_TABLE", "报表模板标题保存过程发生错误"},
                                           TSaveFault{"SYS_PRINT_EMPLOYEE_TABLE", "报表模板保存过程发生错误"}));

TEST_F(TabkitFormTest, AFolderThatCannotTakeTheFileKeepsNoRow) {
    TTabkitForm* f = Open(Dir.filePath("missing"));
    DrawTable(f, "1", "1");
    SaveAsStored(f, "客户资料");
    EXPECT_EQ(Boxes.LastText(), "报表模板保存过程发生错误");
    EXPECT_TRUE(Rows("ClientFormMaster").empty());
}

TEST_F(TabkitFormTest, SaveAsWithoutAPlaceOrATitleStoresNothing) {
    TTabkitForm* f = Open(QString());
    DrawTable(f, "1", "1");
    Choices.Answers = {1};
    f->FileSaveClick(f);
    EXPECT_EQ(Boxes.LastText(), "没有保存模板文件的路经或数据表,不能保存报表模板文件");
    TTabkitForm* g = Open(Dir.path());
    DrawTable(g, "1", "1");
    Choices.Answers = {1};
    OnNextModal<TSavePrintTableForm>([](TSavePrintTableForm* d) { d->Button_Close->Click(); });
    g->FileSaveClick(g);
    EXPECT_EQ(Boxes.LastText(), "报表模板没有保存到数据库里");
    EXPECT_TRUE(Rows("ClientFormMaster").empty());
}

TEST_F(TabkitFormTest, FilesOpenUnderTheirNameAndSaveAsAFile) {
    TTabkitForm* source = Open(Dir.path());
    DrawTable(source, "3", "1");
    for (const char* name : {"月报.REP", "周报.rep"}) {
        const QString path = Dir.filePath(name);
        ASSERT_TRUE(source->ReportControl1->SaveToFile(path));
        TTabkitForm* f = Open(Dir.path());
        Choices.Answers = {2};
        Dialogs.Next<TOpenDialog>([&](TOpenDialog& d) {
            EXPECT_EQ(d.Title(), "打开Tabdoc文件");
            d.SetFileName(path);
            return true;
        });
        f->FileOpenClick(f);
        EXPECT_EQ(f->TemplateTitle, QString(name).left(2));
        EXPECT_EQ(f->Caption(), path);
        EXPECT_EQ(f->ReportControl1->LineCount(), 3);
        EXPECT_TRUE(f->IsFileDocument && !f->IsStoredTemplate && f->Saved);
    }
    const QString target = Dir.filePath("另存");
    Choices.Answers = {2};
    Dialogs.Next<TSaveDialog>([&](TSaveDialog& d) {
        d.SetFileName(target);
        return true;
    });
    source->FileSaveClick(source);
    EXPECT_EQ(source->FileName, target + ".ept");
    EXPECT_EQ(FileBytes(target + ".ept"), Bytes(source));
}

TEST_F(TabkitFormTest, AStoredTemplateWithoutItsFileOpensEmpty) {
    TTabkitForm* f = Open(Dir.path());
    f->PrintID = "BX240101000000";
    f->LoadStoredTemplate();
    EXPECT_EQ(Boxes.LastText(), "报表模版文件:" + Dir.path() + QDir::separator() + "BX240101000000\r\n没有找到报表模版文件");
    EXPECT_FALSE(f->IsStoredTemplate);
    EXPECT_EQ(f->Caption(), "[无报表]");
    TTabkitForm* g = Open(QString(), SellClientTemplateTable);
    g->PrintID = "BX240101000000";
    g->LoadStoredTemplate();
    EXPECT_EQ(Boxes.LastText(), "数据库里没有找到报表模版文件");
    EXPECT_FALSE(g->IsStoredTemplate);
}

TEST_F(TabkitFormTest, ClosingAsksOnUnsavedChangesAndClosingTheDocumentEmptiesIt) {
    TTabkitForm* f = Open(Dir.path());
    EXPECT_TRUE(f->CloseQuery()) << "nothing to save";
    DrawTable(f, "2", "2");
    PromptAnswer = mrCancel;
    EXPECT_FALSE(f->CloseQuery());
    EXPECT_EQ(Prompts.value(0), "注意:保存报表按“是”，不保存报表按“否”，取消本次操作按“取消”");
    PromptAnswer = mrYes;
    EXPECT_FALSE(f->CloseQuery()) << "save as left without a choice keeps the window";
    PromptAnswer = mrNo;
    EXPECT_TRUE(f->CloseQuery());

    f->FileCloseClick(f);
    EXPECT_EQ(f->ReportControl1->LineCount(), 2) << "Cancel keeps the document";
    Boxes.Answers = {true};
    f->PrintID = "BX1";
    f->FileCloseClick(f);
    EXPECT_EQ(Boxes.Shown.back().Text, "确实要关闭报表吗？");
    EXPECT_EQ(f->ReportControl1->LineCount(), 0);
    EXPECT_EQ(f->Caption(), "[无报表]");
    EXPECT_TRUE(f->IsFileDocument && f->FileName.isEmpty() && !f->IsStoredTemplate);
    EXPECT_EQ(f->PrintID, "BX1") << "the identity stays until the template is stored again";
}

TEST_F(TabkitFormTest, TheRuntimeOpensTheDesignerOnItsFileOrThePreviewsPage) {
    InstallTemplateDesigner();
    TTabkitForm* source = Open(Dir.path());
    DrawTable(source, "2", "1");
    const QString file = Dir.filePath("模板");
    ASSERT_TRUE(source->ReportControl1->SaveToFile(file));
    TReportRunTime runtime(nullptr);
    runtime.SetReportFile(file);
    bool seen = false;
    OnNextModal<TTabkitForm>([&](TTabkitForm* d) {
        seen = true;
        EXPECT_EQ(d->FileName, file);
        EXPECT_TRUE(d->SpeedButton4->Enabled());
        d->Close();
    });
    runtime.EditReport();
    EXPECT_TRUE(seen);

    TReportRunTime pages(nullptr);
    auto* preview = CreateForm<TPreviewForm>(&pages);
    const QByteArray page = Bytes(source);
    seen = false;
    OnNextModal<TTabkitForm>([&](TTabkitForm* d) {
        seen = true;
        EXPECT_TRUE(d->IsStreamDocument);
        EXPECT_FALSE(d->SpeedButton4->Enabled()) << "no preview from a preview";
        EXPECT_EQ(d->ReportControl1->LineCount(), 2);
        d->Close();
    });
    TReportRunTime::DesignerHook(pages, preview, &page);
    EXPECT_TRUE(seen);
}

TEST_F(TabkitFormTest, APageLargerThanTheViewScrollsToItsFarCornerAtFullSize) {
    TTabkitForm* f = Open(Dir.path());
    TReportControl* control = f->ReportControl1;
    control->SetPageSize(1037, 758);
    DrawTable(f, "30", "12");
    f->FitZoom();
    ASSERT_LT(control->Zoom, 100);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(control->Zoom, 100) << "a click returns to full size";
    QWidget* view = f->ScrollBox1->viewport();
    QScrollBar* across = f->ScrollBox1->horizontalScrollBar();
    QScrollBar* down = f->ScrollBox1->verticalScrollBar();
    const auto shown = [&](QPoint p) { return view->rect().contains(control->mapTo(view, p)); };
    const TReportLine* last = control->Line(control->LineCount() - 1);
    TReportCell* far = last->Cell(last->CellCount() - 1);
    const QPoint corner(control->width() - 1, control->height() - 1);
    ASSERT_FALSE(shown(Centre(far)));

    across->setValue(across->maximum());
    down->setValue(down->maximum());
    EXPECT_TRUE(shown(corner)) << "by the scroll bars";
    EXPECT_TRUE(shown(Centre(far)));

    across->setValue(0);
    down->setValue(0);
    WheelToEnd(view, QPoint(0, -120), down);
    WheelToEnd(view, QPoint(-120, 0), across);
    EXPECT_TRUE(shown(corner)) << "by the wheel";
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, Centre(far));
    EXPECT_EQ(control->SelectedCells, std::vector<TReportCell*>{far});

    control->SetPageSize(300, 200);
    EXPECT_EQ(across->maximum(), 0) << "a page smaller than the view needs no scrolling";
    EXPECT_EQ(down->maximum(), 0);
    control->SetPageSize(1400, 1000);
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    EXPECT_TRUE(shown(QPoint(1399, 999))) << "a larger page set up later";
}

// Typing over a cell is a change: 退出 asks, and the answer decides what becomes of the typing.
// Dragging an edge on the page is one too.
TEST_F(TabkitFormTest, TypingOrDraggingOnThePageIsAskedAboutOnExit) {
    TTabkitForm* source = Open(Dir.path());
    DrawTable(source, "1", "2");
    const QString path = Dir.filePath("客户资料.rep");
    ASSERT_TRUE(source->ReportControl1->SaveToFile(path));
    const QByteArray before = FileBytes(path);
    struct TCase {
        TModalResult Answer;
        bool Closes;
        bool Stored;
    };
    for (const TCase c : {TCase{mrCancel, false, false}, TCase{mrNo, true, false}, TCase{mrYes, true, true}}) {
        WriteBytes(path, before);
        TTabkitForm* f = Open(Dir.path());
        const QPointer<TTabkitForm> alive = f;
        f->OpenTemplateFile(path);
        f->ResetZoom();
        TReportCell* cell = f->ReportControl1->Line(0)->Cell(1);
        QTest::mouseDClick(f->ReportControl1, Qt::LeftButton, Qt::NoModifier, Centre(cell));
        ASSERT_NE(f->ReportControl1->CellEditor(), nullptr);
        QTest::keyClicks(f->ReportControl1->CellEditor(), "Tel 110");
        ASSERT_EQ(cell->CellText, "Tel 110");
        EXPECT_FALSE(f->Saved);
        Prompts.clear();
        PromptAnswer = c.Answer;
        QTest::mouseClick(f->SpeedButton7, Qt::LeftButton);
        EXPECT_EQ(Prompts.join("|"), "注意:保存报表按“是”，不保存报表按“否”，取消本次操作按“取消”") << c.Answer;
        EXPECT_EQ(!alive || !alive->isVisible(), c.Closes) << c.Answer;
        TDesigner stored;
        ASSERT_TRUE(stored.Control->LoadFromFile(path));
        EXPECT_EQ(stored.Cell(0, 1)->CellText, c.Stored ? "Tel 110" : "") << c.Answer;
        if (alive && alive->isVisible()) {
            EXPECT_EQ(cell->CellText, "Tel 110") << "the typing stays when the exit is cancelled";
        }
    }

    // Dragging a column edge or a line's bottom by hand is a change as well.
    for (const bool edge : {true, false}) {
        TTabkitForm* f = Open(Dir.path());
        f->OpenTemplateFile(path);
        f->ResetZoom();
        const TRect& r = f->ReportControl1->Line(0)->Cell(0)->CellRect;
        const QPoint from =
            edge ? QPoint(r.Right - 1, (r.Top + r.Bottom) / 2) : QPoint((r.Left + r.Right) / 2, r.Bottom - 1);
        const QPoint by = edge ? QPoint(30, 0) : QPoint(0, 20);
        QTest::mousePress(f->ReportControl1, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(f->ReportControl1, from + by);
        QTest::mouseRelease(f->ReportControl1, Qt::LeftButton, Qt::NoModifier, from + by);
        EXPECT_FALSE(f->Saved) << (edge ? "column edge" : "line");
        Prompts.clear();
        PromptAnswer = mrCancel;
        QTest::mouseClick(f->SpeedButton7, Qt::LeftButton);
        EXPECT_EQ(Prompts.size(), 1) << (edge ? "column edge" : "line");
    }
}
