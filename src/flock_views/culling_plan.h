#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "evaluation/economic_weights.h"
#include "flock_views/mating_plan.h"

namespace tarnwick {

class HeldFlock;
class RunOfPeriods;
class Session;

// How many sheep of each kind every flock keeps; a kind left out is not culled.
struct KeepLimits {
    std::optional<int> rams, ewes, ramLambs, eweLambs;
};

// The order in which a farmer keeps sheep: the best selection index first (evaluated from the
// records the program shows), or at random, or by age (the youngest adults first; the lambs,
// all of an age, at random), or by the plan: in each flock the adults (rams and ewes together)
// and the lambs (ram and ewe lambs together) of the best index whose coancestry rises from that
// of the adults or lambs it kept last at most at the plan's rate (the first time, a year's share
// of it above keeping them at random), and then the open ewes mated by the mating plan, so that
// the plan governs both who breeds and who is kept.
enum class KeepOrder { Index, Random, Age, Plan };

struct CullingPlan {
    KeepLimits keep;
    KeepOrder by = KeepOrder::Index;
    // The index kept by: this farm's economics when none, else the preset of it.
    std::optional<IndexPreset> preset;
    // The rate of inbreeding a generation kept to by the plan.
    double deltaF = kDefaultPlanDeltaF;
};

// "rams=5,ewes=100,ram-lambs=10,ewe-lambs=30" (any of the four, in any order); the problem
// when the text is not of that form.
std::optional<KeepLimits> parseKeepLimits(const std::string& text, std::string& problem);
// "index", "random", "age" or "plan".
std::optional<KeepOrder> parseKeepOrder(const std::string& text);

// The adults or the lambs of a flock kept last by the plan: when, and their coancestry, the
// level the next limit rises from.
struct KeptGroup {
    int day = 0;
    double coancestry = 0;
};
// By flock, the adults' and the lambs'.
using KeptGroups = std::array<std::array<std::optional<KeptGroup>, 2>, 5>;

// Keeps every flock within the plan's limits after a period by selling the surplus through
// the Sell/Buy view's sale (adults leave as culled, lambs as sold, on the current date), and
// by the plan assigns the next mates. Its random order comes from its own seed, apart from the
// simulation's random numbers, so the periods draw what they would draw without it; each sheep
// keeps its place in that order.
class Culling {
public:
    Culling(CullingPlan plan, std::uint64_t seed) : plan_(std::move(plan)), seed_(seed) {}

    // The sheep sold; nothing when the index could not be evaluated, or a sale or the mating
    // failed (the reason has been shown). Alone, in one transaction of the project's tables;
    // after a period of a run, on the flock the run holds (a failed sale is undone there).
    std::optional<std::size_t> apply(Session& session);
    std::optional<std::size_t> apply(Session& session, RunOfPeriods& run);

private:
    bool evaluates() const;
    // Throws DbError.
    std::optional<std::size_t> sellSurplus(Session& session, HeldFlock& flock, const Evaluation* evaluation);
    bool mateByPlan(Session& session, const Evaluation& evaluation) const;

    CullingPlan plan_;
    std::uint64_t seed_;
    KeptGroups keptByPlan_;
};

}  // namespace tarnwick
