#include "sim/period_run.h"

#include "calendar/period_date.h"
#include "genetics/traits.h"
#include "report/report_archive.h"
#include "session/project_variables.h"
#include "session/session.h"
#include "sim/auto_mate.h"
#include "sim/births.h"
#include "sim/ewe_processing.h"
#include "sim/lambs.h"
#include "sim/ram_processing.h"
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

}  // namespace

PeriodRun::PeriodRun(Session& session) : session_(session) {}

PeriodRun::~PeriodRun() {
    if (busy_) session_.ui.setBusy(false);
}

void PeriodRun::runNextStage() {
    if (done()) return;
    tickInterval_ = kPacedTickMs;
    if (simStage_ < 1 || simStage_ > kStageCount) simStage_ = 1;
    const int stage = simStage_;
    try {
        Transaction transaction(session_.projectDb);
        runStage(stage);
        transaction.commit();
    } catch (const DbError& error) {
        reportStageFailure(error.description());
        return;
    }
    afterStage(stage);
}

void PeriodRun::runStage(int stage) {
    ProjectState& state = session_.state;
    switch (stage) {
    case 1:
        if (!busy_) session_.ui.setBusy(true);
        busy_ = true;
        break;
    case 2:
        if (state.archiveSheep)
            ArchiveOldSheep(session_);
        else
            DeleteOldSheep(session_);
        if (state.reportsAvailable && state.archiveReports) ArchiveReport(session_);
        break;
    case 3: autoMateFailed_ = state.autoMate && AutoMateFlocks(session_); break;
    case 4: ProcessRams(session_); break;
    case 5: ProcessEwes(session_); break;
    case 6: ProcessBirths(session_); break;
    case 7: saveProjectVariables(session_); break;
    case 8: ProcessLambs(session_, kSexRam); break;
    default: ProcessLambs(session_, kSexEwe); break;
    }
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
            // The date stays; a new click starts again at stage 1.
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

void PeriodRun::finish(RunOutcome outcome) {
    outcome_ = outcome;
    if (busy_) session_.ui.setBusy(false);
    busy_ = false;
}

void PeriodRun::reportStageFailure(const std::string& description) {
    finish(RunOutcome::Stopped);
    session_.ui.message(joinLines({"ERROR: There has been an error while simulating this period.",
                                   "The work of the step that failed has been undone and the run has stopped.", "",
                                   description}),
                        Icon::Error);
}

RunOutcome simulateOnePeriod(Session& session) {
    PeriodRun run(session);
    while (!run.done()) run.runNextStage();
    SuffolkOffspringReminder(session);
    return run.outcome();
}

}  // namespace tarnwick
