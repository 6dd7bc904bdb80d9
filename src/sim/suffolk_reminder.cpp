/*
 * Warns when any row of the rams or ewes is an adult Suffolk offspring, reading two columns of
 * each table from the database or the rows of a flock held in memory; both paths meet in remind,
 * which shows the warning only when one was found.
 */
#include "sim/suffolk_reminder.h"

#include "base/translatable.h"
#include "genetics/sheep_creation.h"
#include "session/session.h"
#include "sim/held_flock.h"

namespace tarnwick {
namespace {

bool anyAdultSuffolkOffspring(const HeldTable& sheep) {
    const int flock = sheep.column("FlockID"), status = sheep.column("Status");
    // Rows removed in memory but not yet written are passed over, and adult means the Status text
    // A.
    for (std::size_t row = 0; row < sheep.rowCount(); ++row)
        if (!sheep.removed(row) && sheep.equals(row, flock, kSuffolkOffspring) && sheep.isText(row, status, "A"))
            return true;
    return false;
}

void remind(Session& session, bool anyAdults) {
    if (anyAdults)
        session.ui.message(
            joinLines({QT_TRANSLATE_NOOP("Core", "REMINDER: You have adult Suffolk offspring (FlockID 7)"), "",
                       QT_TRANSLATE_NOOP("Core", "In this simulation suffolk offspring can't be mated"),
                       QT_TRANSLATE_NOOP("Core", "so it is strongly suggested that you sell them as lambs.")}),
            Icon::Warning);
}

}  // namespace

void SuffolkOffspringReminder(Session& session) {
    bool anyAdults = false;
    try {
        const std::vector<std::string_view> columns = {"FlockID", "Status"};
        // The ewes are read only when no ram qualifies, as || stops at the first true.
        anyAdults = anyAdultSuffolkOffspring(HeldTable::load(session.projectDb, "Rams", columns)) ||
                    anyAdultSuffolkOffspring(HeldTable::load(session.projectDb, "Ewes", columns));
    } catch (const DbError& error) {
        session.ui.message(
            joinLines({QT_TRANSLATE_NOOP("Core", "ERROR: Tarnwick could not count the adult Suffolk offspring."), "",
                       error.description()}),
            Icon::Error);
        // A failed read shows its own error and no reminder.
        return;
    }
    remind(session, anyAdults);
}

void SuffolkOffspringReminder(Session& session, const HeldFlock& flock) {
    remind(session, anyAdultSuffolkOffspring(flock.rams) || anyAdultSuffolkOffspring(flock.ewes));
}

}  // namespace tarnwick
