/*
 * Builds the fixed-width fields of the report: text cut or padded by UTF-8 code points, whole
 * numbers and decimals right-aligned, and dollar amounts. Decimals and money go through
 * roundedMagnitude, which rounds half to even on the shortest decimal text of a double rather than
 * on its binary value. roundToDecimals reads that text back into a double, and PadDecimal trims
 * trailing zeros and shows a minus sign only when a nonzero digit remains.
 */
#include "report/layout.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tarnwick {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string padLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// dropped holds the digits past the kept ones; above half rounds up and below half down, while
// exactly half (a 5 then only zeros) goes to the even neighbour, so "5" after "112" keeps 1.12 and
// after "267" gives 2.68.
bool roundsUp(std::string_view dropped, char lastKept) {
    if (dropped.empty() || dropped[0] < '5') return false;
    if (dropped[0] > '5') return true;
    if (dropped.find_first_not_of('0', 1) != std::string_view::npos) return true;
    return (lastKept - '0') % 2 == 1;  // an exact half goes to the even neighbour
}

// "12.50" gives "12.5" and "12.00" gives "12"; a text without a point, as when decimals is 0,
// comes back unchanged.
std::string trimmedFraction(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    const std::size_t lastDigit = text.find_last_not_of('0');
    return text.substr(0, lastDigit == point ? point : lastDigit + 1);
}

}  // namespace

std::string PadText(std::string_view text, int width) {
    std::size_t bytes = 0;
    int characters = 0;
    while (bytes < text.size() && characters < width) {
        ++bytes;
        while (bytes < text.size() && isContinuationByte(text[bytes])) ++bytes;
        ++characters;
    }
    std::string result(text.substr(0, bytes));
    result.append(static_cast<std::size_t>(width - characters), ' ');
    return result;
}

std::string PadNumber(std::int64_t value, int width) { return padLeft(std::to_string(value), width); }

std::string roundedMagnitude(double value, int decimals, bool& negative) {
    negative = value < 0;
    char buffer[400];
    // Fixed format without a precision writes the shortest text that reads back as the same
    // double; 400 bytes hold the longest such text of any finite double.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const std::string shortest(buffer, written.ptr);
    if (!std::isfinite(value)) return shortest;

    const std::size_t point = shortest.find('.');
    const std::string whole = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : shortest.substr(point + 1);
    if (static_cast<int>(fraction.size()) < decimals) fraction.append(decimals - fraction.size(), '0');

    std::string digits = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (roundsUp(std::string_view(fraction).substr(static_cast<std::size_t>(decimals)), digits.back()))
        incrementDigits(digits);
    if (decimals == 0) return digits;
    // A carry can lengthen the whole part (9.995 to two decimals gives digits "1000", so "10.00"),
    // which is why the point is placed counting from the end.
    const std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(decimals);
    return digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

double roundToDecimals(double value, int decimals) {
    bool negative = false;
    const std::string text = roundedMagnitude(value, decimals, negative);
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return negative ? -magnitude : magnitude;
}

std::string PadDecimal(double value, int width, int decimals) {
    bool negative = false;
    const std::string text = trimmedFraction(roundedMagnitude(value, decimals, negative));
    // -0.001 to two decimals gives "0.00", trimmed to "0", and no sign is shown.
    const bool showSign = negative && text.find_first_not_of("0.") != std::string::npos;
    return padLeft((showSign ? "-" : "") + text, width);
}

std::string MoneyText(double value, int width, bool withCents) {
    bool negative = false;
    const std::string digits = roundedMagnitude(value, withCents ? 2 : 0, negative);
    return padLeft((negative ? "-$" : "$") + digits, width);
}

}  // namespace tarnwick
