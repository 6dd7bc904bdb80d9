/*
 * Tests the trends window over an evaluated session. Each test opens the window and waits until
 * the evaluation and the background drawing of its charts have finished. The tests check that each
 * page's chart matches the table it is drawn from and that the flock and income chart writes dates
 * and money by the session's conventions. They also cover the true-values check box, exporting
 * pictures and CSV through the fixture's faked file dialogs, and comparing with a second project.
 * The charts are rebuilt after every change of trait, flock, cohort or project, so each check that
 * follows such a change calls settle() first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStatusBar>
#include <algorithm>
#include <map>

#include "base/csv.h"
#include "base/day_number.h"
#include "genetics/traits.h"
#include "evaluation_window_test.h"
#include "report/report_archive.h"
#include "shell_fixture.h"
#include "support/class_projects.h"
#include "support/test_dir.h"
#include "ui/FrmTrends.h"
#include "ui/TrendChart.h"
#include "ui/TrendPage.h"

namespace tarnwick::testing {
namespace {

class FrmTrendsTest : public EvaluationWindowTest {
protected:
    // Replaces any earlier window with a new one and returns only once its charts are drawn.
    // Delete-on-close is turned off because the unique_ptr owns the window, so Qt must not delete
    // it a second time when it closes.
    FrmTrends& open() {
        window = std::make_unique<FrmTrends>(session, service);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        settle();
        return *window;
    }

    // Waits for the evaluation and then for the charts made from it on the worker thread.
    void settle() {
        waitForEvaluation();
        // The lambda is polled while events are processed, so results from the worker can reach
        // the window; 30000 is the timeout in milliseconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->drawing(); }, 30000));
    }

    // Each drawn series of the page's table is drawn as lines of its key (one per run of years
    // with values) that together hold a point for each of its values.
    static void expectChartOfTable(const TrendPage& page) {
        // The accuracy page has a scatter rather than a line table, so a null table here means the
        // helper was given the wrong page.
        const ChartTable* table = page.lineTable();
        ASSERT_TRUE(table);
        // Maps each series key to the total points over every line series with that key, because
        // one key can be split across several line series.
        std::map<QString, int> points;
        const QList<QAbstractSeries*> all = page.chart()->series();
        for (QAbstractSeries* series : all)
            if (const auto* line = qobject_cast<QLineSeries*>(series)) points[chartSeriesKey(*line)] += line->count();
        const std::vector<const ChartSeries*> drawn = table->drawnSeries();
        // The number of distinct keys on the chart must equal the number of drawn table series, so
        // no line is missing or extra.
        ASSERT_EQ(points.size(), drawn.size()) << table->title;
        for (const ChartSeries* series : drawn) {
            const QString key = chartSeriesKey(*series);
            EXPECT_FALSE(series->key.empty()) << series->name;
            EXPECT_EQ(points[key], series->pointCount()) << series->name;
            // Counts every chart series with this key, of any type, and checks it against
            // lineRuns: values in years 1–3 and 5–6 give two runs, so two chart series.
            EXPECT_EQ(lineRuns(*table, *series).size(),
                      static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&key](QAbstractSeries* one) {
                          return chartSeriesKey(*one) == key;
                      })));
        }
    }

    // Owned by the fixture and null until open() is called.
    std::unique_ptr<FrmTrends> window;
};

// Steps through every trait and flock choice on the genetic and phenotypic pages, then checks the
// inbreeding and census pages once.
TEST_F(FrmTrendsTest, EveryChartDrawsTheTableBehindIt) {
    open();
    // With true values on, the genetic page draws both the estimate and the truth, which is
    // checked after the loop.
    service.setShowsTrueValues(true);
    settle();
    for (const TrendPage::Kind kind : {TrendPage::Genetic, TrendPage::Phenotypic}) {
        TrendPage& page = window->page(kind);
        QComboBox& traits = child<QComboBox>(page, "TraitChoice");
        QComboBox& flocks = child<QComboBox>(page, "FlockChoice");
        ASSERT_GE(flocks.count(), 4);  // all, each, Dorset, Finnsheep
        for (int trait = 0; trait < traits.count(); ++trait)
            for (int flock = 0; flock < flocks.count(); ++flock) {
                // Both indexes are set on every pass, and settle() then waits for the redraw
                // before the chart is compared with the table.
                traits.setCurrentIndex(trait);
                flocks.setCurrentIndex(flock);
                settle();
                expectChartOfTable(page);
            }
    }
    // This reads the genetic page as the loop leaves it: the last trait and the last flock choice.
    EXPECT_EQ(window->page(TrendPage::Genetic).lineTable()->drawnSeries().size(), 2u);  // estimate and truth
    for (const TrendPage::Kind kind : {TrendPage::Inbreeding, TrendPage::Census})
        expectChartOfTable(window->page(kind));
    // The counts 41 and 34 come from the fixture project's history; the test at 227 shows that all
    // 34 points depend on the report archive.
    EXPECT_EQ(window->page(TrendPage::Census).lineTable()->rowCount(), 41);
    EXPECT_EQ(window->page(TrendPage::Census).lineTable()->series[3].pointCount(), 34);  // archived reports

    const TrendPage& scatterPage = window->page(TrendPage::Accuracy);
    const AccuracyScatter* scatter = scatterPage.scatter();
    ASSERT_TRUE(scatter);
    // The farm's thousands of sheep draw as a dot per small square of the plot.
    const QList<QAbstractSeries*> series = scatterPage.chart()->series();
    // In the binned view, the combined dots of the first two series are fewer than the sheep and
    // no more than 80 * 50.
    ASSERT_EQ(series.size(), 4);
    const auto dots = [&series](int index) { return qobject_cast<QScatterSeries*>(series[index])->count(); };
    ASSERT_GT(scatter->sheepIDs.size(), 2000u);
    EXPECT_EQ(series[0]->name(), "One sheep");
    EXPECT_GT(dots(1), 0);
    EXPECT_LT(dots(0) + dots(1), static_cast<int>(scatter->sheepIDs.size()));
    EXPECT_LE(dots(0) + dots(1), 80 * 50);
    EXPECT_EQ(series[3]->name(), "Regression of true value on EBV");

    // Fewer sheep: a dot each.
    QComboBox& cohorts = child<QComboBox>(scatterPage, "CohortChoice");
    // Picking a smaller cohort makes the page switch from binned dots to one dot per sheep.
    cohorts.setCurrentIndex(3);  // the lambs of the year before last
    settle();
    const QList<QAbstractSeries*> few = scatterPage.chart()->series();
    // The per-sheep view has one series fewer, and its first series holds exactly one dot per
    // sheep ID.
    ASSERT_EQ(few.size(), 3);
    EXPECT_EQ(qobject_cast<QScatterSeries*>(few[0])->count(), static_cast<int>(scatterPage.scatter()->sheepIDs.size()));
    // The notes under the chart, joined, must equal the scatter's own summary text.
    EXPECT_EQ(chartNotes(*scatterPage.chart()).join("").toStdString(), scatterPage.scatter()->summary());
}

// The conventions are changed before open() so that the window is built with them.
TEST_F(FrmTrendsTest, TheFlockAndIncomeChartWritesDatesAndMoneyAsThePersonDoes) {
    session.conventions.dateOrder = DateOrder::DayFirst;
    session.conventions.currency = "\xE2\x82\xAC";
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = ' ';
    open();
    const TrendPage& page = window->page(TrendPage::Census);
    const ChartTable& table = *page.lineTable();
    const QChart& chart = *page.chart();
    // The chart formats its axis numbers with a locale whose decimal point is a comma, as set on
    // the conventions.
    EXPECT_TRUE(chart.localizeNumbers());
    EXPECT_EQ(chart.locale().decimalPoint(), ",");

    const auto income = std::find_if(table.series.begin(), table.series.end(),
                                     [](const ChartSeries& series) { return series.key == series_key::NetFarmIncome; });
    ASSERT_NE(income, table.series.end());
    QCategoryAxis* money = nullptr;
    // Keeps the last vertical category axis found; the money axis is expected to be the only one.
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical))
        if (auto* categories = qobject_cast<QCategoryAxis*>(axis)) money = categories;
    ASSERT_TRUE(money);
    EXPECT_EQ(money->titleText(), "Net farm income (\xE2\x82\xAC)");
    for (const QString& label : money->categoriesLabels()) {
        EXPECT_TRUE(label.contains("\xE2\x82\xAC")) << label.toStdString();
        // Every money label carries the session's currency string and contains neither a dollar
        // sign nor a comma.
        EXPECT_FALSE(label.contains('$') || label.contains(',')) << label.toStdString();
    }

    // The last archived report, in the tooltip of its point and in the note under the chart.
    int last = table.rowCount() - 1;
    while (!income->values[static_cast<std::size_t>(last)]) --last;
    // last now indexes the latest row that has an income value; x holds day numbers, which are
    // cast to int here.
    const int day = static_cast<int>(table.x[static_cast<std::size_t>(last)]);
    const double dollars = *income->values[static_cast<std::size_t>(last)];
    // The tip is looked up by the fractional year of that day and reads the series name, a
    // newline, the date, a colon and the money with 0 decimals.
    const QString tip = chartPointTip(table, *income, fractionalYear(day), session.conventions);
    EXPECT_EQ(tip.toStdString(), income->name + "\n" + session.conventions.date(day) + ": " +
                                     session.conventions.money(dollars, 0));
    // Day-first swaps the first two fields: a default date starting 07/04 must start 04/07 here.
    EXPECT_EQ(session.conventions.date(day).substr(0, 5), Conventions{}.date(day).substr(3, 2) + "/" +
                                                             Conventions{}.date(day).substr(0, 2));
    // The note under the chart gives the same income with 2 decimals, unlike the tooltip.
    const std::string note = "report (" + session.conventions.date(day) + "): " + session.conventions.money(dollars, 2);
    EXPECT_TRUE(chartNotes(chart).join("\n").contains(QString::fromStdString(note)))
        << chartNotes(chart).join("\n").toStdString();
}

TEST_F(FrmTrendsTest, TheTeachersViewShowsTrueValues) {
    open();
    window->showPage(TrendPage::Accuracy);
    // Before the teacher's view is on, the accuracy page shows no chart and PNG export is
    // disabled.
    EXPECT_FALSE(window->currentPage().chartShown());
    QAction* exportPng = window->findChild<QAction*>("ExportPng");
    ASSERT_TRUE(exportPng);
    EXPECT_FALSE(exportPng->isEnabled());
    // Only the estimate is drawn on the genetic page until true values are shown.
    EXPECT_EQ(window->page(TrendPage::Genetic).lineTable()->drawnSeries().size(), 1u);

    child<QCheckBox>(*window, "ChkTrueValues").click();
    settle();
    EXPECT_EQ(window->windowTitle(), "Trends - showing true breeding values (teacher's view)");
    EXPECT_TRUE(window->currentPage().chartShown());
    EXPECT_TRUE(exportPng->isEnabled());
    EXPECT_EQ(window->page(TrendPage::Genetic).lineTable()->drawnSeries().size(), 2u);
    // Unticking restores the plain title at once, without waiting for a redraw.
    child<QCheckBox>(*window, "ChkTrueValues").click();
    EXPECT_EQ(window->windowTitle(), "Trends");
}

TEST_F(FrmTrendsTest, ChartsExportAsPicturesAndTablesAsCsv) {
    open();
    window->showPage(TrendPage::Inbreeding);
    const std::string png = dir.file("chart.png"), svg = dir.file("chart.svg"), csv = dir.file("chart.csv");
    // The faked file dialog answers with these names in order: PNG, then SVG, then CSV.
    ui.fileNames = {png, svg, csv};
    // false asks for a raster picture and true for SVG; each call returns the path it wrote.
    EXPECT_EQ(window->exportPicture(false), png);
    EXPECT_EQ(window->exportPicture(true), svg);
    EXPECT_EQ(window->exportTable(), csv);
    EXPECT_EQ(window->statusBar()->currentMessage(), QString::fromStdString("Table exported to " + csv));
    // A successful export shows no message box and only reports in the status bar.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
    EXPECT_NE(readFile(svg).find("<svg"), std::string::npos);
    const std::vector<std::vector<std::string>> rows = parseCsv(readFile(csv));
    const ChartTable& table = *window->currentPage().lineTable();
    // One header row, then one row per table row.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(table.rowCount()) + 1);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Birth year", "Mean inbreeding (%)",
                                                 "Rate of inbreeding per generation (%)", "Sheep born"}));
    // The first dialog proposes the page's name with .png in the test directory.
    EXPECT_EQ(ui.fileDialogs[0].startPath, (dir.path() / "Inbreeding.png").string());
    // The picture says which farm and when, under the chart.
    EXPECT_GT(QImage(QString::fromStdString(png)).height(), window->currentPage().chartView().height());
    EXPECT_NE(readFile(svg).find("Simulation date: " + formatDate(session.state.curDate)), std::string::npos);

    // The file offered names the trait shown.
    window->showPage(TrendPage::Phenotypic);
    child<QComboBox>(window->currentPage(), "TraitChoice").setCurrentIndex(kWeaningWeight);
    settle();
    // An empty name answers the dialog as cancelled; only the proposed start path is checked.
    ui.fileNames = {""};
    window->exportPicture(false);
    EXPECT_EQ(ui.fileDialogs.back().startPath, (dir.path() / "Phenotypic_trend_Weaning_weight.png").string());

    // The folder does not exist, so writing fails: the call returns an empty path and shows
    // exactly one message.
    const std::string unwritable = dir.file("missing folder/chart.png");
    ui.fileNames = {unwritable};
    EXPECT_EQ(window->exportPicture(false), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text.rfind("The chart could not be written to the file\n  " + unwritable, 0), 0u);
}

// The money axis on the right ticks at other heights than the head counts on the left: only the
// left one draws grid lines, which then meet it.
TEST_F(FrmTrendsTest, OnlyTheLeftAxisOfTheFlockAndIncomeChartDrawsGridLines) {
    open();
    const QList<QAbstractAxis*> axes = window->page(TrendPage::Census).chart()->axes(Qt::Vertical);
    // The census chart has exactly two vertical axes; grid lines are expected only on the
    // left-aligned one.
    ASSERT_EQ(axes.size(), 2);
    for (const QAbstractAxis* axis : axes)
        EXPECT_EQ(axis->isGridLineVisible(), axis->alignment() == Qt::AlignLeft) << axis->titleText().toStdString();
}

TEST_F(FrmTrendsTest, TheChartSaysWhenReportsAreMissing) {
    open();
    const TrendPage& census = window->page(TrendPage::Census);
    const QStringList before = chartNotes(*census.chart());
    // With the archive present there is a single note, naming the last archived report's income.
    ASSERT_EQ(before.size(), 1);
    EXPECT_TRUE(before[0].startsWith("Net farm income of the last archived report (")) << before[0].toStdString();
    // update_Form() reloads the window's data after the archive is erased, and settle() waits for
    // the redraw.
    ASSERT_TRUE(EraseReportArchive(session));
    window->update_Form();
    settle();
    const QStringList notes = chartNotes(*census.chart());
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0], "No archived report states a net farm income.");
    // All 34 period ends lack a report, matching the 34 archived points seen before.
    EXPECT_NE(notes[1].indexOf("34 of 34 period ends have no archived report"), -1) << notes[1].toStdString();
    EXPECT_EQ(census.lineTable()->series[3].pointCount(), 0);
}

TEST_F(FrmTrendsTest, ASecondProjectsLinesAreDrawnBesideTheOpenOnes) {
    open();
    // The other project's bytes are saved so the test can prove that comparing never writes to it.
    const std::string other = classProjectFiles()[1];
    const std::string before = readFile(other);
    ASSERT_TRUE(window->compareWith(other));
    settle();
    EXPECT_EQ(window->comparedName(), "student12.mdb");
    EXPECT_TRUE(window->windowTitle().endsWith(" - compared with student12.mdb"));
    for (const TrendPage::Kind kind : {TrendPage::Genetic, TrendPage::Phenotypic, TrendPage::Inbreeding,
                                       TrendPage::Census}) {
        TrendPage& page = window->page(kind);
        const ChartTable* table = page.lineTable();
        ASSERT_TRUE(table);
        const auto compared = std::count_if(table->series.begin(), table->series.end(),
                                            [](const ChartSeries& series) { return series.compared; });
        // Exactly half the series are compared ones, so each open series has one twin from the
        // other project.
        EXPECT_EQ(compared * 2, static_cast<long>(table->series.size())) << table->title;
        expectChartOfTable(page);
        QStringList names;
        for (QAbstractSeries* series : page.chart()->series()) names.push_back(series->name());
        // Compared series carry the other file's name in parentheses in the chart legend.
        EXPECT_TRUE(names.filter(" (student12.mdb)").size() > 0) << table->title;
    }
    // The student's true values stay hidden until the teacher's view is on.
    const ChartTable& genetic = *window->page(TrendPage::Genetic).lineTable();
    // No series name contains "true", because true values are off and the compared project's
    // truths stay hidden too.
    EXPECT_EQ(std::count_if(genetic.series.begin(), genetic.series.end(), [](const ChartSeries& series) {
                  return series.name.find("true") != std::string::npos;
              }),
              0);
    EXPECT_EQ(readFile(other), before);

    TestDir dir;
    // A file that is not a project is rejected with a message, and the earlier comparison stays in
    // place.
    EXPECT_FALSE(window->compareWith(dir.write("notes.mdb", "not a project")));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.last().text.rfind("The project cannot be compared:", 0), 0u);
    EXPECT_EQ(window->comparedName(), "student12.mdb");

    window->stopComparing();
    settle();
    for (const ChartSeries& series : window->page(TrendPage::Genetic).lineTable()->series)
        EXPECT_FALSE(series.compared);
    // Stopping comparison removes every compared series and restores the window's plain title.
    EXPECT_EQ(window->windowTitle(), FrmTrends::title(false));
}

}  // namespace
}  // namespace tarnwick::testing
