/*
 * Tests converting option figures between the imperial units the store keeps and the metric units
 * shown, and between the machine decimal form and a person's own separators. optionQuantity picks
 * a field's kind of quantity, shownOptionValue and imperialOptionValue convert numbers,
 * shownOptionText and imperialOptionText convert texts, and messageInUnits renames the units in
 * range messages.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/number_text.h"
#include "farm_options/option_units.h"

namespace tarnwick {
namespace {

constexpr Units kMetric{UnitSystem::Metric};

// Pairs a field with the factor that turns its imperial figure into metric and with the number of
// decimals its stored figure keeps.
struct QuantityCase {
    const char* column;
    double imperialToMetric;  // the exact factor
    int imperialDecimals;     // as the store keeps the figure
};

constexpr double kLb = 0.45359237;
constexpr double kAcre = 0.40468564224;
// A short ton of 2000 lb expressed in tonnes, which is 0.90718474.
constexpr double kTon = 2000 * kLb / 1000;
constexpr double kFoot = 0.3048;
constexpr double kSquareFoot = 0.09290304;

// Prices per unit use the inverse factor: 1 $/lb is 1/0.45359237 ≈ 2.2046 $/kg.
const QuantityCase kCases[] = {
    {"FarmValue", 1 / kAcre, 0},      {"CullEwePrice", 1 / kLb, 2},      {"EweGrainMixBreeding", kLb, 0},
    {"DailyDDM", kLb, 1},             {"HayPurchased", kTon, 0},         {"PriceSoldHay", 1 / kTon, 0},
    {"PastureSize", kAcre, 0},        {"HayEquivilant", kTon / kAcre, 2},
    {"LambingBuildingSize", kSquareFoot, 0},   {"StorageShedCost", 1 / kSquareFoot, 2},
    {"permanentFencingLength", kFoot, 0},      {"TemporaryFencingCost", 1 / kFoot, 2},
};

TEST(OptionUnits, ConvertAtTheExactFactorsAndEveryStoredFigureComesBackAsItWas) {
    for (const QuantityCase& option : kCases) {
        const OptionQuantity quantity = optionQuantity(option.column);
        ASSERT_NE(quantity, OptionQuantity::Plain) << option.column;
        EXPECT_DOUBLE_EQ(shownOptionValue(quantity, 3, kMetric), 3 * option.imperialToMetric) << option.column;
        EXPECT_DOUBLE_EQ(imperialOptionValue(quantity, 3 * option.imperialToMetric, kMetric), 3) << option.column;
        const double step = std::pow(10.0, -option.imperialDecimals);
        // Every stored figure over 5000 steps (for example 0.00 to 50.00 at two decimals) must
        // survive the trip imperial → shown metric text → imperial text and land on the same step,
        // so the shown text keeps enough digits.
        for (int steps = 0; steps <= 5000; ++steps) {
            const double stored = steps * step;
            const std::string shown = shownOptionText(option.column, plainDecimalText(stored),
                                                      option.imperialDecimals, kMetric);
            const double back = *parseNumber(imperialOptionText(option.column, shown, kMetric));
            ASSERT_EQ(std::nearbyint(back / step), steps) << option.column << " " << stored << " shown " << shown;
        }
    }
}

TEST(OptionUnits, ImperialTextsAndPlainOptionsStayAsTheyAre) {
    // With imperial units the text is unchanged; in metric, a field with no quantity stays as it
    // is, and so does text that is not a number.
    EXPECT_EQ(shownOptionText("CullEwePrice", "0.45", 2, Units{}), "0.45");
    EXPECT_EQ(imperialOptionText("CullEwePrice", "0.45", Units{}), "0.45");
    EXPECT_EQ(shownOptionText("ShearingCost", "3.5", 2, kMetric), "3.5");
    EXPECT_EQ(shownOptionText("CullEwePrice", "abc", 2, kMetric), "abc");
    EXPECT_EQ(imperialOptionText("CullEwePrice", "", kMetric), "");
}

TEST(OptionUnits, FiguresAreWrittenAndReadWithThePersonsDecimalSeparator) {
    Conventions comma;
    comma.decimalPoint = ',';
    comma.thousandsSeparator = '.';
    EXPECT_EQ(shownOptionText("CullEwePrice", "0.45", 2, Units{}, comma), "0,45");
    // 0.45 $/lb is 0.992 $/kg, shown to two decimals with a comma.
    EXPECT_EQ(shownOptionText("CullEwePrice", "0.45", 2, kMetric, comma), "0,99");
    EXPECT_EQ(shownOptionText("FarmValue", "1500", 0, Units{}, comma), "1500");  // typed back as it stands
    // 2000 ft² is 185.806 m², shown as 185,81 even though the stored figure has no decimals.
    EXPECT_EQ(shownOptionText("LambingBuildingSize", "2000", 0, kMetric, comma), "185,81");
    EXPECT_EQ(imperialOptionText("CullEwePrice", "0,45", Units{}, comma), "0.45");
    EXPECT_EQ(imperialOptionText("ShearingCost", "3,5", kMetric, comma), "3.5");
    // With '.' as the thousands separator "1.500" reads as 1500, yet "3.25" below is still read as
    // 3.25.
    EXPECT_EQ(imperialOptionText("FarmValue", "1.500", Units{}, comma), "1500");
    EXPECT_EQ(imperialOptionText("ShearingCost", "3.25", Units{}, comma), "3.25");  // the machine form
    EXPECT_EQ(*parseNumber(imperialOptionText("CullEwePrice", "0,99", kMetric, comma)), 0.99 * kLb);
    // Text that is not a single number, including extra commas or a trailing unit, gives nothing
    // that parses.
    for (const char* bad : {"abc", "", "1,2,3", "3,5 kg"})
        EXPECT_FALSE(parseNumber(imperialOptionText("CullEwePrice", bad, kMetric, comma))) << bad;
}

TEST(OptionUnits, RangeMessagesNameTheMetricUnits) {
    // Only the unit words change; the $Min and $Max placeholders and the other words stay as they
    // are.
    EXPECT_EQ(messageInUnits("between $Min and $Max per pound", kMetric), "between $Min and $Max per kg");
    EXPECT_EQ(messageInUnits("between Min and Max pounds per day", kMetric), "between Min and Max kg per day");
    EXPECT_EQ(messageInUnits("between $Min and $Max per acre", kMetric), "between $Min and $Max per hectare");
    EXPECT_EQ(messageInUnits("between $Min and $Max per ton.", kMetric), "between $Min and $Max per tonne.");
    for (const auto& [imperial, metric] : {std::pair{"and Max square feet.", "and Max square metres."},
                                           std::pair{"$Max square foot.", "$Max square metre."},
                                           std::pair{"$Max per square foot.", "$Max per square metre."},
                                           std::pair{"$Max per foot", "$Max per metre"}})
        EXPECT_EQ(messageInUnits(imperial, kMetric), metric);
    EXPECT_EQ(messageInUnits("between $Min and $Max per pound", Units{}), "between $Min and $Max per pound");
}

}  // namespace
}  // namespace tarnwick
