#include "NumberLengthsUnit.h"

#include <algorithm>

namespace {
constexpr int YearDigits = 4, MonthDigits = 6, DayDigits = 8;
}  // namespace

int SellBillNumberLength(int Period) {
    if (Period == 1)
        return MonthDigits + 6;
    if (Period == 2)
        return YearDigits + 7;
    return DayDigits + 4;
}

int LongestSellBillNumber() {
    return std::max({SellBillNumberLength(0), SellBillNumberLength(1), SellBillNumberLength(2)});
}

int StockBillNumberLength() {
    return YearDigits + 7;
}

int EndproductCheckNumberLength() {
    return YearDigits + 8;
}
