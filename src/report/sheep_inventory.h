#pragma once
#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;
struct SheepCensus;

// Values every sheep now on the farm by class, weight and price; returns sheepInventoryValue.
Dollars WriteSheepInventory(Session& session, ReportLines& out);
Dollars WriteSheepInventory(Session& session, ReportLines& out, const SheepCensus& census);

}  // namespace tarnwick
