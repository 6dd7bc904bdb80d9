/*
 * Shows one kind of chart (genetic, phenotypic, inbreeding, census and income, or accuracy) with
 * its trait and flock or sheep boxes. Any change of flock, comparison, display or choice calls
 * redraw, which copies the page's state into a DrawingRequest, builds the table on a worker thread
 * with QtConcurrent, and turns the result into a QChart on the GUI thread. Each redraw numbers its
 * job; only the newest is shown, and drawn() is emitted once it is, or at once when the accuracy
 * chart is hidden. The page keeps the TrendDrawing behind the shown chart, since its tooltips read
 * it, and hands it out as table, lineTable or scatter.
 */
#include "TrendPage.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "EvaluationService.h"
#include "TrendChart.h"
#include "core_text.h"
#include "genetics/flock_rules.h"

namespace tarnwick {
namespace {

// The data of the choice box: the flocks of a trend, or the sheep of the scatter.
constexpr int kAllFlocks = -1;
// The two pairs share values; flockChoice or cohortChoice reads them according to the page kind.
constexpr int kEachFlock = -2;
constexpr int kOnFarm = -1;
constexpr int kAllHeld = -2;

// The caption is the box's buddy, so its "&" shortcut focuses the box.
QComboBox* choiceBox(QWidget* parent, const char* name, QHBoxLayout& row, const QString& label) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(box);
    row.addWidget(caption);
    row.addWidget(box);
    return box;
}

// Above this many sheep the scatter draws a dot per small cell of the plot instead of one per
// sheep: the chart stays quick to make and to paint, and crowds still show.
constexpr std::size_t kMostDotsDrawn = 2000;
// The grid of cells, columns by rows, that binScatter counts sheep into.
constexpr int kCellColumns = 80;
constexpr int kCellRows = 50;

// What a page asks the worker thread for.
struct DrawingRequest {
    // Everything is held by value or by shared pointer, so the worker reads no state of the page.
    TrendPage::Kind kind;
    std::shared_ptr<const EvaluatedFlock> flock;
    int trait = 0;
    FlockChoice flocks{};
    Cohort cohort{};
    bool trueValues = false;
    std::shared_ptr<const EvaluatedFlock> compared;
    std::string comparedName;
    bool comparedTrueValues = false;
    Units units;
    Conventions conventions;
};

// The line chart of one evaluated flock.
ChartTable lineTableOf(const DrawingRequest& request, const EvaluatedFlock& flock, bool trueValues) {
    const Evaluation& evaluation = flock.evaluation;
    switch (request.kind) {
    case TrendPage::Genetic:
        return geneticTrend(evaluation, request.trait, request.flocks, trueValues, request.units, request.conventions);
    case TrendPage::Phenotypic: return phenotypicTrend(evaluation, request.trait, request.flocks, request.units);
    case TrendPage::Inbreeding: return inbreedingTrend(evaluation.analysis);
    case TrendPage::Census: return censusAndIncome(flock.history, request.conventions);
    // An accuracy page never reaches this function, since makeDrawing builds its scatter itself.
    case TrendPage::Accuracy: break;
    }
    return {};
}

std::shared_ptr<TrendDrawing> makeDrawing(const DrawingRequest& request) {
    // Generic, so one helper stores either a ChartTable or an AccuracyScatter in the drawing.
    const auto drawingOf = [](auto table) {
        auto drawing = std::make_shared<TrendDrawing>();
        drawing->table = std::move(table);
        return drawing;
    };
    // No evaluated flock yet gives an empty table titled "Not evaluated yet".
    if (!request.flock) {
        ChartTable empty;
        empty.title = TrendPage::tr("Not evaluated yet").toStdString();
        return drawingOf(std::move(empty));
    }
    if (request.kind != TrendPage::Accuracy) {
        ChartTable own = lineTableOf(request, *request.flock, request.trueValues);
        if (!request.compared) return drawingOf(std::move(own));
        // The other project's true values are drawn only when this page shows true values and the
        // other project allows them too.
        const bool theirTruth = request.trueValues && request.comparedTrueValues;
        const ChartTable theirs = lineTableOf(request, *request.compared, theirTruth);
        return drawingOf(withComparison(own, theirs, request.comparedName));
    }
    AccuracyScatter scatter = accuracyScatter(request.flock->evaluation, request.trait, request.cohort, request.units);
    std::vector<ScatterCell> cells;
    // 2500 sheep exceed 2000 and are binned; exactly 2000 are still drawn as dots.
    if (scatter.sheepIDs.size() > kMostDotsDrawn)
        cells = binScatter(scatter.estimated, scatter.truth, kCellColumns, kCellRows);
    auto drawing = drawingOf(std::move(scatter));
    drawing->cells = std::move(cells);
    return drawing;
}

// Refills a box keeping the choice made when it is still offered.
void refill(QComboBox& box, const std::vector<std::pair<QString, int>>& items) {
    // The chosen data is remembered, and the blocker keeps clear and addItem from firing redraw;
    // if the data is gone, findData gives -1 and the first item is chosen.
    const QVariant chosen = box.currentData();
    const QSignalBlocker quiet(&box);
    box.clear();
    for (const auto& [text, data] : items) box.addItem(text, data);
    box.setCurrentIndex(std::max(0, box.findData(chosen)));
}

}  // namespace

TrendPage::TrendPage(Kind kind, QWidget* parent)
    : QWidget(parent), kind_(kind), stack_(new QStackedWidget(this)), view_(new QChartView(this)),
      hint_(new QLabel(this)) {
    // The name carries the kind as its number.
    setObjectName(QString("TrendPage%1").arg(kind));
    view_->setObjectName("ChartView");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(480, 320);
    hint_->setObjectName("TeacherHint");
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    hint_->setText(tr("This chart compares the estimated breeding values with the true ones, which only the "
                      "simulation knows. Tick \"Show true breeding values (teacher's view)\" to see it."));
    // The chart view and the teacher hint share the stack; redraw picks which one shows.
    stack_->addWidget(view_);
    stack_->addWidget(hint_);
    auto* column = new QVBoxLayout(this);
    // buildChoices adds its row to layout(), so it runs after the column exists and before the
    // stack, putting the row above the chart.
    buildChoices();
    column->addWidget(stack_, 1);
    // With no flock yet, this first redraw shows the "Not evaluated yet" chart.
    redraw();
}

void TrendPage::buildChoices() {
    // Inbreeding and census pages have no boxes; trait_ and choice_ stay null, which redraw,
    // fillChoices and fileStem check.
    if (kind_ == Inbreeding || kind_ == Census) return;
    auto* row = new QHBoxLayout;
    trait_ = choiceBox(this, "TraitChoice", *row, tr("T&rait:"));
    // Phenotypic pages list the evaluated traits; the others run up to kLitterTrend inclusive,
    // each item's data being its trait number.
    const int traits = kind_ == Phenotypic ? kEvaluatedTraitCount : kLitterTrend + 1;
    for (int trait = 0; trait < traits; ++trait) trait_->addItem(coreText(trendTraitName(trait)), trait);
    // Genetic and accuracy pages start on the index, phenotypic ones on the second item; index and
    // data match since items were added in order.
    trait_->setCurrentIndex(kind_ == Genetic || kind_ == Accuracy ? kIndexTrend : 1);
    choice_ = choiceBox(this, kind_ == Accuracy ? "CohortChoice" : "FlockChoice", *row,
                        kind_ == Accuracy ? tr("S&heep:") : tr("Fl&ocks:"));
    row->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(trait_, &QComboBox::currentIndexChanged, this, &TrendPage::redraw);
    connect(choice_, &QComboBox::currentIndexChanged, this, &TrendPage::redraw);
}

void TrendPage::fillChoices() {
    if (!choice_) return;
    std::vector<std::pair<QString, int>> items;
    if (kind_ == Accuracy) {
        items = {{tr("Sheep on the farm"), kOnFarm}, {tr("All sheep held"), kAllHeld}};
        if (flock_) {
            const std::vector<int>& years = flock_->birthYears;
            // Birth years are offered in the reverse of their stored order.
            for (auto year = years.rbegin(); year != years.rend(); ++year)
                items.emplace_back(tr("Born in %1").arg(*year), *year);
        }
    } else {
        items = {{tr("All flocks"), kAllFlocks}, {tr("Each flock"), kEachFlock}};
        if (flock_)
            for (const int flockID : flock_->flocks)
                items.emplace_back(coreText(FlockName(flockID)), flockID);
    }
    refill(*choice_, items);
}

void TrendPage::show(std::shared_ptr<const EvaluatedFlock> flock, bool trueValuesShown) {
    flock_ = std::move(flock);
    trueValuesShown_ = trueValuesShown;
    fillChoices();
    redraw();
}

void TrendPage::compareWith(std::shared_ptr<const EvaluatedFlock> other, const std::string& name, bool trueValues) {
    compared_ = std::move(other);
    comparedName_ = name;
    comparedTrueValues_ = trueValues;
    redraw();
}

void TrendPage::setDisplay(const Units& units, const Conventions& conventions) {
    // Only the unit system is compared, so another units field changing on its own does not
    // redraw.
    if (units.system == units_.system && conventions == conventions_) return;
    units_ = units;
    conventions_ = conventions;
    redraw();
}

// Reads choice_, so it is called only when the page has that box.
FlockChoice TrendPage::flockChoice() const {
    const int data = choice_->currentData().toInt();
    if (data == kAllFlocks) return {};
    if (data == kEachFlock) return {FlockChoice::Each, 0};
    return {FlockChoice::One, data};
}

Cohort TrendPage::cohortChoice() const {
    const int data = choice_->currentData().toInt();
    if (data == kOnFarm) return {};
    if (data == kAllHeld) return {Cohort::All, 0};
    return {Cohort::BornIn, data};
}

void TrendPage::redraw() {
    // The accuracy chart shows true values, so without them the hint is shown instead.
    const bool hidden = kind_ == Accuracy && !trueValuesShown_;
    stack_->setCurrentWidget(hidden ? static_cast<QWidget*>(hint_) : view_);
    // Raising lastJob_ here, even when hidden, makes any job still running stale, so its late
    // result is dropped.
    const int job = ++lastJob_;
    if (hidden) {
        drawnJob_ = job;
        emit drawn();
        return;
    }
    DrawingRequest request{.kind = kind_,
                           .flock = flock_,
                           .trueValues = trueValuesShown_,
                           .compared = compared_,
                           .comparedName = comparedName_,
                           .comparedTrueValues = comparedTrueValues_,
                           .units = units_,
                           .conventions = conventions_};
    if (trait_) request.trait = trait_->currentData().toInt();
    if (choice_ && kind_ == Accuracy) request.cohort = cohortChoice();
    if (choice_ && kind_ != Accuracy) request.flocks = flockChoice();
    // The watcher goes with the page, so a window closed meanwhile is never called back; the
    // request holds the evaluation for as long as the worker reads it.
    auto* watcher = new QFutureWatcher<std::shared_ptr<TrendDrawing>>(this);
    // The watcher is deleted later on every path, stale or not, and only the newest job's result
    // is shown.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, job] {
        watcher->deleteLater();
        if (job != lastJob_) return;  // a newer chart is on its way
        showDrawing(watcher->result());
        drawnJob_ = job;
        emit drawn();
    });
    // The request is copied into the task, which makeDrawing reads on a worker thread.
    watcher->setFuture(QtConcurrent::run(makeDrawing, request));
}

void TrendPage::showDrawing(std::shared_ptr<TrendDrawing> drawing) {
    // The drawing's variant decides between a line chart and a scatter chart.
    QChart* chart = std::holds_alternative<ChartTable>(drawing->table)
                        ? lineChart(std::get<ChartTable>(drawing->table), conventions_)
                        : scatterChart(std::get<AccuracyScatter>(drawing->table), drawing->cells, conventions_);
    // The old chart's tooltips read the old table, so the table goes only after its chart.
    QChart* old = view_->chart();
    view_->setChart(chart);
    // setChart releases the old chart to the caller, so it is deleted here.
    delete old;
    drawing_ = std::move(drawing);
}

QChart* TrendPage::chart() const { return view_->chart(); }

// False while the teacher hint is shown.
bool TrendPage::chartShown() const { return stack_->currentWidget() == view_; }

CsvTable TrendPage::table() const {
    // The CSV comes from whichever drawing is shown; before any drawing it is empty.
    if (const ChartTable* line = lineTable()) return chartCsv(*line);
    if (const AccuracyScatter* points = scatter()) return scatterCsv(*points);
    return {};
}

const ChartTable* TrendPage::lineTable() const {
    return drawing_ ? std::get_if<ChartTable>(&drawing_->table) : nullptr;
}

const AccuracyScatter* TrendPage::scatter() const {
    return drawing_ ? std::get_if<AccuracyScatter>(&drawing_->table) : nullptr;
}

std::string TrendPage::fileStem() const {
    // The trait as shown in its box, or empty for kinds without one.
    const std::string trait = trait_ ? trait_->currentText().toStdString() : "";
    switch (kind_) {
    case Genetic: return chartFileStem("Genetic trend", trait);
    case Phenotypic: return chartFileStem("Phenotypic trend", trait);
    case Inbreeding: return "Inbreeding";
    case Census: return "Flock_and_income";
    case Accuracy: return chartFileStem("True and estimated", trait);
    }
    return "Chart";
}

}  // namespace tarnwick
