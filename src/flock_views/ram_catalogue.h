#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/units.h"
#include "evaluation/drop_standing.h"

namespace tarnwick {

struct Evaluation;

// One breeding value of a catalogue entry as breeders read it: the EBV in its stored unit, its
// accuracy and the best band of its drop it reaches ("Top 10 %"; empty below the top 95 %).
struct CatalogueValue {
    bool shown = false;  // false for a measure the evaluation left out
    double value = 0, accuracy = 0;
    std::string band;
};

// A ram's entry of the sale catalogue, on the evaluation day.
struct CatalogueEntry {
    std::int32_t id = 0;
    int flockID = 0;
    std::string number;  // "06-000123"
    std::string breed;   // the flock's name
    double ageYears = 0;
    std::array<CatalogueValue, kRankedMeasureCount> values;  // the five EBVs, litter size, the index
    double inbreeding = 0;
    std::optional<double> relationshipToEwes;  // mean over the adult ewes on the farm; none without ewes
    int lambsRecorded = 0;                     // his offspring the project holds
};

// The rams on the farm (adults and lambs) the catalogue can hold, best index first.
std::vector<std::int32_t> catalogueRams(const Evaluation& evaluation);

// The entries of the rams named, in the order given; a ram the evaluation does not hold is
// left out.
std::vector<CatalogueEntry> ramCatalogue(const Evaluation& evaluation, const std::vector<std::int32_t>& ramIDs);

// A measure's heading in the catalogue: "Birth wt (lb)" or "Birth wt (kg)" ... "Index ($)".
std::string catalogueHeading(int measure, const Units& units);

// The catalogue as a page of HTML to print: a heading with the farm's date, a line on how to
// read it, and one card a ram, its weights in the units given.
std::string catalogueHtml(const std::vector<CatalogueEntry>& entries, const std::string& date, const Units& units);

}  // namespace tarnwick
