#include "sim/births.h"

#include <string>
#include <unordered_map>

#include "base/numbers.h"
#include "calendar/lambing_calendar.h"
#include "db/row_key.h"
#include "genetics/reproduction.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/row_writer.h"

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

// The sires of the due ewes, each read once, by SheepID; the first row of an ID counts, as a
// lookup by SheepID finds it.
class Sires {
public:
    Sires(Session& session, const std::vector<DueEwe>& ewes) : session_(session) {
        Database& db = session.projectDb;
        const std::string lookup = "SELECT FlockID, " + std::string(kTraitColumns) +
                                   " FROM Rams WHERE SheepID = ? ORDER BY " + rowKeyName(db, "Rams") + " LIMIT 1";
        for (const DueEwe& ewe : ewes) {
            const Value& id = ewe.matedRamID2;
            if (!id.isInteger() || byID_.contains(id.toInt64())) continue;
            const Recordset ram = db.OpenRecordset(lookup, {id});
            if (ram.eof()) continue;
            Sire& sire = byID_[id.toInt64()];
            sire.flockID = ram.field(0).toInt();
            traitsFromFields(traitFields(ram, 1), sire.bv, sire.phe);
        }
    }

    // The sire a ewe's MatedRamID2 names. Any other ID is looked up as the database compares
    // it; a sire that cannot be found throws DbError.
    Sire find(const Value& sireID) {
        if (sireID.isInteger())
            if (const auto found = byID_.find(sireID.toInt64()); found != byID_.end()) return found->second;
        Sire sire;
        sire.flockID = session_.projectDb.scalar("SELECT FlockID FROM Rams WHERE SheepID = ?", {sireID}).toInt();
        readTraitsIntoVector(session_, sireID.toInt(), kSexRam, sire.bv, sire.phe);
        return sire;
    }

private:
    Session& session_;
    std::unordered_map<std::int64_t, Sire> byID_;
};

// Writes each lambing ewe's row once, with the weight the ewe stage left to write.
class LambedEwes {
public:
    LambedEwes(Database& db, const std::string& key)
        : lambed_(db, "Ewes", key,
                  {"LastLambed2", "LastLambed", "NextLambing", "TotalBirths", "TotalLambs", "MatingStatus",
                   "MatedRamID2"}),
          weighedAndLambed_(db, "Ewes", key,
                            {"LastLambed2", "LastLambed", "NextLambing", "TotalBirths", "TotalLambs", "MatingStatus",
                             "MatedRamID2", "currentWeight"}) {}

    void write(const DueEwe& ewe, int lambingDay, std::int64_t totalBirths, std::int64_t totalLambs) {
        // MatedRamID stays, so she is tested for conception again in the next run.
        if (ewe.pendingWeight)
            weighedAndLambed_.write(ewe.row, {ewe.lastLambed, lambingDay, nullptr, totalBirths, totalLambs, kOpen,
                                              nullptr, *ewe.pendingWeight});
        else
            lambed_.write(ewe.row, {ewe.lastLambed, lambingDay, nullptr, totalBirths, totalLambs, kOpen, nullptr});
    }

private:
    RowWriter lambed_;
    RowWriter weighedAndLambed_;
};

// One ewe's lambing: her litter is drawn and stored (or kept), and her row written once.
void lamb(Session& session, const DueEwe& ewe, Sires& sires, LambedEwes& lambed, Newborns* kept) {
    const std::int32_t damID = ewe.sheepID.toInt();
    const int damFlock = ewe.flockID.toInt();
    const Sire sire = sires.find(ewe.matedRamID2);
    const int lambingDay = ewe.nextLambing.toInt();
    if (lambingDay <= session.state.curDate - kLatestLambingDelay)
        session.ui.message("ERROR: a lamb was born to early.", Icon::Error);

    const int period = OrbaPeriod(session, session.state.curDate - kMatingBeforeLambingRun);
    const int litterSize = LitterSizeDraw(session, ewe.bvLitterSize.toDouble(), damFlock, period);
    session.debug.write({static_cast<double>(damID), static_cast<double>(damFlock), static_cast<double>(period),
                         static_cast<double>(litterSize)});
    const std::int64_t totalBirths = checkedSum(ewe.totalBirths.toInt64(), 1);
    const std::int64_t totalLambs = checkedSum(ewe.totalLambs.toInt64(), litterSize);

    ParentTraits parents;
    traitsFromFields(ewe.traits, parents.damBv, parents.damPhe);
    parents.sireBv = sire.bv;
    parents.sirePhe = sire.phe;
    const std::int32_t sireNumber = ewe.matedRamID2.toInt();
    const ParentTraits* known = damID != 0 && sireNumber != 0 ? &parents : nullptr;
    for (int i = 0; i < litterSize; ++i) {
        const int sex = session.random.uniform() < 0.5 ? kSexEwe : kSexRam;
        NewSheepRecord newborn =
            drawSheep(session, known, damID, damFlock, sireNumber, sire.flockID, sex, "L", lambingDay, litterSize);
        if (kept)
            (sex == kSexRam ? kept->rams : kept->ewes).push_back(std::move(newborn));
        else
            insertSheep(session.projectDb, newborn);
    }
    lambed.write(ewe, lambingDay, totalBirths, totalLambs);
}

std::vector<DueEwe> readDueEwes(Database& db, const std::string& key, int today) {
    enum Column { kRowKey, kLastLambed, kNextLambing, kSheepID, kFlockID, kTotalLambs, kTotalBirths, kMatedRamID2,
                  kBvLitterSize, kTraits };
    Recordset rows = db.OpenRecordset("SELECT " + key +
                                          " AS RowKey, LastLambed, NextLambing, SheepID, FlockID, TotalLambs, "
                                          "TotalBirths, MatedRamID2, bvLitterSize, " +
                                          std::string(kTraitColumns) + " FROM Ewes WHERE ((Status=\"A\") AND " +
                                          std::string(kDueCondition) + ") ORDER BY RowKey",
                                      {today});
    std::vector<DueEwe> ewes;
    for (; !rows.eof(); rows.MoveNext())
        ewes.push_back({rows.field(kRowKey).toInt64(), rows.field(kLastLambed), rows.field(kNextLambing),
                        rows.field(kSheepID), rows.field(kFlockID), rows.field(kTotalLambs),
                        rows.field(kTotalBirths), rows.field(kMatedRamID2), rows.field(kBvLitterSize),
                        traitFields(rows, kTraits), std::nullopt});
    return ewes;
}

void processBirths(Session& session, const std::vector<DueEwe>& ewes, Newborns* kept) {
    session.debug.emptyLine();
    session.debug.write({std::string("Process Births")});
    session.debug.emptyLine();
    Sires sires(session, ewes);
    LambedEwes lambed(session.projectDb, rowKeyName(session.projectDb, "Ewes"));
    const std::int32_t counterBefore = session.state.curSheepID;
    for (const DueEwe& ewe : ewes) lamb(session, ewe, sires, lambed, kept);
    warnOfSheepIDOverflow(session, counterBefore);
}

}  // namespace

// The sires are read once each; every lamb is stored with one INSERT (now, or by the lamb
// stages) and every ewe's row written once.
void ProcessBirths(Session& session) {
    Database& db = session.projectDb;
    processBirths(session, readDueEwes(db, rowKeyName(db, "Ewes"), session.state.curDate), nullptr);
}

void ProcessBirths(Session& session, const std::vector<DueEwe>& dueEwes, Newborns& newborns) {
    processBirths(session, dueEwes, &newborns);
}

}  // namespace tarnwick
