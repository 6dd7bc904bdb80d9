/*
 * Tests the class table, which reads a list of student project files into a comparison with one
 * row per project. compareProjects takes the paths, a scratch directory and options, and keeps the
 * projects in the order given. classHeadings, classRow, classTableCsv and the two overlay charts
 * then all read from that single result. The tests cover the following: files that cannot be read,
 * locks held by other programs, true-value columns, scenario targets and password locks, sort
 * values, and display conventions versus plain CSV. A final test covers the message log that
 * gathers messages into one line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/conventions.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "class_table/class_table.h"
#include "class_table/message_log.h"
#include "classroom/scenario_record.h"
#include "classroom/teacher_lock.h"
#include "db/database.h"
#include "session/project_lock.h"
#include "support/class_projects.h"
#include "support/test_dir.h"

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so a later comparison can tell whether the project was
// altered at all.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string hostName() {
    // The buffer is zero-filled and gethostname gets one byte less than its size, so the name
    // always ends in a zero even if it is cut short.
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

std::string copyInto(const TestDir& dir, const std::string& file, const std::string& name) {
    // With default options copy_file throws if the target already exists, so each name may be
    // copied into a directory only once.
    fs::copy_file(file, dir.file(name));
    return dir.file(name);
}

int column(const ClassTable& table, const std::string& heading) {
    const std::vector<std::string> headings = classHeadings(table);
    const auto found = std::find(headings.begin(), headings.end(), heading);
    // Returns -1 when no heading matches. Callers that check for a column greater than 0 rely on
    // columns 0 and 1 being the student name and the file name.
    return found == headings.end() ? -1 : static_cast<int>(found - headings.begin());
}

TEST(ClassTable, EveryFileHasItsLineAndNoneStopsTheTable) {
    TestDir dir;
    TestDir scratch;
    const std::string good = copyInto(dir, classProjectFiles()[0], "good.mdb");
    const std::string inUse = copyInto(dir, classProjectFiles()[1], "in_use.mdb");
    // A project cut off after its first 6000 bytes, meant to make the database reader report a
    // malformed file.
    const std::string damaged = dir.write("damaged.mdb", bytesOf(good).substr(0, 6000));
    // Another program of this host holds it: the lock names a live process, not this one.
    std::ofstream(ProjectLock::lockPathOf(inUse)) << "tarnwick," << getppid() << ",ann," << hostName() << '\n';
    ASSERT_TRUE(ProjectLock::holderOf(inUse));
    // The project this program has open itself is read as any other.
    const std::string ownOpen = copyInto(dir, classProjectFiles()[2], "own_open.mdb");
    ProjectLock own("tarnwick");
    // This process keeps its own lock on ownOpen while the table is built; the case below expects
    // that project to give figures all the same.
    ASSERT_FALSE(own.acquire(ownOpen));
    struct Case {
        std::string path;
        std::string note;  // a part of the line's note; empty: the project gives figures
    };
    // The cases are in the order of paths, and the loop below pairs them with table.projects by
    // index. Any failure must produce a note on the line rather than stop the rest.
    const std::vector<Case> cases{
        {dir.write("text.mdb", "Student notes, not a project\n"), "not a database"},
        {good, ""},
        {damaged, "malformed"},
        {dir.file("missing.mdb"), "does not exist"},
        {inUse, "In use by tarnwick (process " + std::to_string(getppid()) + ", user ann"},
        {ownOpen, ""},
    };
    std::vector<std::string> paths;
    for (const Case& one : cases) paths.push_back(one.path);
    const std::string before = bytesOf(good);

    // The empty options ask for no true values and give no password.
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
    // Reading the projects must not change a single byte of a good file, leave a lock file behind,
    // or leave anything in the scratch directory.
    EXPECT_EQ(bytesOf(good), before);
    EXPECT_FALSE(fs::exists(ProjectLock::lockPathOf(good)));
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

TEST(ClassTable, TrueValueColumnsOnlyWhenAskedFor) {
    TestDir scratch;
    const std::vector<std::string> files{classProjectFiles()[0], classProjectFiles()[2]};
    const ClassTable student = compareProjects(files, scratch.path(), {});
    // Without the option, no true-value column, CSV text or chart series may even mention the word
    // true.
    EXPECT_EQ(column(student, "Index trend, true values ($ a year)"), -1);
    EXPECT_EQ(column(student, "Realised accuracy of the index"), -1);
    const CsvTable studentCsv = classTableCsv(student);
    const std::string text = csvText(studentCsv);
    EXPECT_EQ(text.find("true"), std::string::npos);
    for (const ChartSeries& series : classTrendChart(student).series)
        EXPECT_EQ(series.name.find("true"), std::string::npos);

    // With the first option field set, the teacher sees each project's true index trend and
    // realised accuracy. The overlay then has two series per project, 4 for these two files.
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
        // Series keep the projects' order. Each project's EBV line sits on the chart's combined x
        // values, found by matching the year, since the projects cover different years.
        EXPECT_EQ(trend.series[p].name, projectLabel(project) + " EBV");
        EXPECT_EQ(trend.series[p].pointCount(), project.indexTrend.series[0].pointCount());
        for (int row = 0; row < project.indexTrend.rowCount(); ++row) {
            const double year = project.indexTrend.x[static_cast<std::size_t>(row)];
            const auto x = std::find(trend.x.begin(), trend.x.end(), year);
            ASSERT_NE(x, trend.x.end());
            EXPECT_EQ(trend.series[p].values[static_cast<std::size_t>(x - trend.x.begin())],
                      project.indexTrend.series[0].values[static_cast<std::size_t>(row)]);
        }
        // The income overlay has one point for each income report of the project.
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
        // Sort values are the figures themselves rather than their text, so a column sorts by
        // number and not alphabetically.
        EXPECT_EQ(row[static_cast<std::size_t>(income)].sortValue, project.figures.income.mean);
        EXPECT_DOUBLE_EQ(*row[static_cast<std::size_t>(years)].sortValue, project.yearsRun());
    }
}

// A copy of a class project started from a scenario, with the student's name, and locked with
// a password when one is given.
std::string scenarioProject(const TestDir& dir, const std::string& name, const ScenarioRecord& scenario,
                            const std::string& student, const std::string& password) {
    // The base project is picked by name length modulo 3. "ann.mdb" (7) and "dee.mdb" (7) use file
    // 1, "ben1.mdb" (8) uses file 2, and "cy.mdb" (6) uses file 0, so the rows differ in their
    // figures.
    const std::string file = copyInto(dir, classProjectFiles()[name.size() % 3], name);
    Database db = Database::OpenDatabase(file);
    ScenarioRecord record = scenario;
    record.studentName = student;
    writeScenarioRecord(db, record);
    // An empty password leaves the project without a teacher lock.
    if (!password.empty()) setTeacherPassword(db, password);
    return file;
}

TEST(ClassTable, ScenarioLocksAndTargets) {
    TestDir dir;
    TestDir scratch;
    ScenarioRecord spring{newScenarioId(), "Spring term", "", {}, {}, false};
    spring.targets.years = 4;
    spring.targets.indexTrendPerYear = 1000.0;
    spring.targets.inbreedingPercentPerGeneration = 50.0;
    const ScenarioRecord autumn{newScenarioId(), "Autumn term", "", {}, {}, false};
    // Three projects share the spring scenario. Dee's comes from another scenario, and Eve's is a
    // plain copy with no scenario record.
    const std::vector<std::string> files{
        scenarioProject(dir, "ann.mdb", spring, "Ann", "sheepdog"),
        scenarioProject(dir, "ben1.mdb", spring, "Ben", "collie"),
        scenarioProject(dir, "cy.mdb", spring, "Cy", ""),
        scenarioProject(dir, "dee.mdb", autumn, "Dee", "sheepdog"),
        copyInto(dir, classProjectFiles()[0], "eve.mdb"),
    };
    // The password given to the table matches Ann's and Dee's locks but not Ben's.
    const ClassTable table = compareProjects(files, scratch.path(), {true, "sheepdog"});
    ASSERT_TRUE(table.scenario);
    EXPECT_EQ(table.scenario->title, "Spring term");
    const std::vector<std::string> headings = classHeadings(table);
    const int truth = column(table, "Index trend, true values ($ a year)");
    const int accuracy = column(table, "Realised accuracy of the index");
    const int years = column(table, "Target: 4 years run");
    const int trend = column(table, "Target: index trend $1,000.00 a year");
    const int inbreeding = column(table, "Target: inbreeding at most 50.000 % per generation");
    const int note = column(table, "Note");
    ASSERT_TRUE(truth > 0 && accuracy > 0 && years > 0 && trend > 0 && inbreeding > 0) << csvLine(headings);
    // Only targets the scenario sets get a column; its net farm income target was left unset, so
    // no income target column appears.
    EXPECT_EQ(column(table, "Target: mean net farm income $0.00"), -1);

    struct Expected {
        std::string student;
        bool trueValues;
        std::string note;
    };
    // True values show only for projects of the table's scenario whose lock is absent or opened by
    // the password. Dee matches the password but comes from another scenario, so Dee's true values
    // stay locked too.
    const std::vector<Expected> expected{
        {"Ann", true, ""},
        {"Ben", false, "True values locked: the password does not open this project's lock."},
        {"Cy", true, ""},
        {"Dee", false, "Comes from another scenario, \"Autumn term\", not from \"Spring term\" of the others."},
        {"", false, "Not started from the scenario \"Spring term\" of the others."},
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        const ComparedProject& project = table.projects[i];
        const std::vector<ClassCell> row = classRow(table, project);
        const auto at = [&row](int index) { return row[static_cast<std::size_t>(index)]; };
        EXPECT_EQ(at(0).text, expected[i].student);
        EXPECT_EQ(at(note).text, expected[i].note);
        // A project without figures has blank cells, with no "locked" text either.
        if (!project.hasFigures()) {
            EXPECT_EQ(at(truth).text, "");
            continue;
        }
        if (expected[i].trueValues) {
            EXPECT_EQ(at(truth).text, centsText(*project.figures.trueIndexTrend));
            EXPECT_EQ(at(accuracy).text, fixedText(*project.figures.realisedAccuracy, 3));
        } else {
            EXPECT_EQ(at(truth).text, "locked");
            EXPECT_EQ(at(accuracy).text, "locked");
        }
        // A 4-year target is met once yearsRun reaches 4; otherwise the shortfall is shown to one
        // decimal. For example, 2.5 years shows "short by 1.5".
        EXPECT_EQ(at(years).text, project.yearsRun() >= 4 ? "met" : "short by " + fixedText(4 - project.yearsRun(), 1));
        // The $1,000-a-year trend target is expected to be missed by every project with figures,
        // and the 50 % inbreeding limit to be met by all of them.
        EXPECT_EQ(at(trend).text, "short by " + centsText(1000.0 - *project.figures.indexTrend));
        EXPECT_EQ(at(inbreeding).text, "met");
    }
    // A locked project's true values are not even kept, nor drawn.
    const ComparedProject& ben = table.projects[1];
    EXPECT_FALSE(ben.figures.trueIndexTrend || ben.figures.realisedAccuracy);
    EXPECT_EQ(ben.indexTrend.series.size(), 2u);  // the EBVs and the count of sheep
    for (const ChartSeries& series : classTrendChart(table).series) EXPECT_NE(series.name, "Ben true breeding value");
}

// The window shows the person's currency, separators and date order; the CSV keeps the plain
// machine form whatever they are.
TEST(ClassTable, ShownCellsFollowThePersonsConventionsAndTheCsvStaysPlain) {
    TestDir dir;
    TestDir scratch;
    ScenarioRecord spring{newScenarioId(), "Spring term", "", {}, {}, false};
    spring.targets.indexTrendPerYear = 1000.0;
    // The half-cent target checks that grouping and the decimal comma both appear in a heading, as
    // in €250 000,50.
    spring.targets.netFarmIncome = 250000.5;
    const std::vector<std::string> files{scenarioProject(dir, "ann.mdb", spring, "Ann", ""),
                                         scenarioProject(dir, "ben1.mdb", spring, "Ben", "")};
    const ClassTable table = compareProjects(files, scratch.path(), {});
    Conventions euro;
    euro.dateOrder = DateOrder::DayFirst;
    euro.currency = "€";
    euro.decimalPoint = ',';
    euro.thousandsSeparator = ' ';

    const std::vector<std::string> plain = classHeadings(table);
    const std::vector<std::string> shown = classHeadings(table, euro);
    ASSERT_EQ(shown.size(), plain.size());
    const int trend = column(table, "Target: index trend $1,000.00 a year");
    const int target = column(table, "Target: mean net farm income $250,000.50");
    ASSERT_TRUE(trend > 0 && target > 0) << csvLine(plain);
    EXPECT_EQ(shown[static_cast<std::size_t>(trend)], "Target: index trend €1 000,00 a year");
    EXPECT_EQ(shown[static_cast<std::size_t>(target)], "Target: mean net farm income €250 000,50");
    // Only the shown headings follow the conventions; the CSV headings stay exactly the plain
    // ones.
    EXPECT_EQ(classTableCsv(table).headings, plain);

    const int date = column(table, "Date reached");
    const int sheep = column(table, "Sheep on the farm");
    const int income = column(table, "Mean net farm income ($)");
    const int inbreeding = column(table, "Rate of inbreeding (% per generation)");
    const CsvTable csv = classTableCsv(table);
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        const ComparedProject& project = table.projects[i];
        ASSERT_TRUE(project.hasFigures()) << project.problem;
        const std::vector<ClassCell> row = classRow(table, project, euro);
        const auto at = [&](int index) { return row[static_cast<std::size_t>(index)]; };
        const auto inCsv = [&](int index) { return csv.rows[i][static_cast<std::size_t>(index)]; };
        const double mean = *project.figures.income.mean;
        const double shortOfTrend = 1000.0 - *project.figures.indexTrend;
        const double shortOfIncome = 250000.5 - mean;
        // The income shortfall must exceed 1000 so the thousands separator actually appears in the
        // shown text.
        ASSERT_GT(shortOfIncome, 1000);  // a shortfall with its thousands grouped
        const struct {
            int column;
            std::string shown, plain;
        } cells[] = {
            {date, euro.date(project.dateReached), formatDate(project.dateReached)},
            {sheep, euro.number(project.figures.sheepOnFarm, 0), fixedText(project.figures.sheepOnFarm, 0)},
            {income, euro.money(mean, 2), fixedText(mean, 2)},
            {inbreeding, euro.number(*project.figures.inbreedingRate, 3),
             fixedText(*project.figures.inbreedingRate, 3)},
            {trend, "short by " + euro.money(shortOfTrend, 2), "short by " + centsText(shortOfTrend)},
            {target, "short by " + euro.money(shortOfIncome, 2), "short by " + centsText(shortOfIncome)},
        };
        // Each cell must hold the conventions' form in its text, and the plain form both in its
        // csv field and in the table's CSV row.
        for (const auto& cell : cells) {
            EXPECT_EQ(at(cell.column).text, cell.shown) << plain[static_cast<std::size_t>(cell.column)];
            EXPECT_EQ(at(cell.column).csv, cell.plain) << plain[static_cast<std::size_t>(cell.column)];
            EXPECT_EQ(inCsv(cell.column), cell.plain) << plain[static_cast<std::size_t>(cell.column)];
        }
    }
}

TEST(MessageLog, JoinsMessagesOnOneLineAndRefusesQuestions) {
    MessageLog log;
    // Line breaks, blank lines and indentation fold into single spaces, and a plain error message
    // is answered with Ok.
    EXPECT_EQ(log.message("First line\r\n\n    /a/path\n", Icon::Error, Buttons::Ok, ""), Answer::Ok);
    // With no one to answer, a question gets the refusing button: No for Yes/No, Cancel for
    // Ok/Cancel.
    EXPECT_EQ(log.message("Open it read-only?", Icon::Question, Buttons::YesNo, ""), Answer::No);
    EXPECT_EQ(log.message("Go on?", Icon::Question, Buttons::OkCancel, ""), Answer::Cancel);
    EXPECT_EQ(log.oneLine(), "First line /a/path Open it read-only? Go on?");
}

}  // namespace
}  // namespace tarnwick::testing
