#pragma once
// The texts a workbook reader gives for stored cell values: numbers written out without exponent
// (whole numbers without ".0"), date serials as "YYYY-MM-DD", and which number formats show dates.

#include <QString>

// At most 15 significant digits, as the spreadsheet shows them: 13812345678, 12.5, 0.3, -7.
QString PlainNumberText(double Value);

// What a number format shows of a date serial.
enum class TDateFormatKind { NotDate, Date, Time, DateTime };
// The built-in formats by id (14-17, 22, 27-36, 45-47, 50-58), else the format code.
TDateFormatKind DateFormatKind(int FormatId, const QString& FormatCode);

// A date serial (days since 1899-12-30, or since 1904-01-01 in the 1904 system) as "YYYY-MM-DD",
// with " HH:MM:SS" when Kind shows a time and the serial has one; a time alone as "HH:MM:SS".
QString SerialDateText(double Serial, bool Date1904, TDateFormatKind Kind);
