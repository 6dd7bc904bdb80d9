#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarnwick {

std::int64_t roundHalfEven(double value) {
    // nearbyint honours the current rounding mode, which is round-to-nearest-even by default.
    const double rounded = std::nearbyint(value);
    // 2^63 is the first double past the range; -2^63 itself fits.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw NumberOverflow();
    return static_cast<std::int64_t>(rounded);
}

std::int64_t checkedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw NumberOverflow();
    return sum;
}

std::int64_t checkedDifference(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) throw NumberOverflow();
    return difference;
}

std::int64_t checkedProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw NumberOverflow();
    return product;
}

std::string shortestText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string fixedText(double value, int decimals) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string sqlNumber(double value) {
    if (value == 0.0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    // %G leaves trailing zeros out already, but writes exponents with at least two digits
    // and a sign ("1.5E-05"), which is the form we want.
    return text;
}

std::string ZeroPad(std::int32_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

std::string dollarsText(double dollars) {
    const std::string cents = fixedText(std::abs(dollars), 2);
    return (dollars < 0 && cents != "0.00" ? "-$" : "$") + cents;
}

}  // namespace tarnwick
