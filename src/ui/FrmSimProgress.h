#pragma once
#include <QDialog>
#include <QTimer>

#include "sim/period_run.h"

class QLabel;

namespace tarnwick {

class Session;

// The modal window of one period run: its timer runs the stages one per tick and the window
// shows, between ticks, what the next stage does. It closes itself when the run ends.
class FrmSimProgress : public QDialog {
    Q_OBJECT
public:
    FrmSimProgress(Session& session, QWidget* parent = nullptr);

    RunOutcome outcome() const { return run_.outcome(); }

signals:
    // The caption changed to name the next stage's work.
    void captionShown(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The run cannot be abandoned half way: Escape does nothing.
    void reject() override {}

private:
    void tick();

    PeriodRun run_;
    QLabel* LblTask = nullptr;
    QTimer TimerSimulate;
    bool started_ = false;
};

}  // namespace tarnwick
