#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace tarnwick {

class Database;

// The rows of one SELECT, read into memory. Fields are found by column name without regard
// to case. Rows of a SELECT that reads one table can be edited and stored back.
class Recordset {
public:
    Recordset() = default;

    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool eof() const { return current_ >= rows_.size(); }
    void MoveFirst() { current_ = 0; }
    void MoveLast() { current_ = rows_.empty() ? 0 : rows_.size() - 1; }
    void MoveNext();
    void Close();

    const std::vector<std::string>& columns() const { return columns_; }
    // The current row's field; DbError when there is no current row or no such column.
    const Value& operator[](std::string_view column) const;
    const Value& field(std::size_t index) const;
    bool hasColumn(std::string_view column) const;

    void Edit();
    void setField(std::string_view column, Value value);
    void Update();

private:
    friend class Database;
    std::size_t columnIndex(std::string_view column) const;

    Database* db_ = nullptr;
    std::string table_;   // empty when the rows cannot be edited
    std::string rowKey_;  // the rowid's name that no column of the table hides
    std::vector<std::string> columns_;
    std::vector<std::vector<Value>> rows_;
    std::vector<std::int64_t> rowids_;
    std::size_t current_ = 0;
    bool editing_ = false;
    std::vector<std::size_t> edited_;
};

}  // namespace tarnwick
