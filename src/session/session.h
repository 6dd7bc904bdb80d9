#pragma once
#include <cstdint>
#include <filesystem>

#include "base/ui.h"
#include "db/database.h"
#include "genetic_model/genetic_parameters.h"
#include "genetic_model/random_source.h"
#include "session/app_paths.h"
#include "session/debug_log.h"
#include "session/project_state.h"
#include "session/working_copy_lock.h"

namespace tarnwick {

// Everything the running program holds for its one project: what would otherwise be
// process-wide state. Every core operation takes the session by reference.
class Session {
public:
    Session(Ui& ui, std::filesystem::path appDir, std::uint64_t seed)
        : ui(ui), paths(std::move(appDir)), random(seed) {}
    Session(Ui& ui, AppPaths paths, std::uint64_t seed) : ui(ui), paths(std::move(paths)), random(seed) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Ui& ui;
    AppPaths paths;
    ProjectState state;
    Database projectDb;  // the working copy while a project is open
    WorkingCopyLock workingCopyLock;
    GeneticParameters genetics;
    RandomSource random;
    DebugLog debug;
};

}  // namespace tarnwick
