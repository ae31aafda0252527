#pragma once
// Money texts to numbers, fixed-notation texts of amounts and the rounding rules of amounts.

#include <QString>

// The rounding rule names, exactly as stored in the decimals table.
inline const QString RoundHalfUpRule = QStringLiteral("四舍五入");
inline const QString RoundSixUpRule = QStringLiteral("五舍六入");
inline const QString RoundFourUpRule = QStringLiteral("三舍四入");
inline const QString RoundThreeUpRule = QStringLiteral("二舍三入");
inline const QString RoundTwoUpRule = QStringLiteral("一舍二入");

// A money text ("￥1,234.50", "-￥5") as a number; 0 for anything that is not a number.
double MoneyTextToFloat(const QString& Text);
double ParseMoneyValue(const QString& Text);

// Value in fixed notation with Digits decimals (0 or more): taken to 15 significant digits first,
// then rounded at the last decimal with halves away from zero. No sign on a result of zero.
QString FixedText(double Value, int Digits);

// Value rounded to Decimals (1 to 9, else 0) decimals by one of the five rules, as text; a rule
// name not in the list rounds half away from zero.
void RoundByRule(int Decimals, const QString& Rule, QString& Result, double Value);

// The shortest decimal text of Value (up to 15 significant digits), as amounts enter statements.
QString ShortestFloatText(double Value);
