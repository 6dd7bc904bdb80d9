// The annual report of a 20,000-sheep farm: composing the text, writing the report file, and
// showing a full archive of such reports in metric.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "base/day_number.h"
#include "bench_support.h"
#include "report/annual_report.h"
#include "report/shown_report.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

// The four groups add up to the 20,000 sheep of the farm: 500 + 9,000 + 6,000 + 4,500.
constexpr int kRams = 500;
constexpr int kEwes = 9000;
constexpr int kLambs = 6000;
constexpr int kGone = 4500;  // died, culled or sold within the last two years

// Inserts one sheep into Rams or Ewes with fixed phenotypes and a flock drawn from 1 to 5, so each
// call advances the shared generator. TrueWeaningWeight is 60.5 only when the weight is over 60,
// otherwise null.
void addSheep(Database& db, const char* table, int id, const char* status, int birth, Value exit, int weight,
              int dam, std::mt19937& random) {
    std::uniform_int_distribution<int> flock(1, 5);
    db.Execute(std::string("INSERT INTO ") + table +
                   " (SheepID, FlockID, Status, Birthdate, ExitDate, currentWeight, TrueWeaningWeight, "
                   "pheWeaningWeight, pheYearlingWeight, pheFleeceWeight, DamID) VALUES (?, ?, ?, ?, ?, ?, ?, 62, 125, 7.2, ?)",
               {id, flock(random), status, birth, exit, weight, weight > 60 ? Value(60.5) : Value(), dam});
}

void addFlock(Database& db, int today) {
    // The fixed seed makes every BenchFarm the same farm, so runs stay comparable.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> adultAge(400, 2000), lambAge(1, 210), goneAge(20, 700), weight(30, 140);
    Transaction transaction(db);
    int id = 1;
    // IDs run on without gaps: rams take 1–500, ewes 501–9500, lambs 9501–15500 and the gone sheep
    // 15501–20000.
    for (int i = 0; i < kRams; ++i) addSheep(db, "Rams", id++, "A", today - adultAge(random), {}, 240, 0, random);
    const int firstEwe = id;
    for (int i = 0; i < kEwes; ++i) {
        addSheep(db, "Ewes", id, "A", today - adultAge(random), {}, 150, 0, random);
        // LastLambed falls 1–210 days back and LastLambed2 a further 200 days before that, so the
        // second is always the earlier of the two.
        db.Execute("UPDATE Ewes SET LastLambed = ?, LastLambed2 = ? WHERE SheepID = ?",
                   {today - lambAge(random), today - 200 - lambAge(random), id++});
    }
    // Odd i goes to Rams and even i to Ewes. Since 6,000 is less than 9,000, each lamb gets a
    // distinct dam among the first 6,000 ewes.
    for (int i = 0; i < kLambs; ++i)
        addSheep(db, i % 2 ? "Rams" : "Ewes", id++, "L", today - lambAge(random), {}, weight(random),
                 firstEwe + i % kEwes, random);
    for (int i = 0; i < kGone; ++i) {
        const int exit = today - goneAge(random);
        // Statuses cycle D, C, S by i % 3. Birth is placed 1–210 days before the exit date.
        addSheep(db, i % 2 ? "Rams" : "Ewes", id++, i % 3 == 0 ? "D" : i % 3 == 1 ? "C" : "S",
                 exit - lambAge(random), exit, weight(random), firstEwe + i % kEwes, random);
    }
    transaction.commit();
}

struct BenchFarm : BenchSession {
    BenchFarm() : BenchSession("tarnwick-report-bench", 1) {
        // The same day is set in memory and in the ProjectVariables row.
        const int today = dayNumber(2006, 3, 15);
        session.state.curDate = today;
        makeDefaultProject(session, "INSERT INTO ProjectVariables (curDate, curSheepID) VALUES (?, 1)", {today});
        addFlock(session.projectDb, today);
    }
};

void BM_ComposeReport(benchmark::State& state) {
    BenchFarm farm;
    for (auto _ : state) benchmark::DoNotOptimize(composeAnnualReport(farm.session));
}

void BM_WriteReportFile(benchmark::State& state) {
    BenchFarm farm;
    for (auto _ : state) benchmark::DoNotOptimize(WriteAnnualReport(farm.session));
}

// An archive of a hundred years' reports of the farm shown in metric with a decimal comma, as
// Export Report Archive writes it.
void BM_ShowFullArchiveInMetric(benchmark::State& state) {
    BenchFarm farm;
    // The report is composed once outside the loop, so only the hundred showings of one text are
    // timed.
    const std::string report = composeAnnualReport(farm.session).text;
    Conventions conventions;
    conventions.dateOrder = DateOrder::DayFirst;
    conventions.decimalPoint = ',';
    for (auto _ : state)
        for (int year = 0; year < 100; ++year)
            benchmark::DoNotOptimize(shownReport(report, Units{UnitSystem::Metric}, conventions));
}

BENCHMARK(BM_ComposeReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowFullArchiveInMetric)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteReportFile)->Unit(benchmark::kMillisecond);

}  // namespace
