#pragma once
// The preview of a prepared banded report: one page at a time, scaled to the widget, with page
// navigation; and the built-in modal preview window around it.

#include <QWidget>
#include <functional>

class TQuickRep;

class TQRPreview : public QWidget {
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

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TQuickRep* FReport = nullptr;
    int FPage = 0;
};

// Shows the prepared report in a modal preview window with page buttons and printing.
void ShowReportPreview(TQuickRep& report);
