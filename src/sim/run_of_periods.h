#pragma once
#include <optional>
#include <string>

#include "db/database.h"
#include "sim/held_flock.h"

namespace tarnwick {

class Session;

// Several periods as one unit of work. The periods given the run (simulateOnePeriod(session,
// &run)) work on the flock the run holds in memory, loaded once, and reach the file only when
// the run writes: every writeEvery periods and when the run ends, the flock in one
// transaction of the working copy with what the periods wrote themselves (their reports, the
// project's variables; each period a savepoint of its own, so a failing period is undone
// alone). The stages do the arithmetic of many periods without a statement a sheep, and a
// crash still leaves the working copy at a period boundary: the run's start or its last write.
class RunOfPeriods {
public:
    // writeEvery 0: only at the end.
    RunOfPeriods(Session& session, int writeEvery);
    // Writes the periods done, quietly: finish() is the call that reports a failure.
    ~RunOfPeriods();
    RunOfPeriods(const RunOfPeriods&) = delete;
    RunOfPeriods& operator=(const RunOfPeriods&) = delete;

    // Counts a period that completed; writes when a write is due. False when that write
    // failed (the failure was shown; the run must stop).
    bool periodCompleted();
    // Writes the periods done and ends the run. False when the write failed.
    bool finish();

    // The flock the run's periods work on, loaded from the working copy when first asked for.
    // Throws DbError when it cannot be read.
    HeldFlock& flock();
    bool holdsFlock() const { return flock_.has_value(); }
    // Puts the flock into the run's transaction and keeps holding it, for work between periods
    // that reads the sheep tables (an evaluation). Throws DbError.
    void writeFlock();
    // The same, and lets the flock go, for work between periods that changes the sheep tables
    // in the database (mating by the plan); the next period loads it again. Throws DbError.
    void releaseFlock();

    int periodsCompleted() const { return completed_; }
    // The periods that reached the file; after a failed write the others are lost.
    int periodsWritten() const { return written_; }
    // Whether the last write made the working copy match the project state held in memory.
    bool lastWriteFailed() const { return failed_; }

private:
    bool write(bool reopen);
    bool putAsideAddedRows();
    void forgetUnwritten(const std::string& description);

    Session& session_;
    const int writeEvery_;
    std::optional<Transaction> unit_;
    std::optional<HeldFlock> flock_;
    int completed_ = 0;
    int written_ = 0;
    bool failed_ = false;
};

}  // namespace tarnwick
