#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/value.h"

struct sqlite3_value;

namespace tarnwick {

class Database;

// One table's rows held in memory, for work that reads and changes many rows many times (the
// periods of a run) and writes the table back once. Every value keeps the storage class SQLite
// gives it, and a value set here is converted by the column's affinity just as SQLite converts
// a stored one, so that the rows written back are bit for bit those that statements run one by
// one would have left. Rows stay in rowid order; a new row takes the rowid SQLite would give it.
//
// Changes can be undone to a mark (a period that fails); settle() makes them final.
class HeldTable {
public:
    enum class Type : std::uint8_t { Null, Integer, Real, Text, Blob };

    // Every row and column of the table, or only the columns named (a census reads a few).
    static HeldTable load(Database& db, std::string_view table, const std::vector<std::string_view>& columns = {});

    // An empty table with the source's columns, for rows copied to the table target as
    // "INSERT INTO target SELECT * FROM source" copies them: by position, rowids new.
    static HeldTable outboxFor(const HeldTable& source, std::string_view target);

    const std::string& name() const { return name_; }
    // The column of that name, as SQL finds it (any case); throws DbError when there is none.
    int column(std::string_view name) const;
    int columnCount() const { return static_cast<int>(columns_.size()); }
    // The name as the table declares it.
    const std::string& columnName(int column) const { return columns_[static_cast<std::size_t>(column)].name; }

    // Rows, including those removed since the last settle(): skip them with removed(row).
    std::size_t rowCount() const { return rowids_.size(); }
    bool removed(std::size_t row) const { return state_[row] & kRemoved; }
    std::int64_t rowid(std::size_t row) const { return rowids_[row]; }
    // The row with the rowid, removed or not; nothing when there is none. Not for a table of
    // rows copied to another (their rowids are new).
    std::optional<std::size_t> rowWithRowid(std::int64_t rowid) const;

    Type type(std::size_t row, int column) const { return types_[cell(row, column)]; }
    // Inline: the stages read them for every sheep of every period.
    std::int64_t integer(std::size_t row, int column) const {
        return static_cast<std::int64_t>(payloads_[cell(row, column)]);
    }
    double real(std::size_t row, int column) const;
    std::string_view text(std::size_t row, int column) const {  // Text and Blob
        return texts_[static_cast<std::size_t>(payloads_[cell(row, column)])];
    }
    Value value(std::size_t row, int column) const;
    bool isText(std::size_t row, int column, std::string_view text) const {
        return type(row, column) == Type::Text && this->text(row, column) == text;
    }
    // SQL's comparison of the value with a number: nothing for null; a text or blob is greater
    // than any number.
    std::optional<int> compare(std::size_t row, int column, std::int64_t number) const;
    bool equals(std::size_t row, int column, std::int64_t number) const { return compare(row, column, number) == 0; }

    // Stores value as SQL stores it in the column.
    void set(std::size_t row, int column, const Value& value);
    // A new row: the named columns given, the others null; returns its position (the last).
    std::size_t append(const std::vector<std::pair<int, Value>>& values);
    // The row leaves the table; its values stay readable until settle().
    void remove(std::size_t row);
    // Appends a copy of a row of another table with the same columns.
    void copyRow(const HeldTable& source, std::size_t row);

    // A point that undoTo() returns to.
    struct Mark {
        std::size_t rows = 0, undo = 0;
    };
    Mark mark() const { return {rowids_.size(), undo_.size()}; }
    void undoTo(const Mark& mark);
    // Forgets the removed rows and what undo needs.
    void settle();

    // Writes the changes since load or the last write: removed rows deleted, changed rows
    // rewritten, new rows inserted with their rowids. Throws DbError.
    void write(Database& db);

private:
    static constexpr std::uint8_t kChanged = 1, kAdded = 2, kRemoved = 4;

    struct Column {
        std::string name;
        char affinity;  // 'I' integer, 'N' numeric, 'R' real, 'T' text, 'B' none
    };
    struct Undo {
        std::size_t cell;
        std::uint64_t payload;
        Type type;
        bool removal;  // of the row cell / columnCount
    };

    void readColumns(Database& db, const std::vector<std::string_view>& only);
    void reserveRows(Database& db);
    void readRows(Database& db);
    void appendValue(sqlite3_value* value);
    std::size_t cell(std::size_t row, int column) const {
        return row * columns_.size() + static_cast<std::size_t>(column);
    }
    void store(std::size_t at, const Value& value, char affinity);
    std::uint32_t intern(std::string_view text);
    std::int64_t nextRowid() const;
    class Statement;
    void bindCell(Statement& statement, int parameter, std::size_t at) const;
    void writeOutbox(Database& db);
    // A column's bit in a row's changed columns; columns past the 64th share all bits.
    static std::uint64_t columnBit(int column);
    std::string updateStatement(std::uint64_t changed) const;

    std::string name_, rowKey_;
    std::vector<Column> columns_;
    // Column names as SQL matches them: ASCII letters in either case.
    struct CaselessHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct CaselessEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string, int, CaselessHash, CaselessEqual> byName_;
    std::vector<std::int64_t> rowids_;
    std::vector<std::uint8_t> state_;
    std::vector<std::uint64_t> changed_;  // the columns set since the last write, by columnBit
    std::vector<Type> types_;
    std::vector<std::uint64_t> payloads_;  // integer, double bits or text number
    std::vector<std::string> texts_;
    std::unordered_map<std::string, std::uint32_t> textNumbers_;
    std::vector<std::int64_t> deleted_;  // stored rows removed and settled, for the next write
    std::vector<Undo> undo_;
    bool outbox_ = false;
};

}  // namespace tarnwick
