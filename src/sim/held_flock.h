#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "genetics/traits.h"
#include "report/held_table.h"
#include "report/sheep_census.h"

namespace tarnwick {

class Database;
class Session;
struct NewSheepRecord;

// The flock as the periods of a run work on it: the Rams and Ewes tables held in memory with
// the rows the run adds to the other tables (health records, archived sheep), written to the
// project in one go. A period marks the flock when it starts and is undone to the mark when
// it fails; settle() ends a period that completed.
class HeldFlock {
public:
    static HeldFlock load(Database& db);

    HeldTable rams, ewes;
    HeldTable ramArchive, eweArchive;  // rows to add to RamArchive and EweArchive

    struct HealthRecord {
        std::int32_t sheepID;
        int day;
        std::string description, type;
    };
    void addHealthRecord(HealthRecord record) { health_.push_back(std::move(record)); }

    // The census of the last report composed from this flock, whose memory the next takes.
    SheepCensus spentCensus{ReportDays(0), {}, {}};

    HeldTable& table(int sex);
    // The ewes whose MatedRamID is the ram's (whole-number IDs only: no other value equals an
    // ID), and the rows of Rams (sex 1) or Ewes (sex 2) with this SheepID, in the order of the
    // tables.
    const std::vector<std::size_t>& ewesMatedTo(std::int64_t ramID);
    std::vector<std::size_t> sheepWithID(int sex, std::int64_t sheepID);
    // Tells the lookups above that MatedRamID changed. The SheepIDs need no word: they are
    // found by rowid, which neither rows added by addSheep nor removed rows move.
    void matesChanged() { matesIndexed_ = false; }
    // The ram's ewes were all released.
    void forgetMates(std::int64_t ramID) { matesOf_.erase(ramID); }

    // Stores a new sheep as insertSheep stores it: its row of Rams or Ewes.
    void addSheep(const NewSheepRecord& record);

    struct Mark {
        HeldTable::Mark rams, ewes, ramArchive, eweArchive;
        std::size_t health = 0;
    };
    Mark mark() const;
    void undoTo(const Mark& mark);
    void settle();

    // Writes everything changed or added since the last write. Throws DbError.
    void write(Database& db);
    // Writes the rows added to the other tables when there are many, between the periods of a
    // long run: nothing reads them in the run, and they would otherwise fill the memory.
    static constexpr std::size_t kManyAddedRows = 20000;
    void writeManyAddedRows(Database& db, std::size_t many = kManyAddedRows);

private:
    using RowIndex = std::unordered_map<std::int64_t, std::vector<std::size_t>>;
    static const std::vector<std::size_t>& rowsWith(const HeldTable& table, std::string_view column, bool& indexed,
                                                    RowIndex& index, std::int64_t number);

    void writeHealthRecords(Database& db);

    // Where a new sheep's values go, found once a table.
    struct NewSheepColumns {
        NewSheepColumns(const HeldTable& table, bool ewe);
        int sheepID, flockID, litterSize, status, birthdate, damID, sireID, currentWeight, exitDate, sixtyDayWeight,
            trueWeaningWeight;
        std::array<int, 5> eweOnly{};  // TotalBirths, TotalLambs, MatingStatus, MatedRamID, MatedRamID2
        int totalMates = -1;
        std::array<int, kTraitCount> bv{};
        std::array<int, kPhenotypeCount> phe{};
    };
    std::optional<NewSheepColumns> newRamColumns_, newEweColumns_;

    std::vector<HealthRecord> health_;
    RowIndex matesOf_;
    // The rowids of each SheepID in Rams and in Ewes, each built when first needed.
    struct RowidsByID {
        std::unordered_map<std::int64_t, std::vector<std::int64_t>> rowids;
        bool built = false;
    };
    std::array<RowidsByID, 2> byID_;
    bool matesIndexed_ = false;
};

// The twelve trait columns of a table, in the order of kTraitColumns, and their fields in a row.
using TraitColumns = std::array<int, 12>;
TraitColumns traitColumnsOf(const HeldTable& table);
std::array<Value, 12> traitFieldsOf(const HeldTable& table, std::size_t row, const TraitColumns& columns);

// A stage run on its own (not in a period run): the flock loaded, the work done on it and the
// flock written, in one transaction.
void workOnFlock(Session& session, const std::function<void(HeldFlock&)>& work);

}  // namespace tarnwick
