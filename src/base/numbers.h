#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarnwick {

// A figure too large for the program's 64-bit whole numbers, which a project file edited by
// hand can hold: thrown rather than let the figure wrap.
class NumberOverflow : public std::overflow_error {
public:
    NumberOverflow() : std::overflow_error("A figure of the project is too large for Tarnwick to work with.") {}
};

// Rounding to the nearest whole number, halves to the even neighbour. Throws NumberOverflow
// for a value beyond 64 bits, infinity or NaN.
std::int64_t roundHalfEven(double value);

// Sums and products of whole figures; NumberOverflow where 64 bits cannot hold the result.
std::int64_t checkedSum(std::int64_t a, std::int64_t b);
std::int64_t checkedDifference(std::int64_t a, std::int64_t b);
std::int64_t checkedProduct(std::int64_t a, std::int64_t b);

// The shortest decimal text that reads back as the same double ("0.5", "36526", "1.5e-05").
std::string shortestText(double value);

// The value with exactly decimals digits after the point ("0.125", "12.50"); never "-0.000".
std::string fixedText(double value, int decimals);
// Dollars and cents with the sign before the dollar sign: "$3.46", "-$0.51".
std::string dollarsText(double dollars);

// Decimal text with at most 15 significant digits, exponent form ("1.5E-05") for very small
// or large magnitudes, as numbers are written into SQL text.
std::string sqlNumber(double value);

// Digits of value preceded by "0"s up to width characters; a longer value comes out whole.
std::string ZeroPad(std::int32_t value, int width);

}  // namespace tarnwick
