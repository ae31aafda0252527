// FloatToStr gives what fifteen significant digits in the 'g' format give, for every kind of value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "ConvertUnit.h"

// The edge list is checked value by value with EXPECT, so one run reports each mismatch; the
// random part uses ASSERT and stops at the first.
TEST(FloatToStr, FifteenSignificantDigitsAsTheGFormat) {
    // Several values sit where 'g' changes form: 1e14 still prints as 100000000000000, 1e15
    // becomes 1e+15, and 1e-4 prints as 0.0001 but 1e-5 as 1e-05.
    const double edges[] = {0.0,    -0.0,     1.0,     -1.0,  0.1,     0.3,         1.0 / 3,   100.0,   1e5,     1e14,
                            1e15,   1e16,     1e21,    1e100, 1e-4,    0.00012345,  1e-5,      1e-100,  12.5,    -612.25,
                            999999999999999.0,         123456789012345.0,           1234567890123456.0,  28.54766845703125,
                            std::numeric_limits<double>::min(),    std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),    std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // -0.0 compares equal to 0, so both zeros expect a plain "0" without a sign.
    const auto expected = [](double v) { return v == 0 ? QStringLiteral("0") : QString::number(v, 'g', 15); };
    for (const double v : edges)
        EXPECT_EQ(FloatToStr(v), expected(v)) << v;
    // The fixed seed repeats the same values in each run.
    std::mt19937_64 random(1);
    for (int i = 0; i < 20000; ++i) {
        // Raw bits reach exponents, infinities and NaNs that arithmetic would rarely give.
        const quint64 bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // Beside the raw value: an amount from 0 to 999999.99, and an integer scaled by 2^-100 to
        // 2^99.
        const double values[] = {v, static_cast<double>(random() % 100000000) / 100.0,
                                 std::ldexp(static_cast<double>(random() % 1000000), static_cast<int>(random() % 200) - 100)};
        for (const double w : values)
            ASSERT_EQ(FloatToStr(w), expected(w)) << w;
    }
}
