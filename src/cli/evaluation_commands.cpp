/*
 * Runs evaluate, inbreeding and trends, the three read-only commands on one project. Each public
 * entry point passes through withOpenProject. That function reads an EvaluationRequest from the
 * arguments, stops with a usage error on a bad value, and otherwise opens the project through
 * runOnProject with the --units override set before the command runs. Each command writes its CSV
 * through writeCommandOutput, then prints a plain-text summary. The summary goes to errors when
 * the CSV went to standard output, and to out otherwise. evaluate and trends first settle access
 * to the true breeding values, which decides whether realised accuracy is shown.
 */
#include "cli/evaluation_commands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>

#include "base/translatable.h"
#include "breeding_views/breeding_values_table.h"
#include "breeding_views/farm_figures.h"
#include "breeding_views/flock_history.h"
#include "cli/cli_text.h"
#include "db/failure_cause.h"
#include "genetics/flock_rules.h"
#include "breeding_views/index_weights_store.h"
#include "breeding_views/project_evaluation.h"
#include "breeding_views/trend_charts.h"
#include "base/csv.h"
#include "base/day_number.h"
#include "cli/classroom_commands.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/command_output.h"
#include "cli/project_session.h"
#include "cli/units_switch.h"
#include "evaluation/evaluation.h"
#include "evaluation/flock_summaries.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// The short --traits words, one per evaluated trait and indexed like kTraitNames. Litter size is
// matched apart, through kLitterWord.
constexpr std::array<std::string_view, kEvaluatedTraitCount> kTraitWords = {"birth", "weaning", "yearling", "mature",
                                                                            "fleece"};

// Everything the three commands read from the arguments, filled by readRequest before the project
// is opened.
struct EvaluationRequest {
    std::string file;
    CommandOutput output;
    // By default every evaluated trait and litter size are evaluated, so that a request without
    // --traits evaluates everything.
    TraitSelection traits = kAllEvaluatedTraits;
    bool litterSize = true;
    bool onFarmOnly = false;
    std::optional<CommandOutput> bands;  // where --bands writes the drops' band tables
    bool teacher = false;                // --teacher: asks for the password of a locked project
    std::optional<UnitSystem> units;     // --units, for this output only
};

constexpr std::string_view kLitterWord = "litter";

// The cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "birth,weaning,litter" or the trait names ("BirthWeight", "LitterSize"), in any case.
bool parseTraits(const std::string& list, EvaluationRequest& request, std::string& problem) {
    // chosen starts with every trait off, so a --traits list replaces the defaults rather than
    // adding to them.
    TraitSelection chosen{};
    bool litterSize = false;
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        // Empty items are skipped, so "birth,,fleece," reads as birth and fleece.
        if (item.empty()) continue;
        const std::string word = lowercase(item);
        bool known = false;
        for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
            if (word == kTraitWords[static_cast<std::size_t>(trait)] ||
                word == lowercase(std::string(kTraitNames[static_cast<std::size_t>(trait)]))) {
                // A word may name a trait by its short word or by its trait name, in any case, and
                // a repeated word only sets the same flag again.
                chosen[static_cast<std::size_t>(trait)] = known = true;
            }
        if (word == kLitterWord || word == lowercase(std::string(kTraitNames[kLitterSize]))) litterSize = known = true;
        // The first unknown item stops the parse. Since request is written only at the end, it
        // keeps its defaults.
        if (!known) {
            problem = cliText(QT_TRANSLATE_NOOP("Cli",
                                                "unknown trait \"%1\" in --traits; the traits are birth, weaning, "
                                                "yearling, mature, fleece and litter"),
                              {item});
            return false;
        }
    }
    // Litter size alone is refused. For example, "--traits litter" sets litterSize but leaves
    // chosen all false, and so reports this problem.
    if (std::none_of(chosen.begin(), chosen.end(), [](bool on) { return on; })) {
        problem = cliText(QT_TRANSLATE_NOOP("Cli", "--traits needs at least one of the weight and fleece traits"));
        return false;
    }
    request.traits = chosen;
    request.litterSize = litterSize;
    return true;
}

// The request the arguments make; the problem when a value is not usable. Only evaluate
// takes --traits and --on-farm.
std::string readRequest(const CliArguments& arguments, EvaluationRequest& request) {
    request.file = arguments.file;
    // --out is read first, so its problem is the one reported when several values are bad.
    if (std::string problem = readCommandOutput(arguments, request.output); !problem.empty()) return problem;
    if (const auto list = arguments.value("--traits")) {
        std::string problem;
        if (!parseTraits(*list, request, problem)) return problem;
    }
    request.onFarmOnly = arguments.has("--on-farm");
    request.teacher = arguments.has("--teacher");
    // An empty --bands value is refused, as for --out. "-" sends the band tables to standard
    // output.
    if (const auto bands = arguments.value("--bands")) {
        if (bands->empty()) return cliText(QT_TRANSLATE_NOOP("Cli", "--bands needs a path"));
        // The bands output shares the project list, so that it too refuses to overwrite the
        // project being read.
        request.bands = CommandOutput{*bands, request.output.projectFiles};
    }
    // The units switch is read last, and its result is this function's: a problem, or empty when
    // every value was usable.
    return readUnitsSwitch(arguments, request.units);
}

// Opens the project read-only in a private application directory (the person's file is
// never written), runs the command on it and closes it.
int withOpenProject(const CliArguments& arguments, std::ostream& errors,
                    const std::function<int(Session&, const EvaluationRequest&)>& command) {
    // Arguments are checked before the project is opened, so a usage error costs no file work.
    EvaluationRequest request;
    if (const std::string problem = readRequest(arguments, request); !problem.empty())
        return usageError(errors, problem);
    return runOnProject(request.file, errors, [&](Session& session) {
        // The override is set before the command runs, so every session.units() call in it sees
        // --units.
        session.unitsOverride = request.units;
        return command(session, request);
    });
}

bool toStandardOutput(const EvaluationRequest& request) { return request.output.toStandardOutput(); }

// Formats with a fixed number of decimals through to_chars, which does not depend on the locale.
std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A negative value that rounds to zero loses its sign. For example, -0.0004 at three decimals
    // becomes "-0.000" and then "0.000". A value such as -0.001 keeps its sign because of its 1.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.000"
    return text;
}

// One decimal in scientific form. For example, 0.000123 gives "1.2e-04".
std::string scientific(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 1);
    return std::string(buffer, result.ptr);
}

// The six cells in the order of kIdentityHeadings. A status of 0 gives an empty cell, and any
// other value gives that one character.
std::vector<std::string> identityCells(const HeldSheep& sheep) {
    return {std::to_string(sheep.id),
            sheep.sex == kSexRam ? "Ram" : "Ewe",
            std::to_string(sheep.flockID),
            FlockName(sheep.flockID),
            formatDate(sheep.birthdate),
            sheep.status ? std::string(1, sheep.status) : std::string()};
}
// These six headings must stay in step with the cells identityCells makes.
const std::vector<std::string> kIdentityHeadings = {"SheepID", "Sex", "FlockID", "Flock", "Birthdate", "Status"};

// Positions of the sheep to list, by SheepID.
std::vector<int> listedSheep(const PedigreeAnalysis& analysis, bool onFarmOnly) {
    std::vector<int> listed;
    for (int i = 0; i < analysis.pedigree.size(); ++i)
        if (!onFarmOnly || analysis.sheep[static_cast<std::size_t>(i)].onFarm()) listed.push_back(i);
    // Sorting by ID makes the row order independent of the order of the pedigree.
    std::sort(listed.begin(), listed.end(), [&analysis](int a, int b) {
        return analysis.sheep[static_cast<std::size_t>(a)].id < analysis.sheep[static_cast<std::size_t>(b)].id;
    });
    return listed;
}

// The headings and each row are built under the same conditions and in the same order: inbreeding,
// then each evaluated trait, litter size, and the index. A new column must be added to both loops
// or the cells shift under the wrong headings.
CsvTable evaluationCsv(const Evaluation& evaluation, bool onFarmOnly, const Units& units) {
    const bool hasIndex = evaluation.hasIndex();
    CsvTable csv{kIdentityHeadings, {}};
    csv.headings.push_back("InbreedingPercent");
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
        if (evaluation.evaluates(trait)) {
            const std::string name(kTraitNames[static_cast<std::size_t>(trait)]);
            // Weight headings carry the unit, such as "BirthWeightEBV_" with the weight unit
            // appended, because the EBV cells below are converted with units.weight.
            csv.headings.insert(csv.headings.end(),
                                {name + "EBV_" + units.weightUnit(), name + "Accuracy", name + "Percentile"});
        }
    if (evaluation.evaluatesLitterSize)
        csv.headings.insert(csv.headings.end(),
                            {"Lambings", "LitterSizeEBV_lambs", "LitterSizeAccuracy", "LitterSizePercentile"});
    if (hasIndex) csv.headings.insert(csv.headings.end(), {"Index_dollars", "IndexAccuracy", "IndexPercentile"});
    const DropStanding& standing = evaluation.standing;
    for (const int i : listedSheep(evaluation.analysis, onFarmOnly)) {
        const auto at = static_cast<std::size_t>(i);
        const SheepEvaluation& result = evaluation.results[at];
        std::vector<std::string> row = identityCells(evaluation.sheep(i));
        row.push_back(inbreedingPercent(evaluation.analysis.inbreeding[at]));
        for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
            if (evaluation.evaluates(trait))
                row.insert(row.end(), {fixed(units.weight(result.ebv[static_cast<std::size_t>(trait)]),
                                             units.weightDecimals(3)),
                                       fixed(result.accuracy[static_cast<std::size_t>(trait)], 3),
                                       fixed(standing.percentile[static_cast<std::size_t>(trait)][at], 1)});
        if (evaluation.evaluatesLitterSize) {
            const LitterSizeEvaluation& litter = evaluation.litterSize;
            // The litter cells are the number of lambings, the EBV in lambs at four decimals, its
            // accuracy, and the percentile from the litter-size row of the standing.
            row.insert(row.end(),
                       {std::to_string(litter.lambings[at]), fixed(litter.inLambs(litter.ebv[at]), 4),
                        fixed(litter.accuracy[at], 3), fixed(standing.percentile[kRankedLitterSize][at], 1)});
        }
        if (hasIndex)
            row.insert(row.end(), {fixed(result.index, 2), fixed(result.indexAccuracy, 3),
                                   fixed(standing.percentile[kRankedIndex][at], 1)});
        csv.rows.push_back(std::move(row));
    }
    return csv;
}

// Pads to the width but never cuts, so a longer text pushes the next column right.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Shows a value, with its error when known, for the correlation and for the regression, then the
// number of sheep. For example, correlation 0.812 with error 0.05, regression 0.97 with no error,
// over 120 sheep, gives "0.81+-0.05 / 0.97 (120)". A missing value shows as "-".
std::string accuracyCell(const RealisedAccuracy& accuracy) {
    const auto shown = [](const std::optional<double>& value, const std::optional<double>& error) {
        if (!value) return std::string("-");
        return fixed(*value, 2) + (error ? "+-" + fixed(*error, 2) : std::string());
    };
    return shown(accuracy.correlation, accuracy.correlationError) + " / " +
           shown(accuracy.regression, accuracy.regressionError) + " (" + std::to_string(accuracy.sheep) + ")";
}

// Litter size of the ewes with lambings shown, against their true values.
RealisedAccuracy litterRealisedAccuracy(const Evaluation& evaluation, std::span<const int> sheep) {
    // The estimated and true values are pushed in the same order, so that position k of each is
    // the same sheep.
    std::vector<double> estimated, truth;
    for (const int i : sheep) {
        estimated.push_back(evaluation.litterSize.ebv[static_cast<std::size_t>(i)]);
        truth.push_back(evaluation.sheep(i).trueLitterSizeValue);
    }
    return realisedAccuracy(estimated, truth);
}

// Realised accuracy of each trait and the index, from the true breeding values.
void writeRealisedAccuracy(const Evaluation& evaluation, std::ostream& text) {
    const PedigreeAnalysis& flock = evaluation.analysis;
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Realised accuracy: correlation of EBV and true breeding value / "
                                             "regression of true value on EBV (sheep)"))
         << '\n';
    // The last year's lambs feed the first column for every trait. The heading dates them from
    // today minus 364 days.
    const std::vector<int> lambs = lambsOfLastYear(flock);
    text << padded("", 16)
         << padded(cliText(QT_TRANSLATE_NOOP("Cli", "Lambs born since %1"), {formatDate(flock.today - 364)}), 34)
         << cliText(QT_TRANSLATE_NOOP("Cli", "Sheep with own record")) << '\n';
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait) {
        if (!evaluation.evaluates(trait)) continue;
        // The second column uses, for each trait, only the sheep that have an own record of it.
        const std::vector<int> recorded = sheepWithOwnRecord(flock, trait);
        text << padded(std::string(kTraitNames[static_cast<std::size_t>(trait)]), 16)
             << padded(accuracyCell(traitRealisedAccuracy(evaluation, lambs, trait)), 34)
             << accuracyCell(traitRealisedAccuracy(evaluation, recorded, trait)) << '\n';
    }
    if (evaluation.evaluatesLitterSize) {
        // For litter size, the second column covers the ewes with at least one lambing.
        std::vector<int> lambedEwes;
        for (int i = 0; i < evaluation.size(); ++i)
            if (evaluation.litterSize.lambings[static_cast<std::size_t>(i)] > 0) lambedEwes.push_back(i);
        text << padded("LitterSize", 16) << padded(accuracyCell(litterRealisedAccuracy(evaluation, lambs)), 34)
             << cliText(QT_TRANSLATE_NOOP("Cli", "%1 (ewes with lambings)"),
                        {accuracyCell(litterRealisedAccuracy(evaluation, lambedEwes))})
             << '\n';
    }
    if (evaluation.hasIndex()) {
        // For the index, the second column covers every sheep evaluated, by position 0 to size
        // minus 1.
        std::vector<int> all(static_cast<std::size_t>(evaluation.size()));
        for (int i = 0; i < evaluation.size(); ++i) all[static_cast<std::size_t>(i)] = i;
        text << padded(cliText(QT_TRANSLATE_NOOP("Cli", "Index")), 16)
             << padded(accuracyCell(indexRealisedAccuracy(evaluation, lambs)), 34)
             << cliText(QT_TRANSLATE_NOOP("Cli", "%1 (all sheep)"),
                        {accuracyCell(indexRealisedAccuracy(evaluation, all))})
             << '\n';
    }
}

// The figures of the evaluation; its realised accuracy only with trueValues.
std::string evaluationSummary(const Evaluation& evaluation, bool trueValues) {
    const PedigreeAnalysis& flock = evaluation.analysis;
    std::ostringstream text;
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Sheep evaluated: %1 (%2 on the farm)"),
                    {std::to_string(evaluation.size()), std::to_string(sheepOnFarm(flock).size())})
         << '\n';
    // The warning line is added only when partialEvaluationWarning returns text.
    if (const std::string warning = partialEvaluationWarning(evaluation); !warning.empty())
        text << cliText(QT_TRANSLATE_NOOP("Cli", "Warning: %1"), {warning}) << '\n';
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Own records used:"));
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
        if (evaluation.evaluates(trait))
            text << ' ' << kTraitNames[static_cast<std::size_t>(trait)] << ' '
                 << sheepWithOwnRecord(flock, trait).size();
    if (evaluation.evaluatesLitterSize)
        text << ' '
             << cliText(QT_TRANSLATE_NOOP("Cli", "LitterSize %1 lambings"),
                        {std::to_string(evaluation.litterSize.records)});
    text << '\n'
         << cliText(QT_TRANSLATE_NOOP("Cli", "Iterations: %1 (relative residual %2)"),
                    {std::to_string(evaluation.solver.iterations), scientific(evaluation.solver.relativeResidual)})
         << '\n';
    // Each part of the time is shown at three decimals, after the total.
    const EvaluationSeconds& seconds = evaluation.seconds;
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Seconds: %1 (reading %2, pedigree %3, breeding values %4, "
                                             "accuracies %5, litter size %6)"),
                    {fixed(seconds.total(), 3), fixed(seconds.reading, 3), fixed(seconds.pedigree, 3),
                     fixed(seconds.breedingValues, 3), fixed(seconds.accuracies, 3), fixed(seconds.reproduction, 3)})
         << '\n';
    // Realised accuracy compares EBVs with true breeding values, so it is written only when access
    // to those was shown.
    if (trueValues) writeRealisedAccuracy(evaluation, text);
    return text.str();
}

int evaluateCommand(Session& session, const EvaluationRequest& request, std::ostream& out, std::ostream& errors) {
    // Access is settled before the evaluation. Refused stops the command before any work is done,
    // and only Shown adds realised accuracy to the summary.
    const TrueValueAccess access = trueValueAccess(session.projectDb, request.teacher, errors);
    if (access == TrueValueAccess::Refused) return kFailed;
    EvaluationSettings settings;
    settings.traits = request.traits;
    settings.litterSize = request.litterSize;
    const std::optional<Evaluation> evaluation = evaluateOpenProject(session, settings);
    if (!evaluation) return kFailed;
    const Units units = session.units();
    // The main CSV is written first. If it fails, neither the bands nor the summary are written.
    if (!writeCommandOutput(request.output, csvText(evaluationCsv(*evaluation, request.onFarmOnly, units)), out,
                            session.ui, QT_TRANSLATE_NOOP("Core", "breeding values")))
        return kFailed;
    const CsvTable bands = allDropBands(*evaluation, units);
    // The band tables are written only when --bands was given. The choice of stream for the
    // summary follows --out alone.
    if (request.bands &&
        !writeCommandOutput(*request.bands, csvText(bands), out, session.ui, QT_TRANSLATE_NOOP("Core", "band tables")))
        return kFailed;
    (toStandardOutput(request) ? errors : out) << evaluationSummary(*evaluation, access == TrueValueAccess::Shown)
                                                       << std::flush;
    return kSucceeded;
}

// Lists every sheep, on the farm or not, by SheepID, with its parents, inbreeding and equivalent
// generations at two decimals.
CsvTable inbreedingCsv(const PedigreeAnalysis& flock) {
    CsvTable csv{kIdentityHeadings, {}};
    csv.headings.insert(csv.headings.end(), {"SireID", "DamID", "InbreedingPercent", "EquivalentGenerations"});
    for (const int i : listedSheep(flock, false)) {
        const HeldSheep& sheep = flock.sheep[static_cast<std::size_t>(i)];
        std::vector<std::string> row = identityCells(sheep);
        row.insert(row.end(), {std::to_string(sheep.sireID), std::to_string(sheep.damID),
                               inbreedingPercent(flock.inbreeding[static_cast<std::size_t>(i)]),
                               fixed(flock.equivalentGenerations[static_cast<std::size_t>(i)], 2)});
        csv.rows.push_back(std::move(row));
    }
    return csv;
}

// A table by birth year, then the figures for the farm. Missing optional values show as "-".
std::string inbreedingSummaryText(const InbreedingSummary& summary) {
    const auto optionalFixed = [](const std::optional<double>& value, int decimals) {
        return value ? fixed(*value, decimals) : std::string("-");
    };
    const auto optionalPercent = [](const std::optional<double>& value) {
        return value ? inbreedingPercent(*value) + " %" : std::string("-");
    };
    std::ostringstream text;
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Birth year  Sheep born  Mean inbreeding  Rate per generation")) << '\n';
    for (const BirthYearInbreeding& year : summary.byBirthYear)
        text << padded(std::to_string(year.birthYear), 12) << padded(std::to_string(year.born), 12)
             << padded(inbreedingPercent(year.meanInbreeding) + " %", 17) << optionalPercent(year.meanRatePerGeneration)
             << '\n';
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Sheep on the farm: %1, mean inbreeding %2 %, mean relationship %3"),
                    {std::to_string(summary.sheepOnFarm), inbreedingPercent(summary.meanInbreedingOnFarm),
                     optionalFixed(summary.meanRelationshipOnFarm, 4)})
         << '\n';
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Rate of inbreeding per generation on the farm: %1 "
                                             "(effective population size %2)"),
                    {optionalPercent(summary.ratePerGeneration), optionalFixed(summary.effectivePopulationSize, 0)})
         << '\n';
    return text.str();
}

int inbreedingCommand(Session& session, const EvaluationRequest& request, std::ostream& out, std::ostream& errors) {
    // A failed analysis carries its problem text, which is shown as an error before the command
    // fails.
    const Outcome<PedigreeAnalysis> analysis = analyseProjectPedigree(session.projectDb);
    if (!analysis.result) {
        session.ui.message(analysis.problem, Icon::Error);
        return kFailed;
    }
    const std::string csv = csvText(inbreedingCsv(*analysis.result));
    if (!writeCommandOutput(request.output, csv, out, session.ui, QT_TRANSLATE_NOOP("Core", "inbreeding table")))
        return kFailed;
    (toStandardOutput(request) ? errors : out)
        << inbreedingSummaryText(summariseInbreeding(*analysis.result)) << std::flush;
    return kSucceeded;
}

// The birth-year line is left out when the evaluation has no birth years.
std::string trendsSummary(const Evaluation& evaluation, const FlockHistory& history, bool trueValues) {
    std::ostringstream text;
    const std::vector<int> years = birthYearsOf(evaluation);
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Sheep evaluated: %1"), {std::to_string(evaluation.size())}) << '\n';
    if (!years.empty())
        text << cliText(QT_TRANSLATE_NOOP("Cli", "Birth years: %1 to %2"),
                        {std::to_string(years.front()), std::to_string(years.back())})
             << '\n';
    text << cliText(QT_TRANSLATE_NOOP("Cli", "Period ends counted: %1, archived reports: %2"),
                    {std::to_string(history.census.size()), std::to_string(history.incomes.size())})
         << '\n';
    for (const std::string& note : history.notes) text << note << '\n';
    for (const std::string& line : farmFigureLines(farmFigures(evaluation, history), trueValues)) text << line << '\n';
    return text.str();
}

int trendsCommand(Session& session, const EvaluationRequest& request, std::ostream& out, std::ostream& errors) {
    const TrueValueAccess access = trueValueAccess(session.projectDb, request.teacher, errors);
    if (access == TrueValueAccess::Refused) return kFailed;
    // The empty settings mean trends evaluates with default settings, whatever --traits was given.
    const std::optional<Evaluation> evaluation = evaluateOpenProject(session, {});
    if (!evaluation) return kFailed;
    FlockHistory history;
    try {
        // The history is read after the evaluation because it is built on the evaluation's
        // pedigree analysis.
        history = readFlockHistory(session.projectDb, evaluation->analysis, session.conventions);
    } catch (const DbError& error) {
        session.ui.message(
            cliText(QT_TRANSLATE_NOOP("Cli", "The farm's history could not be read from the project.\n\n%1"),
                    {describeFailure(error)}),
            Icon::Error);
        return kFailed;
    }
    const bool trueValues = access == TrueValueAccess::Shown;
    // The true-value columns are included only when access was Shown. The same flag goes to
    // trendsSummary.
    const CsvTable tables = trendsLongCsv(*evaluation, history, trueValues, session.units());
    if (!writeCommandOutput(request.output, csvText(tables), out, session.ui,
                            QT_TRANSLATE_NOOP("Core", "trend tables")))
        return kFailed;
    (toStandardOutput(request) ? errors : out) << trendsSummary(*evaluation, history, trueValues) << std::flush;
    return kSucceeded;
}

}  // namespace

// Each entry point binds out and errors into the command and leaves the reading of the arguments
// and the opening of the project to withOpenProject.
int runEvaluateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    return withOpenProject(arguments, errors, [&](Session& session, const EvaluationRequest& request) {
        return evaluateCommand(session, request, out, errors);
    });
}

// Inbreeding ignores the request's traits, --on-farm and --bands, and needs no teacher's password.
int runInbreedingCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    return withOpenProject(arguments, errors, [&](Session& session, const EvaluationRequest& request) {
        return inbreedingCommand(session, request, out, errors);
    });
}

// Trends reads the farm's history as well as evaluating, and so can fail at either step.
int runTrendsCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    return withOpenProject(arguments, errors, [&](Session& session, const EvaluationRequest& request) {
        return trendsCommand(session, request, out, errors);
    });
}

}  // namespace tarnwick
