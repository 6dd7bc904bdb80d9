/*
 * Maps each stored option column to the kind of quantity it holds, and converts its figures and
 * texts between the stored imperial form and the person's units. optionQuantity and the caption
 * and unit lookups find a column first in kQuantities, then among the pasture columns.
 * shownOptionText turns a stored text into the shown one through shownOptionValue and
 * shownOptionDecimals. imperialOptionText turns typed text back through imperialOptionValue.
 * messageInUnits rewrites imperial unit words in range messages when the units are metric.
 */
#include "farm_options/option_units.h"

#include <array>

#include "base/column_name.h"
#include "base/number_text.h"
#include "base/numbers.h"
#include "base/translatable.h"

namespace tarnwick {
namespace {

using Q = OptionQuantity;

// A column's quantity with its metric caption and unit; an empty unit, as in the pasture columns,
// leaves the field's own unit in place.
struct ColumnQuantity {
    std::string_view column;
    OptionQuantity quantity;
    std::string_view metricCaption;  // empty: the caption names no unit
    std::string_view metricUnit;
};

// Metric captions are given only where the imperial caption names a unit; QT_TRANSLATE_NOOP only
// marks the texts for translation, so the strings stored here are the source texts.
constexpr std::array<ColumnQuantity, 28> kQuantities = {{
    {"FarmValue", Q::PerArea, QT_TRANSLATE_NOOP("Core", "Value of farm (total area):"),
     QT_TRANSLATE_NOOP("Core", "$ per ha")},
    {"LandTaxes", Q::PerArea, QT_TRANSLATE_NOOP("Core", "Taxes per hectare of land:"),
     QT_TRANSLATE_NOOP("Core", "$ per ha")},
    {"LambingBuildingSize", Q::FloorArea, "", QT_TRANSLATE_NOOP("Core", "square metres")},
    {"LambingBuildingCost", Q::PerFloorArea, "", QT_TRANSLATE_NOOP("Core", "$ per square metre")},
    {"FeedingBarnSize", Q::FloorArea, "", QT_TRANSLATE_NOOP("Core", "square metres")},
    {"FeedingBarnCost", Q::PerFloorArea, "", QT_TRANSLATE_NOOP("Core", "$ per square metre")},
    {"StorageShedSize", Q::FloorArea, "", QT_TRANSLATE_NOOP("Core", "square metres")},
    {"StorageShedCost", Q::PerFloorArea, "", QT_TRANSLATE_NOOP("Core", "$ per square metre")},
    {"IntermediateLambsPrice", Q::PerWeight, "", QT_TRANSLATE_NOOP("Core", "$ per kg")},
    {"HeavyweightLambsPrice", Q::PerWeight, "", QT_TRANSLATE_NOOP("Core", "$ per kg")},
    {"HotelLambsPrice", Q::PerWeight, "", QT_TRANSLATE_NOOP("Core", "$ per kg")},
    {"PriceFleece", Q::PerWeight, "", QT_TRANSLATE_NOOP("Core", "$ per kg")},
    {"BreedingRamValue", Q::PerWeight, "", QT_TRANSLATE_NOOP("Core", "$ per kg")},
    {"BreedingEweValue", Q::PerWeight, "", QT_TRANSLATE_NOOP("Core", "$ per kg")},
    {"CullRamPrice", Q::PerWeight, "", QT_TRANSLATE_NOOP("Core", "$ per kg")},
    {"CullEwePrice", Q::PerWeight, "", QT_TRANSLATE_NOOP("Core", "$ per kg")},
    {"EweGrainMixBreeding", Q::Weight, "", QT_TRANSLATE_NOOP("Core", "kg per day")},
    {"EweGrainMixLactating", Q::Weight, "", QT_TRANSLATE_NOOP("Core", "kg per nursing lamb per day")},
    {"DailyDDM", Q::Weight, "", QT_TRANSLATE_NOOP("Core", "kg")},
    // A ratio of weights: pounds of grain per pound of gain are kilograms per kilogram.
    {"GrainMixPerPoundGain", Q::Plain, QT_TRANSLATE_NOOP("Core", "Grain mix per kg of gain\nfor growing lambs"),
     QT_TRANSLATE_NOOP("Core", "kg")},
    {"PricePurchasedGrain", Q::PerBulk, "", QT_TRANSLATE_NOOP("Core", "$ per tonne")},
    {"HayPurchased", Q::Bulk, QT_TRANSLATE_NOOP("Core", "Tonnes of purchased hay"),
     QT_TRANSLATE_NOOP("Core", "tonnes")},
    {"PricePurchasedHay", Q::PerBulk, "", QT_TRANSLATE_NOOP("Core", "$ per tonne")},
    {"PriceSoldHay", Q::PerBulk, "", QT_TRANSLATE_NOOP("Core", "$ per tonne")},
    {"permanentFencingLength", Q::Length, QT_TRANSLATE_NOOP("Core", "Metres of fencing\npermanent fencing:"),
     QT_TRANSLATE_NOOP("Core", "metres")},
    {"TemporaryFencingLength", Q::Length, "", QT_TRANSLATE_NOOP("Core", "metres")},
    {"permanentFencingCost", Q::PerLength, QT_TRANSLATE_NOOP("Core", "Value per metre of fencing:\npermanent fencing:"),
     QT_TRANSLATE_NOOP("Core", "$ per metre")},
    {"TemporaryFencingCost", Q::PerLength, "", QT_TRANSLATE_NOOP("Core", "$ per metre")},
}};

// The pasture grid's columns.
constexpr std::array<ColumnQuantity, 2> kPastureQuantities = {{
    {"PastureSize", Q::Area, "", ""},
    {"HayEquivilant", Q::BulkPerArea, "", ""},
}};

// General fields are searched before the pasture grid's columns, matching by sameColumn; a column
// in neither gives nullptr, which the callers read as a plain figure with the field's own caption
// and unit.
const ColumnQuantity* findQuantity(std::string_view column) {
    for (const ColumnQuantity& entry : kQuantities)
        if (sameColumn(entry.column, column)) return &entry;
    for (const ColumnQuantity& entry : kPastureQuantities)
        if (sameColumn(entry.column, column)) return &entry;
    return nullptr;
}

}  // namespace

OptionQuantity optionQuantity(std::string_view column) {
    const ColumnQuantity* entry = findQuantity(column);
    // An unknown column counts as Plain, so its figures pass through unconverted.
    return entry ? entry->quantity : Q::Plain;
}

double shownOptionValue(OptionQuantity quantity, double imperial, const Units& units) {
    switch (quantity) {
    case Q::Weight: return units.weight(imperial);
    case Q::PerWeight: return units.perWeight(imperial);
    case Q::PerArea: return units.perArea(imperial);
    case Q::Bulk: return units.bulk(imperial);
    case Q::PerBulk: return units.perBulk(imperial);
    case Q::Area: return units.area(imperial);
    // Tons per acre become tonnes per hectare by converting the bulk first and then the per-area
    // amount; the reverse conversion undoes both in the opposite order.
    case Q::BulkPerArea: return units.perArea(units.bulk(imperial));
    case Q::Length: return units.length(imperial);
    case Q::PerLength: return units.perLength(imperial);
    case Q::FloorArea: return units.floorArea(imperial);
    case Q::PerFloorArea: return units.perFloorArea(imperial);
    case Q::Plain: break;
    }
    // Plain breaks out of the switch, so the figure comes back unchanged.
    return imperial;
}

double imperialOptionValue(OptionQuantity quantity, double shown, const Units& units) {
    switch (quantity) {
    case Q::Weight: return units.storedWeight(shown);
    case Q::PerWeight: return units.storedPerWeight(shown);
    case Q::PerArea: return units.storedPerArea(shown);
    case Q::Bulk: return units.storedBulk(shown);
    case Q::PerBulk: return units.storedPerBulk(shown);
    case Q::Area: return units.storedArea(shown);
    case Q::BulkPerArea: return units.storedBulk(units.storedPerArea(shown));
    case Q::Length: return units.storedLength(shown);
    case Q::PerLength: return units.storedPerLength(shown);
    case Q::FloorArea: return units.storedFloorArea(shown);
    case Q::PerFloorArea: return units.storedPerFloorArea(shown);
    case Q::Plain: break;
    }
    return shown;
}

// A shown step must be no coarser than the stored one, or a figure would not come back as it
// was: a kilogram is 2.2 lb, a hectare 2.5 acres, a tonne 1.1 tons, a metre 3.3 ft, so those show
// one decimal more, and a square metre (10.8 square feet) two. Amounts per kilogram, hectare,
// tonne, metre or square metre are finer than per pound, acre, ton, foot or square foot already.
int shownOptionDecimals(OptionQuantity quantity, int imperialDecimals, const Units& units) {
    if (!units.metric()) return imperialDecimals;
    // Bulk gets one extra decimal here; the other measured quantities take theirs from Units, and
    // per-unit amounts keep the imperial decimals.
    switch (quantity) {
    case Q::Weight: return units.weightDecimals(imperialDecimals);
    case Q::Area: return units.areaDecimals(imperialDecimals);
    case Q::Bulk: return imperialDecimals + 1;
    case Q::Length: return units.lengthDecimals(imperialDecimals);
    case Q::FloorArea: return units.floorAreaDecimals(imperialDecimals);
    default: return imperialDecimals;
    }
}

std::string shownOptionText(std::string_view column, const std::string& imperialText, int imperialDecimals,
                            const Units& units, const Conventions& conventions) {
    const OptionQuantity quantity = optionQuantity(column);
    const std::optional<double> imperial = parseNumber(imperialText);
    // The stored text is shown as it is, only rewritten in the person's conventions, when the
    // units are imperial, the column is plain, or the text is no number.
    if (!units.metric() || quantity == Q::Plain || !imperial) return conventions.asTyped(imperialText);
    // The converted figure is fixed to the shown decimals before asTyped writes it the way the
    // person types numbers.
    return conventions.asTyped(fixedText(shownOptionValue(quantity, *imperial, units),
                                         shownOptionDecimals(quantity, imperialDecimals, units)));
}

std::string imperialOptionText(std::string_view column, const std::string& shownText, const Units& units,
                               const Conventions& conventions) {
    // Even a plain column's text is read and rewritten as a plain number, since the Plain
    // conversion returns the figure unchanged.
    const std::optional<double> shown = conventions.readNumber(shownText);
    if (!shown) return shownText;
    return plainDecimalText(imperialOptionValue(optionQuantity(column), *shown, units));
}

std::string shownFieldCaption(const OptionField& field, const Units& units) {
    const ColumnQuantity* entry = findQuantity(field.column);
    // A metric caption replaces the field's own only when the units are metric and the column has
    // one; otherwise the field's caption shows.
    if (units.metric() && entry && !entry->metricCaption.empty()) return std::string(entry->metricCaption);
    return std::string(field.caption);
}

std::string shownFieldUnit(const OptionField& field, const Units& units) {
    const ColumnQuantity* entry = findQuantity(field.column);
    if (units.metric() && entry && !entry->metricUnit.empty()) return std::string(entry->metricUnit);
    return std::string(field.unit);
}

std::string messageInUnits(std::string message, const Units& units) {
    if (!units.metric()) return message;
    // Longer phrases come before the shorter ones they contain. If "per pound" ran first, "pounds
    // of Grain Mix fed per pound" would turn into "pounds of Grain Mix fed per kg", and its own
    // entry would no longer match. Likewise "per square foot" precedes "square foot".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kWords = {{
        {"pounds of Grain Mix fed per pound", "kilograms of Grain Mix fed per kilogram"},
        {"pounds per day", "kg per day"},
        {"per pound", "per kg"},
        {"per acre", "per hectare"},
        {"per ton", "per tonne"},
        {"number of acres", "number of hectares"},
        {"Max tons", "Max tonnes per hectare"},
        {"per square foot", "per square metre"},
        {"square foot", "square metre"},
        {"square feet", "square metres"},
        {"per foot", "per metre"},
    }};
    for (const auto& [imperial, metric] : kWords)
        for (std::size_t at = message.find(imperial); at != std::string::npos; at = message.find(imperial, at)) {
            message.replace(at, imperial.size(), metric);
            at += metric.size();
        }
    return message;
}

}  // namespace tarnwick
