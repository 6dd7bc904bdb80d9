/*
 * Reads and changes the project database's matings for the Matings view. It builds the text of the
 * ram and ewe list entries, reads one sheep's details, and assigns or clears a ewe's ram. Each
 * change to a ewe's MatedRamID goes with a matching change to the ram's TotalMates through
 * assignRam and clearMate. This happens inside one transaction per public call, so the count
 * follows the ewes that name him. Each public call catches a database error, shows it, skips the
 * commit and returns its failure value.
 */
#include "flock_views/matings.h"

#include "base/translatable.h"
#include "base/number_text.h"
#include "base/numbers.h"
#include "flock_views/index_cells.h"
#include "genetics/flock_rules.h"
#include "session/session.h"
#include "sim/auto_mate.h"
#include "sim/disposal.h"

namespace tarnwick {
namespace {

// Adult ewes of flocks 1 to 5 that are open or not yet detectably pregnant.
const std::string kAvailableEwes =
    "(Ewes.Status=\"A\") AND (Ewes.FlockID < 6) AND " + std::string(kNotDetectablyPregnantSql);

// The flock is padded to two digits and the sheep to six: kind "Ewe", flock 1, sheep 42 gives "Ewe
// 01-000042".
std::string sheepEntry(std::string_view kind, int flockID, std::int32_t sheepID) {
    return std::string(kind) + " " + ZeroPad(flockID, 2) + "-" + ZeroPad(sheepID, 6);
}

std::string flockName(Database& db, const Value& flockID) {
    return db.scalar("SELECT FlockName FROM Flocks WHERE FlockID = ?;", {flockID}).toText();
}

// A ram whose TotalMates holds no value counts as having none, so his free room is the full
// kMaxMates.
int totalMatesOf(Database& db, std::int32_t ramID) {
    const Value mates = db.scalar("SELECT TotalMates FROM Rams WHERE SheepID = ?", {ramID});
    return mates.isNull() ? 0 : mates.toInt();
}

// Sets the ewe's ram and raises his mate count together; callers wrap both in a transaction so
// neither change stands alone.
void assignRam(Session& session, std::int32_t eweID, std::int32_t ramID) {
    session.projectDb.Execute("UPDATE Ewes SET MatedRamID = ? WHERE SheepID = ?", {ramID, eweID});
    incrementTotalMates(session, ramID);
}

// The old ram is read first so his count can be lowered before the ewe's link is cleared; a ewe
// without a ram is left untouched.
void clearMate(Session& session, std::int32_t eweID) {
    Database& db = session.projectDb;
    const Value ramID = db.scalar("SELECT MatedRamID FROM Ewes WHERE SheepID = ?", {eweID});
    if (ramID.isNull()) return;
    decrementTotalMates(session, ramID.toInt());
    db.Execute("UPDATE Ewes SET MatedRamID = null WHERE SheepID = ?", {eweID});
}

void showSomeLeftUnmated(Ui& ui) {
    ui.message(
        joinLines({QT_TRANSLATE_NOOP("Core", "Not all sheep could be mated because some the current ram has reached"),
                   QT_TRANSLATE_NOOP("Core", "the maximum of 40 mates allowed.")}),
        Icon::Warning);
}

void showRamAlreadyFull(Ui& ui) {
    ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "This ram already has the maximum number of mates allowed (40)"),
                          QT_TRANSLATE_NOOP("Core", "and cannot have any more.  You can reduce this number by"),
                          QT_TRANSLATE_NOOP("Core", "clearing matings from the list on the right.")}),
               Icon::Warning);
}

}  // namespace

std::string matingRamEntry(int flockID, std::int32_t ramID) { return sheepEntry("Ram", flockID, ramID); }

std::string matingEweEntry(int flockID, std::int32_t eweID) { return sheepEntry("Ewe", flockID, eweID); }

std::string matedEweEntry(int eweFlock, std::int32_t eweID, int ramFlock, std::int32_t ramID) {
    return matingEweEntry(eweFlock, eweID) + " -> " + matingRamEntry(ramFlock, ramID);
}

// The index text goes in before " -> ", so a mated ewe's entry keeps her ram at the end; with no
// arrow it is appended. Both cells must parse as numbers, otherwise the entry comes back as it
// was.
ListEntry withIndexText(ListEntry entry, const IndexCells& cells, const Conventions& conventions) {
    if (!cells) return entry;
    const std::array<std::string, 2> index = cells(entry.sheepID);
    const std::optional<double> dollars = parseNumber(index[0]);
    const std::optional<double> accuracy = parseNumber(index[1]);
    if (!dollars || !accuracy) return entry;
    const std::size_t mate = entry.text.find(" -> ");
    entry.text.insert(mate == std::string::npos ? entry.text.size() : mate,
                      "  " + conventions.money(*dollars, 2) + " (" + conventions.number(*accuracy, 2) + ")");
    return entry;
}

// readEntries fills each entry's sheepID and flockID before the lambda writes the text from them;
// FlockID < 7 keeps flocks below 7.
EntryList loadMatingRams(Session& session) {
    return readEntries(session, "SELECT SheepID, FlockID FROM Rams WHERE ((Status=\"A\") AND (FlockID < 7));", {},
                       [](const Recordset&, ListEntry& ram) { ram.text = matingRamEntry(ram.flockID, ram.sheepID); });
}

EntryList loadEwesWithoutMate(Session& session) {
    const std::string sql =
        "SELECT SheepID, FlockID FROM Ewes WHERE ((IsNull(MatedRamID)) AND " + std::string(kAvailableEwes) + ");";
    // The one parameter is the day kNotDetectablyPregnantSql compares with: today plus
    // kDetectablePregnancyDays.
    return readEntries(session, sql, {session.state.curDate + kDetectablePregnancyDays},
                       [](const Recordset&, ListEntry& ewe) { ewe.text = matingEweEntry(ewe.flockID, ewe.sheepID); });
}

// The ram's flock is read with the ewe, so that a long list takes one query, not one per ewe.
EntryList loadEwesWithMate(Session& session) {
    const std::string sql =
        "SELECT Ewes.SheepID, Ewes.FlockID, Ewes.MatedRamID, Rams.FlockID AS RamFlockID "
        "FROM Ewes LEFT JOIN Rams ON Rams.SheepID = Ewes.MatedRamID WHERE ((NOT IsNull(Ewes.MatedRamID)) AND " +
        std::string(kAvailableEwes) + ");";
    return readEntries(session, sql, {session.state.curDate + kDetectablePregnancyDays},
                       [](const Recordset& row, ListEntry& ewe) {
                           // The LEFT JOIN gives a null RamFlockID when the named ram is not in
                           // Rams; the entry then shows his flock as 0.
                           const int ramFlock = optionalInt(row["RamFlockID"]).value_or(0);
                           ewe.text = matedEweEntry(ewe.flockID, ewe.sheepID, ramFlock, row["MatedRamID"].toInt());
                       });
}

std::optional<MatingDetails> matingDetails(Session& session, const SheepKind& kind, std::int32_t sheepID) {
    try {
        Database& db = session.projectDb;
        // The kind's record column is read under the name Record, so one query serves rams and
        // ewes alike.
        const std::string sql = "SELECT " + std::string(kind.recordColumn) + " AS Record, Birthdate, FlockID FROM " +
                                std::string(kind.table) + " WHERE SheepID = ?";
        const Recordset sheep = db.OpenRecordset(sql, {sheepID});
        // An empty recordset means the sheep is not in this kind's table.
        if (sheep.RecordCount() == 0) return std::nullopt;
        return MatingDetails{optionalInt(sheep["Record"]), optionalInt(sheep["Birthdate"]),
                             flockName(db, sheep["FlockID"])};
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        return std::nullopt;
    }
}

int mateEwes(Session& session, std::int32_t ramID, const std::vector<std::int32_t>& eweIDs) {
    int mated = 0;
    try {
        Transaction transaction(session.projectDb);
        // Room is read once, before the loop. With 35 mates and 8 ewes, free is 5, so the first
        // five ewes are assigned and the rest are left.
        const int free = kMaxMates - totalMatesOf(session.projectDb, ramID);
        for (const std::int32_t eweID : eweIDs) {
            if (mated >= free) break;
            assignRam(session, eweID, ramID);
            ++mated;
        }
        transaction.commit();
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        // On an error nothing is committed and the call reports 0, even if some assignments ran
        // before it.
        return 0;
    }
    // The warning comes after the commit, once, and only when fewer ewes were assigned than asked.
    if (mated < static_cast<int>(eweIDs.size())) showSomeLeftUnmated(session.ui);
    return mated;
}

bool mateEwe(Session& session, std::int32_t ramID, std::int32_t eweID) {
    try {
        // The check comes before the transaction opens, so a full ram refuses the ewe without any
        // change.
        if (totalMatesOf(session.projectDb, ramID) >= kMaxMates) {
            showRamAlreadyFull(session.ui);
            return false;
        }
        Transaction transaction(session.projectDb);
        assignRam(session, eweID, ramID);
        transaction.commit();
        return true;
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        return false;
    }
}

bool clearMates(Session& session, const std::vector<std::int32_t>& eweIDs) {
    try {
        Transaction transaction(session.projectDb);
        // All the ewes are cleared in one transaction, so an error part way skips the commit for
        // the whole list.
        for (const std::int32_t eweID : eweIDs) clearMate(session, eweID);
        transaction.commit();
        return true;
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        return false;
    }
}

bool autoMateEwes(Session& session) {
    try {
        Transaction transaction(session.projectDb);
        // AutoMateFlocks's own result is returned after the commit; a database error is reported
        // as true, the same as a flock with too few rams.
        const bool failed = AutoMateFlocks(session);
        transaction.commit();
        return failed;
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        return true;
    }
}

}  // namespace tarnwick
