#pragma once
// Money texts to numbers and the rounding rules of amounts.

#include <QString>

// A money text ("￥1,234.50") as a number; 0 for anything that is not a number.
double MoneyTextToFloat(const QString& Text);
double ParseMoneyValue(const QString& Text);
