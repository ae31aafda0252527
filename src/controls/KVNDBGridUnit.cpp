/*
 * Reads a user's saved column widths and positions, applies them to the grid once, records later
 * changes and writes the differences back. FLists carries this state: the Layout lists hold
 * current values, the Loaded lists what the database gave, and one index means the same field in
 * all of them. ApplyLayout must run before width changes are recorded, and SaveLayout ends the
 * cycle by freeing the lists. The field entries supply captions, visibility and footers, and mark
 * the money columns, whose cells and footers are drawn as ruled digit boxes.
 */
#include "KVNDBGridUnit.h"

#include <cmath>

#include "KVFunUnit.h"
#include "KVGridMoneyUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"

namespace {

const QString MsgAskRestore = QStringLiteral("是否恢复默认显示设置");
const QString MsgReopen = QStringLiteral("请关闭窗口后再重新打开");
const QString MsgRestoreFailed = QStringLiteral("恢复默认显示设置过程发生错误");
const QString MsgDeleteFieldFailed = QStringLiteral("隐藏字段删除过程发生错误");

bool IsSumOrCount(const QString& footer) {
    return footer == QLatin1String("@Sum") || footer == QLatin1String("@Count");
}

bool IsNumeric(const TFieldsData& entry) { return entry.DataType.trimmed().toUpper() == QLatin1String("N"); }

// A number read from a layout list as a plain number text for a statement.
QString NumberText(const QString& text) { return QString::number(std::lround(ParseMoneyValue(text))); }

// Gives the column its entry's caption; hides it when the entry's width is -1 (the width set to 0)
// or -2, and says so.
bool LabelAndHide(TColumnEh* column, const TFieldsData& entry) {
    column->Field()->SetDisplayLabel(entry.Caption);
    // A width of -1 also sets the column to zero, while -2 hides it and leaves its width alone.
    // For other widths the result is false and the visibility is untouched, so the caller decides
    // it.
    if (entry.DisplayWidth == -1)
        column->SetWidth(0);
    else if (entry.DisplayWidth != -2)
        return false;
    column->SetVisible(false);
    return true;
}

// Footer sums of the values as their texts read, exactly.
struct TCellSum {
    // Adding in units of 10^-8 avoids binary rounding errors: 0.1 and 0.2 become 10000000 and
    // 20000000, and their sum reads back as 0.3.
    TExactSum Sum;
    void Add(const TField& /*Field*/, const TCellView& Cell) { Sum.AddCell(Cell); }
    double Value() const { return Sum.Value(); }
};

}  // namespace

TKVNDBGrid::TKVNDBGrid(TComponent* AOwner) : TDBGridEh(AOwner), FLists(std::make_unique<TKVGridLayoutLists>()) {}

TKVNDBGrid::TKVNDBGrid(TComponent* AOwner, QWidget* AParent)
    : TDBGridEh(AOwner, AParent), FLists(std::make_unique<TKVGridLayoutLists>()) {}

TKVNDBGrid::~TKVNDBGrid() = default;

void TKVNDBGrid::SetFillEmptyRows(bool fill) {
    FFillEmptyRows = fill;
    RowsChanged();
}

int TKVNDBGrid::RowsForRecords(int records) const {
    // The filler rows only top up a short list: with an EmptyRowCount of 20, 5 records give 20
    // rows and 30 records give 30.
    return FFillEmptyRows ? std::max(records, EmptyRowCount) : records;
}

// Finds the first entry whose name matches without regard to case, or null when there is no list
// or no match. The pointer leads into the list itself, so use it at once and don't keep it across
// a change of the list.
const TFieldsData* TKVNDBGrid::EntryOf(const QString& FieldName) const {
    if (!FFieldsData) return nullptr;
    for (const TFieldsData& entry : *FFieldsData)
        if (entry.FieldName.compare(FieldName, Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}

QString TKVNDBGrid::Database() const { return LayoutDatabaseName.isEmpty() ? MainDatabaseName : LayoutDatabaseName; }

QString TKVNDBGrid::KeyCondition() const {
    // Selects all rows of this grid for one user; callers append FIELD_NAME to reach a single row.
    // The values go through one arg call, which fills the places in a single pass, so a "%2"
    // inside a name is not taken for a placeholder.
    return QStringLiteral("USE_ID = %1 AND FORM_NAME = %2 AND DBGRID_NAME = %3")
        .arg(QuotedStr(LayoutUserID), QuotedStr(LayoutFormName), QuotedStr(Name()));
}

// ---- focus ------------------------------------------------------------------------------------

void TKVNDBGrid::DoEnter() {
    if (FFocusColorChange) {
        // Kept so that DoExit can put back the colour the grid had before it got the focus.
        FSavedColor = Color();
        SetColor(FColorOnFocus);
    }
    // Width changes are recorded only between entering and leaving the grid, so widths set by code
    // while it lacks the focus don't count as the user's.
    FSetColWidthChange = true;
    TDBGridEh::DoEnter();
}

void TKVNDBGrid::DoExit() {
    if (FFocusColorChange) SetColor(FSavedColor);
    FSetColWidthChange = false;
    TDBGridEh::DoExit();
}

// ---- reading the layout -----------------------------------------------------------------------

void TKVNDBGrid::ReadLayoutRows(bool orderByPosition, int limit) {
    const QString columns = FLayoutWithOrder ? QStringLiteral("FIELD_WIDTH, FIELD_NAME, FIELD_ORDER")
                                             : QStringLiteral("FIELD_WIDTH, FIELD_NAME");
    // Sorting by position needs both the caller's wish and a layout that stores positions;
    // otherwise the rows come by field name.
    const QString order = orderByPosition && FLayoutWithOrder ? QStringLiteral("FIELD_ORDER") : QStringLiteral("FIELD_NAME");
    const auto rows = OpenSqlQuery(Database(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                                   .arg(columns, LayoutTableName, KeyCondition(), order));
    int taken = 0;
    // A negative limit reads all rows. Rows skipped for an empty name still count towards the
    // limit.
    for (rows->First(); !rows->Eof() && (limit < 0 || taken < limit); rows->Next(), ++taken) {
        const QString name = rows->FieldByName(QStringLiteral("FIELD_NAME"))->AsString();
        // Skips before anything is added, as a partly added row would shift the indexes of the
        // lists against each other.
        if (name.isEmpty()) continue;
        const QString width = rows->FieldByName(QStringLiteral("FIELD_WIDTH"))->AsString();
        // Each value goes into both sets: the Layout copy follows later changes, the Loaded copy
        // stays as read so that SaveEntry can tell what changed.
        FLists->LayoutWidths.Add(width);
        FLists->LoadedWidths.Add(width);
        FLists->LayoutFields.Add(name);
        FLists->LoadedFields.Add(name);
        if (FLayoutWithOrder) {
            const QString position =
                ShortestFloatText(ParseMoneyValue(rows->FieldByName(QStringLiteral("FIELD_ORDER"))->AsString()));
            FLists->LayoutOrders.Add(position);
            FLists->LoadedOrders.Add(position);
        }
    }
}

void TKVNDBGrid::LoadLayout() {
    // Lists that already hold rows are kept, so a repeated call doesn't discard recorded changes.
    // Without a form name there is no key to read by.
    if (LayoutFormName.isEmpty() || (FLists && FLists->LayoutWidths.Count() > 0)) return;
    FLists = std::make_unique<TKVGridLayoutLists>();
    ReadLayoutRows(false, -1);
}

// ---- applying it ------------------------------------------------------------------------------

void TKVNDBGrid::ApplyLayout() {
    if (FLayoutApplied) return;
    // Sets the flag on every way out, the early return and exceptions included. Until then it is
    // false, so ColWidthsChanged ignores the widths this method sets.
    struct TDone {
        bool& Applied;
        ~TDone() { Applied = true; }
    } done{FLayoutApplied};
    FSetColWidthChange = false;
    LayoutChanged();
    // A grid with at most one column gets neither entries nor saved layout, yet counts as applied.
    if (ColumnCount() <= 1) return;
    ApplyFieldPass();
    if (!LayoutFormName.isEmpty()) {
        if (!FLists) FLists = std::make_unique<TKVGridLayoutLists>();
        // Reads only when the lists are still empty; rows from an earlier LoadLayout are used as
        // they are.
        if (FLists->LayoutWidths.Count() == 0) ReadLayoutRows(true, ColumnCount());
        if (FLayoutWithOrder) ApplySavedPositions();
        ApplySavedWidths();
    }
    // Runs after the saved widths because a stored width above 10 makes a column visible again,
    // even one whose entry has the width -1 or -2.
    ApplyHiddenEntries();
    for (int i = 0; i < ColumnCount(); ++i) Columns(i)->FooterChanged();
    RefreshView();
}

void TKVNDBGrid::ApplyFieldPass() {
    if (!FFieldsData) return;
    for (const TFieldsData& entry : *FFieldsData) {
        TColumnEh* column = ColumnOfField(entry.FieldName);
        if (!column) continue;
        // The entry's Visible flag counts only when its width has not already hidden the column.
        if (!LabelAndHide(column, entry)) column->SetVisible(entry.Visible);
        TColumnFooterEh& footer = column->Footer();
        if (entry.Footer == QLatin1String("@Sum")) {
            footer.ValueType = fvtSum;
            // The total is taken from the field named in SumField, which may differ from the
            // column that shows it.
            footer.FieldName = entry.SumField;
            footer.Alignment = taRightJustify;
        } else if (entry.Footer == QLatin1String("@Count")) {
            footer.ValueType = fvtCount;
            footer.DisplayFormat = entry.FooterFormat;
            footer.Alignment = taRightJustify;
        } else if (!entry.Footer.isEmpty()) {
            // Any other text, such as a caption for the totals row, is shown as it stands. An
            // entry with an empty footer leaves the column's footer unchanged.
            footer.ValueType = fvtStaticText;
            footer.Value = entry.Footer;
            footer.Alignment = IsNumeric(entry) ? taRightJustify : taLeftJustify;
        }
    }
}

// The columns take the positions of their layout rows (sorted by position before the open), as the
// query's fields would: the fields of a query without persistent fields exist only once it is open.
void TKVNDBGrid::ApplySavedPositions() {
    // Keeps ColumnMoved from overwriting the saved positions with the intermediate ones of these
    // moves.
    FApplyingPositions = true;
    int position = 0;
    for (int row = 0; row < FLists->LayoutFields.Count(); ++row) {
        TColumnEh* column = ColumnOfField(FLists->LayoutFields[row]);
        if (!column) continue;
        // With columns A, B, C and rows C, A, the first row moves C from 2 to 0, giving C, A, B. A
        // is then already at 1 and stays, and B, which has no row, ends up last. Rows without a
        // column use up no position.
        if (column->Index() != position) MoveColumn(column->Index(), position);
        ++position;
    }
    FApplyingPositions = false;
}

void TKVNDBGrid::ApplySavedWidths() {
    if (!FFieldsData) return;
    for (const TFieldsData& entry : *FFieldsData) {
        if (!entry.Visible) continue;
        TColumnEh* column = ColumnOfField(entry.FieldName);
        const int row = column ? FLists->LayoutFields.IndexOf(entry.FieldName) : -1;
        if (row < 0 || row >= FLists->LayoutWidths.Count()) continue;
        const long width = std::lround(ParseMoneyValue(FLists->LayoutWidths[row]));
        // A stored "120" shows the column 120 wide, while "10" or less sets the width to 0. Such a
        // column is hidden unless its footer is a sum or count, in which case it stays visible at
        // zero width.
        if (width > 10) {
            column->SetWidth(static_cast<int>(width));
            column->SetVisible(true);
        } else {
            column->SetWidth(0);
            column->SetVisible(IsSumOrCount(entry.Footer));
        }
    }
}

void TKVNDBGrid::ApplyHiddenEntries() {
    if (!FFieldsData) return;
    for (const TFieldsData& entry : *FFieldsData) {
        TColumnEh* column = ColumnOfField(entry.FieldName);
        if (!column) continue;
        // The result is ignored on purpose: this pass hides columns but shows none, so the
        // visibility set from the saved widths stands for the rest.
        LabelAndHide(column, entry);
    }
}

// ---- recording changes ------------------------------------------------------------------------

void TKVNDBGrid::RecordColumn(TColumnEh* column, int index) {
    // Adds a row for a column the layout doesn't know yet. The Loaded lists get the filler "1" to
    // stay as long as the Layout lists; since it stands in place of the field name, SaveEntry
    // doesn't find the field among the loaded ones and asks the database.
    FLists->LayoutWidths.Add(QString::number(column->Width()));
    FLists->LayoutFields.Add(column->FieldName());
    FLists->LoadedWidths.Add(QStringLiteral("1"));
    FLists->LoadedFields.Add(QStringLiteral("1"));
    if (FLayoutWithOrder) {
        FLists->LayoutOrders.Add(QString::number(index));
        FLists->LoadedOrders.Add(QStringLiteral("1"));
    }
}

void TKVNDBGrid::ColWidthsChanged() {
    TDBGridEh::ColWidthsChanged();
    // Ignores changes before the layout is applied, outside the focus, or without lists or a data
    // set.
    if (!FLayoutApplied || !FSetColWidthChange || !FLists || !DataSet()) return;
    for (int i = 0; i < ColumnCount(); ++i) {
        TColumnEh* column = Columns(i);
        const int row = FLists->LayoutFields.IndexOf(column->FieldName());
        // Every column without a row gets one here, not just the resized one, so a first resize
        // records the whole grid.
        if (row < 0) {
            RecordColumn(column, i);
        } else if (row < FLists->LayoutWidths.Count() &&
                   ParseMoneyValue(FLists->LayoutWidths[row]) != column->Width()) {
            FLists->LayoutWidths.SetStrings(row, QString::number(column->Width()));
        }
    }
}

void TKVNDBGrid::ColumnMoved(int FromIndex, int ToIndex) {
    TDBGridEh::ColumnMoved(FromIndex, ToIndex);
    // Unlike widths, moves are recorded whether or not the grid has the focus; only those made by
    // ApplySavedPositions are left out.
    if (!FLayoutWithOrder || !FLists || FApplyingPositions) return;
    // One move shifts the columns in between as well: taking column 3 to 0 turns 0, 1, 2 into 1,
    // 2, 3. So all positions are written anew.
    for (int i = 0; i < ColumnCount(); ++i) {
        TColumnEh* column = Columns(i);
        const int row = FLists->LayoutFields.IndexOf(column->FieldName());
        if (row < 0)
            RecordColumn(column, i);
        else if (row < FLists->LayoutOrders.Count())
            FLists->LayoutOrders.SetStrings(row, QString::number(i));
    }
}

// ---- writing it -------------------------------------------------------------------------------

bool TKVNDBGrid::SaveEntry(int index) {
    const TKVGridLayoutLists& lists = *FLists;
    const QString& name = lists.LayoutFields[index];
    // NumberText turns both values into whole numbers, which is why they can stand in the
    // statements without quotes. A missing value is written as 0.
    const QString width = index < lists.LayoutWidths.Count() ? NumberText(lists.LayoutWidths[index]) : QString("0");
    const QString order = FLayoutWithOrder && index < lists.LayoutOrders.Count() ? NumberText(lists.LayoutOrders[index])
                                                                                 : QString("0");
    // Spares a query for a field whose width, and position if stored, still equal the loaded
    // texts. With fewer than two loaded fields this shortcut is not taken and the database is
    // asked.
    if (lists.LoadedFields.Count() >= 2) {
        const int loaded = lists.LoadedFields.IndexOf(name);
        if (loaded >= 0 && loaded < lists.LoadedWidths.Count() &&
            lists.LoadedWidths[loaded] == lists.LayoutWidths[index] &&
            (!FLayoutWithOrder ||
             (loaded < lists.LoadedOrders.Count() && lists.LoadedOrders[loaded] == lists.LayoutOrders[index])))
            return false;
    }
    const QString key = KeyCondition() + QStringLiteral(" AND FIELD_NAME = ") + QuotedStr(name);
    const auto stored = OpenSqlQuery(
        Database(), QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                        .arg(FLayoutWithOrder ? QStringLiteral("FIELD_WIDTH, FIELD_ORDER") : QStringLiteral("FIELD_WIDTH"),
                             LayoutTableName, key));
    // The table is checked again because the row may be absent although the lists know the field.
    // Without positions the insert leaves FIELD_ORDER out, so it stays null.
    if (stored->IsEmpty()) {
        const QString sql =
            FLayoutWithOrder
                ? QStringLiteral("INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH, FIELD_ORDER) "
                                 "VALUES (%2, %3, %4, %5, %6, %7)")
                      .arg(LayoutTableName, QuotedStr(LayoutUserID), QuotedStr(LayoutFormName), QuotedStr(Name()),
                           QuotedStr(name), width, order)
                : QStringLiteral("INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH) "
                                 "VALUES (%2, %3, %4, %5, %6)")
                      .arg(LayoutTableName, QuotedStr(LayoutUserID), QuotedStr(LayoutFormName), QuotedStr(Name()),
                           QuotedStr(name), width);
        return ExecSql(Database(), sql);
    }
    const bool sameWidth = stored->FieldByName(QStringLiteral("FIELD_WIDTH"))->AsString() == width;
    const bool sameOrder =
        !FLayoutWithOrder || stored->FieldByName(QStringLiteral("FIELD_ORDER"))->AsString() == order;
    // False means that nothing was written, here because the row already holds these values. If it
    // holds 120 and the list says 135, the update below sets FIELD_WIDTH = 135.
    if (sameWidth && sameOrder) return false;
    const QString set = FLayoutWithOrder ? QStringLiteral("FIELD_WIDTH = %1, FIELD_ORDER = %2").arg(width, order)
                                         : QStringLiteral("FIELD_WIDTH = %1").arg(width);
    return ExecSql(Database(), QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(LayoutTableName, set, key));
}

void TKVNDBGrid::SaveLayout() {
    FSetColWidthChange = false;
    // After a reset the stored rows are gone, and saving the lists would bring the old layout
    // back. They are dropped unsaved, as they are when there is no form name.
    if (LayoutFormName.isEmpty() || FLayoutReset || !FLists) {
        FreeLists();
        return;
    }
    try {
        if (FLists->LayoutFields.Count() >= 2)
            for (int i = 0; i < FLists->LayoutFields.Count(); ++i)
                if (!FLists->LayoutFields[i].isEmpty()) SaveEntry(i);
    } catch (...) {
        // Frees the lists on failure too, then lets the caller see the exception.
        FreeLists();
        throw;
    }
    FreeLists();
}

// ---- deleting it ------------------------------------------------------------------------------

void TKVNDBGrid::DeleteFieldLayout(const QString& FieldName) {
    if (LayoutFormName.isEmpty()) return;
    if (!ExecSql(Database(), QStringLiteral("DELETE FROM %1 WHERE %2 AND FIELD_NAME = %3")
                                 .arg(LayoutTableName, KeyCondition(), QuotedStr(FieldName))))
        ShowWarning(MsgDeleteFieldFailed);
}

void TKVNDBGrid::RestoreDefaultLayout() {
    // The form name is tested first, so a grid without a stored layout doesn't ask the question.
    if (LayoutFormName.isEmpty() || !AskYesNo(MsgAskRestore)) return;
    if (ExecSql(Database(), QStringLiteral("DELETE FROM %1 WHERE %2").arg(LayoutTableName, KeyCondition()))) {
        ShowWarning(MsgReopen);
        // Set only once the rows are deleted; after a failure SaveLayout goes on saving as usual.
        // The columns on screen keep their look, hence the message to reopen the window.
        FLayoutReset = true;
    } else {
        ShowWarning(MsgRestoreFailed);
    }
}

void TKVNDBGrid::ClearAllLayouts() {
    if (!LayoutFormName.isEmpty()) {
        // Leaves USE_ID out of the condition, so this removes the layouts of all users for this
        // grid, and it does so without asking.
        if (ExecSql(Database(), QStringLiteral("DELETE FROM %1 WHERE FORM_NAME = %2 AND DBGRID_NAME = %3")
                                    .arg(LayoutTableName, QuotedStr(LayoutFormName), QuotedStr(Name())))) {
            FLayoutReset = true;
            // Lets ApplyLayout run again, which creates new lists if these have been freed.
            FLayoutApplied = false;
        } else {
            ShowWarning(MsgRestoreFailed);
        }
    }
    FreeLists();
}

// ---- drawing ----------------------------------------------------------------------------------

void TKVNDBGrid::DoApplyCellAttr(TField* Field, TCanvas* Canvas, TGridDrawState State) {
    if (OnApplyCellAttr) OnApplyCellAttr(this, Field, Canvas, State);
}

void TKVNDBGrid::DrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, TGridDrawState State) {
    // Runs before the default drawing so that a handler can change the canvas, for instance its
    // font or brush, for this cell.
    DoApplyCellAttr(Column->Field(), &Canvas, State);
    DefaultDrawDataCell(Canvas, Rect, Column);
    const TFieldsData* entry = EntryOf(Column->FieldName());
    if (!entry || !entry->Money) return;
    TField* field = Column->Field();
    bool negative = false;
    const QString digits = field->IsNull() ? QString() : MoneyDigitText(field->AsCurrency(), negative);
    // Clears the text the default drawing has just put there; the boxes would otherwise be drawn
    // over it.
    Canvas.FillRect(Rect);
    DrawMoneyBoxes(Canvas, Rect, digits, entry->Digits, negative, field->IsNull());
}

void TKVNDBGrid::DrawEmptyCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column) {
    Canvas.FillRect(Rect);
    // Draws the rules with blank boxes, so the lines of a money column continue through the filler
    // rows.
    if (const TFieldsData* entry = EntryOf(Column->FieldName()); entry && entry->Money)
        DrawMoneyBoxes(Canvas, Rect, QString(), entry->Digits, false, true);
}

QString TKVNDBGrid::FooterDisplayText(TColumnEh* Column) {
    const TFieldsData* entry = EntryOf(Column->FieldName());
    // A column that names a sum field but isn't a money column shows no footer text.
    if (entry && !entry->Money && !entry->SumField.isEmpty()) return {};
    return RoundedFooterText(FooterText(Column), entry);
}

void TKVNDBGrid::DrawFooterCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, const QString& Text) {
    DefaultDrawFooterCell(Canvas, Rect, Column, Text);
    const TFieldsData* entry = EntryOf(Column->FieldName());
    if (!entry || !entry->Money) return;
    bool negative = false;
    const QString digits = FooterMoneyDigitText(Text, negative);
    // Must precede FillRect, which paints with the brush; the fill removes the text drawn by
    // default.
    Canvas.Brush->Color = FooterColor();
    Canvas.FillRect(Rect);
    DrawMoneyBoxes(Canvas, Rect, digits, entry->Digits, negative, Text.isEmpty());
}

void TKVNDBGrid::DrawMoneyBoxes(TCanvas& Canvas, const QRect& Rect, const QString& Digits, int MinBoxes,
                                bool Negative, bool Blank) {
    // For "123450" with 8 boxes asked for and a width of 77, 8 are wanted but 77 / 11 = 7 fit, so
    // 7 are drawn.
    const int boxes = MoneyBoxCount(static_cast<int>(Digits.size()), MinBoxes, Rect.width());
    if (boxes <= 0) return;
    const int w = Canvas.TextWidth(QStringLiteral("0"));
    const int top = Rect.top() + (Rect.height() - Canvas.TextHeight(QStringLiteral("0"))) / 2;
    // The minus sign was dropped from the digits, so red is what marks a negative amount.
    if (Negative) Canvas.Font->Color = clRed;
    for (int k = 1; k <= boxes; ++k) {
        // Boxes run from right to left, each w + 4 wide with two pixels on either side of the
        // digit. With w = 7 and a right edge of 100, box 1 has its rule at 100 and its digit at
        // 91, and box 2 has its rule at 89.
        const int x = Rect.right() - (w + 4) * (k - 1);
        Canvas.TextOut(x - w - 2, top, Blank ? QStringLiteral(" ") : QString(MoneyBoxDigit(Digits, k)));
        Canvas.Pen->Color = MoneyRuleColor(k);
        Canvas.MoveTo(x, Rect.top());
        Canvas.LineTo(x, Rect.bottom());
    }
}

// ---- footer sums ------------------------------------------------------------------------------

void TKVNDBGrid::RecalcFooterValues() { SumFooters<TCellSum>(); }
