/*
 * Drives a grid and the dataset behind it from both sides and checks that they stay in step:
 * columns after fields, rows after records, the selected row after the cursor, footer cells after
 * titles. The tests create the grid first and open the dataset afterwards, so the columns arise
 * from the opening and not from a call on the grid. Changes are then made through the dataset, the
 * header or the grid, and the results are read from the model, the view, the footer bar or the
 * painted pixels.
 */
#include <QFontMetrics>
#include <QStyle>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "GridFixture.h"
#include "GridFooterUnit.h"

namespace {

// Records what the grid's columns look like when each notification arrives.
class TProbeGrid : public TDBGridEh {
public:
    using TDBGridEh::TDBGridEh;
    // Gets one entry for each width notification while there is a NAME column, so its length
    // counts the notifications as well.
    std::vector<int> WidthsSeen;
    QStringList FirstSeen;

protected:
    // Reads the column's own width at the moment of the call. A notification sent before the
    // column took over the header's new size would record the old width here.
    void ColWidthsChanged() override {
        for (int i = 0; i < ColumnCount(); ++i)
            if (Columns(i)->FieldName() == QLatin1String("NAME")) WidthsSeen.push_back(Columns(i)->Width());
    }
    // Leaves the two positions aside and notes which field is first now, so a call made before the
    // move took effect would record ID instead of NAME.
    void ColumnMoved(int, int) override { FirstSeen << Columns(0)->FieldName(); }
};

}  // namespace

TEST_F(GridFixture, ColumnsFollowTheVisibleFieldsInFieldOrder) {
    TDBGridEh* grid = MakeGrid();
    Open();
    Data->FieldByName(QStringLiteral("NOTE"))->SetVisible(false);
    // ID, NAME, NOTE, AMOUNT becomes AMOUNT, ID, NAME once NOTE is hidden and AMOUNT is put first,
    // which makes NAME column 2 in the checks below.
    Data->FieldByName(QStringLiteral("AMOUNT"))->SetIndex(0);
    grid->LayoutChanged();
    AddRow("1", "水站", 12.5);

    EXPECT_EQ(Titles(), QStringList({"AMOUNT", "ID", "名称"}));
    EXPECT_EQ(grid->Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("名称"));
    const int zero = QFontMetrics(grid->View()->font()).horizontalAdvance(QLatin1Char('0'));
    const int title = grid->View()->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("名称")) + 4;
    // NAME is declared with 12 characters, so its default width is twelve zeros plus 4, or the
    // title's width if that is larger. With a zero 7 pixels wide the first value is 12 * 7 + 4 =
    // 88.
    EXPECT_EQ(grid->Columns(2)->Width(), std::max(12 * zero + 4, title));
    EXPECT_EQ(grid->View()->horizontalHeader()->sectionSize(2), grid->Columns(2)->Width());
    EXPECT_EQ(grid->Model()->index(0, 0).data().toString(), QStringLiteral("12.5"));
    EXPECT_EQ(grid->CellText(0, grid->Columns(2)), QStringLiteral("水站"));
}

TEST_F(GridFixture, TheFixedColourPaintsTheTitleRowAndTheIndicators) {
    TDBGridEh* grid = MakeGrid();
    Open();
    const QHeaderView* headers[] = {grid->View()->horizontalHeader(), grid->View()->verticalHeader()};
    // Taken before the change, so that the comparison further down proves the colour was really
    // changed and did not just happen to be the default.
    const QColor before = headers[0]->palette().color(QPalette::Button);
    grid->SetFixedColor(RGBColor(70, 194, 255));
    EXPECT_EQ(grid->FixedColor(), RGBColor(70, 194, 255));
    for (const QHeaderView* header : headers) {
        EXPECT_EQ(header->palette().color(QPalette::Button), QColor(70, 194, 255));
        EXPECT_EQ(header->palette().color(QPalette::Window), QColor(70, 194, 255));
    }
    EXPECT_NE(before, QColor(70, 194, 255));
    EXPECT_EQ(grid->View()->palette().color(QPalette::Base), ColorToQColor(grid->Color())) << "the cells keep theirs";
}

namespace {

// Relative luminance as WCAG defines it: each sRGB channel is scaled to 0..1, made linear and
// weighted. The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        // Dark values take the straight part of the sRGB curve. Channel 10 is 0.0392 and is
        // divided by 12.92, while channel 11 is 0.0431 and goes through the power.
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Runs from 1 for equal colours to 21 for black on white, since 1.05 / 0.05 = 21. The lighter
// colour is put on top of the fraction, so the order of the arguments does not matter.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a title's text with its band, read from the painted header: the band is the
// commonest colour of the text's box, the text the colour that stands out most from it.
double TitleContrast(QHeaderView* header, int section, const QString& title) {
    // Grabbing paints the header at once, so the pixels show its present state without a turn of
    // the event loop.
    const QImage image = header->grab().toImage();
    const QRect cell(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
    // Only a box of the title's own size in the middle of the section is counted. It is cut to the
    // image because pixel() needs coordinates inside it.
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                          header->fontMetrics().boundingRect(title).size(), cell) &
                      image.rect();
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb band = 0;
    int most = -1;
    // The comparison is strict, so of two equally common colours the one with the lower value,
    // which the map lists first, stays the band.
    for (const auto& [colour, count] : counts)
        if (count > most) std::tie(band, most) = std::tie(colour, count);
    double best = 1;
    // Smoothed glyph edges lie between text and band, so the maximum picks the full text colour.
    // If no text shows, the result stays 1 and fails the caller's limit.
    for (const auto& [colour, count] : counts) best = std::max(best, Contrast(colour, band));
    return best;
}

}  // namespace

TEST_F(GridFixture, ADisabledGridsTitlesStayReadableOnTheirBand) {
    // The empty entry leaves the header in its default colour, so that case is checked beside the
    // coloured bands.
    const std::optional<TColor> bands[] = {std::nullopt, RGBColor(70, 194, 255), TColor(0xFFC246)};
    for (const std::optional<TColor>& band : bands) {
        SCOPED_TRACE(band ? QString::number(*band, 16).toStdString() : std::string("default"));
        // The grid of the last pass ended up disabled and perhaps coloured, so each band gets a
        // new one; MakeGrid() destroys the old.
        TDBGridEh* grid = MakeGrid();
        Open();
        if (band) grid->SetFixedColor(*band);
        QHeaderView* header = grid->View()->horizontalHeader();
        const TColumnEh* column = grid->ColumnOfField(QStringLiteral("NAME"));
        // Index() is the column's place on the screen, but the section functions used by
        // TitleContrast() take the header's logical index.
        const int section = header->logicalIndex(column->Index());
        const QString title = column->Title();
        const double enabled = TitleContrast(header, section, title);
        grid->SetEnabled(false);
        ASSERT_FALSE(header->isEnabled());
        // 4.5 is the least contrast WCAG asks for normal text at level AA. The enabled value is
        // only printed, to show whether the colour or the disabling is to blame.
        EXPECT_GE(TitleContrast(header, section, title), 4.5) << "enabled: " << enabled;
    }
}

TEST_F(GridFixture, RowsFollowTheDatasetThroughEditingAndReopening) {
    TDBGridEh* grid = MakeGrid();
    EXPECT_EQ(grid->ColumnCount(), 0);
    Open();
    for (int i = 0; i < 5; ++i) AddRow(QString::number(i), QStringLiteral("n%1").arg(i), i);
    EXPECT_EQ(grid->Model()->rowCount(), 5);

    Data->First();
    Data->Next();
    // The cursor is on the second of five records, so ID 1 goes and row 1 shows ID 2 afterwards.
    Data->Delete();
    EXPECT_EQ(grid->Model()->rowCount(), 4);
    EXPECT_EQ(grid->Model()->index(1, 0).data().toString(), QStringLiteral("2"));
    // A record being appended already counts as a row before it is posted, and cancelling takes
    // that row away again.
    Data->Append();
    EXPECT_EQ(grid->Model()->rowCount(), 5);
    Data->Cancel();
    EXPECT_EQ(grid->Model()->rowCount(), 4);
    Data->Edit();
    Data->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("改"));
    Data->Post();
    // The row comes from ActiveRecord(), so the check holds wherever cancelling the append left
    // the cursor.
    EXPECT_EQ(grid->CellText(Data->ActiveRecord(), grid->ColumnOfField(QStringLiteral("NAME"))), QStringLiteral("改"));

    Data->Close();
    EXPECT_EQ(grid->Model()->rowCount(), 0);
    EXPECT_EQ(grid->ColumnCount(), 0);
    // Closing dropped the columns as well as the rows. Opening alone must bring all four columns
    // back, with no call on the grid.
    Data->Open();
    EXPECT_EQ(grid->ColumnCount(), 4);
}

TEST_F(GridFixture, RowsAppendedWholeWhileControlsAreDisabledReachTheGrid) {
    TDBGridEh* grid = MakeGrid();
    Open();
    const std::vector<TField*> fields = {Data->FieldByName(QStringLiteral("ID")), Data->FieldByName(QStringLiteral("NAME"))};
    Data->DisableControls();
    for (int i = 0; i < 3; ++i) {
        // The views in texts do not own their bytes, so both arrays have to live until
        // AppendTexts() returns. The texts stand in the order of fields: ID first, then NAME.
        const QByteArray id = QByteArray::number(i), name = QStringLiteral("名%1").arg(i).toUtf8();
        const std::vector<QByteArrayView> texts = {id, name};
        Data->AppendTexts(fields, texts);
    }
    // The grid has to catch up here with everything that happened while controls were disabled:
    // three new rows and the cursor on the last of them, row 2.
    Data->EnableControls();
    EXPECT_EQ(grid->Model()->rowCount(), 3);
    EXPECT_EQ(grid->CellText(2, grid->ColumnOfField(QStringLiteral("NAME"))), QStringLiteral("名2"));
    EXPECT_EQ(grid->View()->currentIndex().row(), 2);
    Data->First();
    EXPECT_EQ(grid->View()->currentIndex().row(), 0);
}

TEST_F(GridFixture, TheSelectedRowAndTheCursorFollowEachOther) {
    TDBGridEh* grid = MakeGrid();
    Open();
    for (int i = 0; i < 4; ++i) AddRow(QString::number(i), {}, {});
    Data->First();
    EXPECT_EQ(grid->View()->currentIndex().row(), 0);
    Data->MoveBy(2);
    EXPECT_EQ(grid->View()->currentIndex().row(), 2);

    // Now the other direction, from view to dataset. Model rows count from 0 and RecNo() from 1,
    // so row 1 is record 2.
    grid->View()->setCurrentIndex(grid->Model()->index(1, 1));
    EXPECT_EQ(Data->RecNo(), 2);
    // Only the cell in column 1 was made current, yet the whole row has to be selected.
    EXPECT_TRUE(grid->View()->selectionModel()->isRowSelected(1, {}));
}

TEST_F(GridFixture, WidthChangesAndMovesAreReportedAfterTheViewHandledThem) {
    auto* grid = MakeGrid<TProbeGrid>();
    Open();
    QHeaderView* header = grid->View()->horizontalHeader();
    header->resizeSection(1, 93);  // what a drag of the title's edge does
    // One resize must give exactly one notification. Section 1 is NAME because the fields are
    // still in their declared order.
    ASSERT_EQ(grid->WidthsSeen.size(), 1u);
    EXPECT_EQ(grid->WidthsSeen[0], 93);

    // Positions here are visual: ID goes from place 0 to place 2, giving NAME, NOTE, ID, AMOUNT.
    // Columns() has to follow that order, not the header's logical one.
    header->moveSection(0, 2);
    EXPECT_EQ(grid->FirstSeen, QStringList{"NAME"});
    EXPECT_EQ(grid->Columns(2)->FieldName(), QStringLiteral("ID"));
    EXPECT_EQ(grid->Columns(2)->Index(), 2);

    // Emptied so that only the rebuild below is counted. Widths the grid sets while it rebuilds
    // its columns must not be reported as changes.
    grid->WidthsSeen.clear();
    Data->Close();
    Data->Open();  // columns rebuilt by the grid itself
    EXPECT_TRUE(grid->WidthsSeen.empty());
    // The move made above is not carried over: rebuilt columns are back in field order.
    EXPECT_EQ(grid->Columns(0)->FieldName(), QStringLiteral("ID"));
}

TEST_F(GridFixture, FooterCellsStayUnderTheirColumns) {
    TDBGridEh* grid = MakeGrid();
    grid->SetFooterRowCount(1);
    grid->SetSumListActive(true);
    Open();
    auto* bar = static_cast<TGridFooterBar*>(grid->FooterBar());
    QHeaderView* header = grid->View()->horizontalHeader();
    // Footer bar and header are separate widgets with origins of their own, so both positions are
    // mapped to the grid before they are compared.
    auto footerLeft = [&](int cell) { return bar->mapTo(grid, bar->CellRect(cell).topLeft()).x(); };
    auto titleLeft = [&](int column) {
        return header->mapTo(grid, QPoint(header->sectionViewportPosition(header->logicalIndex(column)), 0)).x();
    };
    for (int column = 0; column < 4; ++column) EXPECT_EQ(footerLeft(column), titleLeft(column)) << column;

    header->resizeSection(0, 150);
    EXPECT_EQ(footerLeft(1), titleLeft(1));
    // The order is now AMOUNT, ID, NAME, NOTE, and the footer cells must be reordered with it.
    header->moveSection(3, 0);
    EXPECT_EQ(bar->CellColumn(0)->FieldName(), QStringLiteral("AMOUNT"));
    EXPECT_EQ(footerLeft(2), titleLeft(2));
    grid->resize(220, 200);
    // Applies the new size at once, so the scroll bar has its new range before a value is set.
    // setValue() cuts the value to the range, which is why the next check insists on 40.
    grid->layout()->activate();
    grid->View()->horizontalScrollBar()->setValue(40);
    ASSERT_EQ(grid->View()->horizontalScrollBar()->value(), 40);
    EXPECT_EQ(footerLeft(2), titleLeft(2));
    // Hides ID. The footer drops its cell, so NAME becomes cell 1, but the header keeps the hidden
    // section in its visual order, where NAME is still at place 2.
    grid->Columns(1)->SetVisible(false);
    EXPECT_EQ(bar->CellCount(), 3);
    EXPECT_EQ(footerLeft(1), titleLeft(2));
}

TEST_F(GridFixture, FootersShowSumsCountsAndTexts) {
    TDBGridEh* grid = MakeGrid();
    grid->SetFooterRowCount(1);
    Open();
    AddRow("1", "a", 2.5);
    // No amount is stored here. The record still counts for ID's footer, which gives 3, but not
    // for the average, which is 6.5 / 2 = 3.25 and not 6.5 / 3.
    AddRow("2", "b", {});
    AddRow("3", "c", 4);
    grid->ColumnOfField("AMOUNT")->Footer().ValueType = fvtSum;
    grid->ColumnOfField("ID")->Footer().ValueType = fvtCount;
    TColumnFooterEh& text = grid->ColumnOfField("NAME")->Footer();
    text.ValueType = fvtStaticText;
    text.Value = QStringLiteral("合计");
    grid->ColumnOfField("NOTE")->Footer().ValueType = fvtAvg;
    // A footer may calculate over another field than its column's own; this one shows the average
    // of AMOUNT under NOTE.
    grid->ColumnOfField("NOTE")->Footer().FieldName = QStringLiteral("AMOUNT");

    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("AMOUNT")), QString()) << "no sums while the sum list is off";
    grid->SetSumListActive(true);
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("AMOUNT")), QStringLiteral("6.5"));
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("ID")), QStringLiteral("3"));
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("NOTE")), QStringLiteral("3.25"));
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("NAME")), QStringLiteral("合计"));

    AddRow("4", "d", 1);  // a new record: the sums follow
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("AMOUNT")), QStringLiteral("7.5"));
    EXPECT_EQ(Data->RecNo(), 4) << "summing leaves the cursor where it was";
}

TEST_F(GridFixture, CellsAndFootersReportTheirTextToAccessibility) {
    TDBGridEh* grid = MakeGrid();
    grid->SetFooterRowCount(1);
    grid->SetSumListActive(true);
    Open();
    AddRow("7", "水站", 3);
    grid->ColumnOfField("AMOUNT")->Footer().ValueType = fvtSum;

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid->View());
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(Accessible(table->tableInterface()->cellAt(0, 1)), QStringLiteral("水站"));

    QAccessibleInterface* footer = QAccessible::queryAccessibleInterface(grid->FooterBar());
    ASSERT_TRUE(footer);
    // One footer row over four columns gives four children, one for each cell, so child 3 is the
    // cell under AMOUNT.
    EXPECT_EQ(footer->childCount(), 4);
    EXPECT_EQ(footer->child(3)->role(), QAccessible::Cell);
    EXPECT_EQ(Accessible(footer->child(3)), QStringLiteral("3"));
    // Going from index to child and back must end at the same index.
    EXPECT_EQ(footer->indexOfChild(footer->child(3)), 3);
}

TEST_F(GridFixture, ADisabledGridTakesNoInput) {
    TDBGridEh* grid = MakeGrid();
    Open();
    grid->SetEnabled(false);
    // The inner view is asked, not the grid, because the disabling has to reach the child that
    // holds the cells.
    EXPECT_FALSE(grid->View()->isEnabled());
    grid->SetEnabled(true);
    EXPECT_TRUE(grid->View()->isEnabled());
}
