/*
 * Builds a list report in code over an in-memory dataset and checks its page breaks, its events
 * and what it sends to preview, PDF and an image. Records are added first, Prepare() lays the
 * pages out, and the tests read the stored texts and items or paint a page. Previewing and
 * printing reuse a finished layout until the data change. PreviewPresenter is static and shared by
 * all reports, so a test that replaces it puts the old one back.
 */
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FieldsUnit.h"
#include "MemDataSetUnit.h"
#include "QRPreviewUnit.h"
#include "QuickRptUnit.h"

namespace {

// A list report as the windows build it: title, column header, one detail line, page footer with
// "共:" N "页", "第:" n "页" and the print date.
class ListReport : public ::testing::Test {
protected:
    void SetUp() override {
        Data.AddField("USE_ID", ftString, 10);
        Data.AddField("USE_NAME", ftString, 20);
        Data.CreateDataSet();
        Rep.DataSet = &Data;
        Rep.ReportTitle = QStringLiteral("用户列表");
        auto* title = new TQRBand(&Rep, &Rep, TQRBandType::rbTitle);
        title->Height = 40;
        title->AddLabel("QRLabelTitle", QStringLiteral("用户列表"), 300, 5)->Font.setPointSize(16);
        auto* header = new TQRBand(&Rep, &Rep, TQRBandType::rbColumnHeader);
        header->AddLabel("QRLabel1", QStringLiteral("用户编号"), 0, 0);
        header->AddLabel("QRLabel2", QStringLiteral("用户姓名"), 120, 0);
        Detail = new TQRBand(&Rep, &Rep, TQRBandType::rbDetail);
        Detail->Height = 20;
        // The left edges 0 and 120 are those of the two header labels, so the values stand under
        // their titles.
        for (const auto& [field, left] : {std::pair{"USE_ID", 0}, std::pair{"USE_NAME", 120}}) {
            auto* text = new TQRDBText(&Rep, Detail);
            text->DataField = QString::fromLatin1(field);
            text->Left = left;
        }
        auto* footer = new TQRBand(&Rep, &Rep, TQRBandType::rbPageFooter);
        footer->Height = 24;
        Total = footer->AddLabel("QRLabelTotal", QString(), 0, 2);
        auto* page = new TQRSysData(&Rep, footer);
        page->Data = TQRSysDataType::qrsPageNumber;
        // The text is a prefix to the number: page 1 prints "第:1".
        page->Text = QStringLiteral("第:");
        page->Left = 200;
        footer->AddLabel("QRLabelPage", QStringLiteral("页"), 260, 2);
        auto* date = new TQRSysData(&Rep, footer);
        date->Data = TQRSysDataType::qrsDate;
        date->Text = QStringLiteral("打印日期:");
        date->Left = 400;
    }
    // Appends rows numbered on from the last one.
    void Fill(int rows) {
        for (int n = 0; n < rows; ++n) {
            // Counting on from the records already there lets a second call continue: after 120
            // rows, Fill(1) adds U121.
            const int i = Data.RecordCount() + 1;
            Data.Append();
            Data.FieldByName("USE_ID")->SetAsString(QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0')));
            Data.FieldByName("USE_NAME")->SetAsString(QStringLiteral("用户%1").arg(i));
            Data.Post();
        }
    }
    // Counts the pages, then writes the total into the footer, as the list windows print.
    void PrepareWithTotal() {
        Rep.Prepare();
        // The total is known only after the layout, so the caption is set on finished pages. They
        // must show it without a second Prepare().
        Total->Caption = QStringLiteral("共:%1页").arg(Rep.PageCount());
    }

    // Declared before the report, which keeps a pointer to it, so the dataset is destroyed last.
    TMemDataSet Data;
    TQuickRep Rep;
    TQRBand* Detail = nullptr;
    TQRLabel* Total = nullptr;
};

TEST_F(ListReport, PagesBreakBeforeTheFooterAndCarryTheFooterTexts) {
    // 1123 less two margins of 38 and the footer of 24 leaves 1023. Title and header take 60 of it
    // on page one, so 963 / 20 gives 48 lines; later pages have 1003, or 50 lines. The 120 rows
    // therefore split into 48, 50 and 22.
    Fill(120);
    PrepareWithTotal();
    // 1123 high, margins 38, footer 24, title 40, header 20: 48 lines on page one, 50 on the next.
    ASSERT_EQ(Rep.PageCount(), 3);
    for (int p = 0; p < Rep.PageCount(); ++p) {
        const QStringList texts = Rep.PageTexts(p);
        EXPECT_TRUE(texts.contains(QStringLiteral("共:3页")));
        EXPECT_TRUE(texts.contains(QStringLiteral("第:%1").arg(p + 1)));
        EXPECT_TRUE(texts.contains(QStringLiteral("用户编号"))) << "column header on every page";
        EXPECT_EQ(texts.contains(QStringLiteral("用户列表")), p == 0) << "title on the first page only";
        // The 0.01 allows for floating point rounding at the lower edge.
        for (const TQRPageItem& item : Rep.PageItems(p))
            EXPECT_LE(item.rect.bottom(), Rep.PaperSize().height() - Rep.Page.BottomMargin + 0.01);
    }
    const QStringList first = Rep.PageTexts(0), last = Rep.PageTexts(2);
    EXPECT_TRUE(first.contains("U001"));
    EXPECT_TRUE(first.contains("U048"));
    EXPECT_FALSE(first.contains("U049"));
    EXPECT_TRUE(last.contains("U120"));
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const QString& t) { return t.startsWith("打印日期:"); }));
}

TEST_F(ListReport, EmptyDatasetGivesOnePageAndKeepsTheCursor) {
    PrepareWithTotal();
    EXPECT_EQ(Rep.PageCount(), 1);
    Fill(5);
    Data.First();
    Data.Next();
    Data.Next();
    // The layout walks through the records, so the cursor has to be put back on record 3
    // afterwards.
    Rep.Prepare();
    EXPECT_EQ(Data.RecNo(), 3);
}

TEST_F(ListReport, BandsCanBeSkippedAndPageCountPrintsAfterOnePass) {
    Fill(60);
    // The dataset stands on the record about to be printed when this is called, and setting print
    // to false drops that band.
    Detail->BeforePrint = [this](TQRBand*, bool& print) {
        print = Data.FieldByName("USE_ID")->AsString() != "U002";
    };
    auto* count = new TQRSysData(&Rep, Rep.Band(TQRBandType::rbPageFooter));
    // The count is not known while the first footer is laid out, so it has to be filled in later.
    // The 59 remaining rows take two pages, and page one must already say 2.
    count->Data = TQRSysDataType::qrsPageCount;
    count->Text = QStringLiteral("共页:");
    Rep.Prepare();
    EXPECT_FALSE(Rep.PageTexts(0).contains("U002"));
    EXPECT_TRUE(Rep.PageTexts(0).contains(QStringLiteral("共页:2")));
}

TEST_F(ListReport, OneLayoutServesCountPreviewAndPrintUntilTheDataChanges) {
    Fill(120);
    int laidOut = 0;
    // One call comes for each detail band laid out, so the counter tells how many times the
    // records were gone through.
    Detail->BeforePrint = [&laidOut](TQRBand*, bool&) { ++laidOut; };
    PrepareWithTotal();
    EXPECT_EQ(laidOut, 120);
    QTemporaryDir dir;
    const auto saved = TQuickRep::PreviewPresenter;
    QStringList previewed;
    TQuickRep::PreviewPresenter = [&](TQuickRep& r) { previewed = r.PageTexts(2); };
    Rep.Preview();
    // The replacement refers to local variables of this test and must not outlive it.
    TQuickRep::PreviewPresenter = saved;
    ASSERT_TRUE(Rep.PrintToPdf(dir.filePath("a.pdf")));
    EXPECT_EQ(laidOut, 120) << "the counted pages are previewed and printed";
    EXPECT_TRUE(previewed.contains(QStringLiteral("共:3页")));

    // Only the cursor moves here, while the appended record below changes what would be printed.
    Data.MoveBy(-30);
    EXPECT_TRUE(Rep.Prepared()) << "a scroll changes nothing printed";
    Fill(1);
    EXPECT_FALSE(Rep.Prepared());
    ASSERT_TRUE(Rep.PrintToPdf(dir.filePath("b.pdf")));
    // 120 from the first layout plus 121 from the second: the new record causes exactly one more
    // full pass.
    EXPECT_EQ(laidOut, 241);
    EXPECT_TRUE(Rep.PageTexts(2).contains("U121"));
}

TEST_F(ListReport, CaptionsSetWhileLayingOutStayOnTheirPages) {
    Fill(60);
    auto* mark = Detail->AddLabel("QRLabelMark", QString(), 300, 0);
    // One label serves all the bands, so its text has to be stored with each band as it is laid
    // out. Total differs: its caption is set after the layout and appears on the finished pages.
    Detail->BeforePrint = [&](TQRBand*, bool&) { mark->Caption = Data.FieldByName("USE_ID")->AsString() + "*"; };
    Rep.Prepare();
    EXPECT_TRUE(Rep.PageTexts(0).contains("U001*"));
    EXPECT_TRUE(Rep.PageTexts(1).contains("U060*"));
    EXPECT_FALSE(Rep.PageTexts(0).contains("U060*"));
}

TEST_F(ListReport, ARefusedBandEndsTheLayoutWithTheDatasetAsItWas) {
    Fill(10);
    Data.First();
    Data.Next();
    Detail->BeforePrint = [this](TQRBand*, bool&) {
        // Stops in the middle of the walk, at record 5, while the cursor stood on record 2 before.
        if (Data.RecNo() == 5)
            Abort();
    };
    EXPECT_THROW(Rep.Prepare(), EAbort);
    // The exception must not leave controls disabled, or what is bound to the dataset would no
    // longer follow it.
    EXPECT_FALSE(Data.ControlsDisabled());
    EXPECT_EQ(Data.RecNo(), 2);
    EXPECT_FALSE(Rep.Prepared());
}

// Whether any pixel of the area is dark.
bool Inked(const QImage& page, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST_F(ListReport, AutoSizedTextsRunPastTheirBoxOthersAreClipped) {
    const QString longText(30, QChar(0x7528));
    Fill(1);
    Data.Edit();
    Data.FieldByName("USE_NAME")->SetAsString(longText);
    Data.Post();
    // A different character from longText, so that box() can tell the two items apart by their
    // text.
    const QString clippedText(30, QChar(0x6237));
    auto* clipped = Rep.Band(TQRBandType::rbTitle)->AddLabel("QRLabelClipped", clippedText, 120, 20);
    clipped->AutoSize = false;
    Rep.Prepare();
    // One pixel stands for one unit of the paper size, so item rectangles can be used as pixel
    // areas unchanged.
    QImage page(Rep.PaperSize().toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    Rep.PaintPage(painter, 0, QRectF(QPointF(0, 0), Rep.PaperSize()));
    painter.end();
    const auto box = [&](const QString& text) {
        const TQRPageItems& items = Rep.PageItems(0);
        // The text must be on page one, as the result of the search is used directly.
        return std::find_if(items.begin(), items.end(), [&](const TQRPageItem& i) { return i.text == text; })->rect;
    };
    const QRectF name = box(longText);
    ASSERT_TRUE(Inked(page, name.toRect()));
    // A strip 40 pixels wide, starting 2 pixels right of the box. Ink in it means the text ran on,
    // and the clipped title below must leave the same strip blank.
    EXPECT_TRUE(Inked(page, QRect(QPoint(int(name.right()) + 2, int(name.top())), QSize(40, int(name.height())))));
    const QRectF title = box(clippedText);
    ASSERT_TRUE(Inked(page, title.toRect()));
    EXPECT_FALSE(Inked(page, QRect(QPoint(int(title.right()) + 2, int(title.top())), QSize(40, int(title.height())))));
}

TEST_F(ListReport, PrintsToPdfAndPreviewGoesThroughTheEventOrPresenter) {
    Fill(60);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("users.pdf");
    ASSERT_TRUE(Rep.PrintToPdf(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" keeps the "/Pages" node of the page tree out of the count. 60
    // rows fill two pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    EXPECT_TRUE(Rep.Print(printer));
    EXPECT_TRUE(QFile::exists(dir.filePath("printed.pdf")));

    int presented = 0;
    const auto saved = TQuickRep::PreviewPresenter;
    TQuickRep::PreviewPresenter = [&](TQuickRep& r) {
        presented = r.PageCount();
        TQRPreview view;
        view.SetReport(&r);
        view.Last();
        EXPECT_EQ(view.PageNumber(), 2);
        // The preview is on its last page already, so going on must leave it at page 2.
        view.Next();
        EXPECT_EQ(view.PageNumber(), 2);
    };
    Rep.Preview();
    EXPECT_EQ(presented, 2);
    bool event = false;
    // With this handler set, Preview() has to call it.
    Rep.OnPreview = [&](TQuickRep*) { event = true; };
    Rep.Preview();
    EXPECT_TRUE(event);
    TQuickRep::PreviewPresenter = saved;
}

}  // namespace
