/*
 * Tests the compare command, which reads several projects and prints a CSV with a heading row and
 * one row per project. The main test checks each figure in that CSV against the line the trends
 * command prints for the same project. Other tests cover a file that is not a project, projects
 * locked with a teacher's password read from standard input, and refusing to write over a project.
 * The summary line goes to the error stream when the CSV is on standard output, and to standard
 * output when --out names a file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/csv.h"
#include "breeding_views/trend_charts.h"
#include "class_table/class_table.h"
#include "classroom/teacher_lock.h"
#include "db/database.h"
#include "cli_run.h"
#include "support/class_projects.h"
#include "support/fixture_farm.h"

namespace tarnwick::testing {
namespace {

// The text after "label" up to the end of its line, in what trends printed.
std::string after(const std::string& printed, const std::string& label) {
    // A missing label returns a marker instead of failing, so the failed comparison shows which
    // label was absent. When no line feed follows, find gives npos, and substr with that huge
    // length takes the rest of the text.
    const std::size_t start = printed.find(label);
    if (start == std::string::npos) return "(no line " + label + ")";
    const std::size_t from = start + label.size();
    return printed.substr(from, printed.find('\n', from) - from);
}

// Looks a column up by its heading in row 0; row must be a valid index, because it is not checked.
std::string cell(const std::vector<std::vector<std::string>>& csv, std::size_t row, const std::string& heading) {
    const auto found = std::find(csv[0].begin(), csv[0].end(), heading);
    if (found == csv[0].end()) return "(no column " + heading + ")";
    return csv[row][static_cast<std::size_t>(found - csv[0].begin())];
}

// The CSV holds plain numbers, while trends prints money through centsText. Reformatting the plain
// value lets the two be compared as text.
std::string cents(const std::string& plain) { return centsText(std::stod(plain)); }

TEST(CompareCommand, EveryFigureIsWhatTrendsShowsForThatProject) {
    std::vector<std::string> files = classProjectFiles();
    files.push_back(fortyPeriodFarmFile());
    std::vector<std::string> args{"compare"};
    args.insert(args.end(), files.begin(), files.end());
    args.push_back("--teacher");
    // None of these projects is locked, so any password line read from standard input lets every
    // row show all its figures.
    const CliRun compared = cliWithInput(args, "any password opens a project without a lock\n");
    ASSERT_EQ(compared.status, 0) << compared.errors;
    const std::vector<std::vector<std::string>> csv = parseCsv(compared.out);
    ASSERT_EQ(csv.size(), files.size() + 1);
    // Four projects with figures: the class projects plus the forty-period farm, so
    // classProjectFiles gives three.
    EXPECT_NE(compared.errors.find("Projects compared: 4 (4 with figures)"), std::string::npos);
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        const CliRun trends = cli({"trends", files[i], "--out", "-"});
        ASSERT_EQ(trends.status, 0) << trends.errors;
        // With "--out -", the readable summary of trends is on its error stream, and that is the
        // text searched here.
        const std::string& printed = trends.errors;
        const std::size_t row = i + 1;
        EXPECT_EQ(cell(csv, row, "Sheep on the farm"), after(printed, "Sheep on the farm: "));
        const std::string since = after(printed, "Genetic trend of the selection index since ");
        // The six characters after the label come before the trend figure, so they are skipped
        // before comparing.
        EXPECT_EQ(cents(cell(csv, row, "Index trend, EBVs ($ a year)")) + " a year (EBVs)", since.substr(6));
        EXPECT_NE(printed.find(cents(cell(csv, row, "Index trend, true values ($ a year)")) +
                               " a year (true breeding values)"),
                  std::string::npos);
        // Two CSV columns, the rate and the effective population size, together make up trends'
        // one inbreeding line.
        EXPECT_EQ(cell(csv, row, "Rate of inbreeding (% per generation)") + " % (effective population size " +
                      cell(csv, row, "Effective population size") + ")",
                  after(printed, "Rate of inbreeding per generation on the farm: "));
        EXPECT_EQ(cell(csv, row, "Realised accuracy of the index"),
                  after(printed, "Realised accuracy of the selection index, sheep on the farm: "));
        // The income line is checked in two places: the last archived figure after "): " and the
        // mean after a later ": ".
        const std::string income = after(printed, "Net farm income of the last archived report (");
        EXPECT_NE(income.find("): " + cents(cell(csv, row, "Net farm income, last archived report ($)")) + ";"),
                  std::string::npos)
            << income;
        EXPECT_NE(income.find(": " + cents(cell(csv, row, "Mean net farm income ($)"))), std::string::npos) << income;
    }
}

TEST(CompareCommand, ABadFileHasItsLineAndTheCommandStillSucceeds) {
    TestDir dir;
    const std::string text = dir.write("notes.mdb", "not a project");
    const std::string out = dir.file("class.csv");
    // A file that is not a project still gets its row. Its Note column explains the failure while
    // the command exits 0.
    const CliRun run = cli({"compare", classProjectFiles()[0], text, "--out", out});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::vector<std::string>> csv = parseCsv(readFile(out));
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_EQ(cell(csv, 1, "Note"), "");
    EXPECT_NE(cell(csv, 2, "Note").find("not a database"), std::string::npos);
    // Without --teacher, the accuracy column is not in the CSV at all.
    EXPECT_EQ(std::find(csv[0].begin(), csv[0].end(), "Realised accuracy of the index"), csv[0].end());
    // With --out naming a file, the summary line goes to standard output.
    EXPECT_NE(run.out.find("Projects compared: 2 (1 with figures)"), std::string::npos);
}

TEST(CompareCommand, TheTeachersPasswordOpensOnlyTheProjectsItLocks) {
    TestDir dir;
    const std::string mine = dir.file("mine.mdb");
    const std::string theirs = dir.file("theirs.mdb");
    std::filesystem::copy_file(classProjectFiles()[0], mine);
    std::filesystem::copy_file(classProjectFiles()[1], theirs);
    {
        Database db = Database::OpenDatabase(mine);
        setTeacherPassword(db, "sheepdog");
        Database other = Database::OpenDatabase(theirs);
        setTeacherPassword(other, "collie");
    }
    // "sheepdog" unlocks only mine. The teacher-only columns of theirs read "locked", and the
    // password never appears in the messages.
    const CliRun run = cliWithInput({"compare", mine, theirs, "--teacher"}, "sheepdog\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::vector<std::string>> csv = parseCsv(run.out);
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_NE(cell(csv, 1, "Realised accuracy of the index"), "locked");
    EXPECT_FALSE(cell(csv, 1, "Realised accuracy of the index").empty());
    EXPECT_EQ(cell(csv, 2, "Index trend, true values ($ a year)"), "locked");
    EXPECT_EQ(cell(csv, 2, "Realised accuracy of the index"), "locked");
    EXPECT_EQ(run.errors.find("sheepdog"), std::string::npos);

    // With --teacher and empty standard input there is no password, so compare fails with status
    // 1.
    const CliRun withoutPassword = cliWithInput({"compare", mine, theirs, "--teacher"}, "");
    EXPECT_EQ(withoutPassword.status, 1);
    EXPECT_NE(withoutPassword.errors.find("no teacher's password was given"), std::string::npos);
}

TEST(CompareCommand, RefusesToWriteOverAProjectOrToRunWithoutOne) {
    TestDir dir;
    const std::string project = dir.file("student.mdb");
    std::filesystem::copy_file(classProjectFiles()[1], project);
    const std::string before = readFile(project);
    // An --out path that is one of the projects given is refused with status 1, and the project's
    // bytes stay as they were.
    const CliRun over = cli({"compare", classProjectFiles()[0], project, "--out", project});
    EXPECT_EQ(over.status, 1);
    EXPECT_NE(over.errors.find("is the project itself"), std::string::npos);
    EXPECT_EQ(readFile(project), before);
    const CliRun none = cli({"compare"});
    // compare with no files is a usage error, and the usage text includes compare's help line.
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.errors.find("  compare FILE... "), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::testing
