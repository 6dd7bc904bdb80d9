#include "sim/run_of_periods.h"

#include "base/translatable.h"
#include "base/ui.h"
#include "session/project_variables.h"
#include "session/session.h"

namespace tarnwick {

RunOfPeriods::RunOfPeriods(Session& session, int writeEvery)
    : session_(session), writeEvery_(writeEvery < 0 ? 0 : writeEvery) {
    unit_.emplace(session_.projectDb);
}

RunOfPeriods::~RunOfPeriods() {
    if (!unit_) return;
    try {
        write(false);
    } catch (...) {
        // A destructor must not throw; the transaction rolls back to the last write.
    }
}

bool RunOfPeriods::periodCompleted() {
    ++completed_;
    if (writeEvery_ == 0 || (completed_ - written_) < writeEvery_) return putAsideAddedRows();
    return write(true);
}

// The rows a long run adds to the archives and health records go into its transaction as they
// mount up, so that the memory holds the flock and not the run's history.
bool RunOfPeriods::putAsideAddedRows() {
    if (!flock_) return true;
    try {
        flock_->writeManyAddedRows(session_.projectDb);
        return true;
    } catch (const DbError& error) {
        unit_.reset();
        forgetUnwritten(error.description());
        return false;
    }
}

bool RunOfPeriods::finish() {
    if (!unit_) return !failed_;
    return write(false);
}

HeldFlock& RunOfPeriods::flock() {
    if (!flock_) flock_ = HeldFlock::load(session_.projectDb);
    return *flock_;
}

void RunOfPeriods::releaseFlock() {
    if (!flock_) return;
    flock_->write(session_.projectDb);
    flock_.reset();
}

bool RunOfPeriods::write(bool reopen) {
    try {
        if (flock_) flock_->write(session_.projectDb);
        unit_->commit();
        unit_.reset();
        written_ = completed_;
        if (reopen) unit_.emplace(session_.projectDb);
        return true;
    } catch (const DbError& error) {
        unit_.reset();
        forgetUnwritten(error.description());
        return false;
    }
}

// SQLite has given the transaction up (a full disk, an I/O error) or could not commit it: the
// working copy holds the periods written before, and the state in memory must say so too.
void RunOfPeriods::forgetUnwritten(const std::string& description) {
    failed_ = true;
    flock_.reset();
    const int lost = completed_ - written_;
    completed_ = written_;
    try {
        if (session_.projectDb.inTransaction()) session_.projectDb.ExecuteScript("ROLLBACK");
        readProjectVariables(session_.projectDb, session_.state);
        UpdateReportsAvailable(session_.state);
    } catch (const DbError&) {
        // The message below already tells what happened; the project state stays as it was.
    }
    session_.ui.message(
        coreMessage(QT_TRANSLATE_NOOP("Core",
                                      "ERROR: The periods simulated could not be written to the project.\n"
                                      "The project is as it was after period %1 of this run; the "
                                      "%2 periods after it have not been kept.\n\n%3"),
                    {std::to_string(written_), std::to_string(lost), description}),
        Icon::Error);
}

}  // namespace tarnwick
