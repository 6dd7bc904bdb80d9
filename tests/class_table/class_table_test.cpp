#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/numbers.h"
#include "class_table/class_table.h"
#include "class_table/message_log.h"
#include "session/project_lock.h"
#include "support/class_projects.h"
#include "support/test_dir.h"

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string copyInto(const TestDir& dir, const std::string& file, const std::string& name) {
    fs::copy_file(file, dir.file(name));
    return dir.file(name);
}

int column(const ClassTable& table, const std::string& heading) {
    const std::vector<std::string> headings = classHeadings(table);
    const auto found = std::find(headings.begin(), headings.end(), heading);
    return found == headings.end() ? -1 : static_cast<int>(found - headings.begin());
}

TEST(ClassTable, EveryFileHasItsLineAndNoneStopsTheTable) {
    TestDir dir;
    TestDir scratch;
    const std::string good = copyInto(dir, classProjectFiles()[0], "good.mdb");
    const std::string inUse = copyInto(dir, classProjectFiles()[1], "in_use.mdb");
    const std::string damaged = dir.write("damaged.mdb", bytesOf(good).substr(0, 6000));
    ProjectLock holder("tarnwick");
    ASSERT_FALSE(holder.acquire(inUse));
    struct Case {
        std::string path;
        std::string note;  // a part of the line's note; empty: the project gives figures
    };
    const std::vector<Case> cases{
        {dir.write("text.mdb", "Student notes, not a project\n"), "not a database"},
        {good, ""},
        {damaged, "malformed"},
        {dir.file("missing.mdb"), "does not exist"},
        {inUse, "In use by tarnwick (process"},
    };
    std::vector<std::string> paths;
    for (const Case& one : cases) paths.push_back(one.path);
    const std::string before = bytesOf(good);

    const ClassTable table = compareProjects(paths, scratch.path(), {});

    ASSERT_EQ(table.projects.size(), cases.size());
    const int note = column(table, "Note");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        const ComparedProject& project = table.projects[i];
        const std::vector<ClassCell> row = classRow(table, project);
        ASSERT_EQ(row.size(), classHeadings(table).size());
        EXPECT_EQ(row[1].text, fs::path(cases[i].path).filename().string());
        EXPECT_EQ(project.hasFigures(), cases[i].note.empty());
        if (cases[i].note.empty())
            EXPECT_EQ(row[static_cast<std::size_t>(note)].text, "");
        else
            EXPECT_NE(row[static_cast<std::size_t>(note)].text.find(cases[i].note), std::string::npos)
                << row[static_cast<std::size_t>(note)].text;
    }
    EXPECT_EQ(bytesOf(good), before);
    EXPECT_FALSE(fs::exists(ProjectLock::lockPathOf(good)));
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

TEST(ClassTable, TrueValueColumnsOnlyWhenAskedFor) {
    TestDir scratch;
    const std::vector<std::string> files{classProjectFiles()[0], classProjectFiles()[2]};
    const ClassTable student = compareProjects(files, scratch.path(), {});
    EXPECT_EQ(column(student, "Index trend, true values ($ a year)"), -1);
    EXPECT_EQ(column(student, "Realised accuracy of the index"), -1);
    const CsvTable studentCsv = classTableCsv(student);
    const std::string text = csvText(studentCsv);
    EXPECT_EQ(text.find("true"), std::string::npos);
    for (const ChartSeries& series : classTrendChart(student).series)
        EXPECT_EQ(series.name.find("true"), std::string::npos);

    const ClassTable teacher = compareProjects(files, scratch.path(), {true, ""});
    const int truth = column(teacher, "Index trend, true values ($ a year)");
    const int accuracy = column(teacher, "Realised accuracy of the index");
    ASSERT_GT(truth, 0);
    ASSERT_GT(accuracy, 0);
    for (const ComparedProject& project : teacher.projects) {
        const std::vector<ClassCell> row = classRow(teacher, project);
        EXPECT_EQ(row[static_cast<std::size_t>(truth)].text, centsText(*project.figures.trueIndexTrend));
        EXPECT_EQ(row[static_cast<std::size_t>(accuracy)].csv, fixedText(*project.figures.realisedAccuracy, 3));
    }
    EXPECT_EQ(classTrendChart(teacher).series.size(), 4u);
}

TEST(ClassTable, TheOverlayChartsCarryEachProjectsOwnSeries) {
    TestDir scratch;
    const ClassTable table = compareProjects(classProjectFiles(), scratch.path(), {});
    const ChartTable trend = classTrendChart(table);
    const ChartTable income = classIncomeChart(table);
    ASSERT_EQ(trend.series.size(), table.projects.size());
    ASSERT_EQ(income.series.size(), table.projects.size());
    for (std::size_t p = 0; p < table.projects.size(); ++p) {
        const ComparedProject& project = table.projects[p];
        EXPECT_EQ(trend.series[p].name, projectLabel(project) + " EBV");
        EXPECT_EQ(trend.series[p].pointCount(), project.indexTrend.series[0].pointCount());
        for (int row = 0; row < project.indexTrend.rowCount(); ++row) {
            const auto x = std::find(trend.x.begin(), trend.x.end(), project.indexTrend.x[static_cast<std::size_t>(row)]);
            ASSERT_NE(x, trend.x.end());
            EXPECT_EQ(trend.series[p].values[static_cast<std::size_t>(x - trend.x.begin())],
                      project.indexTrend.series[0].values[static_cast<std::size_t>(row)]);
        }
        EXPECT_EQ(income.series[p].pointCount(), project.figures.income.reports);
    }
    // The projects ran for different numbers of periods: their lines end in different years.
    EXPECT_NE(table.projects[0].dateReached, table.projects[1].dateReached);
}

TEST(ClassTable, SortValuesOrderNumbersAsNumbers) {
    TestDir scratch;
    const ClassTable table = compareProjects(classProjectFiles(), scratch.path(), {});
    const int income = column(table, "Mean net farm income ($)");
    const int years = column(table, "Years run");
    for (const ComparedProject& project : table.projects) {
        const std::vector<ClassCell> row = classRow(table, project);
        EXPECT_EQ(row[static_cast<std::size_t>(income)].sortValue, project.figures.income.mean);
        EXPECT_DOUBLE_EQ(*row[static_cast<std::size_t>(years)].sortValue, project.yearsRun());
    }
}

TEST(MessageLog, JoinsMessagesOnOneLineAndRefusesQuestions) {
    MessageLog log;
    EXPECT_EQ(log.message("First line\r\n\n    /a/path\n", Icon::Error, Buttons::Ok, ""), Answer::Ok);
    EXPECT_EQ(log.message("Open it read-only?", Icon::Question, Buttons::YesNo, ""), Answer::No);
    EXPECT_EQ(log.message("Go on?", Icon::Question, Buttons::OkCancel, ""), Answer::Cancel);
    EXPECT_EQ(log.oneLine(), "First line /a/path Open it read-only? Go on?");
}

}  // namespace
}  // namespace tarnwick::testing
