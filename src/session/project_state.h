#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/units.h"
#include "session/file_fingerprint.h"

namespace tarnwick {

// Founder flock sizes by kind (rows) and FlockID 1 to 7 (columns 0 to 6).
enum FlockKind { kRams = 0, kEwes = 1, kRamLambs = 2, kEweLambs = 3 };
using FlockSizes = std::array<std::array<int, 7>, 4>;

// The open project's state held in memory; written to ProjectVariables by saveProjectVariables.
struct ProjectState {
    std::int32_t curSheepID = 1;
    int curDate = 0;    // day number
    int startDate = 0;  // day number, 1 January of the start year
    bool autoMate = false;
    bool archiveSheep = true;
    bool archiveReports = true;
    int numTraits = 7;
    bool reportsAvailable = false;
    // How the project shows weights, areas and prices; kept in its ProjectSettings table.
    Units units;
    std::string projectFileName;  // empty until the project is saved
    // The project file as it was opened or last saved, to tell whether another program has
    // written it since.
    std::optional<FileFingerprint> projectFileFingerprint;
    // Opened while another program held it, or while its lock could not be written: it may be
    // looked at, never saved over. readOnlyBecause says why, in words that follow "because".
    bool readOnly = false;
    std::string readOnlyBecause;
    // Whether the genetic model loaded whole; a project without it is never simulated or saved.
    bool modelComplete = true;
    bool openTutorial = false;
    FlockSizes startFlockSizes{};
};

}  // namespace tarnwick
