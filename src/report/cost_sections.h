#pragma once
#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;

// How much of the land, sheep, buildings and equipment is financed and the interest on it.
FinancingResult WriteFinancing(Session& session, ReportLines& out, Dollars farmInventoryValue,
                               Dollars sheepInventoryValue, Dollars buildingInventoryValue,
                               Dollars equipmentInventoryValue);

// Sheep bought in the last year, the user's yearly expenses and the veterinary costs per
// adult ewe; returns miscellaneousCosts.
Dollars WriteMiscellaneousExpenses(Session& session, ReportLines& out, int adultEwes);

// Yearly depreciation of the buildings and the equipment; returns depreciation.
Dollars WriteDepreciation(Session& session, ReportLines& out, Dollars buildingInventoryValue,
                          Dollars equipmentInventoryValue);

}  // namespace tarnwick
