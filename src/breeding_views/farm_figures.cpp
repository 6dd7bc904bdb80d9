/*
 * Derives the few figures that sum up a farm's selection and turns them into text. A least-squares
 * slope of a trend series gives its change per birth year. It is counted only from the first year
 * a lamb with a known dam was born. farmFigures gathers that slope for the index, along with
 * inbreeding, realised accuracy and net farm income. farmFigureLines, trendNotes and incomeNote
 * then write those figures as sentences. farmFigures needs geneticTrend and accuracyScatter, while
 * trend_charts calls trendNotes and incomeNote back, so both files share one way of computing each
 * figure.
 */
#include "breeding_views/farm_figures.h"

#include <cmath>

#include "base/day_number.h"
#include "base/numbers.h"
#include "base/translatable.h"
#include "evaluation/flock_summaries.h"

namespace tarnwick {
namespace {

// The index is written as money to two decimals. An evaluated weight uses the unit's weight
// decimals, starting from 3. Any other trait, such as litter size, gets 3 decimals. The value is
// not rescaled here: geneticTrend has already put weights into the chosen unit.
std::string perYearText(double value, int trait, const Units& units, const Conventions& conventions) {
    if (trait == kIndexTrend) return conventions.money(value, 2) + " a year";
    const int decimals = trait < kEvaluatedTraitCount ? units.weightDecimals(3) : 3;
    return conventions.asTyped(fixedText(value, decimals)) + " " + trendTraitUnit(trait, units) + " a year";
}

// "mean EBV" of "Dorset mean EBV" or "Mean EBV": what a trend note names.
std::string seriesWords(const std::string& name) {
    // Only an ASCII capital in the first place is lowered, by adding 32. The rest of the name is
    // kept as it is, so the name fits after "Trend of the".
    std::string words = name;
    if (!words.empty() && words.front() >= 'A' && words.front() <= 'Z')
        words.front() = static_cast<char>(words.front() + 32);
    return words;
}

}  // namespace

// The slope is (n·Σxy − Σx·Σy) / (n·Σxx − (Σx)²). For example, years 2002, 2003 and 2004 with
// values 10, 12 and 14, taken from 2002, give x = 0, 1, 2. That makes n = 3, Σx = 3, Σy = 36, Σxy
// = 40 and Σxx = 5. The spread is 15 − 9 = 6, and the slope is (120 − 108) / 6 = 2 a year.
std::optional<double> trendPerYear(const ChartTable& table, const ChartSeries& series, int fromYear) {
    double n = 0, sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const std::optional<double>& value = series.values[static_cast<std::size_t>(row)];
        const double year = table.x[static_cast<std::size_t>(row)];
        // Rows with no value and birth years before fromYear are left out of every sum. The
        // series' values must be at least as long as the table's rows.
        if (!value || year < fromYear) continue;
        // Centred on the first year, so that the sums stay small.
        const double x = year - fromYear;
        n += 1;
        sumX += x;
        sumY += *value;
        sumXY += x * *value;
        sumXX += x * x;
    }
    // The spread is zero when every counted point has the same year, so a single year, or several
    // values in one year, give no slope rather than a division by zero.
    const double spread = n * sumXX - sumX * sumX;
    if (n < 2 || spread <= 0) return std::nullopt;
    return (n * sumXY - sumX * sumY) / spread;
}

std::optional<int> firstYearBornOnFarm(const Evaluation& evaluation) {
    std::optional<int> first;
    for (const HeldSheep& sheep : evaluation.analysis.sheep)
        if (sheep.damID != 0) {
            const int year = calendarDate(sheep.birthdate).year;
            if (!first || year < *first) first = year;
        }
    return first;
}

std::vector<std::string> trendNotes(const ChartTable& table, int trait, std::optional<int> fromYear,
                                    const Units& units, const Conventions& conventions) {
    std::vector<std::string> notes;
    // When no lamb was born on the farm, there is no year to count from, so no notes are given at
    // all.
    if (!fromYear) return notes;
    // There is one note for each drawn series that has a slope. The count series are not drawn, so
    // they give none, and a drawn series with fewer than two years from fromYear is passed over.
    for (const ChartSeries* series : table.drawnSeries())
        if (const std::optional<double> slope = trendPerYear(table, *series, *fromYear))
            notes.push_back("Trend of the " + seriesWords(series->name) + " since " + std::to_string(*fromYear) +
                            ": " + perYearText(*slope, trait, units, conventions));
    return notes;
}

IncomeFigures incomeFigures(const FlockHistory& history) {
    IncomeFigures figures;
    double sum = 0;
    for (const ArchivedIncome& report : history.incomes) {
        // A report without a readable amount adds nothing, neither to the count nor to the mean.
        if (!report.dollars) continue;
        // This keeps the last report in the order of history.incomes that states an amount.
        figures.lastReportDate = report.reportDate;
        figures.last = static_cast<double>(*report.dollars);
        sum += static_cast<double>(*report.dollars);
        ++figures.reports;
    }
    // The mean is set only when at least one report counted, so it is present exactly when last
    // is.
    if (figures.reports > 0) figures.mean = sum / figures.reports;
    return figures;
}

std::string incomeNote(const IncomeFigures& income, const Conventions& conventions) {
    // With no report stating an amount, the note says so, and no date or amount is written.
    if (!income.last) return coreMessage(QT_TRANSLATE_NOOP("Core", "No archived report states a net farm income."));
    // Both sentences are full literals, so each can be marked for translation by
    // QT_TRANSLATE_NOOP. Only the count of 1 takes the singular.
    const char* pattern = income.reports == 1 ? QT_TRANSLATE_NOOP("Core", "Net farm income of the last archived report (%1): %2; "
                                                                  "mean of %3 archived report: %4")
                                              : QT_TRANSLATE_NOOP("Core", "Net farm income of the last archived report (%1): %2; "
                                                                  "mean of %3 archived reports: %4");
    // lastReportDate and mean are set in the same pass as last, so both hold values once last
    // does.
    return coreMessage(pattern, {conventions.date(*income.lastReportDate), conventions.money(*income.last, 2),
                                 std::to_string(income.reports), conventions.money(*income.mean, 2)});
}

FarmFigures farmFigures(const Evaluation& evaluation, const FlockHistory& history) {
    FarmFigures figures;
    const InbreedingSummary inbreeding = summariseInbreeding(evaluation.analysis);
    figures.sheepOnFarm = inbreeding.sheepOnFarm;
    // The summary gives a fraction per generation, and the figure is kept in percent: 0.005
    // becomes 0.5.
    if (inbreeding.ratePerGeneration) figures.inbreedingRate = *inbreeding.ratePerGeneration * 100;
    figures.effectivePopulationSize = inbreeding.effectivePopulationSize;
    figures.trendFromYear = firstYearBornOnFarm(evaluation);
    if (figures.trendFromYear) {
        // Passing true for the true values puts the mean EBV first and the mean true breeding
        // value second in the recipe order. Those are the two series read below.
        const ChartTable trend = geneticTrend(evaluation, kIndexTrend, {}, true);
        figures.indexTrend = trendPerYear(trend, trend.series[0], *figures.trendFromYear);
        figures.trueIndexTrend = trendPerYear(trend, trend.series[1], *figures.trendFromYear);
    }
    // The accuracy is the correlation of the index EBVs with the true index over the default
    // cohort. It stays empty when realisedAccuracy gives none.
    figures.realisedAccuracy = accuracyScatter(evaluation, kIndexTrend, {}).accuracy.correlation;
    figures.income = incomeFigures(history);
    return figures;
}

std::vector<std::string> farmFigureLines(const FarmFigures& figures, bool trueValues) {
    // A missing figure is written as "-", so each line keeps its place whether or not the figure
    // exists.
    const auto shown = [](const std::optional<double>& value, const auto& text) {
        return value ? text(*value) : std::string("-");
    };
    const auto three = [](double value) { return fixedText(value, 3); };
    // Trends are written in dollars and cents by centsText, for example −1.5 as "-$1.50 a year".
    const auto dollars = [](double value) {
        return coreMessage(QT_TRANSLATE_NOOP("Core", "%1 a year"), {centsText(value)});
    };
    std::vector<std::string> lines{
        coreMessage(QT_TRANSLATE_NOOP("Core", "Sheep on the farm: %1"), {std::to_string(figures.sheepOnFarm)})};
    // Without a first on-farm birth year, both trends are empty and their lines drop the " since"
    // part.
    const std::string since =
        figures.trendFromYear
            ? coreMessage(QT_TRANSLATE_NOOP("Core", " since %1"), {std::to_string(*figures.trendFromYear)})
            : "";
    lines.push_back(coreMessage(QT_TRANSLATE_NOOP("Core", "Genetic trend of the selection index%1: %2 (EBVs)"),
                                {since, shown(figures.indexTrend, dollars)}));
    // The figures that need true breeding values are listed only when trueValues is set, here and
    // for the realised accuracy below.
    if (trueValues)
        lines.push_back(coreMessage(QT_TRANSLATE_NOOP("Core", "Genetic trend of the selection index%1: %2 "
                                                              "(true breeding values)"),
                                    {since, shown(figures.trueIndexTrend, dollars)}));
    lines.push_back(coreMessage(
        QT_TRANSLATE_NOOP("Core", "Rate of inbreeding per generation on the farm: %1 (effective population size %2)"),
        {shown(figures.inbreedingRate, [](double rate) { return fixedText(rate, 3) + " %"; }),
         shown(figures.effectivePopulationSize, [](double size) { return fixedText(size, 0); })}));
    if (trueValues)
        lines.push_back(coreMessage(QT_TRANSLATE_NOOP("Core", "Realised accuracy of the selection index, sheep on the "
                                                              "farm: %1"),
                                    {shown(figures.realisedAccuracy, three)}));
    lines.push_back(incomeNote(figures.income));
    return lines;
}

}  // namespace tarnwick
