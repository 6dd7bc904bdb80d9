#pragma once
#include <QWidget>
#include <memory>
#include <variant>

#include "breeding_views/scatter_bins.h"
#include "base/conventions.h"
#include "base/units.h"
#include "breeding_views/trend_charts.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;

namespace tarnwick {

struct EvaluatedFlock;

// What a page draws: the table behind its chart and, for a scatter of many sheep, the cells
// that stand for them.
struct TrendDrawing {
    std::variant<ChartTable, AccuracyScatter> table;
    std::vector<ScatterCell> cells;
};

// One page of the Trends window: the choices above a chart, the chart, and the table behind
// it. The teachers' page (true against estimated values) shows a hint instead of its chart
// while the teachers' view is off. The table is built on a worker thread, so that a large
// flock never holds up the window; the chart shown stays until the new one is ready.
class TrendPage : public QWidget {
    Q_OBJECT
public:
    enum Kind { Genetic, Phenotypic, Inbreeding, Census, Accuracy };

    TrendPage(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // Draws the chart afresh from an evaluation (none: an empty page).
    void show(std::shared_ptr<const EvaluatedFlock> flock, bool trueValuesShown);
    // Draws a second project's lines beside the open project's (none: stops). Its true values
    // only when trueValues and the teacher's view is on. The scatter page shows one project.
    void compareWith(std::shared_ptr<const EvaluatedFlock> other, const std::string& name, bool trueValues);
    // Weights in these units, and dates and amounts as these conventions write them, from now
    // on; the chart is drawn afresh when they change.
    void setDisplay(const Units& units, const Conventions& conventions);
    // A chart is being made on the worker thread.
    bool drawing() const { return lastJob_ != drawnJob_; }

    QChartView& chartView() const { return *view_; }
    QChart* chart() const;
    bool chartShown() const;
    // The table behind the chart as the CSV export writes it.
    CsvTable table() const;
    // The table of a line chart; none on the scatter page.
    const ChartTable* lineTable() const;
    const AccuracyScatter* scatter() const;
    // A file name to offer for exports, without extension.
    std::string fileStem() const;

signals:
    // The chart asked for last is shown.
    void drawn();

private:
    void buildChoices();
    void fillChoices();
    void redraw();
    void showDrawing(std::shared_ptr<TrendDrawing> drawing);
    FlockChoice flockChoice() const;
    Cohort cohortChoice() const;

    Kind kind_;
    std::shared_ptr<const EvaluatedFlock> flock_;
    bool trueValuesShown_ = false;
    std::shared_ptr<const EvaluatedFlock> compared_;
    std::string comparedName_;
    bool comparedTrueValues_ = false;
    Units units_;
    Conventions conventions_;
    QComboBox* trait_ = nullptr;
    QComboBox* choice_ = nullptr;  // the flocks, or on the teachers' page the cohort
    QStackedWidget* stack_;
    QChartView* view_;
    QLabel* hint_;
    std::shared_ptr<TrendDrawing> drawing_;
    int lastJob_ = 0;
    int drawnJob_ = 0;
};

}  // namespace tarnwick
