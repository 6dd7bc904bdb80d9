/*
 * Creates sheep. createSheep reads the parents' traits when both IDs are known. drawSheep issues
 * the ID, picks the flock, draws correlated genetic and environmental deviates, derives breeding
 * values and phenotypes, then weighs the sheep. insertSheep writes the Rams or Ewes row. The
 * session's sheep counter and random stream are shared, so the order of draws (ID, genetic,
 * environmental, weight) fixes which numbers each sheep gets.
 */
#include "genetics/sheep_creation.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/translatable.h"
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

// A Dorset lamb of Dorset parents gets 1.0. A lamb of an F2 dam and a Suffolk sire gets 1.1. A
// Suffolk lamb of Suffolk parents also gets 1.1, since flock 6 is above kF3 and its dam flock is
// at least kF2. Any other combination gets 1.05.
double heterosisMultiplier(int flockID, int damFlock, int sireFlock) {
    if (breedsTrueToSire(flockID, sireFlock)) return 1.0;
    if (damFlock >= kF2 && sireFlock == kSuffolk) return 1.1;
    return 1.05;
}

struct Traits {
    TraitVector bv{};
    TraitVector phe{};
};

// Each breeding value is the parents' mean plus sqrt(0.5) times the genetic deviate; a dam at 2, a
// sire at 4 and a deviate of 1 give 3.707. Only the first kPhenotypeCount traits get phenotypes:
// the base mean is scaled by heterosis and sex, then the breeding value and the environmental
// deviate are added.
Traits lambTraits(const GeneticParameters& model, const ParentTraits& parents, int flockID, int damFlock,
                  int sireFlock, int sex, const std::vector<double>& a, const std::vector<double>& e) {
    const double h = heterosisMultiplier(flockID, damFlock, sireFlock);
    Traits traits;
    for (int trait = 0; trait < kTraitCount; ++trait)
        traits.bv[trait] = (parents.damBv[trait] + parents.sireBv[trait]) / 2 + kMendelianScale * a[trait];
    for (int trait = 0; trait < kPhenotypeCount; ++trait) {
        const double baseMean = breedsTrueToSire(flockID, sireFlock)
                                    ? model.breedMean(trait, flockID)
                                    : (model.breedMean(trait, sireFlock) + model.breedMean(trait, damFlock)) / 2;
        traits.phe[trait] = baseMean * h * model.sexEffect(sex) + traits.bv[trait] + e[trait];
    }
    return traits;
}

// A founder's breeding value is the whole genetic deviate, not halved, and its phenotypes use its
// own flock's mean with no heterosis.
Traits founderTraits(const GeneticParameters& model, int flockID, int sex, const std::vector<double>& a,
                     const std::vector<double>& e) {
    Traits traits;
    for (int trait = 0; trait < kTraitCount; ++trait) traits.bv[trait] = a[trait];
    for (int trait = 0; trait < kPhenotypeCount; ++trait)
        traits.phe[trait] = model.breedMean(trait, flockID) * model.sexEffect(sex) + traits.bv[trait] + e[trait];
    return traits;
}

ParentTraits readParentTraits(Session& session, std::int32_t damID, std::int32_t sireID) {
    ParentTraits parents;
    readTraitsIntoVector(session, damID, kSexEwe, parents.damBv, parents.damPhe);
    readTraitsIntoVector(session, sireID, kSexRam, parents.sireBv, parents.sirePhe);
    return parents;
}

// TotalMates is fixed at 0, leaving 23 placeholders in the order insertSheep binds them.
constexpr const char* kRamInsert =
    "INSERT INTO Rams(SheepID, FlockID, LitterSize, Status, TotalMates, Birthdate, DamID, SireID, "
    "bvBirthWeight, bvWeaningWeight, bvYearlingWeight, bvMatureWeight, bvFleeceWeight, bvLitterSize, bvFertility, "
    "pheBirthWeight, pheWeaningWeight, pheYearlingWeight, pheMatureWeight, pheFleeceWeight, currentWeight, "
    "ExitDate, SixtyDayWeight, TrueWeaningWeight) "
    "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// TotalBirths and TotalLambs are fixed at 0, MatingStatus at 1 and both mated-ram IDs at null.
// That leaves the same 23 placeholders in the same order as the ram insert, so one value list
// serves both tables.
constexpr const char* kEweInsert =
    "INSERT INTO Ewes(SheepID, FlockID, LitterSize, TotalBirths, TotalLambs, Status, MatingStatus, Birthdate, "
    "MatedRamID, MatedRamID2, DamID, SireID, "
    "bvBirthWeight, bvWeaningWeight, bvYearlingWeight, bvMatureWeight, bvFleeceWeight, bvLitterSize, bvFertility, "
    "pheBirthWeight, pheWeaningWeight, pheYearlingWeight, pheMatureWeight, pheFleeceWeight, currentWeight, "
    "ExitDate, SixtyDayWeight, TrueWeaningWeight) "
    "VALUES (?, ?, ?, 0, 0, ?, 1, ?, null, null, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The sheep's ID, breed group, breeding values and phenotypes, without its weight.
NewSheepRecord drawGenes(Session& session, const ParentTraits* parents, std::int32_t damID, int damFlock,
                      std::int32_t sireID, int sireFlock, int sex, std::string_view status, double birthdate,
                      int litterSize) {
    const GeneticParameters& model = session.genetics;
    model.requireSevenTraits();
    NewSheepRecord record;
    // The ID is taken before any deviate is drawn, so a sheep that is drawn but not stored still
    // uses up an ID.
    record.sheep.newID = NextSheepID(session);
    record.sheep.flockID = OffspringFlock(sireFlock, damFlock);
    // The genetic deviates are drawn before the environmental ones.
    const std::vector<double> a = CorrelatedNormal(session.random, model.numTraits, model.gvMatrix);
    const std::vector<double> e = CorrelatedNormal(session.random, model.numTraits, model.evMatrix);
    const Traits traits = parents ? lambTraits(model, *parents, record.sheep.flockID, damFlock, sireFlock, sex, a, e)
                                  : founderTraits(model, record.sheep.flockID, sex, a, e);
    record.sex = sex;
    record.status = Value(status);
    // Rounds half to even, so 10.5 becomes day 10 and 11.5 becomes day 12.
    record.birthday = roundHalfEven(birthdate);
    record.litterSize = litterSize;
    record.damID = damID;
    record.sireID = sireID;
    record.bv = traits.bv;
    record.phe = traits.phe;
    return record;
}

}  // namespace

// Returns the current counter, then advances it. At the 32-bit maximum it throws before advancing,
// so the counter never wraps.
std::int32_t NextSheepID(Session& session) {
    if (session.state.curSheepID == std::numeric_limits<std::int32_t>::max())
        throw DbError("The sheep counter has reached the largest number Tarnwick can hold.");
    return session.state.curSheepID++;
}

void warnOfSheepIDOverflow(Session& session, std::int32_t counterBefore) {
    const std::int32_t counter = session.state.curSheepID;
    // counter > counterBefore keeps quiet when the operation issued no IDs.
    if (counter > counterBefore && counter > kMaxSheepID)
        session.ui.message(QT_TRANSLATE_NOOP("Core", "ERROR: SheepID has overflowed."), Icon::Error);
}

// Dorset x Finnsheep gives F1, F1 x Dorset gives F2, and F1 x F1 gives F2. F2 x F2 and F2 x F3
// give F3, as does 7 x 7. Any pair with one Suffolk gives 7, and Suffolk x Suffolk gives Suffolk.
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

NewSheepRecord drawSheep(Session& session, const ParentTraits* parents, std::int32_t damID, int damFlock,
                      std::int32_t sireID, int sireFlock, int sex, std::string_view status, double birthdate,
                      int litterSize) {
    NewSheepRecord record =
        drawGenes(session, parents, damID, damFlock, sireID, sireFlock, sex, status, birthdate, litterSize);
    const TraitVector& phe = record.phe;
    const GrowthCurve curve{phe[kBirthWeight], phe[kWeaningWeight], phe[kYearlingWeight], phe[kMatureWeight]};
    // Age is the current date less the rounded birthday less three days. A sheep born today has
    // age -3, so it gets its birth weight plus the one-percent term.
    const double age = session.state.curDate - static_cast<double>(record.birthday) - kOnFarmAgeOffset;
    record.currentWeight = drawCurrentWeight(session.random, curve, age);
    return record;
}

// The push order must match the placeholders. All seven breeding values are bound but only the
// first five phenotypes. Null exit and weaning values are bound as they stand.
void insertSheep(Database& db, const NewSheepRecord& record) {
    std::vector<Value> values;
    values.reserve(11 + kTraitCount + kPhenotypeCount);
    values.emplace_back(record.sheep.newID);
    values.emplace_back(record.sheep.flockID);
    values.emplace_back(record.litterSize);
    values.emplace_back(record.status);
    values.emplace_back(record.birthday);
    values.emplace_back(record.damID);
    values.emplace_back(record.sireID);
    for (const double bv : record.bv) values.emplace_back(bv);
    for (int trait = 0; trait < kPhenotypeCount; ++trait) values.emplace_back(record.phe[trait]);
    values.emplace_back(record.currentWeight);
    values.push_back(record.exitDate);
    values.push_back(record.sixtyDayWeight);
    values.push_back(record.trueWeaningWeight);
    // Sex 1 goes to Rams, and every other value to Ewes; callers filter sex first.
    db.Execute(record.sex == kSexRam ? kRamInsert : kEweInsert, values);
}

NewSheep createSheep(Session& session, std::int32_t damID, int damFlock, std::int32_t sireID, int sireFlock, int sex,
                     std::string_view status, double birthdate, int litterSize) {
    // Parents count as known only when both IDs are non-zero. With one zero, no rows are read and
    // the sheep is drawn as a founder.
    const bool knownParents = damID != 0 && sireID != 0;
    const ParentTraits parents = knownParents ? readParentTraits(session, damID, sireID) : ParentTraits{};
    const ParentTraits* lambOf = knownParents ? &parents : nullptr;
    // An unknown sex still draws genes, consuming an ID and random numbers, but skips the weight
    // and the insert.
    if (sex != kSexRam && sex != kSexEwe) {
        // Drawn as any other, but there is no table to store it in.
        const NewSheep sheep =
            drawGenes(session, lambOf, damID, damFlock, sireID, sireFlock, sex, status, birthdate, litterSize).sheep;
        session.ui.message(QT_TRANSLATE_NOOP("Core", "error createSheep"));
        return sheep;
    }
    const NewSheepRecord record =
        drawSheep(session, lambOf, damID, damFlock, sireID, sireFlock, sex, status, birthdate, litterSize);
    insertSheep(session.projectDb, record);
    return record.sheep;
}

}  // namespace tarnwick
