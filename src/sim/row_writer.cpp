/*
 * Builds one UPDATE statement when constructed and runs it for each row, binding the new values
 * and then the row key.
 */
#include "sim/row_writer.h"

#include "db/database.h"

namespace tarnwick {

RowWriter::RowWriter(Database& db, std::string_view table, std::string_view rowKey,
                     std::initializer_list<std::string_view> columns)
    : db_(db) {
    sql_ = "UPDATE " + std::string(table) + " SET ";
    bool first = true;
    for (const std::string_view column : columns) {
        sql_ += (first ? "" : ", ") + std::string(column) + " = ?";
        first = false;
    }
    sql_ += " WHERE " + std::string(rowKey) + " = ?";
}

void RowWriter::write(std::int64_t row, std::initializer_list<Value> values) {
    params_.assign(values.begin(), values.end());
    // The row key binds last, to the placeholder of the WHERE clause that closes the statement.
    params_.emplace_back(static_cast<long long>(row));
    db_.Execute(sql_, params_);
}

}  // namespace tarnwick
