/*
 * Checks that passing metric units to each breeding picture converts every weight figure from
 * pounds to kilograms and leaves everything else alone. Each test builds the same picture twice
 * from one shared evaluated farm, once in the default pounds and once with kMetric, then compares
 * them element by element. Grid columns, all-drop bands, genetic and phenotypic trends, and the
 * accuracy scatter are covered. The index trend and sheep counts serve as the cases that must not
 * change.
 */
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "breeding_views/breeding_values_table.h"
#include "breeding_views/trend_charts.h"
#include "evaluated_farm.h"
#include "genetics/traits.h"

// The breeding pictures in kilograms: every weight's EBV, true value, band, trend and scatter
// point is the pound figure at the exact factor; the index (in $) and the counts stay.
namespace tarnwick::testing {
namespace {

constexpr Units kMetric{UnitSystem::Metric};
// Kilograms in one pound, the exact factor every weight must be multiplied by.
constexpr double kLb = 0.45359237;

TEST(BreedingPicturesInKilograms, GridColumnsShowEveryWeightAtTheExactFactor) {
    const Evaluation& evaluation = evaluatedFarm();
    const std::vector<BreedingValueColumn> pounds = breedingValueColumns(evaluation, true);
    const std::vector<BreedingValueColumn> kilograms = breedingValueColumns(evaluation, true, kMetric);
    ASSERT_EQ(pounds.size(), kilograms.size());
    int weights = 0;
    for (std::size_t c = 0; c < pounds.size(); ++c) {
        // Only EBV and true-value columns hold weights; any other kind of column must come out
        // identical in both unit systems.
        const bool weight = pounds[c].kind == BreedingValueColumn::Ebv || pounds[c].kind == BreedingValueColumn::TrueValue;
        weights += weight;
        std::string heading = pounds[c].heading;
        // Every weight heading must contain "(lb)", because find would return npos and replace
        // would throw otherwise; the kilogram heading is the pound heading with that unit swapped.
        if (weight) heading.replace(heading.find("(lb)"), 4, "(kg)");
        EXPECT_EQ(kilograms[c].heading, heading);
        // Every 97th sheep is sampled, which keeps the check short while still covering the whole
        // flock.
        for (int sheep = 0; sheep < evaluation.size(); sheep += 97) {
            const double imperial = columnKey(evaluation, sheep, pounds[c]);
            EXPECT_DOUBLE_EQ(columnKey(evaluation, sheep, kilograms[c]), weight ? imperial * kLb : imperial)
                << pounds[c].heading;
            if (weight)
                EXPECT_EQ(columnText(evaluation, sheep, kilograms[c]), fixedText(imperial * kLb, 3));
        }
    }
    // The grid is built with true values included, so each evaluated trait adds two weight
    // columns, an EBV and a true value.
    EXPECT_EQ(weights, 2 * kEvaluatedTraitCount);
}

TEST(BreedingPicturesInKilograms, BandsTrendsAndScatterShowWeightsInKilograms) {
    const Evaluation& evaluation = evaluatedFarm();
    const CsvTable pounds = allDropBands(evaluation);
    const CsvTable kilograms = allDropBands(evaluation, kMetric);
    ASSERT_EQ(pounds.rows.size(), kilograms.rows.size());
    for (std::size_t c = 0; c < pounds.headings.size(); ++c) {
        const bool weight = pounds.headings[c].ends_with("(lb)");
        for (std::size_t r = 0; r < pounds.rows.size(); ++r) {
            if (!weight) {
                EXPECT_EQ(kilograms.rows[r][c], pounds.rows[r][c]) << pounds.headings[c];
                continue;
            }
            // Band cells are compared as parsed text, so the tolerance allows for printed rounding
            // on both sides: 0.005 lb carried into kilograms (about 0.00227) plus 0.0005 kg, about
            // 0.00277 kg in all.
            EXPECT_NEAR(std::stod(kilograms.rows[r][c]), std::stod(pounds.rows[r][c]) * kLb, 0.005 * kLb + 0.0005);
        }
    }

    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait) {
        for (const bool phenotypic : {false, true}) {
            // Each trait is drawn both as a phenotypic trend and as a genetic trend, and each
            // trend is compared in both unit systems.
            const ChartTable lb = phenotypic ? phenotypicTrend(evaluation, trait, {}) : geneticTrend(evaluation, trait, {}, true);
            const ChartTable kg = phenotypic ? phenotypicTrend(evaluation, trait, {}, kMetric)
                                             : geneticTrend(evaluation, trait, {}, true, kMetric);
            EXPECT_NE(kg.yHeading.find("(kg)"), std::string::npos) << kg.yHeading;
            for (std::size_t s = 0; s < lb.series.size(); ++s)
                for (std::size_t row = 0; row < lb.series[s].values.size(); ++row) {
                    const std::optional<double>& value = lb.series[s].values[row];
                    // Years with no value for a series are skipped, because there is nothing to
                    // scale.
                    if (!value) continue;
                    const double factor = lb.series[s].drawn ? kLb : 1;  // counts of sheep stay counts
                    EXPECT_DOUBLE_EQ(*kg.series[s].values[row], *value * factor) << kg.title << " " << lb.series[s].name;
                }
        }
        const AccuracyScatter lb = accuracyScatter(evaluation, trait, {Cohort::All});
        const AccuracyScatter kg = accuracyScatter(evaluation, trait, {Cohort::All}, kMetric);
        ASSERT_EQ(lb.estimated.size(), kg.estimated.size());
        // Every 53rd point is sampled; both the estimated and the true coordinate of a point must
        // scale by the factor.
        for (std::size_t i = 0; i < lb.estimated.size(); i += 53) {
            EXPECT_DOUBLE_EQ(kg.estimated[i], lb.estimated[i] * kLb);
            EXPECT_DOUBLE_EQ(kg.truth[i], lb.truth[i] * kLb);
        }
        ASSERT_EQ(kg.accuracy.correlation.has_value(), lb.accuracy.correlation.has_value());
        // Both axes are multiplied by the same positive factor, so the correlation may differ only
        // by floating-point noise.
        if (lb.accuracy.correlation)
            EXPECT_NEAR(*kg.accuracy.correlation, *lb.accuracy.correlation, 1e-12) << "a scale changes no correlation";
    }
    const ChartTable index = geneticTrend(evaluation, kIndexTrend, {}, true, kMetric);
    EXPECT_EQ(index.yHeading, geneticTrend(evaluation, kIndexTrend, {}, true).yHeading) << "the index stays in $";
}

}  // namespace
}  // namespace tarnwick::testing
