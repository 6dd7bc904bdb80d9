#pragma once
#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;

// The money of the earlier sections brought together, each figure also per adult ewe.
// bottomLine enters as the cash receipts and leaves as the net farm income.
void WriteNetFarmIncome(ReportLines& out, const SheepSalesResult& sales, Dollars hayIncome, Dollars& bottomLine,
                        Dollars cashExpenses, Dollars depreciation, int adultEwes);

// Net farm income less the value of the unpaid family labour (ROLCM).
void WriteROLCM(Session& session, ReportLines& out, Dollars& bottomLine, int adultEwes);

// ROLCM less a possible return on the equity (ROLM).
void WriteROLM(Session& session, ReportLines& out, Dollars& bottomLine, Dollars equity, int adultEwes);

}  // namespace tarnwick
