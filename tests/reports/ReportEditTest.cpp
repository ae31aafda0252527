/*
 * Checks the editing operations of the report control on whole templates. Most of the work is a
 * table of named cases: each gets a fresh TDesigner, builds a table, selects cells, calls
 * operations and inspects the lines, and the loop then checks that the result still round-trips
 * through the stream. The small helpers reduce lines and cells to plain integers that can be
 * compared in one step. Separate tests cover the split arithmetic on its own, cell pictures, and
 * column widths changed in a preview page and written back into a stored template.
 */
#include <QTemporaryDir>
#include <functional>

#include "RecordingPresenter.h"
#include "ReportEditUnit.h"
#include "ReportTestSupport.h"

namespace {
// Takes the cells in line order and includes slaves, since a merged cell keeps a cell of its own
// in each line it covers.
std::vector<int> Widths(const TReportLine* line) {
    std::vector<int> widths;
    for (const auto& cell : line->Cells)
        widths.push_back(cell->CellWidth);
    return widths;
}

// Keeps the order of the given cells, so comparing a SlaveCells list this way also checks that
// slaves are listed from top to bottom. It relies on LineIndex having been renumbered after lines
// were added or removed.
std::vector<int> LinesOf(const std::vector<TReportCell*>& cells) {
    std::vector<int> lines;
    for (const TReportCell* cell : cells)
        lines.push_back(cell->OwnerLine->LineIndex);
    return lines;
}

// Counts merged areas, not cells: only an owner has slaves, so a cell merged over three lines adds
// one. Zero means that no merge is left in the template.
int MergedCells(const TReportControl& c) {
    int owners = 0;
    for (const auto& line : c.Lines)
        for (const auto& cell : line->Cells)
            owners += cell->SlaveCount() > 0 ? 1 : 0;
    return owners;
}
}  // namespace

TEST(ReportEdit, OperationsKeepTheTemplateConsistent) {
    struct Case {
        const char* name;
        // Runs on a designer without a table. An ASSERT that fails inside returns from this
        // function only, so the loop still makes its round-trip check for the case.
        std::function<void(TDesigner&)> run;
    };
    const Case cases[] = {
        {"NewTable(6, 10) gives 10 lines of 6 equal cells between the margins",
         [](TDesigner& d) {
             d.Control->NewTable(6, 10);
             ASSERT_EQ(d.Control->LineCount(), 10);
             // With the default page of 758 and margins of 77 and 38, 643 units remain; 643 / 6 is
             // 107.17, so each cell is 107 wide. The six cells cover 642, and the last unit stays
             // unused because the cells must be equal.
             const int width = RoundHalfUp((d.Control->PageWidth - d.Control->LeftMarginPx - d.Control->RightMarginPx) / 6.0);
             for (const auto& line : d.Control->Lines)
                 EXPECT_EQ(Widths(line.get()), std::vector<int>(6, width));
             EXPECT_EQ(d.Cell(0, 0)->CellLeft, d.Control->LeftMarginPx);
             EXPECT_EQ(d.Control->Line(0)->LineTop, d.Control->TopMarginPx);
             // Lines are stacked without a gap, each one's top being the bottom of the line above.
             EXPECT_EQ(d.Control->Line(9)->LineTop, d.Control->Line(8)->LineRect.Bottom);
         }},
        {"NewTable(6, 1) gives one laid-out line",
         [](TDesigner& d) {
             d.Control->NewTable(6, 1);
             ASSERT_EQ(d.Control->LineCount(), 1);
             EXPECT_GT(d.Control->Line(0)->LineHeight(), 0);
         }},
        {"NewTable(6, 0) also gives one line", [](TDesigner& d) { d.Control->NewTable(6, 0); EXPECT_EQ(d.Control->LineCount(), 1); }},
        {"NewTable with 0 columns makes nothing",
         [](TDesigner& d) {
             // Created before the call, so that the message shown by NewTable is recorded here and
             // can be read afterwards.
             RecordingPresenter messages;
             d.Control->NewTable(0, 3);
             EXPECT_EQ(d.Control->LineCount(), 0);
             EXPECT_EQ(messages.LastText(), QStringLiteral("请输入表格的行列的数目"));
         }},
        {"NewTable on a template is refused",
         [](TDesigner& d) {
             d.Control->NewTable(2, 2);
             // Created only after the first NewTable, so what it records comes from the refused
             // second call.
             RecordingPresenter messages;
             d.Control->NewTable(3, 3);
             // Still the two lines of the first table: the refusal must leave the existing
             // template alone.
             EXPECT_EQ(d.Control->LineCount(), 2);
             EXPECT_EQ(messages.LastText(), QStringLiteral("关闭正在编辑的报表后，才能建立新表格。"));
             EXPECT_EQ(messages.Shown.back().Caption, QStringLiteral("警告"));
             EXPECT_EQ(messages.Shown.back().Kind, TMessageKind::Warning);
         }},
        {"AddLine below a merged cell extends it",
         [](TDesigner& d) {
             d.Control->NewTable(2, 2);
             d.Select({{0, 0}, {1, 0}});
             d.Control->CombineCells();
             d.Control->AddLine();
             ASSERT_EQ(d.Control->LineCount(), 3);
             EXPECT_EQ(LinesOf(d.Cell(0, 0)->SlaveCells), (std::vector<int>{1, 2}));
         }},
        {"InsertLine inside a merged cell extends it",
         [](TDesigner& d) {
             d.Control->NewTable(2, 3);
             d.Select({{0, 0}, {1, 0}, {2, 0}});
             d.Control->CombineCells();
             // Selects a cell beside the merge, in a line that the merged cell crosses.
             d.Select({{1, 1}});
             d.Control->InsertLine();
             ASSERT_EQ(d.Control->LineCount(), 4);
             // The cell created in the new line becomes a slave too, otherwise the merged cell
             // would have a hole. The bottom check shows that its rectangle was laid out again
             // over all four lines.
             EXPECT_EQ(LinesOf(d.Cell(0, 0)->SlaveCells), (std::vector<int>{1, 2, 3}));
             EXPECT_EQ(d.Cell(0, 0)->CellRect.Bottom, d.Control->Line(3)->LineRect.Bottom);
         }},
        {"deleting the owner's line frees its slaves",
         [](TDesigner& d) {
             d.Control->NewTable(2, 3);
             d.Select({{0, 0}, {1, 0}});
             d.Control->CombineCells();
             d.Select({{0, 1}});
             d.Control->DeleteLine();
             ASSERT_EQ(d.Control->LineCount(), 2);
             EXPECT_EQ(MergedCells(*d.Control), 0);
             // The former slave now heads the table at (0, 0). An OwnerCell left over here would
             // point at a deleted cell.
             EXPECT_EQ(d.Cell(0, 0)->OwnerCell, nullptr);
             // The selected cell was deleted with its line, so the selection must not keep a
             // pointer to it.
             EXPECT_TRUE(d.Control->SelectedCells.empty());
         }},
        {"deleting a slave's line shrinks the merged cell",
         [](TDesigner& d) {
             d.Control->NewTable(2, 3);
             d.Select({{0, 0}, {1, 0}, {2, 0}});
             d.Control->CombineCells();
             d.Select({{1, 1}});
             d.Control->DeleteLine();
             EXPECT_EQ(LinesOf(d.Cell(0, 0)->SlaveCells), (std::vector<int>{1}));
         }},
        {"deleting the only line leaves an empty control",
         [](TDesigner& d) {
             d.Control->NewTable(2, 1);
             d.Select({{0, 1}});
             d.Control->DeleteLine();
             EXPECT_EQ(d.Control->LineCount(), 0);
             // Both cells are gone, so CurrentCell has to be null and not a dangling pointer.
             EXPECT_EQ(d.Control->CurrentCell, nullptr);
         }},
        {"AddCell and InsertCell grow the line",
         [](TDesigner& d) {
             d.Control->NewTable(2, 1);
             const int width = d.Cell(0, 0)->CellWidth;
             d.Select({{0, 0}});
             // The new cells take the width of the selected one and the line gets longer; the
             // existing cells are not squeezed.
             d.Control->AddCell();
             d.Control->InsertCell();
             EXPECT_EQ(Widths(d.Control->Line(0)), std::vector<int>(4, width));
             // InsertCell put its cell in front, which moved the selected cell from index 0 to
             // index 1. The selection follows the cell, not the position.
             EXPECT_EQ(d.Control->SelectedCells.front(), d.Cell(0, 1));
         }},
        {"DeleteCell frees a merged cell with its slaves and empty lines",
         [](TDesigner& d) {
             d.Control->NewTable(1, 2);
             d.Select({{0, 0}, {1, 0}});
             d.Control->CombineCells();
             // The owner takes its slave with it. In a one-column table that leaves both lines
             // without cells, and such lines are removed as well.
             d.Control->DeleteCell();
             EXPECT_EQ(d.Control->LineCount(), 0);
         }},
        {"combining two cells of one line keeps the first text",
         [](TDesigner& d) {
             d.Control->NewTable(3, 1);
             const int width = d.Cell(0, 0)->CellWidth;
             d.Cell(0, 0)->SetCellText("甲");
             d.Cell(0, 1)->SetCellText("乙");
             d.Select({{0, 0}, {0, 1}});
             d.Control->CombineCells();
             ASSERT_EQ(d.Control->Line(0)->CellCount(), 2);
             // Within one line the first cell absorbs the second: it takes over the width, its
             // neighbour disappears, and the neighbour's text is dropped.
             EXPECT_EQ(d.Cell(0, 0)->CellWidth, 2 * width);
             EXPECT_EQ(d.Cell(0, 0)->CellText, QStringLiteral("甲"));
         }},
        {"combining a 2 x 2 block keeps the owner's and the lower-left texts",
         [](TDesigner& d) {
             d.Control->NewTable(3, 3);
             const int width = d.Cell(0, 0)->CellWidth;
             d.Cell(0, 0)->SetCellText("a");
             d.Cell(0, 1)->SetCellText("b");
             d.Cell(1, 0)->SetCellText("c");
             d.Cell(1, 1)->SetCellText("d");
             d.Select({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
             d.Control->CombineCells();
             TReportCell* owner = d.Cell(0, 0);
             // Each line is joined sideways first, where only the first text survives: "a" without
             // "b", and "c" without "d". Joining the two lines then appends the slave's text to
             // the owner's, giving "ac".
             EXPECT_EQ(owner->CellText, QStringLiteral("ac"));
             EXPECT_EQ(owner->CellWidth, 2 * width);
             EXPECT_EQ(owner->SlaveCells, std::vector<TReportCell*>{d.Cell(1, 0)});
             EXPECT_EQ(d.Control->SelectedCells, std::vector<TReportCell*>{owner});
             EXPECT_EQ(d.Control->Line(1)->CellCount(), 2);
         }},
        {"a selection that is no rectangle is not combined",
         [](TDesigner& d) {
             d.Control->NewTable(3, 2);
             // Three corners of a 2 x 2 block: merging them would cover cell (1, 1), which was
             // never selected.
             d.Select({{0, 0}, {0, 1}, {1, 0}});
             const QByteArray before = d.Save();
             d.Control->CombineCells();
             EXPECT_EQ(d.Save(), before);
             // The refused call also leaves the selection as it was, so the user can correct it.
             EXPECT_EQ(d.Control->SelectedCells.size(), 3u);
         }},
        {"VSplitCell(5) on 40 units gives 13, 14, 13",
         [](TDesigner& d) {
             d.Control->NewTable(1, 1);
             d.Cell(0, 0)->SetCellWidth(40);
             d.Control->UpdateLines();
             d.Select({{0, 0}});
             d.Control->VSplitCell(5);
             // Five pieces of 40 would be 8 wide, below the minimum cell width of 10, so fewer are
             // made. The three pieces add up to 40 again, with the odd unit in the middle.
             EXPECT_EQ(Widths(d.Control->Line(0)), (std::vector<int>{13, 14, 13}));
         }},
        {"VSplitCell(2) on a merged cell splits every line of it",
         [](TDesigner& d) {
             d.Control->NewTable(1, 2);
             const int width = d.Cell(0, 0)->CellWidth;
             d.Select({{0, 0}, {1, 0}});
             d.Control->CombineCells();
             d.Control->VSplitCell(2);
             // The second piece is width - width / 2 so that an odd width loses nothing: 643 would
             // split into 321 and 322.
             EXPECT_EQ(Widths(d.Control->Line(0)), (std::vector<int>{width / 2, width - width / 2}));
             EXPECT_EQ(Widths(d.Control->Line(1)), Widths(d.Control->Line(0)));
             // The split turns one merged cell into two side by side, each new slave belonging to
             // the owner directly above it.
             EXPECT_EQ(d.Cell(1, 0)->OwnerCell, d.Cell(0, 0));
             EXPECT_EQ(d.Cell(1, 1)->OwnerCell, d.Cell(0, 1));
         }},
        {"SplitCell undoes a vertical merge",
         [](TDesigner& d) {
             d.Control->NewTable(2, 2);
             d.Select({{0, 0}, {1, 0}});
             d.Control->CombineCells();
             d.Control->SplitCell();
             EXPECT_EQ(MergedCells(*d.Control), 0);
             EXPECT_EQ(d.Control->Line(1)->CellCount(), 2);
         }},
        {"SplitCell without slaves changes nothing",
         [](TDesigner& d) {
             d.Control->NewTable(2, 2);
             d.Select({{0, 0}});
             const QByteArray before = d.Save();
             d.Control->SplitCell();
             EXPECT_EQ(d.Save(), before);
         }},
        {"style setters reach every selected cell",
         [](TDesigner& d) {
             d.Control->NewTable(2, 2);
             // Selects the diagonal, so each line also holds an unselected cell to compare with.
             d.Select({{0, 0}, {1, 1}});
             d.Control->SetCellLines(false, true, false, true, 2, 1, 2, 2);
             d.Control->SetCellDiagonal(RightDiagonal2);
             d.Control->SetCellColor(0x0000FF, 0xC0C0C0);
             d.Control->SetCellAlign(1, 2);
             d.Control->SetSelectedText("同");
             d.Control->SetSelectedDispFormat("#,##0.00");
             TLogFont font = DefaultLogFont();
             // Larger than the default of -16, so the line has to grow.
             font.lfHeight = -24;
             d.Control->SetCellFont(font);
             for (const TReportCell* c : {d.Cell(0, 0), d.Cell(1, 1)}) {
                 EXPECT_FALSE(c->LeftLine);
                 EXPECT_EQ(c->LeftLineWidth, 2);
                 EXPECT_EQ(c->Diagonal, RightDiagonal2);
                 EXPECT_EQ(c->BackColor, 0xC0C0C0);
                 EXPECT_EQ(c->VertAlign, 2);
                 EXPECT_EQ(c->CellText, QStringLiteral("同"));
                 EXPECT_EQ(c->LogFont.lfHeight, -24);
             }
             // An unselected cell in the same line must keep its own style.
             EXPECT_TRUE(d.Cell(0, 1)->LeftLine);
             // The line takes the height of its tallest cell, here (0, 0) with the bigger font,
             // which is more than its neighbour needs.
             EXPECT_GT(d.Control->Line(0)->LineHeight(), d.Cell(0, 1)->RequiredHeight);
         }},
        {"ClearTable empties the control",
         [](TDesigner& d) {
             d.Control->NewTable(2, 2);
             d.Select({{0, 0}});
             d.Control->ClearTable();
             EXPECT_EQ(d.Control->LineCount(), 0);
             EXPECT_TRUE(d.Control->SelectedCells.empty());
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new designer for every case, so no table, selection or setting carries over from one
        // to the next.
        TDesigner d;
        k.run(d);
        // Made after every case, including those that end with an empty control: whatever an
        // operation leaves behind must survive saving and loading.
        EXPECT_TRUE(RoundTrips(*d.Control));
    }
}

TEST(ReportEdit, VSplitWidthsKeepTheTotal) {
    // The count is only a wish. A width of 17 cannot give two cells of at least 10 and stays
    // whole, and 50 pieces of 25 shrink to two. In the uneven splits the spare unit goes to the
    // second piece, as in 100 = 33 + 34 + 33.
    const struct {
        int width, count;
        std::vector<int> widths;
    } cases[] = {
        {40, 5, {13, 14, 13}}, {40, 2, {20, 20}}, {100, 3, {33, 34, 33}}, {17, 5, {17}}, {25, 50, {12, 13}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(VSplitWidths(k.width, k.count), k.widths) << k.width << "/" << k.count;
}

TEST(ReportEdit, PicturesLoadAndClear) {
    QTemporaryDir dir;
    TDesigner d;
    d.Control->NewTable(1, 1);
    TReportCell* cell = d.Cell(0, 0);
    // A file that cannot be read is reported by the return value, and the cell stays without a
    // picture.
    EXPECT_FALSE(d.Control->LoadCellPicture(cell, dir.filePath("missing.bmp")));
    EXPECT_FALSE(cell->HasPicture);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath("p.png")));
    ASSERT_TRUE(d.Control->LoadCellPicture(cell, dir.filePath("p.png")));
    EXPECT_EQ(d.Control->CellPicture(cell).size(), QSize(4, 4));
    d.Control->ClearCellPicture(cell);
    EXPECT_FALSE(cell->HasPicture);
    EXPECT_TRUE(d.Control->CellPicture(cell).isNull());
}

TEST(ReportEdit, WidthsDraggedInAPreviewPageAreWrittenBack) {
    TDesigner page;
    page.Control->NewTable(3, 4);
    page.Control->TailLineStart = 3;
    // Saved before the widths change, so these bytes stand for the template that the preview has
    // to update.
    const QByteArray stored = page.Save();
    // One change in the first line and one in the tail line, so the test can tell which captured
    // row ends up in which line.
    page.Cell(0, 0)->SetCellWidth(50);
    page.Cell(3, 2)->SetCellWidth(70);
    page.Control->UpdateLines();
    page.Control->CaptureColumnWidths(1);
    ASSERT_TRUE(page.Control->ColumnWidths);
    EXPECT_EQ((*page.Control->ColumnWidths)[39][0], 2);  // lines 0, 1 and the tail line 3

    // Works on a copy of the original template. The buffer must be open for reading and writing,
    // as the widths are replaced within the existing stream.
    QByteArray bytes = stored;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    page.Control->PreviewLineCount = 4;
    ASSERT_TRUE(page.Control->ApplyColumnWidthsToStream(buffer, 1));
    TDesigner reread;
    ASSERT_TRUE(reread.Load(bytes));
    EXPECT_EQ(reread.Cell(0, 0)->CellWidth, 50);
    // Row 2 holds the tail line's widths; with more lines than rows they apply by position.
    EXPECT_EQ(reread.Cell(2, 2)->CellWidth, 70);
    EXPECT_EQ(Widths(reread.Control->Line(3)), Widths(reread.Control->Line(1)));  // no row of its own
    EXPECT_TRUE(RoundTrips(*reread.Control));
}
