/*
 * Turns one finished run into figures per calendar year, and many runs into a CSV summary.
 * replicateFigures evaluates the project with approximate accuracies. It takes the true and
 * estimated index and the inbreeding from the birth-year trends, lambs per lambing from the
 * analysed sheep, and flock size and net income from the stored flock history. replicateSummaryCsv
 * covers every year that any run had. For each measure it gives the mean and the sample standard
 * deviation over the runs that have a value there.
 */
#include "cli/replicate_figures.h"

#include <cmath>
#include <set>
#include <sstream>
#include <utility>

#include "breeding_views/flock_history.h"
#include "base/csv.h"
#include "base/day_number.h"
#include "evaluation/evaluation.h"
#include "evaluation/flock_summaries.h"
#include "session/session.h"

namespace tarnwick {
namespace {

int yearOf(int day) { return calendarDate(day).year; }

void addLambings(const Evaluation& evaluation, ReplicateFigures& figures) {
    std::map<int, int> lambs;
    std::map<int, std::set<std::pair<std::int32_t, int>>> lambings;
    for (const HeldSheep& sheep : evaluation.analysis.sheep) {
        // Sheep with a damID of 0 count neither as lambs nor as lambings.
        if (sheep.damID == 0) continue;
        const int year = yearOf(sheep.birthdate);
        ++lambs[year];
        // A lambing is a distinct pair of dam and birthdate, so twins make one lambing. For
        // example, dam 7 with two lambs on one day and dam 9 with one lamb give 3 / 2 = 1.5.
        lambings[year].insert({sheep.damID, sheep.birthdate});
    }
    for (const auto& [year, count] : lambs)
        figures[year][kLambsPerLambing] = static_cast<double>(count) / static_cast<double>(lambings[year].size());
}

void addHistory(const FlockHistory& history, ReplicateFigures& figures) {
    // Later points of a year overwrite earlier ones: the year's last stays.
    for (const CensusPoint& point : history.census)
        figures[yearOf(point.day)][kFlockSize] = point.rams + point.ewes + point.lambs;
    for (const ArchivedIncome& income : history.incomes)
        if (income.dollars) figures[yearOf(income.reportDate)][kNetFarmIncome] = static_cast<double>(*income.dollars);
}

std::string number(double value) {
    std::ostringstream text;
    // Ten significant digits in the default format; for example, 1/3 prints as 0.3333333333.
    text.precision(10);
    text << value;
    return text.str();
}

}  // namespace

std::optional<ReplicateFigures> replicateFigures(Session& session, std::string& problem) {
    // No reported accuracy is among the figures: the quick ones do.
    EvaluationSettings settings;
    settings.accuracies = AccuracyMethod::Approximate;
    const EvaluationOutcome outcome = evaluateProject(session.projectDb, session.genetics, settings);
    // The evaluation's own problem text is passed back to the caller.
    if (!outcome.result) {
        problem = outcome.problem;
        return std::nullopt;
    }
    const Evaluation& evaluation = *outcome.result;
    ReplicateFigures figures;
    for (const TrendRow& row : birthYearTrends(evaluation, false)) {
        YearFigures& year = figures[row.birthYear];
        year[kTrueIndex] = row.meanTrueIndex;
        year[kEstimatedIndex] = row.meanIndex;
        // Scaled to percent: an inbreeding of 0.0625 is stored as 6.25.
        year[kMeanInbreeding] = 100 * row.meanInbreeding;
    }
    addLambings(evaluation, figures);
    try {
        addHistory(readFlockHistory(session.projectDb, evaluation.analysis), figures);
    } catch (const DbError& error) {
        problem = error.description();
        return std::nullopt;
    }
    return figures;
}

std::string replicateSummaryCsv(const std::vector<ReplicateFigures>& replicates, bool trueValues) {
    // Without trueValues the columns start after kTrueIndex, so the true index pair is left out.
    const int firstMeasure = trueValues ? 0 : kTrueIndex + 1;
    CsvTable table;
    table.headings = {"year", "replicates"};
    for (int measure = firstMeasure; measure < kReplicateMeasureCount; ++measure) {
        const std::string_view name = kReplicateMeasureNames[static_cast<std::size_t>(measure)];
        table.headings.push_back(std::string(name) + "_mean");
        table.headings.push_back(std::string(name) + "_sd");
    }
    // Every year that appears in any replicate gets a row.
    std::set<int> years;
    for (const ReplicateFigures& replicate : replicates)
        for (const auto& entry : replicate) years.insert(entry.first);
    for (const int year : years) {
        std::vector<std::string> row = {std::to_string(year), {}};
        int withYear = 0;
        // Counts the replicates that have the year at all, even when none of their measures has a
        // value.
        for (const ReplicateFigures& replicate : replicates) withYear += replicate.count(year) ? 1 : 0;
        row[1] = std::to_string(withYear);
        for (int measure = firstMeasure; measure < kReplicateMeasureCount; ++measure) {
            std::vector<double> values;
            for (const ReplicateFigures& replicate : replicates)
                if (const auto found = replicate.find(year); found != replicate.end() && found->second[measure])
                    values.push_back(*found->second[measure]);
            double sum = 0;
            for (const double value : values) sum += value;
            const double mean = values.empty() ? 0 : sum / static_cast<double>(values.size());
            double squares = 0;
            for (const double value : values) squares += (value - mean) * (value - mean);
            row.push_back(values.empty() ? std::string() : number(mean));
            // Sample standard deviation, dividing by n minus 1, and blank below two values. For
            // example, 2 and 4 give a mean of 3, squares of 2, and an SD of 1.414213562.
            row.push_back(values.size() < 2 ? std::string()
                                            : number(std::sqrt(squares / static_cast<double>(values.size() - 1))));
        }
        table.rows.push_back(std::move(row));
    }
    return csvText(table);
}

}  // namespace tarnwick
