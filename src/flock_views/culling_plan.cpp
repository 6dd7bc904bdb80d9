#include "flock_views/culling_plan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "flock_views/sell_buy.h"
#include "flock_views/view_lists.h"
#include "base/ui.h"
#include "evaluation/evaluation.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kFirstFlock = 1;
constexpr int kLastFlock = 5;

struct Candidate {
    ListEntry entry;
    int birthdate = 0;
    double index = 0;
};

using IndexBySheep = std::unordered_map<std::int32_t, double>;

std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<IndexBySheep> currentIndexes(Session& session, const std::optional<IndexPreset>& preset) {
    EvaluationOutcome outcome = evaluateProject(session.projectDb, session.genetics);
    if (outcome.result && preset)
        applyIndexWeights(*outcome.result,
                          presetWeights(*preset, outcome.result->economics, outcome.result->salePriceWeights));
    if (!outcome.result) {
        session.ui.message(joinLines({"The flocks could not be culled by their index.", "", outcome.problem}),
                           Icon::Error);
        return std::nullopt;
    }
    IndexBySheep index;
    for (int i = 0; i < outcome.result->size(); ++i)
        index[outcome.result->sheep(i).id] = outcome.result->results[static_cast<std::size_t>(i)].index;
    return index;
}

std::vector<Candidate> candidates(Session& session, const char* table, int flock, const char* status,
                                  const IndexBySheep& index) {
    std::vector<Candidate> found;
    Recordset rows = session.projectDb.OpenRecordset(std::string("SELECT SheepID, Birthdate FROM ") + table +
                                                         " WHERE FlockID = ? AND Status = ? ORDER BY SheepID",
                                                     {flock, std::string(status)});
    for (; !rows.eof(); rows.MoveNext()) {
        const std::int32_t id = rows.field(0).toInt();
        const auto value = index.find(id);
        found.push_back({{{}, id, flock, status}, rows.field(1).toInt(), value == index.end() ? 0.0 : value->second});
    }
    return found;
}

// A sheep's place in a random order of the flock, drawn once for it (splitmix64 of the plan's
// seed and its SheepID): a sheep kept at random one period stays kept at the next unless the
// limit falls, as a farmer keeps the lambs she picked. A new draw every period would sell
// lambs kept for months in favour of newborns, so the random farm would sell its lambs older
// and heavier than a farm that selects, and the comparison would measure that instead.
std::uint64_t randomRank(std::uint64_t seed, std::int32_t sheepID) {
    std::uint64_t z = seed + static_cast<std::uint64_t>(sheepID) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Puts the sheep to keep first.
void putKeptFirst(std::vector<Candidate>& sheep, KeepOrder by, bool adults, std::uint64_t seed) {
    if (by == KeepOrder::Index)
        std::stable_sort(sheep.begin(), sheep.end(), [](const Candidate& a, const Candidate& b) {
            return a.index > b.index;
        });
    else if (by == KeepOrder::Age && adults)
        std::stable_sort(sheep.begin(), sheep.end(), [](const Candidate& a, const Candidate& b) {
            return a.birthdate > b.birthdate;
        });
    else
        std::sort(sheep.begin(), sheep.end(), [seed](const Candidate& a, const Candidate& b) {
            return randomRank(seed, a.entry.sheepID) < randomRank(seed, b.entry.sheepID);
        });
}

}  // namespace

std::optional<KeepLimits> parseKeepLimits(const std::string& text, std::string& problem) {
    KeepLimits limits;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        const std::size_t equals = part.find('=');
        const std::string kind = part.substr(0, equals);
        const std::optional<int> count =
            equals == std::string::npos ? std::nullopt : parseCount(std::string_view(part).substr(equals + 1));
        std::optional<int>* target = kind == "rams"        ? &limits.rams
                                     : kind == "ewes"      ? &limits.ewes
                                     : kind == "ram-lambs" ? &limits.ramLambs
                                     : kind == "ewe-lambs" ? &limits.eweLambs
                                                           : nullptr;
        if (!target || !count) {
            problem = "--keep needs KIND=COUNT separated by commas, KIND one of rams, ewes, ram-lambs, ewe-lambs "
                      "and COUNT a whole number of at least 0 (\"" + part + "\" is not)";
            return std::nullopt;
        }
        *target = count;
    }
    if (!limits.rams && !limits.ewes && !limits.ramLambs && !limits.eweLambs) {
        problem = "--keep needs at least one KIND=COUNT";
        return std::nullopt;
    }
    return limits;
}

std::optional<KeepOrder> parseKeepOrder(const std::string& text) {
    if (text == "index") return KeepOrder::Index;
    if (text == "random") return KeepOrder::Random;
    if (text == "age") return KeepOrder::Age;
    return std::nullopt;
}

std::optional<std::size_t> Culling::apply(Session& session) {
    IndexBySheep index;
    if (plan_.by == KeepOrder::Index) {
        std::optional<IndexBySheep> evaluated = currentIndexes(session, plan_.preset);
        if (!evaluated) return std::nullopt;
        index = std::move(*evaluated);
    }
    struct Kind {
        const std::optional<int>& limit;
        const char* table;
        int sex;
        const char* status;
    };
    const KeepLimits& keep = plan_.keep;
    const std::array<Kind, 4> kinds = {{{keep.rams, "Rams", kSexRam, "A"},
                                        {keep.ewes, "Ewes", kSexEwe, "A"},
                                        {keep.ramLambs, "Rams", kSexRam, "L"},
                                        {keep.eweLambs, "Ewes", kSexEwe, "L"}}};
    std::size_t sold = 0;
    try {
        for (int flock = kFirstFlock; flock <= kLastFlock; ++flock)
            for (const Kind& kind : kinds) {
                if (!kind.limit) continue;
                std::vector<Candidate> sheep = candidates(session, kind.table, flock, kind.status, index);
                if (static_cast<int>(sheep.size()) <= *kind.limit) continue;
                putKeptFirst(sheep, plan_.by, *kind.status == 'A', seed_);
                EntryList surplus;
                for (std::size_t i = static_cast<std::size_t>(*kind.limit); i < sheep.size(); ++i)
                    surplus.push_back(sheep[i].entry);
                const std::size_t handled = sellSheep(session, kind.sex, surplus);
                if (handled != surplus.size()) return std::nullopt;
                sold += handled;
            }
    } catch (const DbError& error) {
        session.ui.message(joinLines({"The flocks could not be culled.", "", error.description()}), Icon::Error);
        return std::nullopt;
    }
    return sold;
}

}  // namespace tarnwick
