/*
 * Tests FounderFlocks, which replaces a project's sheep with founder rams and ewes, sized for each
 * flock and category by session.state.startFlockSizes. prepareProject builds a fresh project:
 * tables, project variables, default data and a genetic parameter load that must succeed, then the
 * start dates. Sheep are read back in SheepID order as (id, flock, status) rows. The tests check
 * the id numbering and what gets cleared. They also check that a failure rolls back both the
 * database and the session state, and that a seed fixes every column of every sheep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/default_data.h"
#include "db/schema.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "support/session_fixture.h"

namespace tarnwick {
namespace {

using testing::SessionTest;

constexpr int kJan2001 = 36892;

// Sizes are indexed [category][flock - 1]; each of the two flocks gets one ram and ten ewes.
void setDefaultFlockSizes(ProjectState& state) {
    state.startFlockSizes = {};
    for (int flock : {kDorset, kFinnsheep}) {
        state.startFlockSizes[kRams][flock - 1] = 1;
        state.startFlockSizes[kEwes][flock - 1] = 10;
    }
}

// Opens a new project with the default data in the session's working copy and loads it.
void prepareProject(Session& session) {
    session.projectDb = Database::CreateDatabase(session.paths.workingCopyPath);
    createTables(session.projectDb);
    // curSheepID starts at 40, the value the rollback test expects to find again.
    session.projectDb.Execute(
        "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
        "VALUES (36892, 40, False, True, True)");
    insertDefaultData(session.projectDb, session.state.numTraits);
    // An ASSERT in a helper returns only from the helper, so a failed load marks the test failed
    // while its body still runs.
    ASSERT_EQ(LoadGeneticParameters(session), 0);
    session.state.startDate = session.state.curDate = kJan2001;
    setDefaultFlockSizes(session.state);
}

struct SheepRow {
    int id, flockID;
    std::string status;
    // The defaulted == lets whole vectors of rows be compared with EXPECT_EQ.
    bool operator==(const SheepRow&) const = default;
};

std::vector<SheepRow> sheepOf(Database& db, const std::string& table) {
    std::vector<SheepRow> rows;
    for (Recordset rs = db.OpenRecordset("SELECT SheepID, FlockID, Status FROM " + table + " ORDER BY SheepID");
         !rs.eof(); rs.MoveNext())
        rows.push_back({rs["SheepID"].toInt(), rs["FlockID"].toInt(), rs["Status"].toText()});
    return rows;
}

std::vector<SheepRow> idRange(int first, int last, int flockID, const std::string& status) {
    std::vector<SheepRow> rows;
    for (int id = first; id <= last; ++id) rows.push_back({id, flockID, status});
    return rows;
}

std::vector<SheepRow> join(std::initializer_list<std::vector<SheepRow>> parts) {
    std::vector<SheepRow> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class FounderFlocksTest : public SessionTest {
protected:
    void SetUp() override { prepareProject(session); }
};

TEST_F(FounderFlocksTest, DefaultSizesGiveADorsetAndAFinnsheepFlock) {
    // These earlier rows must all be gone after the run.
    session.projectDb.Execute("INSERT INTO Ewes (SheepID, FlockID, Status) VALUES (500, 2, \"A\")");
    session.projectDb.Execute("INSERT INTO Rams (SheepID, FlockID, Status) VALUES (501, 2, \"A\")");
    session.projectDb.Execute("INSERT INTO HealthRecords (SheepID, HealthType) VALUES (500, \"D\")");
    FounderFlocks(session);

    EXPECT_TRUE(ui.messages.empty());
    // The 22 founders take ids 1 to 22, so the session's next id is 23; the stored curSheepID
    // reads 1 afterwards.
    EXPECT_EQ(session.state.curSheepID, 23);
    EXPECT_EQ(session.projectDb.scalar("SELECT curSheepID FROM ProjectVariables").toInt(), 1);
    EXPECT_EQ(session.projectDb.scalar("SELECT count(*) FROM HealthRecords").toInt(), 0);
    // Ids go flock by flock, rams before ewes: flock 1 has ram 1 and ewes 2 to 11, flock 2 has ram
    // 12 and ewes 13 to 22.
    EXPECT_EQ(sheepOf(session.projectDb, "Rams"), (std::vector<SheepRow>{{1, 1, "A"}, {12, 2, "A"}}));
    EXPECT_EQ(sheepOf(session.projectDb, "Ewes"), join({idRange(2, 11, 1, "A"), idRange(13, 22, 2, "A")}));

    for (Recordset rs = session.projectDb.OpenRecordset("SELECT * FROM Ewes"); !rs.eof(); rs.MoveNext()) {
        // About four years old with a standard deviation of 200 days.
        EXPECT_NEAR(rs["Birthdate"].toDouble(), kJan2001 - 1461, 1000);
        EXPECT_GE(rs["LitterSize"].toInt(), 1);
        EXPECT_LE(rs["LitterSize"].toInt(), 6);
        EXPECT_EQ(rs["DamID"].toInt(), 0);
        EXPECT_EQ(rs["SireID"].toInt(), 0);
        EXPECT_FALSE(rs["currentWeight"].isNull());
    }
}

TEST_F(FounderFlocksTest, EveryFlockAndCategoryInOrderWithLambsAboutAYearOld) {
    auto& sizes = session.state.startFlockSizes;
    sizes = {};
    sizes[kEweLambs][kDorset - 1] = 1;
    sizes[kRamLambs][kF1 - 1] = 2;
    sizes[kEwes][kF2 - 1] = 1;
    sizes[kRams][kF3 - 1] = 1;
    sizes[kEweLambs][kF3 - 1] = 1;
    sizes[kRams][kSuffolk - 1] = 2;
    sizes[kRams][kSuffolkOffspring - 1] = 5;  // flock 7 has no founders
    // Worked ids: flock 1 ewe lamb 1, flock 3 ram lambs 2 and 3, flock 4 ewe 4, flock 5 ram 5 then
    // ewe lamb 6, flock 6 rams 7 and 8. Lambs get "L", adults "A", and the next id is 9.
    FounderFlocks(session);

    EXPECT_EQ(session.state.curSheepID, 9);
    EXPECT_EQ(sheepOf(session.projectDb, "Rams"),
              (std::vector<SheepRow>{{2, 3, "L"}, {3, 3, "L"}, {5, 5, "A"}, {7, 6, "A"}, {8, 6, "A"}}));
    EXPECT_EQ(sheepOf(session.projectDb, "Ewes"), (std::vector<SheepRow>{{1, 1, "L"}, {4, 4, "A"}, {6, 5, "L"}}));
    for (Recordset rs = session.projectDb.OpenRecordset("SELECT Birthdate FROM Rams WHERE Status = \"L\"");
         !rs.eof(); rs.MoveNext())
        EXPECT_NEAR(rs["Birthdate"].toDouble(), kJan2001 - 355.25, 250);
}

TEST_F(FounderFlocksTest, AFailureUndoesTheWholeStep) {
    session.projectDb.Execute("INSERT INTO Ewes (SheepID, FlockID, Status) VALUES (500, 2, \"A\")");
    // Without HealthRecords the step throws DbError partway through.
    session.projectDb.Execute("DROP TABLE HealthRecords");
    session.state.curSheepID = 501;
    EXPECT_THROW(FounderFlocks(session), DbError);
    // The session's id, the stored id and the Ewes table all read as they did before the call.
    EXPECT_EQ(session.state.curSheepID, 501);
    EXPECT_EQ(session.projectDb.scalar("SELECT curSheepID FROM ProjectVariables").toInt(), 40);
    EXPECT_EQ(sheepOf(session.projectDb, "Ewes"), (std::vector<SheepRow>{{500, 2, "A"}}));
}

// Every column of every sheep row, in SheepID order.
std::vector<std::vector<Value>> allRows(Database& db, const std::string& table) {
    std::vector<std::vector<Value>> rows;
    Recordset rs = db.OpenRecordset("SELECT * FROM " + table + " ORDER BY SheepID");
    for (; !rs.eof(); rs.MoveNext()) {
        std::vector<Value> row;
        for (std::size_t c = 0; c < rs.columns().size(); ++c) row.push_back(rs.field(c));
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(FounderFlocksSeed, TheSameSeedGivesTheSameFlockSheepForSheep) {
    struct Run {
        // Members are built in declaration order, so dir and ui exist before session is built from
        // them.
        explicit Run(std::uint64_t seed) : session(ui, dir.path(), seed) {
            prepareProject(session);
            session.state.startFlockSizes[kEweLambs][kF1 - 1] = 5;
            FounderFlocks(session);
        }
        testing::TestDir dir;
        testing::ScriptedUi ui;
        Session session;
    };
    Run first(777), second(777), other(778);
    for (const std::string table : {"Rams", "Ewes"}) {
        const auto rows = allRows(first.session.projectDb, table);
        // 2 rams; the ewes are 10 + 10 default ewes plus the 5 ewe lambs.
        ASSERT_EQ(rows.size(), table == "Rams" ? 2u : 25u);
        EXPECT_EQ(rows, allRows(second.session.projectDb, table)) << table;
        // A different seed must change at least one row in each table.
        EXPECT_NE(rows, allRows(other.session.projectDb, table)) << table;
    }
}

}  // namespace
}  // namespace tarnwick
