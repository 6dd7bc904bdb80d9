#include "sim/births.h"

#include <string>
#include <unordered_map>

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

constexpr std::string_view kDueEwes = "((Status=\"A\") AND ((MatingStatus = 2) AND (NextLambing <= ?)))";

enum DueEweColumn {
    kRowKey, kLastLambed, kNextLambing, kSheepID, kFlockID, kTotalLambs, kTotalBirths, kMatedRamID2, kBvLitterSize,
    kDamTraits
};
enum SireColumn { kSireID, kSireFlock, kSireTraits };

struct Sire {
    int flockID = 0;
    TraitVector bv{}, phe{};
};

// The sires of the litters due, read in one pass, by SheepID; the first row of an ID counts.
class Sires {
public:
    Sires(Database& db, int today) : db_(db) {
        Recordset rams = db.OpenRecordset("SELECT SheepID, FlockID, " + std::string(kTraitColumns) +
                                              " FROM Rams WHERE SheepID IN (SELECT MatedRamID2 FROM Ewes WHERE " +
                                              std::string(kDueEwes) + ") ORDER BY " + rowKeyName(db, "Rams"),
                                          {today});
        for (; !rams.eof(); rams.MoveNext()) {
            const Value& id = rams.field(kSireID);
            if (!id.isInteger() || byID_.contains(id.toInt64())) continue;
            Sire& sire = byID_[id.toInt64()];
            sire.flockID = rams.field(kSireFlock).toInt();
            traitsFromRow(rams, kSireTraits, sire.bv, sire.phe);
        }
    }

    // The sire a ewe's MatedRamID2 names. An ID that is not a whole number is looked up as
    // the database compares it; a sire that cannot be found throws DbError.
    Sire find(Session& session, const Value& sireID) {
        if (sireID.isInteger())
            if (const auto found = byID_.find(sireID.toInt64()); found != byID_.end()) return found->second;
        Sire sire;
        sire.flockID = db_.scalar("SELECT FlockID FROM Rams WHERE SheepID = ?", {sireID}).toInt();
        readTraitsIntoVector(session, sireID.toInt(), kSexRam, sire.bv, sire.phe);
        return sire;
    }

private:
    Database& db_;
    std::unordered_map<std::int64_t, Sire> byID_;
};

// One ewe's lambing: her litter is drawn and stored (or kept), and her row written once.
void lamb(Session& session, const Recordset& ewe, Sires& sires, RowWriter& lambed, Newborns* kept) {
    const std::int32_t damID = ewe.field(kSheepID).toInt();
    const int damFlock = ewe.field(kFlockID).toInt();
    const Value& sireID = ewe.field(kMatedRamID2);
    const Sire sire = sires.find(session, sireID);
    const int lambingDay = ewe.field(kNextLambing).toInt();
    if (lambingDay <= session.state.curDate - kLatestLambingDelay)
        session.ui.message("ERROR: a lamb was born to early.", Icon::Error);

    const int period = OrbaPeriod(session, session.state.curDate - kMatingBeforeLambingRun);
    const int litterSize = LitterSizeDraw(session, ewe.field(kBvLitterSize).toDouble(), damFlock, period);
    session.debug.write({static_cast<double>(damID), static_cast<double>(damFlock), static_cast<double>(period),
                         static_cast<double>(litterSize)});
    const int totalBirths = ewe.field(kTotalBirths).toInt() + 1;
    const int totalLambs = ewe.field(kTotalLambs).toInt() + litterSize;

    ParentTraits parents;
    traitsFromRow(ewe, kDamTraits, parents.damBv, parents.damPhe);
    parents.sireBv = sire.bv;
    parents.sirePhe = sire.phe;
    const std::int32_t sireNumber = sireID.toInt();
    const ParentTraits* known = damID != 0 && sireNumber != 0 ? &parents : nullptr;
    for (int i = 0; i < litterSize; ++i) {
        const int sex = session.random.uniform() < 0.5 ? kSexEwe : kSexRam;
        SheepRecord newborn =
            drawSheep(session, known, damID, damFlock, sireNumber, sire.flockID, sex, "L", lambingDay, litterSize);
        if (kept)
            (sex == kSexRam ? kept->rams : kept->ewes).push_back(std::move(newborn));
        else
            insertSheep(session.projectDb, newborn);
    }
    // MatedRamID stays, so she is tested for conception again in the next run.
    lambed.write(ewe.field(kRowKey).toInt64(),
                 {ewe.field(kLastLambed), lambingDay, nullptr, totalBirths, totalLambs, kOpen, nullptr});
}

void processBirths(Session& session, Newborns* kept) {
    session.debug.emptyLine();
    session.debug.write({std::string("Process Births")});
    session.debug.emptyLine();
    Database& db = session.projectDb;
    const int today = session.state.curDate;
    const std::string key = rowKeyName(db, "Ewes");
    Recordset ewes = db.OpenRecordset("SELECT " + key +
                                          " AS RowKey, LastLambed, NextLambing, SheepID, FlockID, TotalLambs, "
                                          "TotalBirths, MatedRamID2, bvLitterSize, " +
                                          std::string(kTraitColumns) + " FROM Ewes WHERE " + std::string(kDueEwes) +
                                          " ORDER BY RowKey",
                                      {today});
    Sires sires(db, today);
    RowWriter lambed(db, "Ewes", key,
                     {"LastLambed2", "LastLambed", "NextLambing", "TotalBirths", "TotalLambs", "MatingStatus",
                      "MatedRamID2"});
    const std::int32_t counterBefore = session.state.curSheepID;
    for (; !ewes.eof(); ewes.MoveNext()) lamb(session, ewes, sires, lambed, kept);
    warnOfSheepIDOverflow(session, counterBefore);
}

}  // namespace

// The due ewes and their sires are read in one pass each; every lamb is stored with one
// INSERT (now, or by the lamb stages) and every ewe written back once.
void ProcessBirths(Session& session) { processBirths(session, nullptr); }

void ProcessBirths(Session& session, Newborns& newborns) { processBirths(session, &newborns); }

}  // namespace tarnwick
