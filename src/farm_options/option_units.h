#pragma once
#include <string>
#include <string_view>

#include "base/conventions.h"
#include "base/units.h"
#include "farm_options/farm_option_fields.h"

// The farm options in metric: which options are weights, areas, lengths and feed by the ton, and their
// texts converted between the stored imperial figures and what a person sees and types. The
// checks and the store keep working on the imperial texts.
namespace tarnwick {

// How the dialog writes figures for a person and reads what they type: their units and conventions.
struct Wording {
    Units units;
    Conventions conventions;
};

enum class OptionQuantity {
    Plain, Weight, PerWeight, PerArea, Bulk, PerBulk, Area, BulkPerArea, Length, PerLength, FloorArea, PerFloorArea
};

// The quantity of a field or pasture grid column, by its stored column name.
OptionQuantity optionQuantity(std::string_view column);

// An imperial figure as shown in units, and a shown figure back in imperial.
double shownOptionValue(OptionQuantity quantity, double imperial, const Units& units);
double imperialOptionValue(OptionQuantity quantity, double shown, const Units& units);
// The decimals a figure shows in units, for imperialDecimals in imperial: never coarser.
int shownOptionDecimals(OptionQuantity quantity, int imperialDecimals, const Units& units);

// An imperial display text ("0.85", $ per pound) as shown in units ("1.87", $ per kg) and
// written as the person types numbers ("1,87"); a text that is no number stays as it is.
std::string shownOptionText(std::string_view column, const std::string& imperialText, int imperialDecimals,
                            const Units& units, const Conventions& conventions = {});
// A typed text, in the person's conventions or the plain machine form, back as a plain number
// in the imperial display units, unrounded, so that the store rounds once. A text that is no
// number stays as it is, for the checks to refuse.
std::string imperialOptionText(std::string_view column, const std::string& shownText, const Units& units,
                               const Conventions& conventions = {});

// The caption and unit of a field as the dialog shows them in units.
std::string shownFieldCaption(const OptionField& field, const Units& units);
std::string shownFieldUnit(const OptionField& field, const Units& units);

// A range message in the words of the units: "per pound" becomes "per kg", "per acre" "per
// hectare", "per ton" "per tonne", "square feet" "square metres", "per foot" "per metre"; in
// imperial the message as it is.
std::string messageInUnits(std::string message, const Units& units);

}  // namespace tarnwick
