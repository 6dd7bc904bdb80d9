#include "sim/births.h"

#include <string>
#include <unordered_map>

#include "base/translatable.h"
#include "base/numbers.h"
#include "calendar/lambing_calendar.h"
#include "genetics/reproduction.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/held_flock.h"

namespace tarnwick {
namespace {

constexpr int kOpen = 1;

// A lambing day this far before the new period's start means a due ewe was missed.
constexpr int kLatestLambingDelay = 85;

// The mating of a usual pregnancy lay this far before the lambing run's date.
constexpr int kMatingBeforeLambingRun = 219;

struct Sire {
    int flockID = 0;
    TraitVector bv{}, phe{};
};

// The sires of the due ewes, each looked up once, by SheepID: the first row of Rams with the
// ID, as a lookup by SheepID finds it.
class Sires {
public:
    explicit Sires(HeldFlock& flock) : flock_(flock), flockID_(flock.rams.column("FlockID")) {}

    // The sire a ewe's MatedRamID2 names; one that cannot be found throws DbError.
    Sire find(const Value& sireID) {
        const std::int64_t id = sireID.isInteger() ? sireID.toInt64() : 0;
        if (const auto found = byID_.find(id); sireID.isInteger() && found != byID_.end()) return found->second;
        const std::optional<std::size_t> row = sireID.isInteger() ? firstRam(id) : std::nullopt;
        Sire sire;
        sire.flockID = (row ? flock_.rams.value(*row, flockID_) : Value()).toInt();
        traitsFromFields(traitFieldsOf(flock_.rams, *row), sire.bv, sire.phe);
        byID_.emplace(id, sire);
        return sire;
    }

private:
    std::optional<std::size_t> firstRam(std::int64_t id) {
        for (const std::size_t row : flock_.ramsWithID(id))
            if (!flock_.rams.removed(row)) return row;
        return std::nullopt;
    }

    HeldFlock& flock_;
    int flockID_;
    std::unordered_map<std::int64_t, Sire> byID_;
};

// The ewes' columns the births read and write.
struct EweColumns {
    explicit EweColumns(const HeldTable& t)
        : lastLambed(t.column("LastLambed")), lastLambed2(t.column("LastLambed2")),
          nextLambing(t.column("NextLambing")), sheepID(t.column("SheepID")), flockID(t.column("FlockID")),
          totalLambs(t.column("TotalLambs")), totalBirths(t.column("TotalBirths")),
          matedRamID2(t.column("MatedRamID2")), matingStatus(t.column("MatingStatus")),
          bvLitterSize(t.column("bvLitterSize")) {}
    int lastLambed, lastLambed2, nextLambing, sheepID, flockID, totalLambs, totalBirths, matedRamID2, matingStatus,
        bvLitterSize;
};

// One ewe's lambing: her litter is drawn and stored (or kept), and her row changed.
void lamb(Session& session, HeldFlock& flock, std::size_t row, Sires& sires, Newborns* kept) {
    HeldTable& ewes = flock.ewes;
    const EweColumns c(ewes);
    const std::int32_t damID = ewes.value(row, c.sheepID).toInt();
    const int damFlock = ewes.value(row, c.flockID).toInt();
    const Value sireID = ewes.value(row, c.matedRamID2);
    const Sire sire = sires.find(sireID);
    const int lambingDay = ewes.value(row, c.nextLambing).toInt();
    if (lambingDay <= session.state.curDate - kLatestLambingDelay)
        session.ui.message(QT_TRANSLATE_NOOP("Core", "ERROR: a lamb was born to early."), Icon::Error);

    const int period = OrbaPeriod(session, session.state.curDate - kMatingBeforeLambingRun);
    const int litterSize = LitterSizeDraw(session, ewes.value(row, c.bvLitterSize).toDouble(), damFlock, period);
    session.debug.write({static_cast<double>(damID), static_cast<double>(damFlock), static_cast<double>(period),
                         static_cast<double>(litterSize)});
    const std::int64_t totalBirths = checkedSum(ewes.value(row, c.totalBirths).toInt64(), 1);
    const std::int64_t totalLambs = checkedSum(ewes.value(row, c.totalLambs).toInt64(), litterSize);

    ParentTraits parents;
    traitsFromFields(traitFieldsOf(ewes, row), parents.damBv, parents.damPhe);
    parents.sireBv = sire.bv;
    parents.sirePhe = sire.phe;
    const std::int32_t sireNumber = sireID.toInt();
    const ParentTraits* known = damID != 0 && sireNumber != 0 ? &parents : nullptr;
    for (int i = 0; i < litterSize; ++i) {
        const int sex = session.random.uniform() < 0.5 ? kSexEwe : kSexRam;
        NewSheepRecord newborn =
            drawSheep(session, known, damID, damFlock, sireNumber, sire.flockID, sex, "L", lambingDay, litterSize);
        if (kept)
            (sex == kSexRam ? kept->rams : kept->ewes).push_back(std::move(newborn));
        else
            flock.addSheep(newborn);
    }
    // MatedRamID stays, so she is tested for conception again in the next run.
    ewes.set(row, c.lastLambed2, ewes.value(row, c.lastLambed));
    ewes.set(row, c.lastLambed, lambingDay);
    ewes.set(row, c.nextLambing, Value());
    ewes.set(row, c.totalBirths, static_cast<long long>(totalBirths));
    ewes.set(row, c.totalLambs, static_cast<long long>(totalLambs));
    ewes.set(row, c.matingStatus, kOpen);
    ewes.set(row, c.matedRamID2, Value());
}

// The adult ewes whose expected lambing day has come, in the order of the table.
std::vector<DueEwe> findDueEwes(const HeldTable& ewes, int today) {
    const int status = ewes.column("Status"), matingStatus = ewes.column("MatingStatus");
    const int nextLambing = ewes.column("NextLambing");
    std::vector<DueEwe> due;
    for (std::size_t row = 0; row < ewes.rowCount(); ++row) {
        if (ewes.removed(row) || !ewes.isText(row, status, "A") || !ewes.equals(row, matingStatus, 2)) continue;
        const std::optional<int> lambing = ewes.compare(row, nextLambing, today);
        if (lambing && *lambing <= 0) due.push_back({row});
    }
    return due;
}

void processBirths(Session& session, HeldFlock& flock, const std::vector<DueEwe>& ewes, Newborns* kept) {
    session.debug.emptyLine();
    session.debug.write({std::string("Process Births")});
    session.debug.emptyLine();
    Sires sires(flock);
    const std::int32_t counterBefore = session.state.curSheepID;
    for (const DueEwe& ewe : ewes) lamb(session, flock, ewe.row, sires, kept);
    warnOfSheepIDOverflow(session, counterBefore);
}

}  // namespace

void ProcessBirths(Session& session) {
    workOnFlock(session, [&](HeldFlock& flock) {
        processBirths(session, flock, findDueEwes(flock.ewes, session.state.curDate), nullptr);
    });
}

void ProcessBirths(Session& session, HeldFlock& flock, const std::vector<DueEwe>& dueEwes, Newborns& newborns) {
    processBirths(session, flock, dueEwes, &newborns);
}

}  // namespace tarnwick
