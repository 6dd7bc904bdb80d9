/*
 * Keeps the person's selection index weights in the project's IndexWeights table, one row per
 * stored trait. The litter size row reuses the DollarsPerPound column for dollars per lamb.
 * weightOf maps a trait number to its field in IndexWeights, so loading and saving walk the same
 * kStoredTraits list. Loading rejects the whole table as soon as one weight is unusable. Saving
 * rewrites every row inside one transaction.
 */
#include "breeding_views/index_weights_store.h"

#include <array>
#include <cmath>

#include "base/translatable.h"
#include "db/database.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

// The table name is compared without regard to case, so a table named in any mix of capitals
// counts as present.
bool tableExists(Database& db) {
    return db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'IndexWeights' "
                     "COLLATE NOCASE")
               .toInt64() > 0;
}

// The weight of a stored row: trait i for the five weight traits, litter size (dollars per lamb
// per lambing, kept in the same column) for kLitterSize.
double& weightOf(IndexWeights& weights, int trait) {
    // The result is a reference into the weights, so the same call both reads a weight when saving
    // and writes it when loading.
    return trait == kLitterSize ? weights.dollarsPerLamb : weights.dollarsPerPound[static_cast<std::size_t>(trait)];
}

constexpr std::array<int, kEvaluatedTraitCount + 1> kStoredTraits = {
    kBirthWeight, kWeaningWeight, kYearlingWeight, kMatureWeight, kFleeceWeight, kLitterSize};

// Only integer or real values are accepted: text and NULL give none. A finite weight whose
// magnitude is at most kLargestIndexWeight passes, so 1000 is kept and 1000.5 is rejected.
std::optional<double> usableWeight(const Value& value) {
    if (!value.isInteger() && !value.isDouble()) return std::nullopt;
    const double weight = value.toDouble();
    if (!std::isfinite(weight) || std::fabs(weight) > kLargestIndexWeight) return std::nullopt;
    return weight;
}

}  // namespace

StoredIndexWeights loadIndexWeights(Database& db) {
    StoredIndexWeights stored;
    // A missing table leaves both weights and problem empty, which tells the caller to use the
    // farm's prices.
    if (!tableExists(db)) return stored;
    IndexWeights weights;
    bool anyRow = false;
    for (Recordset rows = db.OpenRecordset("SELECT Trait, DollarsPerPound FROM IndexWeights"); !rows.eof();
         rows.MoveNext()) {
        const std::string trait = rows["Trait"].toText();
        for (const int i : kStoredTraits) {
            // A row whose Trait matches none of the stored names is skipped. When two rows name
            // the same trait, the later one wins.
            if (trait != kTraitNames[static_cast<std::size_t>(i)]) continue;
            const std::optional<double> weight = usableWeight(rows["DollarsPerPound"]);
            // The first unusable weight ends the read with no weights at all, even if earlier rows
            // were good. The problem text names that row's trait.
            if (!weight) {
                stored.problem = coreMessage(QT_TRANSLATE_NOOP("Core", "The index weight stored for %1 is not a number of dollars "
                                                              "between -1000 and 1000, so the weights from the farm's "
                                                              "economics are used."),
                                             {trait});
                return stored;
            }
            weightOf(weights, i) = *weight;
            anyRow = true;
        }
    }
    // A table with no matching rows counts as empty, so weights stay none rather than all zero.
    if (anyRow) stored.weights = weights;
    return stored;
}

void saveIndexWeights(Database& db, const IndexWeights& weights) {
    Transaction transaction(db);
    db.Execute("CREATE TABLE IF NOT EXISTS IndexWeights (Trait STRING(50), DollarsPerPound DOUBLE)");
    db.Execute("DELETE FROM IndexWeights");
    // weightOf needs a mutable IndexWeights, so the weights are read through a copy.
    IndexWeights copy = weights;
    for (const int i : kStoredTraits)
        db.Execute("INSERT INTO IndexWeights (Trait, DollarsPerPound) VALUES (?, ?)",
                   {std::string(kTraitNames[static_cast<std::size_t>(i)]), weightOf(copy, i)});
    // The commit comes only after the delete and all six inserts have run.
    transaction.commit();
}

void forgetIndexWeights(Database& db) {
    if (tableExists(db)) db.Execute("DELETE FROM IndexWeights");
}

}  // namespace tarnwick
