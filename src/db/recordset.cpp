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
    if (current_ < rows_.size()) ++current_;
    editing_ = false;
}

void Recordset::Close() {
    rows_.clear();
    rowids_.clear();
    current_ = 0;
    db_ = nullptr;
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

void Recordset::Edit() {
    if (eof()) throw DbError("No current record.");
    if (table_.empty() || !db_) throw DbError("Operation is not supported for this type of object.");
    editing_ = true;
    edited_.clear();
}

void Recordset::setField(std::string_view column, Value value) {
    if (!editing_) throw DbError("Update or CancelUpdate without AddNew or Edit.");
    const std::size_t index = columnIndex(column);
    rows_[current_][index] = std::move(value);
    edited_.push_back(index);
}

void Recordset::Update() {
    if (!editing_) throw DbError("Update or CancelUpdate without AddNew or Edit.");
    editing_ = false;
    if (edited_.empty()) return;
    std::string sql = "UPDATE " + table_ + " SET ";
    std::vector<Value> params;
    for (std::size_t i = 0; i < edited_.size(); ++i) {
        if (i) sql += ", ";
        sql += columns_[edited_[i]] + " = ?";
        params.push_back(rows_[current_][edited_[i]]);
    }
    sql += " WHERE " + rowKey_ + " = ?";
    params.emplace_back(static_cast<long long>(rowids_[current_]));
    db_->Execute(sql, params);
}

}  // namespace tarnwick
