/*
 * Checks that a preview keeps its zoom within limits, and that a fitted page follows the view's
 * size until a zoom is set by hand.
 */
#include <gtest/gtest.h>

#include <QScrollBar>

#include "QRPreviewUnit.h"
#include "QuickRptUnit.h"

TEST(QRPreviewZoom, PercentLimitsAndFitFollowingTheView) {
    TQuickRep report;
    report.Prepare();
    TQRPreview view;
    view.SetReport(&report);
    EXPECT_EQ(view.Zoom(), 100) << "1:1 by default";
    // Each pair is the zoom set and the zoom expected; 0 and -20 both end at the lower limit.
    const std::pair<int, int> zooms[] = {{150, 150}, {0, TQRPreview::MinZoom}, {-20, 1}, {5000, TQRPreview::MaxZoom}};
    for (const auto& [set, got] : zooms) {
        view.SetZoom(set);
        EXPECT_EQ(view.Zoom(), got) << set;
    }

    view.resize(416, 576);
    view.ZoomToFit();
    EXPECT_TRUE(view.FitToPage());
    const int small = view.Zoom();
    const QSize viewport = view.maximumViewportSize();
    EXPECT_LE(report.PaperSize().width() * small / 100, viewport.width());
    EXPECT_LE(report.PaperSize().height() * small / 100, viewport.height());
    // Two percent more would overflow the height or come within 16 pixels of it, so the fit may
    // leave only a small margin.
    EXPECT_GT(report.PaperSize().height() * (small + 2) / 100, viewport.height() - 16) << "as large as fits";
    view.resize(832, 1152);
    EXPECT_GT(view.Zoom(), small) << "a fitted page follows the view's size";
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);

    // A single percent more is enough to end the fitting.
    view.SetZoom(view.Zoom() + 1);
    EXPECT_FALSE(view.FitToPage());
    view.SetZoom(300);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0) << "a page larger than the view scrolls";
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
}
