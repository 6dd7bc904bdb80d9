#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/conventions.h"
#include "breeding_views/flock_history.h"
#include "breeding_views/trend_charts.h"
#include "evaluation/evaluation.h"

// The few figures that say how a farm's selection went: the trend of the index, the rate of
// inbreeding, how well the EBVs predicted, and what the farm earned. The Trends window writes
// them on its charts, `tarnwick-cli trends` prints them and the class table lists them, all
// from the functions here, so that the three always agree.
namespace tarnwick {

// The least-squares slope of a series against the birth years from fromYear on, in its unit a
// year; none with fewer than two such years.
std::optional<double> trendPerYear(const ChartTable& table, const ChartSeries& series, int fromYear);
// The first birth year of a lamb born on the farm (one with a known dam); the founders' years
// before it would flatten the trend. None when no lamb has been born yet.
std::optional<int> firstYearBornOnFarm(const Evaluation& evaluation);
// "Trend of the mean EBV since 2002: $12.34 a year" for each drawn series of a genetic trend,
// its figure as the conventions write it.
std::vector<std::string> trendNotes(const ChartTable& table, int trait, std::optional<int> fromYear,
                                    const Units& units = {}, const Conventions& conventions = {});

// The net farm income of the archived reports (each of the twelve months up to its date): the
// last and the mean of all that state one.
struct IncomeFigures {
    std::optional<int> lastReportDate;
    std::optional<double> last;
    std::optional<double> mean;
    int reports = 0;
};
IncomeFigures incomeFigures(const FlockHistory& history);
// "Net farm income of the last archived report (12/31/2008): $20,125.00; mean of 8 archived reports: ...",
// its date and amounts as the conventions write them.
std::string incomeNote(const IncomeFigures& income, const Conventions& conventions = {});

struct FarmFigures {
    int sheepOnFarm = 0;
    std::optional<int> trendFromYear;
    std::optional<double> indexTrend;      // $ a year, from the EBVs
    std::optional<double> trueIndexTrend;  // $ a year, from the true values
    std::optional<double> inbreedingRate;  // percent per generation, of the sheep on the farm
    std::optional<double> effectivePopulationSize;
    std::optional<double> realisedAccuracy;  // of the index, sheep on the farm
    IncomeFigures income;
};
FarmFigures farmFigures(const Evaluation& evaluation, const FlockHistory& history);

// The figures as lines of text; the true values' only when trueValues.
std::vector<std::string> farmFigureLines(const FarmFigures& figures, bool trueValues);

}  // namespace tarnwick
