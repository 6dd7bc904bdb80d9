#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "db/default_data.h"
#include "db/schema.h"
#include "session/session.h"
#include "support/scripted_ui.h"
#include "support/test_dir.h"

namespace tarnwick::testing {

// A session in its own temporary application directory, with the marker file in place.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(ui, dir.path(), 12345) { dir.write("tarnwick.res", "marker"); }

    // A working copy holding the tables and the default data, open as the project database.
    void makeDefaultProject() {
        session.projectDb = Database::CreateDatabase(session.paths.workingCopyPath);
        // Tests need no protection against power cuts; syncing every commit makes them slow.
        session.projectDb.ExecuteScript("PRAGMA synchronous = OFF");
        Transaction tx(session.projectDb);
        createTables(session.projectDb);
        session.projectDb.Execute(
            "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
            "VALUES (36526, 1, False, True, True)");
        insertDefaultData(session.projectDb, session.state.numTraits);
        tx.commit();
    }

    TestDir dir;
    ScriptedUi ui;
    Session session;
};

}  // namespace tarnwick::testing
