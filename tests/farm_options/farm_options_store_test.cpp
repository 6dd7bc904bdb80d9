/*
 * Tests loading and saving the farm options tables through the FarmOptionsTest fixture, which
 * loads the default project and fills a form with what the dialog would show. Most tests change
 * the form, call saveFarmOptions, and compare tables through dump. Each dumped cell carries its
 * kind, so an integer written back as a double shows up as a change. Load faults are made by
 * damaging a table before loadFarmOptions, which then gives no data and shows one message.
 */
#include <gtest/gtest.h>

#include "db/farm_options.h"
#include "farm_options_fixture.h"

namespace tarnwick {
namespace {

using testing::FarmOptionsTest;

// These are the four tables the options live in, listed in the order allTables dumps them.
constexpr const char* kOptionTables[] = {"FarmOptionsGeneral", "FarmOptionsPasture", "FarmOptionsEquipment",
                                         "UserExpenses"};

class FarmOptionsStoreTest : public FarmOptionsTest {
protected:
    // Each table's name is followed by its dump, so a change in any of the four tables changes the
    // whole text.
    std::string allTables() {
        std::string text;
        for (const char* table : kOptionTables) text += std::string(table) + "\n" + dump(table);
        return text;
    }
    Value stored(const std::string& sql) { return session.projectDb.scalar(sql); }
};

// Grid rows are text cells, with numbers as shown and the row number in the last cell; for
// example, the fourth pasture holds 50 acres.
TEST_F(FarmOptionsStoreTest, LoadingShowsGridsInDisplayUnitsWithTheirRowNumbers) {
    ASSERT_EQ(data.pastures.size(), 4u);
    EXPECT_EQ(data.pastures[0], (std::vector<std::string>{"White clover and Timothy mixture", "0", "1.5", "75", "65", "1"}));
    EXPECT_EQ(data.pastures[3][pasture_cell::Acres], "50");
    EXPECT_EQ(data.equipment[0], (std::vector<std::string>{"Tractor", "Farmall M", "3000", "1", "1"}));
    EXPECT_EQ(data.expenses[4], (std::vector<std::string>{"Telephone and electricity", "150", "5"}));
    EXPECT_TRUE(ui.messages.empty());
}

// Saving the form built from the loaded data must leave every table identical, kinds included, so
// display conversion and scaling must round-trip exactly.
TEST_F(FarmOptionsStoreTest, SavingWhatWasShownWritesBackExactlyTheStoredValues) {
    const std::string before = allTables();
    EXPECT_TRUE(saveFarmOptions(session, form));
    EXPECT_EQ(allTables(), before);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FarmOptionsStoreTest, NumbersAreRoundedHalfToEvenAndScaledBack) {
    struct Case {
        const char* column;
        const char* typed;
        long long stored;
    };
    // Each typed figure is scaled to its stored integer and rounded half to even: 1.234 × 100 =
    // 123.4 → 123, 3.25 × 10 = 32.5 → 32, 3.35 × 10 = 33.5 → 34, 300.5 → 300 and 301.5 → 302. A
    // tiny negative stores as integer 0, and exponent form is read, so "1e0" gives 10.
    const Case cases[] = {
        {"IntermediateLambsPrice", "1.234", 123}, {"DailyDDM", "3.25", 32},      {"GrainMixPerPoundGain", "3.35", 34},
        {"FarmValue", "300.5", 300},             {"FarmValue", "301.5", 302},   {"PriceFleece", "0.305", 30},
        {"HothouseLambsPrice", "65.5", 66},      {"HothouseLambsPrice", "64.499", 64},
        {"HothouseLambsPrice", "64.495", 64},    {"LivestockRegistrationNum", "-0.000005", 0},
        {"PriceFleece", "0.285", 28},            {"CullRamPrice", "0.115", 12},  {"DailyDDM", "1e0", 10},
    };
    for (const Case& c : cases) {
        form.setText(c.column, c.typed);
        // The same form is saved each round with one more field changed, so earlier cases stay in
        // what is stored.
        ASSERT_TRUE(saveFarmOptions(session, form)) << c.column;
        const Value value = stored("SELECT " + std::string(c.column) + " FROM FarmOptionsGeneral");
        // The stored kind must stay integer and must not become a rounded double.
        EXPECT_TRUE(value.isInteger()) << c.column << " " << c.typed;
        EXPECT_EQ(value.toInt64(), c.stored) << c.column << " " << c.typed;
    }
}

TEST_F(FarmOptionsStoreTest, TypedTextsAreStoredAsTyped) {
    // Quotes, apostrophes, ampersands, UTF-8 bytes and text shaped like SQL must all come back
    // unchanged after a save and reload.
    const std::string farmName = "He said \"Baa\" & 'Moo'";
    form.setText("FarmName", farmName);
    form.pastures[0][pasture_cell::Name] = "North \"field\"; DROP TABLE Ewes; --";
    form.equipment[1][equipment_cell::Item] = "O'Brien's mower";
    form.equipment[1][equipment_cell::Kind] = "\"Deluxe\"";
    form.expenses[2][expense_cell::Name] = "Caf\xC3\xA9 & \"stuff\"";
    // Grid numbers are rounded half to even like the general fields: 2.345 stores as 234 and
    // 2500.5 as 2500.
    form.pastures[1][pasture_cell::Hay] = "2.345";
    form.equipment[1][equipment_cell::Cost] = "2500.5";
    ASSERT_TRUE(saveFarmOptions(session, form));

    const FarmOptionsData reloaded = *loadFarmOptions(session);
    EXPECT_EQ(reloaded.general.farmName, farmName);
    EXPECT_EQ(reloaded.pastures[0][pasture_cell::Name], "North \"field\"; DROP TABLE Ewes; --");
    EXPECT_EQ(reloaded.equipment[1][equipment_cell::Item], "O'Brien's mower");
    EXPECT_EQ(reloaded.equipment[1][equipment_cell::Kind], "\"Deluxe\"");
    EXPECT_EQ(reloaded.expenses[2][expense_cell::Name], "Caf\xC3\xA9 & \"stuff\"");
    EXPECT_EQ(stored("SELECT HayEquivilant FROM FarmOptionsPasture WHERE PastureID = 2").toInt(), 234);
    EXPECT_EQ(stored("SELECT EquipmentCost FROM FarmOptionsEquipment WHERE EquipmentID = 2").toInt(), 2500);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM Ewes").toInt(), 0);  // the table is still there
}

TEST_F(FarmOptionsStoreTest, AFailingSaveShowsTheSaveMessageAndWritesNothing) {
    const std::string before = allTables();
    form.setText("FarmName", "Changed");
    // A fencing length of three billion makes the save fail with an Overflow message, and the
    // FarmName change in the same form is not stored either.
    form.setText("permanentFencingLength", "3000000000");
    EXPECT_FALSE(saveFarmOptions(session, form));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_EQ(ui.messages[0].text,
              "There has been an error saving information to the database.\n"
              "You may need to clik on 'Reset Options...' from the 'Tools' menu\n"
              "to reset these options to their default values.\n\nOverflow");

    form.setText("permanentFencingLength", "1800");
    // Dropping UserExpenses makes a later table's write fail. FarmName still holds its default
    // afterwards, so the general table's change is not kept, and a second message is shown.
    session.projectDb.Execute("DROP TABLE UserExpenses");
    EXPECT_FALSE(saveFarmOptions(session, form));
    EXPECT_EQ(stored("SELECT FarmName FROM FarmOptionsGeneral").toText(), std::string(kDefaultFarmName));
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(FarmOptionsStoreTest, AddedRowsGetTheirNumberAndAreGoneAtTheNextOpeningUnlessNamed) {
    // With four pastures shown, the two rows added get the numbers 6 and 7, as the count below
    // confirms. The dump's tail, starting at its two null cells, holds the defaults an added
    // pasture row gets.
    ASSERT_TRUE(insertOptionsGridRow(session, OptionsGrid::Pastures, newRowNumber(data.pastures.size())));
    ASSERT_TRUE(insertOptionsGridRow(session, OptionsGrid::Pastures, newRowNumber(data.pastures.size() + 1)));
    ASSERT_TRUE(insertOptionsGridRow(session, OptionsGrid::Equipment, 6));
    ASSERT_TRUE(insertOptionsGridRow(session, OptionsGrid::Expenses, 7));
    EXPECT_EQ(dump("FarmOptionsPasture").substr(dump("FarmOptionsPasture").rfind("null|null|i:0")),
              "null|null|i:0|i:10000|null|i:50|i:500|null|i:60|i:90|null|i:40|i:90|null|i:40|i:80|\n");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM FarmOptionsPasture WHERE PastureID IN (6, 7)").toInt(), 2);

    // Name pasture 6 as the dialog's OK would; 7 and the others stay unnamed.
    form.pastures.push_back({"New", "0", "1.5", "85", "65", "6"});
    ASSERT_TRUE(saveFarmOptions(session, form));
    // After the save and reload only named rows remain: pasture 6 is kept, while pasture 7,
    // equipment row 6 and expense row 7 are gone from the grids, and the table counts show them
    // gone from the tables too.
    const FarmOptionsData reopened = *loadFarmOptions(session);
    ASSERT_EQ(reopened.pastures.size(), 5u);
    EXPECT_EQ(reopened.pastures[4], (std::vector<std::string>{"New", "0", "1.5", "85", "65", "6"}));
    EXPECT_EQ(reopened.equipment.size(), 4u);
    EXPECT_EQ(reopened.expenses.size(), 5u);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM FarmOptionsPasture").toInt(), 5);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM FarmOptionsEquipment").toInt(), 4);
}

TEST_F(FarmOptionsStoreTest, LoadFaultsReportEachTableAndGiveNothing) {
    struct Case {
        const char* damage;
        const char* message;
        Icon icon;
    };
    // An empty or missing FarmOptionsGeneral table, a NULL in one of its fields, or a missing
    // UserExpenses table is an error. An empty pasture or equipment table only warns, yet the load
    // still gives no data.
    const Case cases[] = {
        {"DELETE FROM FarmOptionsGeneral", "ERROR: No records found in FarmOptionsGeneral table.", Icon::Error},
        {"DROP TABLE FarmOptionsGeneral",
         "ERROR There has been an error opening the FarmOptionsGeneral table.\n\nno such table: FarmOptionsGeneral",
         Icon::Error},
        {"UPDATE FarmOptionsGeneral SET FarmValueMax = NULL",
         "ERROR There has been an error opening the FarmOptionsGeneral table.\n\nInvalid use of Null", Icon::Error},
        {"DELETE FROM FarmOptionsPasture",
         "WARNING: No records found in FarmOptionsPasture table.\nThis may cause Tarnwick to misbehave later.\n\n"
         "It is recommended that you run 'Reset Options...'\nfrom the 'Tools' menu.",
         Icon::Warning},
        {"DELETE FROM FarmOptionsEquipment",
         "WARNING: No records found in FarmOptionsEquipment table.\nThis may cause Tarnwick to misbehave later.\n\n"
         "It is recommended that you run 'Reset Options...'\nfrom the 'Tools' menu.",
         Icon::Warning},
        {"DROP TABLE UserExpenses",
         "ERROR There has been an error opening the UserExpenses table.\n\nno such table: UserExpenses", Icon::Error},
    };
    for (const Case& c : cases) {
        // Each case's damage is made inside its own Transaction, which lives only for that round.
        Transaction undoDamage(session.projectDb);
        session.projectDb.Execute(c.damage);
        ui.messages.clear();
        EXPECT_FALSE(loadFarmOptions(session).has_value()) << c.damage;
        ASSERT_EQ(ui.messages.size(), 1u) << c.damage;
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].icon, c.icon);
    }
}

// Unlike the pasture and equipment tables, an expense table with no rows loads without complaint
// and gives an empty grid.
TEST_F(FarmOptionsStoreTest, AnEmptyExpenseTableIsNoFault) {
    session.projectDb.Execute("DELETE FROM UserExpenses");
    const std::optional<FarmOptionsData> loaded = loadFarmOptions(session);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->expenses.empty());
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tarnwick
