#pragma once
#include <optional>
#include <string>

#include "evaluation/flock_records.h"

// The selection index weights a person set, kept with the project in a table of their own,
// IndexWeights (one row per trait: Trait, DollarsPerPound; the LitterSize row holds dollars per
// lamb per lambing). Projects made before the table existed lack it, and an empty table means
// the same: the farm's economics give the weights.
namespace tarnwick {

class Database;

inline constexpr double kLargestIndexWeight = 1000;  // dollars per pound, either sign

struct StoredIndexWeights {
    std::optional<IndexWeights> weights;  // none: the farm's prices give them
    std::string problem;  // why stored weights were left unused (an edited file), for a person
};

// Reads the stored weights. A trait without a row weighs 0; a weight that is not a number
// within kLargestIndexWeight makes the whole table unused, with a problem saying so.
// Database failures throw DbError.
StoredIndexWeights loadIndexWeights(Database& db);

// Replaces the stored weights in one transaction, making the table when it is missing.
void saveIndexWeights(Database& db, const IndexWeights& weights);

// Forgets the stored weights, so that the farm's prices give them again.
void forgetIndexWeights(Database& db);

}  // namespace tarnwick
