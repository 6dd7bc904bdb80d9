/*
 * Validates the farm options dialog page by page and shows a warning for the first value that
 * fails. checkOptionsPage first runs the page's own check (the farm name, or the pasture,
 * equipment, fencing or expense grid) and then each range check of kRangeChecks that belongs to
 * the page, stopping at the first failure. The FarmOptionsRecord stores each bound scaled by its
 * field's display divisor, so bounds are divided back before they are compared with the form's
 * text. The message then gives them in the units the form uses. Pasture bounds are instead read
 * for each row from the FarmOptionsPasture table of the project database.
 */
#include "farm_options/farm_option_checks.h"

#include "base/translatable.h"
#include "farm_options/option_units.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "farm_options/farm_options_form.h"
#include "farm_options/farm_options_record.h"
#include "farm_options/fencing_advice.h"
#include "farm_options/option_units.h"
#include "base/number_text.h"
#include "session/session.h"

namespace tarnwick {
namespace {

using P = OptionsPage;

// A range check of one field: the template of its message, lines joined by line feeds.
struct RangeCheck {
    // Picks the call of checkOptionsPage that runs this check: only entries whose page equals the
    // page asked for are run.
    OptionsPage page;
    // The record column, which must also name an entry of kOptionFields, because checkOption
    // dereferences the field found for it to get its scale.
    std::string_view column;
    // The placeholders Min and Max are replaced by the bounds, and the sign stays where the
    // template puts it, so "Min%" gives "5%" and "%Min" gives "%5".
    std::string_view messageTemplate;
};

// In the order each page checks them.
constexpr std::array<RangeCheck, 53> kRangeChecks = {{
    {P::Farm, "PercentageEquityReturn",
     "You must have a possible percentage return\nfor your total inventory between Min% and Max%."},
    {P::Farm, "FarmValue", "The value of the farm must be\nbetween $Min and $Max per acre"},
    {P::Farm, "LandTaxes", "You must have tax set for your\nland between $Min and $Max per acre."},
    {P::Farm, "LandPercentageFinanced",
     "You must have a percentage of financed\nland and fencing between Min% and Max%."},
    {P::Farm, "LandInterestRate",
     "You must have an interest rate for financed\nland and fencing between Min% and Max%."},
    {P::Farm, "LandDepreciation",
     "You must have a depreciation rate for your\nfarm and fencing between Min% and Max%."},

    {P::Equipment, "EquipmentPercentageFinanced",
     "You must have a percentage of financed\nequipment between %Min and %Max."},
    {P::Equipment, "EquipmentInterestRate",
     "You must have an interest rate for financed\nequipment between %Min and %Max."},
    {P::Equipment, "EquipmentDepreciation",
     "You must have a depreciation rate for\nyour equipment between Min% and Max%."},

    {P::Buildings, "BuildingInterestRate",
     "You must have an interest rate for financed\nbuildings between %Min and %Max."},
    {P::Buildings, "BuildingPercentageFinanced",
     "You must have a percentage of financed\nbuildings between %Min and %Max."},
    {P::Buildings, "BuildingDepreciation",
     "You must have a depreciation rate for\nyour Building between Min% and Max%."},
    {P::Buildings, "LambingBuildingSize", "The size of your lambing building must\nbe between Min and Max square feet."},
    {P::Buildings, "FeedingBarnSize", "The size of your feeding barn must\nbe between Min and Max square feet."},
    {P::Buildings, "StorageShedSize", "The size of your storage shed must\nbe between Min and Max square feet."},
    {P::Buildings, "LambingBuildingCost", "The cost of your lambing building must\nbe between $Min and $Max square foot."},
    {P::Buildings, "FeedingBarnCost", "The cost of your feeding barn must\nbe between $Min and $Max per square foot."},
    {P::Buildings, "StorageShedCost", "The cost of your storage shed must\nbe between $Min and $Max per square foot."},

    {P::Flocks, "SheepPercentageFinanced", "The percentage of financed sheep you own\nmust be between %Min and %Max"},
    {P::Flocks, "SheepInterestRate", "The interest rate for financed sheep\nmust be between %Min and %Max"},
    {P::Flocks, "HothouseLambsPrice", "The price for hot house lambs\nmust be between $Min and $Max per head"},
    {P::Flocks, "IntermediateLambsPrice", "The price for intermediate lambs\nmust be between $Min and $Max per pound"},
    {P::Flocks, "HeavyweightLambsPrice", "The price for heavyweight lambs\nmust be between $Min and $Max per pound"},
    {P::Flocks, "HotelLambsPrice", "The price for hotel lambs must\nbe between $Min and $Max per pound"},
    {P::Flocks, "BreedingRamValue", "The value of breeding rams must\nbe between $Min and $Max per pound"},
    {P::Flocks, "BreedingEweValue", "The value of breeding ewes must\nbe between $Min and $Max per pound"},
    {P::Flocks, "CullRamPrice", "The price for cull rams must\nbe between $Min and $Max per pound"},
    {P::Flocks, "CullEwePrice", "The price for cull ewes must\nbe between $Min and $Max per pound"},
    {P::Flocks, "PriceFleece", "The price of fleece must must be\nbetween $Min and $Max per pound."},

    {P::Feed, "EweGrainMixBreeding",
     "The amount of Grain Mix to feed ewes while\nthey are breeding and gestating must be between\nMin and Max "
     "pounds per day"},
    {P::Feed, "EweGrainMixLactating",
     "The amount of Grain Mix to feed ewes while they are\nlactating must be between Min and Max pounds per day"},
    {P::Feed, "DaysGrainMixFedBreeding", "Grain Mix must be fed between Min and Max\ndays during breeding and gestation."},
    {P::Feed, "DaysGrainMixFedLactating", "Grain Mix must be fed between Min and Max\ndays during lactation."},
    {P::Feed, "DailyDDM", "Pounds of daily DDM fed to sheep must be\nbetween Min and Max per sheep."},
    {P::Feed, "GrainMixPerPoundGain",
     "The pounds of Grain Mix fed per pound of\ngain in growing lambs must be between Min and Max."},
    {P::Feed, "GrainDDM", "The DDM value in grain must be\nbetween %Min and %Max"},

    {P::Supplies, "HayPurchased", "The amount of hay purchased must be\nbetween Min and Max per ton."},
    {P::Supplies, "PricePurchasedHay", "The price of purchased hay must be\nbetween $Min and $Max per ton."},
    {P::Supplies, "PriceSoldHay", "The price of sold hay must be\nbetween $Min and $Max per ton."},
    {P::Supplies, "VeterinaryServices", "Veterinary services must cost\nbetween $Min and $Max per ewe."},
    {P::Supplies, "VeterinarySupplies", "Veterinary Supplies must cost\nbetween $Min and $Max per ewe."},
    {P::Supplies, "PricePurchasedGrain", "The price of purchased grain must be\nbetween $Min and $Max per ton."},

    {P::Fencing, "permanentFencingCost", "The price for for permanent fencing\nmust be between $Min and $Max per foot"},
    {P::Fencing, "TemporaryFencingCost", "The price for for temporary fencing\nmust be between $Min and $Max per foot"},

    {P::Expenses, "HiredLaborHours",
     "The number of hours of hired labor for the\nfarm must be between Min and Max hours"},
    {P::Expenses, "HiredLaborRate", "The price for for hired labor\nmust be between $Min and $Max per hour"},
    {P::Expenses, "FamilyLaborHours",
     "The number of hours of family labor on the\nfarm must be between Min and Max hours"},
    {P::Expenses, "FamilyLaborRate", "The price for for family labor\nmust be between $Min and $Max per hour"},
    {P::Expenses, "LivestockRegistrationCost",
     "The price for livestock registrations\nmust be between $Min and $Max per sheep"},
    {P::Expenses, "LivestockRegistrationNum", "The number of livestock registrations\nmust be between Min and Max"},
    {P::Expenses, "MarketingCost", "The price for marketing a lamb\nmust be between $Min and $Max per marketed lamb"},
    {P::Expenses, "ShearingCost", "The price for shearing costs\nmust be between $Min and $Max per sheep"},
    {P::Expenses, "CapitalRepairs",
     "The price for capital repairs must be\nbetween Min% and Max% of your capital investment per year"},
}};

// Widens both bounds so that a figure reaching a bound through floating-point division still
// passes: with a max of 100, 100.000005 passes and 100.0001 fails.
constexpr double kRangeSlack = 0.00001;

// Each search resumes just after the inserted text, so the replacement is never scanned again;
// replacing "Max" with "12.5" in "Min to Max" gives "Min to 12.5".
void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// Rounds to hundredths with nearbyint, which follows the current rounding mode (to nearest by
// default): 3.14159 becomes 314.159, then 314, then 3.14.
std::string twoDecimalText(double value) { return plainDecimalText(std::nearbyint(value * 100) / 100); }

// Shows the text as a warning and returns Failed, so a check can report and fail in a single
// return statement.
CheckResult warn(Ui& ui, const std::string& text) {
    ui.message(text, Icon::Warning);
    return CheckResult::Failed;
}

// Accepts 1 to 50 characters inclusive, as counted by characterCount; an empty name fails.
bool hasNameLength(std::string_view name) {
    const std::size_t length = characterCount(name);
    return length >= 1 && length <= 50;
}

// A range check with bounds already in imperial display units; the message speaks units.
CheckResult checkRange(Ui& ui, std::string_view text, double min, double max, std::string_view messageTemplate,
                       OptionQuantity quantity = OptionQuantity::Plain, const Units& units = {}) {
    // Text that does not parse as a number also fails here and gets the same range message.
    if (isInRange(text, min, max)) return CheckResult::Passed;
    // The template first goes through messageInUnits with the same units, and both bounds go
    // through shownOptionValue with the field's quantity. A Plain quantity with default Units
    // therefore leaves the bounds in the figures passed in.
    showRangeMessage(ui, messageInUnits(std::string(messageTemplate), units), shownOptionValue(quantity, min, units),
                     shownOptionValue(quantity, max, units));
    return CheckResult::Failed;
}

// The form holds imperial figures; the message gives the range in the units the person typed.
CheckResult checkOption(Ui& ui, const FarmOptionsRecord& record, const RangeCheck& check, const FarmOptionsForm& form) {
    // Stored bounds carry the field's display scale: a Hundredths field stored as 150 to 2500 is
    // checked against 1.5 to 25 as typed in the form.
    const double divisor = displayDivisor(findOptionField(check.column)->scale);
    const OptionRange& range = record.option(check.column);
    return checkRange(ui, form.text(check.column), range.min / divisor, range.max / divisor, check.messageTemplate,
                      optionQuantity(check.column), form.units);
}

CheckResult checkFarmName(Ui& ui, const FarmOptionsForm& form) {
    // The farm name is the only Text field, so it gets a length check instead of a range.
    if (hasNameLength(form.text(kFarmNameColumn))) return CheckResult::Passed;
    return warn(ui, "Your Farm Name must be between 1 and 50 characters long.");
}

// The checks a page runs before its range checks.
CheckResult checkPageFirst(Session& session, OptionsPage page, const FarmOptionsForm& form) {
    // Only the Farm, PastureTypes, Equipment, Fencing and Expenses pages have a check of their
    // own; every other page goes straight to its range checks.
    switch (page) {
    case P::Farm: return checkFarmName(session.ui, form);
    // The pasture grid needs the session for its database and the form's units for its messages.
    case P::PastureTypes: return checkPastureGrid(session, form.pastures, form.units);
    case P::Equipment: return checkEquipmentGrid(session.ui, form.equipment);
    case P::Fencing: return checkFenceLengthsAreNumbers(session.ui, form);
    case P::Expenses: return checkExpenseGrid(session.ui, form.expenses);
    default: return CheckResult::Passed;
    }
}

// A number cell that must not be below 0; prefix names the cell for the message.
CheckResult checkCount(Ui& ui, std::string_view text, const std::string& prefix) {
    // Text that is not a number is reported before the sign is looked at; zero passes.
    const std::optional<double> number = parseNumber(text);
    if (!number) return warn(ui, prefix + "\nmust be a valid number");
    if (*number < 0) return warn(ui, prefix + "\nmust be greater than or equal to 0");
    return CheckResult::Passed;
}

CheckResult checkPastureRanges(Ui& ui, const std::vector<std::string>& row, std::size_t rowNumber,
                               const Recordset& ranges, const Units& units) {
    namespace cell = pasture_cell;
    // Each bound is a column of the pasture's own database row, read as a double.
    auto bound = [&](const char* column) { return ranges[column].toDouble(); };
    // The four cells are checked in the order acres, hay, pasture DDM, hay DDM, and the first
    // failure ends the row.
    if (checkRange(ui, row[cell::Acres], bound("PastureSizeMin"), bound("PastureSizeMax"),
                   "The number of acres for all pastures must be\nbetween $Min and $Max", OptionQuantity::Area,
                   units) == CheckResult::Failed)
        return CheckResult::Failed;
    // The stored hay bounds are divided by 100 before the comparison, so stored bounds of 50 and
    // 400 accept 0.5 to 4 tons.
    if (checkRange(ui, row[cell::Hay], bound("HayEquivilantMin") / 100, bound("HayEquivilantMax") / 100,
                   "The hay equivilant for all pastures must be\nbetween Min and Max tons", OptionQuantity::BulkPerArea,
                   units) == CheckResult::Failed)
        return CheckResult::Failed;
    // The DDM checks pass no quantity or units, so their bounds are shown as plain percentages
    // whatever units the form uses.
    if (checkRange(ui, row[cell::PastureDdm], bound("PastureDDMMin"), bound("PastureDDMMax"),
                   "The DDM value for all pastures must be\nbetween %Min and %Max") == CheckResult::Failed)
        return CheckResult::Failed;
    // Only this message carries the row number, which counts from 1.
    return checkRange(ui, row[cell::HayDdm], bound("HayDDMMin"), bound("HayDDMMax"),
                      "The DDM value hay in row " + std::to_string(rowNumber) + " must be\nbetween %Min and %Max");
}

}  // namespace

// A failed parse gives false without any comparison; otherwise both ends are inclusive after the
// slack is added.
bool isInRange(std::string_view text, double min, double max) {
    const std::optional<double> number = parseNumber(text);
    return number && min - kRangeSlack <= *number && *number <= max + kRangeSlack;
}

// Every Max is replaced before any Min, and inserted text is never rescanned, so the numbers
// cannot be taken for placeholders.
void showRangeMessage(Ui& ui, std::string_view templateText, double min, double max) {
    std::string text(templateText);
    replaceAll(text, "Max", twoDecimalText(max));
    replaceAll(text, "Min", twoDecimalText(min));
    // QT_TRANSLATE_NOOP only marks the title for translation and yields the literal unchanged.
    ui.message(text, Icon::Warning, Buttons::Ok, QT_TRANSLATE_NOOP("Core", "Option out of range"));
}

CheckResult checkOptionsPage(Session& session, const FarmOptionsRecord& record, OptionsPage page,
                             const FarmOptionsForm& form) {
    // The page's own check runs first, so a bad grid or farm name is reported before any range.
    if (checkPageFirst(session, page, form) == CheckResult::Failed) return CheckResult::Failed;
    // Range checks run in table order, so the first failing field in kRangeChecks for this page is
    // the one reported; a page with no entries passes once its own check does.
    for (const RangeCheck& check : kRangeChecks)
        if (check.page == page && checkOption(session.ui, record, check, form) == CheckResult::Failed)
            return CheckResult::Failed;
    return CheckResult::Passed;
}

CheckResult checkPastureGrid(Session& session, const GridRows& pastures, const Units& units) {
    for (std::size_t i = 0; i < pastures.size(); ++i) {
        const auto& row = pastures[i];
        // Each row's name is checked before its ranges, and the first failure in any row ends the
        // check of the whole grid.
        if (!hasNameLength(row[pasture_cell::Name]))
            return warn(session.ui, "The name of each pasture must be between 50 and 0 characters long.");
        try {
            // One query per row fetches that pasture's bounds, keyed by rowNumberValue of the row.
            const Recordset ranges = session.projectDb.OpenRecordset(
                "SELECT * FROM FarmOptionsPasture WHERE PastureID = ?", {rowNumberValue(row)});
            if (checkPastureRanges(session.ui, row, i + 1, ranges, units) == CheckResult::Failed)
                return CheckResult::Failed;
        } catch (const DbError& error) {
            // A database error shows the table message, an empty line and the error's description,
            // and fails the check.
            session.ui.message(
                joinLines(
                    {QT_TRANSLATE_NOOP("Core", "ERROR There has been an error opening the FarmOptionsPasture table."),
                     "", error.description()}),
                Icon::Error);
            return CheckResult::Failed;
        }
    }
    return CheckResult::Passed;
}

CheckResult checkEquipmentGrid(Ui& ui, const GridRows& equipment) {
    namespace cell = equipment_cell;
    for (std::size_t i = 0; i < equipment.size(); ++i) {
        const auto& row = equipment[i];
        // Rows are numbered from 1 in the messages.
        const std::string number = std::to_string(i + 1);
        // Item, kind, cost and number are checked in that order, stopping at the first bad cell.
        if (!hasNameLength(row[cell::Item]))
            return warn(ui, "The item type of equipment row " + number + " must be between 1 and 50 characters long.");
        if (!hasNameLength(row[cell::Kind]))
            return warn(ui, "The make or kind of equipment in row " + number +
                                " must be between 1 and 50 characters long.");
        // Cost and number only need to be numbers at or above 0; they have no upper bound.
        if (checkCount(ui, row[cell::Cost], "The cost of a piece of equipment in row " + number) == CheckResult::Failed)
            return CheckResult::Failed;
        if (checkCount(ui, row[cell::Number], "The number of pieces of equipment in row " + number) ==
            CheckResult::Failed)
            return CheckResult::Failed;
    }
    return CheckResult::Passed;
}

CheckResult checkExpenseGrid(Ui& ui, const GridRows& expenses) {
    namespace cell = expense_cell;
    for (std::size_t i = 0; i < expenses.size(); ++i) {
        const auto& row = expenses[i];
        const std::string number = std::to_string(i + 1);
        // The name is checked before the annual cost, and the cost check allows 0 but no negative
        // value.
        if (!hasNameLength(row[cell::Name]))
            return warn(ui, "The name of the user expense in row " + number +
                                " must be between 1 and 50 characters long.");
        if (checkCount(ui, row[cell::Cost], "The annual cost of the user expense in row " + number) ==
            CheckResult::Failed)
            return CheckResult::Failed;
    }
    return CheckResult::Passed;
}

}  // namespace tarnwick
