/*
 * Tests LoadGeneticParameters, which reads numTraits from ProjectVariables and the model from the
 * Genetics table into session.genetics. From the default data it reads seven traits, and it
 * replaces the GV and EV covariance matrices by their lower Cholesky factors. It also fills the
 * sex effects, the breed means and the fertility thresholds, and it writes the raw values it read
 * to an open debugging file. On failure it returns 1 for missing or extra rows and 2 for invalid
 * matrices or database errors, with exactly one error message each time. Reading stops at the
 * first failure, so later arrays stay empty and the matrices stay unfactored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "support/session_fixture.h"

namespace tarnwick {
namespace {

using testing::SessionTest;

// Prefix for database-level failures; the raw error text follows it.
const std::string kCritical =
    "There has been a critical error reading in genetic\n"
    "information in either the Genetics table or the\n"
    "ProjectVariables table.\n\n";

class GeneticParametersTest : public SessionTest {
protected:
    void SetUp() override { makeDefaultProject(); }

    int load() { return LoadGeneticParameters(session); }
    void run(const std::vector<std::string>& statements) {
        for (const std::string& sql : statements) session.projectDb.Execute(sql);
    }
    const GeneticParameters& model() const { return session.genetics; }
};

TEST_F(GeneticParametersTest, DefaultModelLoadsAsCholeskyFactors) {
    // numTraits is zeroed first so the test shows the load setting it from ProjectVariables.
    session.state.numTraits = 0;
    ASSERT_EQ(load(), 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(session.state.numTraits, 7);
    EXPECT_EQ(model().numTraits, 7);

    // Traits 5 and 6 have no covariances, so their diagonal factor entries are simply the square
    // roots of their variances.
    EXPECT_DOUBLE_EQ(model().evMatrix[5][5], std::sqrt(0.90));
    EXPECT_DOUBLE_EQ(model().evMatrix[6][6], std::sqrt(0.94));
    EXPECT_DOUBLE_EQ(model().gvMatrix[0][0], std::sqrt(0.0526));
    // Below the first pivot, l[i][0] = a[i][0] / l[0][0].
    EXPECT_DOUBLE_EQ(model().gvMatrix[1][0], 0.3419 / std::sqrt(0.0526));
    EXPECT_DOUBLE_EQ(model().gvMatrix[6][6], std::sqrt(0.06));
    // Both factors must be lower triangular, with exact zeros above the diagonal.
    for (const Matrix* factor : {&model().gvMatrix, &model().evMatrix})
        for (int i = 0; i < 7; ++i)
            for (int j = i + 1; j < 7; ++j) EXPECT_EQ((*factor)[i][j], 0.0) << i << "," << j;

    EXPECT_DOUBLE_EQ(model().sexEffect(1), 1.08);
    EXPECT_DOUBLE_EQ(model().sexEffect(2), 1.0);
    const double dorset[] = {6, 70, 130, 150, 7};
    const double f3[] = {5.13, 66.63, 125, 150, 7.18};
    for (int trait = 0; trait < 5; ++trait) {
        EXPECT_DOUBLE_EQ(model().breedMean(trait, 1), dorset[trait]);
        EXPECT_DOUBLE_EQ(model().breedMean(trait, 5), f3[trait]);
        // Breed 7 and trait 5 have no means and read as zero.
        EXPECT_EQ(model().breedMean(trait, 7), 0.0);
    }
    EXPECT_EQ(model().breedMean(5, 1), 0.0);

    EXPECT_DOUBLE_EQ(model().threshold(1, 0, 1), 0.50);   // row 111, period 1
    EXPECT_DOUBLE_EQ(model().threshold(1, 0, 5), 1.25);   // row 111, period 5
    EXPECT_DOUBLE_EQ(model().threshold(2, 5, 5), 3.20);   // row 216, period 5
    EXPECT_DOUBLE_EQ(model().threshold(4, 0, 3), -1.0);   // row 411, period 3
    EXPECT_DOUBLE_EQ(model().threshold(5, 2, 5), -0.03);  // row 513, period 5
    // Threshold set 6 is all zeros.
    for (int row = 0; row < 6; ++row)
        for (int period = 1; period <= 5; ++period) EXPECT_EQ(model().threshold(6, row, period), 0.0);
}

TEST_F(GeneticParametersTest, AppendsWhatItReadsToTheDebuggingFile) {
    ASSERT_TRUE(session.debug.open(session.paths.debugFile()));
    ASSERT_EQ(load(), 0);
    session.debug.close();
    std::ifstream in(session.paths.debugFile());
    std::stringstream text;
    text << in.rdbuf();

    // The file holds the matrices as read, before factoring, followed by the threshold tables.
    std::string expected =
        "\"Tarnwick debugging output\"\n\n"
        "\"GV 0\"\n"
        "0.0526,0.3419,0.5839,0.4634,-0.006,0,0\n"
        "0.3419,17.0724,27.8437,22.3514,0.8049,0,0\n"
        "0.5839,27.8437,62.2718,57.1906,1.6855,0,0\n"
        "0.4634,22.3514,57.1906,56.3529,1.2056,0,0\n"
        "-0.006,0.8049,1.6855,1.2056,0.5546,0,0\n"
        "0,0,0,0,0,0.1,0\n"
        "0,0,0,0,0,0,0.06\n"
        "\"EV 8\"\n"
        "0.3604,1.3714,2.7741,2.5898,0.145,0,0\n"
        "1.3714,63.99,58.2347,50.6287,2.2588,0,0\n"
        "2.7741,58.2347,220.1472,129.1537,5.2266,0,0\n"
        "2.5898,50.6287,129.1537,168.75,5.1908,0,0\n"
        "0.145,2.2588,5.2266,5.1908,1.0161,0,0\n"
        "0,0,0,0,0,0.9,0\n"
        "0,0,0,0,0,0,0.94\n"
        "\n\"Litter Size 1\"\n"
        "0.5,-0.52,-0.84,0.81,1.25\n"
        "-0.52,-0.84,0,-0.39,-0.6\n"
        "1.03,1.64,3.9,3.9,3.05\n"
        "3.25,4.55,4.55,4.55,3.5\n"
        "10,10,10,10,10\n"
        "10,10,10,10,10\n"
        "\n\"Litter Size 2\"\n"
        "-0.25,-1.28,-1.28,0.26,1.25\n"
        "-0.95,-0.77,-0.77,-0.77,-2.32\n"
        "0,-0.05,-0.05,-0.05,-0.25\n"
        "2.06,2.06,2.99,1.69,1.49\n"
        "3.1,3.1,3.25,3.05,2.9\n"
        "10,10,10,10,3.2\n";
    const std::string crossRows =
        "-0.88,-0.84,-0.77,-1.22,-1.4\n"
        "0.8,1.12,1.03,0.36,-0.03\n"
        "2,2,3.11,3.11,1.39\n"
        "2.99,2.99,10,10,2.95\n"
        "10,10,10,10,10\n";
    // Litter sizes 3 to 5 differ only in their first row and share the remaining five rows.
    expected += "\n\"Litter Size 3\"\n0.28,-0.77,-0.96,0.74,2.3\n" + crossRows;
    expected += "\n\"Litter Size 4\"\n0.18,-0.82,-1,0.64,1.64\n" + crossRows;
    expected += "\n\"Litter Size 5\"\n0.14,-0.82,-1.05,0.58,1.41\n" + crossRows;
    expected += "\n";
    EXPECT_EQ(text.str(), expected);
}

// Statements to run, the result the load must return, and the one message it must show.
struct FailureCase {
    const char* name;
    std::vector<std::string> statements;
    int result;
    std::string message;
};

class LoadFailures : public GeneticParametersTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailures, ShowOneErrorMessageAndReturnTheirResult) {
    run(GetParam().statements);
    EXPECT_EQ(load(), GetParam().result);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, GetParam().message);
    EXPECT_EQ(ui.last().icon, Icon::Error);
    EXPECT_EQ(ui.last().buttons, Buttons::Ok);
}

const std::string kGvRows = "There has been an error in the genetics table\ntrying to read the GV matrix";
const std::string kEvRows = "There has been an error in the genetics table\ntrying to read the EV matrix";
const std::string kGvInvalid = "ERROR: the GV matrix in the database is not a\nvariance co-variance matrix.";
const std::string kEvInvalid = "ERROR: the EV matrix in the database is not a\nvariance co-variance matrix.";
const std::string kProjectVariables =
    "There has been an error in the ProjectVariables table\ntrying to read in numTraits.";
const std::string kSexEffect =
    "There has been an error in the Genetics table\ntrying to read in the sex effect multiplier.";
const std::string kMeans = "There has been an error in the Genetics table\ntrying to read in means.";
const std::string kFertility = "There has been an error in the genetics table\ntrying to read the Fertility matrixes.";

// Losing one EV row (27) fails as a database error, while losing all seven is a count error. A
// wrong trait count is reported as a GV row error. When GV and EV are both broken the EV message
// shows, so EV is tested first.
INSTANTIATE_TEST_SUITE_P(
    GeneticParameters, LoadFailures,
    ::testing::Values(
        FailureCase{"NoProjectVariables", {"DELETE * FROM ProjectVariables"}, 1, kProjectVariables},
        FailureCase{"TwoProjectVariables",
                    {"INSERT INTO ProjectVariables (curSheepID, numTraits) VALUES (1, 7)"}, 1, kProjectVariables},
        FailureCase{"TraitCountNotSeven", {"UPDATE ProjectVariables SET NumTraits = 5"}, 1, kGvRows},
        FailureCase{"GvRowMissing", {"DELETE * FROM Genetics WHERE GeneticID = 3"}, 1, kGvRows},
        FailureCase{"EvRowsMissing", {"DELETE * FROM Genetics WHERE GeneticID > 20 AND GeneticID < 28"}, 1, kEvRows},
        FailureCase{"EvRowExtra",
                    {"INSERT INTO Genetics (GeneticID, BirthWeight, WeaningWeight, YearlingWeight, MatureWeight, "
                     "FleeceWeight, LitterSize, Fertility) VALUES (28, 1, 1, 1, 1, 1, 1, 1)"},
                    1,
                    kEvRows},
        FailureCase{"EvRowShort", {"DELETE * FROM Genetics WHERE GeneticID = 27"}, 2, kCritical + "No current record."},
        FailureCase{"SexEffectMissing", {"DELETE * FROM Genetics WHERE GeneticID = 50"}, 1, kSexEffect},
        FailureCase{"SexEffectTwice", {"INSERT INTO Genetics (GeneticID, BirthWeight) VALUES (50, 1.2)"}, 1,
                    kSexEffect},
        FailureCase{"BreedMeansMissing", {"DELETE * FROM Genetics WHERE GeneticID = 601"}, 1, kMeans},
        FailureCase{"ThresholdRowMissing", {"DELETE * FROM Genetics WHERE GeneticID = 413"}, 1, kFertility},
        FailureCase{"GvVarianceZero", {"UPDATE Genetics SET MatureWeight = 0 WHERE GeneticID = 4"}, 2, kGvInvalid},
        FailureCase{"EvTestedBeforeGv",
                    {"UPDATE Genetics SET Fertility = 0 WHERE GeneticID = 27",
                     "UPDATE Genetics SET BirthWeight = 0 WHERE GeneticID = 1"},
                    2,
                    kEvInvalid},
        FailureCase{"GvSingular",
                    {"UPDATE Genetics SET LitterSize = 0.25, Fertility = 0.25 WHERE GeneticID = 6",
                     "UPDATE Genetics SET Fertility = 0.25 WHERE GeneticID = 7"},
                    2,
                    kGvInvalid},
        FailureCase{"RowOutsideTheMatrix", {"UPDATE Genetics SET GeneticID = 9 WHERE GeneticID = 7"}, 2,
                    kCritical + "Subscript out of range"},
        FailureCase{"NullInMatrix", {"UPDATE Genetics SET Fertility = NULL WHERE GeneticID = 22"}, 2,
                    kCritical + "Invalid use of Null"},
        FailureCase{"NoGeneticsTable", {"DROP TABLE Genetics"}, 2, kCritical + "no such table: Genetics"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneticParametersTest, MissingBreedMeansEndTheLoadBeforeThresholdsAndFactors) {
    run({"DELETE * FROM Genetics WHERE GeneticID = 601"});
    ASSERT_EQ(load(), 1);
    // The means read before the missing row stay loaded.
    EXPECT_DOUBLE_EQ(model().breedMean(0, 5), 5.13);  // the breeds before 6 were read
    // Thresholds come after the means, so none were read.
    EXPECT_EQ(model().threshold(1, 0, 1), 0.0);
    EXPECT_DOUBLE_EQ(model().gvMatrix[0][0], 0.0526);  // still the covariance, never factored
}

// The second load must not keep values from the first one.
TEST_F(GeneticParametersTest, ALoadStartsFromEmptyArrays) {
    ASSERT_EQ(load(), 0);
    run({"DELETE * FROM Genetics WHERE GeneticID > 200"});
    ASSERT_EQ(load(), 1);
    EXPECT_DOUBLE_EQ(model().breedMean(0, 1), 6.0);
    // This mean was set by the first load and reads zero after the second, so each load clears its
    // arrays before reading.
    EXPECT_EQ(model().breedMean(0, 2), 0.0);
    EXPECT_EQ(model().threshold(1, 0, 1), 0.0);
}

TEST_F(GeneticParametersTest, OnlyTheUpperTriangleOfEachMatrixCounts) {
    run({"UPDATE Genetics SET BirthWeight = 99 WHERE GeneticID = 22",
         "UPDATE Genetics SET BirthWeight = -50, WeaningWeight = 3 WHERE GeneticID = 3"});
    ASSERT_EQ(load(), 0);
    // The edits touch only entries below the diagonal, so the factor is still built from the
    // default upper value 0.3419.
    EXPECT_DOUBLE_EQ(model().gvMatrix[1][0], 0.3419 / std::sqrt(0.0526));
}

}  // namespace
}  // namespace tarnwick
