#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "db/default_data.h"
#include "db/schema.h"
#include "session/session.h"
#include "support/scripted_ui.h"
#include "support/test_dir.h"

namespace tarnwick::testing {

// A new working copy with the tables, one ProjectVariables row on day curDate and the default
// data, open as the session's project database. Tests need no protection against power cuts,
// and syncing every commit makes them slow.
inline void createTestProject(Session& session, int curDate) {
    session.projectDb = Database::CreateDatabase(session.paths.workingCopyPath);
    session.projectDb.ExecuteScript("PRAGMA synchronous = OFF");
    Transaction tx(session.projectDb);
    createTables(session.projectDb);
    session.projectDb.Execute("INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, "
                              "archiveReports) VALUES (?, 1, False, True, True)",
                              {curDate});
    insertDefaultData(session.projectDb, session.state.numTraits);
    tx.commit();
}

// A session in its own temporary application directory, with the marker file in place.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(ui, dir.path(), 12345) { dir.write("tarnwick.res", "marker"); }

    // A working copy holding the tables and the default data, open as the project database.
    void makeDefaultProject() { createTestProject(session, 36526); }

    TestDir dir;
    ScriptedUi ui;
    Session session;
};

}  // namespace tarnwick::testing
