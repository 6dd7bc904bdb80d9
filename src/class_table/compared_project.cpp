/*
 * Reads one student's project for the class table without touching the file. A lock held by
 * another process stops it at once; otherwise a Session answered by a MessageLog opens the project
 * from a fresh work folder, readOpenProject copies dates, origin and figures into the
 * ComparedProject, and shutDown closes the session before the folder is removed. Every failure
 * ends as text in problem rather than as an exception, and the log's own messages are preferred to
 * the fallback wording.
 */
#include "class_table/compared_project.h"

#include <exception>

#include "base/translatable.h"
#include "breeding_views/project_evaluation.h"
#include "class_table/message_log.h"
#include "classroom/teacher_lock.h"
#include "project/open_project.h"
#include "project/shut_down.h"
#include "session/project_lock.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// The result of openProject that means the file was not opened; any other result goes on to be
// read.
constexpr int kNotOpened = 2;

// A message the opening or evaluating code gave beats the fallback text; the fallback is used only
// when the log holds nothing.
std::string problemOr(const MessageLog& log, const std::string& otherwise) {
    const std::string said = log.oneLine();
    return said.empty() ? otherwise : said;
}

// Reads what the open project gives; the problem when it gives no figures.
std::string readOpenProject(Session& session, const MessageLog& log, const TrueValueKey& key, bool keepEvaluation,
                            ComparedProject& project) {
    project.startDate = session.state.startDate;
    project.dateReached = session.state.curDate;
    project.origin = readScenarioRecord(session.projectDb);
    // A scenario file itself gives no figures. Its origin is still kept on the project, so its
    // title and targets remain readable.
    if (project.origin && project.origin->isScenario)
        return coreMessage(QT_TRANSLATE_NOOP("Core", "The scenario \"%1\" itself, not a project started from it."),
                           {project.origin->title});
    // teacherPasswordMatches is true for a project with no lock, so such a project shows its true
    // values whenever they were wanted.
    project.trueValuesShown = key.wanted && teacherPasswordMatches(session.projectDb, key.password);
    project.trueValuesLocked = key.wanted && !project.trueValuesShown;
    std::optional<Evaluation> evaluation = evaluateOpenProject(session);
    // Without an evaluation nothing below can be read, so the figures, trends and income stay
    // empty.
    if (!evaluation) return problemOr(log, "The flock could not be evaluated.");
    FlockHistory history = readFlockHistory(session.projectDb, evaluation->analysis);
    project.figures = farmFigures(*evaluation, history);
    if (!project.trueValuesShown) {
        // Kept nowhere, so that nothing can show them by mistake.
        project.figures.trueIndexTrend.reset();
        project.figures.realisedAccuracy.reset();
    }
    // The trend draws the true-value line only when trueValuesShown is set, matching the figures
    // reset above.
    project.indexTrend = geneticTrend(*evaluation, kIndexTrend, {}, project.trueValuesShown);
    project.income = censusAndIncome(history);
    // The move must come last: the figures, trend and income above all read *evaluation and
    // history, which are left moved-from after this.
    if (keepEvaluation)
        project.evaluated =
            std::make_shared<EvaluatedProject>(EvaluatedProject{std::move(*evaluation), std::move(history)});
    return {};
}

}  // namespace

ComparedProject readComparedProject(const std::string& path, const std::filesystem::path& workFolder,
                                    const TrueValueKey& key, bool keepEvaluation) {
    ComparedProject project;
    project.path = path;
    // This program's own lock (the project open in its main window) is no reason: the file
    // holds the project as last saved, as with any other.
    const std::optional<LockHolder> holder = ProjectLock::holderOf(path);
    // Another process's lock returns before any work folder is made, so there is nothing to
    // remove.
    if (holder && !holder->isThisProcess()) {
        project.problem =
            coreMessage(QT_TRANSLATE_NOOP("Core", "In use by %1: try again once it has closed the project."), {holder->describe()});
        return project;
    }
    // Collects every message the session shows, for problemOr to turn into the project's problem.
    MessageLog log;
    try {
        std::filesystem::create_directories(workFolder);
        Session session(log, workFolder, 0);
        // Questions are refused, and the student's file is neither locked nor written.
        session.commandLine = true;
        session.readsOnly = true;
        if (openProject(session, path) == kNotOpened) {
            project.problem = problemOr(log, coreMessage(QT_TRANSLATE_NOOP("Core", "The file could not be opened as a project.")));
        } else {
            // A DbError is caught here so that shutDown still runs. Any other exception skips
            // shutDown and is caught by the outer handler.
            try {
                project.problem = readOpenProject(session, log, key, keepEvaluation, project);
            } catch (const DbError& error) {
                project.problem = coreMessage(QT_TRANSLATE_NOOP("Core", "The project could not be read. %1"), {error.description()});
            }
        }
        shutDown(session);
    } catch (const std::exception& error) {
        project.problem = coreMessage(QT_TRANSLATE_NOOP("Core", "The project could not be read. %1"), {error.what()});
    }
    // Removal errors are ignored, so a folder that cannot be removed never changes the result.
    std::error_code ignored;
    std::filesystem::remove_all(workFolder, ignored);
    return project;
}

}  // namespace tarnwick
