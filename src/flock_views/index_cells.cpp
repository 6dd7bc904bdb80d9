/*
 * Turns an evaluation into a lookup from SheepID to the two index column texts. The table is built
 * once and shared by every copy of the returned function.
 */
#include "flock_views/index_cells.h"

#include <memory>
#include <unordered_map>

#include "base/numbers.h"
#include "evaluation/evaluation.h"

namespace tarnwick {

IndexCells indexCells(const Evaluation* evaluation) {
    // With no evaluation, every sheep shows "-Evaluating" in both columns.
    if (!evaluation) return [](std::int32_t) { return std::array<std::string, 2>{"-Evaluating", "-Evaluating"}; };
    // The map is held by a shared pointer, so copies of the returned callable share one table
    // instead of each holding its own.
    auto cells = std::make_shared<std::unordered_map<std::int32_t, std::array<std::string, 2>>>();
    cells->reserve(static_cast<std::size_t>(evaluation->size()));
    for (int i = 0; i < evaluation->size(); ++i) {
        const SheepEvaluation& result = evaluation->results[static_cast<std::size_t>(i)];
        (*cells)[evaluation->sheep(i).id] = {fixedText(result.index, 2), fixedText(result.indexAccuracy, 2)};
    }
    return [cells](std::int32_t sheepID) {
        const auto found = cells->find(sheepID);
        return found != cells->end() ? found->second : std::array<std::string, 2>{"-Unknown", "-Unknown"};
    };
}

}  // namespace tarnwick
