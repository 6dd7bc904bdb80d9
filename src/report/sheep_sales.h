#pragma once
#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;
struct SheepCensus;

// Values the adults culled and the lambs sold in the last 366 days, and the wool of the adult
// sheep, whose weight carries a random draw per sheep.
SheepSalesResult WriteSheepSales(Session& session, ReportLines& out);
SheepSalesResult WriteSheepSales(Session& session, ReportLines& out, const SheepCensus& census);

}  // namespace tarnwick
