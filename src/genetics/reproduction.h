#pragma once

namespace tarnwick {

class Session;

// Whether a mated ewe conceives: her fertility liability (breeding value plus an
// environmental deviate) is at most her breed's conception threshold for the Orba period.
bool ConceptionTest(Session& session, double bvFertility, int flockID, int period);

// The number of lambs, 1 to 6: one more than the number of litter-size thresholds of the
// breed and period that her litter-size liability reaches.
int LitterSizeDraw(Session& session, double bvLitterSize, int flockID, int period);

}  // namespace tarnwick
