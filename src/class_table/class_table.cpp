/*
 * Builds the class comparison. compareProjects reads the project files on the calling thread and
 * one more, then picks the scenario most projects started from and flags the projects that came
 * from another. classHeadings and classRow must give their columns in the same order under the
 * same conditions, because classRow pads unread projects to the headings' count and classTableCsv
 * lays the rows under those headings. Each cell carries text shown in the person's conventions,
 * plain CSV text and an optional number. classTrendChart and classIncomeChart lay each project's
 * series over the union of all their horizontal values.
 */
#include "class_table/class_table.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "base/day_number.h"
#include "base/numbers.h"
#include "base/translatable.h"

namespace tarnwick {
namespace {

// This count includes the calling thread: compareProjects starts kWorkers - 1 extra threads and
// runs the same loop itself.
constexpr int kWorkers = 2;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Shown and CSV text are the same, and there is no number.
ClassCell textCell(const std::string& text) { return {text, text, std::nullopt}; }
ClassCell emptyCell() { return {}; }

// Shown in the person's conventions, plain in the CSV.
ClassCell numberCell(const std::optional<double>& value, int decimals, const Conventions& conventions) {
    if (!value) return emptyCell();
    return {conventions.number(*value, decimals), fixedText(*value, decimals), *value};
}

// "$1,234.56" (or "€1 234,56") shown, "1234.56" in the CSV: the same cents.
ClassCell moneyCell(const std::optional<double>& value, const Conventions& conventions) {
    if (!value) return emptyCell();
    return {conventions.money(*value, 2), fixedText(*value, 2), *value};
}

// Stands where true values are wanted but the project's lock stays shut, so the column is kept.
ClassCell lockedCell() { return {"locked", "locked", std::nullopt}; }

// How a target's amount is written: a number of decimals, as money or not.
struct TargetAmount {
    int decimals;
    bool money;
    std::string in(double value, const Conventions& conventions) const {
        return money ? conventions.money(value, decimals) : conventions.number(value, decimals);
    }
};

// Years run take one decimal, index and income targets are dollars to the cent, and the rate of
// inbreeding takes three decimals.
constexpr TargetAmount kYears{1, false};
constexpr TargetAmount kDollars{2, true};
constexpr TargetAmount kPercent{3, false};

// A target's cell: "met", or how far the project is from it, sorted by the margin.
ClassCell targetCell(const std::optional<double>& value, double target, bool atMost, TargetAmount amount,
                     const Conventions& conventions) {
    if (!value) return emptyCell();
    // A margin of zero or more means the target is met; atMost flips the sign for a ceiling. For
    // example, a ceiling of 1.0 % against 1.25 gives -0.25, written "over by 0.250", and an index
    // target of 5.00 against 3.5 gives "short by $1.50".
    const double margin = atMost ? target - *value : *value - target;
    const auto text = [&](const Conventions& in) {
        return margin >= 0 ? std::string("met") : (atMost ? "over by " : "short by ") + amount.in(-margin, in);
    };
    // The shown text uses the person's conventions and the CSV text uses default conventions; the
    // margin is kept as the number.
    return {text(conventions), text(Conventions{}), margin};
}

// The scenario most projects come from, the first of those when several are as common.
std::optional<ScenarioRecord> commonScenario(const std::vector<ComparedProject>& projects) {
    std::map<std::string, int> counts;
    // Only projects with figures and a known origin are counted; a list with none of these gives
    // no scenario.
    for (const ComparedProject& project : projects)
        if (project.hasFigures() && project.origin) ++counts[project.origin->scenarioId];
    const ComparedProject* chosen = nullptr;
    int most = 0;
    for (const ComparedProject& project : projects)
        if (project.hasFigures() && project.origin && counts[project.origin->scenarioId] > most) {
            most = counts[project.origin->scenarioId];
            chosen = &project;
        }
    return chosen ? chosen->origin : std::nullopt;
}

void markOtherScenarios(ClassTable& table) {
    if (!table.scenario) return;
    const ScenarioRecord& scenario = *table.scenario;
    for (ComparedProject& project : table.projects) {
        // Projects without figures keep the problem they were read with.
        if (!project.hasFigures()) continue;
        if (!project.origin)
            project.problem =
                coreMessage(QT_TRANSLATE_NOOP("Core", "Not started from the scenario \"%1\" of the others."), {scenario.title});
        else if (project.origin->scenarioId != scenario.scenarioId)
            project.problem = coreMessage(QT_TRANSLATE_NOOP("Core", "Comes from another scenario, \"%1\", not from \"%2\" of the "
                                                            "others."),
                                          {project.origin->title, scenario.title});
    }
}

std::string noteOf(const ComparedProject& project) {
    // An unread project shows why it has no figures; a read one shows only the lock message, or
    // nothing.
    if (!project.hasFigures()) return project.problem;
    if (project.trueValuesLocked) return coreMessage(QT_TRANSLATE_NOOP("Core", "True values locked: the password does not open this project's lock."));
    return {};
}

// The values of a series of one project's chart by the chart's horizontal axis.
std::map<double, double> valuesOf(const ChartTable& chart, int series) {
    std::map<double, double> values;
    // A series the chart lacks gives an empty map rather than an out-of-range read.
    if (series >= static_cast<int>(chart.series.size())) return values;
    for (int row = 0; row < chart.rowCount(); ++row)
        if (const std::optional<double>& value = chart.series[at(series)].values[at(row)])
            values[chart.x[at(row)]] = *value;
    return values;
}

// A chart of one line per project and kind, on the years of all of them.
ChartTable overlay(const std::vector<std::pair<std::string, std::map<double, double>>>& lines, int decimals) {
    ChartTable chart;
    // A set sorts and merges the years. Lines with years 2001 and 2002 and with 2002 and 2003 give
    // rows 2001, 2002 and 2003; the first line's 2003 stays empty.
    std::set<double> years;
    for (const auto& line : lines)
        for (const auto& point : line.second) years.insert(point.first);
    chart.x.assign(years.begin(), years.end());
    for (const auto& [name, values] : lines) {
        // Every series sits on the left axis and is drawn; its values start empty for each row.
        ChartSeries series{name, std::vector<std::optional<double>>(years.size()), 0, true, decimals};
        for (int row = 0; row < chart.rowCount(); ++row)
            if (const auto found = values.find(chart.x[at(row)]); found != values.end())
                series.values[at(row)] = found->second;
        chart.series.push_back(std::move(series));
    }
    return chart;
}

}  // namespace

ClassTable compareProjects(const std::vector<std::string>& paths, const std::filesystem::path& scratch,
                           const TrueValueKey& key, const CompareHooks& hooks) {
    ClassTable table;
    table.trueValuesWanted = key.wanted;
    // Sizing the vector first lets each thread write only its own slot without the vector growing
    // under the other thread.
    table.projects.resize(paths.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<int> done = 0;
    const auto work = [&] {
        // Each next++ claims an index no other thread gets; the loop ends once a claim passes the
        // last path.
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            // Stopping is checked once per file, and files not yet read still get a row that says
            // why.
            if (hooks.stop.stop_requested()) {
                table.projects[i].path = paths[i];
                table.projects[i].problem = coreMessage(QT_TRANSLATE_NOOP("Core", "Not read: the comparison was stopped."));
            } else {
                // Each file gets its own scratch folder by index, so the two threads never share
                // one.
                table.projects[i] = readComparedProject(paths[i], scratch / std::to_string(i), key);
            }
            // The hook may be called from either thread, and the count follows the order in which
            // files finish.
            if (hooks.progress) hooks.progress(++done, static_cast<int>(paths.size()));
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int worker = 1; worker < kWorkers; ++worker) workers.emplace_back(work);
        work();
    }
    table.scenario = commonScenario(table.projects);
    markOtherScenarios(table);
    return table;
}

std::string projectLabel(const ComparedProject& project) {
    // An empty student name falls back to the file name, as it does when there is no origin.
    if (project.origin && !project.origin->studentName.empty()) return project.origin->studentName;
    return std::filesystem::path(project.path).filename().string();
}

std::vector<std::string> classHeadings(const ClassTable& table, const Conventions& conventions) {
    std::vector<std::string> headings{"Student", "File", "Note", "Date reached", "Years run", "Sheep on the farm",
                                      "Index trend, EBVs ($ a year)"};
    // Each optional column here needs a matching push under the same condition in classRow, or the
    // cells shift under the wrong headings.
    if (table.trueValuesWanted) headings.push_back("Index trend, true values ($ a year)");
    headings.insert(headings.end(), {"Rate of inbreeding (% per generation)", "Effective population size"});
    if (table.trueValuesWanted) headings.push_back("Realised accuracy of the index");
    headings.insert(headings.end(), {"Net farm income, last archived report ($)", "Mean net farm income ($)"});
    if (table.scenario) {
        const ScenarioTargets& targets = table.scenario->targets;
        // A target column is added only for a target the scenario sets, in the same order classRow
        // fills them.
        if (targets.years) headings.push_back("Target: " + std::to_string(*targets.years) + " years run");
        if (targets.indexTrendPerYear)
            headings.push_back("Target: index trend " + kDollars.in(*targets.indexTrendPerYear, conventions) +
                               " a year");
        if (targets.inbreedingPercentPerGeneration)
            headings.push_back("Target: inbreeding at most " +
                               kPercent.in(*targets.inbreedingPercentPerGeneration, conventions) +
                               " % per generation");
        if (targets.netFarmIncome)
            headings.push_back("Target: mean net farm income " + kDollars.in(*targets.netFarmIncome, conventions));
    }
    return headings;
}

std::vector<ClassCell> classRow(const ClassTable& table, const ComparedProject& project,
                                const Conventions& conventions) {
    // The default conventions are enough here, since only the number of headings is used.
    const std::size_t columns = classHeadings(table).size();
    const std::string file = std::filesystem::path(project.path).filename().string();
    const std::string student = project.origin ? project.origin->studentName : "";
    std::vector<ClassCell> row{textCell(student), textCell(file), textCell(noteOf(project))};
    // An unread project gets its three text cells and then empty cells up to the headings' count,
    // so CSV rows stay aligned.
    if (!project.hasFigures()) {
        row.resize(columns);
        return row;
    }
    const FarmFigures& figures = project.figures;
    // The CSV gets formatDate's text, and the day number is kept as the number.
    row.push_back(
        {conventions.date(project.dateReached), formatDate(project.dateReached), double(project.dateReached)});
    row.push_back(numberCell(project.yearsRun(), 1, conventions));
    row.push_back(numberCell(double(figures.sheepOnFarm), 0, conventions));
    row.push_back(moneyCell(figures.indexTrend, conventions));
    // A project whose lock stays shut still fills the column, with "locked" instead of a value.
    if (table.trueValuesWanted)
        row.push_back(project.trueValuesShown ? moneyCell(figures.trueIndexTrend, conventions) : lockedCell());
    row.push_back(numberCell(figures.inbreedingRate, 3, conventions));
    row.push_back(numberCell(figures.effectivePopulationSize, 0, conventions));
    if (table.trueValuesWanted)
        row.push_back(project.trueValuesShown ? numberCell(figures.realisedAccuracy, 3, conventions) : lockedCell());
    row.push_back(moneyCell(figures.income.last, conventions));
    row.push_back(moneyCell(figures.income.mean, conventions));
    if (table.scenario) {
        const ScenarioTargets& targets = table.scenario->targets;
        if (targets.years)
            row.push_back(targetCell(project.yearsRun(), *targets.years, false, kYears, conventions));
        if (targets.indexTrendPerYear)
            row.push_back(targetCell(figures.indexTrend, *targets.indexTrendPerYear, false, kDollars, conventions));
        if (targets.inbreedingPercentPerGeneration)
            row.push_back(targetCell(figures.inbreedingRate, *targets.inbreedingPercentPerGeneration, true, kPercent,
                                     conventions));
        if (targets.netFarmIncome)
            row.push_back(targetCell(figures.income.mean, *targets.netFarmIncome, false, kDollars, conventions));
    }
    return row;
}

CsvTable classTableCsv(const ClassTable& table) {
    CsvTable csv;
    // The CSV takes the plain text of every cell, so it does not depend on the person's
    // conventions.
    csv.headings = classHeadings(table);
    for (const ComparedProject& project : table.projects) {
        std::vector<std::string> cells;
        for (const ClassCell& cell : classRow(table, project)) cells.push_back(cell.csv);
        csv.rows.push_back(std::move(cells));
    }
    return csv;
}

ChartTable classTrendChart(const ClassTable& table) {
    std::vector<std::pair<std::string, std::map<double, double>>> lines;
    for (const ComparedProject& project : table.projects) {
        if (!project.hasFigures()) continue;
        const std::string label = projectLabel(project);
        // Series 0 of a project's index trend gives the EBV line, and series 1 gives the true
        // values only where they are shown.
        lines.emplace_back(label + " EBV", valuesOf(project.indexTrend, 0));
        if (project.trueValuesShown)
            lines.emplace_back(label + " true breeding value", valuesOf(project.indexTrend, 1));
    }
    ChartTable chart = overlay(lines, 3);
    chart.title = "Genetic trend of the selection index, every project";
    chart.xHeading = "Birth year";
    chart.yHeading = "Mean breeding value ($)";
    return chart;
}

ChartTable classIncomeChart(const ClassTable& table) {
    std::vector<std::pair<std::string, std::map<double, double>>> lines;
    for (const ComparedProject& project : table.projects) {
        if (!project.hasFigures()) continue;
        // The income series is found by its key, not its position; a project without one adds no
        // line.
        const auto income =
            std::find_if(project.income.series.begin(), project.income.series.end(),
                         [](const ChartSeries& series) { return series.key == series_key::NetFarmIncome; });
        if (income == project.income.series.end()) continue;
        lines.emplace_back(projectLabel(project),
                           valuesOf(project.income, static_cast<int>(income - project.income.series.begin())));
    }
    // Income takes no decimals, and each series is flagged as money for the currency symbol. The
    // rows are report day numbers, hence the Day axis.
    ChartTable chart = overlay(lines, 0);
    for (ChartSeries& series : chart.series) series.money = true;
    chart.title = "Net farm income, every project";
    chart.xHeading = "Date of the report";
    chart.xKind = ChartAxisKind::Day;
    chart.yHeading = "Net farm income ($)";
    return chart;
}

}  // namespace tarnwick
