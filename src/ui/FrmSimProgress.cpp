/*
 * Drives a period run from a single-shot timer while a modal window shows what the next stage
 * does. The constructor makes a run for one period, and the first showEvent swaps it for one tied
 * to a RunOfPeriods when several periods are asked for, then starts the timer. Each tick runs one
 * stage; once a run is done, startNextPeriod reports the period and either makes a fresh run or
 * ends the loop, after which tick finishes the series and accepts. closeEvent refuses to close
 * until finished_ is set, and reject only asks the loop to stop.
 */
#include "FrmSimProgress.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core_text.h"
#include "fonts.h"
#include "twips.h"

namespace tarnwick {

FrmSimProgress::FrmSimProgress(Session& session, int periodCount, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      periodCount_(qMax(1, periodCount)),
      run_(std::make_unique<PeriodRun>(session)) {
    setObjectName("FrmSimProgress");
    setWindowTitle(tr("Simulating..."));
    setModal(true);

    LblTask = new QLabel(captionText(), this);
    LblTask->setObjectName("LblTask");
    LblTask->setFont(sansFont(9.75));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(LblTask);
    if (periodCount_ > 1) {
        CmdCancel = new QPushButton(tr("Cancel"), this);
        CmdCancel->setObjectName("CmdCancel");
        connect(CmdCancel, &QPushButton::clicked, this, &FrmSimProgress::reject);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(CmdCancel);
        layout->addLayout(buttons);
    }
    const QSize layoutSize = twipsSize(this, 4665, 885);
    LblTask->setMinimumWidth(layoutSize.width() - layout->contentsMargins().left() - layout->contentsMargins().right());

    TimerSimulate.setSingleShot(true);
    TimerSimulate.setInterval(PeriodRun::kQuickTickMs);
    connect(&TimerSimulate, &QTimer::timeout, this, &FrmSimProgress::tick);
}

void FrmSimProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A second show, after the window was hidden, must not start the run again.
    if (started_) return;
    started_ = true;
    if (periodCount_ > 1) {
        series_ = std::make_unique<RunOfPeriods>(session_, kPeriodsPerWrite);
        run_ = std::make_unique<PeriodRun>(session_, series_.get());
    }
    TimerSimulate.start();
}

void FrmSimProgress::closeEvent(QCloseEvent* event) {
    if (finished_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void FrmSimProgress::reject() {
    // With one period there is no CmdCancel, so this return also keeps the null button from being
    // touched.
    if (periodCount_ == 1 || stopRequested_) return;
    stopRequested_ = true;
    CmdCancel->setEnabled(false);
    CmdCancel->setText(tr("Stopping..."));
}

// The timer is single-shot and started again only after the caption is set, so a long stage
// never overlaps the next and the caption is painted before the next stage begins.
void FrmSimProgress::tick() {
    run_->runNextStage();
    if (run_->done() && !startNextPeriod()) {
        if (series_) {
            series_->finish();
            // Read again after finish(), replacing the count startNextPeriod set for the last
            // period.
            periodsCompleted_ = series_->periodsCompleted();
        }
        finished_ = true;
        accept();
        return;
    }
    showCaption();
    // Between the periods of a long run the caption is painted all the same; the run does
    // not wait a tenth of a second for each.
    TimerSimulate.start(periodCount_ > 1 ? PeriodRun::kQuickTickMs : run_->tickInterval());
}

bool FrmSimProgress::startNextPeriod() {
    const RunOutcome outcome = run_->outcome();
    // Only a completed period in a series needs checking: for example a Completed outcome whose
    // series reports periodCompleted() false gives false, and the run stops.
    const bool written = outcome != RunOutcome::Completed || !series_ || series_->periodCompleted();
    // With no series the count is 1 for a completed single period and 0 otherwise.
    periodsCompleted_ = series_ ? series_->periodsCompleted() : outcome == RunOutcome::Completed ? 1 : 0;
    emit periodEnded(period_, outcome);
    // With periodCount_ 10, the loop ends after period 10 even if nothing else stops it.
    if (outcome != RunOutcome::Completed || !written || stopRequested_ || period_ == periodCount_) return false;
    ++period_;
    run_ = std::make_unique<PeriodRun>(session_, series_.get());
    return true;
}

std::optional<bool> FrmSimProgress::adultSuffolkOffspring() const {
    if (series_ && series_->lastWriteFailed()) return std::nullopt;
    return run_->adultSuffolkOffspring();
}

QString FrmSimProgress::captionText() const {
    const QString caption = coreText(run_->caption());
    if (periodCount_ == 1) return caption;
    // For example period_ 3 and periodCount_ 10 give "Period 3 of 10: " before the stage's
    // caption.
    return tr("Period %1 of %2: %3").arg(period_).arg(periodCount_).arg(caption);
}

void FrmSimProgress::showCaption() {
    const QString caption = captionText();
    // An unchanged caption skips the resize and does not emit captionShown again.
    if (caption == LblTask->text()) return;
    LblTask->setText(caption);
    // The window grows for a longer caption but does not shrink back for a shorter one.
    LblTask->setMinimumWidth(qMax(LblTask->minimumWidth(), LblTask->sizeHint().width()));
    // Activated now so the fixed-size layout resizes the window before the next stage runs.
    layout()->activate();
    emit captionShown(caption);
}

}  // namespace tarnwick
