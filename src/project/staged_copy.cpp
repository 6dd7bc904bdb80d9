#include "project/staged_copy.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/file_places.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 3> kSideFileSuffixes = {"-journal", "-wal", "-shm"};

constexpr const char* kStagingInfix = ".opening-";

bool processEnded(const std::string& pidText) {
    char* end = nullptr;
    const long pid = std::strtol(pidText.c_str(), &end, 10);
    return *end == '\0' && processIsGone(static_cast<pid_t>(pid));
}

void removeCopiesOfEndedProcesses(const std::string& workingCopyPath) {
    const fs::path workingCopy(workingCopyPath);
    const std::string prefix = workingCopy.filename().string() + kStagingInfix;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(workingCopy.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string pid = name.substr(prefix.size());
        if (const auto dash = pid.find('-'); dash != std::string::npos) pid.resize(dash);  // a side file
        std::error_code ignored;
        if (processEnded(pid)) fs::remove(entry.path(), ignored);
    }
}

}  // namespace

StagedCopy::StagedCopy(const std::string& workingCopyPath)
    : path_(workingCopyPath + kStagingInfix + std::to_string(::getpid())) {
    removeCopiesOfEndedProcesses(workingCopyPath);
    removeFiles();
}

StagedCopy::~StagedCopy() {
    db_.Close();
    removeFiles();
}

void StagedCopy::removeFiles() {
    std::error_code ignored;
    fs::remove(path_, ignored);
    for (const char* suffix : kSideFileSuffixes) fs::remove(path_ + suffix, ignored);
}

// The shared-memory index of a write-ahead log is rebuilt from the log; it is never copied.
void StagedCopy::copyFrom(const std::string& source) {
    removeFiles();
    fs::copy_file(source, path_);
    for (const char* suffix : {"-journal", "-wal"}) {
        std::error_code ec;
        if (fs::is_regular_file(source + suffix, ec) && fs::file_size(source + suffix, ec) > 0 && !ec)
            fs::copy_file(source + suffix, path_ + suffix);
    }
}

Database& StagedCopy::open() {
    db_ = Database::OpenDatabase(path_);
    // A file another program left in write-ahead mode: its log is folded in here, and the
    // working copy keeps no side files but the journal.
    db_.ExecuteScript("PRAGMA journal_mode = DELETE");
    return db_;
}

// The quick check does not look inside indexes; a damaged one is rebuilt from its table here,
// so that the working copy and every later save hold sound indexes.
std::string StagedCopy::firstProblem() {
    const std::string verdict = db_.scalar("PRAGMA quick_check(1)").toText();
    if (verdict != "ok") return verdict;
    db_.ExecuteScript("REINDEX");
    return {};
}

}  // namespace tarnwick
