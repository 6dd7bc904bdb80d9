/*
 * Checks the breeding-values table against the shared evaluated farm. filteredSheep picks the row
 * indices a BreedingValuesFilter allows, breedingValueColumns lays out the headings, columnText
 * renders one cell and sortSheep orders rows by a column. indexCells and pairText give the text
 * other views show. Expected results are recomputed from the evaluation's own sheep and results,
 * so the tests follow whatever the simulated farm produced rather than fixed numbers.
 */
#include <gtest/gtest.h>

#include "breeding_views/breeding_values_table.h"
#include "flock_views/index_cells.h"
#include "base/numbers.h"
#include "evaluation/flock_summaries.h"
#include "evaluated_farm.h"

namespace tarnwick::testing {
namespace {

TEST(BreedingValuesTable, FiltersChooseTheSheep) {
    const Evaluation& evaluation = evaluatedFarm();
    const auto listed = [&](BreedingValuesFilter filter) { return filteredSheep(evaluation, filter); };
    // Ticking all three kinds, flock 0 and departed sheep lists every evaluated sheep, in
    // ascending sheep ID.
    const std::vector<int> everyone = listed({true, true, true, 0, true});
    EXPECT_EQ(everyone.size(), static_cast<std::size_t>(evaluation.size()));
    for (std::size_t i = 1; i < everyone.size(); ++i)
        EXPECT_LT(evaluation.sheep(everyone[i - 1]).id, evaluation.sheep(everyone[i]).id);

    // A default filter lists as many sheep as sheepOnFarm finds.
    const std::vector<int> onFarm = listed({});
    EXPECT_EQ(onFarm.size(), sheepOnFarm(evaluation.analysis).size());
    struct Case {
        BreedingValuesFilter filter;
        std::function<bool(const HeldSheep&)> holds;
    };
    // From these cases, the first three flags choose active rams, active ewes and lambs, and the
    // fourth is a flock ID. With departed sheep included, the lamb choice also takes sheep that
    // left within 219 days of birth.
    const std::vector<Case> cases = {
        {{true, false, false, 0, false}, [](const HeldSheep& s) { return s.sex == kSexRam && s.status == 'A'; }},
        {{false, true, false, 0, false}, [](const HeldSheep& s) { return s.sex == kSexEwe && s.status == 'A'; }},
        {{false, false, true, 0, false}, [](const HeldSheep& s) { return s.status == 'L'; }},
        {{true, true, true, 2, false}, [](const HeldSheep& s) { return s.flockID == 2 && s.onFarm(); }},
        {{false, false, true, 0, true},
         [](const HeldSheep& s) { return s.onFarm() ? s.status == 'L' : *s.exitDate - s.birthdate <= 219; }},
    };
    // expected counts the sheep a case's predicate accepts, dropping departed ones unless the
    // filter includes them. Each case must pick at least one sheep, so a farm with none of a kind
    // fails instead of passing on empty.
    for (const Case& one : cases) {
        std::size_t expected = 0;
        for (const HeldSheep& sheep : evaluation.analysis.sheep)
            if (one.holds(sheep) && (one.filter.includeDeparted || sheep.onFarm())) ++expected;
        const std::vector<int> chosen = listed(one.filter);
        EXPECT_EQ(chosen.size(), expected);
        EXPECT_GT(chosen.size(), 0u);
        for (const int i : chosen) EXPECT_TRUE(one.holds(evaluation.sheep(i)));
    }
    // With no kind ticked, nothing is listed, even with departed sheep included.
    EXPECT_TRUE(listed({false, false, false, 0, true}).empty());
}

TEST(BreedingValuesTable, ColumnsShowTheEvaluation) {
    const Evaluation& evaluation = evaluatedFarm();
    // true asks for the teacher's columns, which show true breeding values.
    const std::vector<BreedingValueColumn> plain = breedingValueColumns(evaluation, false);
    const std::vector<BreedingValueColumn> teacher = breedingValueColumns(evaluation, true);
    ASSERT_TRUE(evaluation.evaluatesLitterSize);
    // The sheep, EBV and accuracy of the five traits and of litter size, the index and its accuracy.
    ASSERT_EQ(plain.size(), 6u + 2 * (kEvaluatedTraitCount + 1) + 2);
    // The teacher layout adds a True column after each EBV, one for each trait plus two more, so
    // Birth EBV, Birth True and Birth Acc. sit at 6 to 8, after the six sheep columns.
    ASSERT_EQ(teacher.size(), plain.size() + kEvaluatedTraitCount + 2);
    EXPECT_EQ(teacher[teacher.size() - 6].heading, "Litter EBV");
    EXPECT_EQ(teacher[teacher.size() - 5].heading, "Litter True");
    EXPECT_EQ(teacher[6].heading, "Birth EBV");
    EXPECT_EQ(teacher[7].heading, "Birth True");
    EXPECT_EQ(teacher[8].heading, "Birth Acc.");
    EXPECT_EQ(teacher.back().heading, "Index Acc.");

    // Uses the last sheep on the farm. EBVs and the index print at two decimals, litter size
    // converts to lambs and prints at three, and the status cell starts with the status letter and
    // a space.
    const int sheep = sheepOnFarm(evaluation.analysis).back();
    const SheepEvaluation& result = evaluation.results[static_cast<std::size_t>(sheep)];
    EXPECT_EQ(columnText(evaluation, sheep, teacher[0]), std::to_string(evaluation.sheep(sheep).id));
    EXPECT_EQ(columnText(evaluation, sheep, teacher[6]), fixedText(result.ebv[kBirthWeight], 2));
    EXPECT_EQ(columnText(evaluation, sheep, teacher[7]),
              fixedText(evaluation.sheep(sheep).trueBreedingValue[kBirthWeight], 2));
    EXPECT_EQ(columnText(evaluation, sheep, plain[plain.size() - 2]), fixedText(result.index, 2));
    EXPECT_EQ(columnText(evaluation, sheep, teacher[teacher.size() - 6]),
              fixedText(evaluation.litterSize.inLambs(evaluation.litterSize.ebv[static_cast<std::size_t>(sheep)]), 3));
    EXPECT_EQ(columnText(evaluation, sheep, plain[3]).substr(0, 2),
              std::string(1, evaluation.sheep(sheep).status) + " ");
}

// With false, sortSheep orders the column from high to low; with true, from low to high. Ties keep
// their previous order, so after sorting by sex each sex stays in index order from the first sort.
TEST(BreedingValuesTable, SortsByAColumnKeepingTiesInOrder) {
    const Evaluation& evaluation = evaluatedFarm();
    const std::vector<BreedingValueColumn> columns = breedingValueColumns(evaluation, false);
    std::vector<int> sheep = filteredSheep(evaluation, {});
    const BreedingValueColumn& index = columns[columns.size() - 2];
    sortSheep(sheep, evaluation, index, false);
    for (std::size_t i = 1; i < sheep.size(); ++i)
        EXPECT_GE(evaluation.results[static_cast<std::size_t>(sheep[i - 1])].index,
                  evaluation.results[static_cast<std::size_t>(sheep[i])].index);

    const BreedingValueColumn& sex = columns[2];
    sortSheep(sheep, evaluation, sex, true);
    for (std::size_t i = 1; i < sheep.size(); ++i) {
        const HeldSheep &before = evaluation.sheep(sheep[i - 1]), &after = evaluation.sheep(sheep[i]);
        EXPECT_LE(before.sex, after.sex);
        if (before.sex == after.sex) {
            EXPECT_GE(evaluation.results[static_cast<std::size_t>(sheep[i - 1])].index,
                      evaluation.results[static_cast<std::size_t>(sheep[i])].index);
        }
    }
}

// The index cells are looked up by sheep ID, not by row. An ID the evaluation lacks gives
// "-Unknown" in both cells, and a null evaluation gives "-Evaluating".
TEST(BreedingValuesTable, IndexCellsOfTheInformationGrids) {
    const Evaluation& evaluation = evaluatedFarm();
    const int sheep = sheepOnFarm(evaluation.analysis).front();
    const SheepEvaluation& result = evaluation.results[static_cast<std::size_t>(sheep)];
    const IndexCells cells = indexCells(&evaluation);
    EXPECT_EQ(cells(evaluation.sheep(sheep).id),
              (std::array<std::string, 2>{fixedText(result.index, 2), fixedText(result.indexAccuracy, 2)}));
    EXPECT_EQ(cells(999999), (std::array<std::string, 2>{"-Unknown", "-Unknown"}));
    EXPECT_EQ(indexCells(nullptr)(1), (std::array<std::string, 2>{"-Evaluating", "-Evaluating"}));
}

// The lambs' inbreeding is half the pair's relationship: 0.25 gives 0.125, and both print at three
// decimals.
TEST(BreedingValuesTable, PairText) {
    EXPECT_EQ(pairText(12, 345, 0.25), "Ram 12 and ewe 345: relationship 0.250, inbreeding of their lambs 0.125");
}

}  // namespace
}  // namespace tarnwick::testing
