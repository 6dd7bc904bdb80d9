#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "evaluation/evaluation_fixture.h"
#include "session/project_variables.h"

namespace tarnwick::testing {

// A small class: three projects from the default founders run for different numbers of
// periods with different seeds, archiving their reports, saved once per test program.
inline const std::vector<std::string>& classProjectFiles() {
    static const std::vector<std::string> files = [] {
        static TestDir dir;
        std::vector<std::string> made;
        for (const auto& [seed, periods] : {std::pair{11, 20}, std::pair{12, 15}, std::pair{13, 25}}) {
            SimulatedFarm farm(static_cast<std::uint64_t>(seed));
            farm.session.state.archiveReports = true;
            saveProjectVariables(farm.session);
            if (!farm.loaded || !farm.run(periods)) throw std::runtime_error("a class project did not simulate");
            const std::string file = dir.file("student" + std::to_string(seed) + ".mdb");
            farm.session.projectDb.backupTo(file);
            made.push_back(file);
        }
        return made;
    }();
    return files;
}

}  // namespace tarnwick::testing
