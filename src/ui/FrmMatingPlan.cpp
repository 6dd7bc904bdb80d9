/*
 * Runs a dialog in which the person caps the rate of inbreeding a generation and sees each flock's
 * plan against using the top rams. The constructor asks whenEvaluated for the breeding values.
 * When they arrive they are kept in evaluated_ and replan runs planMatings, whose result showPlan
 * puts into two tables and a status line. Each later change to the rate reruns replan on the kept
 * evaluation. Apply is enabled only when some flock has pairs, and the dialog closes only when
 * applyMatingPlan succeeds.
 */
#include "FrmMatingPlan.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "EvaluationWait.h"
#include "base/numbers.h"
#include "core_text.h"
#include "flock_views/matings.h"
#include "genetics/flock_rules.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Builds read-only tables that select whole rows, with columns sized to their contents and no row
// numbers.
QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headings) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

void setRow(QTableWidget& table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        // Columns after the first two hold numbers and are right-aligned.
        if (column > 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, column, item);
    }
}

QString money(double dollars, const Conventions& conventions) {
    return QString::fromStdString(conventions.money(dollars, 2));
}

// Turns a fraction into a percentage with two decimals, so 0.0125 is shown as 1.25 in the
// session's number format.
QString percent(double fraction, const Conventions& conventions) {
    return QString::fromStdString(conventions.number(100 * fraction, 2));
}

QStringList outlookCells(const FlockMatingPlan& flock, const QString& choice, const PlanOutlook& outlook,
                         const Conventions& conventions) {
    // The cells are in the order of the outlook table's headings: flock, choice, ewes, rams used,
    // index, rate and lambs' inbreeding.
    return {coreText(FlockName(flock.flockID)), choice, QString::number(flock.ewes),
            QString::number(outlook.ramsUsed), money(outlook.lambsIndex, conventions),
            percent(outlook.ratePerGeneration, conventions), percent(outlook.lambsInbreeding, conventions)};
}

}  // namespace

FrmMatingPlan::FrmMatingPlan(Session& session, EvaluationService& service, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("FrmMatingPlan");
    setWindowTitle(tr("Mating Plan"));
    // buildLayout must come first, because it creates status_ and the tables used below.
    buildLayout();
    status_->setText(tr("Evaluating the breeding values..."));
    whenEvaluated(
        service, this,
        [this](SharedEvaluation evaluated) {
            // The evaluation is kept so that each new rate can be planned without evaluating
            // again.
            evaluated_ = std::move(evaluated);
            replan();
        },
        [this](const QString& problem) {
            // On failure, Apply stays disabled as buildLayout left it.
            status_->setText(tr("No plan: the breeding values could not be evaluated. %1").arg(problem));
        });
}

void FrmMatingPlan::buildLayout() {
    auto* column = new QVBoxLayout(this);
    auto* rateRow = new QHBoxLayout;
    // The spin box works in percent, while planMatings takes a fraction. replan divides by 100.
    deltaF_ = new NumberSpinBox(this);
    deltaF_->setConventions(session_.conventions);
    deltaF_->setObjectName("SpnDeltaF");
    deltaF_->setRange(0.1, 25);
    deltaF_->setDecimals(2);
    deltaF_->setSingleStep(0.25);
    deltaF_->setSuffix(" %");
    // Set before valueChanged is connected below, so setting the default does not trigger a
    // replan.
    deltaF_->setValue(100 * kDefaultPlanDeltaF);
    auto* rateLabel = new QLabel(tr("Rate of &inbreeding a generation at most:"), this);
    rateLabel->setBuddy(deltaF_);
    rateRow->addWidget(rateLabel);
    rateRow->addWidget(deltaF_);
    rateRow->addStretch();
    column->addLayout(rateRow);
    auto* note =
        new QLabel(tr("Each ram's share of the ewes is chosen to raise the lambs' index most while the parents' "
                      "relationship rises no faster than this; each ewe then gets the ram least related to her. "
                      "Beside it: using the best rams as far as each may go (40 ewes)."),
                   this);
    note->setWordWrap(true);
    column->addWidget(note);
    outlook_ = makeTable(this, "TblOutlook",
                         {tr("Flock"), tr("Rams chosen"), tr("Ewes"), tr("Rams used"), tr("Lambs' index"),
                          tr("Inbreeding a generation (%)"), tr("Lambs' inbreeding (%)")});
    column->addWidget(outlook_);
    rams_ = makeTable(this, "TblRams", {tr("Flock"), tr("Ram"), tr("Index"), tr("Ewes planned")});
    column->addWidget(rams_, 1);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    column->addWidget(status_);
    auto* buttons = new QDialogButtonBox(this);
    // An AcceptRole button does not close the dialog by itself here: the box's accepted signal is
    // left unconnected, and only clicked, which goes to applyPlan, is wired.
    apply_ = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply_->setObjectName("CmdApply");
    apply_->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Close);
    column->addWidget(buttons);
    connect(apply_, &QPushButton::clicked, this, &FrmMatingPlan::applyPlan);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(deltaF_, &QDoubleSpinBox::valueChanged, this, &FrmMatingPlan::replan);
    // Fourteen text lines high, room for seven flocks at two rows each.
    outlook_->setMinimumHeight(7 * outlook_->fontMetrics().height() * 2);
    resize(900, 640);
}

void FrmMatingPlan::replan() {
    // Until the evaluation arrives, rate changes do nothing.
    if (!evaluated_) return;
    // For example, 1.5 in the box becomes a rate of 0.015.
    plan_ = planMatings(session_, evaluated_->evaluation, deltaF_->value() / 100);
    showPlan();
}

void FrmMatingPlan::showPlan() {
    // Both tables are emptied first, so each call rebuilds them from plan_ alone. A missing plan
    // gives an empty loop.
    outlook_->setRowCount(0);
    rams_->setRowCount(0);
    bool anyPairs = false;
    QStringList notes;
    for (const FlockMatingPlan& flock : plan_ ? plan_->flocks : std::vector<FlockMatingPlan>{}) {
        const QString name = coreText(FlockName(flock.flockID));
        // A flock with too few rams adds a note but no rows and no rams.
        if (flock.tooFewRams) {
            notes << tr("%1: too few rams for its ewes (at most 40 a ram); nothing planned.").arg(name);
            continue;
        }
        // Apply depends only on flocks with at least one pair.
        anyPairs = anyPairs || !flock.pairs.empty();
        if (!flock.limitMet)
            notes << tr("%1: no use of its rams holds the rate; the plan is the least related one (keep more rams).")
                         .arg(name);
        const int row = outlook_->rowCount();
        // Each flock takes two outlook rows: its plan, then the top rams for comparison.
        outlook_->setRowCount(row + 2);
        setRow(*outlook_, row, outlookCells(flock, tr("Plan"), flock.plan, session_.conventions));
        setRow(*outlook_, row + 1, outlookCells(flock, tr("Top rams"), flock.topRams, session_.conventions));
        for (const PlannedRam& ram : flock.rams) {
            const int at = rams_->rowCount();
            rams_->setRowCount(at + 1);
            setRow(*rams_, at, {name, QString::fromStdString(matingRamEntry(flock.flockID, ram.id)),
                                money(ram.index, session_.conventions), QString::number(ram.matings)});
        }
    }
    if (plan_ && plan_->flocks.empty()) notes << tr("No ewe is waiting for a ram.");
    // Prepended, so the generation interval reads before the flock notes.
    if (plan_)
        notes.prepend(tr("Generation interval %1 years, from the parents of the last lambs.")
                          .arg(QString::fromStdString(session_.conventions.number(plan_->generationInterval, 1))));
    // All notes share the one status label, joined by spaces.
    status_->setText(notes.join(' '));
    apply_->setEnabled(anyPairs);
}

void FrmMatingPlan::applyPlan() {
    // Closes the dialog only when the plan was applied. Otherwise it stays open.
    if (plan_ && applyMatingPlan(session_, *plan_)) accept();
}

}  // namespace tarnwick
