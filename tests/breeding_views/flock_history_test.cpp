/*
 * Runs simulated farms period by period and checks readFlockHistory against the project database.
 * Its census must match the rams, ewes and lambs actually held at each period end. Its notes must
 * report what the project no longer holds: reports never archived, an erased sheep archive, and
 * counts too low before a date. analysisOf and flockNow read the database directly, so expected
 * values do not pass through the code under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "breeding_views/flock_history.h"
#include "flock_views/sell_buy.h"
#include "flock_views/side_bar.h"
#include "evaluation/evaluation_fixture.h"
#include "report/report_archive.h"

namespace tarnwick::testing {
namespace {

const std::vector<std::pair<int, FlockLimits>> kSmallFlocks = {{1, {3, 6, 20, 8}}, {2, {3, 6, 20, 8}}};

// Throws with the analysis's problem text on failure, so the test stops with the reason instead of
// reading an empty optional.
PedigreeAnalysis analysisOf(SimulatedFarm& farm) {
    Outcome<PedigreeAnalysis> analysis = analyseProjectPedigree(farm.session.projectDb);
    if (!analysis.result) throw std::runtime_error(analysis.problem);
    return std::move(*analysis.result);
}

// Matches a fixed part of a note anywhere in it, so a note whose numbers vary can still be found.
bool hasNote(const FlockHistory& history, const std::string& words) {
    return std::any_of(history.notes.begin(), history.notes.end(),
                       [&](const std::string& note) { return note.find(words) != std::string::npos; });
}

// The rams, ewes and lambs on the farm now, by their status.
using Flock = std::array<std::set<std::int32_t>, 3>;
// The query tags rams 1 and ewes 2; a lamb of either sex goes to slot 2 by its status, the rest to
// slot 0 or 1, so each sheep lands in exactly one set.
Flock flockNow(SimulatedFarm& farm) {
    Flock flock;
    Recordset sheep = farm.session.projectDb.OpenRecordset(
        "SELECT SheepID, Status, 1 FROM Rams WHERE Status IN ('A', 'L') "
        "UNION ALL SELECT SheepID, Status, 2 FROM Ewes WHERE Status IN ('A', 'L')");
    for (; !sheep.eof(); sheep.MoveNext()) {
        const bool lamb = sheep.field(1).toText() == "L";
        flock[lamb ? 2 : sheep.field(2).toInt() - 1].insert(sheep.field(0).toInt());
    }
    return flock;
}

TEST(FlockHistory, TheCensusOfEveryPeriodEndIsTheFlockOfThatDay) {
    SimulatedFarm farm(77);
    ASSERT_TRUE(farm.loaded);
    std::vector<Flock> seen{flockNow(farm)};
    // The starting flock plus one flock after each of 25 single-period runs; the lamb count is
    // checked against the side bar's ram and ewe lambs as it goes, and the purchase at period 12
    // puts bought sheep into the later census.
    for (int period = 1; period <= 25; ++period) {
        ASSERT_TRUE(farm.run(1, kSmallFlocks)) << period;
        if (period == 12) {
            ASSERT_TRUE(buySheep(farm.session, "3", 4));  // Finnsheep ewes
            farm.ui.messages.clear();
        }
        const SideBarFigures figures =
            sideBarFigures(farm.session.projectDb, farm.session.state.curDate, farm.session.state.startDate);
        seen.push_back(flockNow(farm));
        ASSERT_EQ(seen.back()[2].size(), static_cast<std::size_t>(figures.ramLambs + figures.eweLambs));
    }
    const PedigreeAnalysis analysis = analysisOf(farm);
    const FlockHistory history = readFlockHistory(farm.session.projectDb, analysis);
    // One census point per recorded flock, the starting one included: 26 here.
    ASSERT_EQ(history.census.size(), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const int day = history.census[i].day;
        // Only the exit day is stored: a sheep that dies early in the next period, on a day
        // rounded back to this period end, has left by it.
        for (const HeldSheep& sheep : analysis.sheep)
            if (sheep.exitDate == day)
                for (std::set<std::int32_t>& kind : seen[i]) kind.erase(sheep.id);
        // The three counts are compared as one array, so a failure shows them all with the date.
        const CensusPoint& point = history.census[i];
        EXPECT_EQ(
            (std::array<std::size_t, 3>{static_cast<std::size_t>(point.rams), static_cast<std::size_t>(point.ewes),
                                        static_cast<std::size_t>(point.lambs)}),
            (std::array<std::size_t, 3>{seen[i][0].size(), seen[i][1].size(), seen[i][2].size()}))
            << formatDate(day);
    }
    // Nothing was erased, so no note mentions sheep archiving.
    EXPECT_FALSE(hasNote(history, "Sheep archiving"));
}

TEST(FlockHistory, SaysWhatTheProjectNoLongerHolds) {
    SimulatedFarm farm(78);
    ASSERT_TRUE(farm.loaded);
    EXPECT_TRUE(hasNote(readFlockHistory(farm.session.projectDb, analysisOf(farm)), "No report has been archived yet"));

    // Ten runs archive reports and five do not; archiving is reset so later runs leave reports
    // out.
    farm.session.state.archiveReports = true;
    ASSERT_TRUE(farm.run(10, kSmallFlocks));
    farm.session.state.archiveReports = false;
    ASSERT_TRUE(farm.run(5, kSmallFlocks));
    FlockHistory history = readFlockHistory(farm.session.projectDb, analysisOf(farm));
    // Runs from the sixth period end on archive a report; four did before archiving stopped.
    EXPECT_EQ(history.incomes.size(), 4u);
    EXPECT_TRUE(hasNote(history, "5 of 9 period ends have no archived report"));
    EXPECT_FALSE(hasNote(history, "Sheep archiving"));

    // The archive is counted before erasing, so the note can be checked for the exact number of
    // sheep it held.
    const int archived = farm.session.projectDb.scalar("SELECT (SELECT count(*) FROM RamArchive) + "
                                                       "(SELECT count(*) FROM EweArchive)")
                             .toInt();
    ASSERT_GT(archived, 0);
    ASSERT_TRUE(EraseSheepArchive(farm.session));
    history = readFlockHistory(farm.session.projectDb, analysisOf(farm));
    EXPECT_TRUE(hasNote(history, "the sheep archive was erased: " + std::to_string(archived) +
                                     " sheep that left the farm are no longer held"));

    // The date the counts are too low before, in the person's date order: a period later, on a
    // day that is not the first of January.
    ASSERT_TRUE(farm.run(1, kSmallFlocks));
    const PedigreeAnalysis analysis = analysisOf(farm);
    history = readFlockHistory(farm.session.projectDb, analysis);
    // The low-count date is 730 days before today. Its day-first form must differ from the default
    // one, or the check could not tell which date order the note used.
    const int lowBefore = analysis.today - 730;
    Conventions dayFirst;
    dayFirst.dateOrder = DateOrder::DayFirst;
    ASSERT_NE(dayFirst.date(lowBefore), formatDate(lowBefore));
    EXPECT_TRUE(hasNote(history, "the counts before " + formatDate(lowBefore) + " are too low"));
    // Passing day-first conventions puts the note's date in that order.
    const FlockHistory dayFirstHistory = readFlockHistory(farm.session.projectDb, analysis, dayFirst);
    EXPECT_TRUE(hasNote(dayFirstHistory, "the counts before " + dayFirst.date(lowBefore) + " are too low"));
}

}  // namespace
}  // namespace tarnwick::testing
