#pragma once
// The footer strip of a data grid: one cell per shown column, placed under the column as the
// view's header places it (widths, moves, horizontal scroll). Its cells report their role and
// text to the accessibility interface.

#include <QWidget>

class TCustomDBGrid;
class TColumnEh;

class TGridFooterBar : public QWidget {
    Q_OBJECT
public:
    TGridFooterBar(TCustomDBGrid& grid, QWidget* parent);

    // The shown columns, left to right, and where their footer cells lie in this widget.
    int CellCount() const;
    TColumnEh* CellColumn(int index) const;
    QRect CellRect(int index) const;
    QString CellText(int index) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TCustomDBGrid& FGrid;
};
