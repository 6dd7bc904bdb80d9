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
        if (i > 0 && (whole.size() - i) % 3 == 0 && thousandsSeparator != '\0') text += thousandsSeparator;
        text += whole[i];
    }
    if (point != std::string::npos) text += decimalPoint + plain.substr(point + 1);
    return negative ? "-" + text : text;
}

std::string Conventions::money(double amount, int decimals) const {
    const std::string digits = number(std::abs(amount), decimals);
    const bool negative = amount < 0 && digits.find_first_not_of(std::string("0") + decimalPoint) != std::string::npos;
    return (negative ? "-" : "") + currency + digits;
}

std::optional<double> Conventions::readNumber(std::string_view text) const {
    std::string plain;
    for (const char c : text) {
        if (c == thousandsSeparator && c != '\0') continue;
        if (c == decimalPoint) plain += '.';
        else if (c == '.') return std::nullopt;  // a point that is not this decimal point
        else plain += c;
    }
    return parseNumber(plain);
}

bool Conventions::usable() const {
    const auto punctuation = [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; };
    return punctuation(decimalPoint) && decimalPoint != thousandsSeparator && decimalPoint != '-' &&
           decimalPoint != '+' &&
           (thousandsSeparator == '\0' || thousandsSeparator == ' ' || punctuation(thousandsSeparator)) &&
           thousandsSeparator != '-' && thousandsSeparator != '+';
}

}  // namespace tarnwick
