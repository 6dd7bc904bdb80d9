#include "genetics/sheep_creation.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "genetics/growth.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// The Mendelian sampling term of a lamb carries half the additive genetic variance.
const double kMendelianScale = std::sqrt(0.5);

// A lamb that is neither a purebred of its sire's flock nor of flocks 1 to 5 gets hybrid
// vigour on the parents' mean breed means.
bool breedsTrueToSire(int flockID, int sireFlock) { return flockID == sireFlock && flockID <= kF3; }

double heterosisMultiplier(int flockID, int damFlock, int sireFlock) {
    if (breedsTrueToSire(flockID, sireFlock)) return 1.0;
    if (damFlock >= kF2 && sireFlock == kSuffolk) return 1.1;
    return 1.05;
}

struct Traits {
    TraitVector bv{};
    TraitVector phe{};
};

Traits lambTraits(Session& session, const NewSheep& lamb, std::int32_t damID, int damFlock, std::int32_t sireID,
                  int sireFlock, int sex, const std::vector<double>& a, const std::vector<double>& e) {
    TraitVector damBv{}, sirePhe{}, sireBv{}, damPhe{};
    readTraitsIntoVector(session, damID, kSexEwe, damBv, damPhe);
    readTraitsIntoVector(session, sireID, kSexRam, sireBv, sirePhe);
    const GeneticParameters& model = session.genetics;
    const double h = heterosisMultiplier(lamb.flockID, damFlock, sireFlock);
    Traits traits;
    for (int trait = 0; trait < kTraitCount; ++trait)
        traits.bv[trait] = (damBv[trait] + sireBv[trait]) / 2 + kMendelianScale * a[trait];
    for (int trait = 0; trait < kPhenotypeCount; ++trait) {
        const double baseMean = breedsTrueToSire(lamb.flockID, sireFlock)
                                    ? model.breedMean(trait, lamb.flockID)
                                    : (model.breedMean(trait, sireFlock) + model.breedMean(trait, damFlock)) / 2;
        traits.phe[trait] = baseMean * h * model.sexEffect(sex) + traits.bv[trait] + e[trait];
    }
    return traits;
}

Traits founderTraits(const GeneticParameters& model, int flockID, int sex, const std::vector<double>& a,
                     const std::vector<double>& e) {
    Traits traits;
    for (int trait = 0; trait < kTraitCount; ++trait) traits.bv[trait] = a[trait];
    for (int trait = 0; trait < kPhenotypeCount; ++trait)
        traits.phe[trait] = model.breedMean(trait, flockID) * model.sexEffect(sex) + traits.bv[trait] + e[trait];
    return traits;
}

// The sheep's first row; false (after the message) for a sex that has no table.
bool insertSheepRow(Session& session, const NewSheep& sheep, std::int32_t damID, std::int32_t sireID, int sex,
                    std::string_view status, double birthdate, int litterSize) {
    const auto day = static_cast<long long>(roundHalfEven(birthdate));
    if (sex == kSexRam) {
        session.projectDb.Execute(
            " INSERT INTO Rams(SheepID, FlockID, LitterSize, Status, TotalMates, Birthdate, DamID, SireID) "
            "VALUES (?, ?, ?, ?, 0, ?, ?, ?);",
            {sheep.newID, sheep.flockID, litterSize, status, day, damID, sireID});
        return true;
    }
    if (sex == kSexEwe) {
        session.projectDb.Execute(
            " INSERT INTO Ewes(SheepID, FlockID, LitterSize, TotalBirths, TotalLambs, Status, MatingStatus, "
            "Birthdate, MatedRamID, MatedRamID2, DamID, SireID) VALUES (?, ?, ?, 0, 0, ?, 1, ?, null, null, ?, ?);",
            {sheep.newID, sheep.flockID, litterSize, status, day, damID, sireID});
        return true;
    }
    session.ui.message("error createSheep");
    return false;
}

}  // namespace

std::int32_t NextSheepID(Session& session) { return session.state.curSheepID++; }

void warnOfSheepIDOverflow(Session& session, std::int32_t counterBefore) {
    const std::int32_t counter = session.state.curSheepID;
    if (counter > counterBefore && counter > kMaxSheepID)
        session.ui.message("ERROR: SheepID has overflowed.", Icon::Error);
}

int OffspringFlock(int flockA, int flockB) {
    if (flockA == flockB) {
        switch (flockA) {
        case kDorset: return kDorset;
        case kFinnsheep: return kFinnsheep;
        case kF1: return kF2;
        case kSuffolk: return kSuffolk;
        default: return kF3;
        }
    }
    const auto either = [&](int flock) { return flockA == flock || flockB == flock; };
    if (either(kSuffolk)) return kSuffolkOffspring;
    if (either(kDorset) && either(kFinnsheep)) return kF1;
    if (either(kF1) && (either(kDorset) || either(kFinnsheep))) return kF2;
    return kF3;
}

NewSheep createSheep(Session& session, std::int32_t damID, int damFlock, std::int32_t sireID, int sireFlock, int sex,
                     std::string_view status, double birthdate, int litterSize) {
    const GeneticParameters& model = session.genetics;
    model.requireSevenTraits();
    NewSheep sheep;
    sheep.newID = NextSheepID(session);
    sheep.flockID = OffspringFlock(sireFlock, damFlock);
    // The genetic deviates are drawn before the environmental ones.
    const std::vector<double> a = CorrelatedNormal(session.random, model.numTraits, model.gvMatrix);
    const std::vector<double> e = CorrelatedNormal(session.random, model.numTraits, model.evMatrix);
    const Traits traits = damID != 0 && sireID != 0
                              ? lambTraits(session, sheep, damID, damFlock, sireID, sireFlock, sex, a, e)
                              : founderTraits(model, sheep.flockID, sex, a, e);
    if (!insertSheepRow(session, sheep, damID, sireID, sex, status, birthdate, litterSize)) return sheep;
    writeTraitsFromVector(session, sheep.newID, sex, traits.bv, traits.phe);
    updateCurrentWeight(session, sheep.newID, sex);
    return sheep;
}

}  // namespace tarnwick
