#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "breeding_views/flock_history.h"
#include "base/conventions.h"
#include "base/csv.h"
#include "base/units.h"
#include "evaluation/evaluation.h"
#include "evaluation/flock_summaries.h"

// The tables behind the Trends charts, built from an evaluation and the farm's history. A
// window draws them, the command line writes them; both read the same numbers.
namespace tarnwick {

// What the trend of a trait follows: one of the five evaluated traits, the index or litter size.
inline constexpr int kIndexTrend = kEvaluatedTraitCount;
inline constexpr int kLitterTrend = kIndexTrend + 1;
// "Birth weight", ..., "Fleece weight", "Selection index", "Litter size".
std::string trendTraitName(int trait);
// "lb" (or "kg"), "$" for the index, "lambs per lambing" for litter size.
std::string trendTraitUnit(int trait, const Units& units = {});

// Which flocks a trend covers: all together, each on its own line, or one flock.
struct FlockChoice {
    enum Kind { All, Each, One };
    Kind kind = All;
    int flockID = 0;  // for One
};

// What a series of a chart is, whatever language its name is shown in.
namespace series_key {
inline constexpr std::string_view MeanEbv = "mean-ebv";
inline constexpr std::string_view MeanTrueValue = "mean-true-value";
inline constexpr std::string_view SheepBorn = "sheep-born";
inline constexpr std::string_view MeanRecord = "mean-record";
inline constexpr std::string_view Records = "records";
inline constexpr std::string_view MeanInbreeding = "mean-inbreeding";
inline constexpr std::string_view InbreedingRate = "inbreeding-rate";
inline constexpr std::string_view Rams = "rams";
inline constexpr std::string_view Ewes = "ewes";
inline constexpr std::string_view Lambs = "lambs";
inline constexpr std::string_view NetFarmIncome = "net-farm-income";
}  // namespace series_key

// One line (or set of points) of a chart and its value on each row of the table.
struct ChartSeries {
    std::string name;  // the legend's text and the CSV heading
    std::vector<std::optional<double>> values;
    int axis = 0;      // 0 the left value axis, 1 the right
    bool drawn = true; // false: a column of the CSV only (a count beside the means)
    int decimals = 3;
    int countSeries = -1;  // the series of the table that counts the sheep behind each value
    bool compared = false;  // of the second project a chart compares, drawn in another style
    // With compared and flockID, which series this is (one of series_key), for code to find it
    // by; the name is for people.
    std::string key;
    int flockID = 0;  // of a trend drawn for each flock on its own line; 0 for all together
    bool money = false;  // dollars, shown with the person's currency symbol

    int pointCount() const;
};

enum class ChartAxisKind { Year, Day, Value };

// The numbers behind one chart: one row per point of its horizontal axis.
struct ChartTable {
    std::string title;
    std::string xHeading;
    ChartAxisKind xKind = ChartAxisKind::Year;
    std::vector<double> x;  // birth year or day number
    std::string yHeading;
    std::string secondYHeading;  // of the right axis, when a series uses it
    std::vector<ChartSeries> series;
    std::vector<std::string> notes;     // written on the chart: figures of the whole farm
    std::vector<std::string> warnings;  // written on the chart: what the numbers leave out
    // The least span of the left axis, so that a small change does not fill the chart.
    double leastSpan = 0;

    int rowCount() const { return static_cast<int>(x.size()); }
    // "2005" or "03/15/2005".
    std::string xText(int row) const;
    std::vector<const ChartSeries*> drawnSeries() const;
};

// Fewer sheep than this behind a value: the chart marks the point and writes the number.
inline constexpr int kFewSheep = 20;

// The rows of a drawn series joined by a line: a run ends at a row with no value and, on a
// year axis, before a year that does not follow the last.
std::vector<std::vector<int>> lineRuns(const ChartTable& table, const ChartSeries& series);
// The rows whose value stands on fewer than kFewSheep sheep, with that number.
std::vector<std::pair<int, int>> fewSheepRows(const ChartTable& table, const ChartSeries& series);
// The axis range of values from low to high, widened about its middle to at least leastSpan.
std::pair<double, double> proportionateRange(double low, double high, double leastSpan);
// Round tick values from at or below low to at or above high, at most `most` steps apart
// by 1, 2 or 5 times a power of ten.
std::vector<double> niceTicks(double low, double high, int most);
// "$1,234.56", "-$12.30": the same to the cent.
std::string centsText(double dollars);
// A day number as a year with its fraction: 1 July 2001 is about 2001.5.
double fractionalYear(int day);
// A file name for a chart's export: "Genetic_trend_Weaning_weight".
std::string chartFileStem(const std::string& chart, const std::string& trait);

// The chart of one project with the same chart of another beside it: the horizontal axis of
// both, the other's series after its own marked as compared and named "<name> (<project>)",
// and the other's notes headed with its name.
ChartTable withComparison(const ChartTable& own, const ChartTable& other, const std::string& project);

// The CSV of a chart's table: the horizontal axis, then every series, drawn or not.
CsvTable chartCsv(const ChartTable& table);

// The flocks that have sheep in the evaluation, in FlockID order.
std::vector<int> flocksOf(const Evaluation& evaluation);

// Mean EBV (and with trueValues the mean true breeding value) of the sheep born each year, a
// weight's in units; the notes under the chart written in the conventions.
ChartTable geneticTrend(const Evaluation& evaluation, int trait, FlockChoice flocks, bool trueValues,
                        const Units& units = {}, const Conventions& conventions = {});
// Mean of the records the program shows, by birth year, in units.
ChartTable phenotypicTrend(const Evaluation& evaluation, int trait, FlockChoice flocks, const Units& units = {});
// Mean inbreeding and the rate of inbreeding per generation by birth year, in percent.
ChartTable inbreedingTrend(const PedigreeAnalysis& analysis);
// Rams, ewes and lambs at each period's end, and the net farm income of the archived reports;
// the note under the chart dated and in money as the conventions write them.
ChartTable censusAndIncome(const FlockHistory& history, const Conventions& conventions = {});

// The sheep whose true and estimated breeding values are compared.
struct Cohort {
    enum Kind { BornIn, OnFarm, All };
    Kind kind = OnFarm;
    int birthYear = 0;  // for BornIn
};
std::string cohortName(const Cohort& cohort);
// The birth years of the evaluated sheep, in order.
std::vector<int> birthYearsOf(const Evaluation& evaluation);

// True against estimated breeding values of one trait (or the index) for a cohort, with the
// realised accuracy and the regression of true on estimated value.
struct AccuracyScatter {
    std::string title;
    std::string xHeading, yHeading;
    std::vector<std::int32_t> sheepIDs;
    std::vector<double> estimated, truth;
    RealisedAccuracy accuracy;
    // "Realised accuracy 0.724, regression 0.981 (812 sheep)"
    std::string summary() const;
};
AccuracyScatter accuracyScatter(const Evaluation& evaluation, int trait, const Cohort& cohort,
                                const Units& units = {});
CsvTable scatterCsv(const AccuracyScatter& scatter);

// Every table behind the charts in one long CSV, one value a row (Chart, Flock, BirthYear,
// Date, SheepID, Series, Value): the trends of all flocks and of each flock, the inbreeding, the
// census and incomes; with trueValues also the mean true values and each sheep's estimated and
// true values (the teacher's chart).
CsvTable trendsLongCsv(const Evaluation& evaluation, const FlockHistory& history, bool trueValues,
                       const Units& units = {});

}  // namespace tarnwick
