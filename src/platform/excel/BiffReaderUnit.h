#pragma once
// Reads BIFF worksheet records: a bare stream (records from a BOF to its EOF, without the
// compound-file container), as the program's own worksheet writer makes it (LABEL texts in GBK,
// NUMBER, RK and BLANK cells), and the workbook stream of an .xls compound file (the workbook's
// globals with its shared strings, cell styles and number formats, then its first worksheet).
// Every length and offset is checked against the bytes: a damaged stream raises the error.

#include <QByteArray>

#include "ExcelSheetUnit.h"

// True when the bytes begin with a BOF record.
bool IsBareBiffStream(const QByteArray& Bytes);
// Raises EExcelError for a stream that is cut short or holds a damaged record.
TSheetTable ReadBiffStream(const QByteArray& Bytes);
// The first worksheet of a workbook stream (BIFF8, or BIFF5 with its 8-bit texts in the book's code
// page); dates come back as "YYYY-MM-DD" by their cells' number formats. Raises EExcelError for a
// stream that is encrypted, cut short or damaged.
TSheetTable ReadBiffWorkbook(const QByteArray& Stream);
