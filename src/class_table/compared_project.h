#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "breeding_views/farm_figures.h"
#include "breeding_views/flock_history.h"
#include "breeding_views/trend_charts.h"
#include "classroom/scenario_record.h"
#include "evaluation/evaluation.h"

namespace tarnwick {

// A project's evaluation with the history its charts draw, as a window keeps it.
struct EvaluatedProject {
    Evaluation evaluation;
    FlockHistory history;
};

// Whether a teacher asked for the true values, with the password to open the projects' locks.
// A project without a lock opens to any password.
struct TrueValueKey {
    bool wanted = false;
    std::string password;
};

// One project of the class, read for comparison: its figures, or why it has none.
struct ComparedProject {
    std::string path;
    // Why the project gives no figures (not a project, damaged, in use, another scenario);
    // empty when it gives them.
    std::string problem;
    std::optional<ScenarioRecord> origin;  // the scenario it comes from and the student's name
    int startDate = 0;
    int dateReached = 0;
    // The true values were asked for and the project's lock let them be shown.
    bool trueValuesShown = false;
    // They were asked for, and the password given does not open this project's lock.
    bool trueValuesLocked = false;
    FarmFigures figures;
    ChartTable indexTrend;  // the genetic trend of the index of all flocks, as Trends draws it
    ChartTable income;      // the flock and the net farm income, as Trends draws them
    // The whole evaluation, when asked for (a second project in the Trends window).
    std::shared_ptr<EvaluatedProject> evaluated;

    bool hasFigures() const { return problem.empty(); }
    double yearsRun() const { return (dateReached - startDate) / 365.0; }
};

// Reads the project at path without changing it: a copy is opened and checked in workFolder (made
// for this read and removed after it), as the program opens a project, then evaluated.
// Nothing here throws for what a file holds: a file that is not a project, is damaged or is in
// use by another program comes back with its problem.
ComparedProject readComparedProject(const std::string& path, const std::filesystem::path& workFolder,
                                    const TrueValueKey& key, bool keepEvaluation = false);

}  // namespace tarnwick
