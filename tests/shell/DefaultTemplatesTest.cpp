// The templates a fresh installation ships: written where their files are missing, and printed.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "DefaultTemplatesUnit.h"
#include "EnrolFormUnit.h"
#include "MemDataSetUnit.h"
#include "OtherFunUnit.h"
#include "PrintersUnit.h"
#include "ReportRunTimeUnit.h"
#include "SharedState.h"
#include "ShellDatabaseFixture.h"
#include "TemplateStoreUnit.h"

namespace {

// An unreadable file gives a marker instead of empty bytes, so it can't pass for an empty template
// in a comparison.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The -layout option keeps the text of a row together and "-" sends it to standard output. If the
// program can't be started the result is just empty, which is why the printing test looks for it
// first.
QString PdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The data set and field of each field code of the template, in template order.
std::vector<std::pair<QString, QString>> FieldCodes(const TReportTemplate& t) {
    // Cells beginning with @ or # are field codes; other cells are passed over. A code used twice
    // appears twice, so callers must cope with repeats.
    std::vector<std::pair<QString, QString>> codes;
    for (const auto& line : t.Lines)
        for (const auto& cell : line->Cells)
            if (cell->CellText.startsWith(QLatin1Char('@')) || cell->CellText.startsWith(QLatin1Char('#')))
                codes.emplace_back(DataSetNameOfCode(cell->CellText), FieldNameOfCode(cell->CellText));
    return codes;
}

}  // namespace

class DefaultTemplates : public ShellDatabaseTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on the
    // folder and the enrolled print names. The PDF printer is made the only installed one, which
    // makes printing independent of the machine; TearDown takes that back.
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        RegisterAllWindows();
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(WriteDefaultPrintNames());
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
    }
    void TearDown() override {
        Printer()->ResetInstalled();
        ShellDatabaseTest::TearDown();
    }
    QString File(const QString& id) const { return TemplateFilePath(Folder.path(), id); }

    // Deletes the directory and everything written to it when the test object goes.
    QTemporaryDir Folder;
};

TEST_F(DefaultTemplates, EachMissingFileIsWrittenAndNoOtherIsTouched) {
    // The expected ids come from the enrolled rows in sorted order, so the comparison checks the
    // order of the result as well as its content.
    QStringList shipped;
    TQuery rows;
    rows.SetDatabaseName(MainDatabaseName);
    rows.SQL().SetText(QStringLiteral("SELECT PRINT_ID FROM SYS_PRINT_NAME_TABLE ORDER BY PRINT_ID"));
    for (rows.Open(); !rows.Eof(); rows.Next())
        shipped << rows.Fields(0)->AsString();
    ASSERT_EQ(shipped.size(), 24);
    EXPECT_EQ(WriteMissingDefaultTemplates(Folder.path()), shipped) << "every enrolled row gets its template";
    EXPECT_TRUE(WriteMissingDefaultTemplates(Folder.path()).isEmpty()) << "the second start writes nothing";
    for (const char* layout : {"SYS_STOCK_DETAIL_FIELD_TABLE", "SYS_PROVIDER_FIELD_TABLE", "SYS_EMPLOYEE_FIELD_TABLE"})
        EXPECT_EQ(SqlNumber(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(layout))), 0)
            << layout << ": describing a template seeds no layout";

    // Three situations are set up for the next run: a file with foreign content, a missing file
    // whose row exists, and a missing file whose row is deleted. Only the second, 201600000002,
    // may be written.
    QFile drawn(File("201600000001"));
    ASSERT_TRUE(drawn.open(QIODevice::WriteOnly));
    drawn.write("drawn by the user");
    // Closing flushes the text to disk before the next run looks at the file.
    drawn.close();
    ASSERT_TRUE(QFile::remove(File("201600000002")));
    ASSERT_TRUE(QFile::remove(File("200700000007")));
    Exec("DELETE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = '200700000007'");
    EXPECT_EQ(WriteMissingDefaultTemplates(Folder.path()), QStringList{"201600000002"})
        << "a missing file comes back, a deleted row gets none";
    EXPECT_EQ(Bytes(File("201600000001")), "drawn by the user");
}

// Describing a template builds its window's columns without the window: whether a template was
// missing at start changes no layout caption, neither an empty one nor one a window has set.
TEST_F(DefaultTemplates, DescribingTheTemplatesLeavesEveryLayoutCaptionAsItFoundIt) {
    const std::vector<QString*>& globals = LayoutCaptionGlobals();
    for (const bool set : {false, true}) {
        SCOPED_TRACE(set ? "captions set" : "captions empty");
        // Each pass needs an empty folder: with the files already there nothing would be described
        // and the captions could not change anyway. The assertion below makes sure that templates
        // were written.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::vector<QString> before;
        // The captions are numbered, so one overwritten with another's text is noticed too.
        for (size_t i = 0; i < globals.size(); ++i) {
            *globals[i] = set ? QStringLiteral("窗口标题%1").arg(i) : QString();
            before.push_back(*globals[i]);
        }
        ASSERT_FALSE(WriteMissingDefaultTemplates(folder.path()).isEmpty());
        for (size_t i = 0; i < globals.size(); ++i)
            EXPECT_EQ(globals[i]->toStdString(), before[i].toStdString()) << "caption " << i;
    }
}

// The purchase bills' key is also printed from a template table: their rows go there as well,
// each only where the table lacks it, whatever the files.
TEST_F(DefaultTemplates, TheBillsTemplateTableGetsEachMissingRowAndKeepsTheOthers) {
    WriteMissingDefaultTemplates(Folder.path());
    QByteArray row;
    for (const char* id : {"200700000037", "200700000038"}) {
        ASSERT_TRUE(ReadTemplateRow(StockTemplateTable, id, row)) << id;
        EXPECT_EQ(row, Bytes(File(id))) << id << ": the row holds the file's template";
    }
    // Only the two purchase bills go to the table, and the other two template tables stay empty.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM " + StockTemplateTable), 2);
    for (const QString& table : {EmployeeTemplateTable, SellClientTemplateTable})
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM " + table), 0) << table.toStdString();

    // The row is changed while its file stays as it was, so the row must survive on its own
    // account and not be refreshed from the file.
    WriteTemplateRow(StockTemplateTable, "200700000037", "drawn by the user");
    Exec("DELETE FROM " + StockTemplateTable + " WHERE PRINT_ID = '200700000038'");
    EXPECT_EQ(WriteMissingDefaultTemplates(Folder.path()), QStringList{"200700000038"})
        << "the missing row comes back though its file is there";
    ASSERT_TRUE(ReadTemplateRow(StockTemplateTable, "200700000037", row));
    EXPECT_EQ(row, "drawn by the user");
    ASSERT_TRUE(ReadTemplateRow(StockTemplateTable, "200700000038", row));
    EXPECT_EQ(row, Bytes(File("200700000038")));
}

// Each enrolled template printed on the rows of its window: the company and the title, the
// captions, the rows' values (money with two decimals), the bill's total in capitals, the page.
TEST_F(DefaultTemplates, EveryEnrolledTemplatePrintsItsHeaderCaptionsAndRows) {
    const struct {
        const char* Id;
        const char* Title;
        // Looked for anywhere in the page's text; position and order are not checked.
        QStringList Captions;
        bool Bill;       // one header record over the lines
        bool Capitals;   // the amount again in capitals
    } cases[] = {
        {"201600000001", "客户资料", {"客户编号", "客户名称", "联系电话", "客户地址"}, false, false},
        {"201600000002", "产品资料", {"产品编号", "产品名称", "销售价格", "售价金额"}, false, false},
        {"200700000007", "送水单资料", {"单据编号", "单据日期", "客户名称", "单据金额"}, false, false},
        {"200700000008", "送水单", {"客户名称", "单据金额", "产品名称", "数量", "金额"}, true, true},
        {"200700000004", "日结送水单明细报表", {"日结编号", "单据金额", "产品编号", "产品名称", "数量", "成本金额"},
         true, false},
        {"200700000001", "送水明细统计报表", {"产品编号", "产品名称", "数量", "金额", "合计水票数", "利润金额"},
         false, false},
        {"200700000002", "已日结送水单资料", {"单据编号", "单据日期", "客户名称", "单据金额"}, false, false},
        {"200700000003", "送水单日结报表", {"日结编号", "日结日期", "单据金额", "已付金额", "未付金额", "备注"},
         false, false},
        {"200700000010", "员工资料", {"员工编号", "员工姓名", "性别", "联系电话"}, false, false},
        {"201600000003", "产品进出平衡台帐", {"台账年月", "产品编号", "前月结转", "本月结存"}, false, false},
        {"201600000005", "厂商产品采购单据", {"单据编号", "单据日期", "实购金额", "应付金额"}, false, false},
        {"201600000006", "厂商产品采购付款报表", {"付款编号", "付款日期", "付款金额", "退款金额"}, false, false},
        {"200700000036", "产品采购单据", {"单据编号", "厂商名称", "应付金额", "经办人员"}, false, false},
        {"200700000037", "产品采购入库单", {"单据编号", "厂商名称", "应付金额", "产品名称", "产品数量", "纳税金额"},
         true, true},
        {"200700000038", "产品采购退货单", {"单据编号", "厂商名称", "应付金额", "产品名称", "产品数量", "纳税金额"},
         true, true},
        {"200700000039", "产品采购明细", {"单据编号", "厂商区域", "产品名称", "产品数量", "应付金额"}, false, false},
        {"200700000044", "产品采购明细", {"单据编号", "厂商名称", "产品类别", "应付金额"}, false, false},
        {"200700000040", "产品采购分类统计", {"产品类别", "产品数量", "应付金额"}, false, false},
        {"200700000041", "产品采购数据统计报表", {"产品编号", "产品名称", "单位", "产品数量", "应付金额"}, false,
         false},
        {"200700000045", "产品采购分类统计报表", {"产品类别", "产品数量", "纳税金额"}, false, false},
        {"200700000042", "产品采购付款明细", {"付款编号", "付款金额", "厂商名称", "经办人员"}, false, false},
        {"200700000043", "产品采购付款统计报表", {"厂商编号", "厂商名称", "付款金额"}, false, false},
        {"200700000048", "库房产品盘点报表", {"盘点编号", "产品名称", "盈亏数量", "盈亏金额"}, false, false},
        {"200700000049", "厂商资料", {"厂商编号", "厂商名称", "联系电话", "未付金额"}, false, false},
    };
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The number of written templates must equal the number of cases, so a newly enrolled template
    // fails here until it gets a case.
    ASSERT_EQ(WriteMissingDefaultTemplates(Folder.path()).size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        TReportRunTime runtime(nullptr);
        QFile file(File(c.Id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(runtime.LoadReportStream(file, 0));
        EXPECT_EQ(runtime.Template().PaperSize, DMPAPER_A4);

        // One data set per name in the codes, each field a column; money as numbers.
        std::map<QString, std::unique_ptr<TMemDataSet>> sets;
        // The data sets are built from the template's own codes, so every field it prints has a
        // column. The IndexOf test keeps a repeated code from defining its field twice.
        for (const auto& [set, field] : FieldCodes(runtime.Template())) {
            auto& ds = sets[set];
            if (!ds)
                ds = std::make_unique<TMemDataSet>(nullptr);
            if (ds->FieldDefs().IndexOf(field) < 0)
                ds->FieldDefs().Add(field, IsMoneyField(field) ? ftFloat : ftString, 40);
        }
        // Also guards the use of the first element further down, which an empty map does not have.
        ASSERT_FALSE(sets.empty());
        const int rows = 2;
        QStringList values;
        for (auto& [set, ds] : sets) {
            ds->CreateDataSet();
            // In a bill the set M is the header and gets one record, while its other sets get two;
            // outside a bill every set gets two.
            const int count = c.Bill && set == "M" ? 1 : rows;
            for (int r = 1; r <= count; ++r) {
                ds->Append();
                for (int i = 0; i < ds->FieldCount(); ++i) {
                    TField* f = ds->Fields(i);
                    if (f->DataType() == ftFloat) {
                        // Gives 12.5 in the first record and 25 in the second.
                        f->SetAsFloat(12.5 * r);
                    } else {
                        // The text tells field and record: field 1 of record 2 becomes "b2". Only
                        // texts of the first two fields of a set are demanded on the page.
                        f->SetAsString(QStringLiteral("%1%2").arg(QChar('a' + i % 26)).arg(r));
                        if (i < 2)
                            values << f->AsString();
                    }
                }
                ds->Post();
            }
            // Appending leaves the set on its last record, so it is rewound before printing. The
            // map keeps ownership, and the report gets a plain pointer.
            ds->First();
            runtime.AddDataset(set, ds.get());
        }
        // The map is sorted by name, so this is the set whose name comes first, not the first one
        // in the template.
        runtime.DefaultDataSet = sets.begin()->second.get();
        runtime.SetVariable(QStringLiteral("单位名称"), QStringLiteral("送水有限公司"));
        runtime.PdfFileName = Folder.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.Id)));
        runtime.Print(true);
        EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
        const QString text = PdfText(runtime.PdfFileName);
        // The page text also demands that the whole report fits on one page.
        QStringList expected = {QStringLiteral("送水有限公司"), QString::fromUtf8(c.Title), QStringLiteral("第 1/1 页")};
        bool money = false;
        for (const auto& [set, field] : FieldCodes(runtime.Template()))
            money = money || IsMoneyField(field);
        // The first record's 12.5 must be printed as 12.50, which can be expected only where the
        // template has a money field.
        if (money)
            expected << QStringLiteral("12.50");
        expected << c.Captions << values;
        // The amount in capitals is that of the header's only record, 12.5.
        if (c.Capitals) {
            QString capitals;
            AmountToCapitals(QStringLiteral("12.5"), capitals);
            expected << capitals;
        }
        for (const QString& e : expected)
            EXPECT_TRUE(text.contains(e)) << e.toStdString() << " in\n" << text.toStdString();
        // A message from one template must not fail the check of the next.
        Boxes.Clear();
    }
}

// However many fields a shipped template prints, none of its amounts, quantities, prices and rates
// is left off the sheet: free texts, stamps and wide codes give way first.
TEST_F(DefaultTemplates, EveryAmountQuantityAndPriceOfEachTemplateIsAColumn) {
    // Besides money, a field counts as an amount when its name contains NUMBER or RATE.
    const auto counted = [](const QString& field) {
        return IsMoneyField(field) || field.contains(QLatin1String("NUMBER")) || field.contains(QLatin1String("RATE"));
    };
    WriteMissingDefaultTemplates(Folder.path());
    for (const QString& id : RegisteredDefaultTemplates()) {
        SCOPED_TRACE(id.toStdString());
        // An empty result means that a registered id has no description; the assertion stops
        // before it is used.
        const std::optional<TDefaultTemplate> description = DescribeDefaultTemplate(id);
        ASSERT_TRUE(description);
        TReportRunTime runtime(nullptr);
        QFile file(File(id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(runtime.LoadReportStream(file, 0));
        // Read back from the written file, so the check concerns what is really printed, not what
        // was planned.
        QStringList columns;
        for (const auto& [set, field] : FieldCodes(runtime.Template()))
            columns << field;
        // For a bill only the fields of its lines are demanded here, not those of its header.
        for (const TPrintFields& f : description->Bill ? description->LineFields : description->Fields)
            if (counted(f.FieldName)) {
                EXPECT_TRUE(columns.contains(f.FieldName))
                    << f.FieldName.toStdString() << " of " << columns.join(',').toStdString();
            }
    }
}
