#pragma once
// Reads a bare BIFF worksheet stream (records from a BOF to its EOF, without the compound-file
// container), as the program's own worksheet writer makes it: LABEL texts in GBK, NUMBER, RK and
// BLANK cells; other records are passed over.

#include <QByteArray>

#include "ExcelSheetUnit.h"

// True when the bytes begin with a BOF record.
bool IsBareBiffStream(const QByteArray& Bytes);
// Raises EExcelError for a stream that is cut short or holds a damaged record.
TSheetTable ReadBiffStream(const QByteArray& Bytes);
