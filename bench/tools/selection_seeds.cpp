// Runs the two farms of selection-farms (the same founders and random numbers, one keeping
// the sheep with the best index, one the youngest adults and random lambs) for several seeds
// and prints, by year, the mean and standard error over seeds of the true index of the year's
// lambs, lambs per lambing, the lambs' mean inbreeding and coancestry, their sires' coancestry
// with their dams, and the net farm income of the year.
// Then, on the final selected farms, an independent check of the evaluation against the true
// values: realised over reported prediction error variance by accuracy band, and the
// regression of true on estimated values for the last three birth years, pooled over seeds.
// With plan=RATE a third farm keeps its sheep by the plan at RATE of inbreeding a generation
// (the culling choice "plan": the adults and the lambs kept under the plan's limit on their
// coancestry, the open ewes mated by the mating plan); with mating-only as well it keeps by the
// index and only mates by the plan. plan-rams=N keeps N adult rams a flock there, for the plan
// to choose among (mating-only too: the extra rams' keep is then part of the difference). The
// two are compared seed by seed: the realised rate of inbreeding of the lambs after the farm's
// first generation beside the rates of their coancestry and their parents', the yearly rise of
// the lambs' true index, and every line of the annual report year by year.
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../selection_programme.h"
#include "income_breakdown.h"
#include "base/day_number.h"
#include "evaluation/flock_summaries.h"
#include "evaluation/mating_candidates.h"
#include "report/archived_incomes.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

constexpr int kPeriodsPerYear = 5;
constexpr int kBands = 10;
constexpr int kLitter = kEvaluatedTraitCount;  // after the five weights
constexpr int kIndex = kEvaluatedTraitCount + 1;
constexpr int kMeasures = kEvaluatedTraitCount + 2;
const char* const kMeasureNames[kMeasures] = {"birth", "weaning", "yearling", "mature", "fleece", "litter", "index"};

struct Spread {
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    double mean() const {
        double sum = 0;
        for (const double v : values) sum += v;
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    }
    double standardError() const {
        if (values.size() < 2) return 0;
        double squares = 0;
        for (const double v : values) squares += (v - mean()) * (v - mean());
        const double n = static_cast<double>(values.size());
        return std::sqrt(squares / (n - 1) / n);
    }
};

std::ostream& operator<<(std::ostream& out, const Spread& spread) {
    if (spread.values.empty()) return out << std::setw(19) << "-";
    return out << std::setw(9) << spread.mean() << " +- " << std::setw(6) << spread.standardError();
}

// What the evaluation says and the truth is, for one sheep and one measure.
struct Estimate {
    bool known = false;
    double ebv = 0, truth = 0, accuracy = 0, reportedError = 0;
};

Estimate estimateOf(const Evaluation& evaluation, int i, int measure) {
    const auto at = static_cast<std::size_t>(i);
    const SheepEvaluation& result = evaluation.results[at];
    if (measure == kIndex)
        return {true, result.index, trueIndex(evaluation, i), result.indexAccuracy,
                (1 - result.indexAccuracy * result.indexAccuracy) *
                    evaluation.analysis.geneticVarianceMultiple[at] * indexGeneticVariance(evaluation)};
    if (measure == kLitter) {
        if (!evaluation.evaluatesLitterSize) return {};
        const LitterSizeEvaluation& litter = evaluation.litterSize;
        const double accuracy = litter.accuracy[at];
        return {true, litter.ebv[at], evaluation.sheep(i).trueLitterSizeValue, accuracy,
                (1 - accuracy * accuracy) * evaluation.analysis.geneticVarianceMultiple[at] * litter.geneticVariance};
    }
    const auto trait = static_cast<std::size_t>(measure);
    return {true, result.ebv[trait], evaluation.sheep(i).trueBreedingValue[trait], result.accuracy[trait],
            evaluation.predictionErrorVariance[at][trait][trait]};
}

struct Band {
    int sheep = 0;
    double realised = 0, reported = 0;
};

struct Regression {
    double products = 0, squares = 0;
    Spread perSeed;
    std::vector<double> seedProducts, seedSquares;
    void add(const std::vector<Estimate>& cohort) {
        if (cohort.size() < 3) return;
        double ebv = 0, truth = 0;
        for (const Estimate& e : cohort) ebv += e.ebv, truth += e.truth;
        ebv /= static_cast<double>(cohort.size());
        truth /= static_cast<double>(cohort.size());
        double p = 0, q = 0;
        for (const Estimate& e : cohort) p += (e.ebv - ebv) * (e.truth - truth), q += (e.ebv - ebv) * (e.ebv - ebv);
        if (q <= 0) return;
        products += p;
        squares += q;
        seedProducts.push_back(p);
        seedSquares.push_back(q);
        perSeed.add(p / q);
    }
    double pooled() const { return squares > 0 ? products / squares : 0.0; }
    // The standard error of the pooled regression, by the jackknife over seeds: one cohort's
    // regression rests on a few sires, so it varies far more from seed to seed than its sheep suggest.
    double pooledStandardError() const {
        const std::size_t n = seedProducts.size();
        if (n < 2) return 0;
        std::vector<double> leftOut;
        double mean = 0;
        for (std::size_t s = 0; s < n; ++s) {
            leftOut.push_back((products - seedProducts[s]) / (squares - seedSquares[s]));
            mean += leftOut.back() / static_cast<double>(n);
        }
        double squaresAbout = 0;
        for (const double value : leftOut) squaresAbout += (value - mean) * (value - mean);
        return std::sqrt(squaresAbout * static_cast<double>(n - 1) / static_cast<double>(n));
    }
};

// The rate of inbreeding per generation and the effective population size of the sheep on the
// farm at the end (the mean of each sheep's own rate over its equivalent generations), and the
// generation interval of the last lambs, over seeds.
struct Inbreeding {
    Spread rate, effectiveSize, generationInterval;
    void add(const Evaluation& evaluation) {
        const InbreedingSummary summary = summariseInbreeding(evaluation.analysis);
        if (summary.ratePerGeneration) rate.add(*summary.ratePerGeneration);
        if (summary.effectivePopulationSize) effectiveSize.add(*summary.effectivePopulationSize);
        generationInterval.add(tarnwick::generationInterval(evaluation.analysis));
    }
};

struct Checks {
    std::array<std::array<Band, kBands>, kMeasures> bands{};
    std::array<std::array<Regression, 3>, kMeasures> regressions{};
    Spread litterRealised, litterReported;

    void add(const Evaluation& evaluation) {
        int lastYear = 0;
        for (int i = 0; i < evaluation.size(); ++i)
            lastYear = std::max(lastYear, calendarDate(evaluation.sheep(i).birthdate).year);
        for (int measure = 0; measure < kMeasures; ++measure) {
            std::array<std::vector<Estimate>, 3> cohorts;
            for (int i = 0; i < evaluation.size(); ++i) {
                const Estimate e = estimateOf(evaluation, i, measure);
                if (!e.known) continue;
                const int band = std::min(kBands - 1, static_cast<int>(e.accuracy * kBands));
                Band& b = bands[static_cast<std::size_t>(measure)][static_cast<std::size_t>(band)];
                ++b.sheep;
                b.realised += (e.truth - e.ebv) * (e.truth - e.ebv);
                b.reported += e.reportedError;
                // The last year is the lambs born on the evaluation day's year so far.
                const int back = lastYear - 1 - calendarDate(evaluation.sheep(i).birthdate).year;
                if (back >= 0 && back < 3) cohorts[static_cast<std::size_t>(back)].push_back(e);
            }
            for (std::size_t back = 0; back < 3; ++back)
                regressions[static_cast<std::size_t>(measure)][back].add(cohorts[back]);
        }
        addLitterAccuracy(evaluation);
    }

    // Ewes with at least three lambings: realised accuracy against the mean reported one.
    void addLitterAccuracy(const Evaluation& evaluation) {
        std::vector<double> ebv, truth;
        double reported = 0;
        for (int i = 0; i < evaluation.size(); ++i)
            if (evaluation.litterSize.lambings[static_cast<std::size_t>(i)] >= 3) {
                ebv.push_back(evaluation.litterSize.ebv[static_cast<std::size_t>(i)]);
                truth.push_back(evaluation.sheep(i).trueLitterSizeValue);
                reported += evaluation.litterSize.accuracy[static_cast<std::size_t>(i)];
            }
        const RealisedAccuracy realised = realisedAccuracy(ebv, truth);
        if (!realised.correlation) return;
        litterRealised.add(*realised.correlation);
        litterReported.add(reported / static_cast<double>(ebv.size()));
    }

    void print(const std::string& farm) const {
        std::cout << "\n" << farm << ": realised / reported prediction error variance by reported accuracy band"
                  << " (sheep), pooled over seeds\n";
        for (int measure = 0; measure < kMeasures; ++measure) {
            std::cout << std::setw(9) << kMeasureNames[measure];
            for (int band = 0; band < kBands; ++band) {
                const Band& b = bands[static_cast<std::size_t>(measure)][static_cast<std::size_t>(band)];
                if (b.sheep == 0 || b.reported <= 0) continue;
                std::cout << "  0." << band << ": " << std::setprecision(2) << b.realised / b.reported << " ("
                          << b.sheep << ")";
            }
            std::cout << "\n";
        }
        std::cout << farm << ": regression of true on estimated, birth years back from the last whole one: pooled"
                  << " +- its jackknife SE (mean +- SE over seeds)\n";
        for (int measure = 0; measure < kMeasures; ++measure) {
            std::cout << std::setw(9) << kMeasureNames[measure] << std::setprecision(3);
            for (const Regression& r : regressions[static_cast<std::size_t>(measure)])
                std::cout << "   " << r.pooled() << " +- " << r.pooledStandardError() << " (" << r.perSeed << ")";
            std::cout << "\n";
        }
        std::cout << farm << ": litter size, ewes with three lambings or more: realised accuracy " << litterRealised
                  << ", mean reported " << litterReported << "\n";
    }
};

struct YearFigures {
    // coancestry: the mean over pairs of distinct lambs of the year of a flock, flocks alike;
    // parentsCoancestry: the year's sires' with its dams, the lambs' mean inbreeding had the same
    // parents been paired at random.
    Spread trueIndex, lambsPerLambing, inbreeding, coancestry, parentsCoancestry, netFarmIncome;
    std::map<std::string, Spread> lines;  // the annual report's lines and the lambs born, by name
    std::array<Spread, kMeritCount> merit;
};
using Years = std::map<int, YearFigures>;

// The mean coancestry of the lambs of each birth year, pairs within a flock only (the flocks
// are breeds apart), each flock weighted alike.
std::map<int, double> lambsCoancestry(const PedigreeAnalysis& analysis) {
    std::map<std::pair<int, int>, std::vector<int>> lambs;  // by year and flock
    for (std::size_t i = 0; i < analysis.sheep.size(); ++i)
        lambs[{calendarDate(analysis.sheep[i].birthdate).year, analysis.sheep[i].flockID}].push_back(
            static_cast<int>(i));
    const Relationships relationships = analysis.relationships();
    std::map<int, std::pair<double, int>> sums;
    for (const auto& [key, animals] : lambs)
        if (const std::optional<double> mean = relationships.meanRelationship(animals)) {
            sums[key.first].first += *mean / 2;
            ++sums[key.first].second;
        }
    std::map<int, double> byYear;
    for (const auto& [year, sum] : sums) byYear[year] = sum.first / sum.second;
    return byYear;
}

// The mean coancestry of the sires with the dams of each birth year's lambs, each parent weighted
// by its lambs of the year, flocks alike: the lambs' inbreeding had the same parents been paired
// at random, so that the lambs' own inbreeding less it is what the pairing saved.
std::map<int, double> parentsCoancestry(const PedigreeAnalysis& analysis) {
    std::map<std::pair<int, int>, std::vector<int>> lambs;  // by year and flock, lambs with both parents
    for (int i = 0; i < analysis.pedigree.size(); ++i)
        if (analysis.pedigree.sire(i) >= 0 && analysis.pedigree.dam(i) >= 0)
            lambs[{calendarDate(analysis.sheep[static_cast<std::size_t>(i)].birthdate).year,
                   analysis.sheep[static_cast<std::size_t>(i)].flockID}]
                .push_back(i);
    const Relationships relationships = analysis.relationships();
    std::map<int, std::pair<double, int>> sums;
    for (const auto& [key, group] : lambs) {
        std::map<int, int> lambsOfSire;
        for (const int lamb : group) ++lambsOfSire[analysis.pedigree.sire(lamb)];
        double total = 0;
        for (const auto& [sire, count] : lambsOfSire) {
            const std::vector<double> toSire = relationships.relationshipsTo(sire);
            for (const int lamb : group) total += count * toSire[static_cast<std::size_t>(analysis.pedigree.dam(lamb))];
        }
        const double n = static_cast<double>(group.size());
        sums[key.first].first += total / (n * n) / 2;
        ++sums[key.first].second;
    }
    std::map<int, double> byYear;
    for (const auto& [year, sum] : sums) byYear[year] = sum.first / sum.second;
    return byYear;
}

void addYears(SelectionFarm& farm, const Evaluation& evaluation, Years& years) {
    const std::vector<TrendRow> trends = birthYearTrends(evaluation, false);
    std::map<int, std::pair<int, int>> lambings;  // by year: lambings, lambs
    for (const Lambing& lambing :
         shownLambings(evaluation.analysis.sheep, evaluation.analysis.pedigree, evaluation.analysis.today)) {
        auto& [count, lambs] = lambings[calendarDate(lambing.day).year];
        ++count;
        lambs += lambing.lambs;
    }
    std::map<int, double> income;  // the report on 1 January covers the year before
    for (const ArchivedIncome& report : readArchivedIncomes(farm.session().projectDb)) {
        const CalendarDate date = calendarDate(report.reportDate);
        if (report.dollars && date.month == 1 && date.day == 1)
            income[date.year - 1] = static_cast<double>(*report.dollars);
    }
    const std::map<int, double> coancestry = lambsCoancestry(evaluation.analysis);
    const std::map<int, double> parents = parentsCoancestry(evaluation.analysis);
    std::map<int, ReportFigures> reports;
    for (Recordset report = farm.session().projectDb.OpenRecordset("SELECT ReportDate, ReportText FROM ReportArchive");
         !report.eof(); report.MoveNext()) {
        const CalendarDate date = calendarDate(report["ReportDate"].toInt());
        if (date.month == 1 && date.day == 1) reports[date.year - 1] = reportFigures(report["ReportText"].toText());
    }
    // The fate of each year's lambs: died as lambs, sold as lambs, or grown to adults.
    std::map<int, std::array<int, 4>> lambsBorn;  // born, died, sold, grown
    for (const HeldSheep& sheep : evaluation.analysis.sheep) {
        if (sheep.damID == 0) continue;
        auto& fate = lambsBorn[calendarDate(sheep.birthdate).year];
        ++fate[0];
        const int age = (sheep.exitDate ? *sheep.exitDate : evaluation.analysis.today) - sheep.birthdate;
        if (age > kLambDays) ++fate[3];
        else if (sheep.status == 'D') ++fate[1];
        else if (sheep.status == 'S') ++fate[2];
    }
    for (const TrendRow& row : trends) {
        if (row.birthYear >= calendarDate(evaluation.analysis.today).year) continue;
        YearFigures& year = years[row.birthYear];
        year.trueIndex.add(row.meanTrueIndex);
        year.inbreeding.add(row.meanInbreeding);
        if (const auto found = coancestry.find(row.birthYear); found != coancestry.end())
            year.coancestry.add(found->second);
        if (const auto found = parents.find(row.birthYear); found != parents.end())
            year.parentsCoancestry.add(found->second);
        if (const auto found = lambings.find(row.birthYear); found != lambings.end())
            year.lambsPerLambing.add(static_cast<double>(found->second.second) / found->second.first);
        if (const auto found = income.find(row.birthYear); found != income.end()) year.netFarmIncome.add(found->second);
        if (const auto found = reports.find(row.birthYear); found != reports.end()) {
            for (const ReportLine& line : reportLines()) year.lines[line.name].add(line.value(found->second));
            const auto& fate = lambsBorn[row.birthYear];
            year.lines["lambs born (head)"].add(fate[0]);
            year.lines["  of them died as lambs"].add(fate[1]);
            year.lines["  of them sold as lambs"].add(fate[2]);
            year.lines["  of them grown to adults"].add(fate[3]);
            year.lines["lambings"].add(lambings[row.birthYear].first);
            const Merit merit = meritOfYear(evaluation, row.birthYear);
            for (std::size_t t = 0; t < merit.size(); ++t) year.merit[t].add(merit[t]);
        }
    }
}

// Net farm income of the selected farm less the other's, by year, against what the index
// predicts: the difference of the true index of the year's lambs times the adult ewes; then the
// mean over the last three years with incomes, seed by seed.
void printIncomeResponse(const Years& selected, const Years& other, int ewes) {
    std::cout << "\nIncome: selected less unselected, by year (mean +- SE over seeds)\n"
              << "year     predicted by the index ($)   measured net farm income ($)\n";
    std::vector<int> yearsWithIncome;
    for (const auto& [year, figures] : selected) {
        const auto found = other.find(year);
        if (found == other.end()) continue;
        Spread predicted, measured;
        for (std::size_t s = 0; s < figures.trueIndex.values.size(); ++s)
            predicted.add(ewes * (figures.trueIndex.values[s] - found->second.trueIndex.values[s]));
        if (!figures.netFarmIncome.values.empty() &&
            figures.netFarmIncome.values.size() == found->second.netFarmIncome.values.size()) {
            for (std::size_t s = 0; s < figures.netFarmIncome.values.size(); ++s)
                measured.add(figures.netFarmIncome.values[s] - found->second.netFarmIncome.values[s]);
            yearsWithIncome.push_back(year);
        }
        std::cout << year << std::setprecision(0) << "  " << predicted << "        " << measured << "\n";
    }
    if (yearsWithIncome.size() < 3) return;
    Spread predicted, measured;
    const std::size_t seeds = selected.at(yearsWithIncome.back()).netFarmIncome.values.size();
    for (std::size_t s = 0; s < seeds; ++s) {
        double p = 0, m = 0;
        for (auto year = yearsWithIncome.end() - 3; year != yearsWithIncome.end(); ++year) {
            const YearFigures &a = selected.at(*year), &b = other.at(*year);
            p += ewes * (a.trueIndex.values[s] - b.trueIndex.values[s]) / 3;
            m += (a.netFarmIncome.values[s] - b.netFarmIncome.values[s]) / 3;
        }
        predicted.add(p);
        measured.add(m);
    }
    std::cout << "Last three years with incomes (" << *(yearsWithIncome.end() - 3) << " to " << yearsWithIncome.back()
              << "), a year: predicted " << predicted << ", measured " << measured << "\n";
}

// The annual report's lines and the counts of the lambs born that addYears keeps beside them.
std::vector<std::string> reportLineNames() {
    std::vector<std::string> names;
    for (const ReportLine& line : reportLines()) names.push_back(line.name);
    names.insert(names.end(), {"lambs born (head)", "  of them died as lambs", "  of them sold as lambs",
                               "  of them grown to adults", "lambings"});
    return names;
}

// The last three years both farms have reports for, seed by seed: the selected farm less the
// other on each line of the annual report (a paired difference: both farms come from the same
// founders and seed), and what the index weights make of the difference in the merit of the
// sheep that earn each part of the income.
void printBreakdown(const Years& selected, const Years& other, const std::vector<IndexWeights>& weights, int ewes) {
    std::vector<int> years;
    for (const auto& [year, figures] : selected)
        if (other.contains(year) && !figures.lines.empty() && !other.at(year).lines.empty()) years.push_back(year);
    if (years.size() < 3) return;
    years.erase(years.begin(), years.end() - 3);
    const std::size_t seeds = weights.size();
    const auto difference = [&](const auto& value) {
        Spread spread;
        for (std::size_t s = 0; s < seeds; ++s) {
            double sum = 0;
            for (const int year : years) sum += value(selected.at(year), s) - value(other.at(year), s);
            spread.add(sum / static_cast<double>(years.size()));
        }
        return spread;
    };
    std::cout << "\nThe annual report's lines, " << years.front() << " to " << years.back()
              << ", a year: selected, unselected, selected less unselected (paired by seed, mean +- SE)\n"
              << std::setprecision(1);
    for (const std::string& name : reportLineNames()) {
        const auto mean = [&](const Years& farm) {
            double sum = 0;
            for (const int year : years) sum += farm.at(year).lines.at(name).mean();
            return sum / static_cast<double>(years.size());
        };
        std::cout << std::setw(34) << std::left << name << std::right << std::setw(10) << mean(selected)
                  << std::setw(10) << mean(other) << "  "
                  << difference([&](const YearFigures& f, std::size_t s) { return f.lines.at(name).values[s]; })
                  << "\n";
    }
    const Spread lineTotal = difference([&](const YearFigures& f, std::size_t s) {
        double sum = 0;
        for (const ReportLine& line : reportLines()) sum += line.sign * f.lines.at(line.name).values[s];
        return sum;
    });
    std::cout << std::setw(34) << std::left << "receipts less costs above" << std::right << std::setw(22) << " "
              << lineTotal << "\n";
    static const char* const meritNames[kMeritCount] = {"birth weight (lambs)",  "weaning weight (lambs)",
                                                        "yearling weight (lambs)", "mature weight (adults)",
                                                        "fleece weight (adults)", "litter size (dams)"};
    std::cout << "\nWhat the index weights make of it: the true merit of the sheep that earn each part, selected less"
              << " unselected, times the weight and " << ewes << " ewes\n"
              << std::setprecision(3);
    Spread total;
    total.values.assign(seeds, 0.0);
    for (int t = 0; t < kMeritCount; ++t) {
        const auto at = static_cast<std::size_t>(t);
        const auto weightOf = [&](std::size_t s) {
            return t < kEvaluatedTraitCount ? weights[s].dollarsPerPound[at] : weights[s].dollarsPerLamb;
        };
        const Spread merit = difference([&](const YearFigures& f, std::size_t s) { return f.merit[at].values[s]; });
        Spread dollars, weight;
        for (std::size_t s = 0; s < seeds; ++s) {
            dollars.add(ewes * weightOf(s) * merit.values[s]);
            weight.add(weightOf(s));
            total.values[s] += dollars.values.back();
        }
        std::cout << std::setw(26) << std::left << meritNames[t] << std::right << " merit " << merit << ", weight "
                  << weight << std::setprecision(0) << ", $ a year " << dollars << std::setprecision(3) << "\n";
    }
    std::cout << std::setprecision(0) << "sum of the parts, $ a year " << total << "\n";
}

// The farm of the plan less the one on the top rams, year by year, on every line of the annual
// report (paired by seed: both farms come from the same founders and seed), to show where the
// plan's income goes. With plan-rams the plan's farm keeps more rams, and their hay, interest
// and the cull rams not sold show here beside what the mating does.
void printPlanLinesByYear(const Years& planned, const Years& selected) {
    std::vector<int> years;
    for (const auto& [year, figures] : planned)
        if (selected.contains(year) && !figures.lines.empty() && !selected.at(year).lines.empty())
            years.push_back(year);
    if (years.empty()) return;
    std::cout << "\nThe annual report's lines by year: the plan's farm less the top rams' (paired by seed,"
              << " mean +- SE)\n"
              << std::setw(34) << std::left << "line" << std::right;
    for (const int year : years) std::cout << std::setw(21) << year;
    std::cout << "\n" << std::setprecision(1);
    for (const std::string& name : reportLineNames()) {
        std::cout << std::setw(34) << std::left << name << std::right;
        for (const int year : years) {
            const Spread &a = planned.at(year).lines.at(name), &b = selected.at(year).lines.at(name);
            Spread difference;
            for (std::size_t s = 0; s < a.values.size() && s < b.values.size(); ++s)
                difference.add(a.values[s] - b.values[s]);
            std::cout << "  " << difference;
        }
        std::cout << "\n";
    }
}

// The yearly rise of the lambs' true index of one seed: the least-squares slope over the birth
// years of the farm's own lambs (those with lambings), not the founders'.
double yearlyGain(const Years& years, std::size_t seed) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto year = years.begin(); year != years.end(); ++year) {
        if (year->second.lambsPerLambing.values.empty() || seed >= year->second.trueIndex.values.size()) continue;
        const double x = year->first, y = year->second.trueIndex.values[seed];
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    return n < 2 ? 0 : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The realised rate a generation of a measure of the lambs by year (their inbreeding or
// coancestry), of one seed: the least-squares slope of ln(1 - F) on generations (birth year over
// the measured generation interval), 1 - exp(slope) a generation. With a burn-in, the birth years
// of the farm's first generation of lambs (less than a generation interval after its first
// lambing year) are left out: their parents are the unrelated founders, so their inbreeding lags
// by construction. firstYear, when given, gets the first birth year fitted.
double lambsRatePerGeneration(const Years& years, Spread YearFigures::*measure, std::size_t seed,
                              double generationInterval, bool burnIn, int* firstYear = nullptr) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    std::optional<int> firstLambing;
    for (const auto& [year, figures] : years) {
        const Spread& values = figures.*measure;
        if (figures.lambsPerLambing.values.empty() || seed >= values.values.size()) continue;
        if (!firstLambing) firstLambing = year;
        if (burnIn && year < *firstLambing + generationInterval) continue;
        if (firstYear && n == 0) *firstYear = year;
        const double x = year / generationInterval, y = std::log(1 - values.values[seed]);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    if (n < 2) return 0;
    return 1 - std::exp((n * sxy - sx * sy) / (n * sxx - sx * sx));
}

// The rates of one farm over seeds, in percent: the lambs' inbreeding fitted over every year of
// the farm's own lambs and after the burn-in, and their coancestry and their parents' after it.
struct LambsRates {
    Spread inbreedingAllYears, inbreeding, coancestry, parentsCoancestry;
    int firstFitted = 0, lastFirstFitted = 0;

    void add(const Years& years, std::size_t seed, double generationInterval) {
        int first = 0;
        inbreedingAllYears.add(
            100 * lambsRatePerGeneration(years, &YearFigures::inbreeding, seed, generationInterval, false));
        inbreeding.add(
            100 * lambsRatePerGeneration(years, &YearFigures::inbreeding, seed, generationInterval, true, &first));
        coancestry.add(100 * lambsRatePerGeneration(years, &YearFigures::coancestry, seed, generationInterval, true));
        parentsCoancestry.add(
            100 * lambsRatePerGeneration(years, &YearFigures::parentsCoancestry, seed, generationInterval, true));
        firstFitted = firstFitted == 0 ? first : std::min(firstFitted, first);
        lastFirstFitted = std::max(lastFirstFitted, first);
    }

    std::string fittedYears(int lastYear) const {
        const std::string first = std::to_string(firstFitted);
        return (firstFitted == lastFirstFitted ? first : first + " or " + std::to_string(lastFirstFitted)) + " to " +
               std::to_string(lastYear);
    }
};

void printPlanComparison(const Years& selected, const Years& planned, const Inbreeding& selectedInbreeding,
                         const Inbreeding& plannedInbreeding, std::size_t seeds) {
    Spread selectedGain, plannedGain, ratio, selectedRate, plannedRate;
    LambsRates selectedLambs, plannedLambs;
    for (const double rate : selectedInbreeding.rate.values) selectedRate.add(100 * rate);
    for (const double rate : plannedInbreeding.rate.values) plannedRate.add(100 * rate);
    for (std::size_t s = 0; s < seeds; ++s) {
        selectedGain.add(yearlyGain(selected, s));
        plannedGain.add(yearlyGain(planned, s));
        ratio.add(plannedGain.values.back() / selectedGain.values.back());
        selectedLambs.add(selected, s, selectedInbreeding.generationInterval.values[s]);
        plannedLambs.add(planned, s, plannedInbreeding.generationInterval.values[s]);
    }
    const int lastYear = planned.rbegin()->first;
    std::cout << std::setprecision(4) << "\nMating plan against the top rams (mean +- SE over seeds)\n"
              << "realised rate of inbreeding a generation, slope of ln(1 - F) of the lambs by year on generations,"
              << " after the first generation (%): plan " << plannedLambs.inbreeding << " (birth years "
              << plannedLambs.fittedYears(lastYear) << "), top rams " << selectedLambs.inbreeding << " (birth years "
              << selectedLambs.fittedYears(lastYear) << ")"
              << "\nrate of coancestry a generation, the same from the lambs' mean coancestry (%): plan "
              << plannedLambs.coancestry << ", top rams " << selectedLambs.coancestry
              << "\nrate a generation of the sires' coancestry with the dams, the lambs' inbreeding under random"
              << " pairing of the same parents (%): plan " << plannedLambs.parentsCoancestry << ", top rams "
              << selectedLambs.parentsCoancestry
              << "\nrate of inbreeding a generation, lambs by year, every year of the farm's lambs (%): plan "
              << plannedLambs.inbreedingAllYears << ", top rams " << selectedLambs.inbreedingAllYears
              << "\nrate of inbreeding a generation, sheep on the farm at the end (%): plan " << plannedRate
              << ", top rams " << selectedRate << "\ngeneration interval (years): plan "
              << plannedInbreeding.generationInterval << ", top rams " << selectedInbreeding.generationInterval
              << "\ntrue index gain a year ($): plan " << plannedGain << ", top rams " << selectedGain
              << "\nplan's gain over the top rams' " << ratio << "; ratio of the means "
              << plannedGain.mean() / selectedGain.mean() << "\n";
}

void printYears(const std::string& farm, const Years& years) {
    std::cout << "\n" << farm << " (mean +- SE over seeds)\n"
              << "year     true index ($)        lambs/lambing          inbreeding          coancestry"
                 "   parents' coancestry         net farm income ($)\n"
              << std::fixed;
    for (const auto& [year, figures] : years)
        std::cout << year << std::setprecision(2) << "  " << figures.trueIndex << std::setprecision(3) << "  "
                  << figures.lambsPerLambing << "  " << figures.inbreeding << "  " << figures.coancestry
                  << "  " << figures.parentsCoancestry << std::setprecision(0) << "  " << figures.netFarmIncome << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::optional<double> planDeltaF;
    int planRams = 0;
    bool matingOnly = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg.starts_with("plan=")) planDeltaF = std::stod(arg.substr(5));
        else if (arg.starts_with("plan-rams=")) planRams = std::stoi(arg.substr(10));
        else if (arg == "mating-only") matingOnly = true;
        else positional.push_back(arg);
    }
    if (positional.empty() || positional.size() > 4) {
        std::cerr << "usage: selection-seeds SEEDS [YEARS] [FIRST-SEED] [economics|terminal|maternal|dual-purpose]"
                     " [plan=RATE [plan-rams=N] [mating-only]]\n";
        return 2;
    }
    const int seeds = std::stoi(positional[0]);
    const int years = positional.size() >= 2 ? std::stoi(positional[1]) : 10;
    const std::uint64_t firstSeed = positional.size() >= 3 ? std::stoull(positional[2]) : 2017;
    const std::optional<IndexPreset> preset = presetNamed(positional.size() >= 4 ? positional[3] : "economics");
    Years selectedYears, otherYears, plannedYears;
    Checks selectedChecks, otherChecks;
    Inbreeding selectedInbreeding, otherInbreeding, plannedInbreeding;
    int ewes = 0;
    std::vector<IndexWeights> seedWeights;
    for (int s = 0; s < seeds; ++s) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(s);
        SelectionFarm selected("tarnwick-seeds-selected", selectionFarmsPlan(true, seed, preset));
        SelectionFarm other("tarnwick-seeds-other", selectionFarmsPlan(false, seed, preset));
        selected.run(years * kPeriodsPerYear);
        other.run(years * kPeriodsPerYear);
        // Both farms' true index under the selected farm's final weights.
        const Evaluation selectedEvaluation = evaluateWithPreset(selected.session(), preset);
        Evaluation otherEvaluation = evaluateWithPreset(other.session(), preset);
        applyIndexWeights(otherEvaluation, selectedEvaluation.indexWeights);
        ewes = selectedEvaluation.economics.adultEwes;
        const IndexWeights& w = selectedEvaluation.indexWeights;
        seedWeights.push_back(w);
        std::cerr << "seed " << seed << ": index weights $/lb birth " << w.dollarsPerPound[0] << ", weaning "
                  << w.dollarsPerPound[1] << ", yearling " << w.dollarsPerPound[2] << ", mature "
                  << w.dollarsPerPound[3] << ", fleece " << w.dollarsPerPound[4] << ", $/lamb per lambing "
                  << w.dollarsPerLamb << "; lambs sold by the pound "
                  << selectedEvaluation.economics.shareSoldByThePound << "\n";
        addYears(selected, selectedEvaluation, selectedYears);
        addYears(other, otherEvaluation, otherYears);
        selectedChecks.add(selectedEvaluation);
        selectedInbreeding.add(selectedEvaluation);
        otherInbreeding.add(otherEvaluation);
        otherChecks.add(otherEvaluation);
        if (planDeltaF) {
            FarmPlan plan = selectionFarmsPlan(true, seed, preset);
            if (matingOnly) plan.matingPlanDeltaF = planDeltaF;
            else plan.culling.by = KeepOrder::Plan, plan.culling.deltaF = *planDeltaF;
            if (planRams > 0) plan.culling.keep.rams = planRams;
            SelectionFarm planned("tarnwick-seeds-planned", plan);
            planned.run(years * kPeriodsPerYear);
            Evaluation plannedEvaluation = evaluateWithPreset(planned.session(), preset);
            applyIndexWeights(plannedEvaluation, selectedEvaluation.indexWeights);
            addYears(planned, plannedEvaluation, plannedYears);
            plannedInbreeding.add(plannedEvaluation);
        }
        std::cerr << "seed " << seed << " done\n";
    }
    std::cout << seeds << " seeds of " << years << " years\n";
    printYears("Selected on the index", selectedYears);
    printYears("Youngest adults and random lambs", otherYears);
    if (planDeltaF) {
        printYears("Selected on the index, mated by the plan", plannedYears);
        printPlanComparison(selectedYears, plannedYears, selectedInbreeding, plannedInbreeding,
                            static_cast<std::size_t>(seeds));
        printPlanLinesByYear(plannedYears, selectedYears);
    }
    printIncomeResponse(selectedYears, otherYears, ewes);
    printBreakdown(selectedYears, otherYears, seedWeights, ewes);
    std::cout << std::setprecision(4) << "\nSheep on the farm at the end: rate of inbreeding per generation, selected "
              << selectedInbreeding.rate << ", unselected " << otherInbreeding.rate << std::setprecision(1)
              << "; effective population size, selected " << selectedInbreeding.effectiveSize << ", unselected "
              << otherInbreeding.effectiveSize << "\n";
    selectedChecks.print("Selected");
    otherChecks.print("Unselected");
    return 0;
}
