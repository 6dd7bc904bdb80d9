/*
 * Tests the teacher's password lock on a project database. With no lock table every password
 * passes and asking creates nothing. Setting a password stores only a salted argon2id hash that
 * matches the exact text alone, and a second password replaces the first. Removing the lock
 * reopens the project and may be repeated, while an empty password is rejected before anything is
 * stored. Each test gets a fresh empty database in its own temporary folder.
 */
#include "classroom/teacher_lock.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

class TeacherLockTest : public ::testing::Test {
protected:
    TeacherLockTest() : db(Database::CreateDatabase(dir.path() / "project.mdb")) {}
    testing::TestDir dir;
    Database db;
};

TEST_F(TeacherLockTest, AProjectWithoutTheTableHasNoLockAndAnyPasswordPasses) {
    EXPECT_FALSE(hasTeacherLock(db));
    EXPECT_TRUE(teacherPasswordMatches(db, ""));
    EXPECT_TRUE(teacherPasswordMatches(db, "anything"));
    // Counting sqlite_master rows proves the queries above only read and did not create the lock
    // table; the fresh database starts with zero.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_master").toInt64(), 0) << "asking must not add a table";
}

TEST_F(TeacherLockTest, OnlyTheRightPasswordMatchesAndOnlyItsSaltedHashIsStored) {
    setTeacherPassword(db, "Merino 2026!");
    EXPECT_TRUE(hasTeacherLock(db));
    EXPECT_TRUE(teacherPasswordMatches(db, "Merino 2026!"));
    // Each wrong text differs from the right one in a single way: empty, changed case, a missing
    // last character or an extra one.
    for (const char* wrong : {"", "merino 2026!", "Merino 2026", "Merino 2026!!"})
        EXPECT_FALSE(teacherPasswordMatches(db, wrong)) << wrong;
    const std::string stored = db.scalar("SELECT PasswordHash FROM TeacherLock").toText();
    EXPECT_EQ(stored.find("Merino"), std::string::npos);
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u) << stored;

    Database other = Database::CreateDatabase(dir.path() / "other.mdb");
    setTeacherPassword(other, "Merino 2026!");
    // The same password hashed in a second database must give a different stored text, which holds
    // only if a new salt is drawn each time.
    EXPECT_NE(other.scalar("SELECT PasswordHash FROM TeacherLock").toText(), stored) << "each hash has its own salt";
}

TEST_F(TeacherLockTest, ANewPasswordReplacesTheOldAndRemovingTheLockOpensTheValues) {
    setTeacherPassword(db, "first");
    setTeacherPassword(db, "second");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM TeacherLock").toInt64(), 1);
    EXPECT_FALSE(teacherPasswordMatches(db, "first"));
    EXPECT_TRUE(teacherPasswordMatches(db, "second"));
    removeTeacherLock(db);
    EXPECT_FALSE(hasTeacherLock(db));
    EXPECT_TRUE(teacherPasswordMatches(db, "first"));
    removeTeacherLock(db);  // again, on a project without a lock
}

TEST_F(TeacherLockTest, AnEmptyPasswordIsRefusedAndLeavesTheProjectUnlocked) {
    EXPECT_THROW(setTeacherPassword(db, ""), std::invalid_argument);
    EXPECT_FALSE(hasTeacherLock(db));
}

}  // namespace
}  // namespace tarnwick
