// The settlement sheet over a settlement of three products.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "DataSchemaUnit.h"
#include "DefaultTemplatesUnit.h"
#include "DeliveryWindowsUnit.h"
#include "GridFooterValueUnit.h"
#include "KVExcelUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "PreviewFormUnit.h"
#include "PrintersUnit.h"
#include "ReportControlUnit.h"
#include "ReportRunTimeUnit.h"
#include "ReportsSchemaUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SettlementFixture.h"
#include "ShowSumPayMoneyFormUnit.h"
#include "TemplateStoreUnit.h"

namespace {

// Settles two bills that share P1 and whose lines are not written in code order, so grouping and
// sorting both show. P1 adds up to 3 + 1 = 4 pieces, 40 in money and 4 x 5 = 20 in cost; P2 has 2
// pieces at cost 2, P3 one piece at cost 2.
class SettlementSheet : public SettlementTest {
protected:
    void SetUp() override {
        RegisterSellFieldLayoutSchema();
        RegisterGridLayoutSchema();
        SettlementTest::SetUp();
        Bill("B1", "现金结账", 36);
        Line("B1", 1, "P3", 2, 1, 3);
        Line("B1", 2, "P1", 5, 3, 30);
        Bill("B2", "现金结账", 20);
        Line("B2", 1, "P2", 1, 2, 4);
        Line("B2", 2, "P1", 5, 1, 10);
        // This run also puts the new settlement's id into Sheets, where Open picks it up.
        ASSERT_TRUE(Run("2026-01-03", "备注一"));
        Layout = OpenSqlQuery(MainDatabaseName, "SELECT * FROM SYS_SELL_DETAIL_FIELD_TABLE ORDER BY FIELD_ORDER");
    }
    // Sets the id, layout and rights before calling FormShow by hand, because the form loads its
    // content there; the window itself stays hidden unless a test calls Show.
    std::unique_ptr<TShowSumPayMoneyForm> Open(bool manage) {
        auto form = std::make_unique<TShowSumPayMoneyForm>(nullptr);
        form->SumRecordID = Sheets.front();
        // The form receives a bare pointer, so the fixture keeps ownership of the query and must
        // outlive every form that Open returns.
        form->LineLayoutQuery = Layout.get();
        form->Rights.Print = true;
        form->Rights.Manage = manage;
        form->FormShow(nullptr);
        return form;
    }
    std::unique_ptr<TQuery> Layout;
};

TEST_F(SettlementSheet, ShowsTheProductRowsByCodeWithTheirSums) {
    auto form = Open(false);
    EXPECT_EQ(form->Caption(), "送水单据日结窗口");
    EXPECT_EQ(form->Width(), 689);
    EXPECT_EQ(form->Label_SumRecordID->Caption(), "2026010501");
    EXPECT_EQ(form->Label_SumDate->Caption(), "2026-01-03");
    EXPECT_EQ(form->HeaderValues.back()->Caption(), "备注一");
    QStringList codes;
    for (form->QyDetail->First(); !form->QyDetail->Eof(); form->QyDetail->Next())
        codes << form->QyDetail->FieldByName("ENDPRODUCT_ID")->AsString();
    EXPECT_EQ(codes, QStringList({"P1", "P2", "P3"}));
    QStringList captions;
    TKVNDBGrid* grid = form->Grid;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        if (grid->Columns(i)->Visible())
            captions << grid->Columns(i)->Title();
    EXPECT_EQ(captions, QStringList({"产品编号", "产品名称", "单位", "数量", "金额", "合计水票数", "成本金额", "利润金额"}));
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("ENDPRODUCT_ID")), "合计");
    // The name column's footer counts rows, so 3 is the number of products and not a sum.
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("ENDPRODUCT_NAME")), "3");
    QString sum;
    GetGridFooterValue(grid, "NDETAIL_SELL_NUMBER", sum);
    // Compared as a number, so the footer's text format does not matter: 4 + 2 + 1 = 7 pieces, and
    // below 20 + 2 + 2 = 24 in cost.
    EXPECT_EQ(sum.toDouble(), 7);
    GetGridFooterValue(grid, "DETAIL_SELL_COST_MONEY", sum);
    EXPECT_EQ(sum.toDouble(), 24);
}

TEST_F(SettlementSheet, PrintHandsTheChooserTheSheetsInputs) {
    auto form = Open(true);
    // Serves as a flag that the chooser opened, since the checks inside the hook would otherwise
    // be skipped unnoticed. The dialog may be gone after the click, so the pointer is tested but
    // not followed.
    TSelectPrintTableForm* seen = nullptr;
    QStringList excel, footer;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        seen = chooser;
        EXPECT_EQ(chooser->PrintIndex, "ShowSumPayMoneyForm");
        EXPECT_EQ(chooser->SingleTitle, "设置送水日结单(主从报表模版)");
        EXPECT_EQ(chooser->TemplateKind, 2);
        EXPECT_EQ(chooser->DataSetBinding1, "M,ShowSumPayMoneyForm.Query");
        EXPECT_EQ(chooser->DataSetBinding2, "D,ShowSumPayMoneyForm.QyDetail");
        EXPECT_EQ(chooser->KVExcel->ReportName, "送水日结单");
        EXPECT_TRUE(chooser->ExcelNumbered);
        EXPECT_EQ(chooser->MasterFields.size(), chooser->DetailFields.size());
        for (const auto& f : chooser->ExcelFields)
            excel << f.Caption;
        for (const auto& f : chooser->ExcelFooter)
            footer << f.Caption;
        // Ends the modal loop without printing; without a result the click on the print button
        // would not return.
        chooser->SetModalResult(mrCancel);
    });
    form->Button_Print->Click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(excel, QStringList({"产品编号", "产品名称", "数量", "金额", "合计水票数", "成本金额", "利润金额"}));
    ASSERT_EQ(footer.size(), 7);
    // The footer list runs parallel to the Excel columns: index 0 belongs to 产品编号, whose 合计 label
    // is not handed over, and index 2 to 数量 with its total of 7.
    EXPECT_TRUE(footer[0].isEmpty());
    EXPECT_EQ(footer[2].toDouble(), 7);
}

TEST_F(SettlementSheet, UnknownSettlementShowsAnEmptySheet) {
    // Replaces the id recorded by SetUp with one that no settlement has, so Open loads a sheet
    // without master or product rows.
    Sheets = QStringList{"0000000000"};
    auto form = Open(false);
    EXPECT_TRUE(form->QyDetail->IsEmpty());
    EXPECT_TRUE(form->Label_SumRecordID->Caption().isEmpty());
}

// The template row that first-run enrolment writes for the sheet is single-table; a template drawn
// on it from the fields the chooser offers that kind prints the settlement's header and products.
class SettlementSheetPrint : public SettlementSheet {
protected:
    void SetUp() override {
        // These registrations come before the base SetUp, which sets up the database and already
        // runs a settlement in it.
        RegisterDataSchema();
        RegisterReportsSchema();
        SettlementSheet::SetUp();
        DataDirectory = DataFolder;
        CurrentCompanyName = QStringLiteral("送水有限公司");
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
        // The print dialog hook is static and shared by all tests in the process, so the old one
        // is saved here and put back in TearDown. The replacement accepts at once, which keeps
        // printing from waiting for a user.
        FDialog = TReportRunTime::PrintDialog;
        TReportRunTime::PrintDialog = [](QPrinter&, int, int&, int&) { return true; };
        Exec("INSERT INTO SYS_PRINT_NAME_TABLE (PRINT_ID, PRINT_INDEX, PRINT_NAME, PRINT_TYPE)"
             " VALUES ('200700000004', 'ShowSumPayMoneyForm', '日结送水单明细报表', 'M')");
        // The file name comes from the PRINT_ID of the row inserted above, and the two must match
        // for the chooser to find the template. Braces take a field of the settlement header,
        // square brackets a field of each product row, and angle brackets a general value such as
        // the company name.
        WriteTemplate(TemplateFilePath(DataDirectory, "200700000004"),
                      {{"{日结编号}", "{日结日期}", "<单位名称>"}, {"[产品编号]", "[产品名称]", "[数量]"}});
        // Drops messages left by the settlement run, because the print tests expect that no
        // message at all is recorded.
        Boxes.Clear();
    }
    void TearDown() override {
        // Restored before the base TearDown, so that later tests get back the real dialog and
        // printer list.
        TReportRunTime::PrintDialog = FDialog;
        Printer()->ResetInstalled();
        SettlementSheet::TearDown();
    }
    static void WriteTemplate(const QString& path, const std::vector<QStringList>& lines) {
        TForm host(nullptr);
        host.resize(900, 1100);
        // The host form is the control's parent and deletes it when the function ends.
        auto* control = new TReportControl(&host);
        host.Show();
        // The first line sets the number of columns, so no later line may have more cells than it.
        control->NewTable(static_cast<int>(lines.front().size()), static_cast<int>(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i)
            for (int j = 0; j < lines[i].size(); ++j)
                control->Line(static_cast<int>(i))->Cell(j)->SetCellText(lines[i][j]);
        control->UpdateLines();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed by its destructor on return, which writes out the buffered bytes
        // before anyone reads the template.
        control->SaveToStream(file, 0);
    }
    // The sheet printed from its print button with the template a fresh installation ships, read
    // back with the page's layout.
    QString PrintShipped() {
        // SetUp's own template has to go first: the writer fills in missing files only, and the
        // returned list proves that this one was written anew.
        EXPECT_TRUE(QFile::remove(TemplateFilePath(DataDirectory, "200700000004")));
        RegisterDeliveryWindows();
        EXPECT_EQ(WriteMissingDefaultTemplates(DataDirectory), QStringList{"200700000004"});
        auto form = Open(false);
        form->Show();
        const QString pdf = DataFolder + "/shipped.pdf";
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            // The target file must be set before the print button is clicked, as the report is
            // written during that click.
            chooser->ReportRunTime1->PdfFileName = pdf;
            chooser->Button_Print->Click();
            chooser->SetModalResult(mrCancel);
        });
        form->Button_Print->Click();
        const std::vector<QString> texts = Boxes.Texts();
        EXPECT_TRUE(texts.empty()) << QStringList(texts.begin(), texts.end()).join(',').toStdString();
        return PdfText(pdf, {QStringLiteral("-layout")});
    }
    static QString PdfText(const QString& file, QStringList options = {}) {
        QProcess p;
        // Needs the pdftotext tool on the search path; the dash sends the text to standard output.
        // If the tool cannot start, the result is empty and the callers' text checks fail.
        p.start(QStringLiteral("pdftotext"), options << file << QStringLiteral("-"));
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    TReportRunTime::TPrintDialogHook FDialog;
};

TEST_F(SettlementSheetPrint, TheEnrolledTemplateRowPrintsTheSheetsFields) {
    auto form = Open(true);
    form->Show();
    const QString pdf = DataFolder + "/sheet.pdf";
    std::vector<QStringList> shown;
    bool chosen = false;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        chosen = true;
        ASSERT_EQ(chooser->RadioGroup->Items().Count(), 1);
        EXPECT_EQ(chooser->RadioGroup->Items()[0], "日结送水单明细报表");
        // Installed from inside the chooser's hook, because the preview opens while the chooser is
        // still running, on the Button_Pre click below.
        OnNextModal<TPreviewForm>([&](TPreviewForm* preview) {
            // Copies the cell texts out while the preview exists; they are compared after both
            // dialogs have closed.
            for (const auto& line : preview->ReportControl1->Lines) {
                QStringList cells;
                for (const auto& cell : line->Cells)
                    cells << cell->CellText;
                shown.push_back(cells);
            }
            preview->CloseBtn->Click();
        });
        chooser->Button_Pre->Click();
        chooser->ReportRunTime1->PdfFileName = pdf;
        chooser->Button_Print->Click();
        chooser->SetModalResult(mrCancel);
    });
    form->Button_Print->Click();
    ASSERT_TRUE(chosen);
    // The header line prints once and the product line repeats per product. The 4 for P1 is the
    // sum from both bills, 3 + 1.
    const std::vector<QStringList> expected{{"2026010501", "2026-01-03", "送水有限公司"},
                                            {"P1", "桶装水P1", "4"},
                                            {"P2", "桶装水P2", "2"},
                                            {"P3", "桶装水P3", "1"}};
    EXPECT_EQ(shown, expected);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("2026010501") && text.contains("桶装水P2") && text.contains("送水有限公司"))
        << text.toStdString();
    const std::vector<QString> texts = Boxes.Texts();
    EXPECT_TRUE(texts.empty()) << QStringList(texts.begin(), texts.end()).join(',').toStdString();
}

// The template a fresh installation ships for the sheet, printed through the sheet's own chooser:
// company, title, the settlement's header, its products with money in two decimals, the page.
TEST_F(SettlementSheetPrint, TheShippedTemplatePrintsTheSettlementAndItsProducts) {
    const QString text = PrintShipped();
    // 56.00 is the header total from the two bills, 36 + 20, while 40.00 is P1's amount from its
    // lines, 30 + 10.
    for (const char* expected : {"送水有限公司", "日结送水单明细报表", "日结编号", "2026010501", "单据金额", "56.00",
                                 "产品名称", "桶装水P1", "桶装水P2", "桶装水P3", "40.00", "第 1/1 页"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in\n" << text.toStdString();
}

// A day's large figures: the product code, the quantity and every amount up to 1,234,567.89 each
// read back whole, on one printed line.
TEST_F(SettlementSheetPrint, TheShippedTemplatePrintsAProductsCodeQuantityAndAmountsOnOneLine) {
    // Changes the stored settlement after the run and before the sheet opens, which works because
    // the sheet reads these saved rows and does not add up the bill lines again.
    Exec(QStringLiteral("UPDATE KV_SELL_SUM_DETAIL_TABLE SET ENDPRODUCT_ID = 'P2026120001', NDETAIL_SELL_NUMBER = 1000, "
                        "NDETAIL_SELL_MONEY = 1234560, NDETAIL_SELL_SHOULD_MONEY = 1234560, "
                        "DETAIL_SELL_COST_MONEY = 1234567.89, DETAIL_SELL_GAIN_MONEY = 1222222.22, "
                        "NDELAIL_SELL_PAPER_NUMBER = 1000 WHERE ENDPRODUCT_ID = 'P1'"));
    const QString text = PrintShipped();
    for (const char* expected : {"P2026120001", "1000", "1234560.00", "1234567.89", "1222222.22"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in\n" << text.toStdString();
}

}  // namespace
