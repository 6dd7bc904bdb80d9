#pragma once
#include <cstdint>

namespace tarnwick {

class Session;

// The straight line through (x0, y0) and (x1, y1) at x, extrapolated beyond the points and
// never clamped; the mean of y0 and y1 when the points are 0.001 or less apart in x.
double Interpolate(double x, double x0, double x1, double y0, double y1);

// Recomputes the sheep's currentWeight in Rams (sex 1) or Ewes (any other sex) from its age
// on the growth curve through its four weight phenotypes, with random day-to-day variation.
// A sheep that has left the farm is weighed at its exit age. An unknown SheepID is reported.
void updateCurrentWeight(Session& session, std::int32_t sheepID, int sex);

}  // namespace tarnwick
