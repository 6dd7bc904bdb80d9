/*
 * Writes and reads numbers and dates in a person's conventions. number groups the whole digits and
 * puts in this decimal point, and money builds on it with the sign before the currency. readNumber
 * takes grouped or plain text, withoutGrouping and asTyped convert between typed and plain forms,
 * and usable rejects settings whose written numbers readNumber could not read back.
 */
#include "base/conventions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/day_number.h"
#include "base/number_text.h"
#include "base/numbers.h"

namespace tarnwick {

std::string Conventions::date(int dayNumber) const {
    std::string text = formatDate(dayNumber);  // "mm/dd/yyyy"
    // Swaps the two-character month and day fields, so "03/14/2024" becomes "14/03/2024".
    if (dateOrder == DateOrder::DayFirst) std::swap_ranges(text.begin(), text.begin() + 2, text.begin() + 3);
    return text;
}

std::string Conventions::number(double value, int decimals) const {
    std::string plain = fixedText(value, decimals);
    const bool negative = !plain.empty() && plain.front() == '-';
    if (negative) plain.erase(0, 1);
    const std::size_t point = plain.find('.');
    const std::string whole = plain.substr(0, point);
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // for "1234567" at i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0 && thousandsSeparator != '\0') text += thousandsSeparator;
        text += whole[i];
    }
    if (point != std::string::npos) text += decimalPoint + plain.substr(point + 1);
    return negative ? "-" + text : text;
}

std::string Conventions::money(double amount, int decimals) const {
    const std::string digits = number(std::abs(amount), decimals);
    // The minus sign is kept only when some digit is not zero, so -0.004 at two decimals shows
    // "$0.00" and not "-$0.00".
    const bool negative = amount < 0 && digits.find_first_not_of(std::string("0") + decimalPoint) != std::string::npos;
    return (negative ? "-" : "") + currency + digits;
}

std::string Conventions::asTyped(std::string plainNumber) const {
    // Text that parseNumber refuses comes back untouched; with a decimal comma "0.4" becomes
    // "0,4".
    if (!parseNumber(plainNumber)) return plainNumber;
    std::replace(plainNumber.begin(), plainNumber.end(), '.', decimalPoint);
    return plainNumber;
}

namespace {

// The digits before the decimal point with the thousands separator only between groups of
// three ("1,234,567"); a separator elsewhere ("1,5") means the text is something else.
bool wellGrouped(std::string_view whole, char separator) {
    const std::size_t first = whole.find(separator);
    if (first == std::string_view::npos) return true;
    // The first separator must follow one to three leading digits: "12,345" passes, while ",345"
    // and "1234,567" fail.
    if (first == 0 || first > 3) return false;
    // Each separator must be followed by three characters with no separator among them, and the
    // next separator must stand exactly four places on: "1,234,567" passes, "1,23,456" and
    // "1,2345" fail.
    for (std::size_t at = first; at < whole.size(); at += 4) {
        const bool groupFollows = whole.size() - at >= 4 && whole.substr(at + 1, 3).find(separator) == std::string_view::npos;
        if (whole[at] != separator || !groupFollows) return false;
    }
    return true;
}

}  // namespace

std::optional<double> Conventions::readNumber(std::string_view text) const {
    const std::size_t begin = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    // Only spaces are trimmed here; text made only of spaces is kept as it is and later refused by
    // parseNumber.
    const std::string_view trimmed = begin == std::string_view::npos ? text : text.substr(begin, end - begin + 1);
    const std::size_t point = trimmed.find(decimalPoint);
    std::string_view whole = trimmed.substr(0, point);
    if (!whole.empty() && (whole.front() == '-' || whole.front() == '+')) whole.remove_prefix(1);
    // The grouped form is tried only when separators sit between groups of three. With a decimal
    // comma and a thousands point, "1.500" is read here as 1500, while "1234.5" fails the grouping
    // check and is read below in the machine form.
    if (thousandsSeparator == '\0' || wellGrouped(whole, thousandsSeparator)) {
        std::string plain;
        for (std::size_t i = 0; i < trimmed.size(); ++i) {
            const char c = trimmed[i];
            // Separators are dropped only before the decimal point; one after it stays in plain
            // and makes parseNumber refuse the text.
            if (c == thousandsSeparator && (point == std::string_view::npos || i < point)) continue;
            if (c == decimalPoint) plain += '.';
            else if (c == '.') {
                plain.clear();  // a point that is neither this decimal point nor a separator
                break;
            } else plain += c;
        }
        // An empty plain, left by the break above, is refused here, so such text falls through to
        // the machine form.
        if (const std::optional<double> value = parseNumber(plain)) return value;
    }
    // The plain machine form ("1234.5"), which means the same in every convention it can be read in.
    return parseNumber(trimmed);
}

std::string Conventions::withoutGrouping(std::string_view text) const {
    std::string bare;
    for (const char c : text)
        if (c != thousandsSeparator) bare += c;
    const std::optional<double> value = readNumber(text);
    // The separators are stripped only when doing so leaves the value unchanged: with a thousands
    // space "1 000" reads as 1000 both ways and becomes "1000". With a thousands point and a
    // decimal comma, "1.5" reads as 1.5 while "15" reads as 15, so it stays as typed.
    if (thousandsSeparator == '\0' || !value || readNumber(bare) != value) return std::string(text);
    return bare;
}

bool Conventions::usable() const {
    const auto punctuation = [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; };
    // Also rejects '-' and '+' in either role, since readNumber takes a leading sign; a space is
    // accepted only as the thousands separator.
    return punctuation(decimalPoint) && decimalPoint != thousandsSeparator && decimalPoint != '-' &&
           decimalPoint != '+' &&
           (thousandsSeparator == '\0' || thousandsSeparator == ' ' || punctuation(thousandsSeparator)) &&
           thousandsSeparator != '-' && thousandsSeparator != '+';
}

}  // namespace tarnwick
