#include "sim/sheep_archiving.h"

#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kArchiveAfterDays = 730;

int cutoff(const Session& session) { return session.state.curDate - kArchiveAfterDays; }

void deleteOldRows(Session& session) {
    Database& db = session.projectDb;
    db.Execute("DELETE * FROM Rams WHERE (ExitDate <= ?)", {cutoff(session)});
    db.Execute("DELETE * FROM Ewes WHERE (ExitDate <= ?)", {cutoff(session)});
}

}  // namespace

void ArchiveOldSheep(Session& session) {
    Database& db = session.projectDb;
    try {
        db.Execute("INSERT INTO RamArchive SELECT * FROM Rams WHERE (ExitDate <= ?)", {cutoff(session)});
        db.Execute("INSERT INTO EweArchive SELECT * FROM Ewes WHERE (ExitDate <= ?)", {cutoff(session)});
        deleteOldRows(session);
    } catch (const DbError& error) {
        session.ui.message(joinLines({"ERROR: There has been an error moving dead/culled/sold",
                                      "ewe or ram records that are more then 1 year old to",
                                      "either the EweArchive table or the RamArchive table", "", error.description()}),
                           Icon::Error);
    }
}

void DeleteOldSheep(Session& session) {
    try {
        deleteOldRows(session);
    } catch (const DbError& error) {
        session.ui.message(joinLines({"ERROR: There has been an error deleting the records of dead/culled/sold",
                                      "ewes or rams that left the farm 730 days or more ago.", "",
                                      error.description()}),
                           Icon::Error);
    }
}

}  // namespace tarnwick
