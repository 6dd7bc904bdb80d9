/*
 * Keeps one SQLite table in memory as parallel per-cell vectors of types and 64-bit payloads, laid
 * out row by row. Texts and blobs are interned into a pool, and reals are kept as their bits. load
 * reads the chosen columns and all rows in row-key order. set, append and remove edit the copy
 * with the conversions of each column's affinity, logging undo entries that undoTo rolls back to a
 * Mark. write settles removed rows into deletions, then issues DELETEs, INSERTs and UPDATEs
 * limited to changed columns; an outboxFor table only inserts copied rows.
 */
#include "report/held_table.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "db/database.h"
#include "db/row_key.h"

namespace tarnwick {
namespace {

// SQL folds the case of ASCII letters only.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = lowerAscii(c);
    return lower;
}

// Quotes a name for SQL, doubling any double quote: a"b becomes "a""b".
std::string identifier(std::string_view name) {
    std::string text = "\"";
    for (const char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

// The affinity SQLite gives a column of this declared type.
char affinityOf(std::string_view declared) {
    const std::string type = lowerCase(declared);
    // The order of tests decides mixed names: BIGINT is I, VARCHAR(10) T, an empty type B, DOUBLE
    // R and DECIMAL N. A name holding both int and char is I.
    if (type.find("int") != std::string::npos) return 'I';
    if (type.find("char") != std::string::npos || type.find("clob") != std::string::npos ||
        type.find("text") != std::string::npos)
        return 'T';
    if (type.empty() || type.find("blob") != std::string::npos) return 'B';
    if (type.find("real") != std::string::npos || type.find("floa") != std::string::npos ||
        type.find("doub") != std::string::npos)
        return 'R';
    return 'N';
}

// Reals are kept as their bit pattern so one uint64 vector holds every type's payload; doubleOf
// gives back the same value exactly.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double doubleOf(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Whether a double keeps its value as a whole number: SQLite then stores it as one in a
// column of numeric or integer affinity.
bool sameAsWholeNumber(double value, std::int64_t& whole) {
    // Within ±2^51 every whole double converts to int64 exactly; outside that range, or for NaN,
    // the value stays real. -0.0 passes the zero test and becomes 0. For 3.0 whole is 3; 2.5 fails
    // the round-trip test.
    constexpr std::int64_t kLimit = std::int64_t{1} << 51;
    if (value == 0.0) {
        whole = 0;
        return true;
    }
    if (!(value > -static_cast<double>(kLimit) && value < static_cast<double>(kLimit))) return false;
    whole = static_cast<std::int64_t>(value);
    return static_cast<double>(whole) == value;
}

// A text that SQLite would take for a number in a numeric column: the number, as a whole
// number when written as one.
std::optional<Value> numberInText(const std::string& text) {
    // Only digits, signs, points, exponents and whitespace pass, so words like inf or nan are
    // rejected before parsing.
    if (text.find_first_not_of("0123456789+-.eE \t\n\r\f\v") != std::string::npos) return std::nullopt;
    const char* begin = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    if (*begin == '\0') return std::nullopt;
    char* end = nullptr;
    // Text without a point or exponent is read as an integer first, so " 42 " gives 42. If strtoll
    // overflows and sets errno, or text remains after it, strtod is tried: 99999999999999999999
    // becomes a real, and "1e3" gives 1000.0.
    const bool wholeForm = std::strpbrk(begin, ".eE") == nullptr;
    errno = 0;
    const long long whole = wholeForm ? std::strtoll(begin, &end, 10) : 0;
    if (wholeForm && errno == 0) {
        while (std::isspace(static_cast<unsigned char>(*end))) ++end;
        if (*end == '\0' && end != begin) return Value(whole);
    }
    const double number = std::strtod(begin, &end);
    // A lone sign or point parses nothing and is not a number, and neither is text with something
    // left after trailing whitespace, such as "1 2".
    if (end == begin || std::isnan(number)) return std::nullopt;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0') return std::nullopt;
    return Value(number);
}

// The engine's description of the last failure on the connection.
[[noreturn]] void fail(sqlite3* db) {
    throw DbError(sqlite3_errmsg(db), sqlite3_extended_errcode(db), sqlite3_system_errno(db));
}

// Holds the connection's mutex for its lifetime; it cannot be copied, so the mutex is left exactly
// once.
class ConnectionMutex {
public:
    explicit ConnectionMutex(sqlite3* db) : mutex_(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(mutex_); }
    ~ConnectionMutex() { sqlite3_mutex_leave(mutex_); }
    ConnectionMutex(const ConnectionMutex&) = delete;
    ConnectionMutex& operator=(const ConnectionMutex&) = delete;

private:
    sqlite3_mutex* mutex_;
};

}  // namespace

// A prepared statement run once a row. A parameter keeps its value from the row before when
// the row's cell is the same, which costs less than binding it again.
class HeldTable::Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) fail(db);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail(db_);
        return false;
    }
    // Resetting keeps the bindings, which lets holds() skip rebinding a cell that is unchanged on
    // the next row.
    void run() {
        step();
        sqlite3_reset(stmt_);
    }
    // Whether the parameter holds the value already; it is taken to hold it from now on.
    bool holds(int parameter, Type type, std::uint64_t payload) {
        const auto at = static_cast<std::size_t>(parameter);
        if (bound_.size() <= at) bound_.resize(at + 1);
        const Bound value{type, payload, true};
        if (bound_[at] == value) return true;
        bound_[at] = value;
        return false;
    }

private:
    // set tells a parameter never bound apart from one bound to NULL, which would otherwise
    // compare equal.
    struct Bound {
        Type type = Type::Null;
        std::uint64_t payload = 0;
        bool set = false;
        bool operator==(const Bound&) const = default;
    };
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<Bound> bound_;
};



// The row key is needed to read rows, and the column list to reserve room and to read rows, hence
// this order.
HeldTable HeldTable::load(Database& db, std::string_view table, const std::vector<std::string_view>& only) {
    HeldTable held;
    held.name_ = std::string(table);
    held.rowKey_ = rowKeyName(db, table);
    held.readColumns(db, only);
    held.reserveRows(db);
    held.readRows(db);
    return held;
}

void HeldTable::readColumns(Database& db, const std::vector<std::string_view>& only) {
    Statement info(db.handle(), "SELECT name, type FROM pragma_table_info(?)");
    sqlite3_bind_text(info.get(), 1, name_.c_str(), -1, SQLITE_TRANSIENT);
    while (info.step()) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
        // An empty only keeps every column; otherwise names are matched without regard to ASCII
        // case. columns_ keeps the table's order, and byName_ maps each name to its index there.
        if (!only.empty() && std::none_of(only.begin(), only.end(), [&](std::string_view wanted) {
                return CaselessEqual()(wanted, name);
            }))
            continue;
        byName_.emplace(name, static_cast<int>(columns_.size()));
        columns_.push_back({name, affinityOf(type ? type : "")});
    }
    // No matching column is reported as a missing table, even when only names none of the table's
    // columns.
    if (columns_.empty()) throw DbError("no such table: " + name_);
}

// Grown a row at a time, the columns would be copied over and over into new pages; the room
// left takes a period's lambs.
void HeldTable::reserveRows(Database& db) {
    // For 400 stored rows there is room for 500 rows and for 500 times the column count of cells.
    const auto stored = static_cast<std::size_t>(db.scalar("SELECT Count(*) FROM " + identifier(name_)).toInt64());
    const std::size_t rows = stored + stored / 4;
    rowids_.reserve(rows);
    state_.reserve(rows);
    changed_.reserve(rows);
    types_.reserve(rows * columns_.size());
    payloads_.reserve(rows * columns_.size());
}

void HeldTable::readRows(Database& db) {
    std::string list;
    for (const Column& column : columns_) list += ", " + identifier(column.name);
    // Ordering by the row key keeps rowids_ ascending, which rowWithRowid's binary search and
    // nextRowid depend on. The key is result column 0, so values start at 1.
    Statement rows(db.handle(),
                   "SELECT " + rowKey_ + list + " FROM " + identifier(name_) + " ORDER BY " + rowKey_);
    // Each value is read once through sqlite3_column_value. That object is "unprotected": it may be
    // read as below only while the connection's mutex is held, which costs nothing on a
    // connection opened without one, as Database opens them.
    const ConnectionMutex lock(db.handle());
    const int count = columnCount();
    while (rows.step()) {
        rowids_.push_back(sqlite3_column_int64(rows.get(), 0));
        state_.push_back(0);
        changed_.push_back(0);
        for (int c = 1; c <= count; ++c) appendValue(sqlite3_column_value(rows.get(), c));
    }
}

// Text and blob bytes share one intern pool and the type tells them apart; a null data pointer is
// read as empty bytes.
void HeldTable::appendValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        types_.push_back(Type::Integer);
        payloads_.push_back(static_cast<std::uint64_t>(sqlite3_value_int64(value)));
        break;
    case SQLITE_FLOAT:
        types_.push_back(Type::Real);
        payloads_.push_back(bitsOf(sqlite3_value_double(value)));
        break;
    case SQLITE_NULL:
        types_.push_back(Type::Null);
        payloads_.push_back(0);
        break;
    default: {
        const bool blob = sqlite3_value_type(value) == SQLITE_BLOB;
        const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
        const std::string_view bytes(data ? data : "", static_cast<std::size_t>(sqlite3_value_bytes(value)));
        types_.push_back(blob ? Type::Blob : Type::Text);
        payloads_.push_back(intern(bytes));
    }
    }
}

// The outbox has no rows and no row key; it shares the source's columns so copyRow's cells line up
// with them.
HeldTable HeldTable::outboxFor(const HeldTable& source, std::string_view target) {
    HeldTable outbox;
    outbox.name_ = std::string(target);
    outbox.columns_ = source.columns_;
    outbox.byName_ = source.byName_;
    outbox.outbox_ = true;
    return outbox;
}

int HeldTable::column(std::string_view name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) throw DbError("no such column: " + std::string(name));
    return found->second;
}

// FNV-1a over ASCII-lowercased bytes, so names that CaselessEqual matches hash alike.
std::size_t HeldTable::CaselessHash::operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(lowerAscii(c))) * 1099511628211u;
    return hash;
}

bool HeldTable::CaselessEqual::operator()(std::string_view a, std::string_view b) const {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// Binary search over the ascending rowids; a removed row is still found until settle drops it.
std::optional<std::size_t> HeldTable::rowWithRowid(std::int64_t rowid) const {
    const auto found = std::lower_bound(rowids_.begin(), rowids_.end(), rowid);
    if (found == rowids_.end() || *found != rowid) return std::nullopt;
    return static_cast<std::size_t>(found - rowids_.begin());
}

double HeldTable::real(std::size_t row, int column) const { return doubleOf(payloads_[cell(row, column)]); }

// Blobs also come back as text values through the default case.
Value HeldTable::value(std::size_t row, int column) const {
    switch (type(row, column)) {
    case Type::Null: return Value();
    case Type::Integer: return Value(static_cast<long long>(integer(row, column)));
    case Type::Real: return Value(real(row, column));
    default: return Value(text(row, column));
    }
}

// Gives -1, 0 or 1 for the stored value against number. NULL gives no answer, and text and blobs
// rank above any number, as SQLite orders them. A real is compared after number is widened to long
// double.
std::optional<int> HeldTable::compare(std::size_t row, int column, std::int64_t number) const {
    switch (type(row, column)) {
    case Type::Null: return std::nullopt;
    case Type::Integer: {
        const std::int64_t stored = integer(row, column);
        return stored < number ? -1 : stored > number ? 1 : 0;
    }
    case Type::Real: {
        const double stored = real(row, column);
        const auto wanted = static_cast<long double>(number);
        return stored < wanted ? -1 : stored > wanted ? 1 : 0;
    }
    default: return 1;
    }
}

// The old type and payload go on the undo log before the store, and the row and column are flagged
// for the next write.
void HeldTable::set(std::size_t row, int column, const Value& value) {
    const std::size_t at = cell(row, column);
    undo_.push_back({at, payloads_[at], types_[at], false});
    store(at, value, columns_[static_cast<std::size_t>(column)].affinity);
    state_[row] |= kChanged;
    changed_[row] |= columnBit(column);
}

void HeldTable::store(std::size_t at, const Value& value, char affinity) {
    if (value.isText() && affinity != 'T' && affinity != 'B')
        if (const std::optional<Value> number = numberInText(value.toText())) return store(at, *number, affinity);
    if (value.isNull()) {
        types_[at] = Type::Null;
        payloads_[at] = 0;
    } else if (value.isInteger()) {
        if (affinity == 'R') return store(at, Value(static_cast<double>(value.toInt64())), affinity);
        if (affinity == 'T') return store(at, Value(std::to_string(value.toInt64())), affinity);
        types_[at] = Type::Integer;
        payloads_[at] = static_cast<std::uint64_t>(value.toInt64());
    } else if (value.isDouble()) {
        const double number = std::get<double>(value.data());
        std::int64_t whole = 0;
        if ((affinity == 'I' || affinity == 'N') && sameAsWholeNumber(number, whole))
            return store(at, Value(static_cast<long long>(whole)), affinity);
        if (affinity == 'T') {
            // Written by SQLite's own printf with 15 significant digits.
            char* text = sqlite3_mprintf("%!.15g", number);
            const std::string written(text ? text : "");
            sqlite3_free(text);
            return store(at, Value(written), affinity);
        }
        types_[at] = Type::Real;
        payloads_[at] = bitsOf(number);
    } else {
        types_[at] = Type::Text;
        payloads_[at] = intern(std::get<std::string>(value.data()));
    }
}

// Each distinct text is kept once, so equal texts get the same index; holds() relies on that to
// recognise an unchanged text parameter.
std::uint32_t HeldTable::intern(std::string_view text) {
    const auto [found, added] = textNumbers_.try_emplace(std::string(text), static_cast<std::uint32_t>(texts_.size()));
    if (added) texts_.emplace_back(text);
    return found->second;
}

// The rowid SQLite gives a new row of a table without AUTOINCREMENT: one past the largest.
std::int64_t HeldTable::nextRowid() const {
    // Removed rows at the end are skipped. An empty table starts at 1, and a largest rowid of
    // INT64_MAX raises SQLITE_FULL.
    for (std::size_t row = rowids_.size(); row-- > 0;)
        if (!removed(row)) {
            if (rowids_[row] == INT64_MAX) throw DbError("database or disk is full", SQLITE_FULL);
            return rowids_[row] + 1;
        }
    return 1;
}

// Columns not given stay NULL. No undo entry is logged, because undoTo drops the row by truncating
// to the mark's row count.
std::size_t HeldTable::append(const std::vector<std::pair<int, Value>>& values) {
    const std::int64_t rowid = nextRowid();
    const std::size_t row = rowids_.size();
    rowids_.push_back(rowid);
    state_.push_back(kAdded);
    changed_.push_back(0);
    types_.resize(types_.size() + columns_.size(), Type::Null);
    payloads_.resize(payloads_.size() + columns_.size(), 0);
    for (const auto& [column, value] : values)
        store(cell(row, column), value, columns_[static_cast<std::size_t>(column)].affinity);
    return row;
}

// Only flagged: the row keeps its place and its rowid until settle.
void HeldTable::remove(std::size_t row) {
    undo_.push_back({row, 0, Type::Null, true});
    state_[row] |= kRemoved;
}

// The rowid 0 is a placeholder that the outbox insert never binds. Texts are interned again
// because the source's indexes belong to its own pool.
void HeldTable::copyRow(const HeldTable& source, std::size_t row) {
    rowids_.push_back(0);
    state_.push_back(kAdded);
    changed_.push_back(0);
    for (int c = 0; c < source.columnCount(); ++c) {
        const std::size_t from = source.cell(row, c);
        const bool text = source.types_[from] == Type::Text || source.types_[from] == Type::Blob;
        types_.push_back(source.types_[from]);
        payloads_.push_back(text ? intern(source.text(row, c)) : source.payloads_[from]);
    }
}

// Entries are undone newest first, so a cell changed twice ends with its value from before the
// mark. Rows appended after the mark are then cut off.
void HeldTable::undoTo(const Mark& mark) {
    while (undo_.size() > mark.undo) {
        const Undo& undo = undo_.back();
        if (undo.removal) {
            state_[undo.cell] &= static_cast<std::uint8_t>(~kRemoved);
        } else {
            payloads_[undo.cell] = undo.payload;
            types_[undo.cell] = undo.type;
        }
        undo_.pop_back();
    }
    rowids_.resize(mark.rows);
    state_.resize(mark.rows);
    changed_.resize(mark.rows);
    types_.resize(mark.rows * columns_.size());
    payloads_.resize(mark.rows * columns_.size());
}

// Drops removed rows in place, keeping their order so rowids_ stays ascending. A removed row still
// flagged kAdded was never written and needs no DELETE; other removed rows' rowids go to deleted_.
// The undo log is cleared, so edits before a settle cannot be undone.
void HeldTable::settle() {
    undo_.clear();
    const std::size_t width = columns_.size();
    std::size_t kept = 0;
    for (std::size_t row = 0; row < rowids_.size(); ++row) {
        if (removed(row)) {
            if (!(state_[row] & kAdded)) deleted_.push_back(rowids_[row]);
            continue;
        }
        if (kept != row) {
            rowids_[kept] = rowids_[row];
            state_[kept] = state_[row];
            changed_[kept] = changed_[row];
            std::copy_n(types_.begin() + static_cast<std::ptrdiff_t>(row * width), width,
                        types_.begin() + static_cast<std::ptrdiff_t>(kept * width));
            std::copy_n(payloads_.begin() + static_cast<std::ptrdiff_t>(row * width), width,
                        payloads_.begin() + static_cast<std::ptrdiff_t>(kept * width));
        }
        ++kept;
    }
    rowids_.resize(kept);
    state_.resize(kept);
    changed_.resize(kept);
    types_.resize(kept * width);
    payloads_.resize(kept * width);
}

// Text and blobs are bound with SQLITE_STATIC, so texts_ must not change while the statement can
// still run.
void HeldTable::bindCell(Statement& statement, int parameter, std::size_t at) const {
    if (statement.holds(parameter, types_[at], payloads_[at])) return;
    sqlite3_stmt* stmt = statement.get();
    switch (types_[at]) {
    case Type::Null: sqlite3_bind_null(stmt, parameter); break;
    case Type::Integer: sqlite3_bind_int64(stmt, parameter, static_cast<sqlite3_int64>(payloads_[at])); break;
    case Type::Real: sqlite3_bind_double(stmt, parameter, doubleOf(payloads_[at])); break;
    case Type::Text: {
        const std::string& text = texts_[static_cast<std::size_t>(payloads_[at])];
        sqlite3_bind_text64(stmt, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        break;
    }
    case Type::Blob: {
        const std::string& bytes = texts_[static_cast<std::size_t>(payloads_[at])];
        sqlite3_bind_blob64(stmt, parameter, bytes.data(), bytes.size(), SQLITE_STATIC);
        break;
    }
    }
}

// Settles first so deleted_ is complete and the rows are compacted; outbox tables then go to
// writeOutbox. Deletes run before inserts and updates, which follow row order. Flags are cleared
// per row, so a second write with no edits sends nothing.
void HeldTable::write(Database& db) {
    settle();
    sqlite3* handle = db.handle();
    const std::string table = identifier(name_);
    if (outbox_) return writeOutbox(db);
    Statement erase(handle, "DELETE FROM " + table + " WHERE " + rowKey_ + " = ?");
    for (const std::int64_t rowid : deleted_) {
        sqlite3_bind_int64(erase.get(), 1, rowid);
        erase.run();
    }
    deleted_.clear();
    std::string names, marks;
    for (const Column& column : columns_) {
        names += ", " + identifier(column.name);
        marks += ", ?";
    }
    Statement insert(handle, "INSERT INTO " + table + " (" + rowKey_ + names + ") VALUES (?" + marks + ")");
    // A changed row is rewritten in the columns that changed only, so that an index on a column
    // that kept its value is left alone.
    std::unordered_map<std::uint64_t, std::unique_ptr<Statement>> updates;
    const int width = columnCount();
    for (std::size_t row = 0; row < rowids_.size(); ++row) {
        if (state_[row] & kAdded) {
            // Added rows are inserted with their own rowid as the row key in parameter 1 and every
            // column after it.
            sqlite3_bind_int64(insert.get(), 1, rowids_[row]);
            for (int c = 0; c < width; ++c) bindCell(insert, c + 2, cell(row, c));
            insert.run();
        } else if (state_[row] & kChanged) {
            // One UPDATE per distinct set of changed columns, prepared once and reused. A mask for
            // columns 0 and 2 gives SET a = ?, c = ? WHERE key = ?, with the rowid bound last as
            // parameter 3.
            const std::uint64_t changed = changed_[row];
            std::unique_ptr<Statement>& update = updates[changed];
            if (!update) update = std::make_unique<Statement>(handle, updateStatement(changed));
            int parameter = 0;
            for (int c = 0; c < width; ++c)
                if (changed & columnBit(c)) bindCell(*update, ++parameter, cell(row, c));
            sqlite3_bind_int64(update->get(), parameter + 1, rowids_[row]);
            update->run();
        }
        state_[row] = 0;
        changed_[row] = 0;
    }
}

// Columns from 64 on have no bit of their own: a change to one sets every bit, so all of the row's
// columns are rewritten.
std::uint64_t HeldTable::columnBit(int column) { return column < 64 ? std::uint64_t{1} << column : ~std::uint64_t{0}; }

std::string HeldTable::updateStatement(std::uint64_t changed) const {
    std::string assignments;
    for (int c = 0; c < columnCount(); ++c)
        if (changed & columnBit(c))
            assignments += (assignments.empty() ? "" : ", ") + identifier(columnName(c)) + " = ?";
    return "UPDATE " + identifier(name_) + " SET " + assignments + " WHERE " + rowKey_ + " = ?";
}

}  // namespace tarnwick

namespace tarnwick {

// Inserts by position with no column list, so the target's columns must match the held ones in
// number and order. An empty outbox prepares nothing, and after writing its rows are cleared.
void HeldTable::writeOutbox(Database& db) {
    if (rowids_.empty()) return;
    std::string marks;
    for (std::size_t c = 0; c < columns_.size(); ++c) marks += c == 0 ? "?" : ", ?";
    Statement insert(db.handle(), "INSERT INTO " + identifier(name_) + " VALUES (" + marks + ")");
    for (std::size_t row = 0; row < rowids_.size(); ++row) {
        for (int c = 0; c < columnCount(); ++c) bindCell(insert, c + 1, cell(row, c));
        insert.run();
    }
    rowids_.clear();
    state_.clear();
    types_.clear();
    payloads_.clear();
}

}  // namespace tarnwick
