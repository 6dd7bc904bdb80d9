/*
 * Decides conception and litter size by a threshold model. A liability is the breeding value plus
 * the environmental spread (the diagonal of the EV factor) times one fresh normal deviate per
 * call. It is compared with the loaded thresholds of the flock and period.
 */
#include "genetics/reproduction.h"

#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kConceptionRow = 0;

// The environmental standard deviation of a threshold trait: the diagonal of the factor.
double environmentalSpread(const GeneticParameters& model, int trait) {
    model.requireSevenTraits();
    return model.evMatrix[trait][trait];
}

}  // namespace

bool ConceptionTest(Session& session, double bvFertility, int flockID, int period) {
    const double deviate = session.random.NormalDeviate();
    const GeneticParameters& model = session.genetics;
    const double liability = bvFertility + environmentalSpread(model, kFertility) * deviate;
    // A liability equal to the threshold still conceives.
    return liability <= model.threshold(flockID, kConceptionRow, period);
}

int LitterSizeDraw(Session& session, double bvLitterSize, int flockID, int period) {
    const double deviate = session.random.NormalDeviate();
    const GeneticParameters& model = session.genetics;
    const double liability = bvLitterSize + environmentalSpread(model, kLitterSize) * deviate;
    for (int lambs = 1; lambs <= 5; ++lambs)
        if (liability < model.threshold(flockID, lambs, period)) return lambs;
    return 6;
}

}  // namespace tarnwick
