/*
 * Shows one page of a report at a time and keeps zoom, scroll bars and page number consistent.
 * Changes of report, zoom or size all pass through ZoomChanged, which sets the scroll ranges from
 * the page size and asks for a repaint; paintEvent then places the page from the scroll values and
 * lets the report draw it. The report is borrowed and must outlive its use here. ShowReportPreview
 * wraps the widget in a modal dialog whose page label follows OnPageChanged.
 */
#include "QRPreviewUnit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "QuickRptUnit.h"

namespace {
// The grey border around the page.
constexpr int PageMargin = 8;
}  // namespace

TQRPreview::TQRPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    setMinimumSize(300, 400);
    // The viewport fills itself with the grey Window colour before paintEvent, which therefore
    // draws just the page.
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, Qt::gray);
    viewport()->setPalette(pal);
}

void TQRPreview::SetReport(TQuickRep* report) {
    FReport = report;
    FPage = 0;
    ZoomChanged();
    // Raised even if page 1 was already shown, since the page count may differ with the new
    // report.
    if (OnPageChanged)
        OnPageChanged();
}

int TQRPreview::PageCount() const {
    return FReport ? FReport->PageCount() : 0;
}

void TQRPreview::SetPageNumber(int page) {
    // The inner max keeps the upper bound at 1 or more when there are no pages, as clamp needs.
    // Prior on page 1 asks for 0, gets 1 and changes nothing.
    const int index = std::clamp(page, 1, std::max(1, PageCount())) - 1;
    if (index == FPage)
        return;
    FPage = index;
    viewport()->update();
    if (OnPageChanged)
        OnPageChanged();
}

int TQRPreview::Zoom() const {
    return FFit ? FitZoom() : FZoom;
}

void TQRPreview::SetZoom(int percent) {
    FFit = false;
    FZoom = std::clamp(percent, MinZoom, MaxZoom);
    ZoomChanged();
}

void TQRPreview::ZoomToFit() {
    FFit = true;
    ZoomChanged();
}

QSizeF TQRPreview::PaperSize() const {
    return FReport ? FReport->PaperSize() : QSizeF(TQRPage().PaperWidth, TQRPage().PaperHeight);
}

int TQRPreview::FitZoom() const {
    const QSizeF paper = PaperSize();
    // maximumViewportSize is the size without scroll bars, so a bar that appears or goes does not
    // change the fitted zoom.
    const QSize view = maximumViewportSize() - QSize(2 * PageMargin, 2 * PageMargin);
    if (paper.width() <= 0 || paper.height() <= 0 || view.width() <= 0 || view.height() <= 0)
        return MinZoom;
    const double scale = std::min(view.width() / paper.width(), view.height() / paper.height());
    // The cast rounds down so that the page stays inside the margins. Paper of 794 x 1123 in 704 x
    // 884 gives min(0.887, 0.787), hence 78; at 79 the height would be 887.
    return std::clamp(static_cast<int>(scale * 100), MinZoom, MaxZoom);
}

QSize TQRPreview::PageSize() const {
    return (PaperSize() * (Zoom() / 100.0)).toSize();
}

void TQRPreview::ZoomChanged() {
    const QSize page = PageSize() + QSize(2 * PageMargin, 2 * PageMargin);
    const QSize view = viewport()->size();
    // A page that fits gets the range 0 to 0, and thus no scrolling. A page 1123 high with its
    // margins takes 1139, so a view of 900 scrolls by up to 239.
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    viewport()->update();
}

void TQRPreview::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    ZoomChanged();
}

void TQRPreview::paintEvent(QPaintEvent*) {
    // The report may have been prepared again with fewer pages since FPage was set.
    if (!FReport || FPage >= FReport->PageCount())
        return;
    QPainter painter(viewport());
    const QSize page = PageSize();
    const QSize view = viewport()->size();
    // A page smaller than the view stands in its middle; a larger one scrolls.
    const int x = page.width() + 2 * PageMargin <= view.width() ? (view.width() - page.width()) / 2
                                                                : PageMargin - horizontalScrollBar()->value();
    const int y = page.height() + 2 * PageMargin <= view.height() ? (view.height() - page.height()) / 2
                                                                  : PageMargin - verticalScrollBar()->value();
    const QRectF target(x, y, page.width(), page.height());
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    FReport->PaintPage(painter, FPage, target);
}

void ShowReportPreview(TQuickRep& report) {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    dialog.resize(720, 900);
    auto* layout = new QVBoxLayout(&dialog);
    auto* bar = new QHBoxLayout;
    auto* preview = new TQRPreview(&dialog);
    auto* pageText = new QLabel(&dialog);
    const auto button = [&](const QString& caption, const std::function<void()>& action) {
        auto* b = new QPushButton(caption, &dialog);
        QObject::connect(b, &QPushButton::clicked, &dialog, action);
        bar->addWidget(b);
    };
    button(QStringLiteral("首页"), [=] { preview->First(); });
    button(QStringLiteral("上一页"), [=] { preview->Prior(); });
    button(QStringLiteral("下一页"), [=] { preview->Next(); });
    button(QStringLiteral("末页"), [=] { preview->Last(); });
    // Capturing by reference works because exec below keeps the dialog, and with it these locals,
    // alive while buttons can be clicked.
    button(QStringLiteral("打印"), [&] {
        QPrinter printer;
        QPrintDialog ask(&printer, &dialog);
        if (ask.exec() == QDialog::Accepted)
            report.Print(printer);
    });
    button(QStringLiteral("关闭"), [&] { dialog.accept(); });
    bar->addStretch();
    bar->addWidget(pageText);
    layout->addLayout(bar);
    layout->addWidget(preview, 1);
    // Set before SetReport, whose notification fills the label for the first time.
    preview->OnPageChanged = [=] {
        pageText->setText(QStringLiteral("第 %1 页 / 共 %2 页").arg(preview->PageNumber()).arg(preview->PageCount()));
    };
    preview->SetReport(&report);
    preview->ZoomToFit();
    dialog.exec();
}
