#pragma once
#include <QWidget>
#include <memory>
#include <variant>

#include "breeding_views/trend_charts.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;

namespace tarnwick {

struct EvaluatedFlock;

// One page of the Trends window: the choices above a chart, the chart, and the table behind
// it. The teachers' page (true against estimated values) shows a hint instead of its chart
// while the teachers' view is off.
class TrendPage : public QWidget {
    Q_OBJECT
public:
    enum Kind { Genetic, Phenotypic, Inbreeding, Census, Accuracy };

    TrendPage(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // Draws the chart afresh from an evaluation (none: an empty page).
    void show(const EvaluatedFlock* flock, bool trueValuesShown);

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

private:
    void buildChoices();
    void fillChoices();
    void redraw();
    std::unique_ptr<std::variant<ChartTable, AccuracyScatter>> makeTable() const;
    FlockChoice flockChoice() const;
    Cohort cohortChoice() const;

    Kind kind_;
    const EvaluatedFlock* flock_ = nullptr;
    bool trueValuesShown_ = false;
    QComboBox* trait_ = nullptr;
    QComboBox* choice_ = nullptr;  // the flocks, or on the teachers' page the cohort
    QStackedWidget* stack_;
    QChartView* view_;
    QLabel* hint_;
    std::unique_ptr<std::variant<ChartTable, AccuracyScatter>> table_;
};

}  // namespace tarnwick
