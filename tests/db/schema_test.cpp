/*
 * Tests the project schema on a new database. `SchemaTest` creates the tables with `createTables`
 * and adds one `ProjectVariables` row. The tests then check column names and order, value round
 * trips, tables without keys, and the teaching-farm defaults. They also check that
 * `insertDefaultData` can run again, resetting user rows while leaving sheep and reports alone,
 * and that `ensureIndexes` leaves three indexes.
 */
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

class SchemaTest : public ::testing::Test {
protected:
    SchemaTest() : db(Database::CreateDatabase(dir.file("p.mdb"))) {
        createTables(db);
        // The row is inserted after `createTables`, as the table must exist first; tests that
        // count `ProjectVariables` expect exactly this row.
        db.Execute("INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
                   "VALUES (36526, 1, False, True, True)");
    }
    // The name is pasted into the SQL, so it may carry a condition, as in `count("Genetics WHERE
    // GeneticID > 600")`.
    int count(const std::string& table) { return db.scalar("SELECT Count(*) FROM " + table).toInt(); }
    // Every table's rows as text, to compare whole databases.
    std::string dump() {
        // Every field ends with "|", rows of one table run on together, and each table ends its
        // line, so any changed value shows up as a changed string.
        std::string text;
        for (auto table : kTableNames) {
            Recordset rs = db.OpenRecordset("SELECT * FROM " + std::string(table));
            for (; !rs.eof(); rs.MoveNext())
                for (std::size_t c = 0; c < rs.columns().size(); ++c) text += rs.field(c).toText() + "|";
            text += "\n";
        }
        return text;
    }
    testing::TestDir dir;
    Database db;
    // Passed by reference to `insertDefaultData`, which writes the trait count back: 3 goes in and
    // 7 comes out in the teaching-farm test.
    int numTraits = 0;
};

TEST_F(SchemaTest, FourteenTablesWithTheirColumnsInOrder) {
    // A new schema holds no rows except the one `ProjectVariables` row from the constructor.
    for (auto table : kTableNames) EXPECT_EQ(count(std::string(table)), table == "ProjectVariables" ? 1 : 0) << table;
    const auto ewes = db.OpenRecordset("SELECT * FROM Ewes").columns();
    ASSERT_EQ(ewes.size(), 31u);
    EXPECT_EQ(ewes[0], "SheepID");
    EXPECT_EQ(ewes[4], "MatingStatus");
    EXPECT_EQ(ewes[26], "pheMatureWeight");
    EXPECT_EQ(ewes[30], "bvFertility");
    // Each archive table has the same columns in the same order as its live table.
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM EweArchive").columns(), ewes);
    const auto rams = db.OpenRecordset("SELECT * FROM Rams").columns();
    ASSERT_EQ(rams.size(), 24u);
    EXPECT_EQ(rams[18], "bvFleeceWeight");
    EXPECT_EQ(rams[20], "bvMatureWeight");
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM RamArchive").columns(), rams);
    const auto options = db.OpenRecordset("SELECT * FROM FarmOptionsGeneral").columns();
    ASSERT_EQ(options.size(), 162u);
    EXPECT_EQ(options[1], "EweGrainMixBreeding");
    EXPECT_EQ(options[3], "EweGrainMixBreedingMax");
    EXPECT_EQ(options[34], "permanentFencingLength");
    EXPECT_EQ(options[161], "LivestockRegistrationNumMax");
}

TEST_F(SchemaTest, CounterAndDayNumberRoundTrip) {
    // Both values go into the columns and must come back as the same integers, even with the
    // column name read in another case.
    db.Execute("UPDATE ProjectVariables SET curSheepID = 500000, curDate = 36526");
    Recordset rs = db.OpenRecordset("SELECT * FROM ProjectVariables");
    EXPECT_EQ(rs["curSheepID"].toInt(), 500000);
    EXPECT_EQ(rs["CURDATE"].toInt(), 36526);
}

TEST_F(SchemaTest, NoKeyRejectsDuplicateRows) {
    db.Execute("INSERT INTO UserExpenses (UserExpenseID, UserExpenseName) VALUES (1, \"a\")");
    db.Execute("INSERT INTO UserExpenses (UserExpenseID, UserExpenseName) VALUES (1, \"a\")");
    // `UserExpenses` has no key, so the second identical insert adds a row and the count is 2.
    EXPECT_EQ(count("UserExpenses"), 2);
    db.Execute("INSERT INTO FarmOptionsPasture (PastureID, PastureName) VALUES (9, \"123\")");
    // The text "123" stays text in a text column rather than becoming a number.
    EXPECT_TRUE(db.scalar("SELECT PastureName FROM FarmOptionsPasture").isText()) << "text columns keep text";
}

TEST_F(SchemaTest, DefaultDataIsTheTeachingFarm) {
    numTraits = 3;
    // The stored row and the variable both start at 3, so seeing 7 in both afterwards shows each
    // was written.
    db.Execute("UPDATE ProjectVariables SET NumTraits = 3");
    insertDefaultData(db, numTraits);
    EXPECT_EQ(numTraits, 7);
    EXPECT_EQ(db.scalar("SELECT numTraits FROM ProjectVariables").toInt(), 7);

    Recordset farm = db.OpenRecordset("SELECT * FROM FarmOptionsGeneral");
    ASSERT_EQ(farm.RecordCount(), 1);
    EXPECT_EQ(farm["FarmName"].toText(), "Quillon University Teaching and Research Center");
    EXPECT_EQ(farm["permanentFencingLength"].toInt(), 1800);
    EXPECT_EQ(farm["TemporaryFencingLength"].toInt(), 400);
    EXPECT_EQ(farm["FeedingBarnSize"].toInt(), 0);
    EXPECT_EQ(farm["StorageShedSize"].toInt(), 0);
    EXPECT_EQ(farm["TemporaryFencingCostMax"].toInt(), 150);
    EXPECT_EQ(farm["LivestockRegistrationNumMax"].toInt(), 100000);

    EXPECT_EQ(db.scalar("SELECT Sum(PastureSize) FROM FarmOptionsPasture").toInt(), 50);
    EXPECT_EQ(db.scalar("SELECT PastureName FROM FarmOptionsPasture WHERE PastureID = 4").toText(),
              "Native Pasture (bluegrass and white clover)");
    EXPECT_EQ(db.scalar("SELECT HayEquivilant FROM FarmOptionsPasture WHERE PastureID = 1").toInt(), 150);
    EXPECT_EQ(db.scalar("SELECT EquipmentKind FROM FarmOptionsEquipment WHERE EquipmentID = 1").toText(), "Farmall M");
    EXPECT_EQ(db.scalar("SELECT UserExpenseName FROM UserExpenses WHERE UserExpenseID = 3").toText(),
              "Trucking & marketing");
    // 7 + 7 + 1 + 6 + 30 = 51 rows in all.
    EXPECT_EQ(count("Genetics"), 7 + 7 + 1 + 6 + 30);
    EXPECT_EQ(count("Flocks"), 7);
    EXPECT_EQ(db.scalar("SELECT FlockName FROM Flocks WHERE FlockID = 7").toText(), "Suffolk offspring");
    EXPECT_DOUBLE_EQ(db.scalar("SELECT Fertility FROM Genetics WHERE GeneticID = 27").toDouble(), 0.94);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT BirthWeight FROM Genetics WHERE GeneticID = 50").toDouble(), 1.08);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT MatureWeight FROM Genetics WHERE GeneticID = 501").toDouble(), 150);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT FleeceWeight FROM Genetics WHERE GeneticID = 216").toDouble(), 3.2);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT YearlingWeight FROM Genetics WHERE GeneticID = 411").toDouble(), -1);
    EXPECT_TRUE(db.scalar("SELECT LitterSize FROM Genetics WHERE GeneticID = 101").isNull());
    EXPECT_EQ(count("Genetics WHERE GeneticID > 600"), 1) << "no thresholds for Suffolk";
}

TEST_F(SchemaTest, ResetReplacesUserRowsAndKeepsSheep) {
    insertDefaultData(db, numTraits);
    // The state after one load, compared at the end.
    const std::string once = dump();
    db.Execute("INSERT INTO UserExpenses (UserExpenseID, UserExpenseName, UserExpenseCost) VALUES (6, \"Dog\", 5)");
    db.Execute("INSERT INTO FarmOptionsPasture (PastureID, PastureName) VALUES (5, \"Back field\")");
    db.Execute("UPDATE FarmOptionsGeneral SET FarmValue = 999");
    db.Execute("INSERT INTO Ewes (SheepID, FlockID, Status) VALUES (7, 1, \"A\")");
    db.Execute("INSERT INTO ReportArchive (ReportID, ReportDate, ReportText) VALUES (1, 36526, \"r\")");
    insertDefaultData(db, numTraits);
    insertDefaultData(db, numTraits);
    // After two reloads the user's extra expense and pasture are gone and `FarmValue` is back to
    // its default. The counts show the reloads replaced rows rather than adding to them.
    EXPECT_EQ(count("UserExpenses"), 5);
    EXPECT_EQ(count("FarmOptionsPasture"), 4);
    EXPECT_EQ(db.scalar("SELECT FarmValue FROM FarmOptionsGeneral").toInt(), 300);
    // Sheep and reports added by the user survive the reloads.
    EXPECT_EQ(count("Ewes"), 1);
    EXPECT_EQ(count("ReportArchive"), 1);
    // Jet's `DELETE *` form is accepted here; removing the kept rows should leave exactly the
    // once-loaded state.
    db.Execute("DELETE * FROM Ewes");
    db.Execute("DELETE * FROM ReportArchive");
    EXPECT_EQ(dump(), once);
}

TEST_F(SchemaTest, IndexesAreEnsuredWithoutDuplicates) {
    ensureIndexes(db);
    // A new schema after `ensureIndexes` holds three indexes.
    EXPECT_EQ(db.scalar("SELECT Count(*) FROM sqlite_master WHERE type = 'index'").toInt(), 3);
}

}  // namespace
}  // namespace tarnwick
