#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/value.h"

namespace tarnwick {

class Recordset;
class Session;

// Sex codes: which sheep table a routine works on.
inline constexpr int kSexRam = 1;  // table Rams
inline constexpr int kSexEwe = 2;  // table Ewes

// The trait order of every trait vector and genetic matrix.
enum Trait : int {
    kBirthWeight = 0,
    kWeaningWeight = 1,
    kYearlingWeight = 2,
    kMatureWeight = 3,
    kFleeceWeight = 4,
    kLitterSize = 5,
    kFertility = 6,
};
inline constexpr int kTraitCount = 7;
inline constexpr int kPhenotypeCount = 5;  // litter size and fertility have no phenotype

// Trait names as the Genetics columns; "bv" and "phe" in front give the sheep columns.
inline constexpr std::array<std::string_view, kTraitCount> kTraitNames = {
    "BirthWeight", "WeaningWeight", "YearlingWeight", "MatureWeight", "FleeceWeight", "LitterSize", "Fertility"};

// Breeding values (all seven) or phenotypes (the first five) of one sheep, in trait order.
using TraitVector = std::array<double, kTraitCount>;

// The twelve trait columns of a sheep table, as traitsFromRow expects them in a SELECT.
inline constexpr std::string_view kTraitColumns =
    "bvLitterSize, bvFertility, bvBirthWeight, pheBirthWeight, bvWeaningWeight, pheWeaningWeight, "
    "bvYearlingWeight, pheYearlingWeight, bvMatureWeight, pheMatureWeight, bvFleeceWeight, pheFleeceWeight";

// Fills bv and phe from the twelve trait fields of a row, in the order of kTraitColumns. A
// field that is not a number throws DbError.
void traitsFromFields(const std::array<Value, 12>& fields, TraitVector& bv, TraitVector& phe);

// The twelve trait fields of the current row, which begin at column first.
std::array<Value, 12> traitFields(const Recordset& row, std::size_t first);

// Fills bv and phe from the sheep's row in Rams (sex 1) or Ewes (sex 2). Any other sex shows
// "error in readTraitsIntoVector" and reads nothing. A missing row throws DbError.
void readTraitsIntoVector(Session& session, std::int32_t sheepID, int sex, TraitVector& bv, TraitVector& phe);

// Stores bv and the first five entries of phe into the sheep's row. Any other sex shows
// "error in writeTraitsFromVector" and writes nothing.
void writeTraitsFromVector(Session& session, std::int32_t sheepID, int sex, const TraitVector& bv,
                           const TraitVector& phe);

// The UPDATE that writeTraitsFromVector runs for sex 1 or 2: the twelve trait values and then
// the SheepID are bound to its parameters.
const std::string& traitUpdateStatement(int sex);

}  // namespace tarnwick
