/*
 * Holds query results in memory as column names plus rows of Values, with a cursor that runs from
 * 0 to the row count, the count itself meaning end of file. Every read goes through field, which
 * checks the cursor and then the index.
 */
#include "db/recordset.h"

#include "db/database.h"

namespace tarnwick {
namespace {

// Column names are ASCII; folding only A to Z keeps the comparison free of the locale.
char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    return true;
}

}  // namespace

void Recordset::MoveNext() {
    // MoveNext stops at end of file rather than moving past it.
    if (current_ < rows_.size()) ++current_;
}

void Recordset::Close() {
    // Column names are kept; only the rows and the cursor are reset.
    rows_.clear();
    current_ = 0;
}

std::size_t Recordset::columnIndex(std::string_view column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (sameName(columns_[i], column)) return i;
    throw DbError("Item not found in this collection: " + std::string(column));
}

bool Recordset::hasColumn(std::string_view column) const {
    for (const auto& name : columns_)
        if (sameName(name, column)) return true;
    return false;
}

const Value& Recordset::operator[](std::string_view column) const { return field(columnIndex(column)); }

const Value& Recordset::field(std::size_t index) const {
    if (eof()) throw DbError("No current record.");
    if (index >= columns_.size()) throw DbError("Item not found in this collection.");
    return rows_[current_][index];
}

void Recordset::holdRow(const RowView& row) {
    // The first row of a walk fixes the column names and the width of the single row; later calls
    // overwrite that row's fields by position and reset the cursor so that it is not at end of
    // file.
    if (rows_.empty()) {
        for (int c = 0; c < row.columnCount(); ++c) columns_.push_back(row.columnName(c));
        rows_.emplace_back(static_cast<std::size_t>(row.columnCount()));
    }
    for (int c = 0; c < row.columnCount(); ++c) rows_[0][static_cast<std::size_t>(c)] = row.field(c);
    current_ = 0;
}

}  // namespace tarnwick
