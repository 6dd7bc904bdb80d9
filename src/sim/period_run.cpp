#include "sim/period_run.h"

#include <stdexcept>

#include "base/translatable.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "calendar/period_date.h"
#include "genetics/traits.h"
#include "report/report_archive.h"
#include "report/sheep_census.h"
#include "session/project_variables.h"
#include "session/session.h"
#include "sim/auto_mate.h"
#include "sim/births.h"
#include "sim/ewe_processing.h"
#include "sim/lambs.h"
#include "sim/ram_processing.h"
#include "sim/run_of_periods.h"
#include "sim/sheep_archiving.h"
#include "sim/suffolk_reminder.h"

namespace tarnwick {
namespace {

std::string archiveCaption(const ProjectState& state) {
    if (state.archiveSheep && state.archiveReports) return "Moving Sheep and Report To Archive...";
    if (state.archiveSheep) return "Moving Sheep to Archive...";
    return "Moving Report To Archive...";
}

// The caption that names the work of the stage after the given one, from stage 3 on.
const char* captionAfter(int stage) {
    switch (stage) {
    case 3: return "Processing Rams...";
    case 4: return "Processing Ewes...";
    case 5: return "Processing Births...";
    case 6: return "Saving Project Variables...";
    case 7: return "Processing Ram Lambs...";
    default: return "Processing Ewe Lambs...";
    }
}

// A period's changes would not fit SQLite's default page cache of 2 MB on a large farm: the
// cache would spill into the file in mid-period with extra syncs. Pages are only taken as
// they are used.
constexpr int kPeriodCacheKiB = 256 * 1024;

}  // namespace

namespace {

// A period that must not start: what the project holds cannot be simulated.
class PeriodRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

PeriodRun::PeriodRun(Session& session, RunOfPeriods* run) : session_(session), run_(run) {}

PeriodRun::~PeriodRun() {
    if (!done()) undoPeriod();
    if (busy_) session_.ui.setBusy(false);
}

void PeriodRun::runNextStage() {
    if (done()) return;
    tickInterval_ = kPacedTickMs;
    if (simStage_ < 1 || simStage_ > kStageCount) simStage_ = 1;
    const int stage = simStage_;
    try {
        if (stage == 1) begin();
        runStage(stage);
        requirePeriodOpen();
        if (stage == kStageCount) endPeriod();
    } catch (const DbError& error) {
        reportStageFailure(error.description());
        return;
    } catch (const NumberOverflow& overflow) {
        reportStageFailure(overflow.what());
        return;
    } catch (const PeriodRefused& refusal) {
        reportStageFailure(refusal.what());
        return;
    }
    afterStage(stage);
}

void PeriodRun::begin() {
    const ProjectState& state = session_.state;
    if (!state.modelComplete)
        throw PeriodRefused("The project's genetic parameters are incomplete: no lamb could be made from them.");
    if (nextPeriodDate(state.curDate) > dayNumber(9999, 12, 31))
        throw PeriodRefused("The period would move the date past 31 December 9999, the last date Tarnwick can hold.");
    if (!busy_) session_.ui.setBusy(true);
    busy_ = true;
    start_ = {state.curDate, state.curSheepID, state.reportsAvailable};
    session_.projectDb.ExecuteScript("PRAGMA cache_size = -" + std::to_string(kPeriodCacheKiB));
    period_.emplace(session_.projectDb);
    if (!run_) ownFlock_ = HeldFlock::load(session_.projectDb);
    flock_ = run_ ? &run_->flock() : &*ownFlock_;
    flockAtStart_ = flock_->mark();
}

// A period on its own writes its flock; a run's flock is written by the run.
void PeriodRun::endPeriod() {
    if (ownFlock_)
        ownFlock_->write(session_.projectDb);
    else
        flock_->settle();
    period_->commit();
}

void PeriodRun::runStage(int stage) {
    ProjectState& state = session_.state;
    HeldFlock& flock = *flock_;
    switch (stage) {
    case 1: break;
    case 2: {
        if (state.archiveSheep)
            ArchiveOldSheep(session_, flock);
        else
            DeleteOldSheep(session_, flock);
        // A failure that made SQLite give up the transaction must not let the report be
        // stored on its own.
        requirePeriodOpen();
        // Only a run's next period reuses the census memory; a single period would carry it,
        // megabytes on a large farm, through the lamb stages for nothing.
        const HeldSheepTables tables{flock.ewes, flock.rams, run_ ? &flock.spentCensus : nullptr};
        if (state.reportsAvailable && state.archiveReports) ArchiveReport(session_, &tables);
        break;
    }
    case 3: autoMateFailed_ = state.autoMate && AutoMateFlocks(session_, flock); break;
    case 4: ProcessRams(session_, flock); break;
    case 5: ProcessEwes(session_, flock, &dueEwes_); break;
    case 6: ProcessBirths(session_, flock, dueEwes_, newborns_); break;
    case 7: saveProjectVariables(session_); break;
    case 8: ProcessLambs(session_, flock, kSexRam, newborns_.rams); break;
    default: ProcessLambs(session_, flock, kSexEwe, newborns_.ewes); break;
    }
}

// Archiving reports its own failures and goes on; but some failures (a full disk, an I/O
// error) make SQLite roll the whole transaction back, and the period cannot go on then.
void PeriodRun::requirePeriodOpen() const {
    if (!session_.projectDb.inTransaction())
        throw DbError("The database gave up the period's changes after an earlier error.");
}

void PeriodRun::afterStage(int stage) {
    const ProjectState& state = session_.state;
    switch (stage) {
    case 1:
        if (state.archiveSheep || state.archiveReports)
            caption_ = archiveCaption(state);
        else
            tickInterval_ = kQuickTickMs;
        break;
    case 2:
        if (state.autoMate)
            caption_ = "Auto-Mating...";
        else
            tickInterval_ = kQuickTickMs;
        break;
    case 3:
        if (autoMateFailed_) {
            // Nothing of the period stays, so clicking again after fixing the rams does not
            // archive the same report twice; a new click starts again at stage 1.
            undoPeriod();
            simStage_ = 1;
            finish(RunOutcome::AutoMateFailed);
            return;
        }
        session_.state.curDate = nextPeriodDate(state.curDate);
        UpdateReportsAvailable(session_.state);
        caption_ = captionAfter(stage);
        break;
    case kStageCount: finish(RunOutcome::Completed); return;
    default: caption_ = captionAfter(stage); break;
    }
    ++simStage_;
}

void PeriodRun::undoPeriod() {
    if (!period_) return;
    period_.reset();
    if (flock_) flock_->undoTo(flockAtStart_);
    ownFlock_.reset();
    flock_ = nullptr;
    ProjectState& state = session_.state;
    state.curDate = start_.curDate;
    state.curSheepID = start_.curSheepID;
    state.reportsAvailable = start_.reportsAvailable;
}

void PeriodRun::finish(RunOutcome outcome) {
    outcome_ = outcome;
    const HeldFlock* left = outcome == RunOutcome::Completed ? flock_ : nullptr;
    if (!left && run_ && run_->holdsFlock()) left = &run_->flock();
    if (left) adultSuffolkOffspring_ = anyAdultSuffolkOffspring(*left);
    period_.reset();
    ownFlock_.reset();
    flock_ = nullptr;
    if (busy_) session_.ui.setBusy(false);
    busy_ = false;
}

void PeriodRun::reportStageFailure(const std::string& description) {
    undoPeriod();
    finish(RunOutcome::Stopped);
    session_.ui.message(
        joinLines(
            {QT_TRANSLATE_NOOP("Core", "ERROR: There has been an error while simulating this period."),
             QT_TRANSLATE_NOOP("Core", "The period has not been simulated: the project is just as it was before it."),
             "", description}),
        Icon::Error);
}

void SuffolkOffspringReminder(Session& session, const PeriodRun& period) {
    if (const std::optional<bool> anyAdults = period.adultSuffolkOffspring())
        SuffolkOffspringReminder(session, *anyAdults);
    else
        SuffolkOffspringReminder(session);
}

RunOutcome simulateOnePeriod(Session& session, RunOfPeriods* run) {
    PeriodRun period(session, run);
    while (!period.done()) period.runNextStage();
    SuffolkOffspringReminder(session, period);
    return period.outcome();
}

}  // namespace tarnwick
