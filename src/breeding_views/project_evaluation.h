#pragma once
#include <optional>

#include "evaluation/evaluation.h"

namespace tarnwick {

class Session;

// The evaluation of the open project under the index weights it keeps (this farm's economics
// when it keeps none); nothing when it failed or did not settle, after telling the session's
// Ui why.
std::optional<Evaluation> evaluateOpenProject(Session& session, EvaluationSettings settings = {});

}  // namespace tarnwick
