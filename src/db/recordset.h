#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace tarnwick {

class Database;
class RowView;

// The rows of one SELECT, read into memory, or the one row of a walk that is being read (see
// holdRow). Fields are found by column name without regard to case. Changes are written with
// UPDATE statements, never through a Recordset.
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

    // Makes the row of a Database::forEachRow walk this recordset's only row, so that a walk
    // over a whole table can read its fields by name without keeping the rows.
    void holdRow(const RowView& row);

private:
    friend class Database;
    std::size_t columnIndex(std::string_view column) const;

    std::vector<std::string> columns_;
    std::vector<std::vector<Value>> rows_;
    std::size_t current_ = 0;
};

}  // namespace tarnwick
