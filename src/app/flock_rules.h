#pragma once
#include <cstdint>
#include <string>

namespace tarnwick {

class Session;
class Value;

// The display name of a flock: "Dorset", "Finnsheep", "F1", "F2", "F3", "Suffolk",
// "Suff. offspring"; the empty text for any other code.
std::string FlockName(int flockID);

// The pregnancy test on the values of one ewe's row: open ewes (MatingStatus 1) and pregnant
// ewes more than 58 days from lambing are not detectably pregnant; every other ewe is.
bool detectablyPregnant(const Value& matingStatus, const Value& nextLambing, int day);

// The same test on the ewe's row in Ewes. A ewe that is not there is reported as a critical
// error and counts as not pregnant.
bool isDetectablyPregnant(Session& session, std::int32_t sheepID, int day);

}  // namespace tarnwick
