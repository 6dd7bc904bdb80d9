/*
 * These tests cover the checks on the farm options pages. They check the number parser, the way
 * numbers are written back as plain decimals, the small tolerance at range bounds, and the range
 * messages whose Min and Max are filled in. The FarmOptionsTest fixture supplies a session with a
 * project database, the loaded option data, an editable form and a ScriptedUi that records each
 * message box. Whole pages, the pasture grid (whose limits come from its own table rows) and the
 * equipment and expense grids are each expected to stop at the first failure with exactly one
 * message.
 */
#include <gtest/gtest.h>

#include <string>

#include "farm_options/farm_option_checks.h"
#include "base/number_text.h"
#include "farm_options_fixture.h"

namespace tarnwick {
namespace {

using testing::FarmOptionsTest;
using testing::ScriptedUi;

// Spaces around the number, a sign, a bare leading or trailing point and an exponent are accepted.
// Empty text, hex, inf and nan, commas, trailing letters, overflow to infinity and a space after
// the sign are rejected.
TEST(ParseNumber, PlainDecimalNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12},      {" -0.5 ", -0.5},  {"+3.", 3},       {".25", 0.25},     {"1e-05", 1e-05},
        {"2E+3", 2000},  {"0.000005", 5e-6}, {"", {}},         {" ", {}},         {".", {}},
        {"-", {}},       {"1.2.3", {}},     {"1e", {}},       {"e5", {}},        {"inf", {}},
        {"nan", {}},     {"0x10", {}},      {"1,5", {}},      {"12abc", {}},     {"$5", {}},
        {"1e999", {}},   {"- 1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(PlainDecimalText, NeverUsesAnExponent) {
    EXPECT_EQ(plainDecimalText(100000), "100000");
    EXPECT_EQ(plainDecimalText(0.0001), "0.0001");
    // 40 / 100.0 is not exactly 0.4 in binary, yet it is printed in its shortest plain form.
    EXPECT_EQ(plainDecimalText(40 / 100.0), "0.4");
    EXPECT_EQ(plainDecimalText(-0.0), "0");
    // The string is five UTF-8 bytes but four characters, so characterCount counts characters, not
    // bytes.
    EXPECT_EQ(characterCount("Caf\xC3\xA9"), 4u);
}

TEST(IsInRange, AllowsOneHundredThousandthBeyondTheBounds) {
    // The tolerance is 0.00001 either side: 0.099995 lies within it, while 0.0999 is 0.0001 out.
    EXPECT_TRUE(isInRange("0.099995", 0.1, 2));  // 0.000005 below Min
    EXPECT_FALSE(isInRange("0.0999", 0.1, 2));   // 0.0001 below Min
    EXPECT_TRUE(isInRange("2.000005", 0.1, 2));
    EXPECT_FALSE(isInRange("2.0001", 0.1, 2));
    EXPECT_TRUE(isInRange(" 1 ", 0.1, 2));
    EXPECT_FALSE(isInRange("one", 0.1, 2));
    EXPECT_FALSE(isInRange("", 0, 10));
}

TEST(ShowRangeMessage, FillsTheBoundsRoundedToTwoDecimalsUnderItsOwnTitle) {
    ScriptedUi ui;
    // Every Min and Max is replaced, including the bare words, and a $ before one stays as literal
    // text.
    showRangeMessage(ui, "between $Min and $Max per pound. Max again, Min again", 0.1, 2);
    showRangeMessage(ui, "Min to Max", 0.125, 2.375);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "between $0.1 and $2 per pound. 2 again, 0.1 again");
    EXPECT_EQ(ui.messages[0].title, "Option out of range");
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(ui.messages[1].text, "0.12 to 2.38");  // halves to the even neighbour
}

TEST_F(FarmOptionsTest, EveryPageOfTheDefaultsPasses) {
    for (int tab = 0; tab < kOptionsPageCount; ++tab)
        EXPECT_EQ(checkOptionsPage(session, data.general, pageAt(tab), form), CheckResult::Passed) << tab;
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FarmOptionsTest, ARangeMessageShowsTheBoundsInDisplayUnits) {
    struct Case {
        const char* column;
        const char* text;
        OptionsPage page;
        const char* message;
    };
    // Each value lies just outside its range, for example 0.9 under DailyDDM's minimum of 1,
    // 90.0001 beyond 90 by more than the tolerance, and x, which is not a number. The message
    // texts are compared exactly as the checks produce them.
    const Case cases[] = {
        {"PriceFleece", "2.5", OptionsPage::Flocks,
         "The price of fleece must must be\nbetween $0.1 and $2 per pound."},
        {"DailyDDM", "0.9", OptionsPage::Feed, "Pounds of daily DDM fed to sheep must be\nbetween 1 and 5 per sheep."},
        {"CapitalRepairs", "-1", OptionsPage::Expenses,
         "The price for capital repairs must be\nbetween 0% and 100% of your capital investment per year"},
        {"EquipmentInterestRate", "x", OptionsPage::Equipment,
         "You must have an interest rate for financed\nequipment between %5 and %20."},
        {"HothouseLambsPrice", "90.0001", OptionsPage::Flocks,
         "The price for hot house lambs\nmust be between $30 and $90 per head"},
        {"TemporaryFencingCost", "0.09", OptionsPage::Fencing,
         "The price for for temporary fencing\nmust be between $0.1 and $1.5 per foot"},
    };
    for (const Case& c : cases) {
        // Each case edits a fresh copy of the form, so only one field is out of range at a time.
        FarmOptionsForm edited = form;
        edited.setText(c.column, c.text);
        ui.messages.clear();
        EXPECT_EQ(checkOptionsPage(session, data.general, c.page, edited), CheckResult::Failed) << c.column;
        ASSERT_EQ(ui.messages.size(), 1u) << c.column;
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].title, "Option out of range");
    }
}

TEST_F(FarmOptionsTest, APageStopsAtItsFirstFailureInCheckOrder) {
    // The building interest rate is checked before the percentage financed, though shown after it.
    form.setText("BuildingPercentageFinanced", "101");
    form.setText("BuildingInterestRate", "21");
    EXPECT_EQ(checkOptionsPage(session, data.general, OptionsPage::Buildings, form), CheckResult::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "You must have an interest rate for financed\nbuildings between %5 and %20.");
}

TEST_F(FarmOptionsTest, TheFarmNameMustHaveOneToFiftyCharacters) {
    // Both an empty name and one of 51 characters fail, under the program's title rather than the
    // range title, while 50 characters pass below.
    for (const std::string& name : {std::string(), std::string(51, 'x')}) {
        form.setText("FarmName", name);
        ui.messages.clear();
        EXPECT_EQ(checkOptionsPage(session, data.general, OptionsPage::Farm, form), CheckResult::Failed);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Your Farm Name must be between 1 and 50 characters long.");
        EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
        EXPECT_EQ(ui.messages[0].title, "Tarnwick");
    }
    form.setText("FarmName", std::string(50, 'x'));
    EXPECT_EQ(checkOptionsPage(session, data.general, OptionsPage::Farm, form), CheckResult::Passed);
}

TEST_F(FarmOptionsTest, PastureRowsAreCheckedAgainstTheirOwnStoredRanges) {
    // Only the stored row with PastureID 4 has its maximum lowered, so 61 acres fails in row 3 and
    // still passes in row 0 under that row's own maximum.
    session.projectDb.Execute("UPDATE FarmOptionsPasture SET PastureSizeMax = 60 WHERE PastureID = 4");
    struct Case {
        int row;
        int cell;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, pasture_cell::Name, "", "The name of each pasture must be between 50 and 0 characters long."},
        {3, pasture_cell::Acres, "61", "The number of acres for all pastures must be\nbetween $0 and $60"},
        {0, pasture_cell::Acres, "61", ""},
        {1, pasture_cell::Hay, "5.1", "The hay equivilant for all pastures must be\nbetween 0.5 and 5 tons"},
        {2, pasture_cell::PastureDdm, "39", "The DDM value for all pastures must be\nbetween %40 and %90"},
        {2, pasture_cell::HayDdm, "81", "The DDM value hay in row 3 must be\nbetween %40 and %80"},
    };
    for (const Case& c : cases) {
        GridRows pastures = data.pastures;
        pastures[c.row][c.cell] = c.text;
        ui.messages.clear();
        const CheckResult result = checkPastureGrid(session, pastures);
        // A case with an empty message is expected to pass and raise no message.
        if (std::string(c.message).empty()) {
            EXPECT_EQ(result, CheckResult::Passed) << c.row << "," << c.cell;
            continue;
        }
        EXPECT_EQ(result, CheckResult::Failed) << c.message;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
    }
}

TEST_F(FarmOptionsTest, APastureWithoutItsDatabaseRowReportsTheTableError) {
    // With one pasture's stored row gone, its limits cannot be read, so the check fails with an
    // error rather than a range warning.
    session.projectDb.Execute("DELETE FROM FarmOptionsPasture WHERE PastureID = 2");
    EXPECT_EQ(checkPastureGrid(session, data.pastures), CheckResult::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    // rfind from position 0 returns 0 only when the message begins with this text, so this is a
    // prefix test.
    EXPECT_EQ(ui.messages[0].text.rfind("ERROR There has been an error opening the FarmOptionsPasture table.\n\n", 0),
              0u);
}

TEST_F(FarmOptionsTest, EquipmentAndExpenseCellsNameTheirRow) {
    const std::string longKind(51, 'k');
    struct Case {
        OptionsGrid grid;
        int cell;
        const char* text;
        const char* message;
    };
    // Every case edits the second row, index 1, and the message calls it row 2. Text that is not a
    // number and a negative value give different messages, and 1O0 holds a letter O.
    const Case cases[] = {
        {OptionsGrid::Equipment, equipment_cell::Item, "",
         "The item type of equipment row 2 must be between 1 and 50 characters long."},
        {OptionsGrid::Equipment, equipment_cell::Kind, longKind.c_str(),
         "The make or kind of equipment in row 2 must be between 1 and 50 characters long."},
        {OptionsGrid::Equipment, equipment_cell::Cost, "lots",
         "The cost of a piece of equipment in row 2\nmust be a valid number"},
        {OptionsGrid::Equipment, equipment_cell::Cost, "-0.5",
         "The cost of a piece of equipment in row 2\nmust be greater than or equal to 0"},
        {OptionsGrid::Equipment, equipment_cell::Number, "",
         "The number of pieces of equipment in row 2\nmust be a valid number"},
        {OptionsGrid::Equipment, equipment_cell::Number, "-1",
         "The number of pieces of equipment in row 2\nmust be greater than or equal to 0"},
        {OptionsGrid::Expenses, expense_cell::Name, "",
         "The name of the user expense in row 2 must be between 1 and 50 characters long."},
        {OptionsGrid::Expenses, expense_cell::Cost, "1O0",
         "The annual cost of the user expense in row 2\nmust be a valid number"},
        {OptionsGrid::Expenses, expense_cell::Cost, "-3",
         "The annual cost of the user expense in row 2\nmust be greater than or equal to 0"},
    };
    for (const Case& c : cases) {
        GridRows rows = c.grid == OptionsGrid::Equipment ? data.equipment : data.expenses;
        rows[1][c.cell] = c.text;
        ui.messages.clear();
        const CheckResult result =
            c.grid == OptionsGrid::Equipment ? checkEquipmentGrid(ui, rows) : checkExpenseGrid(ui, rows);
        EXPECT_EQ(result, CheckResult::Failed) << c.message;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    }
    // A cost of exactly 0 passes, so the lower bound is inclusive.
    data.equipment[0][equipment_cell::Cost] = "0";
    EXPECT_EQ(checkEquipmentGrid(ui, data.equipment), CheckResult::Passed);
}

TEST_F(FarmOptionsTest, EquipmentAndExpensePagesCheckTheirGridFirst) {
    form.equipment[0][equipment_cell::Item] = "";
    form.setText("EquipmentPercentageFinanced", "500");
    // The grid is checked first, so the empty item is reported and the out-of-range percentage
    // never is.
    EXPECT_EQ(checkOptionsPage(session, data.general, OptionsPage::Equipment, form), CheckResult::Failed);
    form.expenses[0][expense_cell::Name] = "";
    form.setText("HiredLaborHours", "-5");
    EXPECT_EQ(checkOptionsPage(session, data.general, OptionsPage::Expenses, form), CheckResult::Failed);
    // Both pages report their grid's row 1, which is row index 0.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "The item type of equipment row 1 must be between 1 and 50 characters long.");
    EXPECT_EQ(ui.messages[1].text, "The name of the user expense in row 1 must be between 1 and 50 characters long.");
}

TEST_F(FarmOptionsTest, ToolTipsGiveTheRangeInDisplayUnits) {
    auto tip = [&](std::string_view column) { return fieldToolTip(*findOptionField(column), data.general); };
    // Dollar and percent signs come before the numbers, and a field with no range, as
    // permanentFencingLength here, has an empty tip.
    EXPECT_EQ(tip("FarmName"), "range: 1 to 50 characters");
    EXPECT_EQ(tip("PriceFleece"), "range: $0.1 to $2 per pound");
    EXPECT_EQ(tip("LandTaxes"), "range: $5 to $50 per acre");
    EXPECT_EQ(tip("CapitalRepairs"), "range: %0 to %100 of capital investment per year");
    EXPECT_EQ(tip("LandInterestRate"), "range: %5 to %20");
    EXPECT_EQ(tip("HiredLaborHours"), "range: 0 to 100000 hours");
    EXPECT_EQ(tip("DailyDDM"), "range: 1 to 5 pounds per ewe");
    EXPECT_EQ(tip("LambingBuildingCost"), "range: $5 to $20 per square foot");
    EXPECT_EQ(tip("permanentFencingLength"), "");
}

TEST_F(FarmOptionsTest, FieldsShowTheStoredValueInDisplayUnits) {
    auto shown = [&](std::string_view column) { return fieldDisplayText(*findOptionField(column), data.general); };
    EXPECT_EQ(shown("FarmName"), "Quillon University Teaching and Research Center");
    EXPECT_EQ(shown("permanentFencingCost"), "0.4");
    EXPECT_EQ(shown("IntermediateLambsPrice"), "1.1");
    EXPECT_EQ(shown("GrainMixPerPoundGain"), "3.5");
    EXPECT_EQ(shown("HothouseLambsPrice"), "65");
    EXPECT_EQ(shown("LambingBuildingSize"), "2500");

    session.projectDb.Execute("UPDATE FarmOptionsGeneral SET EweGrainMixLactating = 3");
    // The options are reloaded after the database update, so the displayed 3 comes from the stored
    // value.
    const FarmOptionsData reloaded = *loadFarmOptions(session);
    EXPECT_EQ(fieldDisplayText(*findOptionField("EweGrainMixLactating"), reloaded.general), "3");
    EXPECT_EQ(fieldDisplayText(*findOptionField("EweGrainMixBreeding"), reloaded.general), "1");
}

}  // namespace
}  // namespace tarnwick
