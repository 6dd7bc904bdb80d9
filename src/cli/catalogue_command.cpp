/*
 * Reads the catalogue command's switches into a request, then opens the project, evaluates it and
 * writes the HTML ram catalogue for the rams asked for. readCatalogueRequest reads the --rams
 * list, then the units switch, then the output switch, and returns the first problem text it
 * meets, or the empty text when there is none. runCatalogueCommand turns a problem into a usage
 * error before any project is opened. Otherwise it sets the units override on the session before
 * evaluating, and the page takes its units back from session.units().
 */
#include "cli/catalogue_command.h"

#include <sstream>

#include "base/translatable.h"
#include "base/day_number.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/cli_text.h"
#include "cli/command_output.h"
#include "breeding_views/project_evaluation.h"
#include "cli/project_session.h"
#include "cli/units_switch.h"
#include "flock_views/ram_catalogue.h"
#include "session/session.h"

namespace tarnwick {
namespace {

struct CatalogueRequest {
    std::string file;
    std::vector<std::int32_t> rams;  // empty: every ram on the farm
    CommandOutput output;
    std::optional<UnitSystem> units;
};

std::string readCatalogueRequest(const CliArguments& arguments, CatalogueRequest& request) {
    request.file = arguments.file;
    if (const auto list = arguments.value("--rams")) {
        std::stringstream items(*list);
        // Each item between commas must be a whole number above zero. "315,,586" fails on its
        // empty middle item, but "315," passes as one ram because getline yields no item after the
        // last comma.
        for (std::string item; std::getline(items, item, ',');) {
            const std::optional<std::int32_t> id = parseWholeNumber<std::int32_t>(item);
            if (!id || *id <= 0)
                return cliText(QT_TRANSLATE_NOOP("Cli", "--rams needs SheepIDs separated by commas, as 315,586"));
            request.rams.push_back(*id);
        }
        // An empty --rams value yields no items at all, so it is caught here rather than in the
        // loop.
        if (request.rams.empty())
            return cliText(QT_TRANSLATE_NOOP("Cli", "--rams needs SheepIDs separated by commas, as 315,586"));
    }
    if (std::string problem = readUnitsSwitch(arguments, request.units); !problem.empty()) return problem;
    return readCommandOutput(arguments, request.output);
}

}  // namespace

int runCatalogueCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    CatalogueRequest request;
    if (const std::string problem = readCatalogueRequest(arguments, request); !problem.empty())
        return usageError(errors, problem);
    return runOnProject(request.file, errors, [&](Session& session) {
        session.unitsOverride = request.units;
        const std::optional<Evaluation> evaluation = evaluateOpenProject(session);
        if (!evaluation) return kFailed;
        // With no --rams, the farm's own list from catalogueRams is used; otherwise the named
        // SheepIDs are used as given.
        const std::vector<std::int32_t> rams = request.rams.empty() ? catalogueRams(*evaluation) : request.rams;
        const std::vector<CatalogueEntry> entries = ramCatalogue(*evaluation, rams);
        // Rams that are not found only cost a note giving their count, and the page is still
        // written with the rest. For example, naming 3 rams of which 2 are found prints "1 of the
        // rams named are not in the project".
        if (entries.size() < rams.size())
            errors << "tarnwick-cli: "
                   << cliText(QT_TRANSLATE_NOOP("Cli", "%1 of the rams named are not in the project"),
                              {std::to_string(rams.size() - entries.size())})
                   << '\n';
        const std::string html = catalogueHtml(entries, formatDate(session.state.curDate), session.units());
        return writeCommandOutput(request.output, html, out, session.ui, QT_TRANSLATE_NOOP("Core", "ram catalogue"))
                   ? kSucceeded
                   : kFailed;
    });
}

}  // namespace tarnwick
