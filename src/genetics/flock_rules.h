#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

class Session;
class Value;

// A pregnant ewe is detectably pregnant, and so no longer available for mating, once her
// expected lambing day is this many days away or fewer.
inline constexpr int kDetectablePregnancyDays = 58;

// The display name of a flock: "Dorset", "Finnsheep", "F1", "F2", "F3", "Suffolk",
// "Suff. offspring"; the empty text for any other code.
std::string FlockName(int flockID);

// The pregnancy test on the values of one ewe's row: open ewes (MatingStatus 1) and pregnant
// ewes more than 58 days from lambing are not detectably pregnant; every other ewe is.
bool detectablyPregnant(const Value& matingStatus, const Value& nextLambing, int day);

// The same test as a condition on a row of Ewes, true for a ewe that is not detectably
// pregnant; its one parameter is the day plus kDetectablePregnancyDays.
inline constexpr std::string_view kNotDetectablyPregnantSql =
    "((Ewes.MatingStatus = 1) OR ((Ewes.MatingStatus = 2) AND (Ewes.NextLambing > ?)))";

// The same test on the ewe's row in Ewes. A ewe that is not there is reported as a critical
// error and counts as not pregnant.
bool isDetectablyPregnant(Session& session, std::int32_t sheepID, int day);

namespace cells {
// "1 (Dorset)"
std::string flock(const Value& flockID);
// "A (Adult)", "L (Lamb)", "D (Dead)", "C (Culled)", "S (Sold)"
std::string status(const Value& letter);
}  // namespace cells

}  // namespace tarnwick
