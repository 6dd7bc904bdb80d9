/*
 * Tests the replicate command, which runs one project once per seed in a range and writes a
 * summary CSV with one row per year. The main test dumps the sheep, archive and report tables row
 * by row to compare a kept run with a plain simulate under the same seed and policy. It then
 * checks the summary's heading, replicate count and bounds. The other tests check that bad lines
 * are usage errors with exit 2 and that failed runs leave no summary.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/csv.h"
#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

using testing::cli;
using testing::CliRun;

class ReplicateCommandTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return dir.file(name); }

    // Two flocks, each founded with 2 rams and 20 ewes, starting in 2001.
    std::string newProject(const std::string& name) {
        const std::string path = file(name);
        EXPECT_EQ(cli({"new", path, "--year", "2001", "--flock", "1=2,20,0,0", "--flock", "2=2,20,0,0", "--seed", "3"})
                      .status,
                  0);
        return path;
    }

    // Rows are ordered by their first two columns and joined with bars, so two databases give
    // equal text only when these five tables hold the same values.
    static std::string tableRows(const std::string& path) {
        Database db = Database::OpenReadOnly(path);
        std::string text;
        for (const char* table : {"Rams", "Ewes", "RamArchive", "EweArchive", "ReportArchive"}) {
            Recordset rs = db.OpenRecordset(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2");
            for (; !rs.eof(); rs.MoveNext()) {
                for (std::size_t c = 0; c < rs.columns().size(); ++c) text += rs.field(c).toText() + "|";
                text += "\n";
            }
        }
        return text;
    }

    testing::TestDir dir;
};

// Eleven periods with auto-mating, and each flock culled at random down to 2 rams, 15 ewes, 2 ram
// lambs and 5 ewe lambs.
const std::vector<std::string> kPolicy = {"--periods", "11", "--auto-mate", "on", "--keep",
                                          "rams=2,ewes=15,ram-lambs=2,ewe-lambs=5", "--by", "random"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Each kept run is exactly what simulate makes with the same seed, and the summary holds one
// row a year with the mean and SD over the runs of every measure.
TEST_F(ReplicateCommandTest, RunsEachSeedAsSimulateWouldAndSummarisesByYear) {
    const std::string start = newProject("start.mdb");
    const std::string startBytes = testing::readFile(start);
    const std::string runs = file("runs");
    const CliRun run =
        cli(with({"replicate", start, "--seeds", "4-6", "--out", file("summary.csv"), "--keep-runs", runs}, kPolicy));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(testing::readFile(start), startBytes) << "the project named is only read";

    const std::string alone = file("alone.mdb");
    std::filesystem::copy_file(start, alone);
    // Simulate archives sheep and reports here, so its tables can match what replicate keeps for
    // seed 5.
    ASSERT_EQ(cli(with({"simulate", alone, "--seed", "5", "--archive-sheep", "on", "--archive-reports", "on"}, kPolicy))
                  .status,
              0);
    EXPECT_EQ(tableRows(runs + "/seed-5.mdb"), tableRows(alone));
    // Seed 4 giving different rows shows that the seed, not just the policy, shapes each run.
    EXPECT_NE(tableRows(runs + "/seed-4.mdb"), tableRows(alone));
    EXPECT_TRUE(std::filesystem::exists(runs + "/seed-6.mdb"));

    const auto rows = parseCsv(testing::readFile(file("summary.csv")));
    ASSERT_GE(rows.size(), 3u);
    const std::vector<std::string> heading = {
        "year", "replicates", "true_index_dollars_mean", "true_index_dollars_sd", "estimated_index_dollars_mean",
        "estimated_index_dollars_sd", "lambs_per_lambing_mean", "lambs_per_lambing_sd", "mean_inbreeding_percent_mean",
        "mean_inbreeding_percent_sd", "flock_size_mean", "flock_size_sd", "net_farm_income_dollars_mean",
        "net_farm_income_dollars_sd"};
    EXPECT_EQ(rows[0], heading);
    // Finds a summary row by its year. A missing year returns an empty row, so the size check
    // below fails instead of reading out of range.
    const auto year = [&](const std::string& wanted) {
        for (const auto& row : rows)
            if (row[0] == wanted) return row;
        return std::vector<std::string>{};
    };
    const std::vector<std::string> third = year("2003");
    ASSERT_EQ(third.size(), heading.size()) << "three years run: 2001, 2002 and the start of 2003";
    EXPECT_EQ(third[1], "3");
    // Column 10 is flock_size_mean. Two flocks each kept to at most 2+15+2+5 = 24 sheep give at
    // most 48, and at least 2+15 = 17 adults each give at least 34.
    EXPECT_LE(std::stod(third[10]), 2 * (2 + 15 + 2 + 5)) << "held within the limits in both flocks";
    EXPECT_GE(std::stod(third[10]), 2 * (2 + 15));
    const std::vector<std::string> second = year("2002");
    for (std::size_t column = 2; column < heading.size(); ++column) EXPECT_FALSE(second[column].empty()) << column;
    // Column 6 is lambs_per_lambing_mean. Column 5 is estimated_index_dollars_sd, which is above
    // zero only when the three runs disagree.
    EXPECT_GT(std::stod(second[6]), 1) << "lambs per lambing";
    EXPECT_GT(std::stod(second[5]), 0) << "the runs differ";
}

TEST_F(ReplicateCommandTest, BadCommandLinesAreUsageErrors) {
    const std::string path = newProject("farm.mdb");
    // In turn: no --seeds, no --out, a reversed range, a range that is not numbers, a --checkpoint
    // that replicate does not take, and no project.
    const std::vector<std::vector<std::string>> cases = {
        {"replicate", path, "--out", "-"},
        {"replicate", path, "--seeds", "1-3"},
        {"replicate", path, "--seeds", "3-1", "--out", "-"},
        {"replicate", path, "--seeds", "x", "--out", "-"},
        {"replicate", path, "--seeds", "1-2", "--out", "-", "--checkpoint", "2"},
        {"replicate", "--seeds", "1-2", "--out", "-"},
    };
    for (const auto& args : cases) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_NE(run.errors.find("usage: tarnwick-cli"), std::string::npos);
    }
}

TEST_F(ReplicateCommandTest, ARunThatFailsWritesNoSummary) {
    const std::string missing = file("missing.mdb");
    // The project does not exist, so both seeds fail and the summary file must not be created.
    const CliRun run = cli({"replicate", missing, "--seeds", "1-2", "--out", file("summary.csv")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("2 of 2 runs failed; no summary was written"), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(file("summary.csv")));
}

}  // namespace
}  // namespace tarnwick
