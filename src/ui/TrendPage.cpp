#include "TrendPage.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "EvaluationService.h"
#include "TrendChart.h"
#include "genetics/flock_rules.h"

namespace tarnwick {
namespace {

// The data of the choice box: the flocks of a trend, or the sheep of the scatter.
constexpr int kAllFlocks = -1;
constexpr int kEachFlock = -2;
constexpr int kOnFarm = -1;
constexpr int kAllHeld = -2;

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

// Refills a box keeping the choice made when it is still offered.
void refill(QComboBox& box, const std::vector<std::pair<QString, int>>& items) {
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
    setObjectName(QString("TrendPage%1").arg(kind));
    view_->setObjectName("ChartView");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(480, 320);
    hint_->setObjectName("TeacherHint");
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    hint_->setText("This chart compares the estimated breeding values with the true ones, which only the "
                   "simulation knows. Tick \"Show true breeding values (teacher's view)\" to see it.");
    stack_->addWidget(view_);
    stack_->addWidget(hint_);
    auto* column = new QVBoxLayout(this);
    buildChoices();
    column->addWidget(stack_, 1);
    redraw();
}

void TrendPage::buildChoices() {
    if (kind_ == Inbreeding || kind_ == Census) return;
    auto* row = new QHBoxLayout;
    trait_ = choiceBox(this, "TraitChoice", *row, "T&rait:");
    const int traits = kind_ == Phenotypic ? kEvaluatedTraitCount : kLitterTrend + 1;
    for (int trait = 0; trait < traits; ++trait) trait_->addItem(QString::fromStdString(trendTraitName(trait)), trait);
    trait_->setCurrentIndex(kind_ == Genetic || kind_ == Accuracy ? kIndexTrend : 1);
    choice_ = choiceBox(this, kind_ == Accuracy ? "CohortChoice" : "FlockChoice", *row,
                        kind_ == Accuracy ? "S&heep:" : "Fl&ocks:");
    row->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(trait_, &QComboBox::currentIndexChanged, this, &TrendPage::redraw);
    connect(choice_, &QComboBox::currentIndexChanged, this, &TrendPage::redraw);
}

void TrendPage::fillChoices() {
    if (!choice_) return;
    std::vector<std::pair<QString, int>> items;
    if (kind_ == Accuracy) {
        items = {{"Sheep on the farm", kOnFarm}, {"All sheep held", kAllHeld}};
        if (flock_) {
            const std::vector<int> years = birthYearsOf(flock_->evaluation);
            for (auto year = years.rbegin(); year != years.rend(); ++year)
                items.emplace_back(QString("Born in %1").arg(*year), *year);
        }
    } else {
        items = {{"All flocks", kAllFlocks}, {"Each flock", kEachFlock}};
        if (flock_)
            for (const int flockID : flocksOf(flock_->evaluation))
                items.emplace_back(QString::fromStdString(FlockName(flockID)), flockID);
    }
    refill(*choice_, items);
}

void TrendPage::show(const EvaluatedFlock* flock, bool trueValuesShown) {
    flock_ = flock;
    trueValuesShown_ = trueValuesShown;
    fillChoices();
    redraw();
}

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

std::unique_ptr<std::variant<ChartTable, AccuracyScatter>> TrendPage::makeTable() const {
    using Table = std::variant<ChartTable, AccuracyScatter>;
    if (!flock_) {
        ChartTable empty;
        empty.title = "Not evaluated yet";
        return std::make_unique<Table>(std::move(empty));
    }
    const Evaluation& evaluation = flock_->evaluation;
    const int trait = trait_ ? trait_->currentData().toInt() : 0;
    switch (kind_) {
    case Genetic: return std::make_unique<Table>(geneticTrend(evaluation, trait, flockChoice(), trueValuesShown_));
    case Phenotypic: return std::make_unique<Table>(phenotypicTrend(evaluation, trait, flockChoice()));
    case Inbreeding: return std::make_unique<Table>(inbreedingTrend(evaluation.analysis));
    case Census: return std::make_unique<Table>(censusAndIncome(flock_->history));
    case Accuracy: return std::make_unique<Table>(accuracyScatter(evaluation, trait, cohortChoice()));
    }
    return {};
}

void TrendPage::redraw() {
    const bool hidden = kind_ == Accuracy && !trueValuesShown_;
    stack_->setCurrentWidget(hidden ? static_cast<QWidget*>(hint_) : view_);
    if (hidden) return;
    // The old chart's tooltips read the old table, so the table goes only after its chart.
    std::unique_ptr<std::variant<ChartTable, AccuracyScatter>> table = makeTable();
    QChart* chart = std::holds_alternative<ChartTable>(*table) ? lineChart(std::get<ChartTable>(*table))
                                                              : scatterChart(std::get<AccuracyScatter>(*table));
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    table_ = std::move(table);
}

QChart* TrendPage::chart() const { return view_->chart(); }

bool TrendPage::chartShown() const { return stack_->currentWidget() == view_; }

CsvTable TrendPage::table() const {
    if (const ChartTable* line = lineTable()) return chartCsv(*line);
    if (const AccuracyScatter* points = scatter()) return scatterCsv(*points);
    return {};
}

const ChartTable* TrendPage::lineTable() const { return table_ ? std::get_if<ChartTable>(table_.get()) : nullptr; }

const AccuracyScatter* TrendPage::scatter() const {
    return table_ ? std::get_if<AccuracyScatter>(table_.get()) : nullptr;
}

std::string TrendPage::fileStem() const {
    switch (kind_) {
    case Genetic: return "Genetic_trend";
    case Phenotypic: return "Phenotypic_trend";
    case Inbreeding: return "Inbreeding";
    case Census: return "Flock_and_income";
    case Accuracy: return "True_and_estimated";
    }
    return "Chart";
}

}  // namespace tarnwick
