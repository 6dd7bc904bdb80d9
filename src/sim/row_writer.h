#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace tarnwick {

class Database;

// Writes a fixed set of columns of single rows of one table, found by row key: how a stage
// stores each row it changed, once, after working on it in memory.
class RowWriter {
public:
    RowWriter(Database& db, std::string_view table, std::string_view rowKey,
              std::initializer_list<std::string_view> columns);

    // The new values, in the order of the columns.
    void write(std::int64_t row, std::initializer_list<Value> values);

private:
    Database& db_;
    std::string sql_;
    std::vector<Value> params_;
};

}  // namespace tarnwick
