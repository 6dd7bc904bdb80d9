#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace tarnwick {

// Every failure of the database layer carries the engine's own description and its result
// code, so that a busy, a full, a read-only and a corrupt database can be told apart.
class DbError : public std::runtime_error {
public:
    static constexpr int kGenericError = 1;  // SQLITE_ERROR, for failures the layer finds itself

    explicit DbError(const std::string& description, int extendedCode = kGenericError, int systemError = 0)
        : std::runtime_error(description), extendedCode_(extendedCode), systemError_(systemError) {}
    std::string description() const { return what(); }
    // SQLite's extended result code (as SQLITE_READONLY_DBMOVED), and its primary code (the low
    // eight bits, as SQLITE_READONLY).
    int extendedCode() const { return extendedCode_; }
    int resultCode() const { return extendedCode_ & 0xff; }
    // The errno of the system call that failed, for a failure to read, write or open the file
    // when SQLite kept it; 0 otherwise.
    int systemError() const { return systemError_; }

private:
    int extendedCode_;
    int systemError_;
};

// A field value or a bound parameter: null, whole number, double or text.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(unsigned v) : data_(static_cast<std::int64_t>(v)) {}
    Value(bool v) : data_(static_cast<std::int64_t>(v ? 1 : 0)) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}
    Value(const char* v) : data_(std::string(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isDouble() const { return std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }

    // Conversions throw DbError "Invalid use of Null" on a null value, as reading a
    // missing value into a number would.
    std::int64_t toInt64() const;
    std::int32_t toInt() const;
    double toDouble() const;
    std::string toText() const;  // null gives the empty text
    bool toBool() const;         // any non-zero number is true: 1 and -1 both

    bool operator==(const Value&) const = default;

    const std::variant<std::monostate, std::int64_t, double, std::string>& data() const { return data_; }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> data_;
};

}  // namespace tarnwick
