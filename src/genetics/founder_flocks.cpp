// FounderFlocks: the unrelated sheep a new project starts with.
#include <array>

#include "genetics/reproduction.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

struct ParentFlocks {
    int dam, sire;
};

// The parents' flocks that make a lamb of each founder flock 1 to 6.
constexpr std::array<ParentFlocks, 7> kFounderParents = {{
    {0, 0},
    {kDorset, kDorset},
    {kFinnsheep, kFinnsheep},
    {kDorset, kFinnsheep},
    {kF1, kF1},
    {kF2, kF2},
    {kSuffolk, kSuffolk},
}};

// Categories in the order their sheep are made.
constexpr std::array<FlockKind, 4> kFounderKinds = {kRams, kEwes, kRamLambs, kEweLambs};

bool isRamKind(FlockKind kind) { return kind == kRams || kind == kRamLambs; }
bool isAdultKind(FlockKind kind) { return kind == kRams || kind == kEwes; }

// Adults are about four years old (sd 200 days), lambs about a year (sd 50 days).
double founderBirthdate(Session& session, FlockKind kind) {
    const double today = session.state.curDate;
    if (isAdultKind(kind)) return today - 4 * 365.25 + 200 * session.random.NormalDeviate();
    return today - 355.25 + 50 * session.random.NormalDeviate();
}

void createFounder(Session& session, int flock, FlockKind kind) {
    const ParentFlocks parents = kFounderParents[flock];
    const int sex = isRamKind(kind) ? kSexRam : kSexEwe;
    const char* status = isAdultKind(kind) ? "A" : "L";
    const double birthdate = founderBirthdate(session, kind);
    const int period = static_cast<int>(5 * session.random.uniform()) + 1;
    // The litter the founder was born in: breeding value 0 in a random period of the year.
    const int litterSize = LitterSizeDraw(session, 0, flock, period);
    createSheep(session, 0, parents.dam, 0, parents.sire, sex, status, birthdate, litterSize);
}

}  // namespace

void FounderFlocks(Session& session) {
    Database& db = session.projectDb;
    const std::int32_t previousSheepID = session.state.curSheepID;
    try {
        // One transaction: quick for large flocks, and a failure leaves the project as it was.
        Transaction transaction(db);
        session.state.curSheepID = 1;
        db.Execute("UPDATE ProjectVariables SET curSheepID = 1");
        db.Execute("DELETE * FROM Ewes");
        db.Execute("DELETE * FROM Rams");
        db.Execute("DELETE * FROM HealthRecords");
        for (int flock = kDorset; flock <= kSuffolk; ++flock)
            for (const FlockKind kind : kFounderKinds)
                for (int count = 0; count < session.state.startFlockSizes[kind][flock - 1]; ++count)
                    createFounder(session, flock, kind);
        transaction.commit();
        warnOfSheepIDOverflow(session, 1);
    } catch (...) {
        session.state.curSheepID = previousSheepID;
        throw;
    }
}

}  // namespace tarnwick
