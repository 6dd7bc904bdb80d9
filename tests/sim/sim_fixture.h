#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "base/day_number.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "support/session_fixture.h"

namespace tarnwick::testing {

// A project with the default data and genetic model, no sheep, on 1 January 2002; sheep are
// added one by one with the ages and states a test needs.
class SimTest : public SessionTest {
protected:
    static constexpr int kNewYear2002 = 37257;

    void SetUp() override {
        createTestProject(session, kNewYear2002);
        ASSERT_EQ(LoadGeneticParameters(session), 0);
        session.state.curDate = kNewYear2002;
        session.state.startDate = kNewYear2002;
    }

    // A sheep without recorded parents of the given flock. One that has left ("D", "C" or "S")
    // leaves on the current date unless the test sets another exit day.
    std::int32_t addSheep(int sex, int flockID, int ageInDays, const std::string& status = "A", int litterSize = 1) {
        const bool onFarm = status == "A" || status == "L";
        const auto [damFlock, sireFlock] = parentFlocks(flockID);
        const std::int32_t id = createSheep(session, 0, damFlock, 0, sireFlock, sex, onFarm ? status : "A",
                                            session.state.curDate - ageInDays, litterSize)
                                    .newID;
        if (!onFarm) {
            const std::string table = sex == kSexRam ? "Rams" : "Ewes";
            set(table, id, "Status", status);
            set(table, id, "Exitdate", session.state.curDate);
        }
        return id;
    }
    std::int32_t addRam(int flockID, int ageInDays = 1000, const std::string& status = "A") {
        return addSheep(kSexRam, flockID, ageInDays, status);
    }
    std::int32_t addEwe(int flockID, int ageInDays = 1000, const std::string& status = "A") {
        return addSheep(kSexEwe, flockID, ageInDays, status);
    }

    // Writes one column of a sheep's row; the column name comes from the test itself.
    void set(const std::string& table, std::int32_t id, const std::string& column, const Value& value) {
        session.projectDb.Execute("UPDATE " + table + " SET " + column + " = ? WHERE SheepID = ?", {value, id});
    }
    Value get(const std::string& table, std::int32_t id, const std::string& column) {
        return session.projectDb.scalar("SELECT " + column + " FROM " + table + " WHERE SheepID = ?", {id});
    }
    // Parents' flocks whose lambs belong to the flock.
    static std::pair<int, int> parentFlocks(int flockID) {
        switch (flockID) {
        case kF1: return {kDorset, kFinnsheep};
        case kF2: return {kF1, kF1};
        case kF3: return {kF2, kF2};
        case kSuffolkOffspring: return {kDorset, kSuffolk};
        default: return {flockID, flockID};
        }
    }

    int count(const std::string& sql) { return session.projectDb.scalar(sql).toInt(); }

    // Assigns the ewe to the ram as the matings view would.
    void mate(std::int32_t eweID, std::int32_t ramID) {
        set("Ewes", eweID, "MatedRamID", ramID);
        session.projectDb.Execute("UPDATE Rams SET TotalMates = TotalMates + 1 WHERE SheepID = ?", {ramID});
    }
    void makePregnant(std::int32_t eweID, std::int32_t sireID, int nextLambing) {
        set("Ewes", eweID, "MatingStatus", 2);
        set("Ewes", eweID, "MatedRamID2", sireID);
        set("Ewes", eweID, "NextLambing", nextLambing);
    }

    // Every conception test of the flock succeeds (or fails) in every period.
    void setConception(int flockID, bool always) {
        for (int period = 1; period <= 5; ++period)
            session.genetics.fertilityMatrixes[flockID][0][period] = always ? 100.0 : -100.0;
    }
    // Every litter of the flock has exactly this many lambs.
    void setLitterSize(int flockID, int lambs) {
        for (int period = 1; period <= 5; ++period)
            for (int row = 1; row <= 5; ++row)
                session.genetics.fertilityMatrixes[flockID][row][period] = row < lambs ? -100.0 : 100.0;
    }
};

}  // namespace tarnwick::testing
