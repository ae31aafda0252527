/*
 * Gives the footer strip its cell geometry and texts, and presents each cell to assistive tools. A
 * cell index counts visible columns from 0; CellColumn turns it into a column, and CellRect and
 * CellText start from there. The first bar built installs FooterFactory, through which Qt gets a
 * TFooterAccessible for a bar, and that object makes a TFooterCellAccessible for a cell on demand.
 * The bar caches nothing about the columns, so a hidden or moved column shows at the next call.
 * Painting is left to the grid.
 */
#include "GridFooterUnit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <map>

#include "DBGridEhUnit.h"

namespace {

// Holds a cell index rather than a column, so after a column is hidden the same object describes
// whichever column now has that index. The QPointer turns null when the bar is destroyed, and
// isValid tests it before the others read the bar.
class TFooterCellAccessible : public QAccessibleInterface {
public:
    TFooterCellAccessible(TGridFooterBar* bar, int index) : FBar(bar), FIndex(index) {}
    bool isValid() const override { return FBar && FIndex < FBar->CellCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FBar ? FBar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FBar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value)) return {};
        return FBar->CellText(FIndex);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = FBar->CellRect(FIndex);
        return QRect(FBar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isValid() || !FBar->isVisible();
        return s;
    }

private:
    QPointer<TGridFooterBar> FBar;
    int FIndex;
};

class TFooterAccessible : public QAccessibleWidget {
public:
    explicit TFooterAccessible(TGridFooterBar* bar) : QAccessibleWidget(bar, QAccessible::Footer) {}
    ~TFooterAccessible() override {
        // The cell interfaces live in Qt's accessibility registry under their ids, so they must be
        // deleted there along with the footer's own interface.
        for (auto& [index, id] : FCells) QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return Bar()->CellCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // A cell is registered at its first request and found by index afterwards, so a client
        // asking twice gets the same interface.
        auto it = FCells.find(index);
        if (it == FCells.end())
            it = FCells.emplace(index, QAccessible::registerAccessibleInterface(
                                           new TFooterCellAccessible(Bar(), index))).first;
        return QAccessible::accessibleInterface(it->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds just the cells that child() has already handed out; a foreign interface gives -1.
        for (const auto& [index, id] : FCells)
            if (QAccessible::accessibleInterface(id) == child) return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = Bar()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (Bar()->CellRect(i).contains(p)) return child(i);
        return nullptr;
    }

private:
    TGridFooterBar* Bar() const { return static_cast<TGridFooterBar*>(widget()); }
    mutable std::map<int, QAccessible::Id> FCells;
};

QAccessibleInterface* FooterFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TGridFooterBar"))
        if (auto* bar = qobject_cast<TGridFooterBar*>(object)) return new TFooterAccessible(bar);
    return nullptr;
}

}  // namespace

TGridFooterBar::TGridFooterBar(TCustomDBGrid& grid, QWidget* parent) : QWidget(parent), FGrid(grid) {
    // The static initialiser runs once per process, so further bars do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(FooterFactory);
        return true;
    }();
    (void)installed;
}

int TGridFooterBar::CellCount() const {
    int n = 0;
    for (int i = 0; i < FGrid.ColumnCount(); ++i)
        if (FGrid.Columns(i)->Visible()) ++n;
    return n;
}

TColumnEh* TGridFooterBar::CellColumn(int index) const {
    for (int i = 0; i < FGrid.ColumnCount(); ++i) {
        TColumnEh* column = FGrid.Columns(i);
        // The index is counted down at visible columns alone, as && skips the decrement for hidden
        // ones. With columns shown, hidden, shown, index 1 drops to 0 at the first, passes the
        // second and returns the third.
        if (column->Visible() && index-- == 0) return column;
    }
    return nullptr;
}

QRect TGridFooterBar::CellRect(int index) const {
    const TColumnEh* column = CellColumn(index);
    if (!column) return {};
    const QTableView* view = FGrid.View();
    const QHeaderView* header = view->horizontalHeader();
    // Index() is taken as the position on screen; the header translates it to its section, whose
    // position and size follow moves and scrolling.
    const int logical = header->logicalIndex(column->Index());
    const int left = view->x() - x() + view->viewport()->x() + header->sectionViewportPosition(logical);
    return QRect(left, 0, header->sectionSize(logical), height());
}

QString TGridFooterBar::CellText(int index) const {
    TColumnEh* column = CellColumn(index);
    return column ? FGrid.FooterDisplayText(column) : QString();
}

void TGridFooterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Guarded(&FGrid, [&] { FGrid.PaintFooter(painter); });
}
