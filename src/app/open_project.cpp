#include "app/open_project.h"

#include <exception>
#include <filesystem>

#include "app/project_check.h"
#include "app/project_messages.h"
#include "app/project_reset.h"
#include "app/startup.h"
#include "app/working_copy.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "session/project_variables.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kOpened = 0;
constexpr int kOpenedWithProblem = 1;
constexpr int kNotOpened = 2;

// Reads the project state from the file and runs the table tests. Nothing is written.
// NotOpenable when the file cannot serve as a project (the reason has been shown).
ProjectCheck checkProjectFile(Session& session, const std::string& path) {
    Database source;
    try {
        source = Database::OpenReadOnly(path);
    } catch (const DbError& error) {
        session.ui.message(openDatabaseMessage(path, error.description()), Icon::Error);
        return ProjectCheck::NotOpenable;
    }
    try {
        if (!readProjectVariables(source, session.state)) {
            session.ui.message(emptyProjectVariablesMessage(), Icon::Error);
            return ProjectCheck::NotOpenable;
        }
    } catch (const DbError& error) {
        session.ui.message(readDatabaseMessage(path, error.description()), Icon::Error);
        return ProjectCheck::NotOpenable;
    }
    return checkProjectTables(source, session.ui, path);
}

void makeWorkingCopy(Session& session, const std::string& path) {
    clearWorkingCopy(session);
    claimWorkingCopy(session);
    Database::OpenReadOnly(path).backupTo(session.paths.workingCopyPath);
}

// The genetic model of the working copy, after the repair offer the table tests asked for.
// A repair is made on the working copy, never on the person's file, which changes only
// when the project is saved.
int loadWorkingCopy(Session& session, bool repairWanted) {
    int status = kOpened;
    bool geneticsLoaded = false;
    if (repairWanted) {
        const ResetOffer offer = offerReset(session);
        if (offer.status == kNotOpened) return kNotOpened;
        status = offer.status;
        geneticsLoaded = offer.accepted;
    }
    if (!geneticsLoaded) {
        const int genetics = LoadGeneticParameters(session);
        if (genetics == kNotOpened) return kNotOpened;
        if (genetics == kOpenedWithProblem) {
            // One offer per open: after a declined one the person is not asked again.
            if (!repairWanted) offerProjectReset(session);
            status = kOpenedWithProblem;
        }
    }
    UpdateReportsAvailable(session.state);
    return status;
}

}  // namespace

bool isWorkingCopy(const Session& session, const std::string& path) {
    const std::string& workingCopy = session.paths.workingCopyPath;
    if (path == workingCopy) return true;
    std::error_code ec;
    return std::filesystem::equivalent(path, workingCopy, ec) && !ec;
}

int openProject(Session& session, const std::string& path) {
    Ui& ui = session.ui;
    const std::string& workingCopy = session.paths.workingCopyPath;
    if (!FileExists(path)) {
        ui.message("Cannot open a file which does not exist.", Icon::Error);
        return kNotOpened;
    }
    if (isWorkingCopy(session, path)) {
        ui.message(joinLines({"WARNING: This file is used by Tarnwick and cannot be opened normally.", "",
                              pathLine(workingCopy)}),
                   Icon::Error);
        return kNotOpened;
    }
    const ProjectCheck check = checkProjectFile(session, path);
    if (check == ProjectCheck::NotOpenable) return kNotOpened;

    session.projectDb.Close();
    try {
        makeWorkingCopy(session, path);
    } catch (const std::exception& error) {
        ui.message(copyDatabaseMessage(path, workingCopy, describe(error)), Icon::Error);
        abandonWorkingCopy(session);
        return kNotOpened;
    }
    try {
        openWorkingCopy(session);
    } catch (const DbError& error) {
        ui.message(openDatabaseMessage(workingCopy, error.description()), Icon::Error);
        abandonWorkingCopy(session);
        return kNotOpened;
    }

    int status = kNotOpened;
    try {
        status = loadWorkingCopy(session, check == ProjectCheck::RepairWanted);
    } catch (const std::exception& error) {
        ui.message(readDatabaseMessage(path, describe(error)), Icon::Error);
    }
    if (status == kNotOpened) abandonWorkingCopy(session);
    return status;
}

}  // namespace tarnwick
