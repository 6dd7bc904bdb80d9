/*
 * Checks the chart tables built from the shared evaluated farm and from flock history. These are
 * genetic and phenotypic trends by birth year, lines per flock, inbreeding, census and income on
 * one time axis, the accuracy scatter and the CSV exports. The file also checks the drawing
 * helpers: line runs, few-sheep rows, axis ranges, ticks, comparison with another project and
 * trend slopes. A ChartTable holds x values, series of optional values aligned with x, and notes
 * and warnings. Expected values are summed sheep by sheep here, not read from the summaries the
 * charts use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "genetics/flock_rules.h"
#include "breeding_views/farm_figures.h"
#include "breeding_views/trend_charts.h"
#include "base/day_number.h"
#include "evaluated_farm.h"

namespace tarnwick::testing {
namespace {

// The sheep of each birth year and the mean of a value over those that have it, summed here
// sheep by sheep rather than through the summaries the charts are drawn from. flockID 0: all.
struct YearMean {
    // sheep counts every sheep of the year, while withValue counts only those with a value and is
    // the divisor of mean(), so a year where none had one gives NaN (0.0 / 0).
    int sheep = 0;
    int withValue = 0;
    double sum = 0;
    double mean() const { return sum / withValue; }
};
using ValueOf = std::function<std::optional<double>(int)>;

// Groups sheep by the calendar year of birth, and flockID 0 takes every flock. A year whose sheep
// all lack a value still appears, which is how the phenotypic test finds a year without records.
std::map<int, YearMean> meansByBirthYear(const Evaluation& evaluation, int flockID, const ValueOf& valueOf) {
    std::map<int, YearMean> years;
    for (int i = 0; i < evaluation.size(); ++i) {
        const HeldSheep& sheep = evaluation.sheep(i);
        if (flockID != 0 && sheep.flockID != flockID) continue;
        YearMean& year = years[calendarDate(sheep.birthdate).year];
        ++year.sheep;
        if (const std::optional<double> value = valueOf(i)) {
            ++year.withValue;
            year.sum += *value;
        }
    }
    return years;
}

// Captures the evaluation by reference, so the function must not outlive it; evaluatedFarm's
// evaluation is static.
ValueOf ebvOf(const Evaluation& evaluation, int trait) {
    return [&evaluation, trait](int i) { return evaluation.results[static_cast<std::size_t>(i)].ebv[trait]; };
}

// The correlation of x and y and the regression of y on x, by the textbook sums.
std::pair<double, double> correlationAndRegression(const std::vector<double>& x, const std::vector<double>& y) {
    // With n points, the covariance term is n·Σxy − Σx·Σy. Dividing it by the root of both
    // variance terms gives the correlation; dividing by x's alone gives the slope. For x = {0,1,2}
    // and y = {0,2,4}: 30 − 18 = 12, x's term is 15 − 9 = 6, so the slope is 2, and r = 12 /
    // √(6·24) = 1.
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
        sxy += x[i] * y[i];
    }
    const double covariance = n * sxy - sx * sy;
    return {covariance / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy)), covariance / (n * sxx - sx * sx)};
}

// Absolute tolerance for comparing the charts' means with the sums made here, which add in a
// different order.
constexpr double kClose = 1e-9;

std::vector<std::string> namesOf(const ChartTable& table) {
    std::vector<std::string> names;
    for (const ChartSeries& series : table.series) names.push_back(series.name);
    return names;
}

// For each birth year, the first series is the mean EBV and the last is the count of sheep born;
// with true values, a middle series holds their mean. The counts are not drawn, so one or two
// series are drawn.
TEST(TrendCharts, TheGeneticTrendIsTheMeanOfEachBirthYear) {
    const Evaluation& evaluation = evaluatedFarm();
    const std::map<int, YearMean> ebvs = meansByBirthYear(evaluation, 0, ebvOf(evaluation, kWeaningWeight));
    const std::map<int, YearMean> trueValues = meansByBirthYear(evaluation, 0, [&](int i) {
        return std::optional<double>(evaluation.sheep(i).trueBreedingValue[kWeaningWeight]);
    });
    for (const bool withTrueValues : {false, true}) {
        const ChartTable table = geneticTrend(evaluation, kWeaningWeight, {}, withTrueValues);
        ASSERT_EQ(table.rowCount(), static_cast<int>(ebvs.size()));
        const std::vector<std::string> names =
            withTrueValues ? std::vector<std::string>{"Mean EBV", "Mean true breeding value", "Sheep born"}
                           : std::vector<std::string>{"Mean EBV", "Sheep born"};
        EXPECT_EQ(namesOf(table), names);
        EXPECT_EQ(table.drawnSeries().size(), withTrueValues ? 2u : 1u);
        std::size_t row = 0;
        for (const auto& [year, ebv] : ebvs) {
            EXPECT_EQ(table.x[row], year);
            EXPECT_NEAR(*table.series[0].values[row], ebv.mean(), kClose) << year;
            EXPECT_EQ(table.series.back().values[row], ebv.sheep) << year;
            if (withTrueValues) {
                EXPECT_NEAR(*table.series[1].values[row], trueValues.at(year).mean(), kClose) << year;
            }
            ++row;
        }
    }
    // kIndexTrend in the trait's place charts the selection index, whose axis is in dollars.
    const ChartTable index = geneticTrend(evaluation, kIndexTrend, {}, false);
    const std::map<int, YearMean> indexes = meansByBirthYear(evaluation, 0, [&](int i) {
        return std::optional<double>(evaluation.results[static_cast<std::size_t>(i)].index);
    });
    EXPECT_NEAR(*index.series[0].values.back(), indexes.rbegin()->second.mean(), kClose);
    EXPECT_EQ(index.yHeading, "Mean breeding value ($)");

    // The notes under the chart in the person's currency and decimal separator; the table as it was.
    Conventions euro;
    euro.currency = "EUR ";
    euro.decimalPoint = ',';
    euro.thousandsSeparator = ' ';
    for (const int trait : {kIndexTrend, static_cast<int>(kWeaningWeight)}) {
        const ChartTable plain = geneticTrend(evaluation, trait, {}, true);
        const ChartTable theirs = geneticTrend(evaluation, trait, {}, true, Units{UnitSystem::Metric}, euro);
        ASSERT_EQ(theirs.notes.size(), 2u);
        for (std::size_t i = 0; i < theirs.notes.size(); ++i) {
            EXPECT_NE(plain.notes[i].find('.'), std::string::npos) << plain.notes[i];
            EXPECT_EQ(theirs.notes[i].find('.'), std::string::npos) << theirs.notes[i];
            EXPECT_NE(theirs.notes[i].find(','), std::string::npos) << theirs.notes[i];
            EXPECT_EQ(theirs.notes[i].find("EUR ") != std::string::npos, trait == kIndexTrend) << theirs.notes[i];
        }
    }
}

// Each flock gets three series, the first named after the flock with its mean EBV. A birth year in
// which the flock had no sheep is an empty value. So the point count equals the flock's own birth
// years, both with every flock shown and with the flock chosen alone.
TEST(TrendCharts, EachFlockHasItsOwnLinesWithGapsWhereItHadNoLambs) {
    const Evaluation& evaluation = evaluatedFarm();
    const std::vector<int> flocks = flocksOf(evaluation);
    ASSERT_GE(flocks.size(), 2u);
    const ChartTable each = geneticTrend(evaluation, kYearlingWeight, {FlockChoice::Each, 0}, true);
    ASSERT_EQ(each.series.size(), 3 * flocks.size());
    EXPECT_EQ(each.series[0].name, FlockName(flocks[0]) + " mean EBV");
    for (std::size_t f = 0; f < flocks.size(); ++f) {
        const std::map<int, YearMean> ofFlock =
            meansByBirthYear(evaluation, flocks[f], ebvOf(evaluation, kYearlingWeight));
        const ChartTable one = geneticTrend(evaluation, kYearlingWeight, {FlockChoice::One, flocks[f]}, true);
        EXPECT_EQ(one.series[0].pointCount(), static_cast<int>(ofFlock.size()));
        EXPECT_EQ(each.series[3 * f].pointCount(), static_cast<int>(ofFlock.size()));
        for (int row = 0; row < each.rowCount(); ++row) {
            const auto year = ofFlock.find(static_cast<int>(each.x[static_cast<std::size_t>(row)]));
            const std::optional<double>& value = each.series[3 * f].values[static_cast<std::size_t>(row)];
            ASSERT_EQ(value.has_value(), year != ofFlock.end()) << each.x[static_cast<std::size_t>(row)];
            if (value) {
                EXPECT_NEAR(*value, year->second.mean(), kClose);
            }
        }
    }
}

// The second series counts only sheep with a mature-weight record, and the mean is empty for a
// year with none. Inbreeding is charted in percent, the mean fraction times 100.
TEST(TrendCharts, PhenotypesAndInbreedingByBirthYear) {
    const Evaluation& evaluation = evaluatedFarm();
    const std::map<int, YearMean> records = meansByBirthYear(
        evaluation, 0, [&](int i) { return evaluation.sheep(i).shown.value[kMatureWeight]; });
    const ChartTable mature = phenotypicTrend(evaluation, kMatureWeight, {});
    ASSERT_EQ(mature.rowCount(), static_cast<int>(records.size()));
    std::size_t row = 0;
    for (const auto& [year, record] : records) {
        EXPECT_EQ(mature.series[1].values[row], record.withValue) << year;
        ASSERT_EQ(mature.series[0].values[row].has_value(), record.withValue > 0) << year;
        if (record.withValue > 0) {
            EXPECT_NEAR(*mature.series[0].values[row], record.mean(), kClose) << year;
        }
        ++row;
    }
    // The lambs of the last year are not yet old enough for a mature weight.
    EXPECT_FALSE(mature.series[0].values.back());

    const std::map<int, YearMean> inbred = meansByBirthYear(
        evaluation, 0, [&](int i) { return evaluation.analysis.inbreeding[static_cast<std::size_t>(i)]; });
    const ChartTable inbreeding = inbreedingTrend(evaluation.analysis);
    ASSERT_EQ(inbreeding.rowCount(), static_cast<int>(inbred.size()));
    EXPECT_NEAR(*inbreeding.series[0].values.back(), inbred.rbegin()->second.mean() * 100, kClose);
    ASSERT_EQ(inbreeding.notes.size(), 1u);
    EXPECT_NE(inbreeding.notes[0].find("Sheep on the farm: mean inbreeding"), std::string::npos);
}

// Census days and income days merge into one sorted axis: 100, 150, 173, 246. Each series is empty
// on days its source lacks, and an income recorded as missing stays empty. Income is money on the
// second axis. The note's mean uses only reports with a value: (1200 − 50) / 2 = 575.
TEST(TrendCharts, CensusAndIncomeShareOneTimeAxis) {
    FlockHistory history;
    history.census = {{100, 2, 20, 0}, {173, 2, 20, 15}};
    history.incomes = {{150, 1200}, {173, -50}, {246, std::nullopt}};
    history.notes = {"Something is missing."};
    const ChartTable table = censusAndIncome(history);
    EXPECT_EQ(table.x, (std::vector<double>{100, 150, 173, 246}));
    EXPECT_EQ(namesOf(table), (std::vector<std::string>{"Rams", "Ewes", "Lambs", "Net farm income"}));
    EXPECT_EQ(table.series[2].values, (std::vector<std::optional<double>>{0, std::nullopt, 15, std::nullopt}));
    EXPECT_EQ(table.series[3].values, (std::vector<std::optional<double>>{std::nullopt, 1200, -50, std::nullopt}));
    EXPECT_EQ(table.series[3].axis, 1);
    EXPECT_EQ(table.series[3].key, series_key::NetFarmIncome);
    EXPECT_TRUE(table.series[3].money);
    EXPECT_EQ(table.warnings, history.notes);
    EXPECT_EQ(table.notes, (std::vector<std::string>{"Net farm income of the last archived report (" + formatDate(173) +
                                                     "): -$50.00; mean of 2 archived reports: $575.00"}));
    // Day-first conventions change the note's date and money: minus sign, then currency, then
    // digits with a comma decimal.
    Conventions dayFirst;
    dayFirst.dateOrder = DateOrder::DayFirst;
    dayFirst.currency = "NZ$";
    dayFirst.decimalPoint = ',';
    EXPECT_EQ(censusAndIncome(history, dayFirst).notes,
              (std::vector<std::string>{"Net farm income of the last archived report (" + dayFirst.date(173) +
                                        "): -NZ$50,00; mean of 2 archived reports: NZ$575,00"}));

    // The CSV heads the x column Date and leaves a missing value as an empty cell.
    const CsvTable csv = chartCsv(table);
    EXPECT_EQ(csv.headings, (std::vector<std::string>{"Date", "Rams", "Ewes", "Lambs", "Net farm income"}));
    ASSERT_EQ(csv.rows.size(), 4u);
    EXPECT_EQ(csv.rows[1], (std::vector<std::string>{formatDate(150), "", "", "", "1200"}));
}

// The newest birth year's scatter holds one point per sheep born that year. Its correlation and
// regression must equal those of true values on EBVs computed here, and the summary ends with the
// sheep count. A default cohort is the sheep on the farm, paired by index and trueIndex.
TEST(TrendCharts, TheScatterMeasuresTheCohortChosen) {
    const Evaluation& evaluation = evaluatedFarm();
    const int lastYear = birthYearsOf(evaluation).back();
    std::vector<int> cohort;
    for (int i = 0; i < evaluation.size(); ++i)
        if (calendarDate(evaluation.sheep(i).birthdate).year == lastYear) cohort.push_back(i);
    const AccuracyScatter scatter = accuracyScatter(evaluation, kWeaningWeight, {Cohort::BornIn, lastYear});
    std::vector<double> ebvs, trueValues;
    for (const int i : cohort) {
        ebvs.push_back(evaluation.results[static_cast<std::size_t>(i)].ebv[kWeaningWeight]);
        trueValues.push_back(evaluation.sheep(i).trueBreedingValue[kWeaningWeight]);
    }
    const auto [correlation, regression] = correlationAndRegression(ebvs, trueValues);
    EXPECT_EQ(scatter.sheepIDs.size(), cohort.size());
    ASSERT_TRUE(scatter.accuracy.correlation && scatter.accuracy.regression);
    EXPECT_NEAR(*scatter.accuracy.correlation, correlation, kClose);
    EXPECT_NEAR(*scatter.accuracy.regression, regression, kClose);
    EXPECT_NE(scatter.summary().find(std::to_string(cohort.size()) + " sheep)"), std::string::npos);

    const AccuracyScatter onFarm = accuracyScatter(evaluation, kIndexTrend, {});
    EXPECT_EQ(onFarm.sheepIDs.size(), sheepOnFarm(evaluation.analysis).size());
    std::vector<double> indexes, trueIndexes;
    for (int i = 0; i < evaluation.size(); ++i)
        if (evaluation.sheep(i).onFarm()) {
            indexes.push_back(evaluation.results[static_cast<std::size_t>(i)].index);
            trueIndexes.push_back(trueIndex(evaluation, i));
        }
    ASSERT_TRUE(onFarm.accuracy.correlation);
    EXPECT_NEAR(*onFarm.accuracy.correlation, correlationAndRegression(indexes, trueIndexes).first, kClose);
    EXPECT_EQ(scatterCsv(onFarm).rows.size(), onFarm.sheepIDs.size());
}

// The long CSV has seven columns in every row. It must hold a mean-index row per birth year for
// all flocks and a row for every evaluated sheep, identified by SheepID.
TEST(TrendCharts, TheLongCsvHoldsEveryChartAndEverySheep) {
    const Evaluation& evaluation = evaluatedFarm();
    FlockHistory history;
    history.census = {{100, 2, 20, 0}};
    const std::vector<std::vector<std::string>> rows = parseCsv(csvText(trendsLongCsv(evaluation, history, true)));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Chart", "Flock", "BirthYear", "Date", "SheepID", "Series", "Value"}));
    std::map<std::string, int> perChart;
    int indexMeans = 0;
    std::set<std::string> sheep;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 7u);
        ++perChart[rows[i][0]];
        if (rows[i][0] == "Genetic trend" && rows[i][1] == "All flocks" &&
            rows[i][5] == "Selection index: Mean EBV")
            ++indexMeans;
        if (!rows[i][4].empty()) sheep.insert(rows[i][4]);
    }
    EXPECT_EQ(indexMeans, static_cast<int>(birthYearsOf(evaluation).size()));
    // One census point with no income gives three rows: rams, ewes and lambs.
    EXPECT_EQ(perChart["Flock and net farm income"], 3);
    // EBV and true value of the five traits, the index and litter size.
    ASSERT_TRUE(evaluation.evaluatesLitterSize);
    EXPECT_EQ(perChart["True and estimated breeding values"], 2 * (kLitterTrend + 1) * evaluation.size());
    EXPECT_EQ(sheep.size(), static_cast<std::size_t>(evaluation.size()));
    EXPECT_GT(perChart["Phenotypic trend"], 0);
    EXPECT_GT(perChart["Inbreeding"], 0);
}

}  // namespace
}  // namespace tarnwick::testing

namespace tarnwick::testing {
namespace {

// Birth years 1995, 1996, then none until 2001, 2002 and 2003; the mean of 2002 is missing
// and 2003 had three lambs.
ChartTable yearsWithAGap() {
    ChartTable table;
    table.x = {1995, 1996, 2001, 2002, 2003};
    table.series = {{"Mean EBV", {1.0, 1.5, 2.0, std::nullopt, 2.5}, 0, true, 3, 1},
                    {"Sheep born", {40.0, 19.0, 55.0, 0.0, 3.0}, 0, false, 0}};
    return table;
}

// On a year axis a line breaks at a missing value (row 3) and at a jump of more than one year
// (1996 to 2001), giving runs {0,1}, {2} and {4}.
TEST(ChartSeriesLogic, LinesStopAtMissingYearsAndMissingValues) {
    ChartTable table = yearsWithAGap();
    EXPECT_EQ(lineRuns(table, table.series[0]), (std::vector<std::vector<int>>{{0, 1}, {2}, {4}}));
    // Dates are not years: only a missing value breaks the line.
    table.xKind = ChartAxisKind::Day;
    EXPECT_EQ(lineRuns(table, table.series[0]), (std::vector<std::vector<int>>{{0, 1, 2}, {4}}));
}

// A row is reported with its count only when its mean exists and the count is low: 19 and 3
// qualify, 40 and 55 do not, and row 3, with no mean, is skipped although its count is 0.
TEST(ChartSeriesLogic, MeansOfFewSheepAreFoundWithTheirNumber) {
    const ChartTable table = yearsWithAGap();
    EXPECT_EQ(fewSheepRows(table, table.series[0]), (std::vector<std::pair<int, int>>{{1, 19}, {4, 3}}));
    EXPECT_TRUE(fewSheepRows(table, table.series[1]).empty()) << "a count has no count of its own";
}

// A range narrower than the least span widens to that span about its middle. 66..67.5 has middle
// 66.75, and 66.75 ± 6.65 gives 60.1..73.4; a wider range, or a least span of zero, is kept as
// given.
TEST(ChartSeriesLogic, AnAxisSpansAtLeastItsLeastSpanAboutTheMiddle) {
    const std::vector<std::tuple<double, double, double, double, double>> cases{
        // low, high, least span, axis low, axis high
        {66, 67.5, 13.3, 60.1, 73.4},  // a pound of noise on 66 lb stays small
        {0, 10, 2, 0, 10},             // a wide range is kept
        {5, 5, 0, 5, 5},               // no least span: left alone
    };
    for (const auto& [low, high, least, axisLow, axisHigh] : cases) {
        const auto [from, to] = proportionateRange(low, high, least);
        EXPECT_NEAR(from, axisLow, 1e-9) << low << ".." << high;
        EXPECT_NEAR(to, axisHigh, 1e-9) << low << ".." << high;
    }
}

TEST(ChartSeriesLogic, ThePhenotypicAxisSpansAFifthOfTheMeanRecord) {
    const ChartTable table = phenotypicTrend(evaluatedFarm(), kWeaningWeight, {});
    double sum = 0;
    // Empty years add 0 here, and pointCount counts only present values, so this is a fifth of the
    // mean over the years that have one.
    for (const std::optional<double>& value : table.series[0].values) sum += value.value_or(0);
    EXPECT_NEAR(table.leastSpan, 0.2 * sum / table.series[0].pointCount(), 1e-9);
    EXPECT_GT(geneticTrend(evaluatedFarm(), kWeaningWeight, {}, false).leastSpan, 0);
}

// The genetic axis spans at least the spread of the sheep's EBVs, litter size (in lambs) as well
// as the weights and the index.
TEST(ChartSeriesLogic, TheGeneticAxisSpansTheSpreadOfTheEbvs) {
    const Evaluation& evaluation = evaluatedFarm();
    ASSERT_TRUE(evaluation.evaluatesLitterSize);
    // The sample standard deviation, dividing by n − 1, over every evaluated sheep; litter EBVs
    // are converted to lambs first.
    const auto spread = [](const std::vector<double>& values) {
        double mean = 0;
        for (const double value : values) mean += value / static_cast<double>(values.size());
        double squares = 0;
        for (const double value : values) squares += (value - mean) * (value - mean);
        return std::sqrt(squares / static_cast<double>(values.size() - 1));
    };
    std::vector<double> litter, weaning;
    for (int i = 0; i < evaluation.size(); ++i) {
        litter.push_back(evaluation.litterSize.inLambs(evaluation.litterSize.ebv[static_cast<std::size_t>(i)]));
        weaning.push_back(evaluation.results[static_cast<std::size_t>(i)].ebv[kWeaningWeight]);
    }
    EXPECT_NEAR(geneticTrend(evaluation, kLitterTrend, {}, false).leastSpan, spread(litter), 1e-9);
    EXPECT_NEAR(geneticTrend(evaluation, kWeaningWeight, {}, false).leastSpan, spread(weaning), 1e-9);
}

TEST(ChartSeriesLogic, MoneyOnTheAxisHasItsSignCurrencyAndThousandsSeparators) {
    Conventions euro;
    euro.currency = "\xE2\x82\xAC";
    euro.decimalPoint = ',';
    euro.thousandsSeparator = ' ';
    // At no decimals, 25300.4 rounds to 25,300 and -1234.6 to -1,235; -0.3 rounds to zero and
    // drops its sign, and grouping reaches millions.
    const std::vector<std::tuple<double, std::string, std::string>> cases{
        {-1000000, "-$1,000,000", "-\xE2\x82\xAC" "1 000 000"},
        {25300.4, "$25,300", "\xE2\x82\xAC" "25 300"},
        {999, "$999", "\xE2\x82\xAC" "999"},
        {-0.3, "$0", "\xE2\x82\xAC" "0"},
        {-1234.6, "-$1,235", "-\xE2\x82\xAC" "1 235"}};
    for (const auto& [dollars, us, european] : cases) {
        EXPECT_EQ(Conventions{}.money(dollars, 0), us);
        EXPECT_EQ(euro.money(dollars, 0), european);
    }
}

// Ticks step by round amounts and cover the range. -2,100,000..150,000 in about six steps uses
// 500,000 steps from -2,500,000 to 500,000, and 0..1 in five uses 0.2; a single value, 3, gets
// 2..4 in steps of 0.5.
TEST(ChartSeriesLogic, TicksAreRoundAndCoverTheRange) {
    EXPECT_EQ(niceTicks(-2100000, 150000, 6),
              (std::vector<double>{-2500000, -2000000, -1500000, -1000000, -500000, 0, 500000}));
    const std::vector<double> fifths = niceTicks(0, 1, 5);
    ASSERT_EQ(fifths.size(), 6u);
    for (std::size_t i = 0; i < fifths.size(); ++i) EXPECT_NEAR(fifths[i], 0.2 * static_cast<double>(i), 1e-12);
    EXPECT_EQ(niceTicks(3, 3, 4), (std::vector<double>{2, 2.5, 3, 3.5, 4})) << "a single value gets a range";
}

// The year plus the part of it already passed: 1 January is whole, 2 July about half, and 31
// December stays below the next year.
TEST(ChartSeriesLogic, DatesBecomeYearsWithTheirFraction) {
    EXPECT_DOUBLE_EQ(fractionalYear(dayNumber(2001, 1, 1)), 2001);
    EXPECT_NEAR(fractionalYear(dayNumber(2001, 7, 2)), 2001.5, 0.002);
    EXPECT_LT(fractionalYear(dayNumber(2004, 12, 31)), 2005);
}

// Spaces become underscores and one underscore joins the parts; an empty trait leaves the chart
// name alone.
TEST(ChartSeriesLogic, ExportNamesNameTheTrait) {
    EXPECT_EQ(chartFileStem("Genetic trend", "Weaning weight"), "Genetic_trend_Weaning_weight");
    EXPECT_EQ(chartFileStem("Inbreeding", ""), "Inbreeding");
}

}  // namespace
}  // namespace tarnwick::testing

namespace tarnwick::testing {
namespace {

// withComparison merges both x sets in order and pads every series with empty values on the other
// table's years. It appends the other's series marked compared, with the file name in brackets.
// The compared mean now points at count series 3, after the own two, and fewSheepRows finds its
// count 10. The other's notes and warnings get the file name as prefix, and the least span becomes
// 3.
TEST(WithComparison, PutsTheOtherProjectsSeriesOnTheYearsOfBoth) {
    ChartTable own;
    own.x = {2001, 2002};
    own.series = {{"Mean EBV", {1.0, 2.0}, 0, true, 3, 1}, {"Sheep born", {30.0, 40.0}, 0, false, 0}};
    own.notes = {"mine"};
    own.leastSpan = 1;
    ChartTable other;
    other.x = {2002, 2003};
    other.series = {{"Mean EBV", {5.0, std::nullopt}, 0, true, 3, 1}, {"Sheep born", {10.0, 12.0}, 0, false, 0}};
    other.notes = {"Trend of the mean EBV since 2002: $1.00 a year"};
    other.warnings = {"gap"};
    other.leastSpan = 3;

    const ChartTable both = withComparison(own, other, "ben.mdb");

    EXPECT_EQ(both.x, (std::vector<double>{2001, 2002, 2003}));
    ASSERT_EQ(both.series.size(), 4u);
    EXPECT_EQ(both.series[0].values, (std::vector<std::optional<double>>{1.0, 2.0, std::nullopt}));
    EXPECT_FALSE(both.series[0].compared);
    EXPECT_EQ(both.series[2].name, "Mean EBV (ben.mdb)");
    EXPECT_TRUE(both.series[2].compared);
    EXPECT_EQ(both.series[2].values, (std::vector<std::optional<double>>{std::nullopt, 5.0, std::nullopt}));
    EXPECT_EQ(both.series[2].countSeries, 3);
    EXPECT_EQ(both.series[3].values, (std::vector<std::optional<double>>{std::nullopt, 10.0, 12.0}));
    EXPECT_EQ(both.notes,
              (std::vector<std::string>{"mine", "ben.mdb: Trend of the mean EBV since 2002: $1.00 a year"}));
    EXPECT_EQ(both.warnings, (std::vector<std::string>{"ben.mdb: gap"}));
    EXPECT_EQ(both.leastSpan, 3);
    EXPECT_EQ(fewSheepRows(both, both.series[2]), (std::vector<std::pair<int, int>>{{1, 10}}));
}

// The least-squares slope over the years from the start year on that have a value, so 1999's 50 is
// ignored. (2000,0), (2001,1), (2003,5) have means 1.33 and 2, Sxy = 8 and Sxx = 14/3, giving
// 12/7. From 2003 there is one point and no slope. centsText prints dollars at two decimals with
// grouping, and -0.004 prints unsigned.
TEST(TrendPerYear, IsTheLeastSquaresSlopeFromTheFirstYearOn) {
    ChartTable table;
    table.x = {1999, 2000, 2001, 2002, 2003};
    const ChartSeries series{"Mean EBV", {50.0, 0.0, 1.0, std::nullopt, 5.0}, 0, true, 3};
    // 2000 to 2003: (0, 0), (1, 1), (3, 5): slope 1.7142857...
    EXPECT_NEAR(*trendPerYear(table, series, 2000), 12.0 / 7.0, 1e-12);
    EXPECT_FALSE(trendPerYear(table, series, 2003));
    EXPECT_EQ(centsText(-1234.567), "-$1,234.57");
    EXPECT_EQ(centsText(-0.004), "$0.00");
    EXPECT_EQ(centsText(1000000), "$1,000,000.00");
}

}  // namespace
}  // namespace tarnwick::testing
