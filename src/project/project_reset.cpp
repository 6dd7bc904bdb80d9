/*
 * Offers to rebuild the project's non-sheep tables from the defaults in one transaction, then
 * reloads the genetic model and reports whether the reload worked.
 */
#include "project/project_reset.h"

#include "base/translatable.h"
#include "db/default_data.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "session/session.h"

namespace tarnwick {

ResetOffer offerReset(Session& session) {
    const Answer answer = session.ui.message(
        joinLines({QT_TRANSLATE_NOOP("Core", "Tarnwick has detected an error in the project's"),
                   QT_TRANSLATE_NOOP("Core", "non-sheep related information."), "",
                   QT_TRANSLATE_NOOP("Core", "Would you like to reset all non-sheep related information?")}),
        Icon::Error, Buttons::YesNo);
    // Declining changes nothing and is reported as not accepted, with status 1, meaning a problem
    // remains.
    if (answer != Answer::Yes) return {false, 1};

    {
        Transaction rebuild(session.projectDb);
        insertDefaultData(session.projectDb, session.state.numTraits);
        rebuild.commit();
    }
    // The reload runs only after the commit, so it reads the rebuilt defaults; its status of 0, 1
    // or 2 is what the offer returns.
    const int status = LoadGeneticParameters(session);
    if (status == 0)
        session.ui.message(QT_TRANSLATE_NOOP("Core", "Reseting project information successful!"));
    else
        session.ui.message(
            joinLines({QT_TRANSLATE_NOOP("Core", "Resetting project information was not successful."), "",
                       QT_TRANSLATE_NOOP("Core", "You may need to start a new project from scratch.")}));
    return {true, status};
}

int offerProjectReset(Session& session) { return offerReset(session).status; }

}  // namespace tarnwick
