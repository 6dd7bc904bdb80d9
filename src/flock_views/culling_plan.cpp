/*
 * Culls the farm's flocks to per-kind limits, parsed from --keep, by selling each kind's surplus
 * in a chosen order of keeping. Culling::apply evaluates the project when the order needs index
 * values, then walks flocks 1 to 5 with a SurplusSale. For each kind, the sale loads candidates
 * from the Rams or Ewes table, orders those to keep first and sells the rest. Under the plan
 * order, rams and ewes are chosen together under a coancestry limit, and each flock's adults and
 * lambs carry the last kept coancestry between calls in keptByPlan_. Matings are planned
 * afterwards.
 */
#include "flock_views/culling_plan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "base/translatable.h"
#include "flock_views/sell_buy.h"
#include "flock_views/view_lists.h"
#include "base/ui.h"
#include "evaluation/coancestry_selection.h"
#include "evaluation/evaluation.h"
#include "evaluation/mating_candidates.h"
#include "evaluation/optimum_contribution.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Flock numbers run from 1 to 5, and keptByPlan_ is indexed by flock minus kFirstFlock.
constexpr int kFirstFlock = 1;
constexpr int kLastFlock = 5;

struct Candidate {
    ListEntry entry;
    int birthdate = 0;
    double index = 0;
};

using IndexBySheep = std::unordered_map<std::int32_t, double>;

// The whole text must be a non-negative decimal: "", "12x", "-1", "+3" and numbers too big for int
// all give nothing.
std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<Evaluation> currentEvaluation(Session& session, const std::optional<IndexPreset>& preset) {
    // Only the index is used: the quick accuracies keep a run that culls every period quick.
    EvaluationSettings settings;
    settings.accuracies = AccuracyMethod::Approximate;
    EvaluationOutcome outcome = evaluateProject(session.projectDb, session.genetics, settings);
    // Preset weights replace the index weights only when the evaluation succeeded.
    if (outcome.result && preset)
        applyIndexWeights(*outcome.result,
                          presetWeights(*preset, outcome.result->economics, outcome.result->salePriceWeights));
    if (!outcome.result)
        session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "The flocks could not be culled by their index."), "",
                                      outcome.problem}),
                           Icon::Error);
    return std::move(outcome.result);
}

// Keyed by SheepID, so candidates can look up each row's index; a sheep missing from the
// evaluation gets 0 there.
IndexBySheep indexesOf(const Evaluation& evaluation) {
    IndexBySheep index;
    for (int i = 0; i < evaluation.size(); ++i)
        index[evaluation.sheep(i).id] = evaluation.results[static_cast<std::size_t>(i)].index;
    return index;
}

std::vector<Candidate> candidates(Session& session, const char* table, int flock, const char* status,
                                  const IndexBySheep& index) {
    std::vector<Candidate> found;
    // The table name is spliced into the query while flock and status are bound; rows come in
    // SheepID order, so the stable sorts break ties by ascending SheepID.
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
    // Index keeps the highest index first, and Age, for adults only, keeps the latest birthdate
    // first. Every other case, lambs under Age included, keeps the random rank order.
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

// The sheep of a kind past the limit, those kept first.
EntryList surplusOf(std::vector<Candidate> sheep, int limit) {
    EntryList surplus;
    // With ten sheep ordered and a limit of seven, positions 7 to 9 are sold; a limit at or above
    // the count sells none.
    for (std::size_t i = static_cast<std::size_t>(limit); i < sheep.size(); ++i) surplus.push_back(sheep[i].entry);
    return surplus;
}

// The most coancestry the sheep kept today may have: that of those kept last risen at the rate
// for the years between, or a year's share of the rate above keeping them at random.
double coancestryLimitToday(const KeepCandidates& candidates, const std::optional<KeptGroup>& last, int today,
                            double deltaF, double generationInterval) {
    constexpr double kDaysPerYear = 365.25;
    // The first period's limit builds on randomKeepCoancestry, with deltaF divided by the
    // generation interval.
    if (!last) return coancestryLimit(randomKeepCoancestry(candidates), deltaF / generationInterval);
    // Days since the last keep become years at 365.25 days each, never negative: 730.5 days after
    // a keep give 2 years of rise in coancestryAfter.
    return coancestryAfter(last->coancestry, deltaF, std::max(0, today - last->day) / kDaysPerYear,
                           generationInterval);
}

// The rams (group 0) and ewes (group 1) of a flock, adults or lambs, to keep under the plan's
// limit on their coancestry; the rest of each group in its surplus. `last` becomes those kept.
std::array<EntryList, 2> surplusByPlan(const std::array<std::vector<Candidate>, 2>& sheep,
                                       const std::array<std::optional<int>, 2>& limits, const Evaluation& evaluation,
                                       const Relationships& relationships, double deltaF,
                                       std::optional<KeptGroup>& last) {
    KeepCandidates candidates;
    std::vector<std::optional<int>> positions;
    std::vector<const Candidate*> all;
    // all, positions and candidates.group grow together, rams first, so one number i names the
    // same sheep in each; kept.kept returns such numbers.
    for (std::size_t g = 0; g < 2; ++g) {
        const int count = static_cast<int>(sheep[g].size());
        // A group without a limit gets a place for every sheep, and a limit above the count
        // shrinks to it: a limit of 40 with 25 ewes gives 25 places.
        candidates.places[g] = limits[g] ? std::min(*limits[g], count) : count;
        for (const Candidate& one : sheep[g]) {
            all.push_back(&one);
            // indexOf may give no position; the optional is passed on to relationshipsAmong as it
            // is.
            positions.push_back(evaluation.analysis.indexOf(one.entry.sheepID));
            candidates.group.push_back(static_cast<int>(g));
        }
    }
    candidates.relationship = relationshipsAmong(relationships, positions);
    candidates.index.resize(static_cast<Eigen::Index>(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) candidates.index(static_cast<Eigen::Index>(i)) = all[i]->index;
    const int today = evaluation.analysis.today;
    const KeptCandidates kept = keptUnderCoancestryLimit(
        candidates, coancestryLimitToday(candidates, last, today, deltaF, generationInterval(evaluation.analysis)));
    // The group kept today becomes the base of the next period's limit for this flock and age.
    last = KeptGroup{today, kept.coancestry};
    std::vector<bool> isKept(all.size(), false);
    for (const int i : kept.kept) isKept[static_cast<std::size_t>(i)] = true;
    std::array<EntryList, 2> surplus;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!isKept[i]) surplus[static_cast<std::size_t>(candidates.group[i])].push_back(all[i]->entry);
    return surplus;
}

// limit refers into the plan's KeepLimits, which outlive the kinds built in sellFlock.
struct Kind {
    const std::optional<int>& limit;
    const char* table;
    int sex;
    const char* status;
};

// Keeping the farm within limits on the sheep of each kind, flock by flock.
class SurplusSale {
public:
    // Under the plan order, evaluation must be non-null, since its relationships are taken here
    // once for every flock; apply supplies it for Index and Plan. Without an evaluation every
    // candidate's index is 0, which the Random and Age orders ignore.
    SurplusSale(Session& session, const CullingPlan& plan, std::uint64_t seed, const Evaluation* evaluation)
        : session_(session), plan_(plan), seed_(seed), evaluation_(evaluation),
          index_(evaluation ? indexesOf(*evaluation) : IndexBySheep{}) {
        if (plan.by == KeepOrder::Plan) relationships_.emplace(evaluation->analysis.relationships());
    }

    // Each kind in its order, or by the plan the rams and ewes together, adults then lambs.
    bool sellFlock(int flock, std::array<std::optional<KeptGroup>, 2>& keptByPlan) {
        const KeepLimits& keep = plan_.keep;
        // Status "A" marks adults and "L" lambs. Entries 0 and 1 are the adult rams and ewes, 2
        // and 3 the lambs, so pair 0 is adults and pair 1 lambs.
        const std::array<Kind, 4> kinds = {{{keep.rams, "Rams", kSexRam, "A"},
                                            {keep.ewes, "Ewes", kSexEwe, "A"},
                                            {keep.ramLambs, "Rams", kSexRam, "L"},
                                            {keep.eweLambs, "Ewes", kSexEwe, "L"}}};
        if (plan_.by != KeepOrder::Plan) {
            // The first kind that is not fully sold stops the flock and reports failure.
            for (const Kind& kind : kinds)
                if (!sellKind(flock, kind)) return false;
            return true;
        }
        for (std::size_t pair = 0; pair < 2; ++pair)
            if (!sellByPlan(flock, kinds[2 * pair], kinds[2 * pair + 1], keptByPlan[pair])) return false;
        return true;
    }

    std::size_t sold() const { return sold_; }

private:
    // sellSheep reports how many it handled; those count as sold even when the rest fail.
    bool sell(int sex, const EntryList& surplus) {
        const std::size_t handled = sellSheep(session_, sex, surplus);
        sold_ += handled;
        return handled == surplus.size();
    }

    bool sellKind(int flock, const Kind& kind) {
        if (!kind.limit) return true;
        std::vector<Candidate> sheep = candidates(session_, kind.table, flock, kind.status, index_);
        // At or under its limit, a kind is left alone.
        if (static_cast<int>(sheep.size()) <= *kind.limit) return true;
        // The status's first letter tells putKeptFirst whether these are adults, which matters for
        // the Age order.
        putKeptFirst(sheep, plan_.by, *kind.status == 'A', seed_);
        return sell(kind.sex, surplusOf(std::move(sheep), *kind.limit));
    }

    bool sellByPlan(int flock, const Kind& rams, const Kind& ewes, std::optional<KeptGroup>& last) {
        const std::array<std::vector<Candidate>, 2> sheep = {
            candidates(session_, rams.table, flock, rams.status, index_),
            candidates(session_, ewes.table, flock, ewes.status, index_)};
        const auto over = [](const Kind& kind, const std::vector<Candidate>& found) {
            return kind.limit && static_cast<int>(found.size()) > *kind.limit;
        };
        // When both groups are within their limits, nothing is sold and last keeps its earlier
        // value.
        if (!over(rams, sheep[0]) && !over(ewes, sheep[1])) return true;
        const std::array<EntryList, 2> surplus =
            surplusByPlan(sheep, {rams.limit, ewes.limit}, *evaluation_, *relationships_, plan_.deltaF, last);
        // Ewes are sold only after every surplus ram was.
        return sell(kSexRam, surplus[0]) && sell(kSexEwe, surplus[1]);
    }

    Session& session_;
    const CullingPlan& plan_;
    std::uint64_t seed_;
    const Evaluation* evaluation_;
    IndexBySheep index_;
    std::optional<Relationships> relationships_;
    std::size_t sold_ = 0;
};

}  // namespace

std::optional<KeepLimits> parseKeepLimits(const std::string& text, std::string& problem) {
    KeepLimits limits;
    std::istringstream parts(text);
    // A repeated kind takes the last count, and text with no parts leaves every limit empty and
    // fails below. For example, "rams=2,ewe-lambs=40" sets those two and leaves ewes and ram lambs
    // unlimited.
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
            problem = coreMessage(QT_TRANSLATE_NOOP("Core", "--keep needs KIND=COUNT separated by commas, KIND one of rams, ewes, "
                                                  "ram-lambs, ewe-lambs and COUNT a whole number of at least 0 "
                                                  "(\"%1\" is not)"),
                                  {part});
            return std::nullopt;
        }
        *target = count;
    }
    if (!limits.rams && !limits.ewes && !limits.ramLambs && !limits.eweLambs) {
        problem = coreMessage(QT_TRANSLATE_NOOP("Core", "--keep needs at least one KIND=COUNT"));
        return std::nullopt;
    }
    return limits;
}

std::optional<KeepOrder> parseKeepOrder(const std::string& text) {
    // Only these exact lowercase words are accepted.
    if (text == "index") return KeepOrder::Index;
    if (text == "random") return KeepOrder::Random;
    if (text == "age") return KeepOrder::Age;
    if (text == "plan") return KeepOrder::Plan;
    return std::nullopt;
}

std::optional<std::size_t> Culling::apply(Session& session) {
    std::optional<Evaluation> evaluation;
    // Random and Age need no index, so they skip the evaluation; Plan relies on it both for the
    // sale and for the matings.
    if (plan_.by == KeepOrder::Index || plan_.by == KeepOrder::Plan) {
        evaluation = currentEvaluation(session, plan_.preset);
        if (!evaluation) return std::nullopt;
    }
    try {
        SurplusSale sale(session, plan_, seed_, evaluation ? &*evaluation : nullptr);
        // Each flock has its own pair of kept groups, carried in keptByPlan_ from one apply to the
        // next.
        for (int flock = kFirstFlock; flock <= kLastFlock; ++flock)
            if (!sale.sellFlock(flock, keptByPlan_[static_cast<std::size_t>(flock - kFirstFlock)]))
                return std::nullopt;
        if (plan_.by != KeepOrder::Plan) return sale.sold();
        // Matings are planned with the evaluation taken before the sale.
        const std::optional<MatingPlan> matings = planMatings(session, *evaluation, plan_.deltaF);
        if (!matings || !applyMatingPlan(session, *matings)) return std::nullopt;
        return sale.sold();
    } catch (const DbError& error) {
        session.ui.message(
            joinLines({QT_TRANSLATE_NOOP("Core", "The flocks could not be culled."), "", error.description()}),
            Icon::Error);
        return std::nullopt;
    }
}

}  // namespace tarnwick
