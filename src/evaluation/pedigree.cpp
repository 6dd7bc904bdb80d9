/*
 * Builds the parents-first pedigree from the held sheep. buildPedigree links each sheep's SireID
 * and DamID to positions in the given list and rejects a parent born after its lamb. It then
 * orders the sheep by Kahn's algorithm, and if some sheep cannot be ordered it follows unordered
 * parents to name a loop. On success it reorders the sheep list, renumbers every parent position
 * to match, and fills the Pedigree through its friend PedigreeBuilder. On either failure the list
 * is left as it was.
 */
#include "evaluation/pedigree.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>

#include "base/day_number.h"

namespace tarnwick {

// Sets Pedigree's private fields, with index_ mapping each ID to its position. For a repeated ID,
// emplace keeps the first position.
struct PedigreeBuilder {
    static Pedigree make(std::vector<int> sire, std::vector<int> dam, std::vector<std::int32_t> ids) {
        Pedigree pedigree;
        pedigree.sire_ = std::move(sire);
        pedigree.dam_ = std::move(dam);
        pedigree.ids_ = std::move(ids);
        pedigree.index_.reserve(pedigree.ids_.size());
        for (std::size_t i = 0; i < pedigree.ids_.size(); ++i)
            pedigree.index_.emplace(pedigree.ids_[i], static_cast<int>(i));
        return pedigree;
    }
};

namespace {

constexpr const char* kCannotEvaluate = "The pedigree cannot be evaluated:\n";

struct Parents {
    std::vector<int> sire, dam;  // positions in the unordered list
};

// IDs are looked up among the held sheep only, and for a repeated ID the first sheep holding it is
// the one linked.
Parents linkParents(const std::vector<HeldSheep>& sheep) {
    std::unordered_map<std::int32_t, int> position;
    position.reserve(sheep.size());
    for (std::size_t i = 0; i < sheep.size(); ++i) position.emplace(sheep[i].id, static_cast<int>(i));
    const auto find = [&position](std::int32_t id) {
        if (id == 0) return kUnknownParent;
        const auto found = position.find(id);
        return found == position.end() ? kUnknownParent : found->second;
    };
    Parents parents;
    parents.sire.reserve(sheep.size());
    parents.dam.reserve(sheep.size());
    for (const HeldSheep& one : sheep) {
        parents.sire.push_back(find(one.sireID));
        parents.dam.push_back(find(one.damID));
    }
    return parents;
}

std::string bornAfterProblem(const HeldSheep& parent, const char* role, const HeldSheep& lamb) {
    return kCannotEvaluate + std::string("sheep ") + std::to_string(parent.id) + ", the " + role + " of sheep " +
           std::to_string(lamb.id) + ", was born after it (on " + formatDate(parent.birthdate) + ", sheep " +
           std::to_string(lamb.id) + " on " + formatDate(lamb.birthdate) + ").\nCheck the SireID and DamID of sheep " +
           std::to_string(lamb.id) + ".";
}

// Gives the message for the first sheep in list order whose parent was born strictly later,
// checking the sire before the dam. A parent born on the same day passes, and an empty string
// means there is no such sheep.
std::string parentBornAfterOffspring(const std::vector<HeldSheep>& sheep, const Parents& parents) {
    for (std::size_t i = 0; i < sheep.size(); ++i) {
        const int sire = parents.sire[i], dam = parents.dam[i];
        if (sire != kUnknownParent && sheep[static_cast<std::size_t>(sire)].birthdate > sheep[i].birthdate)
            return bornAfterProblem(sheep[static_cast<std::size_t>(sire)], "sire", sheep[i]);
        if (dam != kUnknownParent && sheep[static_cast<std::size_t>(dam)].birthdate > sheep[i].birthdate)
            return bornAfterProblem(sheep[static_cast<std::size_t>(dam)], "dam", sheep[i]);
    }
    return {};
}

// Follows parents among the sheep left unordered (each of which has such a parent) until a
// sheep repeats, and names the loop.
std::string loopProblem(const std::vector<HeldSheep>& sheep, const Parents& parents,
                        const std::vector<bool>& ordered) {
    // The first unordered sheep may only descend from a loop rather than lie on it, which is why
    // the walk records where each sheep was seen.
    int current = static_cast<int>(std::find(ordered.begin(), ordered.end(), false) - ordered.begin());
    // Every unordered sheep waits on an unordered parent. The sire is taken when he is known and
    // unordered; otherwise the dam must be the one.
    const auto unorderedParent = [&](int animal) {
        const int sire = parents.sire[static_cast<std::size_t>(animal)];
        return sire != kUnknownParent && !ordered[static_cast<std::size_t>(sire)]
                   ? sire
                   : parents.dam[static_cast<std::size_t>(animal)];
    };
    std::vector<int> seenAt(sheep.size(), -1);
    std::vector<int> path;
    // Stops at the first repeat, and the loop is the path from that sheep's first visit onward.
    while (seenAt[static_cast<std::size_t>(current)] < 0) {
        seenAt[static_cast<std::size_t>(current)] = static_cast<int>(path.size());
        path.push_back(current);
        current = unorderedParent(current);
    }
    const auto idText = [&sheep](int animal) { return std::to_string(sheep[static_cast<std::size_t>(animal)].id); };
    std::string chain = "sheep " + idText(current) + " is its own ancestor: it has the parent ";
    // For A with parent B, whose parent is A, this reads "sheep A is its own ancestor: it has the
    // parent B, which has the parent A".
    for (auto step = path.begin() + seenAt[static_cast<std::size_t>(current)] + 1; step != path.end(); ++step)
        chain += idText(*step) + ", which has the parent ";
    return kCannotEvaluate + chain + idText(current) + ".\nCheck the SireID and DamID of these sheep.";
}

// Positions in an order where parents come first: by birth date and SheepID, except where a
// parent shares its lamb's birth date (Kahn's algorithm, ready sheep taken in that order).
// Fewer positions than sheep means a loop.
std::vector<int> parentsFirstOrder(const std::vector<HeldSheep>& sheep, const Parents& parents) {
    const std::size_t n = sheep.size();
    std::vector<int> byBirth(n);
    std::iota(byBirth.begin(), byBirth.end(), 0);
    // A tie on birth date goes to the smaller SheepID, so ranks give a total order.
    std::sort(byBirth.begin(), byBirth.end(), [&sheep](int a, int b) {
        const HeldSheep &first = sheep[static_cast<std::size_t>(a)], &second = sheep[static_cast<std::size_t>(b)];
        return first.birthdate != second.birthdate ? first.birthdate < second.birthdate : first.id < second.id;
    });
    std::vector<int> rank(n);
    for (std::size_t r = 0; r < n; ++r) rank[static_cast<std::size_t>(byBirth[r])] = static_cast<int>(r);

    std::vector<int> waitingFor(n, 0);
    std::vector<std::vector<int>> lambsOf(n);
    // A sheep whose sire and dam are the same sheep waits twice and is listed twice as that
    // parent's lamb, so its count still reaches zero.
    for (std::size_t i = 0; i < n; ++i)
        for (const int parent : {parents.sire[i], parents.dam[i]})
            if (parent != kUnknownParent) {
                ++waitingFor[i];
                lambsOf[static_cast<std::size_t>(parent)].push_back(static_cast<int>(i));
            }
    // A min-heap of ranks, so of the sheep whose parents are all placed, the earliest born goes
    // next.
    std::priority_queue<int, std::vector<int>, std::greater<>> ready;  // ranks
    for (std::size_t i = 0; i < n; ++i)
        if (waitingFor[i] == 0) ready.push(rank[i]);
    std::vector<int> order;
    order.reserve(n);
    while (!ready.empty()) {
        const int animal = byBirth[static_cast<std::size_t>(ready.top())];
        ready.pop();
        order.push_back(animal);
        for (const int lamb : lambsOf[static_cast<std::size_t>(animal)])
            if (--waitingFor[static_cast<std::size_t>(lamb)] == 0) ready.push(rank[static_cast<std::size_t>(lamb)]);
    }
    // Sheep in a loop, and their descendants, never reach zero waiting, so they are missing from
    // the result.
    return order;
}

}  // namespace

std::optional<int> Pedigree::indexOf(std::int32_t sheepID) const {
    const auto found = index_.find(sheepID);
    if (found == index_.end()) return std::nullopt;
    return found->second;
}

Pedigree Pedigree::fromParents(std::vector<int> sire, std::vector<int> dam, std::vector<std::int32_t> ids) {
    // Without IDs, the sheep are numbered 1 to n in position order.
    if (ids.empty()) {
        ids.resize(sire.size());
        std::iota(ids.begin(), ids.end(), 1);
    }
    return PedigreeBuilder::make(std::move(sire), std::move(dam), std::move(ids));
}

Outcome<Pedigree> buildPedigree(std::vector<HeldSheep>& sheep) {
    const Parents parents = linkParents(sheep);
    // Dates are checked before ordering, so a loop that also has a parent born after its lamb is
    // reported by the dates.
    if (std::string problem = parentBornAfterOffspring(sheep, parents); !problem.empty())
        return Outcome<Pedigree>::failed(std::move(problem));
    const std::vector<int> order = parentsFirstOrder(sheep, parents);
    if (order.size() < sheep.size()) {
        std::vector<bool> ordered(sheep.size(), false);
        for (const int animal : order) ordered[static_cast<std::size_t>(animal)] = true;
        return Outcome<Pedigree>::failed(loopProblem(sheep, parents, ordered));
    }

    // Parents come earlier in order, so under newPosition every parent stays below its lambs.
    std::vector<int> newPosition(sheep.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        newPosition[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    const auto moved = [&newPosition](int old) {
        return old == kUnknownParent ? kUnknownParent : newPosition[static_cast<std::size_t>(old)];
    };
    std::vector<HeldSheep> ordered;
    ordered.reserve(sheep.size());
    std::vector<int> sire, dam;
    std::vector<std::int32_t> ids;
    sire.reserve(sheep.size());
    dam.reserve(sheep.size());
    ids.reserve(sheep.size());
    for (const int old : order) {
        // Sheep are moved out of the old list, which is replaced whole only after all of them have
        // been moved.
        ordered.push_back(std::move(sheep[static_cast<std::size_t>(old)]));
        sire.push_back(moved(parents.sire[static_cast<std::size_t>(old)]));
        dam.push_back(moved(parents.dam[static_cast<std::size_t>(old)]));
        ids.push_back(ordered.back().id);
    }
    sheep = std::move(ordered);
    return {PedigreeBuilder::make(std::move(sire), std::move(dam), std::move(ids)), {}, false};
}

}  // namespace tarnwick
