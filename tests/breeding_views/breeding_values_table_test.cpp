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
    const std::vector<int> everyone = listed({true, true, true, 0, true});
    EXPECT_EQ(everyone.size(), static_cast<std::size_t>(evaluation.size()));
    for (std::size_t i = 1; i < everyone.size(); ++i)
        EXPECT_LT(evaluation.sheep(everyone[i - 1]).id, evaluation.sheep(everyone[i]).id);

    const std::vector<int> onFarm = listed({});
    EXPECT_EQ(onFarm.size(), sheepOnFarm(evaluation.analysis).size());
    struct Case {
        BreedingValuesFilter filter;
        std::function<bool(const HeldSheep&)> holds;
    };
    const std::vector<Case> cases = {
        {{true, false, false, 0, false}, [](const HeldSheep& s) { return s.sex == kSexRam && s.status == 'A'; }},
        {{false, true, false, 0, false}, [](const HeldSheep& s) { return s.sex == kSexEwe && s.status == 'A'; }},
        {{false, false, true, 0, false}, [](const HeldSheep& s) { return s.status == 'L'; }},
        {{true, true, true, 2, false}, [](const HeldSheep& s) { return s.flockID == 2 && s.onFarm(); }},
        {{false, false, true, 0, true},
         [](const HeldSheep& s) { return s.onFarm() ? s.status == 'L' : *s.exitDate - s.birthdate <= 219; }},
    };
    for (const Case& one : cases) {
        std::size_t expected = 0;
        for (const HeldSheep& sheep : evaluation.analysis.sheep)
            if (one.holds(sheep) && (one.filter.includeDeparted || sheep.onFarm())) ++expected;
        const std::vector<int> chosen = listed(one.filter);
        EXPECT_EQ(chosen.size(), expected);
        EXPECT_GT(chosen.size(), 0u);
        for (const int i : chosen) EXPECT_TRUE(one.holds(evaluation.sheep(i)));
    }
    EXPECT_TRUE(listed({false, false, false, 0, true}).empty());
}

TEST(BreedingValuesTable, ColumnsShowTheEvaluation) {
    const Evaluation& evaluation = evaluatedFarm();
    const std::vector<BreedingValueColumn> plain = breedingValueColumns(evaluation, false);
    const std::vector<BreedingValueColumn> teacher = breedingValueColumns(evaluation, true);
    ASSERT_TRUE(evaluation.evaluatesLitterSize);
    // The sheep, EBV, accuracy and percentile of the five traits, of litter size and of the index.
    ASSERT_EQ(plain.size(), 6u + 3 * (kEvaluatedTraitCount + 2));
    ASSERT_EQ(teacher.size(), plain.size() + kEvaluatedTraitCount + 2);
    EXPECT_EQ(teacher[5].heading, "Inbreeding (%)");
    EXPECT_EQ(teacher[teacher.size() - 8].heading, "Litter EBV (lambs)");
    EXPECT_EQ(teacher[teacher.size() - 7].heading, "Litter True (lambs)");
    EXPECT_EQ(teacher[teacher.size() - 5].heading, "Litter %ile");
    EXPECT_EQ(teacher[6].heading, "Birth EBV (lb)");
    EXPECT_EQ(teacher[7].heading, "Birth True (lb)");
    EXPECT_EQ(teacher[8].heading, "Birth Acc.");
    EXPECT_EQ(teacher[9].heading, "Birth %ile");
    EXPECT_EQ(teacher[teacher.size() - 4].heading, "Index ($)");
    EXPECT_EQ(teacher.back().heading, "Index %ile");

    const int sheep = sheepOnFarm(evaluation.analysis).back();
    const SheepEvaluation& result = evaluation.results[static_cast<std::size_t>(sheep)];
    EXPECT_EQ(columnText(evaluation, sheep, teacher[0]), std::to_string(evaluation.sheep(sheep).id));
    EXPECT_EQ(columnText(evaluation, sheep, teacher[6]), fixedText(result.ebv[kBirthWeight], 2));
    EXPECT_EQ(columnText(evaluation, sheep, teacher[7]),
              fixedText(evaluation.sheep(sheep).trueBreedingValue[kBirthWeight], 2));
    EXPECT_EQ(columnText(evaluation, sheep, plain[plain.size() - 3]), fixedText(result.index, 2));
    EXPECT_EQ(columnText(evaluation, sheep, plain.back()),
              fixedText(evaluation.standing.percentile[kRankedIndex][static_cast<std::size_t>(sheep)], 0));
    EXPECT_EQ(columnText(evaluation, sheep, teacher[5]),
              inbreedingPercent(evaluation.analysis.inbreeding[static_cast<std::size_t>(sheep)]));
    EXPECT_EQ(columnText(evaluation, sheep, teacher[teacher.size() - 8]),
              fixedText(evaluation.litterSize.inLambs(evaluation.litterSize.ebv[static_cast<std::size_t>(sheep)]), 3));
    EXPECT_EQ(columnText(evaluation, sheep, plain[3]).substr(0, 2),
              std::string(1, evaluation.sheep(sheep).status) + " ");
}

TEST(BreedingValuesTable, SortsByAColumnKeepingTiesInOrder) {
    const Evaluation& evaluation = evaluatedFarm();
    const std::vector<BreedingValueColumn> columns = breedingValueColumns(evaluation, false);
    std::vector<int> sheep = filteredSheep(evaluation, {});
    const BreedingValueColumn& index = columns[columns.size() - 3];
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

TEST(BreedingValuesTable, BandTableOfADropShowsItsAverageAndBands) {
    const Evaluation& evaluation = evaluatedFarm();
    const int last = static_cast<int>(evaluation.standing.drops.size()) - 1;
    const Drop& drop = evaluation.standing.drops[static_cast<std::size_t>(last)];
    const CsvTable table = dropBandTable(evaluation, last);
    EXPECT_EQ(table.headings, (std::vector<std::string>{"Band", "Birth EBV (lb)", "Weaning EBV (lb)",
                                                        "Yearling EBV (lb)", "Mature EBV (lb)", "Fleece EBV (lb)",
                                                        "Litter EBV (lambs)", "Index ($)"}));
    ASSERT_EQ(table.rows.size(), 1 + kBandPercents.size());
    EXPECT_EQ(table.rows[0][0], "Average");
    EXPECT_EQ(table.rows[0][7], fixedText(drop.average[kRankedIndex], 2));
    EXPECT_EQ(table.rows[1][0], "Top 5 %");
    EXPECT_EQ(table.rows[1][1], fixedText(drop.bands[kBirthWeight][0], 2));
    EXPECT_EQ(table.rows[6][6], fixedText(drop.bands[kRankedLitterSize][5], 3));
    EXPECT_EQ(table.rows.back()[0], "Top 95 %");

    const CsvTable all = allDropBands(evaluation);
    EXPECT_EQ(all.rows.size(), evaluation.standing.drops.size() * table.rows.size());
    EXPECT_EQ(all.headings[0], "Year");
    EXPECT_EQ(all.rows.back()[0], std::to_string(drop.year));
    EXPECT_EQ(all.rows.back()[1], std::to_string(drop.size));
}

TEST(BreedingValuesTable, PairText) {
    EXPECT_EQ(pairText(12, 345, 0.25), "Ram 12 and ewe 345: relationship 0.250, inbreeding of their lambs 12.50 %");
}

}  // namespace
}  // namespace tarnwick::testing
