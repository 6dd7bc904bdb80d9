/*
 * Provides a test fixture that builds a sheep-free project on a fixed day and lets each test
 * insert ewes and rams with chosen ages, statuses and flocks. It also lets tests edit or read
 * single columns, load the ewe and ram grids, and read their cells back as text. Grid helpers
 * count rows from 1. wholeRows gives the selection state that sales and matings expect.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "flock_views/ewe_info.h"
#include "flock_views/ram_info.h"
#include "db/schema.h"
#include "support/session_fixture.h"

namespace tarnwick::testing {

// A project without sheep on 1 January 2002; each test adds the ewes and rams it needs with
// exactly the values it looks at.
class InfoTest : public SessionTest {
protected:
    // Every birthdate, exit date and lambing date in the tests is an offset from this day.
    static constexpr int kToday = 37257;

    // The project, its indexes and the current date must be set before any sheep is added.
    void SetUp() override {
        makeDefaultProject();
        ensureIndexes(session.projectDb);
        session.state.curDate = kToday;
    }

    // Age is stored as birthdate = kToday - ageInDays, so an age of 1000 gives 36257.
    void addEwe(std::int32_t id, int ageInDays, const char* status = "A", int flockID = 1) {
        session.projectDb.Execute(
            "INSERT INTO Ewes (SheepID, FlockID, Status, MatingStatus, Birthdate, TotalBirths, TotalLambs, "
            "LitterSize, SireID, DamID, currentWeight, pheBirthWeight, pheYearlingWeight, pheMatureWeight, "
            "pheFleeceWeight) VALUES (?, ?, ?, 1, ?, 0, 0, 1, 0, 0, 150, 9.5, 120.4, 170.5, 10.5)",
            {id, flockID, status, kToday - ageInDays});
        // Sheep with a status other than A or L get an exit date 10 days before today.
        if (std::string(status) != "A" && std::string(status) != "L") set("Ewes", id, "Exitdate", kToday - 10);
    }
    void addRam(std::int32_t id, int ageInDays, const char* status = "A", int flockID = 6, int totalMates = 0) {
        session.projectDb.Execute(
            "INSERT INTO Rams (SheepID, FlockID, Status, Birthdate, TotalMates, LitterSize, SireID, DamID, "
            "currentWeight, pheBirthWeight, pheYearlingWeight, pheMatureWeight, pheFleeceWeight) "
            "VALUES (?, ?, ?, ?, ?, 2, 0, 0, 250, 12.5, 180.5, 280.4, 12.5)",
            {id, flockID, status, kToday - ageInDays, totalMates});
        if (std::string(status) != "A" && std::string(status) != "L") set("Rams", id, "Exitdate", kToday - 10);
    }
    // Writes one column of a sheep's row; the column name comes from the test itself.
    void set(const std::string& table, std::int32_t id, const std::string& column, const Value& value) {
        // Only the value and the ID are bound; table and column names are spliced into the SQL.
        session.projectDb.Execute("UPDATE " + table + " SET " + column + " = ? WHERE SheepID = ?", {value, id});
    }
    Value get(const std::string& table, std::int32_t id, const std::string& column) {
        return session.projectDb.scalar("SELECT " + column + " FROM " + table + " WHERE SheepID = ?", {id});
    }
    // MatingStatus 2 and a NextLambing date are what the pregnancy tests rely on.
    void makePregnant(std::int32_t eweID, int daysToLambing) {
        set("Ewes", eweID, "MatingStatus", 2);
        set("Ewes", eweID, "NextLambing", kToday + daysToLambing);
    }

    SheepGrid eweGrid(const EweFilters& filters = {}) {
        // A failed load is recorded as a test failure, and an empty grid with the normal columns
        // is returned so the test can continue.
        std::optional<SheepGrid> grid = loadEweGrid(session, filters);
        EXPECT_TRUE(grid);
        return grid ? std::move(*grid) : SheepGrid(eweGridColumns());
    }
    SheepGrid ramGrid(const RamFilters& filters = {}) {
        std::optional<SheepGrid> grid = loadRamGrid(session, filters);
        EXPECT_TRUE(grid);
        return grid ? std::move(*grid) : SheepGrid(ramGridColumns());
    }

    static std::vector<std::string> columnTexts(const SheepGrid& grid, int column) {
        std::vector<std::string> texts;
        for (int row = 1; row <= grid.rowCount(); ++row) texts.push_back(grid.cell(row, column));
        return texts;
    }
    static std::vector<std::string> rowTexts(const SheepGrid& grid, int row) {
        std::vector<std::string> texts;
        for (int column = 0; column < grid.columnCount(); ++column) texts.push_back(grid.cell(row, column));
        return texts;
    }
    // The grid row that shows the sheep.
    static int rowOf(const SheepGrid& grid, std::int32_t id) {
        for (int row = 1; row <= grid.rowCount(); ++row)
            if (grid.cell(row, 0) == std::to_string(id)) return row;
        ADD_FAILURE() << "sheep " << id << " is not in the grid";
        return 1;
    }
    // The state after pressing and dragging on the SheepID column.
    static GridState wholeRows() {
        GridState state;
        state.pressCell(0);
        return state;
    }
};

}  // namespace tarnwick::testing
