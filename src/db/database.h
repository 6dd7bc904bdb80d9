#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/recordset.h"
#include "db/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarnwick {

using Params = std::initializer_list<Value>;

// One row of a SELECT while it is being read (see Database::forEachRow).
class RowView {
public:
    enum class Type { Integer, Real, Text, Blob, Null };

    Value field(int index) const;
    int columnCount() const { return columnCount_; }
    std::string columnName(int index) const;
    // How the engine stores the field; Value does not tell text from a blob.
    Type type(int index) const;
    // The field read as the engine's whole number or text, without a Value, for loops over
    // whole tables; meant for fields of that type.
    std::int64_t integer(int index) const;
    std::string_view text(int index) const;  // valid until the next row

private:
    friend class Database;
    RowView(sqlite3_stmt* stmt, int columnCount) : stmt_(stmt), columnCount_(columnCount) {}
    sqlite3_stmt* stmt_;
    int columnCount_;
};

// The project database: a thin RAII owner of one sqlite3 connection. Statements may be
// written in the Jet dialect (see translateJet); prepared statements are cached by their
// text. Every failure throws DbError with the engine's description and result code.
class Database {
public:
    Database() = default;
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A new, empty database file; fails when a non-empty file is already there.
    static Database CreateDatabase(const std::filesystem::path& path);
    // An existing database file, for reading and writing; fails on a missing file or one that
    // is not a database.
    static Database OpenDatabase(const std::filesystem::path& path);
    // An existing file opened so that nothing can write it.
    static Database OpenReadOnly(const std::filesystem::path& path);

    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    void Close();

    // A statement that returns no rows. Text from outside goes in params, bound to "?".
    void Execute(std::string_view sql, Params params = {});
    void Execute(std::string_view sql, const std::vector<Value>& params);
    // Several statements separated by semicolons, none with parameters.
    void ExecuteScript(std::string_view sql);
    // The rows of a SELECT, materialised, positioned on the first row.
    Recordset OpenRecordset(std::string_view sql, Params params = {});
    Recordset OpenRecordset(std::string_view sql, const std::vector<Value>& params);
    // The rows of a SELECT handed one by one to visit as they are read, none of them kept: for
    // queries that walk a whole sheep table. visit must not use the database.
    void forEachRow(std::string_view sql, Params params, const std::function<void(const RowView&)>& visit);
    void forEachRow(std::string_view sql, const std::vector<Value>& params,
                    const std::function<void(const RowView&)>& visit);
    // The first column of the first row, or null when there is none.
    Value scalar(std::string_view sql, Params params = {});

    // Rows changed by the last INSERT, UPDATE or DELETE.
    std::int64_t changes() const;
    // Whether a transaction is open. SQLite ends one on its own after some failures (a full
    // disk, an I/O error), and later statements would then each commit by themselves.
    bool inTransaction() const;
    // Rows changed through this connection since it was opened: a cheap sign that the data
    // changed, for those who keep results computed from it.
    std::int64_t totalChanges() const;
    sqlite3* handle() const { return db_; }

    // Copies this database into a new file at target with the backup API (a consistent copy
    // even of a database with open work).
    void backupTo(const std::filesystem::path& target);

private:
    friend class Transaction;
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        Cached() = default;
        Cached(const Cached&) = delete;
        Cached& operator=(const Cached&) = delete;
        ~Cached();
    };

    static Database openWithFlags(const std::filesystem::path& path, int flags);
    [[noreturn]] void fail(std::string_view context = {}) const;
    Cached& prepare(std::string_view sql);
    void bindAll(sqlite3_stmt* stmt, const Value* params, std::size_t count);
    void run(std::string_view sql, const Value* params, std::size_t count);
    Recordset select(std::string_view sql, const Value* params, std::size_t count);
    void visitRows(std::string_view sql, const Value* params, std::size_t count,
                   const std::function<void(const RowView&)>& visit);
    void clearCache();

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    // Looked up by the statement's text as given, without copying it for every run.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::unique_ptr<Cached>, TextHash, std::equal_to<>> cache_;
    int savepointDepth_ = 0;
};

// A transaction (a savepoint, so guards nest). Rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    std::string name_;
    bool open_ = true;
};

}  // namespace tarnwick
