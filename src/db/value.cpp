#include "db/value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace tarnwick {
namespace {

[[noreturn]] void invalidNull() { throw DbError("Invalid use of Null"); }
[[noreturn]] void typeMismatch() { throw DbError("Type mismatch"); }

double parseNumber(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    // Spaces were trimmed first because from_chars accepts none; only spaces are trimmed, so " 12
    // " reads as 12 while a tab or a trailing letter gives Type mismatch.
    const auto result = std::from_chars(begin, end, value);
    // from_chars also reads "NaN" and "Infinity", which no number column may hold.
    if (begin == end || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) typeMismatch();
    return value;
}

}  // namespace

std::int64_t Value::toInt64() const {
    if (isNull()) invalidNull();
    if (isInteger()) return std::get<std::int64_t>(data_);
    const double v = isDouble() ? std::get<double>(data_) : parseNumber(std::get<std::string>(data_));
    // The 9.2e18 bound keeps the rounded value inside int64, whose limit is about 9.22e18; the
    // double is then rounded with roundHalfEven.
    if (!std::isfinite(v) || std::fabs(v) > 9.2e18) throw DbError("Overflow");
    return roundHalfEven(v);
}

std::int32_t Value::toInt() const {
    const std::int64_t v = toInt64();
    // A value that fits in int64 but not in int32, such as 3000000000, throws Overflow here.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw DbError("Overflow");
    return static_cast<std::int32_t>(v);
}

double Value::toDouble() const {
    if (isNull()) invalidNull();
    if (isInteger()) return static_cast<double>(std::get<std::int64_t>(data_));
    if (isDouble()) {
        const double v = std::get<double>(data_);
        if (!std::isfinite(v)) throw DbError("Overflow");
        return v;
    }
    return parseNumber(std::get<std::string>(data_));
}

std::string Value::toText() const {
    if (isNull()) return {};
    if (isInteger()) return std::to_string(std::get<std::int64_t>(data_));
    if (isDouble()) return shortestText(std::get<double>(data_));
    return std::get<std::string>(data_);
}

// A null value throws, and text is parsed first, so "0" is false and "abc" throws Type mismatch.
bool Value::toBool() const { return toDouble() != 0.0; }

}  // namespace tarnwick
