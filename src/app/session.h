#pragma once
#include <cstdint>
#include <filesystem>

#include "app/app_paths.h"
#include "app/debug_log.h"
#include "app/project_state.h"
#include "app/working_copy_lock.h"
#include "base/ui.h"
#include "db/database.h"
#include "genetics/genetic_parameters.h"
#include "genetics/random_source.h"

namespace tarnwick {

// Everything the running program holds for its one project: what would otherwise be
// process-wide state. Every core operation takes the session by reference.
class Session {
public:
    Session(Ui& ui, std::filesystem::path appDir, std::uint64_t seed)
        : ui(ui), paths(std::move(appDir)), random(seed) {}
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
