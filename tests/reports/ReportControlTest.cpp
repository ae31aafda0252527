/*
 * Drives the report designer control with synthetic mouse, key and context-menu events and checks
 * what the user would see: selection, dragged edges, cursor shapes, the in-place editor and the
 * accessibility tree. Each test builds its own TDesigner, and most fill it with NewTable(columns,
 * lines) before aiming events at points computed from a cell's laid-out CellRect. Such points are
 * widget coordinates at zoom 100 and go stale with the next layout. Results are read back from the
 * control's public state. Where an edit could damage the merged-cell structure, RoundTrips or a
 * byte comparison of Save() covers the rest of the template.
 */
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "CellTextUnit.h"
#include "GbkTextUnit.h"
#include "ReportTestSupport.h"

namespace {
// Gives a point well away from the cell's edges, so a press there selects or edits instead of
// starting a resize.
QPoint Centre(const TReportCell* c) {
    return QPoint((c->CellRect.Left + c->CellRect.Right) / 2, (c->CellRect.Top + c->CellRect.Bottom) / 2);
}

// The move between press and release matters: it is what carries the edge or the selection band to
// its end point. Both points are in the coordinates of w.
void Drag(QWidget* w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mousePress(w, Qt::LeftButton, mods, from);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, mods, to);
}

// Only key presses are sent, straight to w, so no focus or active window is needed. A line feed
// becomes Key_Return with the text "\r", as a real Return key delivers it; other characters travel
// in the event's text alone under Key_unknown.
void TypeText(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, ch == '\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                        ch == '\n' ? QStringLiteral("\r") : QString(ch));
        QApplication::sendEvent(w, &press);
    }
}

// Empties the list of installed printers for one scope. The destructor restores it even when an
// assertion leaves the scope early, so later tests do not run without a printer.
struct TNoPrinter {
    TNoPrinter() { Printer()->SetInstalledForTest({}); }
    ~TNoPrinter() { Printer()->ResetInstalled(); }
};
}  // namespace

TEST(ReportControl, MarginsOfANewControlAndAfterSetMargin) {
    TDesigner d;
    const TReportControl& c = *d.Control;
    EXPECT_EQ(std::vector<int>({c.LeftMarginMm, c.RightMarginMm, c.TopMarginMm, c.BottomMarginMm}),
              std::vector<int>({20, 10, 20, 15}));
    EXPECT_EQ(std::vector<int>({c.LeftMarginPx, c.RightMarginPx, c.TopMarginPx, c.BottomMarginPx}),
              std::vector<int>({77, 38, 77, 58}));
    // The millimetres equal the defaults, yet the pixels change: 20 mm is 77 on a new control and
    // 72 across or 70 down after SetMargin. The arguments go left, top, right, bottom, unlike the
    // order of the checks above.
    d.Control->SetMargin(20, 20, 10, 15);
    EXPECT_EQ(std::vector<int>({c.LeftMarginPx, c.TopMarginPx, c.RightMarginPx, c.BottomMarginPx}),
              std::vector<int>({72, 70, 36, 52}));
}

TEST(ReportControl, PageSizeWithAndWithoutAPrinter) {
    {
        // Declared before the designer, so the control is built, measured and destroyed while no
        // printer is installed.
        TNoPrinter none;
        EXPECT_FALSE(PrinterInstalled());
        EXPECT_THROW(PrinterDevMode(), Exception);
        TDesigner d;
        // Without a printer the page must come out exactly as with the PDF printer below, so a
        // template's layout does not depend on the machine.
        EXPECT_EQ(QSize(d.Control->PageWidth, d.Control->PageHeight), QSize(758, 1037));
        EXPECT_EQ(d.Control->size(), QSize(758, 1037));
    }
    Printer()->SetPrinterName(TPrinter::PdfPrinterName);
    TDesigner d;
    EXPECT_EQ(QSize(d.Control->PageWidth, d.Control->PageHeight), QSize(758, 1037));
    d.Control->SetZoom(50);
    // Half of 1037 is 518.5, which rounds up to 519.
    EXPECT_EQ(d.Control->size(), QSize(379, 519));
    // Out-of-range zooms are clamped, not rejected: -40 ends at the lower limit of 10.
    d.Control->SetZoom(-40);
    EXPECT_EQ(d.Control->Zoom, 10);
}

TEST(ReportControl, AClickAtAnotherZoomOnlyReturnsTo100) {
    TDesigner d;
    d.Control->NewTable(3, 3);
    const QPoint at = Centre(d.Cell(1, 1));
    int mouseDowns = 0;
    d.Control->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++mouseDowns; };
    d.Control->SetZoom(50);
    // At zoom 50 the cell's centre is drawn at half its coordinates, so this click really is over
    // the cell. It must still only reset the zoom, with no selection and no OnMouseDown.
    QTest::mouseClick(d.Control, Qt::LeftButton, Qt::NoModifier, at / 2);
    EXPECT_EQ(d.Control->Zoom, 100);
    EXPECT_TRUE(d.Control->SelectedCells.empty());
    EXPECT_EQ(mouseDowns, 0);
    QTest::mouseClick(d.Control, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(d.Control->SelectedCells, std::vector<TReportCell*>{d.Cell(1, 1)});
    EXPECT_EQ(mouseDowns, 1);
}

TEST(ReportControl, ClickShiftClickAndBandSelection) {
    TDesigner d;
    d.Control->NewTable(3, 3);
    QWidget* w = d.Control;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, Centre(d.Cell(0, 0)));
    QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier, Centre(d.Cell(1, 1)));
    // Shift adds the clicked cell to the selection; it does not select the range between the two.
    // The vector keeps the order of the clicks, and CurrentCell follows the last one.
    EXPECT_EQ(d.Control->SelectedCells, (std::vector<TReportCell*>{d.Cell(0, 0), d.Cell(1, 1)}));
    EXPECT_EQ(d.Control->CurrentCell, d.Cell(1, 1));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, Centre(d.Cell(2, 2)));
    EXPECT_EQ(d.Control->SelectedCells, std::vector<TReportCell*>{d.Cell(2, 2)});
    Drag(w, Centre(d.Cell(0, 0)), Centre(d.Cell(1, 1)));
    // A band from the centre of (0, 0) to the centre of (1, 1) takes every cell it touches, hence
    // four cells, while the earlier (2, 2) is dropped.
    EXPECT_EQ(d.Control->SelectedCells.size(), 4u);
    for (const auto& [line, cell] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}})
        EXPECT_TRUE(d.Control->IsCellSelected(d.Cell(line, cell))) << line << "," << cell;
    // A click outside every cell clears the selection.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(d.Control->SelectedCells.empty());
    // The context menu keeps a selected cell and otherwise selects the one under the mouse.
    d.Select({{0, 0}, {0, 1}});
    QContextMenuEvent keep(QContextMenuEvent::Mouse, Centre(d.Cell(0, 1)), w->mapToGlobal(Centre(d.Cell(0, 1))));
    QApplication::sendEvent(w, &keep);
    EXPECT_EQ(d.Control->SelectedCells.size(), 2u);
    QContextMenuEvent other(QContextMenuEvent::Mouse, Centre(d.Cell(2, 0)), w->mapToGlobal(Centre(d.Cell(2, 0))));
    QApplication::sendEvent(w, &other);
    EXPECT_EQ(d.Control->SelectedCells, std::vector<TReportCell*>{d.Cell(2, 0)});
}

TEST(ReportControl, AnEdgeDragMovesTheNeighbourAndStops10UnitsShort) {
    TDesigner d;
    d.Control->NewTable(2, 2);
    TReportCell* left = d.Cell(0, 0);
    TReportCell* right = d.Cell(0, 1);
    // An edge drag only shifts width between the two neighbours, so this sum has to survive every
    // drag below.
    const int total = left->CellWidth + right->CellWidth;
    const int first = left->CellWidth;
    const int y = Centre(left).y();
    // The edge lands on the x of the release, not on the old edge plus the distance moved:
    // pressing at Right - 1 and releasing at Right + 30 widens the cell by 30, not 31.
    Drag(d.Control, QPoint(left->CellRect.Right - 1, y), QPoint(left->CellRect.Right + 30, y));
    EXPECT_EQ(left->CellWidth, first + 30);
    EXPECT_EQ(right->CellWidth, total - left->CellWidth);
    EXPECT_EQ(d.Cell(1, 0)->CellWidth, left->CellWidth);  // the edge below moves with it
    // CellRect is read afresh for each drag because the one before moved the edge. Releasing at
    // the far side of the control would swallow the neighbour, so the edge stops where the
    // neighbour still has the minimum width of 10.
    Drag(d.Control, QPoint(left->CellRect.Right - 1, y), QPoint(d.Control->width(), y));
    EXPECT_EQ(right->CellWidth, 10);
    EXPECT_EQ(left->CellWidth, total - 10);
    Drag(d.Control, QPoint(left->CellRect.Right - 2, y), QPoint(0, y));
    EXPECT_EQ(left->CellWidth, 10);
    EXPECT_EQ(right->CellWidth, total - 10);
    EXPECT_EQ(d.Control->MouseState(), TReportControl::TMouseState::Idle);
    EXPECT_TRUE(RoundTrips(*d.Control));
}

TEST(ReportControl, AnEdgeDragBesideATallerMergedCellChangesNothing) {
    TDesigner d;
    d.Control->NewTable(2, 2);
    d.Select({{0, 1}, {1, 1}});
    d.Control->CombineCells();
    d.Select({{0, 0}});
    const QByteArray before = d.Save();
    const TReportCell* a = d.Cell(0, 0);
    const int width = a->CellWidth;
    const QPoint edge(a->CellRect.Right - 1, Centre(a).y());
    Drag(d.Control, edge, edge + QPoint(40, 0));
    // Comparing the saved bytes shows that nothing in the template moved, not just that this one
    // width stayed the same.
    EXPECT_EQ(d.Save(), before);
    // Without the selection the edge moves in both lines, and the merged cell with it.
    d.Control->ClearSelection();
    Drag(d.Control, edge, edge + QPoint(40, 0));
    // The drag covers 40 but starts one unit inside the edge, so the width grows by 39. The
    // slave's CellLeft must follow its owner's, or the merged cell would be torn between its
    // lines.
    EXPECT_EQ(a->CellWidth, width + 39);
    EXPECT_EQ(d.Cell(1, 0)->CellWidth, width + 39);
    EXPECT_EQ(d.Cell(0, 1)->CellLeft, d.Cell(1, 1)->CellLeft);
    EXPECT_TRUE(RoundTrips(*d.Control));
}

TEST(ReportControl, ALineDragOnAMergedCellSetsItsLowestLine) {
    TDesigner d;
    d.Control->NewTable(2, 3);
    d.Select({{0, 0}, {1, 0}});
    d.Control->CombineCells();
    const TReportCell* owner = d.Cell(0, 0);
    const int x = Centre(owner).x();
    const int bottom = owner->CellRect.Bottom;
    const int lowerTop = d.Control->Line(1)->LineTop;
    Drag(d.Control, QPoint(x, bottom - 2), QPoint(x, bottom + 30));
    EXPECT_EQ(d.Control->Line(1)->DragHeight, bottom + 30 - lowerTop);
    EXPECT_EQ(d.Control->Line(0)->DragHeight, 0);
    EXPECT_EQ(owner->CellRect.Bottom, bottom + 30);
}

TEST(ReportControl, TheCursorShowsWhatAPressWouldDo) {
    TDesigner d;
    d.Control->NewTable(2, 2);
    const TReportCell* c = d.Cell(0, 0);
    // Points two units inside the right and bottom edges count as on the edge, while (3, 3) lies
    // in the page margin, outside every cell.
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } cases[] = {
        {Centre(c), Qt::IBeamCursor},
        {QPoint(c->CellRect.Right - 2, Centre(c).y()), Qt::SizeHorCursor},
        {QPoint(Centre(c).x(), c->CellRect.Bottom - 2), Qt::SizeVerCursor},
        {QPoint(3, 3), Qt::ArrowCursor},
    };
    for (const auto& k : cases) {
        QTest::mouseMove(d.Control, k.at);
        EXPECT_EQ(d.Control->cursor().shape(), k.shape) << k.at.x() << "," << k.at.y();
    }
}

TEST(ReportControl, TheInPlaceEditor) {
    TDesigner d;
    d.Control->NewTable(2, 1);
    TReportCell* narrow = d.Cell(0, 0);
    // With a TextMargin of 5 on both sides, a width of 10 leaves no room for text, so the
    // double-click must open no editor.
    narrow->SetCellWidth(10);
    d.Control->UpdateLines();
    QTest::mouseDClick(d.Control, Qt::LeftButton, Qt::NoModifier, Centre(narrow));
    EXPECT_EQ(d.Control->CellEditor(), nullptr);

    TReportCell* cell = d.Cell(0, 1);
    QTest::mouseDClick(d.Control, Qt::LeftButton, Qt::NoModifier, Centre(cell));
    QTextEdit* editor = d.Control->CellEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(d.Control->EditingCell, cell);
    // Measured with the editor open and still empty, so the later comparisons show only the effect
    // of the typed text.
    const int oneLine = d.Control->Line(0)->LineHeight();
    TypeText(editor, QStringLiteral("第一行"));
    EXPECT_EQ(cell->CellText, QStringLiteral("第一行"));
    EXPECT_EQ(d.Control->Line(0)->LineHeight(), oneLine);
    TypeText(editor, QStringLiteral("\n第二行"));
    // Each keystroke reaches CellText at once, and the editor's single line break is stored there
    // as CR LF.
    EXPECT_EQ(cell->CellText, QStringLiteral("第一行\r\n第二行"));
    EXPECT_GT(d.Control->Line(0)->LineHeight(), oneLine);
    const int twoLines = d.Control->Line(0)->LineHeight();
    TypeText(editor, QStringLiteral(" wraps at the end of a line when the text is longer than the cell is wide"));
    EXPECT_GT(d.Control->Line(0)->LineHeight(), twoLines);
    // The line has grown twice while the editor was open, so the editor must have been moved along
    // with the cell's text area.
    EXPECT_EQ(editor->geometry().top(), cell->TextRect.Top);

    // A press elsewhere closes the editor; the text stays in the cell.
    QTest::mouseClick(d.Control, Qt::LeftButton, Qt::NoModifier, Centre(narrow));
    EXPECT_EQ(d.Control->CellEditor(), nullptr);
    EXPECT_EQ(d.Control->EditingCell, nullptr);
    EXPECT_TRUE(cell->CellText.startsWith(QStringLiteral("第一行\r\n第二行 wraps")));
}

TEST(ReportControl, ChineseTypingStopsAt3000Bytes) {
    TDesigner d;
    d.Control->NewTable(1, 1);
    TReportCell* cell = d.Cell(0, 0);
    d.Control->OpenCellEditor(cell);
    QTextEdit* editor = d.Control->CellEditor();
    ASSERT_NE(editor, nullptr);
    // 1498 characters of two GBK bytes are 2996, and the line break counts two more as CR LF,
    // giving 2998 and leaving room for exactly one more Chinese character.
    editor->insertPlainText(QString(1498, QChar(0x6C49)) + QStringLiteral("\n"));
    EXPECT_EQ(GbkByteLength(cell->CellText), 2998);
    TypeText(editor, QStringLiteral("字字字"));
    // The first 字 fills the 3000 bytes and the other two are refused. The single-byte "a" that
    // follows no longer fits either.
    EXPECT_EQ(GbkByteLength(cell->CellText), 3000);
    EXPECT_TRUE(cell->CellText.endsWith(QStringLiteral("\r\n字")));
    TypeText(editor, QStringLiteral("a"));
    EXPECT_EQ(GbkByteLength(cell->CellText), 3000);
    // The editor must hold the same text as the cell: 1498 characters, one line break and one 字
    // make 1500, as the editor counts the break once.
    EXPECT_EQ(editor->toPlainText().size(), 1500);
    EXPECT_TRUE(RoundTrips(*d.Control));
}

TEST(ReportControl, ItsDrawnCellsReachAccessibility) {
    TDesigner d;
    d.Control->NewTable(2, 2);
    d.Select({{0, 0}, {1, 0}});
    d.Control->CombineCells();
    d.Cell(0, 1)->SetCellText("单价");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(d.Control);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    ASSERT_EQ(table->childCount(), 3);  // the slave is not drawn
    // Children follow the drawn cells line by line: the merged owner is 0, cell (0, 1) is 1 and
    // cell (1, 1) is 2.
    QAccessibleInterface* price = table->child(1);
    EXPECT_EQ(price->role(), QAccessible::Cell);
    EXPECT_EQ(price->text(QAccessible::Name), QStringLiteral("单价"));
    // CombineCells leaves the owner selected, and the accessible state has to mirror that.
    EXPECT_TRUE(table->child(0)->state().selected);
    EXPECT_FALSE(price->state().selected);
    // rect() and childAt() both use screen coordinates, so the cell's own centre must lead back to
    // the same interface.
    EXPECT_EQ(table->childAt(price->rect().center().x(), price->rect().center().y()), price);
}
