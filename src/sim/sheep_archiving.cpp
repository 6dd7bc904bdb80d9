#include "sim/sheep_archiving.h"

#include <functional>

#include "base/translatable.h"
#include "session/session.h"
#include "sim/held_flock.h"

namespace tarnwick {
namespace {

constexpr int kArchiveAfterDays = 730;

int cutoff(const Session& session) { return session.state.curDate - kArchiveAfterDays; }

// The rows of a sheep table that left on or before the cutoff (ExitDate <= cutoff), in its order.
std::vector<std::size_t> oldRows(const HeldTable& sheep, int cutoff) {
    const int exitDate = sheep.column("ExitDate");
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < sheep.rowCount(); ++row) {
        const std::optional<int> order = sheep.compare(row, exitDate, cutoff);
        if (!sheep.removed(row) && order && *order <= 0) rows.push_back(row);
    }
    return rows;
}

void copyRows(const HeldTable& sheep, const std::vector<std::size_t>& rows, HeldTable& archive) {
    for (const std::size_t row : rows) archive.copyRow(sheep, row);
}

void removeRows(HeldTable& sheep, const std::vector<std::size_t>& rows) {
    for (const std::size_t row : rows) sheep.remove(row);
}

// The archive table takes the sheep table's rows as "INSERT INTO archive SELECT * FROM sheep"
// would: asked of the database with no row, it refuses whatever that statement would refuse.
void checkArchive(Database& db, const std::string& archive, const std::string& sheep) {
    db.Execute("INSERT INTO " + archive + " SELECT * FROM " + sheep + " WHERE 0");
}

void showArchiveFailure(Session& session, const DbError& error) {
    session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "ERROR: There has been an error moving dead/culled/sold"),
                                  QT_TRANSLATE_NOOP("Core", "ewe or ram records that are more then 1 year old to"),
                                  QT_TRANSLATE_NOOP("Core", "either the EweArchive table or the RamArchive table"), "",
                                  error.description()}),
                       Icon::Error);
}

void showDeletionFailure(Session& session, const DbError& error) {
    session.ui.message(
        joinLines({QT_TRANSLATE_NOOP("Core", "ERROR: There has been an error deleting the records of dead/culled/sold"),
                   QT_TRANSLATE_NOOP("Core", "ewes or rams that left the farm 730 days or more ago."), "",
                   error.description()}),
        Icon::Error);
}

// On its own the step writes its statements one by one, as the tables take them: a failure
// keeps what was written before it.
void onItsOwn(Session& session, const std::function<void(HeldFlock&)>& step,
              void (*showFailure)(Session&, const DbError&)) {
    try {
        HeldFlock flock = HeldFlock::load(session.projectDb);
        step(flock);
        flock.write(session.projectDb);
    } catch (const DbError& error) {
        showFailure(session, error);
    }
}

}  // namespace

void ArchiveOldSheep(Session& session, HeldFlock& flock) {
    const std::vector<std::size_t> rams = oldRows(flock.rams, cutoff(session));
    const std::vector<std::size_t> ewes = oldRows(flock.ewes, cutoff(session));
    try {
        checkArchive(session.projectDb, "RamArchive", "Rams");
        copyRows(flock.rams, rams, flock.ramArchive);
        checkArchive(session.projectDb, "EweArchive", "Ewes");
        copyRows(flock.ewes, ewes, flock.eweArchive);
        removeRows(flock.rams, rams);
        removeRows(flock.ewes, ewes);
    } catch (const DbError& error) {
        showArchiveFailure(session, error);
    }
    flock.ramsChanged();
}

void DeleteOldSheep(Session& session, HeldFlock& flock) {
    removeRows(flock.rams, oldRows(flock.rams, cutoff(session)));
    removeRows(flock.ewes, oldRows(flock.ewes, cutoff(session)));
    flock.ramsChanged();
}

void ArchiveOldSheep(Session& session) {
    onItsOwn(session, [&](HeldFlock& flock) { ArchiveOldSheep(session, flock); }, showArchiveFailure);
}

void DeleteOldSheep(Session& session) {
    onItsOwn(session, [&](HeldFlock& flock) { DeleteOldSheep(session, flock); }, showDeletionFailure);
}

}  // namespace tarnwick
