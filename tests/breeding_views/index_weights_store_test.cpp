/*
 * Checks the store of selection-index weights in a project database. loadIndexWeights returns
 * weights only when a table of them exists; saveIndexWeights replaces what was there and
 * forgetIndexWeights removes it. The weights must also survive saving, shutting down and reopening
 * a project file. Each test starts from the fixture's default project.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "breeding_views/index_weights_store.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "project/project_fixture.h"

namespace tarnwick::testing {
namespace {

class IndexWeightsStoreTest : public ProjectTest {
protected:
    IndexWeightsStoreTest() { makeDefaultProject(); }
    Database& db() { return session.projectDb; }
};

// Copies the given values, in trait order, into dollarsPerPound from the first trait on.
IndexWeights weights(std::initializer_list<double> dollars) {
    IndexWeights result;
    std::copy(dollars.begin(), dollars.end(), result.dollarsPerPound.begin());
    return result;
}

// Without the table there are no weights and no problem, so the farm prices apply. Forgetting then
// must not create the table.
TEST_F(IndexWeightsStoreTest, AProjectWithoutTheTableUsesTheFarmPrices) {
    const StoredIndexWeights stored = loadIndexWeights(db());
    EXPECT_FALSE(stored.weights);
    EXPECT_TRUE(stored.problem.empty());
    forgetIndexWeights(db());  // nothing to forget, nothing made
    EXPECT_EQ(db().scalar("SELECT count(*) FROM sqlite_master WHERE name = 'IndexWeights'").toInt(), 0);
}

// The second save replaces the first entirely. The six rows are the five trait weights plus litter
// size, whose value comes back as dollarsPerLamb.
TEST_F(IndexWeightsStoreTest, SavedWeightsReplaceTheLastAndCanBeForgotten) {
    saveIndexWeights(db(), weights({0, 1.25, 0, 0, 0.5}));
    IndexWeights last = weights({-0.5, 1.5, 0.25, 0, 2});
    last.dollarsPerLamb = 12.5;
    saveIndexWeights(db(), last);
    const StoredIndexWeights stored = loadIndexWeights(db());
    ASSERT_TRUE(stored.weights);
    EXPECT_EQ(stored.weights->dollarsPerPound, last.dollarsPerPound);
    EXPECT_EQ(stored.weights->dollarsPerLamb, 12.5);
    EXPECT_EQ(countRows(db(), "IndexWeights"), 6);  // five weights and litter size

    forgetIndexWeights(db());
    EXPECT_FALSE(loadIndexWeights(db()).weights);
}

// In a hand-made table, rows match traits by name. Traits without a row read as zero, an unknown
// name is passed over, and the LitterSize row fills dollarsPerLamb.
TEST_F(IndexWeightsStoreTest, RowsOfAnEditedTable) {
    db().Execute("CREATE TABLE IndexWeights (Trait STRING(50), DollarsPerPound DOUBLE)");
    db().Execute("INSERT INTO IndexWeights VALUES ('WeaningWeight', 2), ('LitterSize', 9), ('Nonsense', 3)");
    const StoredIndexWeights stored = loadIndexWeights(db());
    ASSERT_TRUE(stored.weights);
    EXPECT_EQ(stored.weights->dollarsPerPound, weights({0, 2, 0, 0, 0}).dollarsPerPound);
    EXPECT_EQ(stored.weights->dollarsPerLamb, 9);  // dollars per lamb per lambing

    // Text, NULL, 1e9 and -1001 each refuse the whole table, and the problem names the trait whose
    // value was bad.
    for (const char* bad : {"'a lot'", "NULL", "1e9", "-1001"}) {
        db().Execute("DELETE FROM IndexWeights");
        db().Execute(std::string("INSERT INTO IndexWeights VALUES ('FleeceWeight', ") + bad + ")");
        const StoredIndexWeights refused = loadIndexWeights(db());
        EXPECT_FALSE(refused.weights) << bad;
        EXPECT_NE(refused.problem.find("FleeceWeight"), std::string::npos) << bad;
    }
}

// The weights are read only after the project is saved to its file, shut down and reopened, so
// they must be in the file itself. An openProject result of 2 fails the test, and no error message
// may appear along the way.
TEST_F(IndexWeightsStoreTest, WeightsAreSavedWithTheProjectFile) {
    const std::string file = writeProjectFile("weights.mdb");
    session.projectDb.Close();
    ASSERT_NE(openProject(session, file), 2);
    saveIndexWeights(session.projectDb, weights({0, 3, 0, 0, 1}));
    ui.fileNames.push_back(file);
    ASSERT_FALSE(saveProject(session, true));
    shutDown(session);

    ASSERT_NE(openProject(session, file), 2);
    const StoredIndexWeights stored = loadIndexWeights(session.projectDb);
    ASSERT_TRUE(stored.weights);
    EXPECT_EQ(stored.weights->dollarsPerPound, weights({0, 3, 0, 0, 1}).dollarsPerPound);
    for (const RecordedMessage& message : ui.messages) EXPECT_NE(message.icon, Icon::Error) << message.text;
}

}  // namespace
}  // namespace tarnwick::testing
