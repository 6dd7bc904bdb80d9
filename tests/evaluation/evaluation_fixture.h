#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "evaluation/evaluation.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "session/session.h"
#include "sim/disposal.h"
#include "sim/period_run.h"
#include "support/scripted_ui.h"
#include "support/test_dir.h"

namespace tarnwick::testing {

// How many sheep of one flock the farmer keeps: after every period the oldest adults above
// the limit are culled and lambs above it sold, chosen at random.
struct FlockLimits {
    int adultRams = 0, ramLambs = 0, adultEwes = 0, eweLambs = 0;
};

// A farm simulated in this process from 1 January 2001, auto-mating and archiving on.
class SimulatedFarm {
public:
    // With no founder sizes given, those of a new project: one ram and ten ewes each of
    // Dorset and Finnsheep.
    explicit SimulatedFarm(std::uint64_t seed, const FlockSizes* founders = nullptr)
        : session(ui, dir.path(), seed), culling_(seed) {
        Database& db = session.projectDb;
        db = Database::CreateDatabase(session.paths.workingCopyPath);
        db.ExecuteScript("PRAGMA synchronous = OFF");
        createTables(db);
        db.Execute(
            "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
            "VALUES (36892, 1, True, True, False)");
        insertDefaultData(db, session.state.numTraits);
        ensureIndexes(db);
        loaded = LoadGeneticParameters(session) == 0;
        ProjectState& state = session.state;
        state.startDate = state.curDate = dayNumber(2001, 1, 1);
        state.autoMate = state.archiveSheep = true;
        state.archiveReports = false;
        if (founders)
            state.startFlockSizes = *founders;
        else
            setDefaultFlockSizes(state);
        saveProjectVariables(session);
        FounderFlocks(session);
    }

    // Runs the periods; false at the first one that does not complete silently.
    bool run(int periods, const std::vector<std::pair<int, FlockLimits>>& limits = {}) {
        for (int period = 0; period < periods; ++period) {
            if (simulateOnePeriod(session) != RunOutcome::Completed || !ui.messages.empty()) return false;
            for (const auto& [flock, limit] : limits) keepWithin(flock, limit);
        }
        return true;
    }

    FlockRecords records() { return readFlockRecords(session.projectDb); }

    TestDir dir;
    ScriptedUi ui;
    Session session;
    bool loaded = false;

private:
    std::vector<std::int32_t> ids(const std::string& sql) {
        std::vector<std::int32_t> found;
        for (Recordset rows = session.projectDb.OpenRecordset(sql); !rows.eof(); rows.MoveNext())
            found.push_back(rows.field(0).toInt());
        return found;
    }

    void cull(const std::vector<std::int32_t>& sheep, std::size_t keep, int sex, const char* status) {
        for (std::size_t i = keep; i < sheep.size(); ++i)
            DisposeSheep(session, sheep[i], sex, session.state.curDate, status);
    }

    void keepWithin(int flock, const FlockLimits& limit) {
        const std::string inFlock = " WHERE FlockID = " + std::to_string(flock);
        for (const auto& [table, sex, adults, lambs] : {std::tuple{"Rams", kSexRam, limit.adultRams, limit.ramLambs},
                                                        std::tuple{"Ewes", kSexEwe, limit.adultEwes, limit.eweLambs}}) {
            cull(ids("SELECT SheepID FROM " + std::string(table) + inFlock +
                     " AND Status = 'A' ORDER BY Birthdate DESC, SheepID"),
                 static_cast<std::size_t>(adults), sex, "C");
            std::vector<std::int32_t> young =
                ids("SELECT SheepID FROM " + std::string(table) + inFlock + " AND Status = 'L' ORDER BY SheepID");
            std::shuffle(young.begin(), young.end(), culling_);
            cull(young, static_cast<std::size_t>(lambs), sex, "S");
        }
    }

    std::mt19937_64 culling_;
};

using Table = std::vector<std::vector<double>>;

inline double entryOf(const Table& table, int i, int j) {
    return table[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// A relationship matrix by the tabular method, for a pedigree in parents-first order:
// a_ij = (a_js + a_jd) / 2 below the diagonal, a_ii = diagonal(sire, dam, entry).
template <typename Diagonal>
Table tabularMatrix(const Pedigree& pedigree, Diagonal diagonal) {
    const std::size_t n = static_cast<std::size_t>(pedigree.size());
    Table a(n, std::vector<double>(n, 0.0));
    const auto entry = [&a](int i, int j) {
        return i == kUnknownParent || j == kUnknownParent ? 0.0 : entryOf(a, i, j);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const int sire = pedigree.sire(static_cast<int>(i)), dam = pedigree.dam(static_cast<int>(i));
        for (std::size_t j = 0; j < i; ++j)
            a[i][j] = a[j][i] = 0.5 * (entry(static_cast<int>(j), sire) + entry(static_cast<int>(j), dam));
        a[i][i] = diagonal(sire, dam, entry);
    }
    return a;
}

// The additive relationship matrix: the direct computation the fast methods are checked against.
inline Table tabularRelationships(const Pedigree& pedigree) {
    return tabularMatrix(pedigree, [](int sire, int dam, const auto& entry) { return 1 + 0.5 * entry(sire, dam); });
}

// The relationship matrix of genes passed on as the simulation passes them: each lamb's
// Mendelian sampling variance is 1/2 whatever its parents' inbreeding (3/4 with one parent
// unknown, 1 with none), so a_ii = d_i + (a_ss + a_dd + 2 a_sd) / 4.
inline Table tabularSimulatedRelationships(const Pedigree& pedigree) {
    return tabularMatrix(pedigree, [](int sire, int dam, const auto& entry) {
        const double sampling = sire != kUnknownParent && dam != kUnknownParent ? 0.5
                                : sire != kUnknownParent || dam != kUnknownParent ? 0.75
                                                                                  : 1.0;
        return sampling + 0.25 * (entry(sire, sire) + entry(dam, dam) + 2 * entry(sire, dam));
    });
}

}  // namespace tarnwick::testing
