// The ram catalogue on a small farm: a sire with daughters on the farm and an unrelated ram.
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "evaluation/evaluation.h"
#include "genetics/traits.h"
#include "flock_views/ram_catalogue.h"
#include "flock_views_fixture.h"

namespace tarnwick::testing {
namespace {

// Builds one evaluated project shared by every test here: a Dorset sire whose four Dorset ewes on
// the farm are his daughters, and an unrelated younger Dorset ram.
class RamCatalogueTest : public FlockViewsTest {
protected:
    void SetUp() override {
        FlockViewsTest::SetUp();
        // The second argument is the age in days, so the sire is 2000 days old and the stranger
        // 730.
        sire = addRam(kDorset, 2000);
        stranger = addRam(kDorset, 730);
        for (int i = 0; i < 4; ++i) set("Ewes", addEwe(kDorset, 800), "SireID", sire);
        EvaluationOutcome outcome = evaluateProject(session.projectDb, session.genetics);
        // A failed evaluation stops the test with the reported problem before any catalogue is
        // built.
        ASSERT_TRUE(outcome.result) << outcome.problem;
        evaluation = std::move(*outcome.result);
    }

    std::int32_t sire = 0, stranger = 0;
    Evaluation evaluation;
};

TEST_F(RamCatalogueTest, EntriesTellAgeLambsAndRelationshipToTheEwes) {
    // The requested order is kept, so the stranger comes first; sheep 99999 is not in the
    // evaluation.
    const std::vector<CatalogueEntry> entries = ramCatalogue(evaluation, {stranger, sire, 99999});
    ASSERT_EQ(entries.size(), 2u) << "a ram the evaluation does not hold is left out";
    const CatalogueEntry& young = entries[0];
    const CatalogueEntry& old = entries[1];
    EXPECT_EQ(young.id, stranger);
    // The number is flock 01 followed by the sire's ID zero-padded to six digits.
    EXPECT_EQ(old.number, "01-" + std::string(6 - std::to_string(sire).size(), '0') + std::to_string(sire));
    EXPECT_EQ(old.breed, "Dorset");
    EXPECT_NEAR(young.ageYears, 730 / 365.25, 1e-9);
    // The four daughters count as his recorded lambs.
    EXPECT_EQ(old.lambsRecorded, 4);
    EXPECT_EQ(young.lambsRecorded, 0);
    EXPECT_DOUBLE_EQ(*old.relationshipToEwes, 0.5) << "every ewe is his daughter";
    EXPECT_DOUBLE_EQ(*young.relationshipToEwes, 0);
    EXPECT_DOUBLE_EQ(old.inbreeding, 0);
}

TEST_F(RamCatalogueTest, EachValueCarriesItsAccuracyAndTheBestBandOfItsDropItReaches) {
    // Checks every measure of every catalogue ram against the drop his result belongs to, found
    // through dropOf.
    for (const CatalogueEntry& entry : ramCatalogue(evaluation, catalogueRams(evaluation))) {
        const int i = *evaluation.analysis.indexOf(entry.id);
        const Drop& drop = evaluation.standing.drops[static_cast<std::size_t>(evaluation.standing.dropOf[i])];
        for (int measure = 0; measure < kRankedMeasureCount; ++measure) {
            const CatalogueValue& value = entry.values[static_cast<std::size_t>(measure)];
            // A measure the evaluation does not rank is marked not shown, and its other fields go
            // unchecked.
            ASSERT_EQ(value.shown, ranksMeasure(evaluation, measure));
            if (!value.shown) continue;
            EXPECT_DOUBLE_EQ(value.value, rankedValue(evaluation, i, measure));
            EXPECT_GE(value.accuracy, 0);
            EXPECT_LE(value.accuracy, 1);
            std::string best;
            // Walking the bands from last to first, each reached threshold overwrites best. The
            // band kept is therefore the reached one with the lowest position in kBandPercents;
            // best stays empty when no threshold is reached.
            for (std::size_t b = kBandPercents.size(); b-- > 0;)
                if (value.value >= drop.bands[static_cast<std::size_t>(measure)][b])
                    best = "Top " + std::to_string(kBandPercents[b]) + " %";
            EXPECT_EQ(value.band, best) << entry.id << " " << measure;
        }
    }
}

TEST_F(RamCatalogueTest, TheFarmsRamsComeBestIndexFirstAndThePageHasACardEach) {
    const std::vector<std::int32_t> rams = catalogueRams(evaluation);
    ASSERT_EQ(rams.size(), 2u);
    // Reads a ram's evaluation index through the analysis position for his ID.
    const auto indexOf = [&](std::int32_t id) {
        return evaluation.results[static_cast<std::size_t>(*evaluation.analysis.indexOf(id))].index;
    };
    // The catalogue lists the higher index first.
    EXPECT_GE(indexOf(rams[0]), indexOf(rams[1]));
    const std::string html = catalogueHtml(ramCatalogue(evaluation, rams), "01/01/2002 <Tarnwick & co>", Units{});
    // The title is HTML-escaped in the page.
    EXPECT_NE(html.find("01/01/2002 &lt;Tarnwick &amp; co&gt;"), std::string::npos);
    std::size_t cards = 0;
    // Each card has one heading cell with a colspan, so counting those cells counts the cards.
    for (std::size_t at = html.find("<th colspan"); at != std::string::npos; at = html.find("<th colspan", at + 1))
        ++cards;
    EXPECT_EQ(cards, 2u);
    EXPECT_NE(html.find("Index ($)"), std::string::npos);
    EXPECT_NE(html.find("Mature wt (lb)"), std::string::npos);
}

// The weights of a card in kilograms: each EBV at the exact factor, to one decimal more.
TEST_F(RamCatalogueTest, AMetricCatalogueShowsKilograms) {
    const std::vector<std::int32_t> rams = catalogueRams(evaluation);
    const CatalogueEntry entry = ramCatalogue(evaluation, {rams[0]}).front();
    const std::string html = catalogueHtml({entry}, "01/01/2002", Units{UnitSystem::Metric});
    // Nothing in the metric page keeps a pound unit.
    EXPECT_EQ(html.find("(lb)"), std::string::npos);
    for (const int measure : {kBirthWeight, kMatureWeight, kFleeceWeight}) {
        const std::string row = "<td>" + catalogueHeading(measure, Units{UnitSystem::Metric}) +
                                "</td><td align=\"right\">" +
                                fixedText(entry.values[static_cast<std::size_t>(measure)].value * kKilogramsPerPound, 3);
        EXPECT_NE(html.find(row), std::string::npos) << row;
    }
    EXPECT_EQ(catalogueHeading(kMatureWeight, Units{UnitSystem::Metric}), "Mature wt (kg)");
    // Litter size has no weight unit, so its heading carries lambs instead.
    EXPECT_EQ(catalogueHeading(kRankedLitterSize, Units{UnitSystem::Metric}), "Litter size (lambs)");
}

}  // namespace
}  // namespace tarnwick::testing
