#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "db/database.h"
#include "sim/births.h"
#include "sim/held_flock.h"

namespace tarnwick {

class RunOfPeriods;
class Session;

enum class RunOutcome {
    Running,
    Completed,       // all nine stages ran; the date moved on one period
    AutoMateFailed,  // some flock had too few rams: the run ended in stage 3 and was undone
    Stopped,         // a stage hit a database error: the whole period was undone and reported
};

// One click of the simulate control: the nine stages of a period run, one per tick, all in
// one transaction, so that a period happens completely or not at all. The stages work on the
// flock held in memory: a period on its own loads it and writes it at its end; a period of a
// run of several works on the run's flock, which the run writes. A failure rolls the
// project back to the period's start together with the date, the sheep counter and the
// reports flag held in memory; a run abandoned before its end (or a crash) leaves the
// project as it was before the period. The progress window ticks it from a timer and shows
// caption() between ticks; the command-line tool calls runNextStage() until done(). The busy
// pointer is shown from the first stage until the run ends.
class PeriodRun {
public:
    static constexpr int kStageCount = 9;
    static constexpr int kQuickTickMs = 1;
    static constexpr int kPacedTickMs = 100;

    explicit PeriodRun(Session& session, RunOfPeriods* run = nullptr);
    // A run that has not ended is undone.
    ~PeriodRun();
    PeriodRun(const PeriodRun&) = delete;
    PeriodRun& operator=(const PeriodRun&) = delete;

    void runNextStage();

    bool done() const { return outcome_ != RunOutcome::Running; }
    RunOutcome outcome() const { return outcome_; }
    // The stage the next tick runs, 1 to 9.
    int nextStage() const { return simStage_; }
    // The one-line description of the next stage's work.
    const std::string& caption() const { return caption_; }
    // Milliseconds until the next tick: 1 when there is no new caption to paint, else 100.
    int tickInterval() const { return tickInterval_; }
    // Whether adult Suffolk offspring are on the farm the period left, counted in the flock it
    // held; nothing when it did not end with that flock in memory.
    std::optional<bool> adultSuffolkOffspring() const { return adultSuffolkOffspring_; }

private:
    // What a period changes in the project state held in memory.
    struct StateAtStart {
        int curDate = 0;
        std::int32_t curSheepID = 0;
        bool reportsAvailable = false;
    };

    void begin();
    void runStage(int stage);
    void requirePeriodOpen() const;
    void endPeriod();
    void afterStage(int stage);
    void undoPeriod();
    void finish(RunOutcome outcome);
    void reportStageFailure(const std::string& description);

    Session& session_;
    std::optional<Transaction> period_;
    RunOfPeriods* run_;
    std::optional<HeldFlock> ownFlock_;
    HeldFlock* flock_ = nullptr;  // the one the stages work on, from the first stage
    HeldFlock::Mark flockAtStart_;
    StateAtStart start_;
    std::vector<DueEwe> dueEwes_;  // from the ewe stage to the births stage
    Newborns newborns_;            // from the births stage to the lamb stages
    int simStage_ = 1;
    RunOutcome outcome_ = RunOutcome::Running;
    std::string caption_ = "Processing...";
    int tickInterval_ = kQuickTickMs;
    bool autoMateFailed_ = false;
    bool busy_ = false;
    std::optional<bool> adultSuffolkOffspring_;
};

// The reminder after the period, from what the period counted when it could, else from the
// project.
void SuffolkOffspringReminder(Session& session, const PeriodRun& period);

// A whole run without a window, as the command-line tool clicks the simulate control: the
// stages in a loop, then the reminder about adult Suffolk offspring. Given a run of several
// periods, the period works on the run's flock.
RunOutcome simulateOnePeriod(Session& session, RunOfPeriods* run = nullptr);

}  // namespace tarnwick
