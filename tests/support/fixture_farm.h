#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "evaluation/evaluation_fixture.h"
#include "session/project_variables.h"

namespace tarnwick::testing {

// A farm 40 periods (eight years) into the simulation from the default founders, with
// auto-mating and the archiving of sheep and reports on: what a class reaches in a term.
// Built once per test program and kept as a project file, so that each test opens a copy.
inline const std::string& fortyPeriodFarmFile() {
    static const std::string path = [] {
        static SimulatedFarm farm(20170);
        farm.session.state.archiveReports = true;
        saveProjectVariables(farm.session);
        if (!farm.loaded || !farm.run(40)) throw std::runtime_error("the fixture farm did not simulate");
        const std::filesystem::path file = farm.dir.path() / "fixture_farm.mdb";
        farm.session.projectDb.backupTo(file);
        return file.string();
    }();
    return path;
}

}  // namespace tarnwick::testing
