/*
 * Holds the Rams and Ewes tables in memory for a period run, together with outbox tables for their
 * archives and a queue of health records. Lookups by SheepID and by MatedRamID use indexes built
 * lazily on first use. addSheep and undoTo keep the SheepID index current, or mark it for a
 * rebuild. mark and undoTo roll all four tables and the health queue back together. write empties
 * the outboxes and the queue into the database in a fixed order and then settles removed rows.
 * workOnFlock runs that whole cycle inside one transaction.
 */
#include "sim/held_flock.h"

#include <algorithm>

#include "db/database.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Returned by reference when no row matches, so the empty result needs no allocation.
const std::vector<std::size_t> kNoRows;

// The column name is the prefix joined directly to the trait name, with no separator; "bv" gives
// names such as bvLitterSize.
std::string traitColumn(std::string_view prefix, std::size_t trait) {
    return std::string(prefix) + std::string(kTraitNames[trait]);
}

}  // namespace

// Each archive outbox is made from its source table.
HeldFlock HeldFlock::load(Database& db) {
    HeldFlock flock;
    flock.rams = HeldTable::load(db, "Rams");
    flock.ewes = HeldTable::load(db, "Ewes");
    flock.ramArchive = HeldTable::outboxFor(flock.rams, "RamArchive");
    flock.eweArchive = HeldTable::outboxFor(flock.ewes, "EweArchive");
    return flock;
}

HeldTable& HeldFlock::table(int sex) { return sex == kSexRam ? rams : ewes; }

// The returned rows may include rows whose MatedRamID has changed since the index was built, so
// callers check each row again.
const std::vector<std::size_t>& HeldFlock::ewesMatedTo(std::int64_t ramID) {
    return rowsWith(ewes, "MatedRamID", matesIndexed_, matesOf_, ramID);
}

// By rowid, which the settling of removed rows does not change, so that the index of every
// sheep stays good through the periods of a run. A rowid freed by a removed row may be taken
// by a new one: a row counts only while it still holds the SheepID.
std::vector<std::size_t> HeldFlock::sheepWithID(int sex, std::int64_t sheepID) {
    const HeldTable& sheep = table(sex);
    RowidsByID& index = byID_[sex == kSexRam ? 0 : 1];
    const int column = sheep.column("SheepID");
    // The index is built once over every row whose SheepID is a whole number. Later, addSheep
    // appends to it, and undoTo marks it for rebuilding.
    if (!index.built) {
        index.rowids.clear();
        for (std::size_t row = 0; row < sheep.rowCount(); ++row)
            if (sheep.type(row, column) == HeldTable::Type::Integer)
                index.rowids[sheep.integer(row, column)].push_back(sheep.rowid(row));
        index.built = true;
    }
    std::vector<std::size_t> rows;
    if (const auto found = index.rowids.find(sheepID); found != index.rowids.end())
        for (const std::int64_t rowid : found->second)
            if (const std::optional<std::size_t> row = sheep.rowWithRowid(rowid);
                row && sheep.type(*row, column) == HeldTable::Type::Integer && sheep.integer(*row, column) == sheepID)
                rows.push_back(*row);
    // Sorted so that the rows come back in table order. A lookup by SheepID then finds the same
    // first row each time.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The rows whose column holds the whole number, from an index of the column built when first
// needed after a change.
const std::vector<std::size_t>& HeldFlock::rowsWith(const HeldTable& table, std::string_view columnName,
                                                    bool& indexed, RowIndex& index, std::int64_t number) {
    // The built flag belongs to the caller and is cleared after a change, so the next call rescans
    // the whole table.
    if (!indexed) {
        index.clear();
        const int column = table.column(columnName);
        for (std::size_t row = 0; row < table.rowCount(); ++row)
            if (table.type(row, column) == HeldTable::Type::Integer) index[table.integer(row, column)].push_back(row);
        indexed = true;
    }
    const auto found = index.find(number);
    // The reference points into the index and stays usable only until the index is cleared for a
    // rebuild.
    return found == index.end() ? kNoRows : found->second;
}

HeldFlock::NewSheepColumns::NewSheepColumns(const HeldTable& table, bool ewe)
    : sheepID(table.column("SheepID")), flockID(table.column("FlockID")), litterSize(table.column("LitterSize")),
      status(table.column("Status")), birthdate(table.column("Birthdate")), damID(table.column("DamID")),
      sireID(table.column("SireID")), currentWeight(table.column("currentWeight")),
      exitDate(table.column("ExitDate")), sixtyDayWeight(table.column("SixtyDayWeight")),
      trueWeaningWeight(table.column("TrueWeaningWeight")) {
    if (ewe) {
        eweOnly = {table.column("TotalBirths"), table.column("TotalLambs"), table.column("MatingStatus"),
                   table.column("MatedRamID"), table.column("MatedRamID2")};
    } else {
        totalMates = table.column("TotalMates");
    }
    for (std::size_t trait = 0; trait < kTraitCount; ++trait) bv[trait] = table.column(traitColumn("bv", trait));
    for (std::size_t trait = 0; trait < kPhenotypeCount; ++trait) phe[trait] = table.column(traitColumn("phe", trait));
}

// A new sheep's row is given the columns insertSheep names, in its order; the others stay null.
void HeldFlock::addSheep(const NewSheepRecord& record) {
    const bool ewe = record.sex == kSexEwe;
    HeldTable& table = ewe ? ewes : rams;
    std::optional<NewSheepColumns>& found = ewe ? newEweColumns_ : newRamColumns_;
    if (!found) found.emplace(table, ewe);
    const NewSheepColumns& columns = *found;
    std::vector<std::pair<int, Value>> values = {
        {columns.sheepID, record.sheep.newID}, {columns.flockID, record.sheep.flockID},
        {columns.litterSize, record.litterSize}, {columns.status, record.status},
        {columns.birthdate, record.birthday},    {columns.damID, record.damID},
        {columns.sireID, record.sireID},
    };
    // Five slots for the ewe-only columns (a ram uses one), one per bv and phe trait, and four
    // more for the closing columns.
    values.reserve(values.size() + 5 + kTraitCount + kPhenotypeCount + 4);
    if (ewe) {
        // In order: TotalBirths 0, TotalLambs 0, MatingStatus 1 (open), and no MatedRamID or
        // MatedRamID2.
        const std::array<Value, 5> eweValues = {0, 0, 1, Value(), Value()};
        for (std::size_t i = 0; i < eweValues.size(); ++i) values.emplace_back(columns.eweOnly[i], eweValues[i]);
    } else {
        values.emplace_back(columns.totalMates, 0);
    }
    for (std::size_t trait = 0; trait < kTraitCount; ++trait) values.emplace_back(columns.bv[trait], record.bv[trait]);
    for (std::size_t trait = 0; trait < kPhenotypeCount; ++trait)
        values.emplace_back(columns.phe[trait], record.phe[trait]);
    values.emplace_back(columns.currentWeight, static_cast<long long>(record.currentWeight));
    values.emplace_back(columns.exitDate, record.exitDate);
    values.emplace_back(columns.sixtyDayWeight, record.sixtyDayWeight);
    values.emplace_back(columns.trueWeaningWeight, record.trueWeaningWeight);
    table.append(values);
    // An index that is not built yet needs no entry, because building it will scan the new row.
    if (RowidsByID& index = byID_[ewe ? 1 : 0]; index.built)
        index.rowids[record.sheep.newID].push_back(table.rowid(table.rowCount() - 1));
}

// A mark records a position in each of the four tables and the length of the health queue.
HeldFlock::Mark HeldFlock::mark() const {
    return {rams.mark(), ewes.mark(), ramArchive.mark(), eweArchive.mark(), health_.size()};
}

// Rolls back everything made since the mark. The mates index is also reset, because the rows it
// pointed at may be gone.
void HeldFlock::undoTo(const Mark& mark) {
    rams.undoTo(mark.rams);
    ewes.undoTo(mark.ewes);
    ramArchive.undoTo(mark.ramArchive);
    eweArchive.undoTo(mark.eweArchive);
    health_.resize(mark.health);
    matesChanged();
    for (RowidsByID& index : byID_) index.built = false;  // the rowids of the rows undone may be given again
}

// Settling removed rows changes row positions, so the mates index is reset. The SheepID index is
// kept because it works by rowid.
void HeldFlock::settle() {
    rams.settle();
    ewes.settle();
    matesChanged();
}

// In the order a period's statements reach the tables: the archives are filled before the
// sheep leave Rams and Ewes, and the health records follow.
void HeldFlock::write(Database& db) {
    ramArchive.write(db);
    eweArchive.write(db);
    rams.write(db);
    ewes.write(db);
    writeHealthRecords(db);
    settle();
}

void HeldFlock::writeManyAddedRows(Database& db, std::size_t many) {
    // Writes the archive and health rows only when together they number at least many. Rams and
    // Ewes are left for the full write.
    if (ramArchive.rowCount() + eweArchive.rowCount() + health_.size() < many) return;
    ramArchive.write(db);
    eweArchive.write(db);
    writeHealthRecords(db);
}

void HeldFlock::writeHealthRecords(Database& db) {
    for (const HealthRecord& record : health_)
        db.Execute("INSERT INTO HealthRecords(SheepID, HealthDescription, HealthDate, HealthType) VALUES (?, ?, ?, ?);",
                   {record.sheepID, record.description, record.day, record.type});
    // Once the records are written the queue is cleared, so a later write does not insert them
    // twice.
    health_.clear();
}

TraitColumns traitColumnsOf(const HeldTable& table) {
    TraitColumns columns;
    // kTraitColumns is read as names separated by a comma and one space: "a, b" gives column a,
    // then column b.
    std::string_view names = kTraitColumns;
    for (int& column : columns) {
        const std::size_t comma = names.find(',');
        column = table.column(names.substr(0, comma));
        // The last name has no comma after it, so the rest of the list becomes empty.
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 2);
    }
    return columns;
}

std::array<Value, 12> traitFieldsOf(const HeldTable& table, std::size_t row, const TraitColumns& columns) {
    std::array<Value, 12> fields;
    // The fields are in the same order as the columns, which is the order of kTraitColumns.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = table.value(row, columns[i]);
    return fields;
}

// If work throws, the flock is neither written nor committed.
void workOnFlock(Session& session, const std::function<void(HeldFlock&)>& work) {
    Transaction transaction(session.projectDb);
    HeldFlock flock = HeldFlock::load(session.projectDb);
    work(flock);
    flock.write(session.projectDb);
    transaction.commit();
}

}  // namespace tarnwick
