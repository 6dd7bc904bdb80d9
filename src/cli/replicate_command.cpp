/*
 * Carries out the replicate command. It parses the switches, then opens the project once through
 * runOnProject to check the locked switches and the teacher's access to true values. It makes the
 * --keep-runs folder and one PrivateDirectory per worker, and runs each seed in a session of its
 * own on kWorkers threads that share a counter. The messages and figures of the runs are gathered
 * in seed order, and the CSV summary is written only when every run gave figures.
 */
#include "cli/replicate_command.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "base/translatable.h"
#include "cli/cli_text.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "cli/classroom_commands.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/command_output.h"
#include "cli/console_ui.h"
#include "cli/period_plan.h"
#include "cli/private_directory.h"
#include "cli/project_session.h"
#include "cli/replicate_figures.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// One thread and one private directory per worker; each worker reuses its directory for its seeds
// one after another.
constexpr int kWorkers = 2;
// B minus A must be below this: "0-99999" is accepted, "0-100000" is refused.
constexpr std::uint64_t kMostSeeds = 100'000;

struct ReplicateRequest {
    std::string file;
    std::uint64_t firstSeed = 0, lastSeed = 0;
    PeriodPlan plan;
    std::optional<std::string> outPath;
    std::optional<std::string> keepRuns;
};

// "A-B" or a single "A".
bool parseSeeds(const std::string& text, ReplicateRequest& request) {
    // "5" gives first and last of 5; "3-1" is refused because last is below first.
    const std::size_t dash = text.find('-');
    const auto first = parseWholeNumber<std::uint64_t>(text.substr(0, dash));
    const auto last = dash == std::string::npos ? first : parseWholeNumber<std::uint64_t>(text.substr(dash + 1));
    if (!first || !last || *last < *first || *last - *first >= kMostSeeds) return false;
    request.firstSeed = *first;
    request.lastSeed = *last;
    return true;
}

// The request the switches make; the problem when a value is not usable.
std::string readReplicateRequest(const CliArguments& arguments, ReplicateRequest& request) {
    request.file = arguments.file;
    const auto seeds = arguments.value("--seeds");
    // Both --seeds and --out are required; whichever is missing first is reported.
    if (!seeds) return cliText(QT_TRANSLATE_NOOP("Cli", "replicate needs --seeds"));
    if (!parseSeeds(*seeds, request))
        return cliText(QT_TRANSLATE_NOOP("Cli", "--seeds needs A-B, whole numbers with A <= B, at most 100000 seeds"));
    request.outPath = arguments.value("--out");
    if (!request.outPath) return cliText(QT_TRANSLATE_NOOP("Cli", "replicate needs --out"));
    request.keepRuns = arguments.value("--keep-runs");
    // The period plan's problem, or empty when the whole request is usable.
    return readPeriodPlan(arguments, request.plan);
}

// The messages of every run, kept apart so that two runs do not mix their lines.
struct ReplicateResult {
    // Empty when the run could not open, stopped early, could not be evaluated or could not be
    // kept.
    std::optional<ReplicateFigures> figures;
    std::string messages;
};

// One seed's run in its own session and working copy.
ReplicateResult runReplicate(const ReplicateRequest& request, const PrivateDirectory& directory,
                             std::uint64_t seed) {
    // Each run writes into its own stream, which is passed back whole and printed later in seed
    // order.
    std::ostringstream messages;
    ConsoleUi ui(messages);
    ReplicateResult result;
    Session session(ui, directory.path(), seed);
    useFromCommandLine(session);
    session.readsOnly = true;
    // The open failure's reason is in messages, and the result has no figures.
    if (openProject(session, absolutePath(request.file)) == 2) {
        result.messages = messages.str();
        return result;
    }
    applySwitches(request.plan, session);
    const RunTally tally = runPeriodPlan(session, request.plan, seed, {});
    std::string problem;
    // Figures are taken only from a run that completed every period without a write failure.
    // problem is filled when the evaluation or the history reading fails.
    if (tally.completed == request.plan.periods && !tally.writeFailed)
        result.figures = replicateFigures(session, problem);
    if (tally.completed < request.plan.periods)
        messages << cliText(QT_TRANSLATE_NOOP("Cli", "seed %1: the simulation stopped after %2 of %3 periods"),
                            {std::to_string(seed), std::to_string(tally.completed),
                             std::to_string(request.plan.periods)})
                 << '\n';
    if (!problem.empty())
        messages << cliText(QT_TRANSLATE_NOOP("Cli", "seed %1: %2"), {std::to_string(seed), problem}) << '\n';
    // Example: seed 12 with --keep-runs out is saved as out/seed-12.mdb. A failed save drops the
    // figures, so the run counts as failed.
    if (result.figures && request.keepRuns) {
        const std::string name = "seed-" + std::to_string(seed) + ".mdb";
        const std::filesystem::path kept = std::filesystem::path(*request.keepRuns) / name;
        session.state.projectFileName = absolutePath(kept.string());
        if (saveProject(session, false)) result.figures.reset();
    }
    shutDown(session);
    result.messages = messages.str();
    return result;
}

// The seeds in turn, shared out between the workers as each becomes free.
std::vector<ReplicateResult> runAll(const ReplicateRequest& request,
                                    const std::vector<std::unique_ptr<PrivateDirectory>>& directories) {
    // Example: seeds 10-14 give 5 results. parseSeeds keeps the span below kMostSeeds.
    const std::size_t count = static_cast<std::size_t>(request.lastSeed - request.firstSeed + 1);
    std::vector<ReplicateResult> results(count);
    // Each worker takes next++ in turn, so each index is run by exactly one thread and results[i]
    // has one writer. Joining before the return makes every result visible.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (const auto& directory : directories)
        workers.emplace_back([&, dir = directory.get()] {
            for (std::size_t i = next++; i < count; i = next++)
                results[i] = runReplicate(request, *dir, request.firstSeed + i);
        });
    for (std::thread& worker : workers) worker.join();
    return results;
}

}  // namespace

int runReplicateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    ReplicateRequest request;
    if (const std::string problem = readReplicateRequest(arguments, request); !problem.empty())
        return usageError(errors, problem);
    if (!request.plan.archiveSheep) request.plan.archiveSheep = true;
    if (!request.plan.archiveReports) request.plan.archiveReports = true;
    // The archiving switches go on below for the figures; only what the person asked is checked.
    // A project that does not open is left to the runs, which say why for each seed.
    TrueValueAccess access = TrueValueAccess::Hidden;
    std::ostringstream openingMessages;
    // Opening messages go to their own stream, so the outcome of opening can be told apart from
    // the outcome of the check.
    const int checked = runOnProject(request.file, openingMessages, [&](Session& session) {
        std::string problem;
        try {
            problem = lockedSwitchProblem(request.plan, session);
        } catch (const DbError& error) {
            problem = cliText(QT_TRANSLATE_NOOP("Cli", "the project's scenario could not be read: %1"),
                              {error.description()});
        }
        if (!problem.empty()) {
            errors << "tarnwick-cli: " << problem << '\n';
            return kFailed;
        }
        // Refused fails the command. Shown later puts the true index columns into the summary.
        access = trueValueAccess(session.projectDb, arguments.has("--teacher"), errors);
        return access == TrueValueAccess::Refused ? kFailed : kSucceeded;
    });
    // The command stops here only when nothing was written to openingMessages. When opening wrote
    // a reason, that text is dropped and the runs go ahead, with access left Hidden.
    if (checked != kSucceeded && openingMessages.str().empty()) return kFailed;
    ConsoleUi ui(errors);
    if (request.keepRuns) {
        std::error_code error;
        // A folder that already exists is not an error.
        std::filesystem::create_directories(*request.keepRuns, error);
        if (error) {
            errors << "tarnwick-cli: "
                   << cliText(QT_TRANSLATE_NOOP("Cli", "the folder %1 could not be made: %2"),
                              {*request.keepRuns, error.message()})
                   << '\n';
            return kFailed;
        }
    }
    std::vector<std::unique_ptr<PrivateDirectory>> directories;
    for (int worker = 0; worker < kWorkers; ++worker) {
        directories.push_back(makePrivateDirectory(ui));
        // Directories made earlier are released on this return.
        if (!directories.back()) return kFailed;
    }
    // Results come back in seed order, whatever order the threads finished in.
    const std::vector<ReplicateResult> results = runAll(request, directories);
    std::vector<ReplicateFigures> figures;
    for (const ReplicateResult& result : results) {
        errors << result.messages;
        if (result.figures) figures.push_back(*result.figures);
    }
    // Example: 10 seeds with one failure prints "1 of 10 runs failed", and no summary is written.
    if (figures.size() < results.size()) {
        errors << "tarnwick-cli: "
               << cliText(QT_TRANSLATE_NOOP("Cli", "%1 of %2 runs failed; no summary was written"),
                          {std::to_string(results.size() - figures.size()), std::to_string(results.size())})
               << '\n';
        return kFailed;
    }
    const CommandOutput output{request.outPath, {absolutePath(request.file)}};
    // The true index columns are included only when the teacher's access was Shown.
    const std::string summary = replicateSummaryCsv(figures, access == TrueValueAccess::Shown);
    const bool written = writeCommandOutput(output, summary, out, ui, QT_TRANSLATE_NOOP("Core", "replicate summary"));
    return written ? kSucceeded : kFailed;
}

}  // namespace tarnwick
