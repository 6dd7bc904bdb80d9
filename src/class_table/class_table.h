#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/conventions.h"
#include "base/csv.h"
#include "breeding_views/trend_charts.h"
#include "class_table/compared_project.h"

// The class table: one line per project a class ran, with the figures of its Trends window
// side by side, checked against the targets of the scenario the class started from.
namespace tarnwick {

struct CompareHooks {
    std::function<void(int done, int total)> progress;  // called on a worker thread
    std::stop_token stop;
};

struct ClassTable {
    std::vector<ComparedProject> projects;  // in the order named
    // The scenario most of the projects come from; a project from another gets a line saying so.
    std::optional<ScenarioRecord> scenario;
    bool trueValuesWanted = false;
};

// Reads every project (two at a time, each in a folder of its own under scratch, which must
// exist) and marks those that come from another scenario. A file that gives no figures never
// stops the others. Stopped early, the projects not read yet say so.
ClassTable compareProjects(const std::vector<std::string>& paths, const std::filesystem::path& scratch,
                           const TrueValueKey& key, const CompareHooks& hooks = {});

// The student's name, or the file's name without its folder when the project has none.
std::string projectLabel(const ComparedProject& project);

// One cell of the table: as the window shows it, as the CSV holds it (plain numbers), and the
// number it sorts by (none: text order).
struct ClassCell {
    std::string text;
    std::string csv;
    std::optional<double> sortValue;
};

// The columns: the student, the file and the note of what is amiss first, the true values'
// only when they were asked for, a target's only when the scenario sets it. A target's amount
// and the shown cells follow the conventions; the CSV keeps the plain machine form.
std::vector<std::string> classHeadings(const ClassTable& table, const Conventions& conventions = {});
std::vector<ClassCell> classRow(const ClassTable& table, const ComparedProject& project,
                                const Conventions& conventions = {});
CsvTable classTableCsv(const ClassTable& table);

// Every project's genetic trend of the index on one chart, by birth year (the true values'
// too where they are shown), and every project's net farm income by the year of its report.
ChartTable classTrendChart(const ClassTable& table);
ChartTable classIncomeChart(const ClassTable& table);

}  // namespace tarnwick
