/*
 * Answers how related a planned ram and ewe are from the project's pedigree. It reads the pedigree
 * at most once, until forget() clears the kept analysis, its relationships and the failure flag.
 */
#include "flock_views/mating_relationships.h"

namespace tarnwick {

std::optional<double> MatingRelationships::relationship(Database& db, std::int32_t ramID, std::int32_t eweID) {
    // A failed read sets unreadable_, so later questions return none without reading again.
    if (!analysis_ && !unreadable_) {
        Outcome<PedigreeAnalysis> read = analyseProjectPedigree(db);
        unreadable_ = !read.result;
        if (read.result) {
            analysis_ = std::move(read.result);
            relationships_.emplace(analysis_->relationships());
        }
    }
    if (!analysis_) return std::nullopt;
    const std::optional<int> ram = analysis_->indexOf(ramID), ewe = analysis_->indexOf(eweID);
    if (!ram || !ewe) return std::nullopt;
    return relationships_->relationship(*ram, *ewe);
}

void MatingRelationships::forget() {
    analysis_.reset();
    relationships_.reset();
    unreadable_ = false;
}

std::string relationshipValue(double relationship, const Conventions& conventions) {
    // The lambs' inbreeding is half the parents' relationship, in percent; that is why the factor
    // is 50.
    return conventions.number(relationship, 3) + ", lambs' inbreeding " + conventions.number(relationship * 50, 2) +
           " %";
}

}  // namespace tarnwick
