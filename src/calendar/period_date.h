#pragma once

namespace tarnwick {

// The date one period run later: 73 days on, kept on an Orba period start. A step that lands
// on 31 December (the fifth step of a leap year) goes on to 1 January, and one that lands on
// 2 January comes back to it, so every year's periods start on 1 January.
int nextPeriodDate(int date);

}  // namespace tarnwick
