#pragma once
#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;

// Values the adults culled and the lambs sold in the last 366 days, and the wool of the adult
// sheep, whose weight carries a random draw per sheep.
SheepSalesResult WriteSheepSales(Session& session, ReportLines& out);

}  // namespace tarnwick
