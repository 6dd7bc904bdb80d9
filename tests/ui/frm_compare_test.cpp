/*
 * Tests of the window that compares several projects. addProjects reads the given files while
 * reading() is true, and tableReady marks the end. The grid then has one row per file, named in
 * column 1. column() finds a heading through classHeadings of the table, and cellOf finds a row by
 * file name. One test checks the figures against the chart notes of a Trends window over the same
 * project. The other covers numeric sorting, a file that is not a project, the charts and CSV
 * export.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTableWidget>

#include "base/csv.h"
#include "evaluation_window_test.h"
#include "support/class_projects.h"
#include "shell_fixture.h"
#include "support/test_dir.h"
#include "ui/FrmCompare.h"
#include "ui/FrmTrends.h"
#include "ui/TrendChart.h"
#include "ui/TrendPage.h"

namespace tarnwick::testing {
namespace {

class FrmCompareTest : public EvaluationWindowTest {
protected:
    FrmCompare& open() {
        compare = std::make_unique<FrmCompare>(session);
        compare->setAttribute(Qt::WA_DeleteOnClose, false);
        compare->show();
        return *compare;
    }

    // Returns at once when reading has finished; otherwise it fails the test if tableReady does
    // not come within 60 seconds.
    void waitForTable() {
        if (!compare->reading()) return;
        QSignalSpy ready(compare.get(), &FrmCompare::tableReady);
        ASSERT_TRUE(ready.wait(60000));
    }

    // Returns -1 when the heading is absent, which the tests use to check that a column is not
    // shown. It also expects one grid column per heading.
    int column(const std::string& heading) const {
        const std::vector<std::string> headings = classHeadings(compare->table());
        EXPECT_EQ(static_cast<int>(headings.size()), compare->grid().columnCount());
        const auto found = std::find(headings.begin(), headings.end(), heading);
        return found == headings.end() ? -1 : static_cast<int>(found - headings.begin());
    }

    // The text of the cell of the row whose file is named so.
    std::string cellOf(const std::string& file, const std::string& heading) const {
        // Returns a marker text instead of throwing when no row matches, so the failing
        // expectation names the missing file.
        QTableWidget& grid = compare->grid();
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.item(row, 1)->text().toStdString() == file)
                return grid.item(row, column(heading))->text().toStdString();
        return "(no row " + file + ")";
    }

    std::unique_ptr<FrmCompare> compare;
};

// Joins a chart's notes into one string, so each expected phrase can be searched for with find.
std::string notesOf(const TrendPage& page) { return chartNotes(*page.chart()).join("\n").toStdString(); }

TEST_F(FrmCompareTest, EveryFigureIsWhatTheProjectsOwnTrendsWindowShows) {
    FrmTrends trends(session, service);
    trends.setAttribute(Qt::WA_DeleteOnClose, false);
    // True values are turned on in the shared service before the Trends window draws, and in the
    // compare window through showTrueValues. Both sides therefore carry the true-value trend.
    service.setShowsTrueValues(true);
    trends.show();
    waitForEvaluation();
    // Waits until the Trends window has finished drawing before its pages' notes are read.
    ASSERT_TRUE(QTest::qWaitFor([&trends] { return !trends.drawing(); }, 30000));

    open().showTrueValues(true, "");
    compare->addProjects({QString::fromStdString(fortyPeriodFarmFile())});
    waitForTable();
    const std::string file = std::filesystem::path(fortyPeriodFarmFile()).filename().string();
    const std::string genetic = notesOf(trends.page(TrendPage::Genetic));
    EXPECT_NE(genetic.find(": " + cellOf(file, "Index trend, EBVs ($ a year)") + " a year"), std::string::npos)
        << genetic;
    EXPECT_NE(genetic.find("true breeding value since"), std::string::npos);
    EXPECT_NE(genetic.find(": " + cellOf(file, "Index trend, true values ($ a year)") + " a year"), std::string::npos);
    const std::string inbreeding = notesOf(trends.page(TrendPage::Inbreeding));
    EXPECT_NE(inbreeding.find("rate per generation " + cellOf(file, "Rate of inbreeding (% per generation)") +
                              " % (effective population size " + cellOf(file, "Effective population size") + ")"),
              std::string::npos)
        << inbreeding;
    EXPECT_NE(notesOf(trends.page(TrendPage::Accuracy))
                  .find("Realised accuracy " + cellOf(file, "Realised accuracy of the index") + " \u00b1"),
              std::string::npos);
    const std::string income = notesOf(trends.page(TrendPage::Census));
    EXPECT_NE(income.find("): " + cellOf(file, "Net farm income, last archived report ($)") + ";"),
              std::string::npos)
        << income;
    EXPECT_NE(income.find(": " + cellOf(file, "Mean net farm income ($)")), std::string::npos);
}

TEST_F(FrmCompareTest, SortsByNumberKeepsBadFilesAndDrawsEveryProject) {
    TestDir dir;
    open();
    QStringList files;
    for (const std::string& file : classProjectFiles()) files.push_back(QString::fromStdString(file));
    // A file that is not a project is added to the class projects. It stays as a row, with a note,
    // while the other three rows carry figures.
    files.push_back(QString::fromStdString(dir.write("notes.mdb", "not a project")));
    compare->addProjects(files);
    waitForTable();
    QTableWidget& grid = compare->grid();
    ASSERT_EQ(grid.rowCount(), 4);
    // These projects give no realised accuracy column.
    EXPECT_EQ(column("Realised accuracy of the index"), -1);
    const int years = column("Years run");
    grid.setCurrentCell(0, years);
    // The first sort is ascending and puts the file without figures last. The second sort reverses
    // the order and moves that file to the top. A third sort follows before the charts and the
    // export are checked.
    compare->sortByCurrentColumn();
    std::vector<double> shown;
    for (int row = 0; row < 3; ++row) shown.push_back(grid.item(row, years)->text().toDouble());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(grid.item(3, 1)->text(), "notes.mdb");
    EXPECT_NE(grid.item(3, column("Note"))->text().indexOf("not a database"), -1);
    compare->sortByCurrentColumn();
    EXPECT_EQ(grid.item(0, 1)->text(), "notes.mdb");  // a line without figures goes to the other end
    EXPECT_GE(grid.item(1, years)->text().toDouble(), grid.item(2, years)->text().toDouble());
    compare->sortByCurrentColumn();

    // The trend chart has a line per project with figures, the income chart too.
    for (QChartView* view : {&compare->trendChart(), &compare->incomeChart()}) {
        QStringList names;
        for (QAbstractSeries* series : view->chart()->series())
            if (qobject_cast<QLineSeries*>(series) && !names.contains(series->name())) names.push_back(series->name());
        EXPECT_EQ(names.size(), 3) << names.join(", ").toStdString();
    }

    // The CSV follows the order shown.
    ui.fileNames = {dir.file("class.csv")};
    ASSERT_EQ(compare->exportTable(), dir.file("class.csv"));
    const std::vector<std::vector<std::string>> csv = parseCsv(readFile(dir.file("class.csv")));
    ASSERT_EQ(csv.size(), 5u);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(csv[static_cast<std::size_t>(row + 1)][1], grid.item(row, 1)->text().toStdString());
}

}  // namespace
}  // namespace tarnwick::testing
