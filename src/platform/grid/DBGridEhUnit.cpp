/*
 * Shows an open dataset's records in a Qt table, draws data cells with the dataset's active record
 * moved to their row, and paints a strip of footer values below. Build creates the link, model,
 * view and footer on its first call and rebuilds the columns on later ones. Data changes arrive
 * through the data link, which updates the model before the selected row; a row chosen in the view
 * goes back through CurrentRowChosen. FUpdating and FMovingCursor mute the handlers while the grid
 * itself resizes or selects. Footer values are marked dirty and computed when a footer text is
 * next read.
 */
#include "DBGridEhUnit.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "ConvertUnit.h"
#include "GridFooterUnit.h"

// ---- the model --------------------------------------------------------------------------------

// The grid's columns and rows as Qt's item model; the grid tells it of every change.
class TDBGridModel : public QAbstractTableModel {
public:
    explicit TDBGridModel(TCustomDBGrid& grid) : QAbstractTableModel(&grid), FGrid(grid) {}

    // Returns the cached count, not the dataset's. Qt's views must be told of row changes through
    // begin and end calls, so a new record count shows only after SetRows or Reset.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(FGrid.FColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Rejects an index that is empty, out of range or from another model, so the lookup in
        // FColumns below stays in range.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
        const TColumnEh* column = FGrid.FColumns[static_cast<size_t>(index.column())].get();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return FGrid.CellText(index.row(), column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(QtAlignmentOf(column->Alignment()));
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        if (section < 0 || section >= columnCount()) return {};
        return FGrid.FColumns[static_cast<size_t>(section)]->Title();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Replaces the whole column set: rebuild may destroy and create columns because it runs
    // between the begin and end calls. FRows is refreshed before the end call, so the views read
    // the new counts when they reload.
    template <class F>
    void Reset(F&& rebuild) {
        beginResetModel();
        rebuild();
        FRows = FGrid.RowCount();
        endResetModel();
    }
    // Announces just the difference at the bottom, which keeps the selection and scroll position
    // of the other rows. Going from 5 rows to 8 inserts rows 5 to 7; going from 8 to 5 removes
    // rows 5 to 7.
    void SetRows(int rows) {
        if (rows > FRows) {
            beginInsertRows({}, FRows, rows - 1);
            FRows = rows;
            endInsertRows();
        } else if (rows < FRows) {
            beginRemoveRows({}, rows, FRows - 1);
            FRows = rows;
            endRemoveRows();
        }
    }
    // Announces new contents for the same shape; a change in the number of rows or columns has to
    // go through SetRows or Reset. Without rows or columns there is no valid corner index, so that
    // signal is left out.
    void AllChanged() {
        const int columns = columnCount();
        if (columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
        if (FRows > 0 && columns > 0) emit dataChanged(index(0, 0), index(FRows - 1, columns - 1));
    }
    void RowChanged(int row) {
        const int columns = columnCount();
        if (row >= 0 && row < FRows && columns > 0) emit dataChanged(index(row, 0), index(row, columns - 1));
    }

private:
    TCustomDBGrid& FGrid;
    int FRows = 0;
};

// ---- the view ---------------------------------------------------------------------------------

namespace {

// A disabled grid's titles are drawn in the enabled titles' colour, so they stay readable on the
// title band whatever its colour.
void KeepTitlesReadable(QHeaderView* header) {
    QPalette pal = header->palette();
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, pal.color(QPalette::Active, QPalette::ButtonText));
    header->setPalette(pal);
}

// Replaces the style's cell drawing entirely: the base paint is not called, so selection and text
// come from the grid's PaintCell and its hooks.
class TGridDelegate : public QStyledItemDelegate {
public:
    TGridDelegate(TCustomDBGrid& grid, QObject* parent) : QStyledItemDelegate(parent), FGrid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TCustomDBGrid& FGrid;
};

}  // namespace

// The table view inside the grid: passes keys and mouse events to the grid's control events.
class TGridTableView : public QTableView {
public:
    TGridTableView(TCustomDBGrid& grid, QWidget* parent) : QTableView(parent), FGrid(grid) {}
    void PaintCell(QPainter& painter, const QRect& rect, const QModelIndex& index, bool selected) {
        FGrid.PaintCell(painter, rect, index.row(), index.column(), selected);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The view's own key handling is passed along as a callable and not called here as well,
        // so that the key is not handled twice.
        Guarded(&FGrid, [&] {
            TWidgetEvents::KeyPress(&FGrid, e, [this](QKeyEvent* k) { QTableView::keyPressEvent(k); });
        });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        Guarded(&FGrid, [&] {
            TWidgetEvents::KeyRelease(&FGrid, e, [this](QKeyEvent* k) { QTableView::keyReleaseEvent(k); });
        });
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The view's handling can change the current row, which moves the dataset's cursor and may
        // run code that destroys the grid. The guarded pointer detects that before FGrid is used
        // again.
        const QPointer<QWidget> alive = this;
        // The view goes first, so the cursor is already on the pressed row when the grid's mouse
        // event is raised.
        QTableView::mousePressEvent(e);
        if (alive) Guarded(&FGrid, [&] { TWidgetEvents::MousePress(&FGrid, e); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPointer<QWidget> alive = this;
        // Taken before the view handles the release, since that handling may scroll or change the
        // cells under the mouse.
        const QModelIndex index = indexAt(e->position().toPoint());
        QTableView::mouseReleaseEvent(e);
        if (!alive) return;
        Guarded(&FGrid, [&] {
            // Empty rows below the last record are valid cells of the model, but they give no
            // CellClick.
            if (e->button() == Qt::LeftButton && index.isValid() && index.row() < FGrid.RecordRowCount())
                FGrid.CellClick(FGrid.FColumns[static_cast<size_t>(index.column())].get());
        });
        // Checked a second time because CellClick may itself have destroyed the grid.
        if (alive) Guarded(&FGrid, [&] { TWidgetEvents::MouseRelease(&FGrid, e); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const QPointer<QWidget> alive = this;
        QTableView::mouseDoubleClickEvent(e);
        if (alive) Guarded(&FGrid, [&] { TWidgetEvents::MouseDoubleClick(&FGrid, e); });
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        bool shown = false;
        Guarded(&FGrid, [&] { shown = TWidgetEvents::ContextMenu(&FGrid, e->globalPos()); });
        if (!shown) QTableView::contextMenuEvent(e);
    }

private:
    TCustomDBGrid& FGrid;
};

void TGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The cast relies on Build, which makes the view a TGridTableView and gives this delegate to
    // that view only.
    auto* view = static_cast<TGridTableView*>(FGrid.View());
    view->PaintCell(*painter, option.rect, index, option.state & QStyle::State_Selected);
}

// ---- the data link ----------------------------------------------------------------------------

class TCustomDBGrid::TGridDataLink : public TDataLink {
public:
    explicit TGridDataLink(TCustomDBGrid& grid) : FGrid(grid) {}

protected:
    // Columns are rebuilt before the hook runs, so a subclass sees the new set in
    // DataActiveChanged. For a closed dataset that set is empty, as ShownFields finds no fields.
    void ActiveChanged() override {
        FGrid.Build();
        FGrid.DataActiveChanged();
    }
    void DataSetChanged() override {
        // The row count must be updated first: SyncCurrentRow ignores an active record that lies
        // beyond the model's rows, so a newly added record would otherwise not be selected.
        FGrid.RowsChanged();
        FGrid.RefreshView();
        FGrid.SyncCurrentRow();
    }
    void DataSetScrolled(int) override { FGrid.SyncCurrentRow(); }
    void LayoutChanged() override { FGrid.LayoutChanged(); }
    void RecordChanged(TField*) override {
        if (TDataSet* ds = FGrid.DataSet()) FGrid.FModel->RowChanged(ds->ActiveRecord());
    }

private:
    TCustomDBGrid& FGrid;
};

// ---- columns ----------------------------------------------------------------------------------

TColumnEh::TColumnEh(TCustomDBGrid* grid, int logical, TField* field)
    : FGrid(grid), FLogical(logical), FField(field), FFieldName(field->FieldName()) {}

QString TColumnEh::Title() const { return FField->DisplayLabel(); }

TAlignment TColumnEh::Alignment() const { return FField->Alignment(); }

// A negative width becomes 0. The width is remembered for a hidden column too and applies once the
// column is shown again.
void TColumnEh::SetWidth(int width) {
    FWidth = std::max(0, width);
    FGrid->ApplyColumnGeometry(*this);
}

void TColumnEh::SetVisible(bool visible) {
    FVisible = visible;
    FGrid->ApplyColumnGeometry(*this);
    // ApplyColumnGeometry repaints the footer only for a visible column, so hiding one needs this
    // extra update.
    FGrid->FFooter->update();
}

// FLogical is the column's fixed place in the model and in FColumns; only the header knows the
// order shown. After the first column is dragged to third place, FLogical is still 0 and this
// returns 2.
int TColumnEh::Index() const { return FGrid->View()->horizontalHeader()->visualIndex(FLogical); }

// Nothing is computed here: the repaint asks for the footer text, and that brings dirty values up
// to date.
void TColumnEh::FooterChanged() {
    FGrid->FSumsDirty = true;
    FGrid->FFooter->update();
}

// ---- the grid ---------------------------------------------------------------------------------

TCustomDBGrid::TCustomDBGrid(TComponent* AOwner) : TWinControl<QFrame>(AOwner) { Build(); }

TCustomDBGrid::TCustomDBGrid(TComponent* AOwner, QWidget* AParent) : TWinControl<QFrame>(AOwner, AParent) { Build(); }

// The link goes first, so the data source can no longer call into a grid being taken apart. From
// then on DataSet() gives nullptr, which its test of FLink allows for.
TCustomDBGrid::~TCustomDBGrid() {
    FLink.reset();
    FColumns.clear();
}

// The first call, from the constructors, makes the widgets and returns without columns. Later
// calls destroy the TColumnEh objects and create new ones, so pointers obtained from Columns
// become invalid, and widths, visibility and footer settings made on the old columns are lost.
void TCustomDBGrid::Build() {
    if (!FView) {
        FLink = std::make_unique<TGridDataLink>(*this);
        FModel = new TDBGridModel(*this);
        FView = new TGridTableView(*this, this);
        FFooter = new TGridFooterBar(*this, this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(FView, 1);
        layout->addWidget(FFooter);
        // The view gets its selection model here, so the connection to currentRowChanged further
        // down has to come after this line.
        FView->setModel(FModel);
        FView->setItemDelegate(new TGridDelegate(*this, FView));
        FView->setSelectionBehavior(QAbstractItemView::SelectRows);
        FView->setSelectionMode(QAbstractItemView::SingleSelection);
        FView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        FView->setWordWrap(false);
        FView->verticalHeader()->hide();
        FView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The vertical header is hidden but still sets the height of the rows, and the footer
        // takes its row height from the same value.
        FView->verticalHeader()->setDefaultSectionSize(FView->fontMetrics().height() + 4);
        QHeaderView* header = FView->horizontalHeader();
        header->setSectionsMovable(true);
        // Allows a column as narrow as 0, which SetWidth accepts; a larger minimum would make the
        // header differ from FWidth.
        header->setMinimumSectionSize(0);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignCenter);
        KeepTitlesReadable(header);
        KeepTitlesReadable(FView->verticalHeader());
        setFocusProxy(FView);
        FFooter->hide();
        QObject::connect(header, &QHeaderView::sectionResized, this,
                         [this](int logical, int, int size) { Guarded(this, [&] { SectionResized(logical, size); }); });
        QObject::connect(header, &QHeaderView::sectionMoved, this,
                         [this](int, int from, int to) { Guarded(this, [&] { SectionMoved(from, to); }); });
        // The footer is a separate widget that does not scroll with the view, so it must repaint
        // whenever the header's geometry or the horizontal scroll position changes.
        QObject::connect(header, &QHeaderView::geometriesChanged, FFooter, qOverload<>(&QWidget::update));
        QObject::connect(FView->horizontalScrollBar(), &QScrollBar::valueChanged, FFooter,
                         qOverload<>(&QWidget::update));
        QObject::connect(FView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                         [this](const QModelIndex& now) { Guarded(this, [&] { CurrentRowChosen(now.row()); }); });
        SetColor(clWindow);
        return;
    }
    // Keeps header signals raised by the reset and by the sizing below from being stored as user
    // widths or reported through ColWidthsChanged.
    ++FUpdating;
    FModel->Reset([this] {
        FColumns.clear();
        const std::vector<TField*> fields = ShownFields();
        for (size_t i = 0; i < fields.size(); ++i) {
            FColumns.emplace_back(new TColumnEh(this, static_cast<int>(i), fields[i]));
            FColumns.back()->FWidth = DefaultColumnWidth(fields[i]);
        }
    });
    // Widths can be applied only after the reset has ended, when the header has a section for each
    // new column.
    for (const auto& column : FColumns) ApplyColumnGeometry(*column);
    --FUpdating;
    FSumsDirty = true;
    // No record count equals -1, so the next RowsChanged is certain to find a difference.
    FSummedRecords = -1;
    FFooter->update();
    // A model reset clears the view's current index, so the selection is set again from the
    // dataset's active record.
    SyncCurrentRow();
}

std::vector<TField*> TCustomDBGrid::ShownFields() const {
    std::vector<TField*> fields;
    if (TDataSet* ds = DataSet())
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Fields(i)->Visible()) fields.push_back(ds->Fields(i));
    return fields;
}

TDataSource* TCustomDBGrid::DataSource() const { return FLink->DataSource(); }

void TCustomDBGrid::SetDataSource(TDataSource* source) {
    if (source == FLink->DataSource()) return;
    FLink->SetDataSource(source);
    Build();
}

// A dataset that is closed counts as none, so callers need only one test before reading fields or
// records.
TDataSet* TCustomDBGrid::DataSet() const {
    TDataSet* ds = FLink ? FLink->DataSet() : nullptr;
    return ds && ds->Active() ? ds : nullptr;
}

// Translates a position on screen to a model column through the header, the reverse of
// TColumnEh::Index. A position outside the header gives -1 there and nullptr here.
TColumnEh* TCustomDBGrid::Columns(int index) const {
    const int logical = FView->horizontalHeader()->logicalIndex(index);
    if (logical < 0 || logical >= ColumnCount()) return nullptr;
    return FColumns[static_cast<size_t>(logical)].get();
}

TColumnEh* TCustomDBGrid::ColumnOfField(const QString& fieldName) const {
    for (int i = 0; i < ColumnCount(); ++i)
        if (TColumnEh* column = Columns(i); column && column->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return column;
    return nullptr;
}

// The header emits sectionMoved for this as it does for a drag, so ColumnMoved is called through
// SectionMoved. FColumns keeps its order.
void TCustomDBGrid::MoveColumn(int from, int to) { FView->horizontalHeader()->moveSection(from, to); }

// Compares the fields by pointer and in order. If they are the same, the columns survive with
// their widths and footers, and only the drawing is refreshed; one field added, hidden or
// reordered leads to a full rebuild.
void TCustomDBGrid::LayoutChanged() {
    const std::vector<TField*> fields = ShownFields();
    bool same = fields.size() == FColumns.size();
    for (size_t i = 0; same && i < fields.size(); ++i) same = FColumns[i]->FField == fields[i];
    if (!same) {
        Build();
        return;
    }
    RefreshView();
}

int TCustomDBGrid::DefaultColumnWidth(const TField* field) const {
    const int title = FView->horizontalHeader()->fontMetrics().horizontalAdvance(field->DisplayLabel()) + 4;
    return std::max(CharactersWidth(field->DisplayWidth()), title);
}

int TCustomDBGrid::CharactersWidth(int Characters) const {
    // A digit's advance is fractional: the rounded advance of one, times Characters, can fall short
    // of the digits measured together.
    const QFontMetrics fm(FView->font());
    const int n = std::max(0, Characters);
    // The larger of both measures is taken. For ten digits with an advance of 6.4, that is max(60,
    // 64) + 4 = 68; with 6.6 it is max(70, 66) + 4 = 74. A count of zero or less leaves the margin
    // of 4.
    return std::max(n * fm.horizontalAdvance(QLatin1Char('0')), fm.horizontalAdvance(QString(n, QLatin1Char('0')))) + 4;
}

void TCustomDBGrid::ApplyColumnGeometry(const TColumnEh& column) {
    QHeaderView* header = FView->horizontalHeader();
    if (column.FLogical >= header->count()) return;
    // Hiding a section makes the header report a size of 0. With the counter raised,
    // SectionResized ignores that and FWidth keeps the real width.
    ++FUpdating;
    header->setSectionHidden(column.FLogical, !column.FVisible);
    header->resizeSection(column.FLogical, column.FWidth);
    --FUpdating;
    // The counter is still above 0 when Build is the caller, so a rebuild sends no notification
    // for its columns.
    if (column.FVisible && FUpdating == 0) {
        ColWidthsChanged();
        FFooter->update();
    }
}

void TCustomDBGrid::SectionResized(int logical, int newSize) {
    if (FUpdating > 0 || logical >= ColumnCount()) return;
    QHeaderView* header = FView->horizontalHeader();
    // A hidden section's size is not a width the user chose, so it must not overwrite FWidth.
    if (header->isSectionHidden(logical)) return;
    FColumns[static_cast<size_t>(logical)]->FWidth = newSize;
    ColWidthsChanged();
    FFooter->update();
}

// Both arguments are positions as shown, not model columns.
void TCustomDBGrid::SectionMoved(int from, int to) {
    if (FUpdating > 0) return;
    ColumnMoved(from, to);
    FFooter->update();
}

// ---- rows -------------------------------------------------------------------------------------

int TCustomDBGrid::RecordRowCount() const {
    TDataSet* ds = DataSet();
    return ds ? ds->RecordBufferCount() : 0;
}

// Without an open dataset RowsForRecords is not asked, so a subclass's extra empty rows appear
// only while data is open.
int TCustomDBGrid::RowCount() const { return DataSet() ? RowsForRecords(RecordRowCount()) : 0; }

void TCustomDBGrid::RowsChanged() {
    FModel->SetRows(RowCount());
    // Marks the sums dirty only when the number of records differs from the one last summed; an
    // edit that keeps the count does not do so here.
    if (RecordRowCount() != FSummedRecords) FSumsDirty = true;
    FFooter->update();
}

void TCustomDBGrid::RefreshView() {
    FModel->AllChanged();
    FView->viewport()->update();
    FFooter->update();
}

void TCustomDBGrid::SyncCurrentRow() {
    TDataSet* ds = DataSet();
    if (!ds || ds->IsEmpty() || FColumns.empty()) return;
    const int row = ds->ActiveRecord();
    if (row < 0 || row >= FModel->rowCount()) return;
    const QModelIndex current = FView->currentIndex();
    // Keeps the current column, so moving the cursor up or down does not jump back to the first
    // column.
    const QModelIndex index = FModel->index(row, current.isValid() ? current.column() : 0);
    // Changing the current index raises currentRowChanged, and without the flag CurrentRowChosen
    // would try to move the dataset in response.
    FMovingCursor = true;
    FView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FMovingCursor = false;
    FView->scrollTo(index);
}

// Turns a row chosen in the view into a relative cursor move: from active record 2, choosing row 5
// calls MoveBy(3). For an empty row below the records the cursor stays, and SyncCurrentRow returns
// the selection to the active record, if there is one.
void TCustomDBGrid::CurrentRowChosen(int row) {
    TDataSet* ds = DataSet();
    if (FMovingCursor || !ds || row < 0) return;
    FMovingCursor = true;
    try {
        if (row < ds->RecordBufferCount()) ds->MoveBy(row - ds->ActiveRecord());
    } catch (...) {
        FMovingCursor = false;
        // The move failed, so the selection is put back on the record the dataset is really on
        // before the exception goes on.
        SyncCurrentRow();
        throw;
    }
    FMovingCursor = false;
    SyncCurrentRow();
}

// Reads through the field with the active record set to the row for a moment. No column, or a row
// below the records, gives an empty text.
QString TCustomDBGrid::CellText(int row, const TColumnEh* column) const {
    QString text;
    if (column && row < RecordRowCount()) WithRecord(row, [&] { text = column->Field()->DisplayText(); });
    return text;
}

// ---- drawing ----------------------------------------------------------------------------------

void TCustomDBGrid::SetColor(TColor color) {
    TWinControl<QFrame>::SetColor(color);
    if (!FView) return;
    QPalette pal = FView->palette();
    pal.setColor(QPalette::Base, ColorToQColor(color));
    FView->setPalette(pal);
}

void TCustomDBGrid::SetFontColor(TColor color) {
    TControl::SetFontColor(color);
    QPalette pal = FView->palette();
    pal.setColor(QPalette::Text, ColorToQColor(color));
    FView->setPalette(pal);
}

void TCustomDBGrid::PaintCell(QPainter& painter, const QRect& rect, int row, int logical, bool selected) {
    if (logical < 0 || logical >= ColumnCount()) return;
    TColumnEh* column = FColumns[static_cast<size_t>(logical)].get();
    TCanvas canvas(painter, FView->font());
    // Colours are set up before the hooks, so an override of DrawDataCell can change the brush or
    // font and still call the default drawing.
    canvas.Brush->Color = Color();
    canvas.Font->Color = FontColor();
    // An empty row has no record to activate, so it is drawn without WithRecord and without
    // selection colours.
    if (row >= RecordRowCount()) {
        Guarded(this, [&] { DrawEmptyCell(canvas, rect, column); });
        return;
    }
    TGridDrawState state = 0;
    if (selected) {
        state |= gdSelected;
        canvas.Brush->Color = clHighlight;
        canvas.Font->Color = clHighlightText;
    }
    if (selected && FView->hasFocus()) state |= gdFocused;
    // WithRecord is the inner call, so an exception from a drawing hook first restores the active
    // record and then reaches Guarded.
    Guarded(this, [&] { WithRecord(row, [&] { DrawDataCell(canvas, rect, column, state); }); });
}

void TCustomDBGrid::DrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, TGridDrawState State) {
    (void)State;
    DefaultDrawDataCell(Canvas, Rect, Column);
}

// Expects the active record to be the cell's row, as PaintCell arranges; called at another time it
// writes the value of whichever record is active.
void TCustomDBGrid::DefaultDrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column) {
    Canvas.FillRect(Rect);
    Canvas.TextRect(Rect, Column->Field()->DisplayText(), Column->Alignment());
}

void TCustomDBGrid::DrawEmptyCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column) {
    (void)Column;
    Canvas.FillRect(Rect);
}

// ---- footers ----------------------------------------------------------------------------------

void TCustomDBGrid::SetFooterRowCount(int rows) {
    FFooterRowCount = std::max(0, rows);
    // Each row gets one pixel more than a grid row: with a section size of 20, two footer rows
    // make 42. A count of zero or less hides the strip.
    FFooter->setFixedHeight(FFooterRowCount * (FView->verticalHeader()->defaultSectionSize() + 1));
    FFooter->setVisible(FFooterRowCount > 0);
}

void TCustomDBGrid::SetFixedColor(TColor color) {
    FFixedColor = color;
    for (QHeaderView* header : {FView->horizontalHeader(), FView->verticalHeader()}) {
        QPalette pal = header->palette();
        pal.setColor(QPalette::Button, ColorToQColor(color));
        pal.setColor(QPalette::Window, ColorToQColor(color));
        header->setPalette(pal);
    }
}

void TCustomDBGrid::SetFooterColor(TColor color) {
    FFooterColor = color;
    FFooter->update();
}

void TCustomDBGrid::SetSumListActive(bool active) {
    FSumListActive = active;
    // Also needed when switching off: the next recalculation clears the old values and computes no
    // new ones.
    FSumsDirty = true;
    FFooter->update();
}

// Clears every column first, so a footer that is not computed this time shows no outdated number.
// The calculation runs only with an open dataset, which SumFooters needs.
void TCustomDBGrid::SumListRecalcAll() {
    for (const auto& column : FColumns) {
        column->FFooter.HasValue = false;
        column->FFooter.SumValue = 0;
    }
    if (FSumListActive && DataSet()) RecalcFooterValues();
    // Cleared only after the calculation has succeeded; an exception leaves the values dirty. It
    // also ends the cycle when a paint caused this call, since the repaint requested below finds
    // nothing to compute.
    FSumsDirty = false;
    FSummedRecords = RecordRowCount();
    FFooter->update();
}

void TCustomDBGrid::EnsureFooterValues() {
    if (FSumsDirty) SumListRecalcAll();
}

namespace {
struct TFloatSum {
    double Total = 0;
    void Add(const TField& Field, const TCellView& /*Cell*/) { Total += Field.AsFloat(); }
    double Value() const { return Total; }
};
}  // namespace

// SumFooters makes one pass for all columns and skips nulls. The values 10, null and 20 give a sum
// of 30, an average of 15 and a count of 2, or 3 if the count names no field.
void TCustomDBGrid::RecalcFooterValues() { SumFooters<TFloatSum>(); }

// May compute all footers, hence not const. Sums, averages and counts stay empty while the sum
// list is inactive, but a static text appears regardless.
QString TCustomDBGrid::FooterText(const TColumnEh* column) {
    if (!column) return {};
    EnsureFooterValues();
    const TColumnFooterEh& footer = column->Footer();
    switch (footer.ValueType) {
    case fvtStaticText:
        return footer.Value;
    case fvtSum:
    case fvtAvg:
    case fvtCount:
        if (!footer.HasValue) return {};
        return footer.DisplayFormat.isEmpty() ? FloatToStr(footer.SumValue)
                                              : FormatFloat(footer.DisplayFormat, footer.SumValue);
    default:
        return {};
    }
}

void TCustomDBGrid::PaintFooter(QPainter& painter) {
    TCanvas canvas(painter, FView->font());
    canvas.Brush->Color = FFooterColor;
    // Fills the whole strip before clipping, so the parts beside the cells and beyond the last
    // column have the footer colour too.
    canvas.FillRect(FFooter->rect());
    const int rowHeight = FView->verticalHeader()->defaultSectionSize();
    // The cell area in the footer's own coordinates. Clipping to it keeps a column that is
    // scrolled partly out of view from drawing past the edge of the cells above.
    const QRect viewport(FView->x() - FFooter->x() + FView->viewport()->x(), 0, FView->viewport()->width(),
                         FFooter->height());
    painter.setClipRect(viewport);
    for (int i = 0; i < FFooter->CellCount(); ++i) {
        QRect rect = FFooter->CellRect(i);
        if (rect.width() <= 0 || !rect.intersects(viewport)) continue;
        rect.setHeight(rowHeight);
        TColumnEh* column = FFooter->CellColumn(i);
        // Set again for each cell, because a DrawFooterCell override may have changed the canvas
        // for the one before.
        canvas.Brush->Color = FFooterColor;
        canvas.Font->Color = FontColor();
        DrawFooterCell(canvas, rect, column, FooterDisplayText(column));
        canvas.Pen->Color = clGray;
        canvas.MoveTo(rect.right(), rect.top());
        canvas.LineTo(rect.right(), rect.bottom());
    }
}

void TCustomDBGrid::DrawFooterCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, const QString& Text) {
    DefaultDrawFooterCell(Canvas, Rect, Column, Text);
}

void TCustomDBGrid::DefaultDrawFooterCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column,
                                          const QString& Text) {
    Canvas.FillRect(Rect);
    // Uses the footer's own alignment, which is separate from the column's and starts as left.
    Canvas.TextRect(Rect, Text, Column->Footer().Alignment);
}

QTableView* TCustomDBGrid::View() const { return FView; }
QAbstractItemModel* TCustomDBGrid::Model() const { return FModel; }
QWidget* TCustomDBGrid::FooterBar() const { return FFooter; }
