#pragma once
#include <gtest/gtest.h>

#include "evaluation/evaluation_fixture.h"

namespace tarnwick::testing {

// A farm of four years with culling, evaluated once for the whole test program.
inline const Evaluation& evaluatedFarm() {
    static const Evaluation evaluation = [] {
        static SimulatedFarm farm(4242);
        const std::vector<std::pair<int, FlockLimits>> limits = {{1, {3, 8, 25, 12}}, {2, {3, 8, 25, 12}}};
        if (!farm.loaded || !farm.run(20, limits)) throw std::runtime_error("the farm did not simulate");
        EvaluationOutcome outcome = evaluateProject(farm.session.projectDb, farm.session.genetics);
        if (!outcome.result) throw std::runtime_error(outcome.problem);
        return std::move(*outcome.result);
    }();
    return evaluation;
}

}  // namespace tarnwick::testing
