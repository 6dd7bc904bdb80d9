/*
 * Describes each farm option the dialog shows and turns stored values and ranges into the dialog's
 * text. For each field, kOptionFields gives its page, its record column, its label, its unit, its
 * FieldScale and the words that follow a range in a tooltip. findOptionField looks fields up by
 * column for the checks and the display code. The scale sets how many decimals a field shows, and
 * so the power of ten by which stored figures are divided before display. fieldToolTip joins the
 * record's bounds, converted to the chosen units, with a currency or percent sign and a unit
 * phrase.
 */
#include "farm_options/farm_option_fields.h"

#include <cmath>

#include "base/column_name.h"
#include "base/translatable.h"
#include "farm_options/farm_options_record.h"
#include "base/number_text.h"
#include "base/numbers.h"
#include "db/farm_options.h"
#include "farm_options/option_units.h"

namespace tarnwick {
namespace {

using P = OptionsPage;
using S = FieldScale;

// Returns hasRange of the first entry of kFarmOptionColumns that matches the column; a column that
// is not listed counts as having no range, which leaves its tooltip empty.
bool columnHasRange(std::string_view column) {
    for (const FarmOptionColumn& option : kFarmOptionColumns)
        if (sameColumn(option.name, column)) return option.hasRange;
    return false;
}

}  // namespace

// The unit of each entry is searched for "$" and "%" to pick the tooltip's sign. A Hundredths or
// Tenths scale means the record holds the figure times 100 or 10, so a Hundredths cost stored as
// 125 displays as 1.25.
const std::array<OptionField, 56> kOptionFields = {{
    {P::Farm, "TxtFarmName", "FarmName", "Farm name:", "", S::Text, ""},
    {P::Farm, "TxtPercentageEquityReturn", "PercentageEquityReturn", "Possible return on equity\n(all inventory):",
     "%", S::Whole, " per year"},
    {P::Farm, "TxtFarmValue", "FarmValue", "Value of farm (total acreage):", "$ per acre", S::Whole, " per acre"},
    {P::Farm, "TxtLandTaxes", "LandTaxes", "Taxes per acre of land:", "$ per acre", S::Whole, " per acre"},
    {P::Farm, "TxtLandPercentageFinanced", "LandPercentageFinanced",
     "Percentage of the farm that is\nfinanced (including fencing):", "%", S::Whole, ""},
    {P::Farm, "TxtLandInterestRate", "LandInterestRate", "The interest rate for the farm\n(including fencing):", "%",
     S::Whole, ""},
    {P::Farm, "TxtLandDepreciation", "LandDepreciation", "The depreciation rate for the farm (including fencing):",
     "%", S::Whole, " per year"},

    {P::Equipment, "TxtEquipmentPercentageFinanced", "EquipmentPercentageFinanced",
     "Percentage of equipment\nthat is financed:", "%", S::Whole, ""},
    {P::Equipment, "TxtEquipmentInterestRate", "EquipmentInterestRate", "The interest rate on\nfinanced equipment:",
     "%", S::Whole, ""},
    {P::Equipment, "TxtEquipmentDepreciation", "EquipmentDepreciation", "The depreciation rate of equipment:",
     "%/year", S::Whole, " per year"},

    {P::Buildings, "TxtBuildingPercentageFinanced", "BuildingPercentageFinanced",
     "Percentages of buildings\nthat are financed:", "%", S::Whole, ""},
    {P::Buildings, "TxtBuildingInterestRate", "BuildingInterestRate", "The interest rate on\nfinanced buildings:", "%",
     S::Whole, ""},
    {P::Buildings, "TxtBuildingDepreciation", "BuildingDepreciation", "The depreciation rate for buildings:",
     "%/year", S::Whole, " per year"},
    {P::Buildings, "TxtLambingBuildingSize", "LambingBuildingSize", "Size of the lambing barn:", "square feet",
     S::Whole, " square feet"},
    {P::Buildings, "TxtLambingBuildingCost", "LambingBuildingCost", "Cost of the lambing barn:", "$ per square feet",
     S::Hundredths, " per square foot"},
    {P::Buildings, "TxtFeedingBarnSize", "FeedingBarnSize", "Size of the feeding barn:", "square feet", S::Whole,
     " square feet"},
    {P::Buildings, "TxtFeedingBarnCost", "FeedingBarnCost", "Cost of the feeding barn:", "$ per square feet",
     S::Hundredths, " per square foot"},
    {P::Buildings, "TxtStorageShedSize", "StorageShedSize", "Size of the storage shed:", "square feet", S::Whole,
     " square feet"},
    {P::Buildings, "TxtStorageShedCost", "StorageShedCost", "Cost of the storage shed:", "$ per square feet",
     S::Hundredths, " per square foot"},

    {P::Flocks, "TxtSheepPercentageFinanced", "SheepPercentageFinanced", "Percentages of sheep\nthat are financed:",
     "%", S::Whole, ""},
    {P::Flocks, "TxtSheepInterestRate", "SheepInterestRate", "The interest rate on\nfinanced sheep:", "%", S::Whole,
     ""},
    {P::Flocks, "TxtHothouseLambsPrice", "HothouseLambsPrice", "Prices of lambs:\nhothouse:", "$ per head",
     S::WholeFromCents, " per head"},
    {P::Flocks, "TxtIntermediateLambsPrice", "IntermediateLambsPrice", "intermediate:", "$ per pound", S::Hundredths,
     " per pound"},
    {P::Flocks, "TxtHeavyweightLambsPrice", "HeavyweightLambsPrice", "heavyweight:", "$ per pound", S::Hundredths,
     " per pound"},
    {P::Flocks, "txtHotelLambsPrice", "HotelLambsPrice", "hotel:", "$ per pound", S::Hundredths, " per pound"},
    {P::Flocks, "TxtPriceFleece", "PriceFleece", "Price of sold fleece:", "$ per pound", S::Hundredths, " per pound"},
    {P::Flocks, "TxtBreedingRamValue", "BreedingRamValue", "Value of breeding sheep:\nrams:", "$ per pound",
     S::Hundredths, " per pound"},
    {P::Flocks, "TxtBreedingEweValue", "BreedingEweValue", "ewes:", "$ per pound", S::Hundredths, " per pound"},
    {P::Flocks, "TxtCullRamPrice", "CullRamPrice", "Prices of cull sheep:\nrams:", "$ per pound", S::Hundredths,
     " per pound"},
    {P::Flocks, "TxtCullEwePrice", "CullEwePrice", "ewes:", "$ per pound", S::Hundredths, " per pound"},

    {P::Feed, "TxtEweGrainmixBreeding", "EweGrainMixBreeding",
     "Amount of grain mix to feed each ewe per day:\nbreeding and gestation:", "pound(s) per day", S::Whole,
     " pounds per day"},
    {P::Feed, "TxtEweGrainmixLactating", "EweGrainMixLactating", "lactation:", "pound(s) per nursing lamb per day",
     S::Whole, " pounds per day"},
    {P::Feed, "TxtDaysGrainmixFedBreeding", "DaysGrainMixFedBreeding",
     "Days grain mix is fed to each ewe:\nbreeding and gestation:", "days per ewe", S::Whole, " days per ewe"},
    {P::Feed, "TxtDaysGrainmixFedLactating", "DaysGrainMixFedLactating", "lactation:", "days per ewe", S::Whole,
     " days per ewe"},
    {P::Feed, "TxtGrainDDM", "GrainDDM", "DDM value for grain", "%", S::Whole, ""},
    {P::Feed, "TxtDailyDDM", "DailyDDM", "Daily DDM per ewe", "pounds", S::Tenths, " pounds per ewe"},
    {P::Feed, "TxtGrainmixPerPoundGain", "GrainMixPerPoundGain", "Grain mix per pound of gain\nfor growing lambs",
     "pounds", S::Tenths, " pounds per gain"},

    {P::Supplies, "TxtPricePurchasedGrain", "PricePurchasedGrain", "Price of purchased grain", "$ per ton", S::Whole,
     " per ton"},
    {P::Supplies, "TxtHayPurchased", "HayPurchased", "Tons of purchased hay", "tons", S::Whole, " tons"},
    {P::Supplies, "TxtPricePurchasedHay", "PricePurchasedHay", "Price of purchased hay", "$ per ton", S::Whole,
     " per ton"},
    {P::Supplies, "TxtPriceSoldHay", "PriceSoldHay", "Price of sold hay", "$ per ton", S::Whole, " per ton"},
    {P::Supplies, "TxtVeterinaryServices", "VeterinaryServices", "Cost of veterinary service:", "$ per ewe",
     S::Hundredths, " per ewe"},
    {P::Supplies, "TxtVeterinarySupplies", "VeterinarySupplies",
     "Cost of veterinary drugs, vaccines and other health-related items:", "$ per ewe", S::Hundredths, " per ewe"},

    {P::Fencing, "TxtPermanentFencingLength", "permanentFencingLength",
     "Linear feet of fencing\npermanent fencing:", "feet", S::Whole, ""},
    {P::Fencing, "TxtTemporaryFencingLength", "TemporaryFencingLength", "temporary fencing:", "feet", S::Whole, ""},
    {P::Fencing, "TxtPermanentFencingCost", "permanentFencingCost", "Value per foot of fencing:\npermanent fencing:",
     "$ per foot", S::Hundredths, " per foot"},
    {P::Fencing, "TxtTemporaryFencingCost", "TemporaryFencingCost", "temporary fencing:", "$ per foot",
     S::Hundredths, " per foot"},

    {P::Expenses, "TxtHiredLaborHours", "HiredLaborHours", "Hired labor hours:", "hours", S::Whole, " hours"},
    {P::Expenses, "TxtHiredLaborRate", "HiredLaborRate", "Rate:", "$/hour", S::Hundredths, " per hour"},
    {P::Expenses, "TxtFamilyLaborHours", "FamilyLaborHours", "Unpaid family labor hours:", "hours", S::Whole,
     " hours"},
    {P::Expenses, "TxtFamilyLaborRate", "FamilyLaborRate", "Rate:", "$/hour", S::Hundredths, " per hour"},
    {P::Expenses, "TxtLivestockRegistrationNum", "LivestockRegistrationNum", "Livestock registrations:", "sheep",
     S::Whole, " sheep"},
    {P::Expenses, "TxtLivestockRegistrationCost", "LivestockRegistrationCost", "Cost:", "$/sheep", S::Hundredths,
     " per sheep"},
    {P::Expenses, "TxtShearingCost", "ShearingCost", "Shearing costs", "$/sheep", S::Hundredths, " per sheep"},
    {P::Expenses, "TxtMarketingCost", "MarketingCost", "Marketing:", "$/sheep", S::Hundredths, " per sheep"},
    {P::Expenses, "TxtCapitalRepairs", "CapitalRepairs", "Capital repairs:", "%/year", S::Whole,
     " of capital investment per year"},
}};

std::string_view pageTitle(OptionsPage page) {
    // Titles are indexed by tabIndexOf, so their order must follow the tab order of the pages;
    // QT_TRANSLATE_NOOP only marks them for translation.
    static constexpr std::array<std::string_view, kOptionsPageCount> titles = {
        QT_TRANSLATE_NOOP("Core", "Farm"),      QT_TRANSLATE_NOOP("Core", "Pasture Types"),
        QT_TRANSLATE_NOOP("Core", "Equipment"), QT_TRANSLATE_NOOP("Core", "Buildings"),
        QT_TRANSLATE_NOOP("Core", "Flocks"),    QT_TRANSLATE_NOOP("Core", "Feed"),
        QT_TRANSLATE_NOOP("Core", "Supplies"),  QT_TRANSLATE_NOOP("Core", "Fencing"),
        QT_TRANSLATE_NOOP("Core", "Expenses")};
    return titles[static_cast<std::size_t>(tabIndexOf(page))];
}

// A linear search with sameColumn that returns the first match, or nullptr when no field has that
// column.
const OptionField* findOptionField(std::string_view column) {
    for (const OptionField& field : kOptionFields)
        if (sameColumn(field.column, column)) return &field;
    return nullptr;
}

// WholeFromCents, Whole and Text all fall to the default of no decimals.
int displayDecimals(FieldScale scale) {
    switch (scale) {
    case FieldScale::Tenths: return 1;
    case FieldScale::Hundredths: return 2;
    default: return 0;
    }
}

// Ten to the power of the shown decimals: 1, 10 or 100.
double displayDivisor(FieldScale scale) { return std::pow(10.0, displayDecimals(scale)); }

std::string fieldDisplayText(const OptionField& field, const FarmOptionsRecord& record) {
    // The Text field reads the farm name instead of an option value.
    if (field.scale == FieldScale::Text) return record.farmName;
    // A Tenths field stored as 35 shows as 3.5.
    return plainDecimalText(record.option(field.column).value / displayDivisor(field.scale));
}

namespace {

// A bound of a range as a figure in units: as the store keeps it in imperial, else at the
// decimals the field shows.
std::string boundText(const OptionField& field, double stored, const Units& units, const Conventions& conventions) {
    // The stored bound is first brought to the imperial figure the field shows, then handed to
    // shownOptionText with the field's decimals, units and conventions.
    const double imperial = stored / displayDivisor(field.scale);
    return shownOptionText(field.column, plainDecimalText(imperial), displayDecimals(field.scale), units, conventions);
}

// The words after a range: " per pound" in imperial, the metric unit without its sign.
std::string toolTipUnit(const OptionField& field, const Units& units) {
    // When the shown unit is the field's own, the field's own tooltip phrase is used. Otherwise a
    // shown unit of the form "$ per ..." loses its leading "$ ", because fieldToolTip already puts
    // the sign before each bound, and gains a leading space.
    std::string unit = shownFieldUnit(field, units);
    if (unit == field.unit) return std::string(field.toolTipUnit);
    if (unit.starts_with("$ ")) unit.erase(0, 2);
    return " " + unit;
}

}  // namespace

std::string fieldToolTip(const OptionField& field, const FarmOptionsRecord& record, const Units& units,
                         const Conventions& conventions) {
    // Text fields get a fixed range text that matches the 1 to 50 characters the checks accept.
    if (field.scale == FieldScale::Text) return "range: 1 to 50 characters";
    // A column with no stored range gets an empty tooltip.
    if (!columnHasRange(field.column)) return {};
    const OptionRange& range = record.option(field.column);
    const std::string min = boundText(field, range.min, units, conventions);
    const std::string max = boundText(field, range.max, units, conventions);
    std::string_view sign;
    // The sign is taken from the field's own unit whatever units are chosen; "%" is looked for
    // second, so it wins if both appear.
    if (field.unit.find('$') != std::string_view::npos) sign = "$";
    if (field.unit.find('%') != std::string_view::npos) sign = "%";
    std::string tip = "range: ";
    // With bounds shown as 0 and 5000 on the FarmValue field in imperial units, the tip reads
    // "range: $0 to $5000 per acre".
    tip.append(sign).append(min).append(" to ").append(sign).append(max).append(toolTipUnit(field, units));
    return tip;
}

}  // namespace tarnwick
