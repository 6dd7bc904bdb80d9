#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "evaluation/flock_records.h"
#include "evaluation/outcome.h"

namespace tarnwick {

inline constexpr int kUnknownParent = -1;

// The parents of every sheep as positions in one list ordered parents first: a sheep's
// sire and dam always come before it. Position i here is position i of the sheep list the
// pedigree was built from, after that list was put in the same order.
class Pedigree {
public:
    Pedigree() = default;

    int size() const { return static_cast<int>(sire_.size()); }
    int sire(int animal) const { return sire_[static_cast<std::size_t>(animal)]; }
    int dam(int animal) const { return dam_[static_cast<std::size_t>(animal)]; }
    std::int32_t id(int animal) const { return ids_[static_cast<std::size_t>(animal)]; }
    std::optional<int> indexOf(std::int32_t sheepID) const;

    // A pedigree given directly by parent positions (each below its child's), as tests
    // and benchmarks build one.
    static Pedigree fromParents(std::vector<int> sire, std::vector<int> dam, std::vector<std::int32_t> ids = {});

private:
    friend struct PedigreeBuilder;
    std::vector<int> sire_, dam_;
    std::vector<std::int32_t> ids_;
    std::unordered_map<std::int32_t, int> index_;
};

// Orders the sheep parents first and links each to its parents. A parent ID of 0, or one
// that names no sheep held, is an unknown parent. A loop in the pedigree or a parent born
// after its offspring (possible only in an edited file) gives a message for a person and
// no pedigree; the work is linear in the number of sheep, so it cannot hang.
Outcome<Pedigree> buildPedigree(std::vector<HeldSheep>& sheep);

}  // namespace tarnwick
