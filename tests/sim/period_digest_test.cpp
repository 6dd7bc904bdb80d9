// Seeded farms run period by period must leave exactly the rows, project state, messages and
// debugging output recorded in data/period_digests.txt. Any change of the model's numbers, of
// the order of its random draws or of what a period writes shows up here as the first table
// that differs. After a deliberate change of the model, record the digests again with
// TARNWICK_RECORD_DIGESTS=1 and say why in the commit. The same periods run as one run of
// several periods (the flock held in memory, written to the file once, at its end) must leave
// the same digests.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "flock_views/matings.h"
#include "flock_views/sell_buy.h"
#include "project_digest.h"
#include "scenario_farm.h"
#include "sim/period_run.h"
#include "sim/run_of_periods.h"

namespace tarnwick::testing {
namespace {

using BetweenPeriods = std::function<void(ScenarioFarm&, int period)>;

struct Scenario {
    std::string name;
    std::uint64_t seed;
    int startYear;
    FlockSizes founders;
    FarmSwitches switches;
    int periods;
    BetweenPeriods beforePeriod;  // may be empty
};

std::vector<std::int32_t> ids(const EntryList& entries, const std::function<bool(const ListEntry&, int)>& take) {
    std::vector<std::int32_t> chosen;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (take(entries[i], static_cast<int>(i))) chosen.push_back(entries[i].sheepID);
    return chosen;
}

EntryList entriesOf(const EntryList& entries, const std::vector<std::int32_t>& sheep) {
    EntryList chosen;
    for (const ListEntry& entry : entries)
        if (std::find(sheep.begin(), sheep.end(), entry.sheepID) != sheep.end()) chosen.push_back(entry);
    return chosen;
}

// Takes some crossbred ewes from their rams and gives them to the Suffolk rams.
void mateSuffolkRams(ScenarioFarm& farm) {
    const std::vector<std::int32_t> crossbreds =
        ids(loadEwesWithMate(farm.session), [](const ListEntry& e, int i) { return e.flockID >= kF2 && i % 3 == 0; });
    clearMates(farm.session, crossbreds);
    const std::vector<std::int32_t> suffolks =
        ids(loadMatingRams(farm.session), [](const ListEntry& e, int) { return e.flockID == kSuffolk; });
    std::size_t next = 0;
    for (const std::int32_t ram : suffolks) {
        std::vector<std::int32_t> ewes;
        for (; next < crossbreds.size() && ewes.size() < 12; ++next) ewes.push_back(crossbreds[next]);
        mateEwes(farm.session, ram, ewes);
    }
}

// Sells every third ram lamb and every tenth ewe on offer; every third period buys two sheep.
void trade(ScenarioFarm& farm, int period) {
    if (period < 2) return;
    Session& session = farm.session;
    const EntryList rams = loadRamsForSale(session);
    sellSheep(session, kSexRam,
              entriesOf(rams, ids(rams, [](const ListEntry& e, int i) { return e.status == "L" && i % 3 == 0; })));
    const EntryList ewes = loadEwesForSale(session);
    sellSheep(session, kSexEwe, entriesOf(ewes, ids(ewes, [](const ListEntry&, int i) { return i % 10 == 9; })));
    if (period % 3 == 0) buySheep(session, "2", (period / 3) % static_cast<int>(kBuyChoices.size()));
}

std::vector<Scenario> scenarios() {
    FlockSizes defaultFarm{};
    defaultFarm[kRams] = {1, 1};
    defaultFarm[kEwes] = {10, 10};
    FlockSizes tradingFarm{};
    tradingFarm[kRams] = {2, 2};
    tradingFarm[kEwes] = {24, 24};
    tradingFarm[kEweLambs] = {6, 6};
    return {
        {"default-farm", 2024, 2001, defaultFarm, {true, true, true}, 40, {}},
        {"five-flocks-auto-mate", 7, 2000, fiveFlocks(2, 20, 2, 4, 2), {true, true, true}, 24,
         [](ScenarioFarm& farm, int period) {
             if (period == 3 || period == 9) mateSuffolkRams(farm);
         }},
        {"five-flocks-by-hand", 11, 2003, fiveFlocks(2, 20, 2, 4, 2), {true, false, false}, 24,
         [](ScenarioFarm& farm, int period) {
             if (period == 4) farm.session.state.autoMate = false;
             if (period == 4) mateSuffolkRams(farm);
             if (period == 12) farm.setSwitches({false, true, false});
         }},
        {"trading-farm", 99, 2002, tradingFarm, {true, false, true}, 30, trade},
    };
}

std::string messagesDigest(const ScriptedUi& ui, std::size_t from) {
    Fingerprint print;
    for (std::size_t i = from; i < ui.messages.size(); ++i) {
        print.add(ui.messages[i].text);
        print.addNumber(static_cast<std::uint64_t>(ui.messages[i].icon));
    }
    print.addNumber(ui.messages.size() - from);
    return print.hex();
}

std::string stateDigest(const ProjectState& state) {
    Fingerprint print;
    print.addNumber(static_cast<std::uint64_t>(state.curDate));
    print.addNumber(static_cast<std::uint64_t>(state.curSheepID));
    print.addNumber(state.reportsAvailable ? 1 : 0);
    return print.hex();
}

std::string fileDigest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    Fingerprint print;
    print.add(content.str());
    return print.hex();
}

// One line per table, state and messages after every period (period 0: the new project), and
// the debugging output at the end: "scenario period what digest". With asOneRun the periods
// are one run on the flock held in memory (handed back to the project before the operations
// between periods), and only the new project and the file the run wrote at its end are recorded.
std::vector<std::string> runScenario(const Scenario& scenario, bool asOneRun, int periods) {
    ScenarioFarm farm(scenario.seed, scenario.startYear, scenario.founders, scenario.switches);
    EXPECT_TRUE(farm.loaded);
    const std::string debugFile = (farm.dir.path() / "sheep_info.txt").string();
    farm.session.debug.open(debugFile);
    std::vector<std::string> lines;
    const auto record = [&](int period, std::size_t firstMessage) {
        const std::string prefix = scenario.name + " " + std::to_string(period) + " ";
        for (const auto& [table, digest] : projectDigest(farm.session.projectDb))
            lines.push_back(prefix + table + " " + digest);
        lines.push_back(prefix + "state " + stateDigest(farm.session.state));
        lines.push_back(prefix + "messages " + messagesDigest(farm.ui, firstMessage));
    };
    record(0, 0);
    std::optional<RunOfPeriods> run;
    if (asOneRun) run.emplace(farm.session, 0);
    std::size_t firstMessage = 0;
    for (int period = 1; period <= periods; ++period) {
        firstMessage = farm.ui.messages.size();
        if (scenario.beforePeriod) {
            if (run) run->releaseFlock();
            scenario.beforePeriod(farm, period);
        }
        EXPECT_EQ(simulateOnePeriod(farm.session, run ? &*run : nullptr), RunOutcome::Completed)
            << scenario.name << " " << period;
        if (run) run->periodCompleted();
        if (!run) record(period, firstMessage);
    }
    if (run) {
        EXPECT_TRUE(run->finish());
        EXPECT_FALSE(farm.session.projectDb.inTransaction());
        farm.session.projectDb.Close();
        farm.session.projectDb = Database::OpenDatabase(farm.session.paths.workingCopyPath);
        record(periods, firstMessage);
    }
    farm.session.debug.close();
    lines.push_back(scenario.name + " end debug " + fileDigest(debugFile));
    return lines;
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

const std::string kDigestFile = std::string(TARNWICK_SIM_TEST_DATA) + "/period_digests.txt";

std::vector<std::string> runScenarios(bool asOneRun) {
    std::vector<std::string> lines;
    for (const Scenario& scenario : scenarios()) {
        const std::vector<std::string> scenarioLines = runScenario(scenario, asOneRun, scenario.periods);
        lines.insert(lines.end(), scenarioLines.begin(), scenarioLines.end());
    }
    return lines;
}

// The recorded lines of the new project, of the last period and of the debugging output: what
// a run that writes only at its end can be compared with.
std::vector<std::string> firstAndLast(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const Scenario& scenario : scenarios())
        for (const std::string& line : lines)
            if (line.starts_with(scenario.name + " 0 ") ||
                line.starts_with(scenario.name + " " + std::to_string(scenario.periods) + " ") ||
                line.starts_with(scenario.name + " end "))
                kept.push_back(line);
    return kept;
}

void expectRecorded(const std::vector<std::string>& lines, bool firstAndLastOnly = false) {
    const std::vector<std::string> recorded =
        firstAndLastOnly ? firstAndLast(readLines(kDigestFile)) : readLines(kDigestFile);
    ASSERT_FALSE(recorded.empty()) << kDigestFile;
    for (std::size_t i = 0; i < std::min(lines.size(), recorded.size()); ++i)
        ASSERT_EQ(lines[i], recorded[i]) << "the first difference, at line " << i + 1;
    EXPECT_EQ(lines.size(), recorded.size());
}

TEST(PeriodDigestTest, SeededFarmsLeaveExactlyTheRecordedProjects) {
    const std::vector<std::string> lines = runScenarios(false);
    if (std::getenv("TARNWICK_RECORD_DIGESTS")) {
        std::ofstream out(kDigestFile);
        out << "# scenario period table-or-state digest; written by period_digest_test\n";
        for (const std::string& line : lines) out << line << '\n';
        GTEST_SKIP() << "recorded " << lines.size() << " digests in " << kDigestFile;
    }
    expectRecorded(lines);
}

// The periods of each scenario as one run: every period works on the flock the period before it
// left in memory, and the file written at the end holds the last period's rows.
TEST(PeriodDigestTest, OneRunOfAllThePeriodsLeavesTheRecordedProjects) { expectRecorded(runScenarios(true), true); }

// Forty periods of each scenario, as forty periods on their own and as one run in memory, end
// in the same tables, state, messages and debugging output.
TEST(PeriodDigestTest, FortyPeriodsInMemoryLeaveWhatFortySinglePeriodsLeave) {
    constexpr int kPeriods = 40;
    for (const Scenario& scenario : scenarios()) {
        SCOPED_TRACE(scenario.name);
        const std::vector<std::string> single = runScenario(scenario, false, kPeriods);
        const std::vector<std::string> inMemory = runScenario(scenario, true, kPeriods);
        const std::string last = scenario.name + " " + std::to_string(kPeriods) + " ";
        std::vector<std::string> singleEnd;
        for (const std::string& line : single)
            if (line.starts_with(last) || line.starts_with(scenario.name + " end ")) singleEnd.push_back(line);
        std::vector<std::string> inMemoryEnd;
        for (const std::string& line : inMemory)
            if (line.starts_with(last) || line.starts_with(scenario.name + " end ")) inMemoryEnd.push_back(line);
        ASSERT_GT(singleEnd.size(), 10u);
        EXPECT_EQ(inMemoryEnd, singleEnd);
    }
}

}  // namespace
}  // namespace tarnwick::testing
