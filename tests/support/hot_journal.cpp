/*
 * Makes the journal a crashed writer leaves, by forking a child that writes inside an open
 * transaction and exits at once; the parent waits and reports whether the journal exists.
 */
#include "support/hot_journal.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "db/database.h"

namespace tarnwick::testing {

bool leaveHotJournal(const std::string& path, const std::vector<std::string>& statements) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        Database db = Database::OpenDatabase(path);
        db.ExecuteScript("PRAGMA cache_size = 1");
        Transaction tx(db);
        for (const std::string& statement : statements) db.Execute(statement);
        // _exit skips destructors, so the transaction is never rolled back.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::filesystem::exists(path + "-journal");
}

}  // namespace tarnwick::testing
