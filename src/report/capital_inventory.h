#pragma once
#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;

// The pastures with their land taxes, and the fencing.
FarmInventoryResult WriteFarmInventory(Session& session, ReportLines& out);

// Every kind of equipment; returns equipmentInventoryValue.
Dollars WriteEquipmentInventory(Session& session, ReportLines& out);

// The lambing building, feeding barn and storage shed; returns buildingInventoryValue.
Dollars WriteBuildingInventory(Session& session, ReportLines& out);

}  // namespace tarnwick
