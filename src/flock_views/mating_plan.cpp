/*
 * Plans, reports and applies matings for flocks 1 to 5 from an evaluation. For each flock with
 * ewes open now, readCandidates gathers its live rams with room and its adult ewes.
 * contributionCandidates turns them into relationships, index values and share limits. planFlock
 * compares truncation selection with optimum contributions held to a coancestry limit derived from
 * deltaF and the generation interval, then turns the plan's shares into whole matings and ewe–ram
 * pairs. applyMatingPlan carries out the pairs ram by ram, matingPlanLines writes the report, and
 * parsePlanDeltaF reads the rate.
 */
#include "flock_views/mating_plan.h"

#include <algorithm>
#include <numeric>

#include "base/number_text.h"
#include "base/numbers.h"
#include "base/translatable.h"
#include "base/ui.h"
#include "evaluation/evaluation.h"
#include "evaluation/mate_allocation.h"
#include "evaluation/mating_candidates.h"
#include "evaluation/optimum_contribution.h"
#include "flock_views/matings.h"
#include "flock_views/view_lists.h"
#include "genetics/flock_rules.h"
#include "session/session.h"
#include "sim/auto_mate.h"

namespace tarnwick {
namespace {

constexpr int kFirstFlock = 1;
constexpr int kLastFlock = 5;
// The largest rate of inbreeding a generation that parsePlanDeltaF accepts.
constexpr double kLargestDeltaF = 0.25;

// A flock's adult rams with room for mates, its adult ewes, and those of them open for mating
// now. The rams' shares are planned over all the adult ewes, which the season's matings come
// from, so that a period with few ewes to mate does not change what the plan holds to. A ram
// already at 40 mates is no candidate, and the ewes he holds are not the others' to share.
struct FlockCandidates {
    // Both lists are in SheepID order, as the queries read them.
    std::vector<std::int32_t> rams, adultEwes;
    std::vector<int> room;  // each ram's mates still allowed
    std::vector<int> open;  // positions in adultEwes of the ewes to mate now
    // The mates held by rams at or over the limit; their ewes are taken out of the ewes the other
    // rams share.
    int heldByFullRams = 0;

    // For example, 120 adult ewes with one full ram holding 40 leaves 80 to share.
    int ewesToShare() const { return static_cast<int>(adultEwes.size()) - heldByFullRams; }
};

FlockCandidates readCandidates(Database& db, int flock, int today) {
    FlockCandidates found;
    Recordset rams = db.OpenRecordset(
        "SELECT SheepID, TotalMates FROM Rams WHERE Status = \"A\" AND FlockID = ? ORDER BY SheepID", {flock});
    for (; !rams.eof(); rams.MoveNext()) {
        // A null TotalMates counts as no mates. A ram at or over kMaxMates is left out of the
        // candidates, but his mates are still counted.
        const int mates = rams.field(1).isNull() ? 0 : rams.field(1).toInt();
        const int room = kMaxMates - mates;
        if (room <= 0) {
            found.heldByFullRams += mates;
            continue;
        }
        found.rams.push_back(rams.field(0).toInt());
        found.room.push_back(room);
    }
    // The second column is true for a ewe with no mate that is not detectably pregnant. The first
    // parameter is the day the pregnancy condition tests against, bound into
    // kNotDetectablyPregnantSql.
    Recordset ewes = db.OpenRecordset(
        "SELECT SheepID, MatedRamID IS NULL AND " + std::string(kNotDetectablyPregnantSql) +
            " FROM Ewes WHERE Status = \"A\" AND FlockID = ? ORDER BY SheepID",
        {today + kDetectablePregnancyDays, flock});
    for (; !ewes.eof(); ewes.MoveNext()) {
        if (ewes.field(1).toInt() != 0) found.open.push_back(static_cast<int>(found.adultEwes.size()));
        found.adultEwes.push_back(ewes.field(0).toInt());
    }
    return found;
}

ContributionCandidates contributionCandidates(const FlockCandidates& flock, const Evaluation& evaluation,
                                              const Relationships& relationships) {
    // The rams come first and then all adult ewes, so sire s sits at position s and ewe k at sires
    // + k. A sheep the evaluation does not hold gets no position and an index of 0.
    std::vector<std::optional<int>> positions;
    for (const auto* ids : {&flock.rams, &flock.adultEwes})
        for (const std::int32_t id : *ids) positions.push_back(evaluation.analysis.indexOf(id));
    ContributionCandidates candidates;
    candidates.relationship = relationshipsAmong(relationships, positions);
    candidates.sires = static_cast<int>(flock.rams.size());
    candidates.index.resize(static_cast<Eigen::Index>(positions.size()));
    for (std::size_t i = 0; i < positions.size(); ++i)
        candidates.index(static_cast<Eigen::Index>(i)) =
            positions[i] ? evaluation.results[static_cast<std::size_t>(*positions[i])].index : 0.0;
    // At most 40 of the flock's ewes in a season.
    const double largest = std::min(0.5, kMaxMates * 0.5 / std::max(1, flock.ewesToShare()));
    candidates.largestShare = Eigen::VectorXd::Constant(candidates.sires, largest);
    return candidates;
}

// The outlook of the sires' shares: the open ewes' whole matings, paired; sireOfEwe is filled.
PlanOutlook outlookOf(const ContributionCandidates& candidates, const Contributions& contributions,
                      const FlockCandidates& flock, double reference, double generationInterval,
                      std::vector<int>& matings, std::vector<int>& sireOfEwe) {
    const int ewes = static_cast<int>(flock.open.size());
    // Turns the sires' shares into whole matings for the open ewes, within each ram's room.
    matings = wholeMatings(contributions.share.head(candidates.sires), ewes, flock.room);
    Eigen::MatrixXd sireEwe(candidates.sires, ewes);
    PlanOutlook outlook;
    for (int e = 0; e < ewes; ++e) {
        // Dams are found past the sires, at their position in adultEwes.
        const int dam = candidates.sires + flock.open[static_cast<std::size_t>(e)];
        sireEwe.col(e) = candidates.relationship.block(0, dam, candidates.sires, 1);
        // The lambs' index is the mean over the open ewes of half the dam's index, plus half of
        // each sire's index weighted by his matings.
        outlook.lambsIndex += candidates.index(dam) / 2 / ewes;
    }
    for (int s = 0; s < candidates.sires; ++s)
        outlook.lambsIndex += candidates.index(s) * matings[static_cast<std::size_t>(s)] / 2 / ewes;
    sireOfEwe = pairMates(sireEwe, matings);
    // The limit is set per year (deltaF divided by the interval), so the rise in coancestry above
    // the reference is scaled back up by the interval. For example, a reference of 0.05, a
    // coancestry of 0.06 and an interval of 2 give 2 * 0.01 / 0.95, about 0.021.
    outlook.ratePerGeneration = generationInterval * (contributions.coancestry - reference) / (1 - reference);
    for (int e = 0; e < ewes; ++e)
        outlook.lambsInbreeding += sireEwe(sireOfEwe[static_cast<std::size_t>(e)], e) / 2 / ewes;
    outlook.ramsUsed = static_cast<int>(std::count_if(matings.begin(), matings.end(), [](int n) { return n > 0; }));
    return outlook;
}

FlockMatingPlan planFlock(int flockID, const FlockCandidates& flock, const Evaluation& evaluation,
                          const Relationships& relationships, double deltaF, double generationInterval) {
    FlockMatingPlan planned;
    planned.flockID = flockID;
    planned.ewes = static_cast<int>(flock.open.size());
    const int room = std::accumulate(flock.room.begin(), flock.room.end(), 0);
    // There are too few rams when their combined room cannot take the open ewes now, or when 40
    // ewes a ram cannot cover the ewes they share. In that case the rams are still listed, with no
    // matings and no outlooks.
    planned.tooFewRams = room < planned.ewes || static_cast<int>(flock.rams.size()) * kMaxMates < flock.ewesToShare();
    const ContributionCandidates candidates = contributionCandidates(flock, evaluation, relationships);
    for (std::size_t s = 0; s < flock.rams.size(); ++s)
        planned.rams.push_back({flock.rams[s], candidates.index(static_cast<Eigen::Index>(s)), 0});
    if (planned.tooFewRams) return planned;
    // Against every ram used equally, weighted as the plan's shares are: the candidates' plain
    // mean weighs the few rams' own coancestry less and so sits below any use of them.
    const double reference = equalContributions(candidates).coancestry;
    const double limit = coancestryLimit(reference, deltaF / generationInterval);
    std::vector<int> matings, sireOfEwe;
    planned.topRams = outlookOf(candidates, truncationContributions(candidates), flock, reference, generationInterval,
                                matings, sireOfEwe);
    // This second call overwrites matings and sireOfEwe, so the pairs and ram matings below come
    // from the plan, not from the top rams.
    planned.plan = outlookOf(candidates, optimumContributions(candidates, limit), flock, reference, generationInterval,
                             matings, sireOfEwe);
    // The small tolerance lets a plan that sits exactly on the limit count as met despite
    // rounding.
    planned.limitMet = planned.plan.ratePerGeneration <= deltaF + 1e-9;
    // The matings are copied while rams are still in candidate order; the sort below must come
    // after this.
    for (std::size_t s = 0; s < matings.size(); ++s) planned.rams[s].matings = matings[s];
    for (std::size_t e = 0; e < flock.open.size(); ++e)
        planned.pairs.push_back({flock.adultEwes[static_cast<std::size_t>(flock.open[e])],
                                 flock.rams[static_cast<std::size_t>(sireOfEwe[e])]});
    // Stable, so rams of equal index keep their SheepID order.
    std::stable_sort(planned.rams.begin(), planned.rams.end(),
                     [](const PlannedRam& a, const PlannedRam& b) { return a.index > b.index; });
    return planned;
}

// For example, 0.0123 gives "1.23 %".
std::string percent(double fraction) { return fixedText(100 * fraction, 2) + " %"; }

std::string ewesCounted(int count) {
    return coreMessage(count == 1 ? QT_TRANSLATE_NOOP("Core", "%1 ewe") : QT_TRANSLATE_NOOP("Core", "%1 ewes"),
                       {std::to_string(count)});
}

std::string ramsCounted(int count) {
    return coreMessage(count == 1 ? QT_TRANSLATE_NOOP("Core", "%1 ram") : QT_TRANSLATE_NOOP("Core", "%1 rams"),
                       {std::to_string(count)});
}

std::string outlookLine(const char* name, const PlanOutlook& outlook) {
    return coreMessage(
        QT_TRANSLATE_NOOP("Core", "%1: lambs' index %2, inbreeding %3 a generation, lambs' inbreeding %4, %5"),
        {translatedText(kCoreTextContext, name), dollarsText(outlook.lambsIndex), percent(outlook.ratePerGeneration),
         percent(outlook.lambsInbreeding), ramsCounted(outlook.ramsUsed)});
}

}  // namespace

std::optional<MatingPlan> planMatings(Session& session, const Evaluation& evaluation, double deltaF) {
    MatingPlan plan;
    plan.deltaF = deltaF;
    plan.generationInterval = generationInterval(evaluation.analysis);
    // Relationships are computed once and shared by every flock's plan.
    const Relationships relationships = evaluation.analysis.relationships();
    try {
        for (int flockID = kFirstFlock; flockID <= kLastFlock; ++flockID) {
            const FlockCandidates flock = readCandidates(session.projectDb, flockID, session.state.curDate);
            // A flock with no ewes open now gets no entry in the plan.
            if (flock.open.empty()) continue;
            plan.flocks.push_back(
                planFlock(flockID, flock, evaluation, relationships, deltaF, plan.generationInterval));
        }
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        return std::nullopt;
    }
    return plan;
}

// Rams are mated in the report's order, best index first. A flock with too few rams has no pairs
// and is passed over. The first mateEwes that returns 0 ends the loop with false; earlier rams'
// matings are not undone here, and no change notice is sent.
bool applyMatingPlan(Session& session, const MatingPlan& plan) {
    bool anyMated = false;
    for (const FlockMatingPlan& flock : plan.flocks)
        for (const PlannedRam& ram : flock.rams) {
            std::vector<std::int32_t> ewes;
            for (const auto& [ewe, sire] : flock.pairs)
                if (sire == ram.id) ewes.push_back(ewe);
            if (ewes.empty()) continue;
            if (mateEwes(session, ram.id, ewes) == 0) return false;
            anyMated = true;
        }
    if (anyMated) session.ui.notifyChanged(ProjectChange::Matings);
    return true;
}

std::vector<std::string> matingPlanLines(const MatingPlan& plan) {
    std::vector<std::string> lines = {
        coreMessage(QT_TRANSLATE_NOOP("Core", "Mating plan: inbreeding at most %1 a generation; generation interval "
                                              "%2 years"),
                    {percent(plan.deltaF), fixedText(plan.generationInterval, 1)})};
    for (const FlockMatingPlan& flock : plan.flocks) {
        lines.push_back(coreMessage(QT_TRANSLATE_NOOP("Core", "Flock %1: %2"),
                                    {std::to_string(flock.flockID), ewesCounted(flock.ewes)}));
        if (flock.tooFewRams) {
            lines.push_back("  " + coreMessage(QT_TRANSLATE_NOOP("Core", "Too few rams: at most 40 ewes a ram. "
                                                                         "Nothing planned.")));
            continue;
        }
        lines.push_back("  " + outlookLine(QT_TRANSLATE_NOOP("Core", "Plan"), flock.plan));
        if (!flock.limitMet)
            lines.push_back("  " + coreMessage(QT_TRANSLATE_NOOP("Core", "No use of these rams holds the rate: the "
                                                                         "plan is the least related one.")));
        lines.push_back("  " + outlookLine(QT_TRANSLATE_NOOP("Core", "Top rams"), flock.topRams));
        for (const PlannedRam& ram : flock.rams)
            lines.push_back("  " + matingRamEntry(flock.flockID, ram.id) + "  " + dollarsText(ram.index) + "  " +
                            ewesCounted(ram.matings));
    }
    return lines;
}

std::optional<double> parsePlanDeltaF(const std::string& text) {
    // A trailing '%' divides by 100, so "2%" and "0.02" both give 0.02.
    const bool inPercent = !text.empty() && text.back() == '%';
    const std::optional<double> value = parseNumber(inPercent ? text.substr(0, text.size() - 1) : text);
    if (!value) return std::nullopt;
    const double deltaF = inPercent ? *value / 100 : *value;
    // The negated form also rejects NaN. Zero, negative values and anything above 0.25 are
    // refused; for example, "30%" gives 0.3 and is refused.
    if (!(deltaF > 0 && deltaF <= kLargestDeltaF)) return std::nullopt;
    return deltaF;
}

}  // namespace tarnwick
