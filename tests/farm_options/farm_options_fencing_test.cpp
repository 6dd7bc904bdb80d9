/*
 * Tests the fencing advice drawn from the pasture grid and the checks that hold the entered fence
 * lengths to it. computeFencingAdvice sums the Acres cells into a whole total and derives a
 * perimeter plus a minimum and maximum length. The text functions phrase these in feet or, given a
 * metric Wording, in hectares and whole metres. checkFencing and checkOptionsPage read the two
 * length fields of the fixture's form, whose default pastures total 50 acres, and report a failure
 * as one message in the fixture's ui.
 */
#include <gtest/gtest.h>

#include "farm_options/farm_option_checks.h"
#include "farm_options/fencing_advice.h"
#include "farm_options_fixture.h"

namespace tarnwick {
namespace {

using testing::FarmOptionsTest;

// Builds one pasture row per acre text, with the acres in the second cell and row numbers counting
// from 1 in the last cell; the other cells are fixed.
GridRows pasturesOfAcres(std::initializer_list<const char*> acres) {
    GridRows rows;
    int id = 1;
    for (const char* a : acres) rows.push_back({"Pasture", a, "1.5", "85", "65", std::to_string(id++)});
    return rows;
}

TEST(FencingAdvice, FiftyAcresAllowFourteenHundredFiftyToEightThousandEightHundredSixtySixFeet) {
    const FencingAdvice advice = computeFencingAdvice(pasturesOfAcres({"0", "0", "0", "50"}));
    EXPECT_EQ(advice.totalAcres, 50);
    // The 8866.5 noted below is this perimeter times 1.5: 5911 × 1.5 = 8866.5.
    EXPECT_EQ(advice.perimeter, 5911);
    EXPECT_EQ(advice.minimum, 1450);
    EXPECT_EQ(advice.maximum, 8866);  // 8866.5 rounds to the even neighbour
    EXPECT_EQ(pastureAdviceText(advice),
              "You have a total of 50 acres of land, which means you need between 1450 and 8866 feet of total "
              "(temporary + permanent) fencing.");
    EXPECT_EQ(pastureAdviceWhileEditingText(advice),
              "You have a total of 50 acres of land, which means you need between 1450 and 8866 feet of temporary "
              "and permanent fencing.");
    // The suggested permanent length is the maximum and the suggested temporary length is the
    // minimum.
    EXPECT_EQ(suggestedPermanentText(advice), "(suggested: 8866)");
    EXPECT_EQ(suggestedTemporaryText(advice), "(suggested: 1450)");
    EXPECT_EQ(fenceLengthToolTip(advice),
              "range: 1450 and 8866 of total fencing feet (based on the total size of your pastures)");
}

// 50 acres are 20.2 ha; 1450 ft are 441.96 m, shown 442 (up, so that 442 m typed passes); 8866 ft are
// 2702.36 m, shown 2702 (down, likewise).
TEST(FencingAdvice, InMetricSpeaksHectaresAndWholeMetresWithinTheBoundsAsThePersonTypesNumbers) {
    const FencingAdvice advice = computeFencingAdvice(pasturesOfAcres({"0", "0", "0", "50"}));
    // Only the decimal point and the thousands separator differ from the point wording, so 20.2
    // hectares becomes 20,2 while the whole metres carry no separator.
    Wording comma{Units{UnitSystem::Metric}, {}};
    comma.conventions.decimalPoint = ',';
    comma.conventions.thousandsSeparator = ' ';
    const Wording point{Units{UnitSystem::Metric}, {}};
    EXPECT_EQ(pastureAdviceText(advice, point),
              "You have a total of 20.2 hectares of land, which means you need between 442 and 2702 metres of total "
              "(temporary + permanent) fencing.");
    EXPECT_EQ(pastureAdviceWhileEditingText(advice, comma),
              "You have a total of 20,2 hectares of land, which means you need between 442 and 2702 metres of "
              "temporary and permanent fencing.");
    EXPECT_EQ(suggestedPermanentText(advice, comma), "(suggested: 2702)");
    EXPECT_EQ(suggestedTemporaryText(advice, comma), "(suggested: 442)");
    EXPECT_EQ(fenceLengthToolTip(advice, comma),
              "range: 442 and 2702 of total fencing metres (based on the total size of your pastures)");
    // A thousands separator would make the figure one a person could not type back as it stands.
    EXPECT_EQ(pastureAdviceText(computeFencingAdvice(pasturesOfAcres({"10000"}))),
              "You have a total of 10000 acres of land, which means you need between 1450 and 125400 feet of total "
              "(temporary + permanent) fencing.");
}

// A cell that does not read as a number adds nothing to the running sum.
TEST(FencingAdvice, TheRunningSumIsRoundedAndCellsBeingTypedCountAsNothing) {
    // 0.5 -> 0, 0 + 1.5 -> 2, 2 + 0.5 -> 2: each sum rounded half to even.
    EXPECT_EQ(computeFencingAdvice(pasturesOfAcres({"0.5", "1.5", "0.5"})).totalAcres, 2);
    // "1x", an empty cell and a lone minus sign each add nothing, so the total stays 10.
    EXPECT_EQ(computeFencingAdvice(pasturesOfAcres({"10", "1x", "", "-"})).totalAcres, 10);
    // A negative total gives a perimeter and a maximum of 0 rather than a negative range.
    const FencingAdvice negative = computeFencingAdvice(pasturesOfAcres({"-30"}));
    EXPECT_EQ(negative.perimeter, 0);
    EXPECT_EQ(negative.maximum, 0);
}

TEST_F(FarmOptionsTest, TheDefaultFencingPassesAndTheTotalMustLieWithinTheAdvice) {
    EXPECT_EQ(checkFencing(ui, form), CheckResult::Passed);  // 1800 + 400 for 50 acres

    const std::string allowed =
        "\nYou must have between 1450 and 8866 feet of total fencing\nfor the amount of pasture you have selected.";
    const std::string tooLittle = "You don't have enough total fencing for the total size of your pasture." + allowed;
    const std::string tooMuch = "You have too much total fencing for the total size of your pasture." + allowed;
    struct Case {
        const char* permanent;
        const char* temporary;
        std::string message;  // empty when the check passes
    };
    // 1049.5 rounds half to even to 1050, so the sum is exactly 1450 and passes, while 1049 +
    // 400.4 rounds to 1449 and fails. 8466 + 400 is 8866 and passes, but 8467 + 400 is 8867 and
    // fails, so both bounds are inclusive. A length that is not a number fails with its own
    // message instead of the range message.
    const Case cases[] = {
        {"1049.5", "400", ""},  // 1050 + 400 = 1450
        {"1049", "400.4", tooLittle},
        {"8466", "400", ""},
        {"8467", "400", tooMuch},
        {"x", "400", "You must have a valid number for the length of permanent fencing."},
        {"1800", "", "You must have a valid number for the length of temporary fencing."},
    };
    for (const Case& c : cases) {
        form.setText("permanentFencingLength", c.permanent);
        form.setText("TemporaryFencingLength", c.temporary);
        // Messages are cleared each round so that the size check sees only this case's message.
        ui.messages.clear();
        const CheckResult result = checkFencing(ui, form);
        EXPECT_EQ(result, c.message.empty() ? CheckResult::Passed : CheckResult::Failed)
            << c.permanent << " + " << c.temporary;
        if (c.message.empty()) continue;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    }
}

// 442 m is 1450.13 ft and 2702 m is 8864.83 ft, both inside 1450 to 8866 ft, so typing the shown
// figures passes; 441.5 m (1448.49 ft) and 2703 m (8868.11 ft) fall outside.
TEST_F(FarmOptionsTest, InMetricTheBoundsShownPassAndTheMessagesSpeakMetres) {
    form.units = Units{UnitSystem::Metric};
    // The form holds feet: 442 m and 2702 m typed, as the dialog hands them on.
    struct Case {
        double permanentMetres, temporaryMetres;
        CheckResult result;
    };
    for (const Case c : {Case{300, 142, CheckResult::Passed}, Case{2302, 400, CheckResult::Passed},
                         Case{300, 141.5, CheckResult::Failed}, Case{2303, 400, CheckResult::Failed}}) {
        // std::to_string writes six decimals, so the feet keep their fraction; for example, 142 m
        // becomes "465.879265".
        form.setText("permanentFencingLength", std::to_string(c.permanentMetres / 0.3048));
        form.setText("TemporaryFencingLength", std::to_string(c.temporaryMetres / 0.3048));
        ui.messages.clear();
        EXPECT_EQ(checkFencing(ui, form), c.result) << c.permanentMetres << " + " << c.temporaryMetres;
    }
    // The only message left comes from the last case, 2303 + 400, which is too much fencing.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "You have too much total fencing for the total size of your pasture.\nYou must have between 442 and "
              "2702 metres of total fencing\nfor the amount of pasture you have selected.");
}

// With 1.4 acres every length listed fails, including 0 and the 1450 minimum that passes at 50
// acres.
TEST_F(FarmOptionsTest, UnderTwoAcresNoFencingPasses) {
    form.pastures = pasturesOfAcres({"1.4"});
    for (const char* permanent : {"0", "1000", "1050", "1254", "1450", "5000"}) {
        form.setText("permanentFencingLength", permanent);
        form.setText("TemporaryFencingLength", "0");
        EXPECT_EQ(checkFencing(ui, form), CheckResult::Failed) << permanent;
    }
}

// The page check only asks that both lengths read as numbers: "lots" fails with the page's own
// wording, while 100000, far above the 8866 maximum, passes.
TEST_F(FarmOptionsTest, TheFencingPageWantsNumbersForBothLengthsInItsOwnWords) {
    form.setText("TemporaryFencingLength", "lots");
    EXPECT_EQ(checkOptionsPage(session, data.general, OptionsPage::Fencing, form), CheckResult::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "You must have between 1450 and 8866 feet of\rof temporary fencing for the total amount of pasture\r"
              "you have selected.");
    // The page check leaves the total to OK.
    form.setText("TemporaryFencingLength", "100000");
    EXPECT_EQ(checkOptionsPage(session, data.general, OptionsPage::Fencing, form), CheckResult::Passed);
}

}  // namespace
}  // namespace tarnwick
