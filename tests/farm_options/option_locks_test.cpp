/*
 * Tests the option locks that a classroom scenario record carries. The lock helper writes a record
 * whose lockedOptions names fields, pages or grids, and saveFarmOptions and insertOptionsGridRow
 * then refuse any change that list covers. Table dumps taken before and after each refused save
 * show that nothing was written.
 */
#include "farm_options/option_locks.h"

#include <gtest/gtest.h>

#include "classroom/scenario_record.h"
#include "farm_options/farm_options_store.h"
#include "farm_options_fixture.h"

namespace tarnwick {
namespace {

using testing::FarmOptionsTest;

class OptionLocksTest : public FarmOptionsTest {
protected:
    // Each call writes the record with just these names; the third case below frees PriceFleece,
    // which the first case locked, so an earlier list does not carry over.
    void lock(std::vector<std::string> names) {
        ScenarioRecord record;
        record.scenarioId = "class";
        record.lockedOptions = std::move(names);
        writeScenarioRecord(session.projectDb, record);
    }
    std::string stored(const std::string& sql) { return session.projectDb.scalar(sql).toText(); }
};

TEST_F(OptionLocksTest, NamesAreKnownInAnyCaseAndStoredAsTheDialogSpellsThem) {
    // Lookup ignores case and returns the dialog's spelling; a name containing a space, or an
    // empty name, is unknown. There is one name per page, one per field, and three more.
    EXPECT_EQ(lockableOptionName("pasturetypes"), "PastureTypes");
    EXPECT_EQ(lockableOptionName("PRICEFLEECE"), "PriceFleece");
    EXPECT_EQ(lockableOptionName("automate"), "AutoMate");
    EXPECT_FALSE(lockableOptionName("Pasture Types"));
    EXPECT_FALSE(lockableOptionName(""));
    EXPECT_EQ(lockableOptionNames().size(), static_cast<std::size_t>(kOptionsPageCount) + kOptionFields.size() + 3);
}

// Each kind of lock refuses a change to what it covers, names it, and lets the rest be saved.
TEST_F(OptionLocksTest, ASaveThatChangesALockedOptionIsRefusedWholeAndSaysWhich) {
    struct Case {
        const char* lock;
        const char* lockedColumn;  // a field the lock covers, or "" for a grid
        const char* freeColumn;    // a field it leaves free
        const char* says;
    };
    // A lock can name one field, a whole page (Flocks covers CullRamPrice), a page in lower case
    // (feed covers DailyDDM) or a grid; says holds text the refusal message must contain.
    const Case cases[] = {
        {"PriceFleece", "PriceFleece", "CullRamPrice", "Price of sold fleece"},
        {"Flocks", "CullRamPrice", "DailyDDM", "Prices of cull sheep: rams"},
        {"feed", "DailyDDM", "PriceFleece", "\""},
        {"FarmName", "FarmName", "FarmValue", "\""},
        {"PastureTypes", "", "FarmValue", "\"Pasture Types\""},
        {"Expenses", "", "FarmValue", "\"Expenses\""},
    };
    for (const Case& c : cases) {
        lock({c.lock});
        const std::string before = dump("FarmOptionsGeneral") + dump("FarmOptionsPasture") + dump("UserExpenses");
        FarmOptionsForm changed = form;
        // A locked field gets "1" appended; with no field, the first pasture's acres or the first
        // expense's cost is changed instead.
        if (*c.lockedColumn)
            changed.setText(c.lockedColumn, changed.text(c.lockedColumn) + "1");
        else if (std::string(c.lock) == "PastureTypes")
            changed.pastures[0][pasture_cell::Acres] = "7";
        else
            changed.expenses[0][expense_cell::Cost] = "7";
        ui.messages.clear();
        EXPECT_FALSE(saveFarmOptions(session, changed)) << c.lock;
        ASSERT_EQ(ui.messages.size(), 1u) << c.lock;
        EXPECT_NE(ui.last().text.find("fixes"), std::string::npos) << ui.last().text;
        EXPECT_NE(ui.last().text.find(c.says), std::string::npos) << ui.last().text;
        EXPECT_EQ(dump("FarmOptionsGeneral") + dump("FarmOptionsPasture") + dump("UserExpenses"), before) << c.lock;

        FarmOptionsForm free = form;
        free.setText(c.freeColumn, "3");
        EXPECT_TRUE(saveFarmOptions(session, free)) << c.lock << " leaves " << c.freeColumn;
        // Saving the loaded form again puts the free field back, and it passes because nothing
        // locked differs from what is stored.
        EXPECT_TRUE(saveFarmOptions(session, form)) << "saving the stored values changes nothing locked";
    }
    lock({"PastureTypes"});
    ui.messages.clear();
    // A grid lock also refuses adding a row to that grid, though not to another grid.
    EXPECT_FALSE(insertOptionsGridRow(session, OptionsGrid::Pastures, 9));
    EXPECT_NE(ui.last().text.find("fixes"), std::string::npos);
    EXPECT_TRUE(insertOptionsGridRow(session, OptionsGrid::Equipment, 9));
}

}  // namespace
}  // namespace tarnwick
