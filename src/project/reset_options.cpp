/*
 * Carries out the Reset Options command in a fixed order: a scenario check, then the person's
 * confirmation, then the default data in one transaction, then a reload of the genetic model and a
 * window refresh. Each failing step tells the person itself and stops the command. The one
 * exception is a failed reload, which is reported and still followed by the refresh and the
 * closing message.
 */
#include "project/reset_options.h"

#include "base/translatable.h"
#include "classroom/option_locks.h"
#include "db/default_data.h"
#include "db/failure_cause.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// True when the default data replaced the option tables; otherwise nothing has changed.
bool restoreDefaultData(Session& session) {
    // insertDefaultData is given the session's trait count. On a database failure the count from
    // before is put back, so the state matches the tables that the uncommitted transaction leaves
    // as they were.
    const int traitsBefore = session.state.numTraits;
    try {
        Transaction reset(session.projectDb);
        insertDefaultData(session.projectDb, session.state.numTraits);
        reset.commit();
        return true;
    } catch (const DbError& error) {
        session.state.numTraits = traitsBefore;
        session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "Resetting the farm options was not successful."),
                                      QT_TRANSLATE_NOOP("Core", "The farm options have been left as they were."), "",
                                      describeFailure(error)}),
                           Icon::Error);
        return false;
    }
}

// True, after telling the person, when the project's scenario fixes options a reset would change.
bool scenarioForbidsReset(Session& session) {
    std::vector<std::string> locked;
    try {
        locked = lockedOptionsOf(session.projectDb);
    } catch (const DbError& error) {
        session.ui.message(
            coreMessage(QT_TRANSLATE_NOOP("Core",
                                          "The options were not reset: the project's scenario could not be "
                                          "read.\n\n%1"),
                        {error.description()}),
            Icon::Error);
        // An unreadable scenario counts as forbidding the reset, so no reset runs while it is
        // unknown which options are fixed.
        return true;
    }
    if (locked.empty()) return false;
    std::string names;
    // Joins the names with commas and no separator before the first: for locked options A, B and C
    // the list reads "A, B, C".
    for (const std::string& name : locked) names += (names.empty() ? "" : ", ") + name;
    session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                     "The scenario this project was started from fixes some of the "
                                                     "options (%1):\nyour teacher set them for the whole class, "
                                                     "so the options cannot be reset."),
                                   {names}),
                       Icon::Warning);
    return true;
}

}  // namespace

void resetOptionsCommand(Session& session) {
    if (scenarioForbidsReset(session)) return;
    const Answer answer =
        session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "Are you sure you want to lose all changes to"),
                                      QT_TRANSLATE_NOOP("Core", "any farm options you may have altered?")}),
                           Icon::Warning, Buttons::YesNo);
    if (answer != Answer::Yes) return;

    // The busy pointer lasts to the end of the command, covering the rebuild, the reload and the
    // messages.
    BusyPointer busy(session.ui);
    if (!restoreDefaultData(session)) return;
    if (LoadGeneticParameters(session) != 0)
        session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "Resetting project information was not successful."),
                                      "", QT_TRANSLATE_NOOP("Core", "You may have to start a new project.")}),
                           Icon::Error);
    session.ui.notifyChanged(ProjectChange::Options);
    session.ui.message(QT_TRANSLATE_NOOP("Core", "Farm options have been reset."));
}

}  // namespace tarnwick
