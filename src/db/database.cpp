/*
 * Wraps one SQLite connection, where each statement is translated from the Jet dialect, prepared
 * once and cached by its original text. Execute, OpenRecordset, forEachRow and scalar all run the
 * same steps: prepare, bindAll, step, then reset so that the cached statement can be reused. Every
 * failure goes through fail, which throws DbError with the extended result code and any errno.
 * Transaction guards share the connection's savepointDepth_, which gives each nested savepoint its
 * own name.
 */
#include "db/database.h"

#include <sqlite3.h>

#include <cctype>
#include <system_error>
#include <utility>

#include "db/jet_sql.h"

namespace tarnwick {

// Finalizing here means that erasing or clearing a cache entry also releases its statement.
Database::Cached::~Cached() { sqlite3_finalize(stmt); }

namespace {

// When the limit is reached the whole cache is emptied, not one entry, so the 513th distinct text
// starts a fresh cache.
constexpr std::size_t kCacheLimit = 512;

// The errno behind a failure to read, write or open the file, when SQLite kept one: what its own
// text ("unable to open database file") leaves out, as a missing permission. Other failures have
// none, and neither does a failed write, whose errno SQLite does not keep.
int fileSystemError(sqlite3* handle, int extendedCode) {
    // Extended codes keep the primary code in their low eight bits, so SQLITE_IOERR_READ, for
    // example, matches SQLITE_IOERR here.
    switch (extendedCode & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM: return sqlite3_system_errno(handle);
    default: return 0;
    }
}

// Text and blobs both take the default branch and become a string of raw bytes; the size is read
// after the blob pointer, and a null pointer (a zero-length value) gives an empty string.
Value columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt, column));
    case SQLITE_NULL: return Value();
    default: {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return Value(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    }
    }
}

// A tail of only whitespace and semicolons counts as blank, so "SELECT 1; ;" passes while "SELECT
// 1; SELECT 2" does not.
bool isBlank(const char* tail) {
    for (; *tail; ++tail)
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') return false;
    return true;
}

}  // namespace

Database::~Database() { Close(); }

// The moved-from object is left closed with depth 0, so its destructor does nothing; the cached
// statements move with the handle they belong to.
Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      path_(std::move(other.path_)),
      cache_(std::move(other.cache_)),
      savepointDepth_(std::exchange(other.savepointDepth_, 0)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        cache_ = std::move(other.cache_);
        savepointDepth_ = std::exchange(other.savepointDepth_, 0);
    }
    return *this;
}

// Every connection is used from one thread only, so SQLite's own mutexes are not needed.
Database Database::openWithFlags(const std::filesystem::path& path, int flags) {
    // The handle is stored even when opening fails, because SQLite usually returns one that still
    // has to be closed; the error text is read before Close releases it.
    Database result;
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.string().c_str(), &handle, flags, nullptr);
    result.db_ = handle;
    result.path_ = path;
    if (rc != SQLITE_OK) {
        const std::string description = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        const int code = handle ? sqlite3_extended_errcode(handle) : rc;
        const int systemError = handle ? fileSystemError(handle, code) : 0;
        result.Close();
        throw DbError(description, code, systemError);
    }
    // Extended codes make the error codes carry detail; the busy timeout waits up to 2000 ms on a
    // locked file before failing.
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, 2000);
    // Reading the schema is what tells a database from any other file.
    try {
        result.scalar("SELECT count(*) FROM sqlite_master");
    } catch (const DbError&) {
        result.Close();
        throw;
    }
    return result;
}

Database Database::CreateDatabase(const std::filesystem::path& path) {
    std::error_code ec;
    // An existing empty file is accepted and becomes the database. If file_size fails it returns
    // the largest value, which counts as non-empty.
    if (std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) > 0)
        throw DbError("Database already exists.");
    return openWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

Database Database::OpenDatabase(const std::filesystem::path& path) {
    std::error_code ec;
    // Checked first so that a missing path or a directory gets a readable message instead of
    // SQLite's own.
    if (!std::filesystem::is_regular_file(path, ec)) throw DbError("Could not find file '" + path.string() + "'.");
    return openWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
}

Database Database::OpenReadOnly(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw DbError("Could not find file '" + path.string() + "'.");
    return openWithFlags(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
}

void Database::Close() {
    // Statements are finalized before the connection is closed; the depth is reset so that a
    // Transaction outliving the close finds nothing to undo.
    cache_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    savepointDepth_ = 0;
}

void Database::fail(std::string_view context) const {
    std::string description = db_ ? sqlite3_errmsg(db_) : "The database is not open.";
    if (!context.empty()) description += std::string(" (") + std::string(context) + ")";
    // With no connection there is no engine code or errno, so SQLITE_MISUSE is used.
    if (!db_) throw DbError(description, SQLITE_MISUSE);
    const int code = sqlite3_extended_errcode(db_);
    throw DbError(description, code, fileSystemError(db_, code));
}

void Database::clearCache() { cache_.clear(); }

Database::Cached& Database::prepare(std::string_view sql) {
    if (!db_) throw DbError("The database is not open.");
    if (auto found = cache_.find(sql); found != cache_.end()) {
        // A reused statement is reset and its bindings cleared, so values from the previous run
        // never carry over.
        sqlite3_reset(found->second->stmt);
        sqlite3_clear_bindings(found->second->stmt);
        return *found->second;
    }
    if (cache_.size() >= kCacheLimit) clearCache();

    auto cached = std::make_unique<Cached>();
    const std::string translated = translateJet(sql);
    const char* tail = nullptr;
    // Passing the size with the terminating nul included lets SQLite use the buffer without
    // copying it; PERSISTENT marks the statement as long-lived.
    if (sqlite3_prepare_v3(db_, translated.c_str(), static_cast<int>(translated.size() + 1),
                           SQLITE_PREPARE_PERSISTENT, &cached->stmt, &tail) != SQLITE_OK)
        fail();
    // Text holding only whitespace or comments prepares successfully with no statement.
    if (!cached->stmt) throw DbError("The statement is empty.");
    // Throwing before emplace lets the unique_ptr finalize the statement that was just prepared.
    if (tail && !isBlank(tail)) throw DbError("Only one statement may be run at a time.");
    // The key is the original Jet text, so a later lookup skips the translation.
    return *cache_.emplace(std::string(sql), std::move(cached)).first->second;
}

void Database::bindAll(sqlite3_stmt* stmt, const Value* params, std::size_t count) {
    // The count must match exactly; SQLite parameters are numbered from 1, hence index i + 1.
    if (static_cast<int>(count) != sqlite3_bind_parameter_count(stmt))
        throw DbError("Wrong number of parameters.");
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i + 1);
        const auto& data = params[i].data();
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(data))
            rc = sqlite3_bind_null(stmt, index);
        else if (const auto* n = std::get_if<std::int64_t>(&data))
            rc = sqlite3_bind_int64(stmt, index, *n);
        else if (const auto* d = std::get_if<double>(&data))
            rc = sqlite3_bind_double(stmt, index, *d);
        else {
            const auto& text = std::get<std::string>(data);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the Value may go away before the
            // step.
            rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) fail();
    }
}

void Database::run(std::string_view sql, const Value* params, std::size_t count) {
    Cached& cached = prepare(sql);
    bindAll(cached.stmt, params, count);
    int rc;
    // Any rows are stepped through and discarded.
    while ((rc = sqlite3_step(cached.stmt)) == SQLITE_ROW) {
    }
    // Reset comes before fail throws, so the cached statement is never left halfway through a run.
    sqlite3_reset(cached.stmt);
    if (rc != SQLITE_DONE) fail();
}

void Database::Execute(std::string_view sql, Params params) { run(sql, params.begin(), params.size()); }

void Database::Execute(std::string_view sql, const std::vector<Value>& params) {
    run(sql, params.data(), params.size());
}

// Runs directly, outside the cache and without translateJet, so only plain SQLite syntax works
// here.
void Database::ExecuteScript(std::string_view sql) {
    if (!db_) throw DbError("The database is not open.");
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

Recordset Database::select(std::string_view sql, const Value* params, std::size_t count) {
    Cached& cached = prepare(sql);
    bindAll(cached.stmt, params, count);
    sqlite3_stmt* stmt = cached.stmt;
    Recordset result;
    const int columnCount = sqlite3_column_count(stmt);
    result.columns_.reserve(static_cast<std::size_t>(columnCount));
    // Column names are read before stepping, so a query with no rows still reports its columns.
    for (int c = 0; c < columnCount; ++c) result.columns_.emplace_back(sqlite3_column_name(stmt, c));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(columnCount));
        for (int c = 0; c < columnCount; ++c) row.push_back(columnValue(stmt, c));
        result.rows_.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) fail();
    return result;
}

Recordset Database::OpenRecordset(std::string_view sql, Params params) {
    return select(sql, params.begin(), params.size());
}

Recordset Database::OpenRecordset(std::string_view sql, const std::vector<Value>& params) {
    return select(sql, params.data(), params.size());
}

Value RowView::field(int index) const { return columnValue(stmt_, index); }

std::string RowView::columnName(int index) const { return sqlite3_column_name(stmt_, index); }

std::int64_t RowView::integer(int index) const { return sqlite3_column_int64(stmt_, index); }

std::string_view RowView::text(int index) const {
    // The text is read before its byte count, so the length measures the text form; a NULL field
    // gives an empty view.
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return chars ? std::string_view(chars, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)))
                 : std::string_view();
}

RowView::Type RowView::type(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Real;
    case SQLITE_TEXT: return Type::Text;
    case SQLITE_BLOB: return Type::Blob;
    default: return Type::Null;
    }
}

void Database::forEachRow(std::string_view sql, Params params, const std::function<void(const RowView&)>& visit) {
    visitRows(sql, params.begin(), params.size(), visit);
}

void Database::forEachRow(std::string_view sql, const std::vector<Value>& params,
                          const std::function<void(const RowView&)>& visit) {
    visitRows(sql, params.data(), params.size(), visit);
}

void Database::visitRows(std::string_view sql, const Value* params, std::size_t count,
                         const std::function<void(const RowView&)>& visit) {
    Cached& cached = prepare(sql);
    bindAll(cached.stmt, params, count);
    // The guard resets the statement even when visit throws, so the cached statement stays
    // reusable.
    struct Reset {
        sqlite3_stmt* stmt;
        ~Reset() { sqlite3_reset(stmt); }
    } reset{cached.stmt};
    // One RowView serves every row, reading whichever row the statement is on at that moment.
    const RowView row(cached.stmt, sqlite3_column_count(cached.stmt));
    int rc;
    while ((rc = sqlite3_step(cached.stmt)) == SQLITE_ROW) visit(row);
    if (rc != SQLITE_DONE) fail();
}

Value Database::scalar(std::string_view sql, Params params) {
    Cached& cached = prepare(sql);
    bindAll(cached.stmt, params.begin(), params.size());
    // Only one step is taken: later rows are ignored, and SQLITE_DONE gives a null Value.
    const int rc = sqlite3_step(cached.stmt);
    Value result = rc == SQLITE_ROW ? columnValue(cached.stmt, 0) : Value();
    sqlite3_reset(cached.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail();
    return result;
}

std::int64_t Database::changes() const { return db_ ? sqlite3_changes64(db_) : 0; }

bool Database::inTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

std::int64_t Database::totalChanges() const { return db_ ? sqlite3_total_changes64(db_) : 0; }

void Database::backupTo(const std::filesystem::path& target) {
    if (!db_) throw DbError("The database is not open.");
    sqlite3* destination = nullptr;
    if (sqlite3_open_v2(target.string().c_str(), &destination, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        const std::string description = destination ? sqlite3_errmsg(destination) : "cannot open the target";
        const int code = destination ? sqlite3_extended_errcode(destination) : SQLITE_CANTOPEN;
        sqlite3_close_v2(destination);
        throw DbError(description, code);
    }
    // A single step of -1 copies every page. finish runs before the destination's error is read. A
    // failed init and a step error both leave SQLITE_ERROR, and the destination's extended code is
    // then used; any other rc, such as SQLITE_BUSY, is thrown as it is.
    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", db_, "main");
    int rc = SQLITE_ERROR;
    if (backup) {
        rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
    }
    const std::string description = sqlite3_errmsg(destination);
    const int code = sqlite3_extended_errcode(destination);
    sqlite3_close_v2(destination);
    if (rc != SQLITE_DONE) throw DbError(description, rc == SQLITE_ERROR ? code : rc);
}

// The depth is raised before the name is built, so nested guards get tw1, tw2 and so on; it is
// lowered again if the savepoint cannot be opened.
Transaction::Transaction(Database& db) : db_(db), name_("tw" + std::to_string(++db.savepointDepth_)) {
    try {
        db_.ExecuteScript("SAVEPOINT " + name_);
    } catch (...) {
        --db_.savepointDepth_;
        throw;
    }
}

Transaction::~Transaction() {
    if (!open_ || !db_.isOpen()) return;
    // ROLLBACK TO leaves the savepoint open, so RELEASE has to follow it. Errors are ignored here
    // because a destructor cannot throw; a closed connection is skipped because Close has already
    // reset the depth.
    sqlite3_exec(db_.handle(), ("ROLLBACK TO " + name_ + "; RELEASE " + name_).c_str(), nullptr, nullptr, nullptr);
    --db_.savepointDepth_;
}

void Transaction::commit() {
    if (!open_) return;
    // If RELEASE throws, open_ stays true and the destructor rolls the savepoint back.
    db_.ExecuteScript("RELEASE " + name_);
    open_ = false;
    --db_.savepointDepth_;
}

}  // namespace tarnwick
