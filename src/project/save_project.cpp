/*
 * Saves the working copy into the project file. saveProject checks the genetic model, stores the
 * project variables and picks a target. It refuses the working copy itself, a read-only project's
 * own file, a file another program holds and, unless the person allows it, a file changed since it
 * was opened. It then closes the project database and lets ProjectFileWriter replace the target
 * whole. Last, it records the new name, fingerprint and lock and reopens the working copy. Every
 * failure is shown to the person and returned as true.
 */
#include "project/save_project.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "base/translatable.h"
#include "project/file_dialogs.h"
#include "project/open_project.h"
#include "project/project_file_writer.h"
#include "project/project_messages.h"
#include "project/working_copy.h"
#include "session/file_fingerprint.h"
#include "session/project_lock.h"
#include "session/project_variables.h"
#include "session/session.h"

namespace tarnwick {
namespace {

void showSaveFailure(Session& session, const std::string& file, const std::exception& error) {
    session.ui.message(saveProjectMessage(file, session.paths.workingCopyPath, describe(error)), Icon::Error);
}

// Reopens the working copy after the copy; true when that failed.
bool reopenFailed(Session& session) {
    try {
        openWorkingCopy(session);
        return false;
    } catch (const std::exception& error) {
        showSaveFailure(session, session.state.projectFileName, error);
        return true;
    }
}

void writeProjectFile(Session& session, const std::string& target) {
    ProjectFileWriter writer(target);
    writer.writeFrom(session.paths.workingCopyPath);
    writer.commit();
}

// Identical strings match at once. Otherwise std::filesystem::equivalent decides, and any error it
// reports, such as a target that does not exist yet, counts as a different file.
bool sameFile(const std::string& first, const std::string& second) {
    if (first == second) return true;
    std::error_code ec;
    return std::filesystem::equivalent(first, second, ec) && !ec;
}

enum class BeforeReplacing { Proceed, SaveElsewhere, Cancel };

// Before the project file is replaced: whether it is still the file that was opened or last
// saved. When another program has written it since, the desktop asks what to do; the command
// line refuses.
BeforeReplacing checkUnchanged(Session& session, const std::string& target) {
    const ProjectState& state = session.state;
    // With no fingerprint there is nothing to compare with, and a target other than the project
    // file cannot have been changed behind this project's back, so both cases proceed.
    if (!state.projectFileFingerprint || !sameFile(target, state.projectFileName)) return BeforeReplacing::Proceed;
    const std::optional<FileFingerprint> now = FileFingerprint::of(target);
    // A fingerprint that cannot be taken now also lets the save go on; only two known fingerprints
    // that differ stop it.
    if (!now || *now == *state.projectFileFingerprint) return BeforeReplacing::Proceed;
    const std::string changed = coreMessage(QT_TRANSLATE_NOOP("Core",
                                                              "The following project file has been changed by another "
                                                              "program\nsince Tarnwick opened or last saved it:\n%1\n"),
                                            {pathLine(target)});
    if (session.commandLine) {
        session.ui.message(
            changed + "\n" +
                coreMessage(QT_TRANSLATE_NOOP("Core",
                                              "Nothing was saved over it, so that the other program's work "
                                              "is not lost.")),
            Icon::Error);
        return BeforeReplacing::Cancel;
    }
    const Answer answer = session.ui.message(
        changed + "\n" +
            coreMessage(QT_TRANSLATE_NOOP("Core",
                                          "Yes: save this project under another name.\n"
                                          "No: save over the file, losing the other program's changes.\n"
                                          "Cancel: save nothing now.")),
        Icon::Warning, Buttons::YesNoCancel);
    // Yes asks for another name, No overwrites the file, and any other answer, including Cancel,
    // stops the save.
    if (answer == Answer::Yes) return BeforeReplacing::SaveElsewhere;
    return answer == Answer::No ? BeforeReplacing::Proceed : BeforeReplacing::Cancel;
}

}  // namespace

bool saveProject(Session& session, bool saveAs) {
    ProjectState& state = session.state;
    const std::string& workingCopy = session.paths.workingCopyPath;
    if (!state.modelComplete) {
        session.ui.message(QT_TRANSLATE_NOOP("Core",
                                             "This project's genetic parameters are incomplete, so it cannot be "
                                             "simulated\nand is not saved: the project file stays as it was."),
                           Icon::Error);
        return true;
    }
    try {
        saveProjectVariables(session);
    } catch (const std::exception& error) {
        showSaveFailure(session, state.projectFileName, error);
        return true;
    }

    // A project opened read-only is saved only under another name.
    const bool askName = saveAs || state.projectFileName.empty() || state.readOnly;
    // The command line asks no other name.
    if (state.readOnly && session.commandLine) {
        session.ui.message(readOnlyProjectMessage(state.projectFileName, state.readOnlyBecause), Icon::Error);
        return true;
    }
    const std::string target = askName ? askSaveFileName(session) : state.projectFileName;
    if (target.empty()) return true;
    if (isWorkingCopy(session, target)) {
        session.ui.message(
            coreMessage(QT_TRANSLATE_NOOP("Core",
                                          "WARNING: The following file is used by Tarnwick and cannot be "
                                          "overwritten.\n\n%1"),
                        {pathLine(workingCopy)}));
        return true;
    }
    if (state.readOnly && sameFile(target, state.projectFileName)) {
        session.ui.message(readOnlyProjectMessage(state.projectFileName, state.readOnlyBecause), Icon::Error);
        return true;
    }
    // A separate lock is tried on the target unless the session already holds it. If the save
    // succeeds, this lock replaces the session's lock, so the project keeps locked the file it now
    // names.
    ProjectLock targetLock(session.projectLock.program());
    if (!session.projectLock.holds(target)) {
        if (const std::optional<LockHolder> holder = targetLock.acquire(target)) {
            session.ui.message(
                projectInUseMessage(target, *holder,
                                    coreMessage(QT_TRANSLATE_NOOP("Core", "Nothing was saved over it."))),
                Icon::Error);
            return true;
        }
    }
    switch (checkUnchanged(session, target)) {
    case BeforeReplacing::Proceed: break;
    // Saving elsewhere starts over with saveAs set, which asks for a name; all the checks then run
    // again on the new target.
    case BeforeReplacing::SaveElsewhere: return saveProject(session, true);
    case BeforeReplacing::Cancel: return true;
    }

    // From here on the connection to the working copy is closed while the writer copies the file,
    // and every path that follows reopens it.
    session.projectDb.Close();
    try {
        writeProjectFile(session, target);
    } catch (const std::exception& error) {
        showSaveFailure(session, target, error);
        reopenFailed(session);
        return true;
    }
    state.projectFileName = target;
    // The fingerprint is taken from the file just written, so a later save compares against this
    // save and not against the file as it was opened.
    state.projectFileFingerprint = FileFingerprint::of(target);
    state.readOnly = false;
    state.readOnlyBecause.clear();
    if (!session.projectLock.holds(target)) session.projectLock = std::move(targetLock);
    if (reopenFailed(session)) return true;
    session.ui.message(
        coreMessage(QT_TRANSLATE_NOOP("Core", "Simulation saved to:\n%1"), {shownPath(state.projectFileName)}));
    return false;
}

}  // namespace tarnwick
