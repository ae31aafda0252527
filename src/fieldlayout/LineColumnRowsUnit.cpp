/*
 * Copies an open layout query into plain rows, keeping widths and type names as text for
 * LineLayoutColumn to convert, and leaves the query past its last row.
 */
#include "LineColumnRowsUnit.h"

#include "DataSetUnit.h"

std::vector<TLineColumnRow> ReadLineColumnRows(TDataSet& LineLayoutQuery) {
    std::vector<TLineColumnRow> rows;
    const auto text = [&](const char* name) { return LineLayoutQuery.FieldByName(QString::fromLatin1(name))->AsString(); };
    for (LineLayoutQuery.First(); !LineLayoutQuery.Eof(); LineLayoutQuery.Next())
        rows.push_back({text("FIELD_NAME"), text("FIELD_DISPLAY_NAME"), text("FIELD_DISPLAY_WIDTH"),
                        text("FIELD_TYPE"), text("FIELD_FIND_TYPE")});
    return rows;
}
