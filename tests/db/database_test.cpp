#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

using testing::TestDir;

class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest() : db(Database::CreateDatabase(dir.file("t.mdb"))) {
        db.Execute("CREATE TABLE T (ID LONG, Name STRING(50), Flag BIT, Weight DOUBLE)");
    }
    TestDir dir;
    Database db;
};

TEST_F(DatabaseTest, BoundTextWithBothQuotesRoundTrips) {
    const std::string name = "He said \"Baa\" & 'Moo'";
    db.Execute("INSERT INTO T (ID, Name) VALUES (?, ?)", {1, name});
    Recordset rs = db.OpenRecordset("SELECT Name FROM T WHERE ID = ?", {1});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["name"].toText(), name);
}

TEST_F(DatabaseTest, RecordsetWalksReadsAndEdits) {
    db.Execute("INSERT INTO T (ID, Name, Flag, Weight) VALUES (1, \"a\", True, 2.5)");
    db.Execute("INSERT INTO T (ID, Name, Flag, Weight) VALUES (2, Null, -1, Null)");
    db.Execute("INSERT INTO T (ID, Name, Flag, Weight) VALUES (3, \"c\", False, 1)");
    Recordset rs = db.OpenRecordset("SELECT * FROM T ORDER BY ID");
    rs.MoveLast();
    EXPECT_EQ(rs["ID"].toInt(), 3);
    rs.MoveFirst();
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.columns(), (std::vector<std::string>{"ID", "Name", "Flag", "Weight"}));
    EXPECT_TRUE(rs["FLAG"].toBool());
    EXPECT_EQ(rs["weight"].toInt(), 2);  // 2.5 rounds half to even
    rs.MoveNext();
    EXPECT_TRUE(rs["Flag"].toBool()) << "-1 is true as well";
    EXPECT_TRUE(rs["Name"].isNull());
    EXPECT_THROW(rs["Weight"].toDouble(), DbError);
    EXPECT_THROW(rs["NoSuchColumn"], DbError);

    rs.Edit();
    rs.setField("Weight", 7.25);
    rs.setField("Name", "b");
    rs.Update();
    EXPECT_EQ(db.scalar("SELECT Weight FROM T WHERE ID = 2").toDouble(), 7.25);
    EXPECT_EQ(db.scalar("SELECT Name FROM T WHERE ID = 2").toText(), "b");
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs["ID"], DbError);
}

TEST(RecordsetRowIdentity, AColumnNamedLikeTheRowidDoesNotWidenAnEditToEveryRow) {
    struct Case {
        std::string shadowingColumns;  // all hold 1 in every row
        bool editable;
    };
    const Case cases[] = {
        {"_rowid_ LONG", true},
        {"rowid LONG", true},
        {"OID LONG", true},
        {"_rowid_ LONG, rowid LONG", true},
        {"_rowid_ LONG, rowid LONG, oid LONG", false},
    };
    for (const Case& c : cases) {
        TestDir dir;
        Database db = Database::CreateDatabase(dir.file("t.mdb"));
        db.Execute("CREATE TABLE T (ID LONG, Weight DOUBLE, " + c.shadowingColumns + ")");
        for (int id : {1, 2, 3}) {
            db.Execute("INSERT INTO T (ID, Weight) VALUES (?, 5)", {id});
            db.Execute("UPDATE T SET " + c.shadowingColumns.substr(0, c.shadowingColumns.find(' ')) + " = 1");
        }
        Recordset rs = db.OpenRecordset("SELECT * FROM T WHERE ID = 2");
        ASSERT_EQ(rs.RecordCount(), 1) << c.shadowingColumns;
        if (!c.editable) {
            EXPECT_THROW(rs.Edit(), DbError) << "no name reaches the rowid: the rows are read-only";
            continue;
        }
        rs.Edit();
        rs.setField("Weight", 9);
        rs.Update();
        EXPECT_EQ(db.scalar("SELECT Count(*) FROM T WHERE Weight = 9").toInt(), 1) << c.shadowingColumns;
        EXPECT_EQ(db.scalar("SELECT Weight FROM T WHERE ID = 2").toInt(), 9) << c.shadowingColumns;
    }
}

TEST(ValueNumbers, TextsThatNoNumberColumnMayHoldAreRefused) {
    for (const char* text : {"NaN", "nan", "Infinity", "-inf", "1e999"}) {
        EXPECT_THROW(Value(text).toDouble(), DbError) << text;
        EXPECT_THROW(Value(text).toInt64(), DbError) << text;
    }
    EXPECT_THROW(Value(std::numeric_limits<double>::infinity()).toDouble(), DbError);
    EXPECT_EQ(Value(" 2.5 ").toDouble(), 2.5);
}

TEST_F(DatabaseTest, ForEachRecordHandsOverEveryRowInTurnAndSurvivesAThrowingReader) {
    db.Execute("INSERT INTO T (ID, Name) VALUES (1, \"a\"), (2, Null), (3, \"c\")");
    const std::string sql = "SELECT * FROM T WHERE ID > 0 ORDER BY ID";
    std::vector<std::string> seen;
    db.forEachRecord(sql, [&](const Recordset& row) {
        EXPECT_EQ(row.columns(), (std::vector<std::string>{"ID", "Name", "Flag", "Weight"}));
        seen.push_back(row["id"].toText() + row["NAME"].toText());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1a", "2", "3c"}));

    EXPECT_THROW(db.forEachRecord(sql, [](const Recordset& row) { row["Weight"].toDouble(); }), DbError);
    int rows = 0;
    db.forEachRecord(sql, [&](const Recordset&) { ++rows; });
    EXPECT_EQ(rows, 3) << "the statement starts afresh after a reader threw";
    EXPECT_THROW(db.forEachRecord("SELECT * FROM Missing", [](const Recordset&) {}), DbError);
}

TEST_F(DatabaseTest, RowsOfJoinsAndAggregatesCannotBeEdited) {
    db.Execute("INSERT INTO T (ID) VALUES (1)");
    Recordset rs = db.OpenRecordset("SELECT Count(*) AS N FROM T");
    EXPECT_EQ(rs["N"].toInt(), 1);
    EXPECT_THROW(rs.Edit(), DbError);
}

TEST_F(DatabaseTest, FailuresCarryTheEngineDescription) {
    try {
        db.Execute("SELECT Name FROM Missing");
        FAIL() << "no error";
    } catch (const DbError& error) {
        EXPECT_NE(error.description().find("no such table: Missing"), std::string::npos) << error.what();
    }
    EXPECT_THROW(db.Execute("UPDATE T SET ID = 1; DELETE FROM T"), DbError) << "one statement at a time";
    EXPECT_THROW(db.Execute("INSERT INTO T (ID) VALUES (?)", {}), DbError);
}

TEST_F(DatabaseTest, TransactionsCommitRollBackAndNest) {
    {
        Transaction outer(db);
        db.Execute("INSERT INTO T (ID) VALUES (1)");
        {
            Transaction inner(db);
            db.Execute("INSERT INTO T (ID) VALUES (2)");
        }
        outer.commit();
    }
    {
        Transaction dropped(db);
        db.Execute("INSERT INTO T (ID) VALUES (3)");
    }
    EXPECT_EQ(db.scalar("SELECT Count(*) FROM T").toInt(), 1);
}

TEST(DatabaseFiles, BadFilesFailWithoutCrashing) {
    TestDir dir;
    EXPECT_THROW(Database::OpenDatabase(dir.file("missing.mdb")), DbError);
    const std::string text = dir.write("text.mdb", std::string(4096, 'x'));
    try {
        Database::OpenDatabase(text);
        FAIL() << "a text file opened";
    } catch (const DbError& error) {
        EXPECT_NE(error.description().find("not a database"), std::string::npos) << error.what();
    }
    {
        Database full = Database::CreateDatabase(dir.file("full.mdb"));
        full.Execute("CREATE TABLE T (ID LONG, Pad STRING)");
        for (int i = 0; i < 200; ++i) full.Execute("INSERT INTO T VALUES (?, ?)", {i, std::string(200, 'p')});
    }
    std::filesystem::resize_file(dir.file("full.mdb"), 6000);
    EXPECT_THROW(
        {
            Database truncated = Database::OpenDatabase(dir.file("full.mdb"));
            truncated.OpenRecordset("SELECT * FROM T");
        },
        DbError);
    EXPECT_THROW(Database::CreateDatabase(dir.file("full.mdb")), DbError) << "create never overwrites";
}

TEST(DatabaseFiles, BackupCopiesCommittedData) {
    TestDir dir;
    Database db = Database::CreateDatabase(dir.file("a.mdb"));
    db.Execute("CREATE TABLE T (ID LONG)");
    db.Execute("INSERT INTO T VALUES (42)");
    db.backupTo(dir.file("b.mdb"));
    Database copy = Database::OpenReadOnly(dir.file("b.mdb"));
    EXPECT_EQ(copy.scalar("SELECT ID FROM T").toInt(), 42);
    EXPECT_THROW(copy.Execute("DELETE FROM T"), DbError) << "read-only open";
}

}  // namespace
}  // namespace tarnwick
