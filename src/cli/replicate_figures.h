#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class Session;

// The figures a replicate gives for one calendar year; each may be missing.
enum ReplicateMeasure {
    kTrueIndex,         // mean true index of the lambs born in the year
    kEstimatedIndex,    // their mean estimated index, at the end of the run
    kLambsPerLambing,   // lambs born in the year per lambing (a dam's lambs of one day)
    kMeanInbreeding,    // mean inbreeding of the lambs born in the year
    kFlockSize,         // the sheep on the farm at the year's last period end
    kNetFarmIncome,     // of the year's last archived report
    kReplicateMeasureCount
};
inline constexpr std::array<const char*, kReplicateMeasureCount> kReplicateMeasureNames = {
    "true_index_dollars", "estimated_index_dollars", "lambs_per_lambing", "mean_inbreeding_percent", "flock_size",
    "net_farm_income_dollars"};

using YearFigures = std::array<std::optional<double>, kReplicateMeasureCount>;
using ReplicateFigures = std::map<int, YearFigures>;  // by calendar year

// Evaluates the project and reads its history; the problem when it cannot.
std::optional<ReplicateFigures> replicateFigures(Session& session, std::string& problem);

// Mean and standard deviation over the replicates of each figure and year, as CSV: one row a
// year, the number of replicates that had the year, then mean and SD of each measure; the true
// index only with trueValues.
std::string replicateSummaryCsv(const std::vector<ReplicateFigures>& replicates, bool trueValues);

}  // namespace tarnwick
