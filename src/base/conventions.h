#pragma once
#include <optional>
#include <string>
#include <string_view>

// How dates and amounts are written for people to read. Files meant for other programs (CSV)
// keep the machine form instead: the default conventions without grouping or currency.
namespace tarnwick {

enum class DateOrder { MonthFirst, DayFirst };

struct Conventions {
    DateOrder dateOrder = DateOrder::MonthFirst;
    std::string currency = "$";
    char decimalPoint = '.';
    char thousandsSeparator = ',';  // '\0' for none

    // "mm/dd/yyyy" or "dd/mm/yyyy".
    std::string date(int dayNumber) const;
    // The amount with the sign before the currency symbol: "$1,234.50", "-$0.51".
    std::string money(double amount, int decimals) const;
    // The value with exactly decimals digits after the decimal point, thousands grouped.
    std::string number(double value, int decimals) const;
    // A plain number the program wrote ("0.4", "-1250") as the person would type it back: the
    // decimal point of these conventions and no grouping ("0,4"). Any other text as it is.
    std::string asTyped(std::string plainNumber) const;
    // A number as a person types it in these conventions ("1,234.5", or "1.234,5" with a
    // decimal comma), thousands separators optional but only between groups of three; else
    // the plain machine form ("1234.5"), where these conventions do not read it otherwise
    // ("1.500" with a thousands point is 1500). Nothing for any other text ("1,5" with a
    // thousands comma, which could be either).
    std::optional<double> readNumber(std::string_view text) const;
    // A typed number without its thousands separators when readNumber reads it the same
    // without them ("1 000" is "1000" with a thousands space), for a field that takes whole
    // numbers in the plain form; any other text as it is, for that field's own checks.
    std::string withoutGrouping(std::string_view text) const;

    bool operator==(const Conventions&) const = default;

    // False when the decimal point is no punctuation or is the thousands separator too, so
    // that numbers written could not be read back.
    bool usable() const;
};

}  // namespace tarnwick
