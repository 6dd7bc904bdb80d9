// Fingerprints of a whole project database, to prove that two runs left exactly the same
// rows: every table, every row in rowid order with its rowid, every value with its storage
// class and doubles by their exact bits.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/database.h"

namespace tarnwick::testing {

// 64-bit FNV-1a: enough to tell changed tables apart, and easy to keep stable.
class Fingerprint {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
    }
    void add(std::string_view text) {
        addNumber(text.size());
        add(text.data(), text.size());
    }
    void addNumber(std::uint64_t number) { add(&number, sizeof number); }
    std::uint64_t value() const { return value_; }

    std::string hex() const {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string text(16, '0');
        for (int i = 0; i < 16; ++i) text[15 - i] = kDigits[(value_ >> (4 * i)) & 0xf];
        return text;
    }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool step() { return sqlite3_step(stmt_) == SQLITE_ROW; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

inline void addColumn(Fingerprint& print, sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    print.addNumber(static_cast<std::uint64_t>(type));
    switch (type) {
    case SQLITE_INTEGER: print.addNumber(static_cast<std::uint64_t>(sqlite3_column_int64(row, column))); break;
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(row, column);
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        print.addNumber(bits);
        break;
    }
    case SQLITE_NULL: break;
    default: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(row, column));
        print.add(std::string_view(data, static_cast<std::size_t>(sqlite3_column_bytes(row, column))));
    }
    }
}

// The fingerprint of one table: its column names, then each row in rowid order.
inline std::string tableDigest(Database& db, const std::string& table) {
    Fingerprint print;
    Statement rows(db.handle(), "SELECT rowid, * FROM \"" + table + "\" ORDER BY rowid");
    const int columns = sqlite3_column_count(rows.get());
    for (int c = 0; c < columns; ++c) print.add(sqlite3_column_name(rows.get(), c));
    while (rows.step())
        for (int c = 0; c < columns; ++c) addColumn(print, rows.get(), c);
    return print.hex();
}

// Every table of the database by name, with its fingerprint.
inline std::vector<std::pair<std::string, std::string>> projectDigest(Database& db) {
    std::vector<std::pair<std::string, std::string>> digests;
    Statement tables(db.handle(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (tables.step()) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
        digests.emplace_back(name, tableDigest(db, name));
    }
    return digests;
}

}  // namespace tarnwick::testing
