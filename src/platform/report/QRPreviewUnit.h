#pragma once
// The preview of a prepared banded report: one page at a time at a zoom in percent (100: the page
// at its size) or fitted whole into the view, scrolled when larger than the view, with page
// navigation; and the built-in modal preview window around it.

#include <QAbstractScrollArea>
#include <functional>

class TQuickRep;

class TQRPreview : public QAbstractScrollArea {
public:
    explicit TQRPreview(QWidget* parent = nullptr);

    TQuickRep* Report() const { return FReport; }
    void SetReport(TQuickRep* report);
    // The page shown, from 1.
    int PageNumber() const { return FPage + 1; }
    void SetPageNumber(int page);
    int PageCount() const;
    void First() { SetPageNumber(1); }
    void Prior() { SetPageNumber(PageNumber() - 1); }
    void Next() { SetPageNumber(PageNumber() + 1); }
    void Last() { SetPageNumber(PageCount()); }
    // Raised after the page shown changed.
    std::function<void()> OnPageChanged;

    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 1000;
    int Zoom() const;
    // Sets the zoom (kept within MinZoom..MaxZoom) and leaves fitting.
    void SetZoom(int percent);
    // Fits the whole page into the view, and keeps it fitted while the view is resized.
    void ZoomToFit();
    bool FitToPage() const { return FFit; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The zoom at which the whole page fits the view.
    int FitZoom() const;
    QSizeF PaperSize() const;
    QSize PageSize() const;
    void ZoomChanged();

    TQuickRep* FReport = nullptr;
    int FPage = 0;
    int FZoom = 100;
    bool FFit = false;
};

// Shows the prepared report in a modal preview window with page buttons and printing.
void ShowReportPreview(TQuickRep& report);
