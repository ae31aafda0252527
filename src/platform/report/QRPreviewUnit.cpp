#include "QRPreviewUnit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "QuickRptUnit.h"

TQRPreview::TQRPreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(300, 400);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::gray);
    setPalette(pal);
}

void TQRPreview::SetReport(TQuickRep* report) {
    FReport = report;
    FPage = 0;
    update();
    if (OnPageChanged)
        OnPageChanged();
}

int TQRPreview::PageCount() const {
    return FReport ? FReport->PageCount() : 0;
}

void TQRPreview::SetPageNumber(int page) {
    const int index = std::clamp(page, 1, std::max(1, PageCount())) - 1;
    if (index == FPage)
        return;
    FPage = index;
    update();
    if (OnPageChanged)
        OnPageChanged();
}

void TQRPreview::paintEvent(QPaintEvent*) {
    if (!FReport || FPage >= FReport->PageCount())
        return;
    QPainter painter(this);
    const QSizeF paper = FReport->PaperSize();
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
    const double scale = std::min(area.width() / paper.width(), area.height() / paper.height());
    const QSizeF size = paper * scale;
    const QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                        size.height());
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
    preview->OnPageChanged = [=] {
        pageText->setText(QStringLiteral("第 %1 页 / 共 %2 页").arg(preview->PageNumber()).arg(preview->PageCount()));
    };
    preview->SetReport(&report);
    dialog.exec();
}
