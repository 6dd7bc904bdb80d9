#include "sim/suffolk_reminder.h"

#include "session/session.h"

namespace tarnwick {
namespace {

bool anyAdultSuffolkOffspring(Database& db) {
    return db.scalar("SELECT Count(*) FROM Rams WHERE ((FlockID = 7) AND (Status = \"A\"))").toInt() > 0 ||
           db.scalar("SELECT Count(*) FROM Ewes WHERE ((FlockID = 7) AND (Status = \"A\"))").toInt() > 0;
}

}  // namespace

void SuffolkOffspringReminder(Session& session) {
    bool remind = false;
    try {
        remind = anyAdultSuffolkOffspring(session.projectDb);
    } catch (const DbError& error) {
        session.ui.message(joinLines({"ERROR: Tarnwick could not count the adult Suffolk offspring.", "",
                                      error.description()}),
                           Icon::Error);
        return;
    }
    if (remind)
        session.ui.message(joinLines({"REMINDER: You have adult Suffolk offspring (FlockID 7)", "",
                                      "In this simulation suffolk offspring can't be mated",
                                      "so it is strongly suggested that you sell them as lambs."}),
                           Icon::Warning);
}

}  // namespace tarnwick
