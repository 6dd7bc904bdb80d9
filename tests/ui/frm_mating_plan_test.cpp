// The mating plan and ram catalogue windows on the fixture farm, its ewes' mates cleared.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "evaluation_window_test.h"
#include "flock_views/ram_catalogue.h"
#include "support/test_dir.h"
#include "ui/EvaluationWait.h"
#include "ui/FrmMatingPlan.h"
#include "ui/FrmRamCatalogue.h"

namespace tarnwick::testing {
namespace {

// Opened in binary so that PDF bytes come back unchanged. A file that cannot be opened gives an
// empty string, so the starts_with checks fail instead of throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class BreedingChoiceWindowsTest : public EvaluationWindowTest {
protected:
    BreedingChoiceWindowsTest() {
        // Clears the mates of active ewes with MatingStatus 1, leaving them waiting for a plan.
        session.projectDb.Execute("UPDATE Ewes SET MatedRamID = NULL WHERE Status = 'A' AND MatingStatus = 1");
        // Each ram's TotalMates is recounted from the ewes still mated to him, so the counts agree
        // with the cleared ewes.
        session.projectDb.Execute(
            "UPDATE Rams SET TotalMates = (SELECT count(*) FROM Ewes WHERE MatedRamID = Rams.SheepID)");
    }

    int ewesWaiting() {
        return session.projectDb
            .scalar("SELECT count(*) FROM Ewes WHERE MatedRamID IS NULL AND Status = 'A' AND MatingStatus = 1 "
                    "AND FlockID < 6")
            .toInt();
    }

    template <typename Window>
    std::unique_ptr<Window> open() {
        // The window starts an evaluation on the service. The test waits for it to finish and then
        // processes the queued events, so the results reach the widgets before any check.
        auto window = std::make_unique<Window>(session, service);
        window->show();
        waitForEvaluation();
        QCoreApplication::processEvents();
        return window;
    }
};

TEST_F(BreedingChoiceWindowsTest, ThePlanWritesItsFiguresAndTakesItsRateAsThePersonDoes) {
    // The conventions are set before the window opens, so every figure is written with NZ$, a
    // comma decimal point and a space between thousands. That is why columns 4 to 6 hold no '.'.
    session.conventions.currency = "NZ$";
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = ' ';
    const auto window = open<FrmMatingPlan>();
    ASSERT_TRUE(window->plan());
    ASSERT_GT(window->outlook().rowCount(), 0);
    const auto cell = [&window](int column) { return window->outlook().item(0, column)->text(); };
    EXPECT_TRUE(cell(4).contains("NZ$")) << cell(4).toStdString();  // the lambs' index
    for (const int column : {5, 6}) EXPECT_TRUE(cell(column).contains(',')) << cell(column).toStdString();
    for (const int column : {4, 5, 6}) EXPECT_FALSE(cell(column).contains('.')) << cell(column).toStdString();
    EXPECT_EQ(window->deltaF().text(), "1,00 %");
    // The rate is typed with a comma as the person would type it. The 2,5 % shown becomes the
    // fraction 0.025 in the plan.
    window->deltaF().findChild<QLineEdit*>()->setText("2,5 %");
    window->deltaF().interpretText();
    EXPECT_DOUBLE_EQ(window->plan()->deltaF, 0.025);
}

TEST_F(BreedingChoiceWindowsTest, ThePlanShowsEachFlockBesideTheTopRamsAndApplyMatesTheEwes) {
    ASSERT_GT(ewesWaiting(), 0);
    const auto window = open<FrmMatingPlan>();
    ASSERT_TRUE(window->plan());
    int flocksPlanned = 0;
    // Flocks with too few rams are left out. Each planned flock gives two rows, Plan and Top rams.
    for (const FlockMatingPlan& flock : window->plan()->flocks) flocksPlanned += flock.tooFewRams ? 0 : 1;
    ASSERT_GT(flocksPlanned, 0);
    EXPECT_EQ(window->outlook().rowCount(), 2 * flocksPlanned);
    EXPECT_EQ(window->outlook().item(0, 1)->text(), "Plan");
    EXPECT_EQ(window->outlook().item(1, 1)->text(), "Top rams");
    EXPECT_GT(window->rams().rowCount(), 0);

    window->deltaF().setValue(2.5);
    // Setting the box to a new value makes the window plan again, and the plan stores the rate as
    // a fraction.
    EXPECT_DOUBLE_EQ(window->plan()->deltaF, 0.025) << "a new rate plans again";

    ui.notices.clear();
    ASSERT_TRUE(window->applyButton().isEnabled());
    // Apply accepts the dialog, writes every planned pair as the ewe's MatedRamID, and sends a
    // Matings notice.
    QTest::mouseClick(&window->applyButton(), Qt::LeftButton);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    for (const FlockMatingPlan& flock : window->plan()->flocks)
        for (const auto& [ewe, ram] : flock.pairs)
            EXPECT_EQ(session.projectDb.scalar("SELECT MatedRamID FROM Ewes WHERE SheepID = ?", {ewe}).toInt(), ram);
    ASSERT_FALSE(ui.notices.empty());
    EXPECT_TRUE(ui.notices.back().changes.meets(ProjectChange::Matings));
}

TEST_F(BreedingChoiceWindowsTest, TheCatalogueListsTheTickedRamsAndSavesThemAsPdf) {
    const auto window = open<FrmRamCatalogue>();
    QListWidget& rams = window->rams();
    ASSERT_EQ(rams.count(), static_cast<int>(catalogueRams(directEvaluation()).size()));
    ASSERT_GE(rams.count(), 2);
    // Only the first two rams stay ticked, so the page must contain two cards.
    for (int i = 2; i < rams.count(); ++i) rams.item(i)->setCheckState(Qt::Unchecked);
    const std::string page = window->html();
    EXPECT_EQ(std::count(page.begin(), page.end(), '#'), 2) << "one card a ram ticked";

    TestDir dir;
    // Page size index 0 is saved as a4.pdf and index 1 as letter.pdf. The two files must differ.
    for (const int size : {0, 1}) {
        window->pageSize().setCurrentIndex(size);
        const std::string path = dir.file(size == 0 ? "a4.pdf" : "letter.pdf");
        ASSERT_TRUE(window->saveTo(QString::fromStdString(path)));
        EXPECT_TRUE(readFile(path).starts_with("%PDF")) << path;
    }
    EXPECT_NE(readFile(dir.file("a4.pdf")), readFile(dir.file("letter.pdf")));

    // Saving into a folder that does not exist must fail with a message and leave no file.
    const std::string blocked = dir.file("no/such/folder/catalogue.pdf");
    EXPECT_FALSE(window->saveTo(QString::fromStdString(blocked)));
    EXPECT_NE(ui.last().text.find("The ram catalogue could not be saved"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(blocked));
}

}  // namespace
}  // namespace tarnwick::testing
