/*
 * A status line driven by the service's signals. started shows an evaluating text, sets the bar to
 * zero and starts a single-shot delay that shows the bar; progressed rewrites the text and the bar
 * value; evaluated and failed both call showState, which hides the bar and shows either the last
 * problem in red or a summary of the latest evaluation. The constructor calls showState and then
 * showStarted when a job is already running, so a window opened during an evaluation shows it.
 */
#include "EvaluationStatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>

#include "EvaluationService.h"
#include "core_text.h"

namespace tarnwick {
namespace {

// The share of the whole evaluation each step takes, roughly, for one progress bar.
double overallFraction(const EvaluationProgress& progress) {
    // Each step fills a fixed stretch of the bar: Reading 0 to 0.1, Pedigree 0.1 to 0.2,
    // BreedingValues 0.2 to 0.8, Accuracies 0.8 to 0.9, Reproduction 0.9 to 1. Halfway through the
    // breeding values gives 0.2 + 0.6 × 0.5 = 0.5, a bar at 50.
    switch (progress.step) {
    case EvaluationStep::Reading: return 0.1 * progress.fraction;
    case EvaluationStep::Pedigree: return 0.1 + 0.1 * progress.fraction;
    case EvaluationStep::BreedingValues: return 0.2 + 0.6 * progress.fraction;
    case EvaluationStep::Accuracies: return 0.8 + 0.1 * progress.fraction;
    case EvaluationStep::Reproduction: return 0.9 + 0.1 * progress.fraction;
    }
    // A step outside the switch puts the bar at zero.
    return 0;
}

QString stepText(const EvaluationProgress& progress) {
    switch (progress.step) {
    case EvaluationStep::Reading: return EvaluationStatus::tr("Evaluating: reading the flock...");
    case EvaluationStep::Pedigree: return EvaluationStatus::tr("Evaluating: pedigree and inbreeding...");
    case EvaluationStep::BreedingValues:
        // The solver's round is shown, since that step can take most of the time.
        return EvaluationStatus::tr("Evaluating: breeding values, round %1 of the solver...").arg(progress.iteration);
    case EvaluationStep::Accuracies: return EvaluationStatus::tr("Evaluating: accuracies...");
    case EvaluationStep::Reproduction: return EvaluationStatus::tr("Evaluating: litter size...");
    }
    return {};
}

}  // namespace

EvaluationStatus::EvaluationStatus(EvaluationService& service, QWidget* parent)
    : QWidget(parent), service_(service), text_(new QLabel(this)), bar_(new QProgressBar(this)) {
    setObjectName("EvaluationStatus");
    text_->setObjectName("EvaluationStatusText");
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar_->setObjectName("EvaluationProgress");
    bar_->setRange(0, 100);
    bar_->hide();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(text_, 1);
    row->addWidget(bar_);
    delay_.setSingleShot(true);
    delay_.setInterval(kProgressDelayMs);
    // The timer shows the bar only when it runs out; showState stops it, so an evaluation that
    // ends within the delay never shows the bar.
    connect(&delay_, &QTimer::timeout, bar_, &QWidget::show);
    connect(&service, &EvaluationService::started, this, &EvaluationStatus::showStarted);
    connect(&service, &EvaluationService::progressed, this, &EvaluationStatus::showProgress);
    connect(&service, &EvaluationService::evaluated, this, &EvaluationStatus::showState);
    connect(&service, &EvaluationService::failed, this, &EvaluationStatus::showState);
    showState();
    // The service may be running before this widget exists; showState above returns early in that
    // case, leaving the text to showStarted.
    if (service.isRunning()) showStarted();
}

QString EvaluationStatus::text() const { return text_->text(); }

bool EvaluationStatus::progressShown() const { return bar_->isVisible(); }

void EvaluationStatus::showStarted() {
    // With an earlier evaluation on hand the text says it is being redone.
    text_->setText(service_.latest() ? tr("The flock has changed: evaluating again...")
                                     : tr("Evaluating the flock..."));
    // Clears the red that showState gives a problem.
    text_->setStyleSheet({});
    bar_->setValue(0);
    delay_.start();
}

void EvaluationStatus::showProgress(const EvaluationProgress& progress) {
    text_->setText(stepText(progress));
    // The product is truncated: 0.999 gives 99, so the bar reaches 100 only at the very end.
    bar_->setValue(static_cast<int>(overallFraction(progress) * 100));
}

void EvaluationStatus::showState() {
    // While a job is under way the evaluating text and bar stay.
    if (service_.isRunning()) return;
    delay_.stop();
    bar_->hide();
    // A problem stands only until an evaluation finishes, since the service clears it then.
    if (!service_.problem().isEmpty()) {
        text_->setText(service_.problem());
        text_->setStyleSheet("color: #b00000");
        return;
    }
    text_->setStyleSheet({});
    const EvaluatedFlock* flock = service_.latest();
    if (!flock) {
        text_->setText(tr("Not evaluated yet."));
        return;
    }
    const Evaluation& evaluation = flock->evaluation;
    QString text = tr("Breeding values of %1 sheep as of %2 (%3 rounds of the solver).")
                       .arg(evaluation.size())
                       .arg(QString::fromStdString(service_.conventions().date(evaluation.analysis.today)))
                       .arg(evaluation.solver.iterations);
    // Each remark is added only when it applies, after the summary sentence.
    if (!evaluation.solver.converged) text += tr(" The solver did not settle: the values are approximate.");
    if (const std::string warning = partialEvaluationWarning(evaluation); !warning.empty())
        text += tr(" Warning: %1").arg(coreText(warning));
    if (evaluation.evaluatesLitterSize)
        text += tr(" Litter size from %1 lambings, in lambs per lambing.").arg(evaluation.litterSize.records);
    text_->setText(text);
}

}  // namespace tarnwick
