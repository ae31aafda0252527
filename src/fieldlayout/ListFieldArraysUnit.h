#pragma once
// What every list window laid out from a field layout builds from its layout query: the column
// entries of its query, grid and find dialog, its print entries, its sort keys, the order of its
// query's fields, the Excel fields and the list statement.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "FieldsDataUnit.h"
#include "FieldsUnit.h"

class TDataSet;

struct TListFieldArrays {
    TFieldsDataArrayRef Columns = std::make_shared<TFieldsDataArray>();
    TPrintFieldsArray Print;
    QStringList SortCaptions;
    QStringList SortFields;

    // Empties the entries and the sort keys (the column array stays the shared one).
    void Clear();
    // A column entry and, when Printed, its print entry of data set "M".
    TFieldsData& AddColumn(const QString& Field, const QString& Caption, const QString& Type, bool Visible,
                           bool Required, bool Printed);
};

// One field of a list query's design: name, type, size and kind (data, lookup, calculated).
struct TListField {
    const char* Name;
    TFieldType Type;
    int Size;
    TFieldKind Kind;
};

// Head, then Middle, then Tail.
std::vector<TListField> ListFieldsAround(std::vector<TListField> Head, const std::vector<TListField>& Middle,
                                         const std::vector<TListField>& Tail);
// A bill header's two spare numbers and its stamps (who verified it, last changed it and entered it,
// and when), from BILL_NUMBER_FIELD1 to CREATE_DATE, as the bill lists declare them on their queries.
const std::vector<TListField>& BillNumberStampListFields();

struct TListLayoutOptions {
    // Date keys (a name holding "_DATE") sort newest first.
    bool DateSortDescending = false;
    // The column a layout field sorts by, when it is not the field itself.
    std::function<QString(const QString& FieldName)> SortFieldOf;
    // Called with each row's field name and caption (the window's caption globals).
    std::function<void(const QString& FieldName, const QString& Caption)> SetCaption;
    // Whether a row's field gets entries (unset: every row's).
    std::function<bool(const QString& FieldName)> Accepts;
};

// One column and one print entry per layout row from the first on, in the layout's order: caption,
// width, type by GetFieldTypeCode, find kind, "@Sum" under numbers; sort keys of the rows marked "是".
void AppendLayoutEntries(TDataSet* Layout, TListFieldArrays& Arrays, const TListLayoutOptions& Options);

// The record's stamp columns behind the layout's: with Verified who verified it and when, then who
// entered and who last changed it and when; each shown, findable by text or date, and printed as a
// field of data set PrintDataSet ("M" or "D").
void AppendStampColumns(TListFieldArrays& Arrays, bool Verified, const QString& PrintDataSet);
// The status column of a verified list: "状态", 8 wide, required, shown and printed, found by the
// choice of "未审核" or "已审核", "合计" in its footer.
TFieldsData& AddStatusColumn(TListFieldArrays& Arrays);

// Moves the query field named by each layout row to FirstPosition, FirstPosition + 1, ... in the
// layout's order; fields the query lacks are passed over. The other fields keep their order behind.
// Returns the position after the last field moved.
int OrderQueryFieldsBySlot(TDataSet* Query, TDataSet* Layout, int FirstPosition);

// (field name, caption) of every print entry that has a field name, in order.
TExcelFieldArray ExcelFieldsOf(const TPrintFieldsArray& Print);

// Head, then " WHERE " with the find condition and the filter joined by " AND " (either may be
// empty), then Order.
QString BuildListStatement(const QString& Head, const QString& FindCondition, const QString& Filter,
                           const QString& Order);
