/*
 * Evaluates the open project with the index weights it stores, reporting each failure through the
 * session's Ui. The weights are loaded first, so a database error stops everything before the
 * slower evaluation runs. An unusable stored table only warns: its weights come back empty, and
 * the farm's economics are used instead. The result is returned only when the evaluation produced
 * one and its solver converged.
 */
#include "breeding_views/project_evaluation.h"

#include <string>

#include "base/translatable.h"
#include "breeding_views/index_weights_store.h"
#include "db/database.h"
#include "session/session.h"

namespace tarnwick {

std::optional<Evaluation> evaluateOpenProject(Session& session, EvaluationSettings settings) {
    try {
        const StoredIndexWeights stored = loadIndexWeights(session.projectDb);
        if (!stored.problem.empty()) session.ui.message(stored.problem, Icon::Warning);
        // This replaces any indexWeights the caller put in settings, even with none.
        settings.indexWeights = stored.weights;
    } catch (const DbError& error) {
        session.ui.message(
            coreMessage(QT_TRANSLATE_NOOP("Core", "The index weights could not be read from the project.\n\n%1"),
                        {error.description()}),
            Icon::Error);
        // Here evaluateProject is never called.
        return std::nullopt;
    }
    EvaluationOutcome outcome = evaluateProject(session.projectDb, session.genetics, settings);
    if (!outcome.result) {
        session.ui.message(outcome.problem, Icon::Error);
        return std::nullopt;
    }
    // An evaluation that did not converge is thrown away, even though it holds results. The
    // message gives the round limit from settings.
    if (!outcome.result->solver.converged) {
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                         "The breeding values did not settle within %1 rounds of the "
                                                         "solver, so none are given."),
                                       {std::to_string(settings.maxIterations)}),
                           Icon::Error);
        return std::nullopt;
    }
    return std::move(*outcome.result);
}

}  // namespace tarnwick
