/*
 * Lays a banded report out into lists of page items and paints those to screen, printer or PDF.
 * Prepare runs a Layouter over the dataset; it places bands down each page, and the printables of
 * each band append items with their texts already resolved. PaintPage later draws the items
 * without reading the dataset, asking an item's source again for texts that may change after
 * layout. TDataWatch clears FPrepared when the data change, so printing or previewing starts a new
 * pass. Positions are in 96-dpi pixels until painting scales them.
 */
#include "QuickRptUnit.h"

#include <QDate>
#include <optional>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "DataSetUnit.h"
#include "DataSourceUnit.h"
#include "FieldsUnit.h"
#include "QRPreviewUnit.h"

namespace {

// A font as drawn on the 96-dpi page: its point size turned into pixels, so the page's scaling
// applies to text as to everything else.
QFont PageFont(const QFont& font) {
    QFont f = font;
    // 9 points become 12 pixels. A font set in pixels reports a point size of -1 and is kept as it
    // is.
    if (font.pointSizeF() > 0)
        f.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
    return f;
}

}  // namespace

TQRPrintable::TQRPrintable(TComponent* AOwner, TQRBand* band) : TComponent(AOwner), FBand(band) {
    if (FBand)
        FBand->FPrintables.push_back(this);
}

void TQRPrintable::SetBounds(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

QString TQRPrintable::PrintText(const TQuickRep&) const {
    return {};
}

QString TQRPrintable::PaintText(const TQuickRep&, const QString& laidOut) const {
    return laidOut;
}

// Caches the converted font. Prepare refreshes it for each printable before a pass, so a font
// changed between passes takes effect; AddText converts only when that has not yet happened.
void TQRPrintable::PrepareFont() const {
    FPageFont = PageFont(Font);
    FFontReady = true;
}

// Returns the item just added so that the caller can set its source; use the reference before
// adding another. The text is centred vertically whatever Alignment says, and only left-aligned
// AutoSize text may run past its width.
TQRPageItem& TQRPrintable::AddText(QPointF origin, const QString& text, TQRPageItems& items) const {
    if (!FFontReady)
        PrepareFont();
    TQRPageItem& item = items.emplace_back();
    item.font = FPageFont;
    item.text = text;
    item.color = FontColor;
    item.alignment = (Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    item.runsOver = AutoSize && (Alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
    item.rect = QRectF(origin.x() + Left, origin.y() + Top, Width, Height);
    return item;
}

void TQRPrintable::Layout(const TQuickRep& report, QPointF origin, TQRPageItems& items) const {
    if (Enabled)
        AddText(origin, PrintText(report), items);
}

void TQRLabel::Layout(const TQuickRep&, QPointF origin, TQRPageItems& items) const {
    if (!Enabled)
        return;
    // The source makes painting ask PaintText. If BeforePrint sets "A" for one band and "B" for
    // the next, Caption and FLaidOutCaption both end as "B", so each item keeps its own text.
    // Setting "C" after the pass makes the two differ, and all items of this label paint "C"
    // without a new layout.
    AddText(origin, Caption, items).source = this;
    FLaidOutCaption = Caption;
}

QString TQRLabel::PaintText(const TQuickRep&, const QString& laidOut) const {
    return Caption == FLaidOutCaption ? laidOut : Caption;
}

QString TQRDBText::PrintText(const TQuickRep& report) const {
    TDataSet* ds = DataSet ? DataSet : report.DataSet;
    // The blank bands that fill up the last page come through here too, and must not repeat a
    // record's data.
    if (report.BlankDetail() || !ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* field = ds->FindField(DataField);
    return field ? field->DisplayText() : QString();
}

QString TQRSysData::PrintText(const TQuickRep& report) const {
    switch (Data) {
    case TQRSysDataType::qrsPageNumber:
        return Text + QString::number(report.PageNumber());
    case TQRSysDataType::qrsPageCount:
        // The total is not known during the pass, so the count of the previous finished one stands
        // in; PaintText puts the real count in when the page is painted.
        return Text + QString::number(report.LastPageCount());
    case TQRSysDataType::qrsDate:
        return Text + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    case TQRSysDataType::qrsTime:
        return Text + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    case TQRSysDataType::qrsDateTime:
        return Text + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case TQRSysDataType::qrsDetailNo:
        return report.BlankDetail() ? QString() : Text + QString::number(report.DetailNo());
    case TQRSysDataType::qrsReportTitle:
        return Text + report.ReportTitle;
    }
    return Text;
}

void TQRSysData::Layout(const TQuickRep& report, QPointF origin, TQRPageItems& items) const {
    if (!Enabled)
        return;
    TQRPageItem& item = AddText(origin, PrintText(report), items);
    // Only the page count is looked up again at painting. Dates, times and numbers stay as they
    // were at layout.
    if (Data == TQRSysDataType::qrsPageCount)
        item.source = this;
}

QString TQRSysData::PaintText(const TQuickRep& report, const QString& laidOut) const {
    return Data == TQRSysDataType::qrsPageCount ? Text + QString::number(report.PageCount()) : laidOut;
}

void TQRShape::Layout(const TQuickRep&, QPointF origin, TQRPageItems& items) const {
    if (!Enabled)
        return;
    TQRPageItem item;
    item.color = FontColor;
    const QRectF box(origin.x() + Left, origin.y() + Top, Width, Height);
    switch (Shape) {
    case TQRShapeType::qrsRectangle:
        item.kind = TQRPageItem::Rect;
        item.rect = box;
        break;
    case TQRShapeType::qrsHorLine:
        item.kind = TQRPageItem::Line;
        // A line runs through the middle of its box: top 10 and height 20 put it at y 20. The flat
        // rectangle lets PaintPage draw it from corner to corner.
        item.rect = QRectF(box.left(), box.center().y(), box.width(), 0);
        break;
    case TQRShapeType::qrsVertLine:
        item.kind = TQRPageItem::Line;
        item.rect = QRectF(box.center().x(), box.top(), 0, box.height());
        break;
    }
    items.push_back(item);
}

TQRBand::TQRBand(TComponent* AOwner, TQuickRep* report, TQRBandType type)
    : TComponent(AOwner), FReport(report), FType(type) {
    if (FReport)
        FReport->FBands.push_back(this);
}

TQRLabel* TQRBand::AddLabel(const QString& name, const QString& caption, double left, double top) {
    // The label belongs to the band's owner, or to the band itself when that has none.
    auto* label = new TQRLabel(Owner() ? Owner() : this, this);
    label->SetName(name);
    label->Caption = caption;
    label->Left = left;
    label->Top = top;
    return label;
}

// Marks the kept pages out of date when the report's dataset changes (not when it scrolls).
class TQuickRep::TDataWatch : public TDataLink {
public:
    explicit TDataWatch(TQuickRep& report) : FReport(report) { SetDataSource(&FSource); }
    // Detaches while FSource still exists; members are destroyed before the base link is.
    ~TDataWatch() override { SetDataSource(nullptr); }
    void Watch(TDataSet* dataSet) {
        if (FSource.DataSet() != dataSet)
            FSource.SetDataSet(dataSet);
    }

protected:
    void ActiveChanged() override { Outdate(); }
    void DataSetChanged() override { Outdate(); }
    void DataSetScrolled(int) override {}
    void RecordChanged(TField*) override { Outdate(); }

private:
    void Outdate() {
        // The pass itself moves through the dataset, and those notices must not discard the pages
        // being built.
        if (!FReport.FLayingOut)
            FReport.FPrepared = false;
    }

    TQuickRep& FReport;
    TDataSource FSource;
};

TQuickRep::TQuickRep(TComponent* AOwner) : TComponent(AOwner), FWatch(std::make_unique<TDataWatch>(*this)) {}

// Defined here because the unique_ptr needs the complete TDataWatch to delete it.
TQuickRep::~TQuickRep() = default;

// Returns the first band of the type even if it is disabled, so callers test Enabled themselves.
TQRBand* TQuickRep::Band(TQRBandType type) const {
    for (TQRBand* band : FBands)
        if (band->BandType() == type)
            return band;
    return nullptr;
}

QSizeF TQuickRep::PaperSize() const {
    const QSizeF portrait(Page.PaperWidth, Page.PaperHeight);
    return Page.Orientation == TPrinterOrientation::poPortrait ? portrait : portrait.transposed();
}

// One layout pass: fills the report's pages band by band.
struct TQuickRep::Layouter {
    TQuickRep& R;
    // The top of the next band, measured from the upper edge of the paper.
    double y = 0;

    double FooterHeight() const {
        const TQRBand* footer = R.Band(TQRBandType::rbPageFooter);
        return footer && footer->Enabled ? footer->Height : 0;
    }
    // The lowest point the flow may reach. Paper 1123 high with a bottom margin of 40 and a footer
    // of 30 leaves 1053.
    double Limit() const { return R.PaperSize().height() - R.Page.BottomMargin - FooterHeight(); }

    void Place(TQRBand* band, double top) {
        for (const TQRPrintable* p : band->Printables())
            p->Layout(R, QPointF(R.Page.LeftMargin, top), R.FPages.back());
    }
    bool Wanted(TQRBand* band) {
        if (!band || !band->Enabled)
            return false;
        bool print = true;
        // Runs before the band is measured and placed, so captions and a height set in it count
        // for this band. It may also refuse the band through print.
        if (band->BeforePrint)
            band->BeforePrint(band, print);
        return print;
    }
    // Lays out a band of the page's flow; a band that does not fit starts a new page.
    void Flow(TQRBand* band, bool breakable = true) {
        if (!Wanted(band))
            return;
        // A band too tall for any page is placed at the top of the flow instead of leaving an
        // empty page before it. Headers pass breakable as false because they are laid out inside
        // StartPage, where a break would call StartPage again.
        if (breakable && y + band->Height > Limit() && y > TopOfFlow()) {
            EndPage();
            StartPage();
        }
        Place(band, y);
        y += band->Height;
    }
    double TopOfFlow() const { return FTopOfFlow; }

    // A detail band; a page that holds its DetailRowsPerPage already starts a new one.
    void Detail(TQRBand* detail) {
        // With 10 rows per page, 23 records give pages of 10, 10 and 3, and FillPage then adds up
        // to 7 blank bands.
        if (R.DetailRowsPerPage > 0 && FPageRows >= R.DetailRowsPerPage) {
            EndPage();
            StartPage();
        }
        const int page = R.FPageNumber;
        Flow(detail);
        // If Flow broke the page, StartPage reset the count and this row is the first on the new
        // page.
        FPageRows = R.FPageNumber == page ? FPageRows + 1 : 1;
    }
    // Empty detail bands up to DetailRowsPerPage on the last page.
    void FillPage(TQRBand* detail) {
        if (!detail || R.DetailRowsPerPage <= 0)
            return;
        R.FBlankDetail = true;
        // The height test keeps the filling on the current page. The count rises even when
        // BeforePrint refuses the band, so the loop ends.
        while (FPageRows < R.DetailRowsPerPage && y + detail->Height <= Limit()) {
            Flow(detail);
            ++FPageRows;
        }
        R.FBlankDetail = false;
    }

    // The number and the new item list come first, since OnStartPage and the bands see the page
    // number and Place writes to the last page. FTopOfFlow is taken after the headers, as it marks
    // where the page's own content begins.
    void StartPage() {
        FPageRows = 0;
        ++R.FPageNumber;
        R.FPages.emplace_back();
        y = R.Page.TopMargin;
        if (R.OnStartPage)
            R.OnStartPage(&R);
        Flow(R.Band(TQRBandType::rbPageHeader), false);
        if (R.FPageNumber == 1)
            Flow(R.Band(TQRBandType::rbTitle), false);
        Flow(R.Band(TQRBandType::rbColumnHeader), false);
        FTopOfFlow = y;
    }
    // The footer has a fixed place above the bottom margin and does not move y. This must run
    // before StartPage, or the footer would land on the next page with that page's number.
    void EndPage() {
        TQRBand* footer = R.Band(TQRBandType::rbPageFooter);
        if (Wanted(footer))
            Place(footer, R.PaperSize().height() - R.Page.BottomMargin - footer->Height);
        if (R.OnEndPage)
            R.OnEndPage(&R);
    }
    // Makes at least one page with its headers and footer, even when there is no active dataset or
    // no detail band.
    void Run() {
        StartPage();
        TDataSet* ds = R.DataSet;
        TQRBand* detail = R.Band(TQRBandType::rbDetail);
        if (ds && ds->Active() && detail) {
            for (ds->First(); !ds->Eof(); ds->Next()) {
                ++R.FDetailNo;
                Detail(detail);
            }
        }
        FillPage(detail);
        Flow(R.Band(TQRBandType::rbSummary));
        EndPage();
    }

    double FTopOfFlow = 0;
    int FPageRows = 0;
};

bool TQuickRep::Prepare() {
    TDataSet* ds = DataSet && DataSet->Active() ? DataSet : nullptr;
    // Raised before Watch and DisableControls, so notices they cause are ignored. FPrepared turns
    // true again only at the end, so a pass that throws leaves the report unprepared.
    FLayingOut = true;
    FPrepared = false;
    FWatch->Watch(DataSet);
    TBookmark mark;
    if (ds) {
        mark = ds->GetBookmark();
        ds->DisableControls();
    }
    // The dataset's position and controls come back whether the pass ends or throws.
    const auto restore = [&] {
        if (ds) {
            if (!ds->IsEmpty())
                ds->GotoBookmark(mark);
            ds->EnableControls();
        }
        // Lowered after the bookmark and controls are restored, so notices from these steps do not
        // mark the new pages out of date.
        FLayingOut = false;
        FBlankDetail = false;
    };
    try {
        FPages.clear();
        FPageNumber = 0;
        FDetailNo = 0;
        FBlankDetail = false;
        for (const TQRBand* band : FBands)
            for (const TQRPrintable* p : band->Printables())
                p->PrepareFont();
        Layouter{*this}.Run();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    // Remembered for the page-count texts of the next pass.
    FLastPageCount = PageCount();
    FPrepared = true;
    return true;
}

bool TQuickRep::EnsurePrepared() {
    if (!FPrepared && !Prepare())
        return false;
    return PageCount() > 0;
}

QString TQuickRep::ItemText(const TQRPageItem& item) const {
    return item.source ? item.source->PaintText(*this, item.text) : item.text;
}

QStringList TQuickRep::PageTexts(int index) const {
    QStringList texts;
    for (const TQRPageItem& item : PageItems(index))
        if (item.kind == TQRPageItem::Text)
            texts << ItemText(item);
    return texts;
}

void TQuickRep::PaintPage(QPainter& painter, int index, const QRectF& target) const {
    const QSizeF paper = PaperSize();
    painter.save();
    painter.translate(target.topLeft());
    // Maps paper pixels to the target: paper 794 wide on a target of 397 is scaled by 0.5, text
    // and line widths included.
    painter.scale(target.width() / paper.width(), target.height() / paper.height());
    // Font and pen change only between items that differ: each change costs the device a lookup.
    std::optional<QFont> font;
    // Starts empty, so the first item always sets its colour; the font above works the same way.
    std::optional<QColor> color;
    for (const TQRPageItem& item : PageItems(index)) {
        if (color != item.color) {
            painter.setPen(QPen(item.color, 1));
            color = item.color;
        }
        switch (item.kind) {
        case TQRPageItem::Text: {
            if (font != item.font) {
                painter.setFont(item.font);
                font = item.font;
            }
            const int flags = static_cast<int>(item.alignment) | Qt::TextSingleLine |
                              (item.runsOver ? static_cast<int>(Qt::TextDontClip) : 0);
            painter.drawText(item.rect, flags, ItemText(item));
            break;
        }
        case TQRPageItem::Line:
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        case TQRPageItem::Rect:
            painter.drawRect(item.rect);
            break;
        }
    }
    painter.restore();
}

namespace {

void PaintAll(const TQuickRep& report, QPagedPaintDevice& device, QPainter& painter) {
    for (int i = 0; i < report.PageCount(); ++i) {
        // The device already begins on its first page; a new page before item 0 would leave a
        // blank one.
        if (i > 0)
            device.newPage();
        report.PaintPage(painter, i, QRectF(0, 0, device.width(), device.height()));
    }
}

}  // namespace

bool TQuickRep::Print(QPrinter& printer) {
    if (!EnsurePrepared())
        return false;
    // The layout contains the margins already, so the origin must be the corner of the paper.
    // Orientation and page mode are set before the painter begins.
    printer.setFullPage(true);
    printer.setPageOrientation(Page.Orientation == TPrinterOrientation::poPortrait ? QPageLayout::Portrait
                                                                                   : QPageLayout::Landscape);
    if (!ReportTitle.isEmpty())
        printer.setDocName(ReportTitle);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintAll(*this, printer, painter);
    return painter.end();
}

bool TQuickRep::PrintToPdf(const QString& fileName) {
    if (!EnsurePrepared())
        return false;
    // Writes to a temporary file that replaces the target at commit, so each early return leaves
    // an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The inner block destroys painter and writer before commit, so nothing still writes to
        // the file by then.
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(ReportTitle);
        const QSizeF paper = PaperSize();
        // Converts 96-dpi pixels to millimetres: 794 becomes about 210. PaperSize has already
        // swapped the sides for landscape, so the orientation stays Portrait to avoid a second
        // swap.
        writer.setPageLayout(QPageLayout(QPageSize(paper * 25.4 / 96.0, QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        PaintAll(*this, writer, painter);
        if (!painter.end())
            return false;
    }
    return file.commit();
}

// Shared by all reports and replaceable; an empty function turns the built-in preview off.
std::function<void(TQuickRep& report)> TQuickRep::PreviewPresenter = [](TQuickRep& report) {
    ShowReportPreview(report);
};

void TQuickRep::Preview() {
    if (!FPrepared)
        Prepare();
    // A report's own OnPreview takes the place of the shared presenter.
    if (OnPreview)
        OnPreview(this);
    else if (PreviewPresenter)
        PreviewPresenter(*this);
}
