#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Field helpers of the annual report: every line of every section is built from them.
namespace tarnwick {

// Left-aligned text of exactly width characters: cut to its first width characters, or
// filled with spaces. Characters are counted as UTF-8 code points, so a name with accents
// keeps its columns and is never cut inside a character.
std::string PadText(std::string_view text, int width);

// The whole number right-aligned in width characters; a longer text is not cut.
std::string PadNumber(std::int64_t value, int width);

// The value rounded half to even to the given decimals, in its shortest form (no trailing
// zeros, no point when whole), right-aligned in width characters.
std::string PadDecimal(double value, int width, int decimals);

// A dollar amount right-aligned in width characters: "$4440", "-$12", "$2.00" with cents.
std::string MoneyText(double value, int width, bool withCents = false);

// target[i] = source[i] for every i from first to last.
template <typename Target, typename Source>
void CopyRange(Target& target, const Source& source, int first, int last) {
    for (int index = first; index <= last; ++index) target[index] = source[index];
}

// The decimal text of value rounded half to even to exactly decimals digits after the point
// (no point when decimals is 0), without a sign; negative tells whether value was below 0.
// Rounding works on the shortest decimal form of the value, so 1.125 gives 1.12 and 2.675
// gives 2.68 as a person rounding the printed number would.
std::string roundedMagnitude(double value, int decimals, bool& negative);

// value rounded half to even to the given decimals.
double roundToDecimals(double value, int decimals);

}  // namespace tarnwick
