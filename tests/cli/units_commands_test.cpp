/*
 * Checks that --units metric converts weights, areas and prices per weight in the report, the
 * exported archive, the evaluation and band CSVs, the trends CSV and the ram catalogue. Counts,
 * money and the index stay the same. Every test reads a copy of one three-year farm that is built
 * once per suite. figures cuts a labelled report line into words, number reads one word, and
 * expectConverted allows for the rounding of both shown figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "base/csv.h"
#include "base/units.h"
#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::cli;
using testing::CliRun;

// One project run for three years with auto-mating (reports archived, breeding values with
// spread), shared by the suite; each test works on its own copy.
class UnitsCommandsTest : public ::testing::Test {
protected:
    // The farm is built once and kept in a static directory for the whole suite; each test's
    // constructor copies it, so a test that writes its project never changes what the next test
    // reads.
    static void SetUpTestSuite() {
        made = std::make_unique<testing::TestDir>();
        const std::string file = made->file("farm.mdb");
        const CliRun run = testing::makeThreeYearFarm(file);
        ASSERT_EQ(run.status, 0) << run.errors;
    }
    static void TearDownTestSuite() { made.reset(); }

    // dir is a member and is built before this body runs, so the directory is fresh and copy_file
    // finds no file already there.
    UnitsCommandsTest() { fs::copy_file(made->file("farm.mdb"), project()); }
    std::string project() const { return dir.file("farm.mdb"); }

    // The command's standard output, failing the test when the command fails.
    std::string output(std::vector<std::string> args) const {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 0) << run.errors;
        return run.out;
    }

    static inline std::unique_ptr<testing::TestDir> made;
    testing::TestDir dir;
};

const std::string kPasture = "Native Pasture (bluegrass and white clover)\r\n";

// Removes only the first dollar sign, so "$12.50" reads as 12.5 and "-$3" as -3; std::stod throws
// when what is left does not start with a number.
double number(std::string text) {
    if (const std::size_t dollar = text.find('$'); dollar != std::string::npos) text.erase(dollar, 1);
    return std::stod(text);
}

// The figures of the report's first line that starts with label (which may end in the line
// before it), split at spaces.
std::vector<std::string> figures(const std::string& report, const std::string& label) {
    // A line break must come right before the label, so it matches only at the start of a line and
    // never on the report's first line; kPasture ends in its own line break, so its figures come
    // from the line after the pasture's name.
    const std::size_t at = report.find("\r\n" + label);
    if (at == std::string::npos) return {};
    const std::size_t end = report.find("\r\n", at + 2 + label.size());
    std::string line = report.substr(at + 2 + label.size(), end - at - 2 - label.size());
    std::vector<std::string> words;
    // Words are the runs between spaces, so "  150   $0.87" gives "150" and "$0.87"; after the
    // last word, stop is npos, and the loop ends.
    for (std::size_t start = line.find_first_not_of(' '); start != std::string::npos;
         start = line.find_first_not_of(' ', start)) {
        const std::size_t stop = line.find(' ', start);
        words.push_back(line.substr(start, stop - start));
        start = stop;
    }
    return words;
}

// A shown figure is the stored one converted at the exact factor, within half a unit of the
// last shown digit of each.
void expectConverted(double shown, double imperial, double factor, double imperialStep, double shownStep,
                     const std::string& what) {
    // Both figures were rounded. The imperial one can be off by half its step, which the factor
    // scales, and the metric one by half its own step. For a weight shown to 1 lb and 0.1 kg, the
    // bound is half the factor plus 0.05, and 1e-9 covers floating-point error at the edge.
    EXPECT_NEAR(shown, imperial * factor, imperialStep / 2 * factor + shownStep / 2 + 1e-9) << what;
}

// Every kind of figure the report and its archive show, in both modes. Each report run draws
// its own fleece noise, so the wool and the totals that hold it are compared in the archive.
TEST_F(UnitsCommandsTest, TheReportAndTheArchiveShowEachFigureConverted) {
    struct Case {
        std::string label;  // the line
        std::size_t word;   // which figure on it
        double factor;      // shown per imperial
        double imperialStep, metricStep;
        bool sameInEveryRun = true;
    };
    // A price per pound becomes a price per kilogram by dividing by the kilograms in a pound.
    const double perKg = 1 / kKilogramsPerPound;
    // Tons per acre become tonnes per hectare: tonnes per ton divided by hectares per acre.
    const double tonnesPerHectare = kTonnesPerTon / kHectaresPerAcre;
    const Case cases[] = {
        {"Ewes      ", 1, kKilogramsPerPound, 1, 0.1},   // sheep inventory: final weight
        {"Ewes      ", 2, perKg, 0.01, 0.01},             // its price per pound
        {"Hotel     ", 1, perKg, 0.01, 0.01},             // a lamb price per pound
        {"--Wool Sales Total", 0, kKilogramsPerPound, 1, 0.1, false},
        {kPasture, 0, kHectaresPerAcre, 1, 0.1},      // a pasture's size
        {kPasture, 1, tonnesPerHectare, 0.01, 0.01},  // its hay a year per area
        {"Tons of Hay Sold:", 0, kTonnesPerTon, 1, 0.1},
        {"Grain Purchased (Lactation):", 0, kTonnesPerTon, 0.1, 0.1},
        {"--Net Farm Income", 0, 1, 1, 1, false},         // money is money
        {"--Total Feed Expense:", 0, 1, 1, 1},
    };
    // Without --units, this project's report shows pounds; "--units=imperial" checks the form
    // written with an equals sign.
    const std::string imperial = output({"report", project()});
    const std::string metric = output({"report", project(), "--units", "metric"});
    ASSERT_NE(metric.find("! wt, kg !  $/kg   !"), std::string::npos);
    ASSERT_NE(imperial.find("! wt, lb !  $/lb   !"), std::string::npos);
    EXPECT_NE(output({"report", project(), "--units=imperial"}).find("! wt, lb !  $/lb   !"), std::string::npos);

    ASSERT_EQ(cli({"export-archive", project(), "--out", dir.file("lb.txt")}).status, 0);
    ASSERT_EQ(cli({"export-archive", project(), "--out", dir.file("kg.txt"), "--units", "metric"}).status, 0);
    const std::string archivedImperial = testing::readFile(dir.file("lb.txt"));
    const std::string archivedMetric = testing::readFile(dir.file("kg.txt"));
    ASSERT_NE(archivedMetric.find("! wt, kg !"), std::string::npos);

    for (const auto& [imperialText, metricText, live] :
         {std::tuple{imperial, metric, true}, std::tuple{archivedImperial, archivedMetric, false}}) {
        for (const Case& c : cases) {
            if (live && !c.sameInEveryRun) continue;
            // The metric report renames the hay-sold line, so this is the only label that differs
            // between the two texts.
            const std::string metricLabel = c.label == "Tons of Hay Sold:" ? "Tonnes of Hay Sold:" : c.label;
            const auto lb = figures(imperialText, c.label);
            const auto kg = figures(metricText, metricLabel);
            // figures returns no words when the label is missing, so these assertions stop the
            // test before an index reads past the end.
            ASSERT_GT(lb.size(), c.word) << c.label;
            ASSERT_GT(kg.size(), c.word) << c.label;
            expectConverted(number(kg[c.word]), number(lb[c.word]), c.factor, c.imperialStep, c.metricStep,
                            c.label + " " + lb[c.word] + " -> " + kg[c.word]);
        }
    }
}

// The value of one unit in the last digit of a figure: 0.01 for "1.25".
double lastDigit(const std::string& figure) {
    // For "1.25" the point is at index 1 of 4 characters, which gives 10 to the power -2; a figure
    // with no point, or one that ends in a point, counts in whole units.
    const std::size_t point = figure.find('.');
    return point == std::string::npos ? 1 : std::pow(10.0, -static_cast<double>(figure.size() - point - 1));
}

// The rows of a CSV with its headings, by heading.
struct Csv {
    std::vector<std::vector<std::string>> rows;
    // Row 0 holds the headings, so data row r is rows[r + 1]; an unknown heading gives text that
    // no cell holds, so the comparison fails or number() throws.
    std::string cell(std::size_t row, const std::string& heading) const {
        const auto& headings = rows.front();
        const auto at = std::find(headings.begin(), headings.end(), heading);
        if (at == headings.end()) return "missing " + heading;
        return rows[row + 1][static_cast<std::size_t>(at - headings.begin())];
    }
    std::size_t size() const { return rows.size() - 1; }
};

TEST_F(UnitsCommandsTest, BreedingValuesBandsAndTrendsShowKilograms) {
    // evaluate writes its breeding-value CSV to standard output and the bands to the file after
    // --bands; rows are paired by position.
    const Csv lb{parseCsv(output({"evaluate", project(), "--bands", dir.file("lb-bands.csv")}))};
    const Csv kg{parseCsv(output({"evaluate", project(), "--bands", dir.file("kg-bands.csv"), "--units", "metric"}))};
    ASSERT_EQ(lb.size(), kg.size());
    ASSERT_GT(lb.size(), 20u);
    for (std::size_t row = 0; row < lb.size(); ++row) {
        // Weight columns carry their unit in the heading, and the kilogram figures show one more
        // decimal than the pound figures.
        for (const std::string trait : {"BirthWeight", "WeaningWeight", "FleeceWeight"})
            expectConverted(number(kg.cell(row, trait + "EBV_kg")), number(lb.cell(row, trait + "EBV_lb")),
                            kKilogramsPerPound, 0.001, 0.0001, trait);
        for (const std::string same : {"LitterSizeEBV_lambs", "Index_dollars", "WeaningWeightAccuracy"})
            EXPECT_EQ(kg.cell(row, same), lb.cell(row, same)) << same;
    }

    const Csv lbBands{parseCsv(testing::readFile(dir.file("lb-bands.csv")))};
    const Csv kgBands{parseCsv(testing::readFile(dir.file("kg-bands.csv")))};
    ASSERT_EQ(lbBands.size(), kgBands.size());
    for (std::size_t row = 0; row < lbBands.size(); ++row) {
        expectConverted(number(kgBands.cell(row, "Yearling EBV (kg)")), number(lbBands.cell(row, "Yearling EBV (lb)")),
                        kKilogramsPerPound, 0.01, 0.001, "band");
        EXPECT_EQ(kgBands.cell(row, "Index ($)"), lbBands.cell(row, "Index ($)"));
    }

    const Csv lbTrends{parseCsv(output({"trends", project()}))};
    const Csv kgTrends{parseCsv(output({"trends", project(), "--units", "metric"}))};
    ASSERT_EQ(lbTrends.size(), kgTrends.size());
    int weights = 0;
    for (std::size_t row = 0; row < lbTrends.size(); ++row) {
        const std::string series = lbTrends.cell(row, "Series");
        // A series counts as a weight when its name holds " weight: ", except names ending in
        // "Sheep born" or "Records", which are compared exactly instead; the tolerance comes from
        // the digits each figure shows.
        const bool weight = series.find(" weight: ") != std::string::npos && !series.ends_with("Sheep born") &&
                            !series.ends_with("Records");
        const double shown = number(kgTrends.cell(row, "Value"));
        const double stored = number(lbTrends.cell(row, "Value"));
        if (weight) {
            expectConverted(shown, stored, kKilogramsPerPound, lastDigit(lbTrends.cell(row, "Value")),
                            lastDigit(kgTrends.cell(row, "Value")), series);
            ++weights;
        } else {
            EXPECT_EQ(shown, stored) << series;  // counts, the index, inbreeding, income
        }
    }
    EXPECT_GT(weights, 0);
}

TEST_F(UnitsCommandsTest, TheRamCatalogueNamesItsUnit) {
    const std::string metric = output({"catalogue", project(), "--units", "metric"});
    EXPECT_NE(metric.find("Mature wt (kg)"), std::string::npos);
    EXPECT_EQ(metric.find("(lb)"), std::string::npos);
    EXPECT_NE(output({"catalogue", project()}).find("Mature wt (lb)"), std::string::npos);
}

TEST_F(UnitsCommandsTest, TheProjectsChoiceIsFollowedAndAnOverrideIsNotStored) {
    const std::string metricFarm = dir.file("metric.mdb");
    ASSERT_EQ(cli({"new", metricFarm, "--year", "2001", "--seed", "3", "--units", "metric"}).status, 0);
    EXPECT_NE(output({"report", metricFarm}).find("! wt, kg !"), std::string::npos);
    const std::string before = testing::readFile(metricFarm);
    EXPECT_NE(output({"report", metricFarm, "--units", "imperial"}).find("! wt, lb !"), std::string::npos);
    // The file is unchanged byte for byte, so the imperial override was not written back, and the
    // stored setting below is still metric.
    EXPECT_EQ(testing::readFile(metricFarm), before);
    Database db = Database::OpenReadOnly(metricFarm);
    EXPECT_EQ(db.scalar("SELECT SettingValue FROM ProjectSettings WHERE SettingName = 'Units'").toText(), "metric");
}

// Each bad value is refused, an empty one too, and new creates no file; inbreeding refuses --units
// even with a valid value.
TEST_F(UnitsCommandsTest, AnUnknownUnitIsAUsageError) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"report", project(), "--units", "stone"},
          std::vector<std::string>{"trends", project(), "--units", ""},
          std::vector<std::string>{"new", dir.file("new.mdb"), "--units", "kg"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.errors.find("--units needs metric or imperial"), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(fs::exists(dir.file("new.mdb")));
    EXPECT_EQ(cli({"inbreeding", project(), "--units", "metric"}).status, 2);  // no weights to show
}

}  // namespace
}  // namespace tarnwick
