/*
 * Tests the database layer over SQLite. It covers bound values, recordsets and row callbacks, the
 * choice of a row key, nested transactions, error reporting by result code and the messages made
 * from it, and backups. The `DatabaseTest` fixture makes t.mdb with a table `T` declared in
 * Jet-style types: `LONG`, `STRING`, `BIT` and `DOUBLE`. Other tests make their own files in a
 * `TestDir`, and several overwrite or truncate them on disk to check that opening or reading
 * throws `DbError` with the right code instead of crashing.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "db/database.h"
#include "db/failure_cause.h"
#include "db/row_key.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

using testing::TestDir;

class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest() : db(Database::CreateDatabase(dir.file("t.mdb"))) {
        db.Execute("CREATE TABLE T (ID LONG, Name STRING(50), Flag BIT, Weight DOUBLE)");
    }
    // Declared before `db`, so it is constructed first and `dir.file` is usable in the
    // constructor's initializer list; the members are built in this order, not the order of the
    // initializer list.
    TestDir dir;
    Database db;
};

TEST_F(DatabaseTest, BoundTextWithBothQuotesRoundTrips) {
    const std::string name = "He said \"Baa\" & 'Moo'";
    // Both quote characters go in as a bound parameter rather than SQL text, so neither needs
    // escaping.
    db.Execute("INSERT INTO T (ID, Name) VALUES (?, ?)", {1, name});
    Recordset rs = db.OpenRecordset("SELECT Name FROM T WHERE ID = ?", {1});
    ASSERT_EQ(rs.RecordCount(), 1);
    // Column lookup ignores case: "name" finds `Name`.
    EXPECT_EQ(rs["name"].toText(), name);
}

TEST_F(DatabaseTest, RecordsetWalksAndReads) {
    // Jet literals, `True`, `False`, `Null` and double-quoted strings, are accepted as written.
    db.Execute("INSERT INTO T (ID, Name, Flag, Weight) VALUES (1, \"a\", True, 2.5)");
    db.Execute("INSERT INTO T (ID, Name, Flag, Weight) VALUES (2, Null, -1, Null)");
    db.Execute("INSERT INTO T (ID, Name, Flag, Weight) VALUES (3, \"c\", False, 1)");
    Recordset rs = db.OpenRecordset("SELECT * FROM T ORDER BY ID");
    // Moving to the last row and back shows the recordset can be walked in both directions before
    // it is read from the start.
    rs.MoveLast();
    EXPECT_EQ(rs["ID"].toInt(), 3);
    rs.MoveFirst();
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.columns(), (std::vector<std::string>{"ID", "Name", "Flag", "Weight"}));
    EXPECT_TRUE(rs["FLAG"].toBool());
    // 2.5 read as an integer gives 2, not 3.
    EXPECT_EQ(rs["weight"].toInt(), 2);  // 2.5 rounds half to even
    rs.MoveNext();
    EXPECT_TRUE(rs["Flag"].toBool()) << "-1 is true as well";
    EXPECT_TRUE(rs["Name"].isNull());
    // Reading a NULL as a number throws, while `isNull` and `toText` do not.
    EXPECT_THROW(rs["Weight"].toDouble(), DbError);
    EXPECT_THROW(rs["NoSuchColumn"], DbError);
    rs.MoveNext();
    // Three rows, so the third `MoveNext` passes the last one and `eof` turns true.
    rs.MoveNext();
    EXPECT_TRUE(rs.eof());
    // Once past the end, even a valid column name throws.
    EXPECT_THROW(rs["ID"], DbError);
}

// SQLite reaches a table's hidden row id by the names `_rowid_`, `rowid` or `oid` unless a real
// column takes the name. Each case declares some of them as columns that hold 1, and `rowKeyName`
// must pick a name still reaching the row id. When all three are taken, it must throw.
TEST(RowKeyName, AColumnNamedLikeTheRowidDoesNotWidenAnUpdateToEveryRow) {
    struct Case {
        std::string shadowingColumns;  // all hold 1 in every row
        bool reachable;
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
            // Takes the column name before the first space, e.g. `_rowid_` from "_rowid_ LONG,
            // rowid LONG", and sets it to 1 in every row after each insert.
            db.Execute("UPDATE T SET " + c.shadowingColumns.substr(0, c.shadowingColumns.find(' ')) + " = 1");
        }
        if (!c.reachable) {
            EXPECT_THROW(rowKeyName(db, "T"), DbError) << "no name reaches the rowid";
            continue;
        }
        const std::string key = rowKeyName(db, "T");
        // Reads row 2's key through the chosen name. If that name fell on a shadowing column, the
        // value would be 1 in every row.
        const Value row = db.scalar("SELECT " + key + " FROM T WHERE ID = 2");
        db.Execute("UPDATE T SET Weight = 9 WHERE " + key + " = ?", {row});
        // Only one row changes, so the key singled out row ID 2. A shadowed name would have
        // matched all three rows and set every Weight to 9.
        EXPECT_EQ(db.scalar("SELECT Count(*) FROM T WHERE Weight = 9").toInt(), 1) << c.shadowingColumns;
        EXPECT_EQ(db.scalar("SELECT Weight FROM T WHERE ID = 2").toInt(), 9) << c.shadowingColumns;
    }
}

TEST(ValueNumbers, TextsThatNoNumberColumnMayHoldAreRefused) {
    // Each text is refused both as a double and as a 64-bit integer; "1e999" overflows to
    // infinity.
    for (const char* text : {"NaN", "nan", "Infinity", "-inf", "1e999"}) {
        EXPECT_THROW(Value(text).toDouble(), DbError) << text;
        EXPECT_THROW(Value(text).toInt64(), DbError) << text;
    }
    // An infinite double held directly is refused too, not only one parsed from text.
    EXPECT_THROW(Value(std::numeric_limits<double>::infinity()).toDouble(), DbError);
    // Surrounding spaces are allowed around an otherwise valid number.
    EXPECT_EQ(Value(" 2.5 ").toDouble(), 2.5);
}

TEST_F(DatabaseTest, AWalkHandsOverEveryRowInTurnByNameAndSurvivesAThrowingReader) {
    db.Execute("INSERT INTO T (ID, Name) VALUES (1, \"a\"), (2, Null), (3, \"c\")");
    const std::string sql = "SELECT * FROM T WHERE ID > 0 ORDER BY ID";
    std::vector<std::string> seen;
    Recordset record;
    // `holdRow` makes `record` a one-row recordset over the current row, so `RecordCount` is 1 and
    // names resolve without regard to case, as in a normal recordset.
    db.forEachRow(sql, {}, [&](const RowView& row) {
        record.holdRow(row);
        EXPECT_EQ(record.RecordCount(), 1);
        EXPECT_EQ(record.columns(), (std::vector<std::string>{"ID", "Name", "Flag", "Weight"}));
        // Row 2's NULL Name reads as empty text, which is why the expected entry is "2".
        seen.push_back(record["id"].toText() + record["NAME"].toText());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1a", "2", "3c"}));

    // Field 3 is `Weight`, NULL in every row, so the reader throws on the first row and the
    // exception comes out of `forEachRow`.
    EXPECT_THROW(db.forEachRow(sql, {}, [](const RowView& row) { row.field(3).toDouble(); }), DbError);
    int rows = 0;
    // The same SQL walked again after the throw still sees all three rows.
    db.forEachRow(sql, {}, [&](const RowView&) { ++rows; });
    EXPECT_EQ(rows, 3) << "the statement starts afresh after a reader threw";
    EXPECT_THROW(db.forEachRow("SELECT * FROM Missing", {}, [](const RowView&) {}), DbError);
}

TEST_F(DatabaseTest, FailuresCarryTheEngineDescription) {
    try {
        db.Execute("SELECT Name FROM Missing");
        FAIL() << "no error";
    } catch (const DbError& error) {
        EXPECT_NE(error.description().find("no such table: Missing"), std::string::npos) << error.what();
    }
    // `Execute` runs exactly one statement; text holding two is refused rather than half run.
    EXPECT_THROW(db.Execute("UPDATE T SET ID = 1; DELETE FROM T"), DbError) << "one statement at a time";
    // A placeholder with no bound value throws instead of binding NULL.
    EXPECT_THROW(db.Execute("INSERT INTO T (ID) VALUES (?)", {}), DbError);
}

// A `Transaction` left without `commit` undoes its own work when it goes out of scope, even inside
// a committed outer one. Row 1 is kept, row 2 (inner) and row 3 (dropped) are undone, hence a
// count of 1.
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
    // 4096 bytes of text are not a database, and the engine's "not a database" reaches the
    // description.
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
        Transaction rows(full);
        // 200 rows of 200 bytes of padding, about 40,000 bytes in all, so the file spans many
        // pages and the truncation to 6000 bytes cuts most of them off.
        for (int i = 0; i < 200; ++i) full.Execute("INSERT INTO T VALUES (?, ?)", {i, std::string(200, 'p')});
        rows.commit();
    }
    std::filesystem::resize_file(dir.file("full.mdb"), 6000);
    // Opening may still succeed; the error is only required by the time the table is read.
    EXPECT_THROW(
        {
            Database truncated = Database::OpenDatabase(dir.file("full.mdb"));
            truncated.OpenRecordset("SELECT * FROM T");
        },
        DbError);
    // `CreateDatabase` on a name that already exists throws rather than replacing the file.
    EXPECT_THROW(Database::CreateDatabase(dir.file("full.mdb")), DbError) << "create never overwrites";
}

// What failed, told by SQLite's result code, so that each can get its own message.
TEST(DatabaseFiles, FailuresCarryTheEngineResultCode) {
    // Builds a 400-row table so the file runs well past the byte range overwritten further down.
    TestDir dir;
    {
        Database db = Database::CreateDatabase(dir.file("a.mdb"));
        db.Execute("CREATE TABLE T (ID LONG, Pad STRING)");
        Transaction rows(db);
        for (int i = 0; i < 400; ++i) db.Execute("INSERT INTO T VALUES (?, ?)", {i, std::string(200, 'p')});
        rows.commit();
    }
    // Runs `action` and returns the primary and extended codes of the `DbError` it throws, or a
    // pair of `SQLITE_OK` when nothing throws.
    const auto codeOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const DbError& error) {
            return std::pair{error.resultCode(), error.extendedCode()};
        }
        return std::pair{SQLITE_OK, SQLITE_OK};
    };
    const auto readOnly = codeOf([&] { Database::OpenReadOnly(dir.file("a.mdb")).Execute("DELETE FROM T"); });
    EXPECT_EQ(readOnly.first, SQLITE_READONLY);
    // For a write to a read-only open, the extended code equals the primary one.
    EXPECT_EQ(readOnly.second, SQLITE_READONLY);

    const std::string text = dir.write("text.mdb", std::string(4096, 'x'));
    EXPECT_EQ(codeOf([&] { Database::OpenDatabase(text); }).first, SQLITE_NOTADB);

    // The table's pages overwritten with noise: the header still says database, the b-tree does not.
    {
        std::fstream file(dir.file("a.mdb"), std::ios::in | std::ios::out | std::ios::binary);
        // The overwrite starts at byte 4096 and runs 8192 bytes, to byte 12287, leaving the start
        // of the file untouched.
        file.seekp(4096);
        const std::string noise(8192, '\x5a');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    const auto corrupt =
        codeOf([&] { Database::OpenDatabase(dir.file("a.mdb")).OpenRecordset("SELECT * FROM T ORDER BY ID"); });
    EXPECT_EQ(corrupt.first, SQLITE_CORRUPT);
    // The low 8 bits of an extended code are its primary code, which is how SQLite builds them.
    EXPECT_EQ(corrupt.second & 0xff, SQLITE_CORRUPT);
    // A `DbError` made from a message alone reports `SQLITE_ERROR`.
    EXPECT_EQ(DbError("found by the layer").resultCode(), SQLITE_ERROR);
}

// Each kind of failure has its own words, before the engine's description; the same kind by an
// extended code reads the same.
TEST(DatabaseFiles, EachKindOfFailureIsToldApart) {
    // Each primary code paired with words its cause must contain.
    const std::vector<std::pair<int, std::string>> kinds = {
        {SQLITE_FULL, "disk is full"},          {SQLITE_READONLY, "cannot be written"},
        {SQLITE_NOTADB, "not a project file"},      {SQLITE_CORRUPT, "damaged"},
        {SQLITE_BUSY, "Another program"},       {SQLITE_IOERR, "input/output error"},
        {SQLITE_CANTOPEN, "could not be opened"}, {SQLITE_PERM, "Permission"}};
    std::set<std::string> causes;
    for (const auto& [code, words] : kinds) {
        const std::string cause = failureCause(DbError("engine text", code));
        EXPECT_NE(cause.find(words), std::string::npos) << code << ": " << cause;
        causes.insert(cause);
        // `describeFailure` puts the cause first and the engine's text after it in parentheses.
        EXPECT_EQ(describeFailure(DbError("engine text", code)), cause + " (engine text)");
    }
    // The set keeps only distinct texts, so equal sizes mean every kind got its own words.
    EXPECT_EQ(causes.size(), kinds.size()) << "one text covers two kinds";
    // Extended codes read like their primary kind, and `SQLITE_LOCKED` is told like `SQLITE_BUSY`.
    EXPECT_EQ(failureCause(DbError("x", SQLITE_IOERR_WRITE)), failureCause(DbError("x", SQLITE_IOERR)));
    EXPECT_EQ(failureCause(DbError("x", SQLITE_LOCKED)), failureCause(DbError("x", SQLITE_BUSY)));
    EXPECT_EQ(failureCause(DbError("x", SQLITE_READONLY_DBMOVED)), failureCause(DbError("x", SQLITE_READONLY)));
    // Without a result code there is no cause to add, and the engine's text is returned as it
    // stands.
    EXPECT_EQ(describeFailure(DbError("no such table: T")), "no such table: T") << "the engine's words suffice";
    // With `EFBIG` as the system error, its text is added after the cause, ahead of the engine's
    // words.
    EXPECT_EQ(describeFailure(DbError("disk I/O error", SQLITE_IOERR_WRITE, EFBIG)),
              failureCause(DbError("x", SQLITE_IOERR)) + " File too large. (disk I/O error)")
        << "the system's own cause, which the engine's text leaves out";
}

TEST(DatabaseFiles, BackupCopiesCommittedData) {
    TestDir dir;
    Database db = Database::CreateDatabase(dir.file("a.mdb"));
    db.Execute("CREATE TABLE T (ID LONG)");
    db.Execute("INSERT INTO T VALUES (42)");
    // Copies the committed row 42 to b.mdb, which is then opened read-only.
    db.backupTo(dir.file("b.mdb"));
    Database copy = Database::OpenReadOnly(dir.file("b.mdb"));
    EXPECT_EQ(copy.scalar("SELECT ID FROM T").toInt(), 42);
    EXPECT_THROW(copy.Execute("DELETE FROM T"), DbError) << "read-only open";
}

}  // namespace
}  // namespace tarnwick
