/*
 * Checks the unit and locale layer used by display code. Units turns stored imperial amounts into
 * the chosen system and back, and gives each one a unit name and a decimal count. Conventions
 * formats dates, numbers and money in a person's date order, decimal point, thousands separator
 * and currency, and reads typed numbers back. Each test builds its own objects and pins exact
 * outputs, so a changed factor, rounding step or separator rule fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "base/conventions.h"
#include "base/day_number.h"
#include "base/units.h"

namespace tarnwick {
namespace {

// Imperial values pass through unchanged. Metric multiplies weights by 0.45359237, areas by
// 0.40468564224 and bulk by 0.90718474, and divides the per-unit prices by the same factors. So
// 130 lb shows as 58.9670081 kg, and 300 per acre shows as 300 / 0.40468564224 per hectare.
TEST(Units, ConvertAtTheExactFactorsAndBack) {
    const Units imperial{UnitSystem::Imperial};
    const Units metric{UnitSystem::Metric};
    EXPECT_EQ(imperial.weight(130), 130);
    EXPECT_EQ(imperial.area(250), 250);
    EXPECT_EQ(imperial.perWeight(1.05), 1.05);
    EXPECT_DOUBLE_EQ(metric.weight(1), 0.45359237);
    EXPECT_DOUBLE_EQ(metric.weight(130), 58.9670081);
    EXPECT_DOUBLE_EQ(metric.area(1), 0.40468564224);
    EXPECT_DOUBLE_EQ(metric.area(250), 101.17141056);
    EXPECT_DOUBLE_EQ(metric.perWeight(1.05), 1.05 / 0.45359237);
    EXPECT_DOUBLE_EQ(metric.bulk(1), 0.90718474);
    EXPECT_DOUBLE_EQ(metric.perBulk(90), 90 / 0.90718474);
    EXPECT_DOUBLE_EQ(metric.perArea(300), 300 / 0.40468564224);
    EXPECT_EQ(imperial.bulk(34), 34);
    EXPECT_EQ(imperial.perArea(300), 300);
    // Each stored* method must invert its display method, within EXPECT_DOUBLE_EQ's tolerance, for
    // values from zero up to a million, so converting for display and back leaves the stored value
    // as it was.
    for (const double stored : {0.0, 0.1, 7.25, 130.0, 250.0, 1e6}) {
        EXPECT_DOUBLE_EQ(metric.storedWeight(metric.weight(stored)), stored);
        EXPECT_DOUBLE_EQ(metric.storedArea(metric.area(stored)), stored);
        EXPECT_DOUBLE_EQ(metric.storedPerWeight(metric.perWeight(stored)), stored);
        EXPECT_DOUBLE_EQ(metric.storedPerArea(metric.perArea(stored)), stored);
        EXPECT_DOUBLE_EQ(metric.storedBulk(metric.bulk(stored)), stored);
        EXPECT_DOUBLE_EQ(metric.storedPerBulk(metric.perBulk(stored)), stored);
    }
    EXPECT_EQ(imperial.weightUnit(), "lb");
    EXPECT_EQ(metric.weightUnit(), "kg");
    EXPECT_EQ(imperial.areaUnit(), "acres");
    EXPECT_EQ(metric.areaUnit(), "ha");
    EXPECT_EQ(imperial.bulkUnit(), "tons");
    EXPECT_EQ(metric.bulkUnit(), "t");
    // Metric adds one decimal to weights and areas (0 becomes 1, 1 becomes 2) but keeps the asked
    // count for price per weight; imperial weights keep the count given.
    EXPECT_EQ(imperial.weightDecimals(0), 0);
    EXPECT_EQ(metric.weightDecimals(0), 1);
    EXPECT_EQ(metric.areaDecimals(1), 2);
    EXPECT_EQ(metric.perWeightDecimals(2), 2);
}

// Names parse without regard to case but print in lower case. A failed parse returns false and
// leaves the output argument untouched, which the last check relies on after the empty name.
TEST(Units, SystemNames) {
    UnitSystem system = UnitSystem::Imperial;
    EXPECT_TRUE(parseUnitSystem("Metric", system));
    EXPECT_EQ(system, UnitSystem::Metric);
    EXPECT_EQ(unitSystemName(system), "metric");
    EXPECT_TRUE(parseUnitSystem("imperial", system));
    EXPECT_EQ(system, UnitSystem::Imperial);
    EXPECT_FALSE(parseUnitSystem("kg", system));
    EXPECT_FALSE(parseUnitSystem("", system));
    EXPECT_EQ(system, UnitSystem::Imperial);
}

TEST(Conventions, DatesAndAmounts) {
    // A default Conventions is month-first with a dollar sign, a point decimal and comma grouping;
    // plain differs only in having the null character as separator, which turns grouping off.
    const Conventions us;
    Conventions european;
    european.dateOrder = DateOrder::DayFirst;
    european.currency = "\xE2\x82\xAC";
    european.decimalPoint = ',';
    european.thousandsSeparator = '.';
    Conventions plain;
    plain.thousandsSeparator = '\0';

    EXPECT_EQ(us.date(dayNumber(2024, 3, 7)), "03/07/2024");
    EXPECT_EQ(european.date(dayNumber(2024, 3, 7)), "07/03/2024");

    struct Case {
        double value;
        int decimals;
        const char* us;
        const char* european;
        const char* plain;
    };
    // Rounding happens before grouping, so 999.5 at no decimals becomes 1,000 and gains a
    // separator. A negative that rounds to zero, such as -0.001 at two decimals, loses its minus
    // sign.
    for (const Case c : {Case{0, 2, "0.00", "0,00", "0.00"}, Case{999.5, 0, "1,000", "1.000", "1000"},
                         Case{1234567.891, 2, "1,234,567.89", "1.234.567,89", "1234567.89"},
                         Case{-1234.5, 1, "-1,234.5", "-1.234,5", "-1234.5"}, Case{-0.001, 2, "0.00", "0,00", "0.00"},
                         Case{123, 0, "123", "123", "123"}}) {
        EXPECT_EQ(us.number(c.value, c.decimals), c.us) << c.value;
        EXPECT_EQ(european.number(c.value, c.decimals), c.european) << c.value;
        EXPECT_EQ(plain.number(c.value, c.decimals), c.plain) << c.value;
    }
    // Money puts the minus sign before the currency and, like number, prints a value that rounds
    // to zero without a sign; 2.3148 rounds to 2,31 in the comma-decimal form.
    EXPECT_EQ(us.money(-1234.5, 2), "-$1,234.50");
    EXPECT_EQ(us.money(-0.001, 2), "$0.00");
    EXPECT_EQ(european.money(2.3148, 2), "\xE2\x82\xAC" "2,31");
    EXPECT_EQ(european.money(-12345, 0), "-\xE2\x82\xAC" "12.345");
}

Conventions separators(char decimalPoint, char thousandsSeparator) {
    Conventions conventions;
    conventions.decimalPoint = decimalPoint;
    conventions.thousandsSeparator = thousandsSeparator;
    return conventions;
}

TEST(Conventions, TypedNumbersReadBackInTheirOwnConventionsOrInTheMachineForm) {
    const Conventions us;
    const Conventions european = separators(',', '.');
    const Conventions french = separators(',', ' ');
    struct Case {
        const char* typed;
        std::optional<double> us, european, french;
    };
    const std::optional<double> none;
    // readNumber tries the person's own form first, then the machine form (point decimal, no
    // grouping). So "1.500" is 1500 where the point groups and 1.5 elsewhere. In the US form a
    // comma only groups exactly three digits, so "1,5" and "12,34" are refused there. Surrounding
    // spaces are trimmed and exponents are read; trailing text or malformed groups give nothing.
    for (const Case c : {
             Case{"1,234.5", 1234.5, none, none},
             Case{"1.234,5", none, 1234.5, none},
             Case{"1 234,5", none, none, 1234.5},
             Case{" 58.9 ", 58.9, 58.9, 58.9},  // the machine form, unambiguous but where "." groups
             Case{"58,9", none, 58.9, 58.9},
             Case{"1,5", none, 1.5, 1.5},        // a comma that cannot group three digits
             Case{"1.500", 1.5, 1500, 1.5},      // the person's own form first
             Case{"1.50", 1.5, 1.5, 1.5},
             Case{"-12,345,678", -12345678, none, none},
             Case{"-12.345.678", none, -12345678, none},
             Case{"1e-05", 1e-05, 1e-05, 1e-05},
             Case{"12,34", none, 12.34, 12.34},
             Case{"1,2,3", none, none, none},
             Case{"1,234,5", none, none, none},
             Case{"1,2,3.4.5", none, none, none},
             Case{"", none, none, none},
             Case{"abc", none, none, none},
             Case{"12 kg", none, none, none},
             Case{",5", none, 0.5, 0.5},
         }) {
        EXPECT_EQ(us.readNumber(c.typed), c.us) << c.typed;
        EXPECT_EQ(european.readNumber(c.typed), c.european) << c.typed;
        EXPECT_EQ(french.readNumber(c.typed), c.french) << c.typed;
    }
    // Each form must read back its own output at three decimals as the value rounded to
    // thousandths, keeping number and readNumber inverse for negatives, zero and grouped millions.
    for (const Conventions* conventions : std::initializer_list<const Conventions*>{&us, &european, &french})
        for (const double value : {-98765.4321, 0.0, 0.05, 1234567.891})
            EXPECT_EQ(conventions->readNumber(conventions->number(value, 3)), std::nearbyint(value * 1000) / 1000)
                << conventions->number(value, 3);

    // usable() refuses a separator equal to the decimal point, as in clash where only the
    // separator became a point, and refuses a letter as decimal point.
    EXPECT_TRUE(us.usable());
    EXPECT_TRUE(european.usable());
    Conventions clash;
    clash.thousandsSeparator = '.';
    EXPECT_FALSE(clash.usable());
    Conventions letter;
    letter.decimalPoint = 'x';
    EXPECT_FALSE(letter.usable());
}

// Whole-number fields read the plain form; a person's thousands separators come out first, and
// only where the person's reading of the number stays the same without them.
TEST(Conventions, ThousandsSeparatorsComeOutOfATypedWholeNumber) {
    const Conventions us;
    const Conventions european = separators(',', '.');
    const Conventions french = separators(',', ' ');
    const Conventions ungrouped = separators('.', '\0');
    struct Case {
        const char* typed;
        const char *us, *european, *french, *ungrouped;
    };
    // Separators come out only when every group after the leading digits has three digits, and the
    // result is then trimmed, so " 1 000 " becomes "1000" in the space-grouping form while a
    // decimal part such as ",5" stays. Input that does not match comes back exactly as typed,
    // spaces included; ungrouped never changes anything.
    for (const Case c : {
             Case{"1,000", "1000", "1,000", "1,000", "1,000"},
             Case{"1.000", "1.000", "1000", "1.000", "1.000"},
             Case{" 1 000 ", " 1 000 ", " 1 000 ", "1000", " 1 000 "},
             Case{"-12 345 678", "-12 345 678", "-12 345 678", "-12345678", "-12 345 678"},
             Case{"1.5", "1.5", "1.5", "1.5", "1.5"},          // the machine form: a fraction, left for the check
             Case{"12,34", "12,34", "12,34", "12,34", "12,34"},  // no groups of three
             Case{"1 000,5", "1 000,5", "1 000,5", "1000,5", "1 000,5"},
             Case{"2004", "2004", "2004", "2004", "2004"},
             Case{"abc", "abc", "abc", "abc", "abc"},
             Case{"", "", "", "", ""},
         }) {
        EXPECT_EQ(us.withoutGrouping(c.typed), c.us) << c.typed;
        EXPECT_EQ(european.withoutGrouping(c.typed), c.european) << c.typed;
        EXPECT_EQ(french.withoutGrouping(c.typed), c.french) << c.typed;
        EXPECT_EQ(ungrouped.withoutGrouping(c.typed), c.ungrouped) << c.typed;
    }
}

}  // namespace
}  // namespace tarnwick
