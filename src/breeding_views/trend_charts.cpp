/*
 * Builds the chart tables of the Trends views and their CSV forms. Genetic and phenotypic trends
 * start from birthYearTrends rows. trendTable lays those rows out by birth year, one series per
 * SeriesRecipe for each flock shown, and links each drawn series to its flock's count of sheep.
 * Weights are then rescaled to the chosen unit, and a least axis span is set so that small changes
 * look small. The trend notes come from farm_figures, which calls geneticTrend back for its own
 * figures. The inbreeding chart, the census and income chart, the accuracy scatter and comparisons
 * with another project follow the same ChartTable shape. trendsLongCsv runs every chart and lists
 * each value on a row of its own.
 */
#include "breeding_views/trend_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "base/translatable.h"
#include "breeding_views/farm_figures.h"
#include "genetics/flock_rules.h"
#include "base/day_number.h"
#include "base/numbers.h"

namespace tarnwick {
namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// trendTraitName reads this with .at, so a trait number past kLitterTrend throws std::out_of_range
// rather than reading past the names.
constexpr std::array<const char*, kLitterTrend + 1> kTrendTraitNames = {
    "Birth weight", "Weaning weight", "Yearling weight", "Mature weight", "Fleece weight", "Selection index",
    "Litter size"};

// A kind outside the three cases gives an empty label.
std::string flockLabel(const FlockChoice& flocks) {
    switch (flocks.kind) {
    case FlockChoice::All: return "all flocks";
    case FlockChoice::Each: return "each flock";
    case FlockChoice::One: return FlockName(flocks.flockID);
    }
    return {};
}

// Litter size and the index have fields of their own. Any other trait must be an evaluated weight
// trait, to index meanEbv.
double meanEbvOf(const TrendRow& row, int trait) {
    if (trait == kLitterTrend) return row.meanLitterEbv;
    return trait == kIndexTrend ? row.meanIndex : row.meanEbv[at(trait)];
}

double meanTruthOf(const TrendRow& row, int trait) {
    if (trait == kLitterTrend) return row.meanTrueLitter;
    return trait == kIndexTrend ? row.meanTrueIndex : row.meanTrueBreedingValue[at(trait)];
}

// One sheep's EBV and true value of a trait, the index or litter size (in lambs per lambing).
double sheepEbv(const Evaluation& evaluation, int sheep, int trait) {
    // The litter size EBV is turned into lambs per lambing by inLambs before it is returned.
    if (trait == kLitterTrend) return evaluation.litterSize.inLambs(evaluation.litterSize.ebv[at(sheep)]);
    return trait == kIndexTrend ? evaluation.results[at(sheep)].index : evaluation.results[at(sheep)].ebv[at(trait)];
}

double sheepTruth(const Evaluation& evaluation, int sheep, int trait) {
    const HeldSheep& record = evaluation.sheep(sheep);
    if (trait == kLitterTrend) return evaluation.litterSize.inLambs(record.trueLitterSizeValue);
    return trait == kIndexTrend ? trueIndex(evaluation, sheep) : record.trueBreedingValue[at(trait)];
}

// The rows of a trend split by birth year (and flock, unless all flocks go together), with
// only the chosen flock's when one is chosen.
std::vector<TrendRow> trendRows(const Evaluation& evaluation, const FlockChoice& flocks) {
    // Rows are split by flock unless all flocks go together. One flock still needs the split, so
    // its rows can be picked out by flockID.
    std::vector<TrendRow> rows = birthYearTrends(evaluation, flocks.kind != FlockChoice::All);
    if (flocks.kind == FlockChoice::One)
        std::erase_if(rows, [&flocks](const TrendRow& row) { return row.flockID != flocks.flockID; });
    return rows;
}

// A series' value for a row of the trend table, or none when the row's year and flock have
// no such value.
using RowValue = std::function<std::optional<double>(const TrendRow&)>;
// A recipe with drawn false is a count of sheep or records. It is kept as a series for the CSV and
// the few-sheep marks, but it is not plotted. decimals sets how its values are written as text.
struct SeriesRecipe {
    std::string name;
    RowValue value;
    bool drawn = true;
    int decimals = 3;
};

// The trend table: one row per birth year, and for each flock shown each recipe's series.
ChartTable trendTable(const std::vector<TrendRow>& rows, const FlockChoice& flocks,
                      const std::vector<SeriesRecipe>& recipes) {
    ChartTable table;
    table.xHeading = "Birth year";
    // std::set gives the years in ascending order, which makes the x column sorted and every birth
    // year appear once.
    std::set<int> years;
    std::set<int> flockIDs;
    for (const TrendRow& row : rows) {
        years.insert(row.birthYear);
        flockIDs.insert(row.flockID);
    }
    table.x.assign(years.begin(), years.end());
    std::map<int, std::size_t> rowOfYear;
    for (std::size_t i = 0; i < table.x.size(); ++i) rowOfYear[static_cast<int>(table.x[i])] = i;
    for (const int flockID : flockIDs) {
        const std::string prefix = flocks.kind == FlockChoice::Each ? FlockName(flockID) + " " : "";
        // The flock's count (a recipe not drawn) tells how many sheep stand behind its means.
        const auto count = std::find_if(recipes.begin(), recipes.end(), [](const SeriesRecipe& r) { return !r.drawn; });
        // The count's index is the number of series already made plus its place among the recipes.
        // With the recipes EBV, true and sheep born over two flocks, the first flock's count is at
        // 0 + 2 = 2 and the second's at 3 + 2 = 5.
        const int countSeries =
            count == recipes.end() ? -1 : static_cast<int>(table.series.size() + (count - recipes.begin()));
        for (const SeriesRecipe& recipe : recipes) {
            // Drawn series point at their flock's count; the count series itself gets -1. Values
            // start empty for every year.
            ChartSeries series{prefix + recipe.name, std::vector<std::optional<double>>(years.size()), 0,
                               recipe.drawn, recipe.decimals, recipe.drawn ? countSeries : -1};
            for (const TrendRow& row : rows)
                if (row.flockID == flockID) series.values[rowOfYear[row.birthYear]] = recipe.value(row);
            table.series.push_back(std::move(series));
        }
    }
    return table;
}

SeriesRecipe sheepBornRecipe() {
    // The count is not drawn and is written with 0 decimals.
    return {"sheep born", [](const TrendRow& row) { return std::optional<double>(row.sheep); }, false, 0};
}

// Only an ASCII lower-case letter in the first place is raised, by subtracting 32.
std::string withCapital(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 32);
    return text;
}

// Capitals at the start of every series name of a table that shows all flocks together.
void capitaliseNames(ChartTable& table) {
    for (ChartSeries& series : table.series) series.name = withCapital(series.name);
}

// The least span of a phenotypic trend's axis as a share of its mean: a pound on a 66 lb
// weight is a small change and should look like one.
constexpr double kLeastRecordSpan = 0.2;

// The absolute mean over every value of every drawn series, or 0 when there is none, which then
// gives a least span of 0.
double meanOfDrawn(const ChartTable& table) {
    double sum = 0;
    int values = 0;
    for (const ChartSeries* series : table.drawnSeries())
        for (const std::optional<double>& value : series->values)
            if (value) {
                sum += *value;
                ++values;
            }
    return values ? std::fabs(sum / values) : 0;
}

std::optional<double> percent(std::optional<double> fraction) {
    if (!fraction) return std::nullopt;
    return *fraction * 100;
}

// BornIn compares the calendar year of each sheep's birth date. All takes every sheep in the
// evaluation. OnFarm is left to sheepOnFarm.
std::vector<int> sheepOf(const Evaluation& evaluation, const Cohort& cohort) {
    const PedigreeAnalysis& analysis = evaluation.analysis;
    if (cohort.kind == Cohort::OnFarm) return sheepOnFarm(analysis);
    std::vector<int> chosen;
    for (int i = 0; i < evaluation.size(); ++i)
        if (cohort.kind == Cohort::All || calendarDate(evaluation.sheep(i).birthdate).year == cohort.birthYear)
            chosen.push_back(i);
    return chosen;
}

// Long CSV rows: one per value of a chart table.
class LongCsv {
public:
    // Each row fills only the columns that apply: chart rows leave SheepID empty, and per-sheep
    // rows leave Date empty.
    LongCsv() { table_.headings = {"Chart", "Flock", "BirthYear", "Date", "SheepID", "Series", "Value"}; }

    void add(const ChartTable& chart, const std::string& chartName, const std::string& flock,
             const std::string& seriesPrefix) {
        for (int row = 0; row < chart.rowCount(); ++row) {
            // A year axis fills BirthYear and a day axis fills Date. A value axis leaves both
            // empty.
            const std::string year = chart.xKind == ChartAxisKind::Year ? chart.xText(row) : "";
            const std::string date = chart.xKind == ChartAxisKind::Day ? chart.xText(row) : "";
            // Every series, drawn or not, gives one row per row that holds a value. seriesPrefix
            // separates traits in a shared chart name.
            for (const ChartSeries& series : chart.series)
                if (const std::optional<double>& value = series.values[at(row)])
                    table_.rows.push_back({chartName, flock, year, date, "", seriesPrefix + series.name,
                                           fixedText(*value, series.decimals)});
        }
    }

    // Each sheep gives two rows for the trait, its EBV and its true value. Weights are scaled to
    // the unit, while the index and litter size keep their own scale.
    void addSheep(const Evaluation& evaluation, int sheep, int trait, const Units& units) {
        const HeldSheep& record = evaluation.sheep(sheep);
        const std::string name = trendTraitName(trait);
        const bool weight = trait < kEvaluatedTraitCount;
        const double scale = weight ? units.weight(1) : 1;
        const int decimals = weight ? units.weightDecimals(3) : 3;
        const double ebv = sheepEbv(evaluation, sheep, trait) * scale;
        const double truth = sheepTruth(evaluation, sheep, trait) * scale;
        for (const auto& [series, value] :
             {std::pair{name + ": EBV", ebv}, std::pair{name + ": true breeding value", truth}})
            table_.rows.push_back({"True and estimated breeding values", FlockName(record.flockID),
                                   std::to_string(calendarDate(record.birthdate).year), "", std::to_string(record.id),
                                   series, fixedText(value, decimals)});
    }

    // The table is moved out, so take should be called once, after the last add.
    CsvTable take() { return std::move(table_); }

private:
    CsvTable table_;
};

}  // namespace

std::string trendTraitName(int trait) { return kTrendTraitNames.at(at(trait)); }

std::string trendTraitUnit(int trait, const Units& units) {
    if (trait == kLitterTrend) return "lambs per lambing";
    // Litter size and the index have fixed units; every other trait is a weight in the chosen
    // unit.
    return trait == kIndexTrend ? "$" : units.weightUnit();
}

int ChartSeries::pointCount() const {
    return static_cast<int>(
        std::count_if(values.begin(), values.end(), [](const auto& value) { return value.has_value(); }));
}

std::string ChartTable::xText(int row) const {
    const double value = x[at(row)];
    switch (xKind) {
    case ChartAxisKind::Year: return std::to_string(static_cast<int>(value));
    case ChartAxisKind::Day: return formatDate(static_cast<int>(value));
    case ChartAxisKind::Value: return shortestText(value);
    }
    return {};
}

// The pointers point into this table's series vector, so they hold only while that vector is left
// unchanged.
std::vector<const ChartSeries*> ChartTable::drawnSeries() const {
    std::vector<const ChartSeries*> drawn;
    for (const ChartSeries& one : series)
        if (one.drawn) drawn.push_back(&one);
    return drawn;
}

// A run ends at a row without a value and, on a year axis, where a year is skipped. Years 2001,
// 2002 and 2004, all with values, give the runs {0, 1} and {2}, so no line crosses 2003.
std::vector<std::vector<int>> lineRuns(const ChartTable& table, const ChartSeries& series) {
    std::vector<std::vector<int>> runs;
    bool joined = false;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!series.values[at(row)]) {
            joined = false;
            continue;
        }
        const bool yearMissed = table.xKind == ChartAxisKind::Year && row > 0 && table.x[at(row)] - table.x[at(row - 1)] > 1;
        if (!joined || yearMissed) runs.emplace_back();
        runs.back().push_back(row);
        joined = true;
    }
    return runs;
}

std::vector<std::pair<int, int>> fewSheepRows(const ChartTable& table, const ChartSeries& series) {
    std::vector<std::pair<int, int>> few;
    // A series without a linked count cannot be marked. Otherwise each row with both a value and a
    // count below kFewSheep is given, with that count.
    if (series.countSeries < 0) return few;
    const ChartSeries& counts = table.series[at(series.countSeries)];
    for (int row = 0; row < table.rowCount(); ++row) {
        const std::optional<double>& count = counts.values[at(row)];
        if (series.values[at(row)] && count && *count < kFewSheep) few.emplace_back(row, static_cast<int>(*count));
    }
    return few;
}

// A range narrower than leastSpan is widened about its middle. With 10 to 10.5 and a least span of
// 2, it becomes 9.25 to 11.25.
std::pair<double, double> proportionateRange(double low, double high, double leastSpan) {
    if (high - low >= leastSpan) return {low, high};
    const double middle = (low + high) / 2;
    return {middle - leastSpan / 2, middle + leastSpan / 2};
}

std::vector<double> niceTicks(double low, double high, int most) {
    // An empty or inverted range is widened by 1 on each side, so the step below is positive.
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    // The rough step is rounded up to 1, 2, 5 or 10 times a power of ten. From 0 to 7 with at most
    // 5 ticks, rough is 1.4 and power is 1, so the step is 2. The ticks are then 0, 2, 4, 6 and 8:
    // the first is at or below low and the last at or above high.
    const double rough = (high - low) / std::max(1, most);
    const double power = std::pow(10, std::floor(std::log10(rough)));
    double step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    std::vector<double> ticks;
    // Each tick a whole number of steps, so that no rounding error piles up.
    for (double steps = std::floor(low / step);; ++steps) {
        const double tick = steps * step;
        // Step zero is written as 0 so that a negative start does not give a tick of −0.
        ticks.push_back(steps == 0 ? 0 : tick);
        if (tick >= high) break;
    }
    return ticks;
}

namespace {

// "1,234,567" of a whole number of at least 0.
std::string groupedDigits(long long whole) {
    const std::string digits = std::to_string(whole);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it. For 1234567
        // that is before positions 1 and 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string moneyText(double dollars) {
    // Rounds to whole dollars. The minus sign is kept only when the rounded amount is not zero, so
    // −0.4 is written "$0".
    const long long whole = std::llround(std::fabs(dollars));
    return (dollars < 0 && whole != 0 ? "-$" : "$") + groupedDigits(whole);
}

std::string centsText(double dollars) {
    // Works in whole cents to avoid rounding the two parts apart. −1234.5 gives 123450 cents,
    // written "-$1,234.50", and 0.05 is written "$0.05".
    const long long cents = std::llround(std::fabs(dollars) * 100);
    const std::string fraction = (cents % 100 < 10 ? ".0" : ".") + std::to_string(cents % 100);
    return (dollars < 0 && cents != 0 ? "-$" : "$") + groupedDigits(cents / 100) + fraction;
}

double fractionalYear(int day) {
    const CalendarDate date = calendarDate(day);
    const int newYear = dayNumber(date.year, 1, 1);
    // The year length comes from the calendar, so leap years divide by 366. The 182nd day after
    // New Year in a 365-day year gives the year plus 182/365.
    const int yearLength = dayNumber(date.year + 1, 1, 1) - newYear;
    return date.year + static_cast<double>(day - newYear) / yearLength;
}

std::string chartFileStem(const std::string& chart, const std::string& trait) {
    std::string stem = trait.empty() ? chart : chart + " " + trait;
    // Spaces become underscores; no other character is changed.
    std::replace(stem.begin(), stem.end(), ' ', '_');
    return stem;
}

ChartTable withComparison(const ChartTable& own, const ChartTable& other, const std::string& project) {
    ChartTable both = own;
    // The two x columns are merged, sorted and without repeats, so a year present in only one
    // table still gets its own row.
    std::set<double> xs(own.x.begin(), own.x.end());
    xs.insert(other.x.begin(), other.x.end());
    both.x.assign(xs.begin(), xs.end());
    const auto rowOf = [&both](double x) {
        // Every x of either table is in both.x, so lower_bound finds its exact row.
        return static_cast<std::size_t>(std::lower_bound(both.x.begin(), both.x.end(), x) - both.x.begin());
    };
    const auto spread = [&](const ChartTable& table, ChartSeries series) {
        std::vector<std::optional<double>> values(both.x.size());
        for (int row = 0; row < table.rowCount(); ++row) values[rowOf(table.x[at(row)])] = series.values[at(row)];
        series.values = std::move(values);
        return series;
    };
    both.series.clear();
    for (const ChartSeries& series : own.series) both.series.push_back(spread(own, series));
    // The compared project's series come after the own ones, so their count links move up by the
    // own series count.
    const int offset = static_cast<int>(own.series.size());
    for (const ChartSeries& series : other.series) {
        ChartSeries theirs = spread(other, series);
        theirs.name += " (" + project + ")";
        theirs.compared = true;
        if (theirs.countSeries >= 0) theirs.countSeries += offset;
        both.series.push_back(std::move(theirs));
    }
    for (const std::string& note : other.notes) both.notes.push_back(project + ": " + note);
    for (const std::string& warning : other.warnings) both.warnings.push_back(project + ": " + warning);
    // The wider least span is kept, so neither project's changes are drawn larger than they would
    // be alone.
    both.leastSpan = std::max(own.leastSpan, other.leastSpan);
    return both;
}

// One column per series, drawn or not, and an empty cell wherever a series has no value in that
// row.
CsvTable chartCsv(const ChartTable& table) {
    CsvTable csv;
    csv.headings.push_back(table.xHeading);
    for (const ChartSeries& series : table.series) csv.headings.push_back(series.name);
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<std::string> cells{table.xText(row)};
        for (const ChartSeries& series : table.series) {
            const std::optional<double>& value = series.values[at(row)];
            cells.push_back(value ? fixedText(*value, series.decimals) : std::string());
        }
        csv.rows.push_back(std::move(cells));
    }
    return csv;
}

std::vector<int> flocksOf(const Evaluation& evaluation) {
    std::set<int> flocks;
    for (const HeldSheep& sheep : evaluation.analysis.sheep) flocks.insert(sheep.flockID);
    return {flocks.begin(), flocks.end()};
}

namespace {

// The standard deviation of the sheep's EBVs of a trait (or index): the least span of its
// trend's axis, so that means moving less than sheep differ look small.
double spreadOfEbvs(const Evaluation& evaluation, int trait) {
    // The sample standard deviation over every sheep in results, whatever flocks the chart shows.
    // Fewer than two sheep give 0, and the max keeps rounding from making the variance negative.
    if (evaluation.results.size() < 2) return 0;
    double sum = 0, squares = 0;
    for (int sheep = 0; sheep < static_cast<int>(evaluation.results.size()); ++sheep) {
        const double value = sheepEbv(evaluation, sheep, trait);
        sum += value;
        squares += value * value;
    }
    const double n = static_cast<double>(evaluation.results.size());
    return std::sqrt(std::max(0.0, (squares - sum * sum / n) / (n - 1)));
}

}  // namespace

namespace {

// The drawn series of a weight's chart (means, not counts of sheep) in units, to the finer
// decimals a kilogram needs.
void showWeights(ChartTable& table, const Units& units) {
    // Only drawn series are scaled, so the counts of sheep and records keep their whole numbers.
    const double scale = units.weight(1);
    for (ChartSeries& series : table.series) {
        if (!series.drawn) continue;
        for (std::optional<double>& value : series.values)
            if (value) *value *= scale;
        series.decimals = units.weightDecimals(series.decimals);
    }
}

}  // namespace

ChartTable geneticTrend(const Evaluation& evaluation, int trait, FlockChoice flocks, bool trueValues,
                        const Units& units) {
    // The series order is mean EBV, then the mean true value when asked for, then the count.
    // farmFigures reads series 0 and 1 by that order.
    std::vector<SeriesRecipe> recipes{{"mean EBV", [trait](const TrendRow& row) {
                                           return std::optional<double>(meanEbvOf(row, trait));
                                       }}};
    if (trueValues)
        recipes.push_back({"mean true breeding value",
                           [trait](const TrendRow& row) { return std::optional<double>(meanTruthOf(row, trait)); }});
    recipes.push_back(sheepBornRecipe());
    ChartTable table = trendTable(trendRows(evaluation, flocks), flocks, recipes);
    // Names are capitalised except with each flock shown, where a flock name already starts them.
    if (flocks.kind != FlockChoice::Each) capitaliseNames(table);
    const bool weight = trait < kEvaluatedTraitCount;
    if (weight) showWeights(table, units);
    table.title = "Genetic trend of " + trendTraitName(trait) + " (" + flockLabel(flocks) + ")";
    table.yHeading = "Mean breeding value (" + trendTraitUnit(trait, units) + ")";
    // The least span is scaled by the same factor as the values, so it stays in the chart's unit.
    table.leastSpan = spreadOfEbvs(evaluation, trait) * (weight ? units.weight(1) : 1);
    table.notes = trendNotes(table, trait, firstYearBornOnFarm(evaluation), units);
    return table;
}

ChartTable phenotypicTrend(const Evaluation& evaluation, int trait, FlockChoice flocks, const Units& units) {
    // Only evaluated weight traits have records, so a higher trait number is shown as the last
    // weight trait.
    const int shown = std::min(trait, kEvaluatedTraitCount - 1);
    const std::vector<SeriesRecipe> recipes{
        {"mean record",
         [shown](const TrendRow& row) {
             // A year with no records of the trait has no mean, leaving a gap instead of a zero.
             return row.records[at(shown)] > 0 ? std::optional<double>(row.meanRecord[at(shown)]) : std::nullopt;
         },
         true, 2},
        {"records", [shown](const TrendRow& row) { return std::optional<double>(row.records[at(shown)]); }, false, 0},
    };
    ChartTable table = trendTable(trendRows(evaluation, flocks), flocks, recipes);
    if (flocks.kind != FlockChoice::Each) capitaliseNames(table);
    showWeights(table, units);
    table.title = "Phenotypic trend of " + trendTraitName(shown) + " (" + flockLabel(flocks) + ")";
    table.yHeading = "Mean record (" + units.weightUnit() + ")";
    // The axis spans at least a fifth of the mean record. A 66 lb mean gives at least 13.2 lb.
    table.leastSpan = kLeastRecordSpan * meanOfDrawn(table);
    return table;
}

ChartTable inbreedingTrend(const PedigreeAnalysis& analysis) {
    const InbreedingSummary summary = summariseInbreeding(analysis);
    ChartTable table;
    table.title = "Inbreeding by birth year";
    table.xHeading = "Birth year";
    table.yHeading = "Percent";
    ChartSeries mean{"Mean inbreeding (%)", {}, 0, true, 3};
    ChartSeries rate{"Rate of inbreeding per generation (%)", {}, 0, true, 3};
    ChartSeries born{"Sheep born", {}, 0, false, 0};
    for (const BirthYearInbreeding& year : summary.byBirthYear) {
        table.x.push_back(year.birthYear);
        // Mean inbreeding is a fraction, shown in percent. A year whose rate per generation is
        // unknown stays empty.
        mean.values.push_back(year.meanInbreeding * 100);
        rate.values.push_back(percent(year.meanRatePerGeneration));
        born.values.push_back(year.born);
    }
    table.series = {std::move(mean), std::move(rate), std::move(born)};
    // The farm note always gives mean inbreeding. The rate and effective population size are added
    // only when the summary has them.
    std::string farm = "Sheep on the farm: mean inbreeding " + fixedText(summary.meanInbreedingOnFarm * 100, 2) + " %";
    if (summary.ratePerGeneration)
        farm += ", rate per generation " + fixedText(*summary.ratePerGeneration * 100, 3) + " %";
    if (summary.effectivePopulationSize)
        farm += " (effective population size " + fixedText(*summary.effectivePopulationSize, 0) + ")";
    table.notes.push_back(farm);
    return table;
}

ChartTable censusAndIncome(const FlockHistory& history) {
    ChartTable table;
    table.title = "Flock at each period's end, and net farm income";
    table.xHeading = "Date";
    table.xKind = ChartAxisKind::Day;
    table.yHeading = "Sheep";
    table.secondYHeading = "Net farm income ($)";
    // Census days and report dates share one sorted day axis. A day found in only one of them
    // leaves the other's series empty there.
    std::set<int> days;
    for (const CensusPoint& point : history.census) days.insert(point.day);
    for (const ArchivedIncome& income : history.incomes) days.insert(income.reportDate);
    table.x.assign(days.begin(), days.end());
    std::map<int, std::size_t> rowOfDay;
    for (std::size_t i = 0; i < table.x.size(); ++i) rowOfDay[static_cast<int>(table.x[i])] = i;
    // The axis argument puts the income on the second y axis, with its own heading, apart from the
    // counts of sheep.
    const auto column = [&](const char* name, int axis) {
        return ChartSeries{name, std::vector<std::optional<double>>(days.size()), axis, true, 0};
    };
    ChartSeries rams = column("Rams", 0), ewes = column("Ewes", 0), lambs = column("Lambs", 0);
    ChartSeries income = column("Net farm income", 1);
    for (const CensusPoint& point : history.census) {
        const std::size_t row = rowOfDay[point.day];
        rams.values[row] = point.rams;
        ewes.values[row] = point.ewes;
        lambs.values[row] = point.lambs;
    }
    for (const ArchivedIncome& report : history.incomes)
        if (report.dollars) income.values[rowOfDay[report.reportDate]] = static_cast<double>(*report.dollars);
    table.series = {std::move(rams), std::move(ewes), std::move(lambs), std::move(income)};
    table.notes.push_back(incomeNote(incomeFigures(history)));
    // The history's notes on missing sheep and reports are shown as the chart's warnings.
    table.warnings = history.notes;
    return table;
}

std::string cohortName(const Cohort& cohort) {
    switch (cohort.kind) {
    case Cohort::BornIn: return "sheep born in " + std::to_string(cohort.birthYear);
    case Cohort::OnFarm: return "sheep on the farm";
    case Cohort::All: return "all sheep held";
    }
    return {};
}

std::vector<int> birthYearsOf(const Evaluation& evaluation) {
    std::set<int> years;
    for (const HeldSheep& sheep : evaluation.analysis.sheep) years.insert(calendarDate(sheep.birthdate).year);
    return {years.begin(), years.end()};
}

std::string AccuracyScatter::summary() const {
    // A missing figure is written as "-". The ± error is added only when there is one.
    const auto shown = [](const std::optional<double>& value, const std::optional<double>& error) {
        if (!value) return std::string("-");
        return fixedText(*value, 3) + (error ? " \u00b1 " + fixedText(*error, 3) : std::string());
    };
    return coreMessage(QT_TRANSLATE_NOOP("Core", "Realised accuracy %1, regression of true on estimated %2 (\u00b1 one standard "
                                          "error; %3 sheep)"),
                       {shown(accuracy.correlation, accuracy.correlationError),
                        shown(accuracy.regression, accuracy.regressionError), std::to_string(accuracy.sheep)});
}

AccuracyScatter accuracyScatter(const Evaluation& evaluation, int trait, const Cohort& cohort, const Units& units) {
    AccuracyScatter scatter;
    const std::string unit = " (" + trendTraitUnit(trait, units) + ")";
    // Weights are scaled to the unit, while the index and litter size keep their own scale.
    const double scale = trait < kEvaluatedTraitCount ? units.weight(1) : 1;
    scatter.title = "True against estimated breeding values: " + trendTraitName(trait) + ", " + cohortName(cohort);
    scatter.xHeading = "EBV" + unit;
    scatter.yHeading = "True breeding value" + unit;
    // sheepIDs, estimated and truth are filled in step, so the same position names one sheep in
    // all three.
    for (const int i : sheepOf(evaluation, cohort)) {
        scatter.sheepIDs.push_back(evaluation.sheep(i).id);
        scatter.estimated.push_back(sheepEbv(evaluation, i, trait) * scale);
        scatter.truth.push_back(sheepTruth(evaluation, i, trait) * scale);
    }
    scatter.accuracy = realisedAccuracy(scatter.estimated, scatter.truth);
    return scatter;
}

// Both values are written to 3 decimals, whatever the unit's weight decimals.
CsvTable scatterCsv(const AccuracyScatter& scatter) {
    CsvTable csv;
    csv.headings = {"SheepID", scatter.xHeading, scatter.yHeading};
    for (std::size_t i = 0; i < scatter.sheepIDs.size(); ++i)
        csv.rows.push_back(
            {std::to_string(scatter.sheepIDs[i]), fixedText(scatter.estimated[i], 3), fixedText(scatter.truth[i], 3)});
    return csv;
}

CsvTable trendsLongCsv(const Evaluation& evaluation, const FlockHistory& history, bool trueValues,
                       const Units& units) {
    LongCsv csv;
    const std::vector<int> flocks = flocksOf(evaluation);
    // The litter size trend is included only when litter size was evaluated. The loop runs over
    // every trait number from 0 to the last trend, the index included.
    const int lastTrend = evaluation.evaluatesLitterSize ? kLitterTrend : kIndexTrend;
    for (int trait = 0; trait <= lastTrend; ++trait) {
        const std::string prefix = trendTraitName(trait) + ": ";
        // Each trait gives one all-flocks table and one table per flock, each flock chosen on its
        // own.
        csv.add(geneticTrend(evaluation, trait, {}, trueValues, units), "Genetic trend", "All flocks", prefix);
        for (const int flock : flocks)
            csv.add(geneticTrend(evaluation, trait, {FlockChoice::One, flock}, trueValues, units), "Genetic trend",
                    FlockName(flock), prefix);
    }
    // Phenotypic trends cover only the evaluated weights, which are the traits with records.
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait) {
        const std::string prefix = trendTraitName(trait) + ": ";
        csv.add(phenotypicTrend(evaluation, trait, {}, units), "Phenotypic trend", "All flocks", prefix);
        for (const int flock : flocks)
            csv.add(phenotypicTrend(evaluation, trait, {FlockChoice::One, flock}, units), "Phenotypic trend",
                    FlockName(flock), prefix);
    }
    csv.add(inbreedingTrend(evaluation.analysis), "Inbreeding", "All flocks", "");
    csv.add(censusAndIncome(history), "Flock and net farm income", "All flocks", "");
    // Per-sheep rows give true values, so they are written only with trueValues, for every sheep
    // and every trend trait.
    if (trueValues)
        for (int sheep = 0; sheep < evaluation.size(); ++sheep)
            for (int trait = 0; trait <= lastTrend; ++trait) csv.addSheep(evaluation, sheep, trait, units);
    return csv.take();
}

}  // namespace tarnwick
