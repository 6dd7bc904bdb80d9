/*
 * Checks the base helpers: day numbers and their calendar dates, and half-even rounding. It also
 * checks 64-bit arithmetic that throws NumberOverflow instead of wrapping, number texts for
 * display and SQL, and zero padding. Joined message lines and dollar amounts are checked too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/day_number.h"
#include "base/numbers.h"
#include "base/ui.h"

namespace tarnwick {
namespace {

TEST(DayNumber, KnownDatesAndRoundTrip) {
    struct Case {
        int year, month, day, number;
    };
    // Day 0 is 30 December 1899, and 1 March 1900 is day 61. Each case is checked both ways, from
    // date to number and back.
    for (const Case c : {Case{1899, 12, 30, 0}, Case{1900, 3, 1, 61}, Case{2000, 1, 1, 36526},
                         Case{2000, 12, 31, 36891}, Case{2100, 12, 31, 73415}}) {
        EXPECT_EQ(dayNumber(c.year, c.month, c.day), c.number) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(calendarDate(c.number), (CalendarDate{c.year, c.month, c.day}));
    }
    // formatDate writes month/day/year with two-digit month and day.
    EXPECT_EQ(formatDate(36526), "01/01/2000");
    EXPECT_EQ(formatDate(36891), "12/31/2000");
}

TEST(Numbers, RoundHalfEven) {
    // Exact halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, negatives too; values off the
    // half round to the nearest.
    const std::pair<double, long> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0},
                                             {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
    for (auto [value, expected] : cases) EXPECT_EQ(roundHalfEven(value), expected) << value;
}

TEST(Numbers, WholeNumbersPastSixtyFourBitsAreRefusedNotWrapped) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // -2^63 is exactly the least int64 and converts. 2^63 is one past the greatest and throws, as
    // do larger values, infinity and NaN.
    EXPECT_EQ(roundHalfEven(-0x1p63), min);
    for (const double value : {0x1p63, -0x1p64, 1e300, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(roundHalfEven(value), NumberOverflow) << value;
    EXPECT_EQ(checkedSum(max - 1, 1), max);
    EXPECT_THROW(checkedSum(max, 1), NumberOverflow);
    EXPECT_THROW(checkedSum(min, -1), NumberOverflow);
    // -1 minus max is exactly min, while 0 minus min would be max plus one.
    EXPECT_EQ(checkedDifference(-1, max), min);
    EXPECT_THROW(checkedDifference(0, min), NumberOverflow);
    EXPECT_EQ(checkedProduct(-(max / 2), 2), -(max - 1));
    // 4611686018427387904 is 2^62, so twice it is 2^63, one past max.
    EXPECT_THROW(checkedProduct(4611686018427387904, 2), NumberOverflow);
    // min times -1 overflows, as -min has no int64 value.
    EXPECT_THROW(checkedProduct(min, -1), NumberOverflow);
}

TEST(Numbers, DecimalTexts) {
    EXPECT_EQ(shortestText(0.1), "0.1");
    EXPECT_EQ(shortestText(36526), "36526");
    EXPECT_EQ(shortestText(-0.006), "-0.006");
    // sqlNumber keeps at most 15 significant digits and writes the exponent with its sign and two
    // digits, as in E-05 and E+17.
    EXPECT_EQ(sqlNumber(1.5e-05), "1.5E-05");
    EXPECT_EQ(sqlNumber(0.0526), "0.0526");
    EXPECT_EQ(sqlNumber(-3), "-3");
    EXPECT_EQ(sqlNumber(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(sqlNumber(123456789012345678.0), "1.23456789012346E+17");
}

TEST(Numbers, ZeroPad) {
    EXPECT_EQ(ZeroPad(7, 2), "07");
    EXPECT_EQ(ZeroPad(123, 6), "000123");
    // Padding only lengthens: 123 at width 2 stays whole.
    EXPECT_EQ(ZeroPad(123, 2), "123");
}

TEST(Ui, MessageLines) {
    // pathLine indents by two spaces; an empty entry gives an empty line.
    EXPECT_EQ(joinLines({"a", "", pathLine("/x/y")}), "a\n\n  /x/y");
}

TEST(DollarsText, PutsTheSignBeforeTheDollarSign) {
    // Two decimals with the minus before the dollar sign; -0.001 rounds to zero and shows no sign.
    for (const auto& [value, text] : {std::pair{3.456, "$3.46"}, std::pair{-0.514, "-$0.51"},
                                      std::pair{-0.001, "$0.00"}, std::pair{1234.5, "$1234.50"}})
        EXPECT_EQ(dollarsText(value), text) << value;
}

}  // namespace
}  // namespace tarnwick
