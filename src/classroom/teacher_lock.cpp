/*
 * Guards a project's true values with a teacher's password, stored only as a libsodium password
 * hash in a one-row TeacherLock table. A missing table or empty hash means no lock, and then any
 * password matches. Setting a password replaces the stored hash; removing the lock drops the
 * table.
 */
#include "classroom/teacher_lock.h"

#include <sodium.h>

#include <stdexcept>
#include <string>

#include "base/translatable.h"
#include "db/database.h"

namespace tarnwick {
namespace {

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error(coreMessage(QT_TRANSLATE_NOOP("Core", "The password library could not be started.")));
}

// NOCASE lets the table be found whatever case its name was created in.
bool lockTableExists(Database& db) {
    return db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'TeacherLock' "
                     "COLLATE NOCASE")
               .toInt64() > 0;
}

std::string storedHash(Database& db) {
    // No table gives an empty hash, which every caller treats as no lock.
    if (!lockTableExists(db)) return {};
    return db.scalar("SELECT PasswordHash FROM TeacherLock LIMIT 1").toText();
}

}  // namespace

bool hasTeacherLock(Database& db) { return !storedHash(db).empty(); }

bool teacherPasswordMatches(Database& db, std::string_view password) {
    const std::string hash = storedHash(db);
    // No stored hash: every password, even an empty one, opens the project.
    if (hash.empty()) return true;
    startSodium();
    // The stored string carries its own salt and limits, so verifying needs nothing else. A result
    // of 0 means the password matches.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void setTeacherPassword(Database& db, std::string_view password) {
    // An empty password is refused, since an empty stored hash would read as no lock.
    if (password.empty()) throw std::invalid_argument("The teacher's password cannot be empty.");
    startSodium();
    // crypto_pwhash_STRBYTES is large enough for the NUL-terminated string crypto_pwhash_str
    // writes.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error(coreMessage(QT_TRANSLATE_NOOP("Core", "The teacher's password could not be hashed: the computer is short of memory.")));
    // The hash is made before the transaction opens, so a failed hash leaves the database
    // untouched.
    Transaction transaction(db);
    db.Execute("CREATE TABLE IF NOT EXISTS TeacherLock (PasswordHash TEXT NOT NULL)");
    // Clearing first keeps a single hash, the one storedHash reads with LIMIT 1.
    db.Execute("DELETE FROM TeacherLock");
    db.Execute("INSERT INTO TeacherLock (PasswordHash) VALUES (?)", {std::string(hash)});
    transaction.commit();
}

// With the table gone, hasTeacherLock is false and teacherPasswordMatches accepts any password.
void removeTeacherLock(Database& db) { db.Execute("DROP TABLE IF EXISTS TeacherLock"); }

}  // namespace tarnwick
