// Set-up shared by the benchmark programs; none of it runs inside a timed loop.
#pragma once
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "session/session.h"

namespace tarnwick::bench {

// Messages and questions go nowhere; a benchmark has no one to answer them.
class SilentUi : public Ui {
public:
    Answer message(const std::string&, Icon, Buttons, std::string_view) override { return Answer::Ok; }
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}
};

// A temporary directory of this process, created if missing: "<prefix>-<process id>".
inline std::filesystem::path freshDirectory(const std::string& prefix) {
    const auto dir = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A session with a silent Ui in its own temporary directory; at the end the project
// database is closed and the directory removed with everything in it.
struct BenchSession {
    BenchSession(const std::string& directoryPrefix, std::uint64_t seed)
        : dir(freshDirectory(directoryPrefix)), session(ui, dir, seed) {}
    ~BenchSession() {
        session.projectDb.Close();
        std::filesystem::remove_all(dir);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    std::filesystem::path dir;
    SilentUi ui;
    Session session;
};

// Opens a new working copy as the project database, with the tables, the ProjectVariables row
// that projectVariablesInsert adds and the default data.
inline void makeDefaultProject(Session& session, std::string_view projectVariablesInsert,
                               const std::vector<Value>& projectVariables = {}) {
    session.projectDb = Database::CreateDatabase(session.paths.workingCopyPath);
    createTables(session.projectDb);
    session.projectDb.Execute(projectVariablesInsert, projectVariables);
    insertDefaultData(session.projectDb, session.state.numTraits);
}

inline void loadDefaultGeneticModel(Session& session) {
    if (LoadGeneticParameters(session) != 0) throw std::runtime_error("the default model did not load");
}

// The process's peak resident memory so far, in MiB.
inline double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace tarnwick::bench
