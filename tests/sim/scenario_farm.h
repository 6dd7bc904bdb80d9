// Seeded farms that run many periods the way a class would: new projects with chosen founder
// flocks, the switches of the main window, and the views' own operations between periods.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/day_number.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "session/session.h"
#include "support/scripted_ui.h"
#include "support/session_fixture.h"
#include "support/test_dir.h"

namespace tarnwick::testing {

struct FarmSwitches {
    bool autoMate = true;
    bool archiveSheep = true;
    bool archiveReports = true;
};

class ScenarioFarm {
public:
    ScenarioFarm(std::uint64_t seed, int startYear, const FlockSizes& founders, FarmSwitches switches)
        : session(ui, dir.path(), seed) {
        createTestProject(session, 0);
        loaded = LoadGeneticParameters(session) == 0;
        ProjectState& state = session.state;
        state.startDate = state.curDate = dayNumber(startYear, 1, 1);
        state.startFlockSizes = founders;
        setSwitches(switches);
        saveProjectVariables(session);
        UpdateReportsAvailable(state);
        FounderFlocks(session);
    }

    void setSwitches(FarmSwitches switches) {
        session.state.autoMate = switches.autoMate;
        session.state.archiveSheep = switches.archiveSheep;
        session.state.archiveReports = switches.archiveReports;
    }

    int count(const std::string& sql) { return session.projectDb.scalar(sql).toInt(); }

    TestDir dir;
    ScriptedUi ui;
    Session session;
    bool loaded = false;
};

// Founders of the given kind in flocks 1 to 5 (and Suffolk rams when asked).
inline FlockSizes fiveFlocks(int rams, int ewes, int ramLambs, int eweLambs, int suffolkRams = 0) {
    FlockSizes sizes{};
    for (int flock = kDorset; flock <= kF3; ++flock) {
        sizes[kRams][flock - 1] = rams;
        sizes[kEwes][flock - 1] = ewes;
        sizes[kRamLambs][flock - 1] = ramLambs;
        sizes[kEweLambs][flock - 1] = eweLambs;
    }
    sizes[kRams][kSuffolk - 1] = suffolkRams;
    return sizes;
}

}  // namespace tarnwick::testing
