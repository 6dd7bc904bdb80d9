/*
 * Tests resetOptionsCommand, which asks a Yes/No warning before putting the farm options back to
 * their defaults. SetUp starts from the default project and moves it away from the defaults in
 * several tables, adding a ram as well, so a reset shows in the counts and the kept sheep show
 * that only option tables are touched. A No leaves everything and sends no change notice; a Yes
 * restores, notifies and confirms; a failure part way undoes every step and reports the engine's
 * error.
 */
#include <gtest/gtest.h>

#include "project/reset_options.h"
#include "project_fixture.h"

namespace tarnwick {
namespace {

using testing::countRows;

// The exact text the user is asked, its line break included.
constexpr const char* kQuestion =
    "Are you sure you want to lose all changes to\nany farm options you may have altered?";

class ResetOptionsTest : public testing::ProjectTest {
protected:
    // The default data holds five expenses and four pastures; after these inserts there are six
    // and five, and NumTraits is 5 instead of the default 7, so each table shows whether a reset
    // ran.
    void SetUp() override {
        makeDefaultProject();
        Database& db = session.projectDb;
        db.Execute("INSERT INTO UserExpenses (UserExpenseID, UserExpenseName, UserExpenseCost) VALUES (6, 'Dogs', 90)");
        db.Execute("INSERT INTO FarmOptionsPasture (PastureID, PastureName, PastureSize) VALUES (5, 'Orchard', 3)");
        db.Execute("UPDATE ProjectVariables SET NumTraits = 5");
        db.Execute("INSERT INTO Rams (SheepID, FlockID, Status, Birthdate, TotalMates) VALUES (1, 1, 'A', 35500, 0)");
    }
};

TEST_F(ResetOptionsTest, NoChangesNothing) {
    ui.answers.push_back(Answer::No);
    resetOptionsCommand(session);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kQuestion);
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, Buttons::YesNo);
    // Still six expenses: the added Dogs row survives a No.
    EXPECT_EQ(countRows(session.projectDb, "UserExpenses"), 6);
    EXPECT_TRUE(ui.notices.empty());
}

TEST_F(ResetOptionsTest, YesRestoresTheDefaultsKeepsTheSheepAndRefreshes) {
    ui.answers.push_back(Answer::Yes);
    resetOptionsCommand(session);

    Database& db = session.projectDb;
    EXPECT_EQ(countRows(db, "UserExpenses"), 5);
    // The highest id is 5 again, so the added row with id 6 is gone instead of the rows being
    // renumbered.
    EXPECT_EQ(db.scalar("SELECT Max(UserExpenseID) FROM UserExpenses").toInt(), 5);
    EXPECT_EQ(countRows(db, "FarmOptionsPasture"), 4);
    EXPECT_EQ(db.scalar("SELECT NumTraits FROM ProjectVariables").toInt(), 7);
    // The ram inserted in SetUp stays: sheep are not part of the options.
    EXPECT_EQ(countRows(db, "Rams"), 1);
    EXPECT_EQ(ui.notices, std::vector<testing::ChangeNotice>{{ProjectChange::Options}});
    // Zero means each busy indicator the command raised was lowered again.
    EXPECT_EQ(ui.busyDepth, 0);
    // Two texts: the question and the confirmation.
    ASSERT_EQ(ui.texts().size(), 2u);
    EXPECT_EQ(ui.last().text, "Farm options have been reset.");
    EXPECT_EQ(ui.last().icon, Icon::None);
}

TEST_F(ResetOptionsTest, AFailingStatementUndoesTheWholeReset) {
    // With Flocks gone, a statement of the reset fails after earlier tables have already been
    // emptied.
    session.projectDb.ExecuteScript("DROP TABLE Flocks");
    ui.answers.push_back(Answer::Yes);
    resetOptionsCommand(session);

    Database& db = session.projectDb;
    EXPECT_EQ(countRows(db, "UserExpenses"), 6) << "the tables emptied before the failure are restored";
    EXPECT_EQ(countRows(db, "FarmOptionsPasture"), 5);
    // Genetics still has rows, so its contents came back as well.
    EXPECT_GT(countRows(db, "Genetics"), 0);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.last().icon, Icon::Error);
    // rfind at position 0 checks that the text starts with this prefix.
    EXPECT_EQ(ui.last().text.rfind("Resetting the farm options was not successful.\n", 0), 0u) << ui.last().text;
    EXPECT_NE(ui.last().text.find("Flocks"), std::string::npos) << "ends with the engine's description";
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_EQ(ui.busyDepth, 0);
}

}  // namespace
}  // namespace tarnwick
