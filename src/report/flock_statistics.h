#pragma once

namespace tarnwick {

class Session;
class ReportLines;
struct SheepCensus;

// The reproduction ratios of the lambs born in the last Orba period: four tables, each with a
// total row and a row per breeding flock (FlockID 1 to 5).
void WriteFlockStatistics(Session& session, ReportLines& out);
void WriteFlockStatistics(ReportLines& out, const SheepCensus& census);

}  // namespace tarnwick
