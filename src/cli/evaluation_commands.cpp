#include "cli/evaluation_commands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>

#include "breeding_views/flock_history.h"
#include "genetics/flock_rules.h"
#include "breeding_views/index_weights_store.h"
#include "breeding_views/trend_charts.h"
#include "base/csv.h"
#include "base/day_number.h"
#include "cli/cli_arguments.h"
#include "cli/command_output.h"
#include "cli/project_session.h"
#include "evaluation/evaluation.h"
#include "evaluation/flock_summaries.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr std::array<std::string_view, kEvaluatedTraitCount> kTraitWords = {"birth", "weaning", "yearling", "mature",
                                                                            "fleece"};

struct EvaluationRequest {
    std::string file;
    std::optional<std::string> outPath;  // "-" or none: standard output
    TraitSelection traits = kAllEvaluatedTraits;
    bool onFarmOnly = false;
};

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "birth,weaning" or the trait names ("BirthWeight"), in any case.
std::optional<TraitSelection> parseTraits(const std::string& list, std::string& problem) {
    TraitSelection chosen{};
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        if (item.empty()) continue;
        const std::string word = lowercase(item);
        bool known = false;
        for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
            if (word == kTraitWords[static_cast<std::size_t>(trait)] ||
                word == lowercase(std::string(kTraitNames[static_cast<std::size_t>(trait)]))) {
                chosen[static_cast<std::size_t>(trait)] = known = true;
            }
        if (!known) {
            problem = "unknown trait \"" + item +
                      "\" in --traits; the traits are birth, weaning, yearling, mature "
                      "and fleece";
            return std::nullopt;
        }
    }
    if (std::none_of(chosen.begin(), chosen.end(), [](bool on) { return on; })) {
        problem = "--traits needs at least one trait";
        return std::nullopt;
    }
    return chosen;
}

// An option's value, given as "--name VALUE" or "--name=VALUE".
std::optional<std::string> optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                                       std::string& problem) {
    const std::string& arg = args[i];
    if (arg.size() > name.size()) return arg.substr(name.size() + 1);
    if (i + 1 == args.size()) {
        problem = name + " needs a value";
        return std::nullopt;
    }
    return args[++i];
}

bool isOption(const std::string& arg, const std::string& name) { return arg == name || arg.rfind(name + "=", 0) == 0; }

// The arguments after the command word; evaluateOptions allows --traits and --on-farm.
std::optional<EvaluationRequest> parseRequest(const std::vector<std::string>& args, bool evaluateOptions,
                                              std::string& problem) {
    EvaluationRequest request;
    for (std::size_t i = 0; i < args.size() && problem.empty(); ++i) {
        const std::string& arg = args[i];
        if (isOption(arg, "--out")) {
            request.outPath = optionValue(args, i, "--out", problem);
            if (request.outPath && request.outPath->empty()) problem = "--out needs a path";
        } else if (evaluateOptions && isOption(arg, "--traits")) {
            if (const auto list = optionValue(args, i, "--traits", problem))
                if (const auto traits = parseTraits(*list, problem)) request.traits = *traits;
        } else if (evaluateOptions && arg == "--on-farm") {
            request.onFarmOnly = true;
        } else if (arg.rfind("--", 0) == 0) {
            problem = "unknown option " + arg;
        } else if (request.file.empty()) {
            request.file = arg;
        } else {
            problem = "only one project file can be named";
        }
    }
    if (problem.empty() && request.file.empty()) problem = "a project file is needed";
    if (!problem.empty()) return std::nullopt;
    return request;
}

// Opens the project read-only in a private application directory (the person's file is
// never written), runs the command on it and closes it.
int withOpenProject(const std::vector<std::string>& args, bool evaluateOptions, std::ostream& errors,
                    const std::function<int(Session&, const EvaluationRequest&)>& command) {
    std::string problem;
    const std::optional<EvaluationRequest> request = parseRequest(args, evaluateOptions, problem);
    if (!request) {
        errors << "tarnwick-cli: " << problem << '\n' << kCliUsage;
        return kUsageError;
    }
    return runOnProject(request->file, errors, [&](Session& session) { return command(session, *request); });
}

CommandOutput outputOf(const EvaluationRequest& request) { return {request.outPath, request.file}; }

bool toStandardOutput(const EvaluationRequest& request) { return outputOf(request).toStandardOutput(); }

std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.000"
    return text;
}

std::string scientific(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 1);
    return std::string(buffer, result.ptr);
}

std::string identityCells(const HeldSheep& sheep) {
    return std::to_string(sheep.id) + ',' + (sheep.sex == kSexRam ? "Ram" : "Ewe") + ',' +
           std::to_string(sheep.flockID) + ',' + FlockName(sheep.flockID) + ',' + formatDate(sheep.birthdate) + ',' +
           (sheep.status ? std::string(1, sheep.status) : std::string());
}
constexpr std::string_view kIdentityHeading = "SheepID,Sex,FlockID,Flock,Birthdate,Status";

// Positions of the sheep to list, by SheepID.
std::vector<int> listedSheep(const PedigreeAnalysis& analysis, bool onFarmOnly) {
    std::vector<int> listed;
    for (int i = 0; i < analysis.pedigree.size(); ++i)
        if (!onFarmOnly || analysis.sheep[static_cast<std::size_t>(i)].onFarm()) listed.push_back(i);
    std::sort(listed.begin(), listed.end(), [&analysis](int a, int b) {
        return analysis.sheep[static_cast<std::size_t>(a)].id < analysis.sheep[static_cast<std::size_t>(b)].id;
    });
    return listed;
}

std::string evaluationCsv(const Evaluation& evaluation, bool onFarmOnly) {
    const bool hasIndex = evaluation.hasIndex();
    std::string csv(kIdentityHeading);
    csv += ",Inbreeding";
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
        if (evaluation.evaluates(trait)) {
            const std::string name(kTraitNames[static_cast<std::size_t>(trait)]);
            csv += "," + name + "EBV," + name + "Accuracy";
        }
    if (hasIndex) csv += ",Index,IndexAccuracy";
    csv += '\n';
    for (const int i : listedSheep(evaluation.analysis, onFarmOnly)) {
        const SheepEvaluation& result = evaluation.results[static_cast<std::size_t>(i)];
        csv += identityCells(evaluation.sheep(i)) + ',' +
               fixed(evaluation.analysis.inbreeding[static_cast<std::size_t>(i)], 4);
        for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
            if (evaluation.evaluates(trait))
                csv += ',' + fixed(result.ebv[static_cast<std::size_t>(trait)], 3) + ',' +
                       fixed(result.accuracy[static_cast<std::size_t>(trait)], 3);
        if (hasIndex) csv += ',' + fixed(result.index, 2) + ',' + fixed(result.indexAccuracy, 3);
        csv += '\n';
    }
    return csv;
}

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string accuracyCell(const RealisedAccuracy& accuracy) {
    const auto shown = [](const std::optional<double>& value) { return value ? fixed(*value, 2) : std::string("-"); };
    return shown(accuracy.correlation) + " / " + shown(accuracy.regression) + " (" + std::to_string(accuracy.sheep) +
           ")";
}

std::string evaluationSummary(const Evaluation& evaluation) {
    const PedigreeAnalysis& flock = evaluation.analysis;
    std::ostringstream text;
    text << "Sheep evaluated: " << evaluation.size() << " (" << sheepOnFarm(flock).size() << " on the farm)\n";
    text << "Own records used:";
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
        if (evaluation.evaluates(trait))
            text << ' ' << kTraitNames[static_cast<std::size_t>(trait)] << ' '
                 << sheepWithOwnRecord(flock, trait).size();
    text << "\nIterations: " << evaluation.solver.iterations << " (relative residual "
         << scientific(evaluation.solver.relativeResidual) << ")\n";
    const EvaluationSeconds& seconds = evaluation.seconds;
    text << "Seconds: " << fixed(seconds.total(), 3) << " (reading " << fixed(seconds.reading, 3) << ", pedigree "
         << fixed(seconds.pedigree, 3) << ", breeding values " << fixed(seconds.breedingValues, 3) << ", accuracies "
         << fixed(seconds.accuracies, 3) << ")\n";
    text << "Realised accuracy: correlation of EBV and true breeding value / regression of true value on EBV "
            "(sheep)\n";
    const std::vector<int> lambs = lambsOfLastYear(flock);
    text << padded("", 16) << padded("Lambs born since " + formatDate(flock.today - 364), 34)
         << "Sheep with own record\n";
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait) {
        if (!evaluation.evaluates(trait)) continue;
        const std::vector<int> recorded = sheepWithOwnRecord(flock, trait);
        text << padded(std::string(kTraitNames[static_cast<std::size_t>(trait)]), 16)
             << padded(accuracyCell(traitRealisedAccuracy(evaluation, lambs, trait)), 34)
             << accuracyCell(traitRealisedAccuracy(evaluation, recorded, trait)) << '\n';
    }
    if (evaluation.hasIndex()) {
        std::vector<int> all(static_cast<std::size_t>(evaluation.size()));
        for (int i = 0; i < evaluation.size(); ++i) all[static_cast<std::size_t>(i)] = i;
        text << padded("Index", 16) << padded(accuracyCell(indexRealisedAccuracy(evaluation, lambs)), 34)
             << accuracyCell(indexRealisedAccuracy(evaluation, all)) << " (all sheep)\n";
    }
    return text.str();
}

// The evaluation of the open project with the index weights it keeps; nothing when it
// failed or did not settle, after saying why.
std::optional<Evaluation> evaluateForCommand(Session& session, EvaluationSettings settings) {
    try {
        const StoredIndexWeights stored = loadIndexWeights(session.projectDb);
        if (!stored.problem.empty()) session.ui.message(stored.problem, Icon::Warning);
        settings.indexWeights = stored.weights;
    } catch (const DbError& error) {
        session.ui.message("The index weights could not be read from the project.\n\n" + error.description(),
                           Icon::Error);
        return std::nullopt;
    }
    EvaluationOutcome outcome = evaluateProject(session.projectDb, session.genetics, settings);
    if (!outcome.result) {
        session.ui.message(outcome.problem, Icon::Error);
        return std::nullopt;
    }
    if (!outcome.result->solver.converged) {
        session.ui.message("The breeding values did not settle within " + std::to_string(settings.maxIterations) +
                               " rounds of the solver, so none are given.",
                           Icon::Error);
        return std::nullopt;
    }
    return std::move(*outcome.result);
}

int evaluateCommand(Session& session, const EvaluationRequest& request, std::ostream& out, std::ostream& errors) {
    EvaluationSettings settings;
    settings.traits = request.traits;
    const std::optional<Evaluation> evaluation = evaluateForCommand(session, settings);
    if (!evaluation) return kFailed;
    if (!writeCommandOutput(outputOf(request), evaluationCsv(*evaluation, request.onFarmOnly), out, session.ui,
                            "breeding values"))
        return kFailed;
    (toStandardOutput(request) ? errors : out) << evaluationSummary(*evaluation) << std::flush;
    return kSucceeded;
}

std::string inbreedingCsv(const PedigreeAnalysis& flock) {
    std::string csv(kIdentityHeading);
    csv += ",SireID,DamID,Inbreeding,EquivalentGenerations\n";
    for (const int i : listedSheep(flock, false)) {
        const HeldSheep& sheep = flock.sheep[static_cast<std::size_t>(i)];
        csv += identityCells(sheep) + ',' + std::to_string(sheep.sireID) + ',' + std::to_string(sheep.damID) + ',' +
               fixed(flock.inbreeding[static_cast<std::size_t>(i)], 4) + ',' +
               fixed(flock.equivalentGenerations[static_cast<std::size_t>(i)], 2) + '\n';
    }
    return csv;
}

std::string inbreedingSummaryText(const InbreedingSummary& summary) {
    const auto optionalFixed = [](const std::optional<double>& value, int decimals) {
        return value ? fixed(*value, decimals) : std::string("-");
    };
    std::ostringstream text;
    text << "Birth year  Sheep born  Mean inbreeding  Rate per generation\n";
    for (const BirthYearInbreeding& year : summary.byBirthYear)
        text << padded(std::to_string(year.birthYear), 12) << padded(std::to_string(year.born), 12)
             << padded(fixed(year.meanInbreeding, 4), 17) << optionalFixed(year.meanRatePerGeneration, 4) << '\n';
    text << "Sheep on the farm: " << summary.sheepOnFarm << ", mean inbreeding "
         << fixed(summary.meanInbreedingOnFarm, 4) << ", mean relationship "
         << optionalFixed(summary.meanRelationshipOnFarm, 4) << '\n';
    text << "Rate of inbreeding per generation on the farm: " << optionalFixed(summary.ratePerGeneration, 4)
         << " (effective population size " << optionalFixed(summary.effectivePopulationSize, 0) << ")\n";
    return text.str();
}

int inbreedingCommand(Session& session, const EvaluationRequest& request, std::ostream& out, std::ostream& errors) {
    const Outcome<PedigreeAnalysis> analysis = analyseProjectPedigree(session.projectDb);
    if (!analysis.result) {
        session.ui.message(analysis.problem, Icon::Error);
        return kFailed;
    }
    if (!writeCommandOutput(outputOf(request), inbreedingCsv(*analysis.result), out, session.ui, "inbreeding table"))
        return kFailed;
    (toStandardOutput(request) ? errors : out)
        << inbreedingSummaryText(summariseInbreeding(*analysis.result)) << std::flush;
    return kSucceeded;
}

std::string trendsSummary(const Evaluation& evaluation, const FlockHistory& history) {
    std::ostringstream text;
    const std::vector<int> years = birthYearsOf(evaluation);
    text << "Sheep evaluated: " << evaluation.size() << '\n';
    if (!years.empty()) text << "Birth years: " << years.front() << " to " << years.back() << '\n';
    text << "Period ends counted: " << history.census.size() << ", archived reports: " << history.incomes.size()
         << '\n';
    for (const std::string& note : history.notes) text << note << '\n';
    return text.str();
}

int trendsCommand(Session& session, const EvaluationRequest& request, std::ostream& out, std::ostream& errors) {
    const std::optional<Evaluation> evaluation = evaluateForCommand(session, {});
    if (!evaluation) return kFailed;
    FlockHistory history;
    try {
        history = readFlockHistory(session.projectDb, evaluation->analysis);
    } catch (const DbError& error) {
        session.ui.message("The farm's history could not be read from the project.\n\n" + error.description(),
                           Icon::Error);
        return kFailed;
    }
    if (!writeCommandOutput(outputOf(request), csvText(trendsLongCsv(*evaluation, history)), out, session.ui,
                            "trend tables"))
        return kFailed;
    (toStandardOutput(request) ? errors : out) << trendsSummary(*evaluation, history) << std::flush;
    return kSucceeded;
}

}  // namespace

int runEvaluateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    return withOpenProject(args, true, errors, [&](Session& session, const EvaluationRequest& request) {
        return evaluateCommand(session, request, out, errors);
    });
}

int runInbreedingCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    return withOpenProject(args, false, errors, [&](Session& session, const EvaluationRequest& request) {
        return inbreedingCommand(session, request, out, errors);
    });
}

int runTrendsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    return withOpenProject(args, false, errors, [&](Session& session, const EvaluationRequest& request) {
        return trendsCommand(session, request, out, errors);
    });
}

}  // namespace tarnwick
