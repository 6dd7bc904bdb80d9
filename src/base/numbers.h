#pragma once
#include <cstdint>
#include <string>

namespace tarnwick {

// Rounding to the nearest whole number, halves to the even neighbour.
std::int64_t roundHalfEven(double value);

// The shortest decimal text that reads back as the same double ("0.5", "36526", "1.5e-05").
std::string shortestText(double value);

// The value with exactly decimals digits after the point ("0.125", "12.50"); never "-0.000".
std::string fixedText(double value, int decimals);

// Decimal text with at most 15 significant digits, exponent form ("1.5E-05") for very small
// or large magnitudes, as numbers are written into SQL text.
std::string sqlNumber(double value);

// Digits of value preceded by "0"s up to width characters; a longer value comes out whole.
std::string ZeroPad(std::int32_t value, int width);

}  // namespace tarnwick
