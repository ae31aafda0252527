// What a line shows of its stored values: the sign rule and the net unit price.
#include <gtest/gtest.h>

#include "MoneyFunUnit.h"
#include "SellLineDisplayUnit.h"

namespace {

TEST(SellLineDisplay, ShownTextsTurnTheSignOfReturnsOnly) {
    struct Case {
        const char* Type;
        const char* Stored;
        const char* Shown;
    };
    const Case cases[] = {{"退货单", "-3", "3"}, {"退货单", "-7.5", "7.5"}, {"退货单", "", "0"},
                          {"送水单", "", ""},   {"送水单", "2.5", "2.5"}, {"", "-1", "-1"}};
    for (const Case& c : cases)
        EXPECT_EQ(SellLineShownText(QString::fromUtf8(c.Type), QString::fromUtf8(c.Stored)), QString::fromUtf8(c.Shown))
            << c.Type << " " << c.Stored;
}

TEST(SellLineDisplay, NetUnitPrice) {
    struct Case {
        const char *Number, *Should, *Price;
        int Decimals;
        const char* Net;
    };
    const Case cases[] = {{"-3", "-7.5", "2.5", 2, "2.50"}, {"2", "0", "3", 2, "3"}, {"0", "5", "3", 2, ""},
                          {"", "5", "3", 2, ""},            {"3", "10", "4", 1, "3.3"}};
    for (const Case& c : cases)
        EXPECT_EQ(SellNetUnitPrice(c.Number, c.Should, c.Price, c.Decimals, RoundHalfUpRule), QString::fromUtf8(c.Net))
            << c.Number << " " << c.Should;
}

}  // namespace
