#pragma once
// The rules behind money columns and footer values of the data grid: the digits a money cell
// shows in its boxes, how many boxes fit, the colour of each box's rule, footer values rounded by
// a column's decimals and rule, and sums of decimal amounts that come out exact.

#include <QString>

#include "FieldsDataUnit.h"
#include "FieldsUnit.h"
#include "GraphicsUnit.h"

// The digits of an amount with two decimals and no point ("1234.5" -> "123450"); a minus sign
// sets negative and is dropped.
QString MoneyDigitText(double value, bool& negative);
// The digits of a money footer's text: a leading "￥" is dropped, an empty text gives no digits.
QString FooterMoneyDigitText(const QString& footerText, bool& negative);
// Boxes a cell shows: the digits' length or Digits, whichever is larger, but no more than the
// cell's width divided by 11 (rounded).
int MoneyBoxCount(int textLength, int digits, int cellWidth);
// Box 1 is the rightmost: the colour of the rule at its right edge.
TColor MoneyRuleColor(int box);
// The digit in box k (counted from the right) of text, or a blank.
QChar MoneyBoxDigit(const QString& text, int box);

// A footer text rounded by the entry's Decimals and RoundRule when the entry is a numeric column
// with decimals and the text reads as a number ("12.345" -> "12.35"); otherwise unchanged.
QString RoundedFooterText(const QString& text, const TFieldsData* entry);

// A sum of amounts read from their texts, kept as an exact decimal with at most 8 decimals: each
// value is rounded to 8 decimals (halves away from zero) before it is added, so a value below that
// adds 0. A stored number is read as its 15-significant-digit decimal, the text the run time writes
// for it. A value that is no finite number adds 0, as a text that is no number does; values beyond
// the exact range are added as floating-point numbers.
class TExactSum {
public:
    // Adds a field's value as its text reads (null values add nothing).
    void AddCell(const TCellView& cell);
    // Adds a number text (a "￥" sign and thousands separators allowed; anything else adds 0).
    void AddText(const QString& text);
    void AddFloat(double value);
    double Value() const;
    // The most decimals a value added had, at most 8.
    int Decimals() const { return FScale; }

private:
    bool AddDecimalText(const char* text, size_t length);
    bool AddScaled(__int128 mantissa, int scale);
    // Adds a value given in units of 10^-8.
    void AddEights(__int128 value);

    __int128 FMantissa = 0;  // the sum times 10^8
    int FScale = 0;
    double FBeyond = 0;  // values beyond the exact range
};
