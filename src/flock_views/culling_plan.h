#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "evaluation/economic_weights.h"

namespace tarnwick {

class Session;

// How many sheep of each kind every flock keeps; a kind left out is not culled.
struct KeepLimits {
    std::optional<int> rams, ewes, ramLambs, eweLambs;
};

// The order in which a farmer keeps sheep: the best selection index first (evaluated from the
// records the program shows), or at random, or by age (the youngest adults first; the lambs,
// all of an age, at random).
enum class KeepOrder { Index, Random, Age };

struct CullingPlan {
    KeepLimits keep;
    KeepOrder by = KeepOrder::Index;
    // The index kept by: this farm's economics when none, else the preset of it.
    std::optional<IndexPreset> preset;
};

// "rams=5,ewes=100,ram-lambs=10,ewe-lambs=30" (any of the four, in any order); the problem
// when the text is not of that form.
std::optional<KeepLimits> parseKeepLimits(const std::string& text, std::string& problem);
// "index", "random" or "age".
std::optional<KeepOrder> parseKeepOrder(const std::string& text);

// Keeps every flock within the plan's limits after a period by selling the surplus through
// the Sell/Buy view's sale (adults leave as culled, lambs as sold, on the current date). Its
// random order comes from its own seed, apart from the simulation's random numbers, so the
// periods draw what they would draw without it; each sheep keeps its place in that order.
class Culling {
public:
    Culling(CullingPlan plan, std::uint64_t seed) : plan_(std::move(plan)), seed_(seed) {}

    // The sheep sold; nothing when the index could not be evaluated or a sale failed (the
    // reason has been shown).
    std::optional<std::size_t> apply(Session& session);

private:
    CullingPlan plan_;
    std::uint64_t seed_;
};

}  // namespace tarnwick
