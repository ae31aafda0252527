// The shipped templates printed with the widest values the system writes into their fields: each
// value read back whole on one line of the PDF, inside its own column, numbers at the right.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "DefaultTemplatesUnit.h"
#include "EnrolFormUnit.h"
#include "MemDataSetUnit.h"
#include "PrintersUnit.h"
#include "ReportCodesUnit.h"
#include "ReportRunTimeUnit.h"
#include "SharedState.h"
#include "ShellDatabaseFixture.h"
#include "ShippedTemplatePrint.h"
#include "TemplateStoreUnit.h"

namespace {

// What a printed field holds, read from its name as a reader of the sheet would class it.
enum class TValue { Text, Code, Date, DateTime, Phone, Amount, Number, LineNumber, Rate };

TValue ValueOf(const QString& Field) {
    if (Field == QLatin1String("DETAIL_RECORD_ID"))
        return TValue::LineNumber;
    if (Field.contains(QLatin1String("MONEY")) || Field.contains(QLatin1String("PRICE")))
        return TValue::Amount;
    if (Field.contains(QLatin1String("RATE")))
        return TValue::Rate;
    if (Field.contains(QLatin1String("NUMBER")))
        return TValue::Number;
    if (Field.contains(QLatin1String("DATE_TIME")))
        return TValue::DateTime;
    if (Field.contains(QLatin1String("DATE")))
        return TValue::Date;
    if (Field.contains(QLatin1String("PHONE")))
        return TValue::Phone;
    if (Field.endsWith(QLatin1String("_ID")))
        return TValue::Code;
    return TValue::Text;
}

bool IsNumber(TValue Value) {
    return Value == TValue::Amount || Value == TValue::Number || Value == TValue::LineNumber || Value == TValue::Rate;
}

// The order a reader lets columns go on a short sheet: stamps, free texts, statuses and kinds,
// codes, dates and phones, names and units; quantities, prices and amounts last.
int GiveWayRank(const QString& Field) {
    if (Field.startsWith(QLatin1String("CREATE_")) || Field.startsWith(QLatin1String("EDIT_")) ||
        Field.startsWith(QLatin1String("VERIFY_")))
        return 0;
    const TValue value = ValueOf(Field);
    if (IsNumber(value))
        return 5;
    if (value != TValue::Text)
        return 3;
    if (Field == QLatin1String("STATUS") || Field.endsWith(QLatin1String("_TYPE")) ||
        Field.endsWith(QLatin1String("_TYPE_NAME")))
        return 2;
    if (Field.endsWith(QLatin1String("_NAME")) || Field.endsWith(QLatin1String("_UNIT")))
        return 4;
    return 1;
}

// Numbers the system writes: a delivery bill by day, a purchase bill by year, a settlement by day,
// a stocktaking by year, a payment by year; codes typed by users at the eleven a list shows whole.
const std::map<QString, QString>& Codes() {
    static const std::map<QString, QString> codes = {
        {"SUM_RECORD_ID", "2026122901"},       {"ENDPRODUCT_CHECK_ID", "202600000001"},
        {"STOCK_PAY_ID", "2026000001"},        {"CLIENT_ID", "20261200001"},
        {"PROVIDER_ID", "20261200001"},        {"EMPLOYEE_ID", "20261200001"},
        {"ENDPRODUCT_ID", "20261200001"},
    };
    return codes;
}
const QString DeliveryBillNumber = QStringLiteral("202612290001");
const QString PurchaseBillNumber = QStringLiteral("20260000001");

// The values of the rows printed: the widest negative, the widest positive, a short one.
constexpr int Rows = 3;
QVariant RowValue(const QString& Field, TValue Value, const QString& BillNumber, int Row) {
    static const double extremes[Rows] = {-1234567.89, 1234567.89, 3};
    switch (Value) {
    case TValue::Amount:
    case TValue::Number:
        return extremes[Row];
    case TValue::Rate:
        return Row == 2 ? 3.0 : 17.0;
    case TValue::LineNumber:
        return Row == 2 ? 3.0 : 999.0;
    case TValue::Date:
        return QStringLiteral("2026-12-29");
    case TValue::DateTime:
        return QStringLiteral("2026-12-29 23:59:59");
    case TValue::Phone:
        return QStringLiteral("0755-12345678");
    case TValue::Code:
        return Field == QLatin1String("BILL_ID") ? BillNumber : Codes().count(Field) ? Codes().at(Field)
                                                                                       : QStringLiteral("20261200001");
    case TValue::Text:
        break;
    }
    return QStringLiteral("甲");
}

// The text a printed cell shows for Value.
QString Shown(const QVariant& Value, const QString& DispFormat) {
    if (Value.typeId() != QMetaType::Double)
        return Value.toString();
    if (DispFormat == QLatin1String("0.00"))
        return QString::number(Value.toDouble(), 'f', 2);
    return QString::number(Value.toDouble(), 'g', 15);
}

// A field's cell of the template: a row of the detail data set prints once a record under its
// column's caption, a bill's header field beside its caption and a colon.
struct TPrintedCell {
    QString Set, Field, DispFormat;
    int Left = 0, Right = 0, TextMargin = 0;
    bool Detail = false;
};

// The right edges of Text's printings whose words lie on one line inside Left..Right, the first
// from Top down to Bottom.
std::vector<double> PrintedWhole(const TShippedTemplatePrint::TPage& Page, const QString& Text, double Left,
                                 double Right, double Top, double Bottom) {
    const QStringList parts = Text.split(QLatin1Char(' '));
    const size_t count = static_cast<size_t>(parts.size());
    std::vector<double> rights;
    for (size_t w = 0; w + count <= Page.Words.size(); ++w) {
        const auto& first = Page.Words[w];
        bool found = first.YMin >= Top && first.YMax <= Bottom;
        for (size_t k = 0; found && k < count; ++k) {
            const auto& word = Page.Words[w + k];
            found = word.Text == parts[static_cast<qsizetype>(k)] && std::abs(word.YMin - first.YMin) < 1 &&
                    word.XMin >= Left && word.XMax <= Right;
        }
        if (found)
            rights.push_back(Page.Words[w + count - 1].XMax);
    }
    return rights;
}

class ShippedTemplateValues : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        if (!TShippedTemplatePrint::CanRead())
            GTEST_SKIP() << "pdftotext is not installed";
        RegisterAllWindows();
        ASSERT_TRUE(Folder.isValid());
        Shipped = std::make_unique<TShippedTemplatePrint>(Folder.path());
        ASSERT_TRUE(Shipped->Ready);
    }
    void TearDown() override {
        Shipped.reset();
        ShellDatabaseTest::TearDown();
    }

    QTemporaryDir Folder;
    std::unique_ptr<TShippedTemplatePrint> Shipped;
};

TEST_F(ShippedTemplateValues, EveryValuePrintsWholeOnOneLineInItsColumnNumbersAtTheRight) {
    const struct {
        const char* Id;
        QString BillNumber;
        QStringList Kept;  // fields a short sheet keeps
    } cases[] = {
        {"200700000007", DeliveryBillNumber, {}},         {"200700000008", DeliveryBillNumber, {}},
        {"200700000004", DeliveryBillNumber, {}},         {"200700000001", DeliveryBillNumber, {}},
        {"200700000002", DeliveryBillNumber, {}},         {"200700000003", DeliveryBillNumber, {}},
        {"201600000001", {}, {}},                         {"200700000010", {}, {}},
        {"201600000002", {}, {}},                         {"201600000003", {}, {}},
        {"201600000005", PurchaseBillNumber, {}},         {"201600000006", {}, {}},
        {"200700000036", PurchaseBillNumber, {}},         {"200700000037", PurchaseBillNumber, {}},
        {"200700000038", PurchaseBillNumber, {}},         {"200700000039", PurchaseBillNumber, {"ENDPRODUCT_UNIT"}},
        {"200700000040", {}, {}},                         {"200700000041", {}, {}},
        {"200700000042", {}, {}},                         {"200700000043", {}, {}},
        {"200700000044", PurchaseBillNumber, {}},         {"200700000045", {}, {}},
        {"200700000048", {}, {}},                         {"200700000049", {}, {}},
    };
    ASSERT_EQ(RegisteredDefaultTemplates().size(), std::size(cases)) << "one row a shipped template";
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.Id);
        SCOPED_TRACE(c.Id);
        const std::optional<TDefaultTemplate> description = DescribeDefaultTemplate(id);
        ASSERT_TRUE(description);
        TReportRunTime runtime(nullptr);
        QFile file(TemplateFilePath(Folder.path(), id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(runtime.LoadReportStream(file, 0));
        const TReportTemplate& t = runtime.Template();

        std::vector<TPrintedCell> cells;
        for (const auto& line : t.Lines)
            for (const auto& cell : line->Cells)
                if ((cell->CellText.startsWith(QLatin1Char('@')) || cell->CellText.startsWith(QLatin1Char('#'))) &&
                    cell->DispFormat != QStringLiteral("大写金额"))
                    cells.push_back({DataSetNameOfCode(cell->CellText), FieldNameOfCode(cell->CellText),
                                     cell->DispFormat, cell->CellLeft, cell->CellLeft + cell->CellWidth,
                                     cell->TextMargin, cell->CellText.startsWith(QLatin1Char('#'))});

        // One data set per name in the codes; a bill's header one record, every other Rows.
        std::map<QString, std::unique_ptr<TMemDataSet>> sets;
        for (const TPrintedCell& cell : cells) {
            auto& ds = sets[cell.Set];
            if (!ds)
                ds = std::make_unique<TMemDataSet>(nullptr);
            if (ds->FieldDefs().IndexOf(cell.Field) < 0) {
                const TValue value = ValueOf(cell.Field);
                ds->FieldDefs().Add(cell.Field, IsNumber(value) ? ftFloat : ftString, 40);
            }
        }
        const auto rowsOf = [&](const QString& set) { return description->Bill && set == "M" ? 1 : Rows; };
        for (auto& [set, ds] : sets) {
            ds->CreateDataSet();
            for (int r = 0; r < rowsOf(set); ++r) {
                ds->Append();
                for (int i = 0; i < ds->FieldCount(); ++i) {
                    TField* f = ds->Fields(i);
                    const QVariant v = RowValue(f->FieldName(), ValueOf(f->FieldName()), c.BillNumber, r);
                    if (v.typeId() == QMetaType::Double)
                        f->SetAsFloat(v.toDouble());
                    else
                        f->SetAsString(v.toString());
                }
                ds->Post();
            }
            ds->First();
            runtime.AddDataset(set, ds.get());
        }
        runtime.DefaultDataSet = sets.begin()->second.get();
        runtime.SetVariable(QStringLiteral("单位名称"), QStringLiteral("送水有限公司"));
        runtime.PdfFileName = Folder.filePath(id + QStringLiteral(".pdf"));
        runtime.Print(true);
        EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
        Boxes.Clear();
        const std::vector<TShippedTemplatePrint::TPage> pages = TShippedTemplatePrint::Words(runtime.PdfFileName);
        ASSERT_EQ(pages.size(), 1u);
        const TShippedTemplatePrint::TPage& page = pages.front();
        // The template page is drawn onto the sheet at one scale for both axes.
        const double scale = std::min(page.Width / t.PageWidth, page.Height / t.PageHeight);
        for (const TPrintedCell& cell : cells) {
            const TValue value = ValueOf(cell.Field);
            if (value == TValue::Text)
                continue;  // free texts may wrap
            SCOPED_TRACE(cell.Field.toStdString());
            const double left = cell.Left * scale, right = cell.Right * scale, slack = 0.5;
            // The caption: a column's above its rows, a header field's on its line.
            QString caption;
            for (const TPrintFields& f : cell.Detail && description->Bill ? description->LineFields : description->Fields)
                if (f.FieldName == cell.Field && caption.isEmpty())
                    caption = f.Caption + (cell.Detail ? QString() : QStringLiteral("："));
            const auto captionWord = std::find_if(page.Words.begin(), page.Words.end(), [&](const auto& w) {
                return w.Text == caption && (!cell.Detail || (w.XMin >= left - slack && w.XMax <= right + slack));
            });
            ASSERT_NE(captionWord, page.Words.end()) << caption.toStdString() << " on one line";
            const double top = cell.Detail ? captionWord->YMax : captionWord->YMin - 1,
                         bottom = cell.Detail ? page.Height : captionWord->YMax + 1;
            std::map<QString, int> wanted;  // each text shown, by the rows that show it
            for (int r = 0; r < rowsOf(cell.Set); ++r)
                ++wanted[Shown(RowValue(cell.Field, value, c.BillNumber, r), cell.DispFormat)];
            for (const auto& [text, rows] : wanted) {
                const std::vector<double> whole = PrintedWhole(page, text, left - slack, right + slack, top, bottom);
                EXPECT_GE(whole.size(), static_cast<size_t>(rows))
                    << text.toStdString() << " whole on one line inside its column [" << left << ", " << right << "]";
                for (const double end : whole) {
                    if (IsNumber(value)) {
                        EXPECT_LE(right - end, (cell.TextMargin + 4) * scale)
                            << text.toStdString() << " lies " << right - end << " pt from its column's right edge";
                    }
                }
            }
        }

        // The columns a short sheet leaves out give way before every column it prints.
        QStringList fields, printed;
        for (const TPrintFields& f : description->Bill ? description->LineFields : description->Fields)
            if (!f.FieldName.trimmed().isEmpty() && !fields.contains(f.FieldName))
                fields << f.FieldName;
        for (const TPrintedCell& cell : cells)
            printed << cell.Field;
        for (const QString& kept : c.Kept)
            EXPECT_TRUE(printed.contains(kept)) << kept.toStdString() << " is printed";
        for (qsizetype d = 0; d < fields.size(); ++d) {
            if (printed.contains(fields[d]))
                continue;
            for (qsizetype p = 0; p < fields.size(); ++p)
                if (printed.contains(fields[p])) {
                    const int dropped = GiveWayRank(fields[d]), shown = GiveWayRank(fields[p]);
                    EXPECT_TRUE(dropped < shown || (dropped == shown && d > p))
                        << fields[d].toStdString() << " gives way, " << fields[p].toStdString() << " is printed";
                }
        }
    }
}

}  // namespace
