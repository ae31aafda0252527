/*
 * Shows a report template as a page and lets the user select cells, edit their text in place and
 * drag row and column edges. A left press starts a selection or a drag, moves update it and the
 * release completes it, with FState telling which is under way. Edits change the cells,
 * UpdateLines lays the lines out again and Changed tells the owner. Selection, editor and drag
 * hold plain pointers into Lines, so the Forget methods must run before cells are destroyed. Cells
 * are also offered to accessibility, and templates are read and written as streams.
 */
#include "ReportControlUnit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPaintEvent>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <map>

#include "CellTextUnit.h"
#include "GbkTextUnit.h"
#include "KVFunUnit.h"
#include "ReportFillUnit.h"

bool PrinterInstalled() {
    return !Printer()->Printers().isEmpty();
}

TDeviceMode PrinterDevMode() {
    // An index below 0 means that no printer is chosen, which counts here as much as having none
    // installed. The setter below does nothing without a printer, while this one throws.
    if (!PrinterInstalled() || Printer()->PrinterIndex() < 0)
        throw EPrinter(QStringLiteral("Could Not Initialize TdeviceMode Structure"));
    return Printer()->DevMode();
}

void SetPrinterDevMode(const TDeviceMode& Mode) {
    if (PrinterInstalled())
        Printer()->SetDevMode(Mode);
}

namespace {
const QString BadFormat = QStringLiteral("格式不正确");
constexpr int EdgeGrip = 3;

int MmToUnits(int mm, double unitsPerMm) {
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 becomes 2, where
    // RoundHalfUp gives 3.
    return static_cast<int>(std::nearbyint(mm * unitsPerMm));
}

QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Null for a null cell, a cell without a line and the last cell of a line, so callers can pass the
// result straight on to IsCellSelected.
TReportCell* RightNeighbour(const TReportCell* c) {
    if (!c || !c->OwnerLine)
        return nullptr;
    const int index = c->OwnerLine->IndexOf(c);
    return index >= 0 && index + 1 < c->OwnerLine->CellCount() ? c->OwnerLine->Cell(index + 1) : nullptr;
}

// Null when the cell has no slaves; callers check SlaveCount first.
TReportCell* LowestSlave(TReportCell* c) {
    TReportCell* lowest = nullptr;
    for (TReportCell* slave : c->SlaveCells)
        if (!lowest || slave->LineTop() > lowest->LineTop())
            lowest = slave;
    return lowest;
}

// The cells that are drawn (slaves are not), in line order.
std::vector<TReportCell*> DrawnCells(const TReportControl& c) {
    // Built anew on each call. A cell's position in this list is its child number for
    // accessibility, so the list must leave out the same cells everywhere.
    std::vector<TReportCell*> cells;
    for (const auto& line : c.Lines)
        for (const auto& cell : line->Cells)
            if (!cell->OwnerCell)
                cells.push_back(cell.get());
    return cells;
}

// A drawn cell to accessibility: its text as name and value, its box, selected or not.
class TCellAccessible : public QAccessibleInterface {
public:
    TCellAccessible(TReportControl* control, int index) : FControl(control), FIndex(index) {}
    // The object keeps a position, not a cell pointer, so it survives changes to the lines: it
    // then speaks for whichever cell has that position, or turns invalid when the list has become
    // shorter. Once the control is gone, FControl is null.
    bool isValid() const override { return FControl && FIndex < static_cast<int>(DrawnCells(*FControl).size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FControl ? FControl->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FControl.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        return Cell()->CellText;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const double zoom = FControl->Zoom / 100.0;
        const TRect& r = Cell()->CellRect;
        // CellRect is in template units and is scaled to window pixels before it is mapped to the
        // screen. At zoom 50 a left edge of 101 becomes 51.
        const QRect local(RoundHalfUp(r.Left * zoom), RoundHalfUp(r.Top * zoom), RoundHalfUp(r.Width() * zoom),
                          RoundHalfUp(r.Height() * zoom));
        return QRect(FControl->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.selected = isValid() && FControl->IsCellSelected(Cell());
        s.invisible = !isValid() || !FControl->isVisible();
        return s;
    }

private:
    // Does not check the index; callers must have seen isValid() return true.
    TReportCell* Cell() const { return DrawnCells(*FControl)[static_cast<size_t>(FIndex)]; }
    QPointer<TReportControl> FControl;
    int FIndex;
};

class TReportControlAccessible : public QAccessibleWidget {
public:
    explicit TReportControlAccessible(TReportControl* control) : QAccessibleWidget(control, QAccessible::Table) {}
    ~TReportControlAccessible() override {
        // The child interfaces were registered by child() and live in Qt's accessibility cache, so
        // they are removed here by their ids.
        for (auto& [index, id] : FCells)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return static_cast<int>(DrawnCells(*Control()).size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Children are made on first request and kept by index, so repeated queries get the same
        // interface. This is why FCells is mutable.
        auto it = FCells.find(index);
        if (it == FCells.end())
            it = FCells.emplace(index, QAccessible::registerAccessibleInterface(new TCellAccessible(Control(), index)))
                     .first;
        return QAccessible::accessibleInterface(it->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds only children that child() has already handed out; others give -1.
        for (const auto& [index, id] : FCells)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The way back from rect(): screen to window, then to template units. At zoom 50 a window
        // x of 51 becomes 102. CellFromPoint answers with the owner for a slave, so a hit is in
        // the list of drawn cells; a miss is null and is not found.
        const QPoint p = Control()->mapFromGlobal(QPoint(x, y)) * 100 / Control()->Zoom;
        const TReportCell* cell = Control()->CellFromPoint(p);
        const std::vector<TReportCell*> cells = DrawnCells(*Control());
        const auto it = std::find(cells.begin(), cells.end(), cell);
        return it == cells.end() ? nullptr : child(static_cast<int>(it - cells.begin()));
    }

private:
    TReportControl* Control() const { return static_cast<TReportControl*>(widget()); }
    mutable std::map<int, QAccessible::Id> FCells;
};

QAccessibleInterface* ReportControlFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (auto* control = dynamic_cast<TReportControl*>(widget))
        return new TReportControlAccessible(control);
    // Null tells Qt that this factory does not handle the object, and it goes on to the others.
    return nullptr;
}
}  // namespace

TReportControl::TReportControl(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {
    // A local static is initialised once, so the factory is installed with the first control and
    // not again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(ReportControlFactory);
        return true;
    }();
    (void)accessible;
    SetColor(clWhite);
    // Qt no longer clears the background, so paintEvent must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down, and UpdateCursor could not show
    // the resize cursors over the edges.
    setMouseTracking(true);
    LeftMarginPx = RoundHalfUp(LeftMarginMm * TemplateDpi / 25.0);
    TopMarginPx = RoundHalfUp(TopMarginMm * TemplateDpi / 25.0);
    RightMarginPx = RoundHalfUp(RightMarginMm * TemplateDpi / 25.0);
    BottomMarginPx = RoundHalfUp(BottomMarginMm * TemplateDpi / 25.0);
    RecalcPageSize();
}

TReportControl::~TReportControl() {
    SelectedCells.clear();
    EditingCell = CurrentCell = LastSelectedCell = nullptr;
    // Lines go from the last one up, so the slaves of a merged cell, which stand in lower lines,
    // are destroyed before their owner.
    while (!Lines.empty())
        Lines.pop_back();
}

// ---- page ---------------------------------------------------------------------------------------

void TReportControl::ResizeToPage() {
    resize(RoundHalfUp(PageWidth * Zoom / 100.0), RoundHalfUp(PageHeight * Zoom / 100.0));
}

// FixedPageWidth 0 means that no size is settled yet. Then the printer's page is taken, or 758 by
// 1037 without one. Because the result is stored as the fixed size, later calls do not ask the
// printer again: with a printer they keep PageWidth and PageHeight, without one they restore the
// fixed values. Either way the window is resized for the current zoom.
void TReportControl::RecalcPageSize() {
    const bool printer = PrinterInstalled();
    if (!printer && FixedPageWidth != 0) {
        PageWidth = FixedPageWidth;
        PageHeight = FixedPageHeight;
    } else if (FixedPageWidth == 0) {
        if (printer) {
            // Printer dots become inches and then template units: 2480 dots at 300 dpi are 8.27
            // inches, or 794 units at 96 per inch.
            PageWidth = RoundHalfUp(static_cast<double>(Printer()->PageWidth()) / Printer()->XDpi() * TemplateDpi);
            PageHeight = RoundHalfUp(static_cast<double>(Printer()->PageHeight()) / Printer()->YDpi() * TemplateDpi);
        } else {
            PageWidth = 758;
            PageHeight = 1037;
        }
    }
    FixedPageWidth = PageWidth;
    FixedPageHeight = PageHeight;
    ResizeToPage();
}

void TReportControl::SetPageSize(int W, int H) {
    // Setting the fixed size too makes RecalcPageSize, which also runs on each zoom change, keep
    // this page.
    PageWidth = FixedPageWidth = W;
    PageHeight = FixedPageHeight = H;
    ResizeToPage();
}

void TReportControl::SetZoom(int Z) {
    // The lower bound of 10 also keeps the divisions by Zoom, in painting and hit testing, away
    // from zero.
    Zoom = PreviewZoom = std::max(10, Z);
    RecalcPageSize();
    update();
}

TMargins TReportControl::GetMargin() const {
    return {LeftMarginMm, TopMarginMm, RightMarginMm, BottomMarginMm};
}

void TReportControl::SetMargin(int Left, int Top, int Right, int Bottom) {
    // The constructor's units come from the screen resolution: the same millimetres still convert.
    const TMargins units{MmToUnits(Left, UnitsPerMmX), MmToUnits(Top, UnitsPerMmY), MmToUnits(Right, UnitsPerMmX),
                         MmToUnits(Bottom, UnitsPerMmY)};
    if (Left == LeftMarginMm && Top == TopMarginMm && Right == RightMarginMm && Bottom == BottomMarginMm &&
        units.Left == LeftMarginPx && units.Top == TopMarginPx && units.Right == RightMarginPx &&
        units.Bottom == BottomMarginPx)
        return;
    LeftMarginMm = Left;
    TopMarginMm = Top;
    RightMarginMm = Right;
    BottomMarginMm = Bottom;
    LeftMarginPx = units.Left;
    TopMarginPx = units.Top;
    RightMarginPx = units.Right;
    BottomMarginPx = units.Bottom;
    UpdateLines();
    update();
}

// ---- layout -------------------------------------------------------------------------------------

void TReportControl::UpdateLines() {
    LayoutLines(Lines, TopMarginPx);
    update();
}

// ---- selection ----------------------------------------------------------------------------------

TReportCell* TReportControl::CellFromPoint(QPoint P) const {
    TReportCell* found = nullptr;
    for (const auto& line : Lines) {
        // Both ends are included, so a point on the border between two lines is tried in both.
        // CellRect, which excludes its bottom edge, then decides.
        if (P.y() < line->LineTop || P.y() > line->LineTop + line->LineHeight())
            continue;
        for (const auto& cell : line->Cells)
            if (cell->CellRect.Contains(P.x(), P.y())) {
                found = cell->OwnerCell ? cell->OwnerCell : cell.get();
                break;
            }
    }
    return found;
}

bool TReportControl::IsCellSelected(const TReportCell* C) const {
    return C && std::find(SelectedCells.begin(), SelectedCells.end(), C) != SelectedCells.end();
}

void TReportControl::RepaintCell(const TReportCell* C) {
    const double scale = Zoom / 100.0;
    const QRect r = ToQRect(C->CellRect);
    // Cutting off the fractions can move the left edge and shorten the width by almost a pixel
    // each, so the true right edge may lie nearly two pixels further. One pixel more in front and
    // three on the size cover that, and the same holds vertically.
    update(QRect(static_cast<int>(r.left() * scale) - 1, static_cast<int>(r.top() * scale) - 1,
                 static_cast<int>(r.width() * scale) + 3, static_cast<int>(r.height() * scale) + 3));
}

// Keeps SelectedCells free of nulls and duplicates. The latest cell added becomes the current one
// and lends its font to SelectedFont.
bool TReportControl::AddSelectedCell(TReportCell* C) {
    if (!C || IsCellSelected(C))
        return false;
    SelectedCells.push_back(C);
    CurrentCell = LastSelectedCell = C;
    SelectedFont = C->LogFont;
    RepaintCell(C);
    return true;
}

// CurrentCell and LastSelectedCell stay as they are, here and in ClearSelection; only the Forget
// methods reset them.
bool TReportControl::RemoveSelectedCell(TReportCell* C) {
    const auto it = std::find(SelectedCells.begin(), SelectedCells.end(), C);
    if (!C || it == SelectedCells.end())
        return false;
    RepaintCell(C);
    SelectedCells.erase(it);
    return true;
}

void TReportControl::ClearSelection() {
    for (const TReportCell* cell : SelectedCells)
        RepaintCell(cell);
    SelectedCells.clear();
}

// Call before a cell is destroyed or taken out, while the pointer can still be compared with the
// ones held here.
void TReportControl::ForgetCell(const TReportCell* C) {
    if (EditingCell == C)
        CloseCellEditor();
    if (CurrentCell == C)
        CurrentCell = nullptr;
    if (LastSelectedCell == C)
        LastSelectedCell = nullptr;
    if (FDragCell == C)
        FState = TMouseState::Idle;
    SelectedCells.erase(std::remove(SelectedCells.begin(), SelectedCells.end(), C), SelectedCells.end());
}

// Drops every pointer into the present lines at once; LoadFromStream calls it before it replaces
// them.
void TReportControl::ForgetTemplate() {
    CloseCellEditor();
    SelectedCells.clear();
    CurrentCell = LastSelectedCell = nullptr;
    FState = TMouseState::Idle;
    FDragCell = nullptr;
    FDragCells.clear();
}

void TReportControl::ForgetLine(const TReportLine* L) {
    for (const auto& cell : L->Cells)
        ForgetCell(cell.get());
}

// ---- in-place editor ----------------------------------------------------------------------------

void TReportControl::OpenCellEditor(TReportCell* C) {
    // A cell of the minimum width has no room for an editor, so the call does nothing and leaves
    // EditingCell as it was.
    if (!C || C->CellWidth <= MinCellWidth)
        return;
    EditingCell = C;
    delete FEditor.data();
    auto* editor = new QTextEdit(this);
    FEditor = editor;
    editor->setObjectName(QStringLiteral("CellEditor"));
    editor->setFrameStyle(QFrame::NoFrame);
    editor->setAcceptRichText(false);
    editor->setLineWrapMode(QTextEdit::WidgetWidth);
    editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's default margin would shift the text away from TextRect, where PlaceEditor puts the box.
    editor->document()->setDocumentMargin(0);
    QTextOption option = editor->document()->defaultTextOption();
    option.setAlignment(C->HorzAlign == 1 ? Qt::AlignHCenter : C->HorzAlign == 2 ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor->document()->setDefaultTextOption(option);
    QFont font = LogFontToQFont(C->LogFont);
    // The editor is a child widget and is not scaled by the painter, so its font is scaled here.
    // Qt accepts no pixel size below 1.
    font.setPixelSize(std::max(1, RoundHalfUp(font.pixelSize() * Zoom / 100.0)));
    editor->setFont(font);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, ColorToQColor(C->BackColor));
    palette.setColor(QPalette::Text, ColorToQColor(C->TextColor));
    editor->setPalette(palette);
    QString text = C->CellText;
    // Cell texts break lines with CR LF, the document with LF; EditorTextChanged converts back.
    // The text is filled in before the signals are connected, so opening does not count as an
    // edit.
    editor->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    editor->moveCursor(QTextCursor::End);
    // contentsChange comes before textChanged for the same edit, so EditorTextChanged finds in
    // these two fields where the new characters went and how many there are.
    QObject::connect(editor->document(), &QTextDocument::contentsChange, editor, [this](int at, int, int added) {
        FChangeAt = at;
        FChangeAdded = added;
    });
    QObject::connect(editor, &QTextEdit::textChanged, editor, [this] { Guarded(this, [this] { EditorTextChanged(); }); });
    PlaceEditor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
}

// Called again after each edit, because the new layout may have changed the cell's TextRect. A
// size of at least 1 keeps the geometry valid for very small cells.
void TReportControl::PlaceEditor() {
    if (!FEditor || !EditingCell)
        return;
    const double scale = Zoom / 100.0;
    const TRect& r = EditingCell->TextRect;
    const QRect place(RoundHalfUp(r.Left * scale), RoundHalfUp(r.Top * scale), std::max(1, RoundHalfUp(r.Width() * scale)),
                      std::max(1, RoundHalfUp(r.Height() * scale)));
    if (FEditor->geometry() != place)
        FEditor->setGeometry(place);
}

void TReportControl::EditorTextChanged() {
    // The removal below fires textChanged again; FTrimming makes that inner call return, and the
    // outer one stores the final text.
    if (FTrimming || !FEditor || !EditingCell)
        return;
    QTextDocument* doc = FEditor->document();
    auto cellText = [doc] { return doc->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); };
    QString text = cellText();
    int excess = GbkByteLength(text) - MaxCellTextBytes;
    if (excess > 0) {
        // The edit box takes no more than the stream holds: the end of what was just typed or
        // pasted is dropped.
        const int end = std::clamp(FChangeAt + FChangeAdded, 0, doc->characterCount() - 1);
        // If the change added nothing, any part of the text up to the end may be cut.
        const int begin = FChangeAdded > 0 ? std::clamp(FChangeAt, 0, end) : 0;
        int at = end;
        while (excess > 0 && at > begin) {
            --at;
            const QChar ch = doc->characterAt(at);
            // A line break counts as 2 because cellText writes it as CR LF. Pasting "中文" with 3
            // bytes too many removes both characters: 文 brings the excess to 1, 中 to -1.
            excess -= ch == QChar::ParagraphSeparator || ch == QLatin1Char('\n') ? 2 : GbkByteLength(QString(ch));
        }
        FTrimming = true;
        QTextCursor cursor(doc);
        cursor.setPosition(at);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        FTrimming = false;
        FEditor->setTextCursor(cursor);
        // The loop stops at the start of the typed text even if there is still an excess, so the
        // cell's copy is cut once more to the limit.
        text = CutToGbkBytes(cellText());
    }
    EditingCell->SetCellText(text);
    UpdateLines();
    PlaceEditor();
    Changed();
}

void TReportControl::Changed() {
    if (OnChange)
        OnChange(this);
}

// Needs no saving step, as each edit has already gone into the cell. Does no harm when no editor
// is open.
void TReportControl::CloseCellEditor() {
    if (FEditor) {
        QTextEdit* editor = FEditor;
        // Cleared before the focus changes and the widget hides, so a handler that runs during
        // these calls finds no editor.
        FEditor = nullptr;
        editor->clearFocus();
        editor->hide();
        // Deletion waits for the event loop, so the widget outlives a close that is reached from
        // one of its own events. Disconnecting both objects keeps late signals from reaching this
        // control.
        editor->deleteLater();
        QObject::disconnect(editor, nullptr, nullptr, nullptr);
        QObject::disconnect(editor->document(), nullptr, nullptr, nullptr);
    }
    EditingCell = nullptr;
}

// ---- painting -----------------------------------------------------------------------------------

void TReportControl::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    if (PageWidth <= 0 || PageHeight <= 0)
        return;
    // The painter's scale is taken from the real window size, the smaller ratio winning so that
    // the page fits both ways; Zoom serves for the picture rectangles and the exposed area.
    const double scale = std::min(width() / static_cast<double>(PageWidth), height() / static_cast<double>(PageHeight));
    const double zoom = Zoom / 100.0;
    const QRect paint = e->rect();
    // QRect's right and bottom are the last pixels inside, TRect's lie just outside, hence the +
    // 1.
    const TRect area = Zoom == 100 ? TRect{paint.left(), paint.top(), paint.right() + 1, paint.bottom() + 1}
                                   : TRect{RoundHalfUp(paint.left() / zoom), RoundHalfUp(paint.top() / zoom),
                                           RoundHalfUp((paint.right() + 1) / zoom), RoundHalfUp((paint.bottom() + 1) / zoom)};
    // Pictures in window pixels, shrunk by 3 on each side.
    for (const auto& line : Lines)
        for (const auto& cell : line->Cells) {
            if (!cell->HasPicture || cell->Picture().isNull())
                continue;
            const TRect& r = cell->CellRect;
            const QRect target(RoundHalfUp(r.Left * zoom) + 3, RoundHalfUp(r.Top * zoom) + 3,
                               RoundHalfUp(r.Width() * zoom) - 6, RoundHalfUp(r.Height() * zoom) - 6);
            // A cell with no more than 6 pixels either way leaves no valid target and shows no
            // picture: 10 units at zoom 50 give 5 - 6 = -1. Pictures are drawn before the cells,
            // so borders and text come on top.
            if (target.isValid() && target.intersects(paint))
                p.drawImage(target, cell->Picture());
        }
    p.save();
    p.scale(scale, scale);
    // Width 0 is a cosmetic pen: the page border stays one pixel wide at every scale.
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, PageWidth - 1, PageHeight - 1);
    p.setPen(QPen(ColorToQColor(0x808080), 1));
    // Each row is a corner of the area inside the margins and the two directions, -1 or 1, in
    // which its 25-unit marks run outward into the margin.
    const int marks[4][4] = {{LeftMarginPx, TopMarginPx, -1, -1},
                             {PageWidth - RightMarginPx, TopMarginPx, 1, -1},
                             {LeftMarginPx, PageHeight - BottomMarginPx, -1, 1},
                             {PageWidth - RightMarginPx, PageHeight - BottomMarginPx, 1, 1}};
    for (const auto& m : marks) {
        p.drawLine(m[0], m[1], m[0] + 25 * m[2], m[1]);
        p.drawLine(m[0], m[1], m[0], m[1] + 25 * m[3]);
    }
    for (const auto& line : Lines)
        for (const auto& cell : line->Cells) {
            const TRect& r = cell->CellRect;
            // Cells stand from left to right and share a top edge, so once one lies beyond the
            // exposed area the rest of its line does too.
            if (r.Left > area.Right || r.Top > area.Bottom)
                break;
            if (r.Right < area.Left || r.Bottom < area.Top)
                continue;
            if (!cell->OwnerCell)
                cell->PaintCell(p, PrintLook);
        }
    if (!PrintLook) {
        // Selected cells are shown inverted. This relies on SelectedCells holding each cell once,
        // since a second fill would turn the cell back. The normal mode must be restored before
        // anything else is drawn.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        for (const TReportCell* cell : SelectedCells)
            p.fillRect(ToQRect(cell->CellRect), Qt::black);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    p.restore();
    // Drawn after restore(), as FFeedback is a window coordinate and the line runs across the
    // whole window.
    if (FState == TMouseState::DraggingEdge || FState == TMouseState::DraggingLine) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        if (FState == TMouseState::DraggingEdge)
            p.drawLine(FFeedback, 0, FFeedback, height());
        else
            p.drawLine(0, FFeedback, width(), FFeedback);
    }
}

// ---- mouse --------------------------------------------------------------------------------------

void TReportControl::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        TWinControl<QWidget>::mousePressEvent(e);
        return;
    }
    e->accept();
    // At another zoom the press only goes back to 100 and resizes the page, because the point was
    // aimed at the old scale. FState stays Idle, so the release starts nothing either. From here
    // on window pixels equal template units.
    if (Zoom != 100) {
        Zoom = PreviewZoom = 100;
        RecalcPageSize();
        update();
        return;
    }
    CloseCellEditor();
    const QPoint P = e->position().toPoint();
    const TReportCell* C = CellFromPoint(P);
    // CellFromPoint excludes the right and bottom edges, so the grip lies inside the cell: with
    // Right at 100, x from 97 to 99 starts a drag and 100 belongs to the next cell.
    if (C && (std::abs(C->CellRect.Right - P.x()) <= EdgeGrip || std::abs(C->CellRect.Bottom - P.y()) <= EdgeGrip))
        StartMouseDrag(P);
    else
        StartMouseSelect(P, e->modifiers());
}

void TReportControl::mouseMoveEvent(QMouseEvent* e) {
    const QPoint P = e->position().toPoint();
    switch (FState) {
    case TMouseState::Selecting:
        SelectBand(P, e->modifiers());
        break;
    case TMouseState::DraggingEdge:
    case TMouseState::DraggingLine:
        MoveDrag(P);
        break;
    case TMouseState::Idle:
        UpdateCursor(P);
        TWinControl<QWidget>::mouseMoveEvent(e);
        break;
    }
}

void TReportControl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || FState == TMouseState::Idle) {
        TWinControl<QWidget>::mouseReleaseEvent(e);
        return;
    }
    const TMouseState state = FState;
    // The last position is taken while FState still names the drag, because MoveDrag chooses x or
    // y by it.
    if (state != TMouseState::Selecting)
        MoveDrag(e->position().toPoint());
    // Set before the finishing steps, whose OnChange and OnWidthsDragged handlers then find the
    // control idle.
    FState = TMouseState::Idle;
    if (state == TMouseState::DraggingLine)
        FinishLineDrag();
    else if (state == TMouseState::DraggingEdge)
        FinishEdgeDrag();
    FDragCell = nullptr;
    FDragCells.clear();
    update();
    unsetCursor();
    // The press is reported once the selection or drag is complete, then the release.
    QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->globalPosition(), Qt::LeftButton, Qt::LeftButton,
                      e->modifiers());
    // The press handler may destroy this control; the guarded pointer then turns null and the
    // release is not passed on.
    const QPointer<QWidget> alive = this;
    Guarded(this, [&] { TWidgetEvents::MousePress(this, &press); });
    if (alive)
        TWinControl<QWidget>::mouseReleaseEvent(e);
}

void TReportControl::mouseDoubleClickEvent(QMouseEvent* e) {
    ClearSelection();
    OpenCellEditor(CellFromPoint(e->position().toPoint()));
    // Not the inherited handling: Qt's would press again and close the editor.
    Guarded(this, [&] { TWidgetEvents::MouseDoubleClick(this, e); });
}

void TReportControl::contextMenuEvent(QContextMenuEvent* e) {
    TReportCell* C = CellFromPoint(e->pos());
    // A click on a selected cell keeps the whole selection for the menu. Another cell becomes the
    // only one selected, and a click outside the cells clears the selection.
    if (!IsCellSelected(C)) {
        ClearSelection();
        AddSelectedCell(C);
    }
    TWinControl<QWidget>::contextMenuEvent(e);
}

void TReportControl::UpdateCursor(QPoint P) {
    const TReportCell* C = CellFromPoint(P);
    if (!C)
        setCursor(Qt::ArrowCursor);
    else if (std::abs(C->CellRect.Right - P.x()) <= EdgeGrip)
        setCursor(Qt::SizeHorCursor);
    else if (std::abs(C->CellRect.Bottom - P.y()) <= EdgeGrip)
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(Qt::IBeamCursor);
}

void TReportControl::StartMouseSelect(QPoint P, Qt::KeyboardModifiers K) {
    // Only Shift alone extends the selection; Shift together with another modifier replaces it.
    if (K != Qt::ShiftModifier)
        ClearSelection();
    AddSelectedCell(CellFromPoint(P));
    DragPoint = P;
    FState = TMouseState::Selecting;
}

void TReportControl::SelectBand(QPoint P, Qt::KeyboardModifiers K) {
    TRect band{std::min(DragPoint.x(), P.x()), std::min(DragPoint.y(), P.y()), std::max(DragPoint.x(), P.x()),
               std::max(DragPoint.y(), P.y())};
    // Meets leaves out the right and bottom edges, so an unmoved mouse needs a band of one unit:
    // at x = 50 a cell starting at 50 is met by 50 to 51 but not by 50 to 50.
    band.Right = std::max(band.Right, band.Left + 1);
    band.Bottom = std::max(band.Bottom, band.Top + 1);
    if (K != Qt::ShiftModifier)
        for (size_t i = SelectedCells.size(); i-- > 0;)
            if (!SelectedCells[i]->CellRect.Meets(band))
                RemoveSelectedCell(SelectedCells[i]);
    for (const auto& line : Lines) {
        if (!line->LineRect.Meets(band))
            continue;
        for (const auto& cell : line->Cells)
            if (cell->CellRect.Meets(band))
                AddSelectedCell(cell->OwnerCell ? cell->OwnerCell : cell.get());
    }
}

// The point must lie in a cell, as mousePressEvent has made sure; the cell is used without a null
// check.
void TReportControl::StartMouseDrag(QPoint P) {
    TReportCell* C = CellFromPoint(P);
    DragPoint = P;
    FDragCell = C;
    FDragCells.clear();
    // The bottom edge is tested first, so near the corner the line is dragged.
    if (std::abs(C->CellRect.Bottom - P.y()) <= EdgeGrip) {
        FState = TMouseState::DraggingLine;
        FDragMin = C->LineTop() + 5;
        FDragMax = height() - 10;
        // std::clamp needs a lower bound not above the upper one, so the minimum wins when the
        // range is empty.
        FFeedback = std::clamp(P.y(), FDragMin, std::max(FDragMin, FDragMax));
        setCursor(Qt::SizeVerCursor);
        update();
        return;
    }
    const int edge = C->CellRect.Right;
    TReportCell* N = RightNeighbour(C);
    FDragMin = C->CellLeft + MinCellWidth;
    // The edge may move until the right neighbour is down to its minimum width; without a
    // neighbour, until 10 pixels before the window's edge.
    FDragMax = N ? N->CellLeft + N->CellWidth - MinCellWidth : width() - 10;
    // With a selection at this edge, only the selected cells and those left of a selected cell
    // move. Otherwise each cell in the table whose right edge is at the same x moves along.
    const bool selectionNear = !SelectedCells.empty() && (IsCellSelected(C) || IsCellSelected(N) ||
                                                          (N && IsCellSelected(N->OwnerCell)));
    for (const auto& line : Lines)
        for (const auto& cell : line->Cells) {
            if (cell->CellRect.Right != edge)
                continue;
            if (!selectionNear) {
                FDragCells.push_back(cell.get());
                continue;
            }
            if (IsCellSelected(cell.get()) || IsCellSelected(RightNeighbour(cell.get())))
                FDragCells.push_back(cell.get());
            break;
        }
    for (const TReportCell* cell : FDragCells) {
        // The range narrows to what all moving cells allow: with left edges at 100 and 130 the
        // edge cannot go below 140.
        FDragMin = std::max(FDragMin, cell->CellLeft + MinCellWidth);
        if (const TReportCell* next = RightNeighbour(cell))
            FDragMax = std::min(FDragMax, next->CellRect.Right - MinCellWidth);
    }
    FState = TMouseState::DraggingEdge;
    FFeedback = std::clamp(P.x(), FDragMin, std::max(FDragMin, FDragMax));
    setCursor(Qt::SizeHorCursor);
    update();
}

void TReportControl::MoveDrag(QPoint P) {
    const int at = FState == TMouseState::DraggingEdge ? P.x() : P.y();
    FFeedback = std::clamp(at, FDragMin, std::max(FDragMin, FDragMax));
    update();
}

void TReportControl::FinishLineDrag() {
    if (!FDragCell)
        return;
    // The bottom edge of a merged cell is that of its lowest line, so that line takes the new
    // height.
    TReportCell* target = FDragCell->SlaveCount() > 0 ? LowestSlave(FDragCell) : FDragCell;
    target->CalcMinHeight();
    const int before = target->OwnerLine->DragHeight;
    // LineHeight is the larger of DragHeight and MinHeight, so dragging to 12 in a line that needs
    // 20 leaves it at 20.
    target->OwnerLine->SetDragHeight(FFeedback - target->LineTop());
    UpdateLines();
    if (target->OwnerLine->DragHeight != before)
        Changed();
    if (OnWidthsDragged && WidthWriteBack && !TabkitEdit)
        OnWidthsDragged(this);
}

void TReportControl::FinishEdgeDrag() {
    if (FDragCells.empty())
        return;
    // Slaves join in, so a merged cell changes its width in all of its lines.
    const std::vector<TReportCell*> cells = WithSlaves(FDragCells);
    const TReportCell* firstNext = RightNeighbour(cells.front());
    if (firstNext && firstNext->OwnerCell)
        return;
    int lowest = 0;
    for (const TReportCell* cell : cells)
        lowest = std::max(lowest, cell->CellRect.Bottom);
    std::vector<TReportCell*> neighbours;
    for (const TReportCell* cell : cells) {
        // A neighbour reaching below the moving cells also stands in lines where nothing moves, so
        // the drag is given up. All neighbours are tested before the first width changes, which
        // leaves the table whole on a refusal. Null entries stay in the list to keep it parallel
        // to cells.
        TReportCell* next = RightNeighbour(cell);
        if (next && next->CellRect.Bottom > lowest)
            return;
        neighbours.push_back(next);
    }
    bool moved = false;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int before = cells[i]->CellWidth;
        cells[i]->SetCellWidth(FFeedback - cells[i]->CellLeft);
        // The change is measured after SetCellWidth, which may have raised the width to its
        // minimum. The neighbour gives up exactly that much: a cell at 100, 50 wide, dragged to
        // 170 becomes 70 wide, and a neighbour at 150, 80 wide, moves to 170 with 60, its right
        // edge staying at 230.
        const int change = cells[i]->CellWidth - before;
        moved = moved || change != 0;
        if (TReportCell* next = neighbours[i]) {
            next->SetCellLeft(next->CellLeft + change);
            next->SetCellWidth(next->CellWidth - change);
        }
    }
    UpdateLines();
    if (moved)
        Changed();
    if (OnWidthsDragged && WidthWriteBack && !TabkitEdit)
        OnWidthsDragged(this);
}

// ---- streams ------------------------------------------------------------------------------------

void TReportControl::SaveToStream(QIODevice& Stream, qint64 Start) {
    Stream.seek(Start);
    WriteReportTemplate(Stream, *this);
}

bool TReportControl::LoadFromStream(QIODevice& Stream, qint64 Start) {
    // Reading goes into a separate template, so a bad stream leaves the one on screen as it was.
    TReportTemplate fresh;
    if (!Stream.seek(Start) || !ReadReportTemplate(Stream, fresh, this)) {
        ShowWarning(BadFormat);
        return false;
    }
    // The assignment destroys the old cells, so the pointers to them must go first. Only the
    // template part is replaced; zoom, fixed page size and window size are then brought in line
    // with it.
    ForgetTemplate();
    static_cast<TReportTemplate&>(*this) = std::move(fresh);
    Zoom = PreviewZoom = 100;
    FixedPageWidth = PageWidth;
    FixedPageHeight = PageHeight;
    ResizeToPage();
    UpdateLines();
    return true;
}

bool TReportControl::SaveToFile(const QString& FileName) {
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed save
    // keeps the earlier file. Write errors also show up as a false commit().
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    SaveToStream(file, 0);
    return file.commit();
}

bool TReportControl::LoadFromFile(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Warns here only when the file cannot be opened; for a bad content LoadFromStream shows
        // the same message, so the user sees one warning either way.
        ShowWarning(BadFormat);
        return false;
    }
    return LoadFromStream(file, 0);
}
