#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

class Session;
struct Evaluation;

// The rate of inbreeding a generation a plan holds to unless told otherwise: 1 %.
inline constexpr double kDefaultPlanDeltaF = 0.01;

// What one way of choosing the rams promises for the lambs.
struct PlanOutlook {
    double lambsIndex = 0;          // the parents' mean index under their shares, $
    double ratePerGeneration = 0;   // of inbreeding, from the rise of the parents' coancestry
    double lambsInbreeding = 0;     // the mean of the pairs as assigned
    int ramsUsed = 0;
};

struct PlannedRam {
    std::int32_t id = 0;
    double index = 0;
    int matings = 0;  // ewes the plan gives him
};

// The plan of one flock: its adult rams with room for mates and its ewes open for mating.
struct FlockMatingPlan {
    int flockID = 0;
    int ewes = 0;  // open for mating
    std::vector<PlannedRam> rams;  // in order of index, best first
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;  // (ewe, ram)
    PlanOutlook plan, topRams;
    bool tooFewRams = false;  // their room for mates is less than the ewes: nothing planned
    bool limitMet = true;     // false: no use of these rams holds the rate, the plan is the least related one
};

struct MatingPlan {
    double deltaF = kDefaultPlanDeltaF;  // the rate of inbreeding a generation aimed at
    double generationInterval = 0;       // years, from the last lambs' parents
    std::vector<FlockMatingPlan> flocks;  // flocks 1 to 5 with ewes to mate
};

// The plan of every flock with ewes to mate, each ewe with a ram of her own flock: each ram's
// share of the matings is the optimum contribution that maximises the lambs' index while the
// parents' coancestry rises above that of every ram used equally by at most deltaF a
// generation (at one mating a year), at most 40
// ewes a ram, and the ewes paired with the rams so that the lambs are least inbred. The
// evaluation gives the index and the pedigree. A database failure is shown and gives none.
std::optional<MatingPlan> planMatings(Session& session, const Evaluation& evaluation, double deltaF);

// Assigns the plan's mates as the Matings view assigns them, ram by ram, and says Matings
// changed. False when the database failed (after the message).
bool applyMatingPlan(Session& session, const MatingPlan& plan);

// The plan as text lines, flock by flock: the outlook beside the top rams' and each ram's ewes.
std::vector<std::string> matingPlanLines(const MatingPlan& plan);

// "0.01" or "1%" as a rate of inbreeding from above 0 up to 0.25; none otherwise.
std::optional<double> parsePlanDeltaF(const std::string& text);

}  // namespace tarnwick
