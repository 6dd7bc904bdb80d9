#pragma once
#include <string>

#include "db/database.h"

namespace tarnwick {

// A private copy of a project file, made before the open project is given up, in which the
// file can be checked without ever being written. The journal or write-ahead log another
// database program left beside the file comes along, so that SQLite rolls back or completes
// that program's last write in the copy. The copy and its side files go when this does.
class StagedCopy {
public:
    // The copy of this process lies beside the working copy, its name ending in the process
    // id; copies of processes that have ended (killed while opening) are removed.
    explicit StagedCopy(const std::string& workingCopyPath);
    ~StagedCopy();
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    // Copies the file and its side files byte for byte. Throws std::filesystem::filesystem_error.
    void copyFrom(const std::string& source);
    // Opens the copy for reading and writing, in the rollback journal mode. Throws DbError.
    Database& open();
    // The first problem SQLite's quick check finds, or the empty text when there is none, in
    // which case every index has been rebuilt. Throws DbError when the check or the rebuild
    // cannot run.
    std::string firstProblem();
    Database& database() { return db_; }

private:
    void removeFiles();

    std::string path_;
    Database db_;
};

}  // namespace tarnwick
