/*
 * Builds a new project in the working copy: resets the project state, rescues and clears any
 * working copy left behind, creates the database, fills its tables, loads the genetic parameters,
 * lets the person choose start-up options and creates the founder flocks. newProject returns false
 * on success and true on any failure, after the message for that failure has been shown. Once the
 * working copy has been claimed, each failure goes through fail or abandonWorkingCopy so that the
 * copy is given up again.
 */
#include "project/new_project.h"

#include <array>
#include <exception>
#include <string>

#include "base/translatable.h"
#include "project/project_messages.h"
#include "project/startup.h"
#include "project/startup_options.h"
#include "project/startup_options_dialog.h"
#include "project/working_copy.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "session/project_variables.h"
#include "session/session.h"

namespace tarnwick {
namespace {

void resetProjectState(ProjectState& state) {
    state.projectFileName.clear();
    state.projectFileFingerprint.reset();
    state.readOnly = false;
    state.modelComplete = true;
    state.startDate = firstDayOfCurrentYear();
    state.autoMate = false;
    state.archiveSheep = true;
    state.archiveReports = true;
    state.openTutorial = false;
    setDefaultFlockSizes(state);
}

// Tables, the provisional ProjectVariables row, the default data and the project state.
void buildProjectTables(Session& session) {
    Database& db = session.projectDb;
    // All four steps sit in one transaction that is committed only when every one has succeeded;
    // an exception skips the commit.
    Transaction build(db);
    createTables(db);
    insertProjectVariables(session);
    insertDefaultData(db, session.state.numTraits);
    saveProjectVariables(session);
    build.commit();
}

std::array<std::string, StartupOptions::kFlockRows> flockNames(Database& db) {
    std::array<std::string, StartupOptions::kFlockRows> names;
    // FlockIDs count from 1 and the array from 0, so flock 1's name lands in names[0]; a missing
    // row leaves its name empty.
    for (int flock = 1; flock <= StartupOptions::kFlockRows; ++flock) {
        Recordset rs = db.OpenRecordset("SELECT * FROM Flocks WHERE FlockID = " + std::to_string(flock));
        if (rs.RecordCount() > 0) names[flock - 1] = rs["FlockName"].toText();
    }
    return names;
}

// The modal dialog runs with the normal pointer.
void chooseStartupOptions(Session& session) {
    StartupOptions dialog(session.ui, session.state, flockNames(session.projectDb), session.conventions);
    session.ui.setBusy(false);
    // Only a UI that implements StartupOptionsDialog shows the dialog; with any other UI this step
    // is passed over.
    if (auto* front = dynamic_cast<StartupOptionsDialog*>(&session.ui)) front->showStartupOptions(dialog);
    session.ui.setBusy(true);
}

void createFounders(Session& session) {
    Transaction founders(session.projectDb);
    session.state.curDate = session.state.startDate;
    saveProjectVariables(session);
    UpdateReportsAvailable(session.state);
    FounderFlocks(session);
    // Stored at once: a working copy rescued after a crash must not hand out the founders'
    // numbers again.
    saveProjectVariables(session);
    founders.commit();
}

void fail(Session& session, const std::string& message) {
    session.ui.message(message, Icon::Error);
    abandonWorkingCopy(session);
}

}  // namespace

bool newProject(Session& session) {
    BusyPointer busy(session.ui);
    const std::string& workingCopy = session.paths.workingCopyPath;
    resetProjectState(session.state);
    session.state.units.system = session.newProjectUnits;
    session.projectDb.Close();

    // A working copy left behind that could not be rescued stops the new project before anything
    // is deleted.
    if (!rescueWorkingCopyBeforeReplacing(session)) return true;
    try {
        clearWorkingCopy(session);
    } catch (const std::exception& error) {
        // No abandonWorkingCopy here, because the working copy has not been claimed yet.
        session.ui.message(deleteWorkingCopyMessage(workingCopy, describe(error)), Icon::Error);
        return true;
    }
    try {
        claimWorkingCopy(session);
        session.projectDb = Database::CreateDatabase(workingCopy);
    } catch (const std::exception& error) {
        fail(session, createDatabaseMessage(workingCopy, describe(error)));
        return true;
    }

    try {
        buildProjectTables(session);
        const int genetics = LoadGeneticParameters(session);
        // Status 2 stops the new project without a message of its own; status 1 carries on after
        // the hint below.
        if (genetics == 2) {
            abandonWorkingCopy(session);
            return true;
        }
        if (genetics == 1)
            session.ui.message(
                joinLines({QT_TRANSLATE_NOOP("Core", "After the project is finished loading, try clicking"),
                           QT_TRANSLATE_NOOP("Core", "on the 'Reset Options...' menu item under the 'Tools' menu"),
                           QT_TRANSLATE_NOOP("Core", "bar to see if that will fix the problem.")}),
                Icon::Error);
        chooseStartupOptions(session);
        createFounders(session);
    } catch (const std::exception& error) {
        fail(session, manipulateDatabaseMessage(workingCopy, describe(error)));
        return true;
    }
    return false;
}

}  // namespace tarnwick
