#include "project/reset_options.h"

#include "db/default_data.h"
#include "db/failure_cause.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// True when the default data replaced the option tables; otherwise nothing has changed.
bool restoreDefaultData(Session& session) {
    const int traitsBefore = session.state.numTraits;
    try {
        Transaction reset(session.projectDb);
        insertDefaultData(session.projectDb, session.state.numTraits);
        reset.commit();
        return true;
    } catch (const DbError& error) {
        session.state.numTraits = traitsBefore;
        session.ui.message(joinLines({"Resetting the farm options was not successful.",
                                      "The farm options have been left as they were.", "", describeFailure(error)}),
                           Icon::Error);
        return false;
    }
}

}  // namespace

void resetOptionsCommand(Session& session) {
    const Answer answer = session.ui.message(
        joinLines({"Are you sure you want to lose all changes to", "any farm options you may have altered?"}),
        Icon::Warning, Buttons::YesNo);
    if (answer != Answer::Yes) return;

    BusyPointer busy(session.ui);
    if (!restoreDefaultData(session)) return;
    if (LoadGeneticParameters(session) != 0)
        session.ui.message(joinLines({"Resetting project information was not successful.", "",
                                      "You may have to start a new project."}),
                           Icon::Error);
    session.ui.notifyChanged(ProjectChange::Options);
    session.ui.message("Farm options have been reset.");
}

}  // namespace tarnwick
