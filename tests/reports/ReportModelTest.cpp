/*
 * Checks lines and cells of a report below the level of the control's mouse and key handling:
 * defaults, needed heights, text limits, merging and painting. Simple properties are tested on a
 * bare TReportCell or on TOneCell, which supplies the line that a height calculation needs;
 * anything spanning several lines uses a TDesigner. Expected heights are built from the measured
 * line height of the cell's font, so they hold whichever font the machine provides.
 */
#include <QImage>
#include <QPainter>
#include <functional>

#include "CellTextUnit.h"
#include "GbkTextUnit.h"
#include "ReportTestSupport.h"

namespace {
// A line of its own with one cell Width wide.
struct TOneCell {
    // The cell belongs to the line, and the pointer kept here is valid only as long as this
    // object. The text is set before CalcLineHeight so that the first layout already includes it.
    explicit TOneCell(int width, const QString& text = QString()) {
        line.CreateCells(0, 1, width);
        cell = line.Cell(0);
        cell->SetCellText(text);
        line.CalcLineHeight();
    }
    TReportLine line;
    TReportCell* cell;
};

// One text line in the cell's own font, the unit from which the expected heights are made up.
int LineOfText(const TReportCell& c) {
    return CellTextLineHeight(LogFontToQFont(c.LogFont));
}

// Pixels of an image that are not white, inside and outside a rectangle.
std::pair<int, int> InkInAndOut(const QImage& image, const QRect& inside) {
    // Expects an image that was filled with white first, since every pixel of another colour
    // counts as ink, including the pale ones of smoothed edges.
    int in = 0, out = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                (inside.contains(x, y) ? in : out)++;
    return {in, out};
}
}  // namespace

TEST(ReportCell, ANewCellHasTheTemplateDefaults) {
    TReportCell c;
    EXPECT_EQ(c.TextMargin, 5);
    // The cell has not been placed in a line yet, so it has no position.
    EXPECT_EQ(c.CellIndex, -1);
    EXPECT_TRUE(c.LeftLine && c.TopLine && c.RightLine && c.BottomLine);
    EXPECT_EQ(c.LeftLineWidth + c.TopLineWidth + c.RightLineWidth + c.BottomLineWidth, 4);
    EXPECT_EQ(c.HorzAlign, 0);
    EXPECT_EQ(c.VertAlign, 1);
    EXPECT_EQ(c.BackColor, 0xFFFFFF);
    EXPECT_EQ(c.TextColor, 0);
    EXPECT_EQ(c.LogFont.lfHeight, -16);
    EXPECT_EQ(FaceNameOf(c.LogFont), QStringLiteral("宋体"));
    // The face name is held as GBK bytes, as in the stream, and FaceNameOf turns it back into
    // Unicode.
    EXPECT_EQ(QByteArray(c.LogFont.lfFaceName.data()), ToGbk(QStringLiteral("宋体")));
    EXPECT_EQ(c.LogFont.lfCharSet, DEFAULT_CHARSET);
    EXPECT_FALSE(c.HasPicture);
}

TEST(ReportCell, WidthsAndNeededHeights) {
    // Both functions get the same cell, and the order in which EXPECT_EQ evaluates them is not
    // fixed. So expected may read only what no actual changes, here the font and TextMargin.
    struct Case {
        const char* name;
        std::function<int(TReportCell&)> actual;
        std::function<int(TReportCell&)> expected;
    };
    // A needed height is the text lines plus both border widths plus 2: one line with borders of 1
    // adds 4, with borders of 2 it adds 6. At width 10 the margins leave no room for text, and the
    // fixed 18 plus the borders gives 20. At width 60 the text may use 60 - 10 - 2 = 48.
    const Case cases[] = {
        {"width 0 is 10", [](TReportCell& c) { c.SetCellWidth(0); return c.CellWidth; }, [](TReportCell&) { return 10; }},
        {"width 5 is 10", [](TReportCell& c) { c.SetCellWidth(5); return c.CellWidth; }, [](TReportCell&) { return 10; }},
        {"width 10 is 10", [](TReportCell& c) { c.SetCellWidth(10); return c.CellWidth; }, [](TReportCell&) { return 10; }},
        {"width 11 is 11", [](TReportCell& c) { c.SetCellWidth(11); return c.CellWidth; }, [](TReportCell&) { return 11; }},
        {"an empty cell needs one line of 汉 and its borders",
         [](TReportCell& c) { return c.RequiredHeight; },
         [](TReportCell& c) { return LineOfText(c) + 1 + 1 + 2; }},
        {"thick borders count",
         [](TReportCell& c) { c.SetTopLineWidth(2); c.SetBottomLineWidth(2); return c.RequiredHeight; },
         [](TReportCell& c) { return LineOfText(c) + 2 + 2 + 2; }},
        {"a cell narrower than its margins needs its borders and 18",
         [](TReportCell& c) { c.SetCellWidth(10); return c.RequiredHeight; }, [](TReportCell&) { return 1 + 1 + 18; }},
        {"a trailing CR LF needs one more line",
         [](TReportCell& c) { c.SetCellText("abc\r\n"); return c.RequiredHeight; },
         [](TReportCell& c) { return 2 * LineOfText(c) + 4; }},
        {"CR LF breaks lines", [](TReportCell& c) { c.SetCellText("a\r\nb\r\nc"); return c.RequiredHeight; },
         [](TReportCell& c) { return 3 * LineOfText(c) + 4; }},
        {"a long text wraps at word boundaries",
         [](TReportCell& c) { c.SetCellWidth(60); c.SetCellText("aa bb cc dd ee ff"); return c.RequiredHeight; },
         [](TReportCell& c) { return static_cast<int>(WrapCellText("aa bb cc dd ee ff", LogFontToQFont(c.LogFont), 60 - 2 * c.TextMargin - 2).size()) * LineOfText(c) + 4; }},
    };
    for (const Case& k : cases) {
        // A fresh cell per case, wide enough that the short texts do not wrap unless the case
        // narrows it.
        TOneCell one(200);
        EXPECT_EQ(k.actual(*one.cell), k.expected(*one.cell)) << k.name;
    }
    // Wrapped lines keep whole words.
    TOneCell narrow(60);
    // Joining the pieces and removing the blanks must give back every letter in order, so wrapping
    // neither loses nor repeats text.
    EXPECT_EQ(WrapCellText("aa bb cc dd ee ff", LogFontToQFont(narrow.cell->LogFont), 50).join(QString()).remove(' '),
              QStringLiteral("aabbccddeeff"));
    EXPECT_GT(WrapCellText("aa bb cc dd ee ff", LogFontToQFont(narrow.cell->LogFont), 50).size(), 1);
}

TEST(ReportCell, TextsStayWithinTheStreamsLimit) {
    TReportCell c;
    // 1501 characters of two bytes are 3002, so the last one is cut and 1500 remain.
    c.SetCellText(QString(1501, QChar(0x6C49)));
    EXPECT_EQ(GbkByteLength(c.CellText), 3000);
    TReportCell owner, slave;
    owner.SetCellText(QString(1000, QChar(0x6C49)));
    slave.SetCellText(QString(1000, QChar(0x5B57)));
    // Merging appends the slave's 2000 bytes to the owner's 2000, and the limit cuts the result to
    // 3000. The slave's own text is emptied, so it is not kept twice.
    owner.AddSlave(&slave);
    EXPECT_EQ(GbkByteLength(owner.CellText), 3000);
    EXPECT_TRUE(slave.CellText.isEmpty());
    EXPECT_EQ(slave.OwnerCell, &owner);
}

TEST(ReportCell, AMergedOwnersHeightIsCarriedByTheLowestLine) {
    TDesigner d;
    d.Control->NewTable(2, 3);
    d.Select({{0, 0}, {1, 0}});
    d.Control->CombineCells();
    TReportCell* owner = d.Cell(0, 0);
    ASSERT_EQ(owner->SlaveCount(), 1);
    const int plain = d.Control->Line(0)->LineHeight();
    // Six lines of text in a cell that spans two lines, more than their plain heights can hold
    // together.
    owner->SetCellText("1\r\n2\r\n3\r\n4\r\n5\r\n6");
    d.Control->UpdateLines();
    const int six = 6 * LineOfText(*owner);
    EXPECT_EQ(d.Control->Line(0)->LineHeight(), plain);
    EXPECT_EQ(d.Control->Line(0)->LineHeight() + d.Control->Line(1)->LineHeight(), six + 4);
    EXPECT_EQ(owner->CellRect.Bottom, d.Control->Line(1)->LineRect.Bottom);
    EXPECT_EQ(d.Control->Line(2)->LineHeight(), plain);
}

TEST(ReportCell, ASlaveDrawsNothingAndPrintLookDrawsOnlyWhatIsSet) {
    TDesigner d;
    d.Control->NewTable(1, 2);
    d.Select({{0, 0}, {1, 0}});
    d.Control->CombineCells();
    TReportCell* owner = d.Cell(0, 0);
    TReportCell* slave = d.Cell(1, 0);
    d.Select({{0, 0}});
    // Turns off all four borders, so in print look the text is the only ink left to find.
    d.Control->SetCellLines(false, false, false, false, 1, 1, 1, 1);
    d.Control->SetSelectedText("汉字");
    d.Control->UpdateLines();
    // Each call paints a single cell on a new white image of page size, so the ink found can come
    // from that cell alone.
    auto paint = [&](const TReportCell& c, bool printLook) {
        QImage image(d.Control->PageWidth, d.Control->PageHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        c.PaintCell(p, printLook);
        return image;
    };
    const QRect text(owner->TextRect.Left, owner->TextRect.Top, owner->TextRect.Width(), owner->TextRect.Height());
    // The slave's area is covered by its owner; anything it painted itself would overdraw the
    // merged cell.
    EXPECT_EQ(InkInAndOut(paint(*slave, false), text), std::make_pair(0, 0));
    const auto [in, out] = InkInAndOut(paint(*owner, true), text);
    EXPECT_GT(in, 0);
    EXPECT_EQ(out, 0);
    // In the designer the grid lines show.
    EXPECT_GT(InkInAndOut(paint(*owner, false), text).second, 0);
}

TEST(ReportCell, CopiesOfASlaveJoinItsMergedCell) {
    TReportCell owner, slave, before, after;
    owner.AddSlave(&slave);
    before.CopyStyleFrom(slave, true);
    after.CopyStyleFrom(slave, false);
    // The flag chooses the place in the owner's list: true puts the copy ahead of the slave, false
    // after it. That keeps the slaves in line order when a line is added on either side.
    EXPECT_EQ(owner.SlaveCells, (std::vector<TReportCell*>{&before, &slave, &after}));
    EXPECT_EQ(before.OwnerCell, &owner);
    EXPECT_EQ(after.OwnerCell, &owner);
}
