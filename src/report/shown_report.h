#pragma once
#include <string>
#include <string_view>

#include "base/conventions.h"
#include "base/units.h"

namespace tarnwick {

// The annual report as a person reads it. Reports are composed and archived in one stored
// form (pounds, acres, tons, "$", a decimal point, month-first dates), which the archive's
// readers parse; this turns such a text into the chosen units and conventions:
// - sheep weights in kg to 0.1 kg, prices per kg to the cent, wool in kg to 0.1 kg,
//   pasture in ha to 0.1 ha, hay yield in tonnes a hectare, feed in tonnes to 0.1 t;
// - dates in the date order, amounts with the currency symbol, decimals with the decimal
//   point. Figures are not grouped in thousands, so that columns keep their widths.
// Every converted figure is the stored figure as printed, converted at the exact factors, and
// keeps its right edge, so the columns stay aligned. Names people typed (the farm, pastures,
// equipment, expenses) are left as they are.
std::string shownReport(std::string_view storedText, const Units& units, const Conventions& conventions);

}  // namespace tarnwick
