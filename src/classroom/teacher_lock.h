#pragma once
#include <string>
#include <string_view>

#include "base/translatable.h"

namespace tarnwick {

class Database;

// The teacher's password of a project or scenario. Only a salted, slow hash of it is kept
// (libsodium's Argon2id), in the TeacherLock table, which is made when a password is first set
// so that projects without a lock stay as they were. The lock hides the true breeding values
// from the program's views and commands; it cannot hide them from someone who reads the
// database file with other tools.

// Whether a teacher's password is set on the project.
bool hasTeacherLock(Database& db);
// True when the project has no lock, or the password matches the stored hash.
bool teacherPasswordMatches(Database& db, std::string_view password);
// Sets or replaces the password. Throws std::invalid_argument on an empty password and
// std::runtime_error when the hash cannot be made (out of memory).
void setTeacherPassword(Database& db, std::string_view password);
void removeTeacherLock(Database& db);

// What a person is told when the true values are asked for without the right password.
inline constexpr std::string_view kWrongTeacherPassword =
    QT_TRANSLATE_NOOP("Core", "That is not the teacher's password.");

}  // namespace tarnwick
