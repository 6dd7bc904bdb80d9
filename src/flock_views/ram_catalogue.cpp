/*
 * Builds the ram sale catalogue from an evaluation. catalogueRams picks the rams on the farm and
 * orders them by index. ramCatalogue turns each chosen ram into an entry of EBVs, accuracies, drop
 * bands, inbreeding, mean relationship to the adult ewes and recorded lambs. catalogueHtml then
 * writes those entries as printable HTML cards. Entries name rams by ID and are found again
 * through the pedigree analysis, so the list can be chosen or reordered between the calls.
 */
#include "flock_views/ram_catalogue.h"

#include <algorithm>
#include <numeric>

#include "base/translatable.h"
#include "base/numbers.h"
#include "evaluation/evaluation.h"
#include "genetics/flock_rules.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

// Turns a day count into years: 730.5 days gives 2.0 years.
constexpr double kDaysPerYear = 365.25;
// Printed, a page holds four cards (three under the heading) on A4 and Letter alike; a new page
// before each next group keeps every card on one page.
constexpr std::size_t kCardsOnFirstPage = 3;
constexpr std::size_t kCardsPerPage = 4;

// Casts an int position to the size type the arrays and vectors are indexed with.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The first threshold, in kBandPercents order, that the value reaches names the band. A value
// below every threshold gives an empty text.
std::string bandOf(const Drop& drop, int measure, double value) {
    for (std::size_t b = 0; b < kBandPercents.size(); ++b)
        if (value >= drop.bands[at(measure)][b])
            return coreMessage(QT_TRANSLATE_NOOP("Core", "Top %1 %"), {std::to_string(kBandPercents[b])});
    return {};
}

// The index and litter size keep their accuracy apart from the per-trait accuracy array, so those
// two are read from their own fields.
double accuracyOf(const Evaluation& evaluation, int sheep, int measure) {
    const SheepEvaluation& result = evaluation.results[at(sheep)];
    if (measure == kRankedIndex) return result.indexAccuracy;
    if (measure == kRankedLitterSize) return evaluation.litterSize.accuracy[at(sheep)];
    return result.accuracy[at(measure)];
}

// Returns positions in the evaluation, not IDs, so they index a relationship row directly; status
// 'A' picks the adults.
std::vector<int> adultEwesOnFarm(const Evaluation& evaluation) {
    std::vector<int> ewes;
    for (int i = 0; i < evaluation.size(); ++i)
        if (evaluation.sheep(i).sex == kSexEwe && evaluation.sheep(i).status == 'A') ewes.push_back(i);
    return ewes;
}

// Replaces the four characters HTML treats as markup, so a translated or stored text cannot break
// the card's table.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Weights are converted to the chosen unit with its decimals; the index is written as dollars and
// litter size with three decimals.
std::string valueText(int measure, double value, const Units& units) {
    if (measure == kRankedIndex) return dollarsText(value);
    if (measure == kRankedLitterSize) return fixedText(value, 3);
    return fixedText(units.weight(value), units.weightDecimals(2));
}

// Writes one bordered table per ram. It has a heading row of number, breed and age, then a header
// row, then one row for each shown measure with the index name in bold. A closing row gives
// inbreeding in percent (0.0625 prints as 6.25 %), the mean relationship or "-" without one, and
// the lambs recorded.
std::string card(const CatalogueEntry& entry, const Units& units) {
    std::string html = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
                       "style=\"border-collapse: collapse; margin-bottom: 10px\">";
    html += "<tr><th colspan=\"4\" align=\"left\" bgcolor=\"#e8e8e8\">" +
            escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "Ram %1"), {entry.number})) + " &nbsp; " +
            escaped(translatedText(kCoreTextContext, entry.breed.c_str())) + " &nbsp; " +
            escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "%1 years"), {fixedText(entry.ageYears, 1)})) + "</th></tr>";
    html += "<tr><th align=\"left\">" + escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "Breeding value"))) +
            "</th><th align=\"right\">" + escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "EBV"))) +
            "</th><th align=\"right\">" + escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "Acc."))) +
            "</th><th align=\"left\">" + escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "Band in his drop"))) +
            "</th></tr>";
    for (int measure = 0; measure < kRankedMeasureCount; ++measure) {
        const CatalogueValue& value = entry.values[at(measure)];
        if (!value.shown) continue;
        const bool index = measure == kRankedIndex;
        html += std::string("<tr>") + (index ? "<td><b>" : "<td>") + catalogueHeading(measure, units) +
                (index ? "</b>" : "") + "</td><td align=\"right\">" + valueText(measure, value.value, units) +
                "</td><td align=\"right\">" + fixedText(value.accuracy, 2) + "</td><td>" + escaped(value.band) +
                "</td></tr>";
    }
    const std::string related = entry.relationshipToEwes ? fixedText(*entry.relationshipToEwes, 3) : "-";
    html +=
        "<tr><td colspan=\"4\">" +
        escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "Inbreeding %1 %"), {fixedText(100 * entry.inbreeding, 2)})) +
        " &nbsp; " + escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "Mean relationship to your ewes %1"), {related})) +
        " &nbsp; " +
        escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "Lambs recorded %1"), {std::to_string(entry.lambsRecorded)})) +
        "</td></tr></table>";
    return html;
}

}  // namespace

std::string catalogueHeading(int measure, const Units& units) {
    static constexpr std::array<const char*, kRankedMeasureCount> kNames = {
        QT_TRANSLATE_NOOP("Core", "Birth wt (%1)"),    QT_TRANSLATE_NOOP("Core", "Weaning wt (%1)"),
        QT_TRANSLATE_NOOP("Core", "Yearling wt (%1)"), QT_TRANSLATE_NOOP("Core", "Mature wt (%1)"),
        QT_TRANSLATE_NOOP("Core", "Fleece wt (%1)"),   QT_TRANSLATE_NOOP("Core", "Litter size (lambs)"),
        QT_TRANSLATE_NOOP("Core", "Index ($)")};
    // The array is indexed by measure in ranked-measure order; the weight names take the unit as
    // %1.
    return coreMessage(kNames[at(measure)], {units.weightUnit()});
}

std::vector<std::int32_t> catalogueRams(const Evaluation& evaluation) {
    std::vector<int> rams;
    for (int i = 0; i < evaluation.size(); ++i)
        if (evaluation.sheep(i).sex == kSexRam && evaluation.sheep(i).onFarm()) rams.push_back(i);
    // stable_sort keeps rams of equal index in their evaluation order, so the list is the same on
    // every call.
    std::stable_sort(rams.begin(), rams.end(),
                     [&](int a, int b) { return evaluation.results[at(a)].index > evaluation.results[at(b)].index; });
    std::vector<std::int32_t> ids;
    for (const int i : rams) ids.push_back(evaluation.sheep(i).id);
    return ids;
}

std::vector<CatalogueEntry> ramCatalogue(const Evaluation& evaluation, const std::vector<std::int32_t>& ramIDs) {
    const PedigreeAnalysis& analysis = evaluation.analysis;
    // The relationships are built once and shared by every ram of the list.
    const Relationships relationships = analysis.relationships();
    const std::vector<int> ewes = adultEwesOnFarm(evaluation);
    std::vector<int> lambs(at(evaluation.size()), 0);
    // Counts, for each sheep, how many held sheep name it as sire, so a ram's count covers all his
    // offspring in the pedigree.
    for (int i = 0; i < evaluation.size(); ++i)
        if (const int sire = analysis.pedigree.sire(i); sire != kUnknownParent) ++lambs[at(sire)];
    std::vector<CatalogueEntry> entries;
    for (const std::int32_t id : ramIDs) {
        const std::optional<int> found = analysis.indexOf(id);
        // An ID the analysis does not hold is skipped, so there can be fewer entries than ramIDs.
        if (!found) continue;
        const int i = *found;
        const HeldSheep& ram = evaluation.sheep(i);
        CatalogueEntry entry;
        entry.id = id;
        entry.flockID = ram.flockID;
        entry.number = ZeroPad(ram.flockID, 2) + "-" + ZeroPad(id, 6);
        entry.breed = FlockName(ram.flockID);
        // Age on the analysis day: a ram born 1461 days before it is 4.0 years old.
        entry.ageYears = (analysis.today - ram.birthdate) / kDaysPerYear;
        // Bands are judged against the ram's own drop, the group evaluation.standing places him
        // in.
        const Drop& drop = evaluation.standing.drops[at(evaluation.standing.dropOf[at(i)])];
        for (int measure = 0; measure < kRankedMeasureCount; ++measure) {
            // A measure the evaluation does not rank keeps shown false and stays off the card.
            if (!ranksMeasure(evaluation, measure)) continue;
            const double value = rankedValue(evaluation, i, measure);
            entry.values[at(measure)] = {true, value, accuracyOf(evaluation, i, measure), bandOf(drop, measure, value)};
        }
        entry.inbreeding = analysis.inbreeding[at(i)];
        // Without adult ewes the mean is left empty rather than divided by zero. Otherwise it is
        // the plain average: relationships of 0.25 and 0 to two ewes give 0.125.
        if (!ewes.empty()) {
            const std::vector<double> toAll = relationships.relationshipsTo(i);
            entry.relationshipToEwes =
                std::accumulate(ewes.begin(), ewes.end(), 0.0, [&](double sum, int e) { return sum + toAll[at(e)]; }) /
                static_cast<double>(ewes.size());
        }
        entry.lambsRecorded = lambs[at(i)];
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string catalogueHtml(const std::vector<CatalogueEntry>& entries, const std::string& date, const Units& units) {
    std::string html =
        "<html><body style=\"font-family: sans-serif; font-size: 9pt\"><h2>" +
        escaped(coreMessage(QT_TRANSLATE_NOOP("Core", "Ram catalogue"))) + "</h2><p>" +
        escaped(coreMessage(QT_TRANSLATE_NOOP("Core",
                                              "%1. EBVs are estimated breeding values: half of each is passed to "
                                              "his lambs. Acc. is the accuracy (0 to 1); the band places "
                                              "the ram among the sheep born in his year. The index is in "
                                              "dollars a year per ewe."),
                            {date})) +
        "</p>";
    for (std::size_t c = 0; c < entries.size(); ++c) {
        // A page break goes before cards 3, 7, 11 and so on (counting from 0), so the first page
        // holds three cards under the heading and each later page holds four.
        if (c >= kCardsOnFirstPage && (c - kCardsOnFirstPage) % kCardsPerPage == 0)
            html += "<div style=\"page-break-before: always\"></div>";
        html += card(entries[c], units);
    }
    return html + "</body></html>";
}

}  // namespace tarnwick
