/*
 * Builds the Breeding Values grid and the drop band tables from an Evaluation. filteredSheep picks
 * sheep positions and orders them by SheepID. breedingValueColumns lays out columns for the traits
 * that were evaluated, and columnKey reads a column's number for a sheep; columnText formats that
 * number and sortSheep orders by it. Weights are stored in pounds and converted here, through a
 * column's scale in the grid and through units.weight in the band tables.
 */
#include "breeding_views/breeding_values_table.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "genetics/flock_rules.h"
#include "db/value.h"
#include "base/numbers.h"
#include "evaluation/flock_census.h"
#include "evaluation/flock_summaries.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

// Turns a position into a container subscript; callers pass non-negative positions.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Average year length for showing age: 730 days is 1.9986 years, shown as "2.0".
constexpr double kDaysPerYear = 365.25;

// Short trait words for the headings: "Weaning EBV (lb)", "Weaning Acc.", "Weaning %ile".
constexpr std::array<const char*, kEvaluatedTraitCount> kTraitWords = {"Birth", "Weaning", "Yearling", "Mature",
                                                                       "Fleece"};

// The index and litter size have their own words; any other measure must be a trait number that
// indexes kTraitWords.
std::string measureWord(int measure) {
    if (measure == kRankedIndex) return "Index";
    if (measure == kRankedLitterSize) return "Litter";
    return kTraitWords[at(measure)];
}

}  // namespace

// Only the trait EBVs carry the weight unit: measure 1 in metric gives "Weaning EBV (kg)".
std::string measureHeading(int measure, const Units& units) {
    if (measure == kRankedIndex) return "Index ($)";
    if (measure == kRankedLitterSize) return "Litter EBV (lambs)";
    return measureWord(measure) + " EBV (" + units.weightUnit() + ")";
}

std::string percentileHeading(int measure) { return measureWord(measure) + " %ile"; }

CsvTable dropBandTable(const Evaluation& evaluation, int drop, const CsvTable& leading, const Units& units) {
    const Drop& chosen = evaluation.standing.drops[at(drop)];
    CsvTable table{leading.headings, {}};
    table.headings.push_back("Band");
    // A measure gets a column only when the evaluation ranks it and it has percentiles. This
    // choice does not depend on the drop, so every drop's table has the same headings.
    std::vector<int> measures;
    for (int measure = 0; measure < kRankedMeasureCount; ++measure)
        if (ranksMeasure(evaluation, measure) && !evaluation.standing.percentile[at(measure)].empty()) {
            measures.push_back(measure);
            table.headings.push_back(measureHeading(measure, units));
        }
    // Each row starts with the cells of leading's first row; further rows of leading are ignored,
    // and an empty leading adds no cells.
    const std::vector<std::string> lead = leading.rows.empty() ? std::vector<std::string>{} : leading.rows.front();
    const auto row = [&](std::string name, auto valueOf) {
        std::vector<std::string> cells = lead;
        cells.push_back(std::move(name));
        for (const int measure : measures) {
            // Trait EBVs are converted to the shown unit with 2 decimals in lb or 3 in kg; litter
            // size gets 3 decimals and the index 2.
            const bool weight = measure != kRankedLitterSize && measure != kRankedIndex;
            const double value = valueOf(measure);
            cells.push_back(weight ? fixedText(units.weight(value), units.weightDecimals(2))
                                   : fixedText(value, measure == kRankedLitterSize ? 3 : 2));
        }
        table.rows.push_back(std::move(cells));
    };
    row("Average", [&](int measure) { return chosen.average[at(measure)]; });
    // One row per entry of kBandPercents, reading bands[measure][band], named as in "Top 5 %".
    for (std::size_t band = 0; band < kBandPercents.size(); ++band)
        row("Top " + std::to_string(kBandPercents[band]) + " %",
            [&](int measure) { return chosen.bands[at(measure)][band]; });
    return table;
}

// Every drop's rows are led by its year and size and appended under one set of headings, taken
// from the last drop. This is sound because all drops share the same measure columns. With no
// drops, the result has no headings and no rows.
CsvTable allDropBands(const Evaluation& evaluation, const Units& units) {
    CsvTable all;
    for (std::size_t drop = 0; drop < evaluation.standing.drops.size(); ++drop) {
        const Drop& one = evaluation.standing.drops[drop];
        const CsvTable leading{{"Year", "Sheep"}, {{std::to_string(one.year), std::to_string(one.size)}}};
        CsvTable table = dropBandTable(evaluation, static_cast<int>(drop), leading, units);
        all.headings = std::move(table.headings);
        for (auto& row : table.rows) all.rows.push_back(std::move(row));
    }
    return all;
}

// On the farm the status alone decides. A sheep that left counts as a lamb if it left within
// kLambDays of birth; one without an exit date never does.
bool countsAsLamb(const HeldSheep& sheep) {
    if (sheep.onFarm()) return sheep.status == 'L';
    return sheep.exitDate && *sheep.exitDate - sheep.birthdate <= kLambDays;
}

int ageInDays(const HeldSheep& sheep, int today) {
    // A sheep that left but has no exit date is aged up to today, like one still on the farm.
    return (sheep.onFarm() || !sheep.exitDate ? today : *sheep.exitDate) - sheep.birthdate;
}

std::vector<int> filteredSheep(const Evaluation& evaluation, const BreedingValuesFilter& filter) {
    std::vector<int> chosen;
    for (int i = 0; i < evaluation.size(); ++i) {
        const HeldSheep& sheep = evaluation.sheep(i);
        if (!filter.includeDeparted && !sheep.onFarm()) continue;
        if (filter.flockID != 0 && sheep.flockID != filter.flockID) continue;
        // A lamb is judged only by filter.lambs, whatever its sex; only adults are split into rams
        // and ewes.
        const bool wanted = countsAsLamb(sheep) ? filter.lambs : sheep.sex == kSexRam ? filter.rams : filter.ewes;
        if (wanted) chosen.push_back(i);
    }
    std::sort(chosen.begin(), chosen.end(),
              [&evaluation](int a, int b) { return evaluation.sheep(a).id < evaluation.sheep(b).id; });
    return chosen;
}

std::vector<BreedingValueColumn> breedingValueColumns(const Evaluation& evaluation, bool trueValues,
                                                      const Units& units) {
    using Column = BreedingValueColumn;
    // The sheep columns sort ascending on the first click; every value column sets
    // descendingFirst, so its largest values come first.
    std::vector<Column> columns{{Column::SheepID, 0, "SheepID"},     {Column::Flock, 0, "FlockID"},
                                {Column::Sex, 0, "Sex"},             {Column::Status, 0, "Status"},
                                {Column::Age, 0, "Age (years)"},     {Column::Inbreeding, 0, "Inbreeding (%)"}};
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait) {
        if (!evaluation.evaluates(trait)) continue;
        const std::string word = kTraitWords[at(trait)];
        // The factor from stored pounds to the shown unit: 1 in imperial, 0.45359237 in metric,
        // with 2 or 3 decimals to match.
        const double scale = units.weight(1);
        const int decimals = units.weightDecimals(2);
        columns.push_back({Column::Ebv, trait, measureHeading(trait, units), true, scale, decimals});
        if (trueValues)
            columns.push_back(
                {Column::TrueValue, trait, word + " True (" + units.weightUnit() + ")", true, scale, decimals});
        columns.push_back({Column::Accuracy, trait, word + " Acc.", true});
        columns.push_back({Column::Percentile, trait, percentileHeading(trait), true});
    }
    if (evaluation.evaluatesLitterSize) {
        columns.push_back({Column::LitterEbv, 0, measureHeading(kRankedLitterSize), true});
        if (trueValues) columns.push_back({Column::LitterTrue, 0, "Litter True (lambs)", true});
        columns.push_back({Column::LitterAccuracy, 0, "Litter Acc.", true});
        columns.push_back({Column::Percentile, kRankedLitterSize, percentileHeading(kRankedLitterSize), true});
    }
    // The index EBV and its accuracy columns are always listed; the index percentile only when
    // hasIndex() holds.
    columns.push_back({Column::Index, 0, measureHeading(kRankedIndex), true});
    if (trueValues) columns.push_back({Column::TrueIndex, 0, "True Index ($)", true});
    columns.push_back({Column::IndexAccuracy, 0, "Index Acc.", true});
    if (evaluation.hasIndex())
        columns.push_back({Column::Percentile, kRankedIndex, percentileHeading(kRankedIndex), true});
    return columns;
}

double columnKey(const Evaluation& evaluation, int sheep, const BreedingValueColumn& column) {
    const HeldSheep& record = evaluation.sheep(sheep);
    const SheepEvaluation& result = evaluation.results[at(sheep)];
    switch (column.kind) {
    // Every kind yields a number so that all columns sort alike: sex and status by their character
    // codes, age in days, weight EBVs and true values already multiplied by the column's scale.
    case BreedingValueColumn::SheepID: return record.id;
    case BreedingValueColumn::Flock: return record.flockID;
    case BreedingValueColumn::Sex: return record.sex;
    case BreedingValueColumn::Status: return record.status;
    case BreedingValueColumn::Age: return ageInDays(record, evaluation.analysis.today);
    case BreedingValueColumn::Inbreeding: return evaluation.analysis.inbreeding[at(sheep)];
    case BreedingValueColumn::Ebv: return result.ebv[at(column.trait)] * column.scale;
    case BreedingValueColumn::Accuracy: return result.accuracy[at(column.trait)];
    case BreedingValueColumn::TrueValue: return record.trueBreedingValue[at(column.trait)] * column.scale;
    case BreedingValueColumn::Index: return result.index;
    case BreedingValueColumn::IndexAccuracy: return result.indexAccuracy;
    case BreedingValueColumn::TrueIndex: return trueIndex(evaluation, sheep);
    case BreedingValueColumn::LitterEbv: return evaluation.litterSize.inLambs(evaluation.litterSize.ebv[at(sheep)]);
    case BreedingValueColumn::LitterAccuracy: return evaluation.litterSize.accuracy[at(sheep)];
    case BreedingValueColumn::LitterTrue: return evaluation.litterSize.inLambs(record.trueLitterSizeValue);
    case BreedingValueColumn::Percentile: {
        // Empty when new index weights weigh nothing the evaluation holds.
        const std::vector<double>& percentile = evaluation.standing.percentile[at(column.trait)];
        return percentile.empty() ? 0 : percentile[at(sheep)];
    }
    }
    return 0;
}

std::string columnText(const Evaluation& evaluation, int sheep, const BreedingValueColumn& column) {
    const HeldSheep& record = evaluation.sheep(sheep);
    // The key is computed once, even for kinds whose text comes straight from the record. Age is
    // shown in years to one decimal, a percentile as a whole number, litter values to three
    // decimals, and the other numeric kinds to the column's decimals.
    const double key = columnKey(evaluation, sheep, column);
    switch (column.kind) {
    case BreedingValueColumn::SheepID: return std::to_string(record.id);
    case BreedingValueColumn::Flock: return cells::flock(Value(record.flockID));
    case BreedingValueColumn::Sex: return record.sex == kSexRam ? "Ram" : "Ewe";
    case BreedingValueColumn::Status: return cells::status(Value(std::string(1, record.status)));
    case BreedingValueColumn::Age: return fixedText(key / kDaysPerYear, 1);
    case BreedingValueColumn::Inbreeding: return inbreedingPercent(key);
    case BreedingValueColumn::Percentile: return fixedText(key, 0);
    case BreedingValueColumn::LitterEbv:
    case BreedingValueColumn::LitterTrue: return fixedText(key, 3);
    default: return fixedText(key, column.decimals);
    }
}

void sortSheep(std::vector<int>& sheep, const Evaluation& evaluation, const BreedingValueColumn& column,
               bool ascending) {
    // Keys are read once, so that the sort compares plain numbers.
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(sheep.size());
    // Keys are paired with positions, so the sort moves pairs and the order is written back in one
    // pass.
    for (const int i : sheep) keyed.emplace_back(columnKey(evaluation, i, column), i);
    // Descending compares b < a instead of negating, so the order stays strict and stable_sort
    // keeps sheep with equal keys in their incoming order in both directions.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) sheep[i] = keyed[i].second;
}

std::string pairText(std::int32_t ramID, std::int32_t eweID, double relationship) {
    // The lambs' inbreeding is taken as half the parents' relationship: a relationship of 0.25 is
    // shown as "0.250", and 0.125 is passed to inbreedingPercent.
    return "Ram " + std::to_string(ramID) + " and ewe " + std::to_string(eweID) + ": relationship " +
           fixedText(relationship, 3) + ", inbreeding of their lambs " + inbreedingPercent(relationship / 2) + " %";
}

}  // namespace tarnwick
