#pragma once
// The columns of a shipped list template: dates, codes, numbers, phone numbers and amounts hold
// their values on one line, free texts (names, addresses, notes) may wrap. Widths are template
// units, measured as a printed cell measures its text.

#include <QString>
#include <vector>

#include "LogFontUnit.h"

struct TListColumn {
    QString FieldName;
    QString Caption;
    QString DataType;      // of the list's grid column: "D" date, "N" number, "C" text; '' unknown
    int DisplayWidth = 0;  // characters, of the field's layout row; 0 unknown
    bool Money = false;
    int NumberLength = 0;  // of a code, the longest number its numbering writes; 0 none known
};

enum class TColumnValue { Text, Date, DateTime, Code, Number, Phone, Amount };
TColumnValue ColumnValueKind(const TListColumn& Column);
// The widest value a one-line column holds ('' for a free text): a date its ten characters, a date
// and time its nineteen, a code or phone its display width in digits (a code never fewer than its
// numbering writes, a phone never fewer than the system writes), a count of fewer than ten digits
// its display width, an amount or another quantity its display width with a sign and two decimals
// (never under -1234567.89).
QString ColumnValueSample(const TListColumn& Column);

// The width of a cell whose text stays on one line in Font, with TextMargin on each side; wide
// enough for a printer's unhinted metrics as well as the template screen's.
int OneLineCellWidth(const QString& Text, const TLogFont& Font, int TextMargin);

struct TListColumnLayout {
    int FontSize = 0;          // pixels
    std::vector<size_t> Shown;  // the columns printed, in their order
    std::vector<int> Widths;    // of the columns Shown
};

// The largest font from Largest down to Smallest in which every caption and every one-line value
// fits its column in Width; the free texts share what is left (every column when none is free).
// Where even Smallest cannot hold them, a code is held at the digits its numbering writes (a longer
// one may wrap), and then columns are left out: stamps first, then free texts, then statuses and
// kinds, then codes, dates and phones, then names and units; quantities, prices and amounts last;
// the later of two alike first.
TListColumnLayout LayOutListColumns(const std::vector<TListColumn>& Columns, int Width, int TextMargin,
                                    int Largest, int Smallest);
