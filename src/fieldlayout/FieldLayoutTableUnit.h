#pragma once
// The routines on a field layout table: its DDL and shipped rows in the schema catalogue, the
// default rows a table found empty is filled with, the slot a designer reads for its slot dialog,
// and the slot dialog's checks and write (one transaction: a refused or failed write leaves the
// slot as it was).

#include <QString>
#include <memory>
#include <vector>

#include "FieldLayoutKindUnit.h"

class TKVQuery;
class TUpdateSQL;
class TQuery;

// What a slot dialog shows and gives back: the columns of the slot's row, widths as text.
struct TSlotEntry {
    QString FieldName;
    QString Caption;
    QString FieldType;
    QString FieldWidth;
    QString DisplayWidth;
    QString FindType;
};

// A slot as the designer hands it to the slot dialog.
struct TSlotInput {
    TSlotEntry Entry;
    bool SortKey = false;
};

// The dialog's inputs at its OK.
struct TSlotConfirm {
    QString CaptionText;  // untrimmed
    QString PoolText;     // untrimmed
    QString MethodText;
    bool PoolLocked = false;
    bool SortKey = false;
    QString SlotFieldName;
    QString SlotNumber;
};

enum class TSlotFocus { None, Caption, PoolList, InputMethod };

struct TSlotResult {
    bool Done = false;  // a row written or the slot cleared
    QString Refusal;    // the message of a refusal
    TSlotFocus Focus = TSlotFocus::None;
    TSlotEntry Written;  // after Done: the row written, or the cleared slot
};

QString LayoutTableCreateSql(const QString& TableName);
// One INSERT statement per row.
QString LayoutRowsInsertSql(const QString& TableName, const std::vector<TLayoutRow>& Rows);
// Registers the layout table, shipped with the kind's default rows unless the kind's readers fill it.
void RegisterFieldLayoutTable(const TFieldLayoutKind& Kind);

// Fills the table with Rows when it holds no row at all, all rows or none; True when it wrote them.
bool FillEmptyLayoutTable(const TFieldLayoutKind& Kind, const std::vector<TLayoutRow>& Rows);
inline bool FillEmptyLayoutTable(const TFieldLayoutKind& Kind) { return FillEmptyLayoutTable(Kind, Kind.DefaultRows); }

// A list window's layout query: the default rows written once, when the table holds none, then
// Query opened on the kind's table and layout statement in the main database, written through Update.
void OpenSeededLayout(TKVQuery* Query, TUpdateSQL* Update, const TFieldLayoutKind& Kind);
// The same with Rows in place of the kind's default rows.
void OpenSeededLayout(TKVQuery* Query, TUpdateSQL* Update, const TFieldLayoutKind& Kind,
                      const std::vector<TLayoutRow>& Rows);
// The layout as a list window reads it, the default rows written first into an empty table; for
// reading only.
std::unique_ptr<TQuery> OpenSeededLayoutRows(const TFieldLayoutKind& Kind);

// Whether a pool field is a column of the kind's record table or one of its display fields; a
// record table not in the database does not count against it.
bool PoolFieldStored(const TFieldLayoutKind& Kind, const QString& FieldName);

QString SlotByOrderSql(const TFieldLayoutKind& Kind, int Slot);
QString SlotByNameSql(const TFieldLayoutKind& Kind, const QString& FieldName);
QString DeleteFieldSql(const TFieldLayoutKind& Kind, const QString& FieldName);

// The row a slot button opens its dialog on: fixed slots by their field's name (the built-in row
// when there is none), the others by slot number (the kind's built-in row for the layout state at
// show, LayoutLoaded, when none is read); nothing is read while ReadRows is False.
TSlotInput ReadSlotInput(const TFieldLayoutKind& Kind, int Slot, bool ReadRows, bool LayoutLoaded = false);

// The slot dialog's OK: clears the slot (empty caption) or checks and writes the slot's row.
TSlotResult ConfirmSlot(const TFieldLayoutKind& Kind, const TSlotConfirm& Request);
