// Honest data: a value the program has not shown the student by the evaluation date must not
// move any breeding value, while every value it has shown may.
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "evaluation_fixture.h"

namespace tarnwick::testing {
namespace {

class HonestDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        farm = std::make_unique<SimulatedFarm>(55);
        // Small flocks kept by culling and selling, so that sheep leave at every age.
        const FlockLimits limits{2, 2, 30, 10};
        ASSERT_TRUE(farm->run(30, {{kDorset, limits}, {kFinnsheep, limits}}));
    }
    static void TearDownTestSuite() { farm.reset(); }

    static Evaluation evaluate() {
        EvaluationOutcome outcome = evaluateFlock(farm->records(), farm->session.genetics);
        EXPECT_TRUE(outcome.result) << outcome.problem;
        return std::move(*outcome.result);
    }

    // Calls change(table, row, age) for every row of the four sheep tables, with the age the
    // grids use.
    template <typename Change>
    static void forEverySheep(Change change) {
        const int today = farm->session.state.curDate;
        for (const std::string table : {"Rams", "Ewes", "RamArchive", "EweArchive"}) {
            Recordset rows = farm->session.projectDb.OpenRecordset("SELECT * FROM " + table);
            for (; !rows.eof(); rows.MoveNext()) {
                const bool onFarm = rows["Status"].toText() == "A" || rows["Status"].toText() == "L";
                const int reference = onFarm || rows["Exitdate"].isNull() ? today : rows["Exitdate"].toInt();
                change(table, rows, reference - rows["Birthdate"].toInt());
            }
        }
    }

    static void set(const std::string& table, const Recordset& row, const std::string& column, const Value& value) {
        farm->session.projectDb.Execute("UPDATE " + table + " SET " + column + " = ? WHERE SheepID = ?",
                                        {value, row["SheepID"]});
    }

    static inline std::unique_ptr<SimulatedFarm> farm;
};

bool sameResults(const Evaluation& first, const Evaluation& second) {
    if (first.size() != second.size()) return false;
    for (int i = 0; i < first.size(); ++i) {
        const SheepEvaluation &a = first.results[static_cast<std::size_t>(i)],
                              &b = second.results[static_cast<std::size_t>(i)];
        if (first.sheep(i).id != second.sheep(i).id || a.ebv != b.ebv || a.accuracy != b.accuracy ||
            a.index != b.index || a.indexAccuracy != b.indexAccuracy)
            return false;
    }
    return first.litterSize.ebv == second.litterSize.ebv && first.litterSize.accuracy == second.litterSize.accuracy;
}

TEST_F(HonestDataTest, ValuesNotYetShownMoveNothing) {
    const Evaluation before = evaluate();
    int hiddenYearlings = 0, hiddenMatures = 0, departed = 0;
    forEverySheep([&](const std::string& table, const Recordset& row, int age) {
        // Never shown: the breeding values, the true weaning weight and its phenotype, the
        // unrounded digits of every weight.
        for (const char* column : {"bvBirthWeight", "bvWeaningWeight", "bvYearlingWeight", "bvMatureWeight",
                                   "bvFleeceWeight", "bvLitterSize", "bvFertility", "pheWeaningWeight",
                                   "TrueWeaningWeight"})
            if (!row[column].isNull()) set(table, row, column, row[column].toDouble() + 7.3);
        for (const char* column :
             {"pheBirthWeight", "SixtyDayWeight", "pheYearlingWeight", "pheFleeceWeight", "pheMatureWeight"})
            if (!row[column].isNull())
                set(table, row, column, static_cast<double>(roundHalfEven(row[column].toDouble())) + 0.25);
        // The grids show yearling and fleece weights from 365 days of age, mature from 420.
        if (age < 365) {
            ++hiddenYearlings;
            set(table, row, "pheYearlingWeight", 500.0);
            set(table, row, "pheFleeceWeight", 50.0);
        }
        if (age < 420) {
            ++hiddenMatures;
            set(table, row, "pheMatureWeight", 700.0);
        }
        departed += !row["Exitdate"].isNull();
    });
    EXPECT_GT(hiddenYearlings, 50);
    EXPECT_GT(hiddenMatures, hiddenYearlings);
    EXPECT_GT(departed, 100);
    EXPECT_TRUE(sameResults(before, evaluate()));
}

TEST_F(HonestDataTest, AShownValueMovesBreedingValues) {
    const Evaluation before = evaluate();
    bool changed = false;
    forEverySheep([&](const std::string& table, const Recordset& row, int age) {
        if (changed || age < 365 || row["pheYearlingWeight"].isNull()) return;
        set(table, row, "pheYearlingWeight", row["pheYearlingWeight"].toDouble() + 20);
        changed = true;
    });
    ASSERT_TRUE(changed);
    EXPECT_FALSE(sameResults(before, evaluate()));
}

// Litter size comes from the LitterSize the lambs' rows show: one litter shown larger moves
// its dam's litter-size breeding value and nothing of the weights.
TEST_F(HonestDataTest, AShownLitterMovesLitterSizeOnly) {
    const Evaluation before = evaluate();
    ASSERT_TRUE(before.evaluatesLitterSize);
    ASSERT_GT(before.litterSize.records, 20);
    std::int32_t dam = 0;
    forEverySheep([&](const std::string& table, const Recordset& row, int) {
        if (dam != 0 || row["DamID"].isNull() || row["LitterSize"].toInt() != 1) return;
        dam = row["DamID"].toInt();
        set(table, row, "LitterSize", 3);
    });
    ASSERT_NE(dam, 0);
    const Evaluation after = evaluate();
    const int position = *after.analysis.indexOf(dam);
    EXPECT_GT(after.litterSize.ebv[static_cast<std::size_t>(position)],
              before.litterSize.ebv[static_cast<std::size_t>(position)]);
    for (int i = 0; i < after.size(); ++i)
        ASSERT_EQ(after.results[static_cast<std::size_t>(i)].ebv, before.results[static_cast<std::size_t>(i)].ebv);
}

}  // namespace
}  // namespace tarnwick::testing
