#pragma once
#include <QDialog>
#include <QTimer>
#include <memory>
#include <optional>

#include "sim/period_run.h"
#include "sim/run_of_periods.h"

class QLabel;
class QPushButton;

namespace tarnwick {

class Session;

// The modal window of a period run: its timer runs the stages one per tick and the window
// shows, between ticks, what the next stage does. It closes itself when the run ends. Asked
// for several periods it runs them one after the other, names the period in its caption
// ("Period 3 of 10: Processing Ewes..."), and ends at the first period that does not complete;
// Escape or "Cancel" stops it once the period under way is complete. Several periods are one
// run that writes the working copy every kPeriodsPerWrite periods and when it ends.
class FrmSimProgress : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPeriodsPerWrite = 10;

    FrmSimProgress(Session& session, int periodCount = 1, QWidget* parent = nullptr);

    // How the last period run ended.
    RunOutcome outcome() const { return run_->outcome(); }
    // The periods that ran to the end.
    int periodsCompleted() const { return periodsCompleted_; }
    // Whether adult Suffolk offspring are on the farm the run left, when the last period counted
    // them in a flock that reached the working copy.
    std::optional<bool> adultSuffolkOffspring() const;

signals:
    // The caption changed to name the next stage's work.
    void captionShown(const QString& caption);
    // A period run ended (1 for the first); the next one, if any, starts after this.
    void periodEnded(int period, RunOutcome outcome);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A single period cannot be abandoned half way: Escape does nothing. Several periods stop
    // after the one under way.
    void reject() override;

private:
    void tick();
    // The next period run, or false when the run of periods is over.
    bool startNextPeriod();
    QString captionText() const;
    void showCaption();

    Session& session_;
    const int periodCount_;
    int period_ = 1;
    int periodsCompleted_ = 0;
    bool stopRequested_ = false;
    bool finished_ = false;
    // Declared before run_, so that a period under way is undone before the run writes.
    std::unique_ptr<RunOfPeriods> series_;
    std::unique_ptr<PeriodRun> run_;
    QLabel* LblTask = nullptr;
    QPushButton* CmdCancel = nullptr;
    QTimer TimerSimulate;
    bool started_ = false;
};

}  // namespace tarnwick
