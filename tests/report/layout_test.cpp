/*
 * Checks the fixed-width formatting helpers the reports use. MoneyText writes dollar amounts,
 * PadText and PadNumber fit text and whole numbers to a field, PadDecimal and roundToDecimals
 * round half to even, and CopyRange copies part of an array. Each table pairs an input with the
 * exact string expected, so alignment, cutting and rounding are pinned down character by
 * character.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "report/layout.h"

namespace tarnwick {
namespace {

// Expected strings are written as padding plus visible text so the field width can be checked by
// eye; spaces(5) + "$4440" fills a width of 10.
std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(MoneyText, WholeDollarsCentsAndSigns) {
    struct Case {
        double value;
        int width;
        bool cents;
        std::string expected;
    };
    const Case cases[] = {
        {4440, 10, false, spaces(5) + "$4440"},
        {2, 10, true, spaces(5) + "$2.00"},
        {0.5, 10, true, spaces(5) + "$0.50"},
        {-12.5, 10, false, spaces(6) + "-$12"},  // 12.5 goes to the even 12
        {13.5, 10, false, spaces(7) + "$14"},
        {1.296, 10, true, spaces(5) + "$1.30"},
        {9.996, 10, true, spaces(4) + "$10.00"},
        {0.125, 8, true, spaces(3) + "$0.12"},
        {-0.4, 6, false, spaces(3) + "-$0"},  // a negative amount keeps its sign when it rounds to 0
        {-2000.0 / 3, 12, true, spaces(4) + "-$666.67"},
        {123456789, 5, false, "$123456789"},  // too wide: not cut
    };
    // The value and width are streamed on failure so the failing row of the table can be found.
    for (const auto& c : cases)
        EXPECT_EQ(MoneyText(c.value, c.width, c.cents), c.expected) << c.value << " width " << c.width;
}

TEST(PadText, CutsOrFillsToTheWidth) {
    EXPECT_EQ(PadText("Pasture", 10), "Pasture   ");
    // Text longer than the width is cut to its first 13 characters, whereas numbers are never cut.
    EXPECT_EQ(PadText("Eighteen character", 13), "Eighteen char");
    EXPECT_EQ(PadText("", 3), "   ");
    EXPECT_EQ(PadText("exact", 5), "exact");
}

TEST(PadText, CountsCharactersNotBytes) {
    // "Ferme Élan" is 10 characters, so two spaces bring it to 12, whatever the byte length of É.
    EXPECT_EQ(PadText("Ferme Élan", 12), "Ferme Élan  ");
    EXPECT_EQ(PadText("Café au lait", 4), "Café");  // never cut inside a character
}

TEST(PadNumber, RightAlignsWithoutCutting) {
    EXPECT_EQ(PadNumber(12, 8), spaces(6) + "12");
    EXPECT_EQ(PadNumber(-7, 4), spaces(2) + "-7");
    EXPECT_EQ(PadNumber(0, 8), spaces(7) + "0");
    // A number wider than its field is printed whole.
    EXPECT_EQ(PadNumber(123456, 3), "123456");
}

// Trailing zeros are dropped after rounding, so 2 prints as "2" and 1.5 as "1.5", and the shortest
// form is right-aligned in the width.
TEST(PadDecimal, RoundsHalfToEvenAndWritesTheShortestForm) {
    struct Case {
        double value;
        int width;
        int decimals;
        std::string expected;
    };
    const Case cases[] = {
        {2.0 / 3, 12, 2, spaces(8) + "0.67"},
        {1.125, 6, 2, spaces(2) + "1.12"},
        {0.125, 6, 2, spaces(2) + "0.12"},
        {2.675, 6, 2, spaces(2) + "2.68"},  // the printed 2.675 is a half, 7 is odd
        {2, 4, 2, spaces(3) + "2"},
        {1.5, 4, 2, spaces(1) + "1.5"},
        {7.0 / 3, 5, 2, spaces(1) + "2.33"},
        {2.5, 3, 0, spaces(2) + "2"},
        {3.5, 3, 0, spaces(2) + "4"},
        {185, 9, 0, spaces(6) + "185"},
        {-1.25, 6, 1, spaces(2) + "-1.2"},
        {-0.01, 4, 1, spaces(3) + "0"},  // no sign on a value that rounds to zero
        {0.0315, 10, 1, spaces(9) + "0"},
        {44.615, 6, 1, spaces(2) + "44.6"},
        {12345.678, 3, 2, "12345.68"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadDecimal(c.value, c.width, c.decimals), c.expected) << c.value;
}

TEST(RoundToDecimals, HalfToEvenOnTheDecimalForm) {
    // 12.45 and 12.55 are halves in their decimal form, so half to even gives 12.4 and 12.6, and
    // 999.96 carries into a new digit as 1000.0.
    EXPECT_DOUBLE_EQ(roundToDecimals(12.45, 1), 12.4);
    EXPECT_DOUBLE_EQ(roundToDecimals(12.55, 1), 12.6);
    EXPECT_DOUBLE_EQ(roundToDecimals(-0.35, 1), -0.4);
    EXPECT_DOUBLE_EQ(roundToDecimals(999.96, 1), 1000.0);
}

TEST(CopyRange, CopiesOnlyTheGivenElements) {
    std::array<int, 7> target{9, 9, 9, 9, 9, 9, 9};
    const std::array<int, 7> source{0, 1, 2, 3, 4, 5, 6};
    // Both ends are included: indices 1 through 5 are copied, and indices 0 and 6 keep their 9s.
    CopyRange(target, source, 1, 5);
    EXPECT_EQ(target, (std::array<int, 7>{9, 1, 2, 3, 4, 5, 9}));
}

}  // namespace
}  // namespace tarnwick
