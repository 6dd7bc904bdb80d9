/*
 * Reads and writes numbers in a plain decimal form that ignores the locale.
 * parseNumberTimesPowerOfTen checks the shape with isPlainDecimal, adds the requested power to the
 * exponent as text and converts once with from_chars; parseNumber is the same with power 0.
 * plainDecimalText writes fixed notation, and characterCount counts the bytes that start a UTF-8
 * character.
 */
#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tarnwick {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Both spaces and tabs are trimmed, at either end.
std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::size_t skipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return pos;
}

// True when text (without its sign) is digits[.digits][e[sign]digits] with a digit somewhere
// before the exponent. from_chars alone would also take "inf", "nan" and hexadecimal forms.
bool isPlainDecimal(std::string_view text) {
    // "3." has one mantissa digit and ".25" has two, so both pass; "." and "e5" have none and are
    // refused.
    std::size_t pos = skipDigits(text, 0);
    std::size_t mantissaDigits = pos;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = pos + 1;
        pos = skipDigits(text, fractionStart);
        mantissaDigits += pos - fractionStart;
    }
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t exponentStart = pos;
        pos = skipDigits(text, pos);
        if (pos == exponentStart) return false;
    }
    return pos == text.size();
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) { return parseNumberTimesPowerOfTen(text, 0); }

bool isPlainWholeNumber(std::string_view text) {
    text = trimSpaces(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // Text that is only a sign or only spaces leaves nothing here and is refused.
    return !text.empty() && skipDigits(text, 0) == text.size();
}

std::optional<double> parseNumberTimesPowerOfTen(std::string_view text, int power) {
    text = trimSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isPlainDecimal(text)) return std::nullopt;

    const std::size_t exponentMark = text.find_first_of("eE");
    long long exponent = 0;
    if (exponentMark != std::string_view::npos) {
        std::string_view digits = text.substr(exponentMark + 1);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        // An exponent too large for long long is refused rather than clipped.
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (parsed.ec != std::errc()) return std::nullopt;
    }
    // "2.345" with power 2 becomes "2.345e2", which from_chars reads as 234.5 with a single
    // rounding.
    const std::string shifted =
        std::string(text.substr(0, exponentMark)) + "e" + std::to_string(exponent + power);
    double value = 0;
    const auto result = std::from_chars(shifted.data(), shifted.data() + shifted.size(), value);
    // A value too large for a double, such as "1e999", is refused.
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    // The sign was removed before the shape check, so it is applied last; "-0" gives -0.0.
    return negative ? -value : value;
}

std::string plainDecimalText(double value) {
    if (value == 0) return "0";  // also for -0
    char buffer[400];  // the longest finite double in fixed form has 309 digits before the point
    // to_chars in fixed form without a precision writes the shortest text that reads back as the
    // same value, so 1e-4 becomes "0.0001".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx; counting all other bytes counts one per code
    // point, so the 2-byte "é" counts 1.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace tarnwick
