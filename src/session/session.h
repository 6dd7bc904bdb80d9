#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/conventions.h"
#include "base/ui.h"
#include "db/database.h"
#include "genetic_model/genetic_parameters.h"
#include "genetic_model/random_source.h"
#include "session/app_paths.h"
#include "session/debug_log.h"
#include "session/project_lock.h"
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
    ProjectLock projectLock;  // of the project file, while it is open or saved by this session
    // Set by the command-line tool: a question a person would answer in a window is a refusal.
    bool commandLine = false;
    // Set by a command that only reads the project file (the replicates, each in a session of
    // its own at once): its opens take no lock of the file.
    bool readsOnly = false;
    // The person's way of writing dates and amounts, and the units a new project starts with:
    // set by the front end from its settings.
    Conventions conventions;
    UnitSystem newProjectUnits = UnitSystem::Imperial;
    // Units for this session's output only (the command line's --units); never stored.
    std::optional<UnitSystem> unitsOverride;
    // The units figures are shown in: the override, else the project's.
    Units units() const { return unitsOverride ? Units{*unitsOverride} : state.units; }
    GeneticParameters genetics;
    RandomSource random;
    DebugLog debug;
};

}  // namespace tarnwick
