/*
 * Runs the trends command on the forty-period farm and checks where its output goes. The chart
 * tables go out as one CSV, either to the --out file or to standard output. When the CSV takes
 * standard output, the summary lines move to standard error, so standard output is the CSV alone.
 * Bad arguments end with status 2 and the usage text. A file that cannot be written ends with
 * status 1 and leaves no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/csv.h"
#include "cli_run.h"
#include "support/fixture_farm.h"

namespace tarnwick::testing {
namespace {

// Reads in binary so the file and standard output compare byte for byte, line ends included.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TrendsCommand, WritesTheTablesBehindTheChartsAsOneCsv) {
    TestDir dir;
    const std::string file = fortyPeriodFarmFile();
    const std::string out = dir.file("trends.csv");
    const CliRun toFile = cli({"trends", file, "--out", out});
    ASSERT_EQ(toFile.status, 0) << toFile.errors;
    EXPECT_NE(toFile.out.find("Sheep evaluated: "), std::string::npos);
    EXPECT_NE(toFile.out.find("Period ends counted: 41, archived reports: 34"), std::string::npos) << toFile.out;
    const std::vector<std::vector<std::string>> rows = parseCsv(fileText(out));
    ASSERT_GT(rows.size(), 100u);
    EXPECT_EQ(rows[0].front(), "Chart");

    const CliRun toStandardOutput = cli({"trends", file});
    ASSERT_EQ(toStandardOutput.status, 0);
    EXPECT_EQ(toStandardOutput.out, fileText(out));
    EXPECT_NE(toStandardOutput.errors.find("Sheep evaluated: "), std::string::npos);
}

TEST(TrendsCommand, RefusesWhatItCannotDo) {
    TestDir dir;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"trends"}, {"trends", dir.file("a.mdb"), "--traits", "birth"}, {"trends", "a.mdb", "b.mdb"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.errors.find("  trends FILE "), std::string::npos);
    }
    // The parent folder does not exist, so opening the file fails and nothing may be created.
    const std::string unwritable = dir.file("no such folder/trends.csv");
    const CliRun run = cli({"trends", fortyPeriodFarmFile(), "--out", unwritable});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("The trend tables could not be written to the file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(unwritable));
}

}  // namespace
}  // namespace tarnwick::testing
