#include "project/open_project.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "base/file_places.h"
#include "base/translatable.h"
#include "db/failure_cause.h"
#include "project/content_check.h"
#include "project/project_check.h"
#include "project/project_messages.h"
#include "project/project_reset.h"
#include "project/staged_copy.h"
#include "project/startup.h"
#include "project/working_copy.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "session/file_fingerprint.h"
#include "session/project_lock.h"
#include "session/project_variables.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kOpened = 0;
constexpr int kOpenedWithProblem = 1;
constexpr int kNotOpened = 2;

// What the checks of a staged project file found, with the project state read from it.
struct CheckedFile {
    ProjectCheck check = ProjectCheck::NotOpenable;
    ProjectState state;
    std::int32_t counterBefore = 0;  // differs from state.curSheepID when it was raised
};

// Reads the project state from the staged copy and runs SQLite's quick check, the table
// tests and the range checks on it. The open project is not touched.
CheckedFile checkStagedFile(Session& session, StagedCopy& staged, const std::string& path) {
    CheckedFile result;
    result.state = session.state;
    Database* db = nullptr;
    try {
        db = &staged.open();
    } catch (const DbError& error) {
        session.ui.message(openDatabaseMessage(path, describeFailure(error)), Icon::Error);
        return result;
    }
    try {
        const std::string problem = staged.firstProblem();
        if (!problem.empty()) {
            session.ui.message(damagedProjectMessage(path, problem), Icon::Error);
            return result;
        }
        if (!readProjectVariables(*db, result.state)) {
            session.ui.message(emptyProjectVariablesMessage(), Icon::Error);
            return result;
        }
    } catch (const DbError& error) {
        session.ui.message(readDatabaseMessage(path, describeFailure(error)), Icon::Error);
        return result;
    }
    const ProjectCheck tables = checkProjectTables(*db, session.ui, path);
    if (tables == ProjectCheck::NotOpenable) return result;
    try {
        result.counterBefore = raiseSheepCounter(result.state, highestSheepID(*db));
        if (!checkProjectNumbers(*db, result.state, session.ui, path)) return result;
        if (const std::string problem = firstContentProblem(*db, result.state); !problem.empty()) {
            session.ui.message(unusableContentMessage(path, problem), Icon::Error);
            return result;
        }
        result.check = tables;
    } catch (const DbError& error) {
        session.ui.message(readDatabaseMessage(path, describeFailure(error)), Icon::Error);
    }
    return result;
}

// Only the project state the file holds; the rest of it (the tutorial wish, the file name)
// stays the caller's.
void takeProjectState(ProjectState& state, const ProjectState& read) {
    state.numTraits = read.numTraits;
    state.curDate = read.curDate;
    state.startDate = read.startDate;
    state.curSheepID = read.curSheepID;
    state.autoMate = read.autoMate;
    state.archiveSheep = read.archiveSheep;
    state.archiveReports = read.archiveReports;
    state.units = read.units;
}

void makeWorkingCopy(Session& session, StagedCopy& staged) {
    clearWorkingCopy(session);
    claimWorkingCopy(session);
    staged.database().backupTo(session.paths.workingCopyPath);
}

// A counter raised past the highest SheepID is stored at once and noted for tech support.
void storeRaisedCounter(Session& session, std::int32_t counterBefore) {
    if (counterBefore == session.state.curSheepID) return;
    saveProjectVariables(session);
    session.debug.write({std::string("curSheepID raised past the highest SheepID"), double(counterBefore),
                         double(session.state.curSheepID)});
}

// The genetic model of the working copy, after the repair offer the table tests asked for.
// A repair is made on the working copy, never on the person's file, which changes only
// when the project is saved.
int loadWorkingCopy(Session& session, bool repairWanted) {
    int status = kOpened;
    int genetics = kOpened;
    bool geneticsLoaded = false;
    if (repairWanted) {
        const ResetOffer offer = offerReset(session);
        if (offer.status == kNotOpened) return kNotOpened;
        status = offer.status;
        geneticsLoaded = offer.accepted;
        genetics = offer.status;
    }
    if (!geneticsLoaded) {
        genetics = LoadGeneticParameters(session);
        if (genetics == kNotOpened) return kNotOpened;
        if (genetics == kOpenedWithProblem) {
            // One offer per open: after a declined one the person is not asked again.
            if (!repairWanted) genetics = offerProjectReset(session);
            status = kOpenedWithProblem;
        }
    }
    // A model that is still incomplete may be looked at, never simulated or saved.
    session.state.modelComplete = genetics == kOpened;
    UpdateReportsAvailable(session.state);
    return status;
}

// Why nothing at path can be opened as a project, before any copy is made; the empty text for
// a file that may hold one.
std::string unopenableFileProblem(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec))
        return coreMessage(QT_TRANSLATE_NOOP("Core", "Cannot open a file which does not exist."));
    if (const std::string kind = nonRegularKind(path); !kind.empty())
        return coreMessage(
            QT_TRANSLATE_NOOP("Core", "Cannot open the following as a project: it is %1, not a file.\n%2"),
            {kind, pathLine(path)});
    if (!FileExists(path))
        return coreMessage(
            QT_TRANSLATE_NOOP("Core", "Cannot open the following file as a project: it is empty (0 bytes).\n%1"),
            {pathLine(path)});
    return {};
}

// Another program holds the project: the desktop offers to open it read-only; the command
// line refuses. Whether to open it read-only.
bool openInUseReadOnly(Session& session, const std::string& path, const LockHolder& holder) {
    if (session.commandLine) {
        session.ui.message(
            projectInUseMessage(
                path, holder,
                coreMessage(QT_TRANSLATE_NOOP("Core", "Nothing was done: try again once it has closed the project."))),
            Icon::Error);
        return false;
    }
    const Answer answer = session.ui.message(
        projectInUseMessage(path, holder,
                            coreMessage(QT_TRANSLATE_NOOP("Core",
                                                          "Would you like to open it read-only? You can look "
                                                          "at it and save it\nunder another name, but not "
                                                          "save over it."))),
        Icon::Question, Buttons::YesNo);
    return answer == Answer::Yes;
}

std::string heldElsewhere() { return coreMessage(QT_TRANSLATE_NOOP("Core", "another program holds it")); }

std::string unguardedBecause(const std::string& cause) {
    return coreMessage(
        QT_TRANSLATE_NOOP("Core", "its lock file could not be written (%1), so other programs are not kept from it"),
        {cause});
}

// Without its lock the project is not guarded against a second program, so it opens read-only:
// the desktop says so at once; the command line, whose readers need no guard, when a command
// would save.
void tellUnguarded(Session& session, const std::string& path, const std::string& because) {
    if (session.commandLine) return;
    session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                     "The following project opens read-only, because %1:\n"
                                                     "%2\n\nSave it under another name to keep your work."),
                                   {because, pathLine(path)}),
                       Icon::Warning);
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
    if (const std::string problem = unopenableFileProblem(path); !problem.empty()) {
        ui.message(problem, Icon::Error);
        return kNotOpened;
    }
    if (isWorkingCopy(session, path)) {
        ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                 "WARNING: This file is used by Tarnwick and cannot be "
                                                 "opened normally.\n\n%1"),
                               {pathLine(workingCopy)}),
                   Icon::Error);
        return kNotOpened;
    }
    ProjectLock lock(session.projectLock.program());
    const bool alreadyHeld = session.readsOnly || session.projectLock.holds(path);
    std::string readOnlyBecause;
    if (!alreadyHeld) {
        if (const std::optional<LockHolder> holder = lock.acquire(path)) {
            if (!openInUseReadOnly(session, path, *holder)) return kNotOpened;
            readOnlyBecause = heldElsewhere();
        } else if (!lock.writeFailure().empty()) {
            readOnlyBecause = unguardedBecause(lock.writeFailure());
            tellUnguarded(session, path, readOnlyBecause);
        }
    }
    const std::optional<FileFingerprint> fingerprint = FileFingerprint::of(path);
    StagedCopy staged(workingCopy);
    try {
        staged.copyFrom(path);
    } catch (const std::exception& error) {
        ui.message(copyDatabaseMessage(path, workingCopy, describe(error)), Icon::Error);
        return kNotOpened;
    }
    const CheckedFile checked = checkStagedFile(session, staged, path);
    if (checked.check == ProjectCheck::NotOpenable) return kNotOpened;

    if (!rescueWorkingCopyBeforeReplacing(session)) return kNotOpened;
    // From here on the project that was open is given up, and its lock with it.
    session.projectDb.Close();
    if (!alreadyHeld) session.projectLock = std::move(lock);
    try {
        makeWorkingCopy(session, staged);
    } catch (const std::exception& error) {
        ui.message(copyDatabaseMessage(path, workingCopy, describe(error)), Icon::Error);
        abandonWorkingCopy(session);
        return kNotOpened;
    }
    try {
        openWorkingCopy(session);
    } catch (const DbError& error) {
        ui.message(openDatabaseMessage(workingCopy, describeFailure(error)), Icon::Error);
        abandonWorkingCopy(session);
        return kNotOpened;
    }

    takeProjectState(session.state, checked.state);
    int status = kNotOpened;
    try {
        storeRaisedCounter(session, checked.counterBefore);
        status = loadWorkingCopy(session, checked.check == ProjectCheck::RepairWanted);
    } catch (const std::exception& error) {
        ui.message(readDatabaseMessage(path, describe(error)), Icon::Error);
    }
    if (status == kNotOpened) {
        abandonWorkingCopy(session);
        return status;
    }
    session.state.readOnly = !readOnlyBecause.empty();
    session.state.readOnlyBecause = readOnlyBecause;
    session.state.projectFileFingerprint = fingerprint;
    return status;
}

}  // namespace tarnwick
