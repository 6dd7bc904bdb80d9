#pragma once
#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;

// Values every sheep now on the farm by class, weight and price; returns sheepInventoryValue.
Dollars WriteSheepInventory(Session& session, ReportLines& out);

}  // namespace tarnwick
