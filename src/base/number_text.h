#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The value of a plain decimal number typed by a person: optional surrounding spaces, an
// optional sign, digits with at most one decimal point, and an optional exponent
// ("12", " -0.5 ", "+3.", ".25", "1e-05"). Nothing when the text is anything else or its value
// does not fit a double. The decimal point is always ".", whatever the locale.
std::optional<double> parseNumber(std::string_view text);

// True for a plain whole number: optional surrounding spaces, an optional sign and digits only
// ("12", " -3 ", "+7"); false for "2.0", "1e2" and anything else.
bool isPlainWholeNumber(std::string_view text);

// The typed number times 10 to the power given, shifted in its decimal form so that a typed
// 2.345 times 100 is exactly 234.5 (and not the 234.50000000000003 of binary multiplication).
std::optional<double> parseNumberTimesPowerOfTen(std::string_view text, int power);

// The shortest text that reads back as value, always without an exponent ("100000", "0.0001").
std::string plainDecimalText(double value);

// The number of characters of a UTF-8 text (code points, not bytes).
std::size_t characterCount(std::string_view utf8);

}  // namespace tarnwick
