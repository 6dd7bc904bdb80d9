#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "project/startup_options.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "support/session_fixture.h"

namespace tarnwick::testing {

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline int countRows(Database& db, const std::string& table) {
    return db.scalar("SELECT Count(*) FROM " + table).toInt();
}

// A session, and project files written as a saved project holds them.
class ProjectTest : public SessionTest {
protected:
    // A project file with the default data, a ProjectVariables row and two rams and three
    // ewes. It has none of the lookup indexes, as a file from elsewhere may not. change, when
    // given, damages or edits the file before it is closed.
    std::string writeProjectFile(const std::string& name, const std::function<void(Database&)>& change = {}) {
        const std::string path = dir.file(name);
        Database db = Database::CreateDatabase(path);
        Transaction writing(db);
        createTables(db);
        for (const char* index : {"EwesSheepID", "EwesMatedRamID", "RamsSheepID"})
            db.ExecuteScript(std::string("DROP INDEX IF EXISTS ") + index);
        db.Execute("INSERT INTO ProjectVariables (curSheepID, curDate, startDate, AutoMate, numTraits, ArchiveSheep, "
                   "ArchiveReports) VALUES (30, 37257, 36526, True, 7, False, True)");
        int numTraits = 0;
        insertDefaultData(db, numTraits);
        for (int id : {1, 2})
            db.Execute("INSERT INTO Rams (SheepID, FlockID, Status, Birthdate, TotalMates) VALUES (?, 1, \"A\", 35500, 0)",
                       {id});
        for (int id : {3, 4, 5})
            db.Execute("INSERT INTO Ewes (SheepID, FlockID, Status, MatingStatus, Birthdate) "
                       "VALUES (?, 2, \"A\", 1, 35500)",
                       {id});
        if (change) change(db);
        writing.commit();
        return path;
    }

    void queueDefaults() {
        ui.startupOptions.push_back([](StartupOptions& dialog) { dialog.pressDefaults(); });
    }

    // Every row of a table as text, for comparing whole tables.
    static std::string tableText(Database& db, const std::string& table) {
        Recordset rs = db.OpenRecordset("SELECT * FROM " + table + " ORDER BY 1");
        std::string text;
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
            for (std::size_t c = 0; c < rs.columns().size(); ++c) text += rs.field(c).toText() + "|";
            text += "\n";
        }
        return text;
    }
};

// What an open of a file that is no database, or a damaged one, says of the cause.
inline const std::string kNotADatabase =
    "This is not a project file (it may be a document of another program). (file is not a database)";
inline const std::string kDamaged =
    "The file is damaged: open a backup of it instead. (database disk image is malformed)";

// The names the tests of project files use unqualified, for `using namespace`.
namespace project_test_names {
namespace fs = std::filesystem;
using tarnwick::testing::countRows;
using tarnwick::testing::fileBytes;
using tarnwick::testing::kDamaged;
using tarnwick::testing::kNotADatabase;
using tarnwick::testing::ProjectTest;
}  // namespace project_test_names

}  // namespace tarnwick::testing
