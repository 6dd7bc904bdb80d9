#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/conventions.h"
#include "evaluation/evaluation.h"

namespace tarnwick {

class Database;

// How related a planned ram and ewe are, from the pedigree the project holds. The pedigree is
// read at the first question and kept until forget(): the relationship of two sheep never
// changes while the sheep stay held, so assigning mates needs no new reading.
class MatingRelationships {
public:
    // The additive relationship of the two; none when either is not held, or when the
    // pedigree cannot be read or is faulty (an edited file).
    std::optional<double> relationship(Database& db, std::int32_t ramID, std::int32_t eweID);
    // The flock changed: the next question reads the pedigree again.
    void forget();

private:
    std::optional<PedigreeAnalysis> analysis_;
    std::optional<Relationships> relationships_;
    bool unreadable_ = false;
};

// The value of the Matings view's relationship line in the person's conventions:
// "0.250, lambs' inbreeding 12.50 %".
std::string relationshipValue(double relationship, const Conventions& conventions);

}  // namespace tarnwick
