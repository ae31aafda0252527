#pragma once
// Amounts written in Chinese capital numerals, as printed bills show them.

#include <QString>

// The amount of AmountText ("4567.89", "-20", '' for 0) in capitals: 肆仟伍佰陆拾柒元捌角玖分.
void AmountToCapitals(const QString& AmountText, QString& Text);
// An integer part of up to 12 digits; more digits warn and give ''.
void IntegerToCapitals(const QString& IntText, QString& Text);
// One group of 1 to 4 digits with its place words.
void GroupToCapitals(const QString& Digits, QString& Text);
// ".dd" as 角 and 分; a longer text warns and uses its second and third characters.
void FractionToCapitals(const QString& Fraction, QString& Text);
// One capital digit; '' for anything but 0 to 9.
void DigitToCapital(int Digit, QString& Text);
