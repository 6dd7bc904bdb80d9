// The Breeding Values and Trends windows as the main window offers them: the View menu and
// its shortcuts, the index columns of the information windows, the File menu's export of the
// grid with the focus, and the relationship line of the Matings view.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QTest>

#include "flock_views/matings.h"
#include "flock_views/mating_relationships.h"
#include "base/csv.h"
#include "base/numbers.h"
#include "evaluation_window_test.h"
#include "shell_fixture.h"
#include "ui/BreedingValuesModel.h"
#include "ui/DetailBox.h"
#include "ui/FrmBreedingValues.h"
#include "ui/FrmEweInfo.h"
#include "ui/FrmMatings.h"
#include "ui/FrmTrends.h"
#include "ui/SheepGridView.h"
#include "ui/SheepInfoWindow.h"
#include "views_window_test.h"

namespace tarnwick::testing {
namespace {

class EvaluationMenusTest : public EvaluationWindowTest {
protected:
    // Creates, shows and activates the main window. Key clicks sent with QTest reach it only while
    // it is the active window, so the wait for activation is checked here. The returned reference
    // is valid while `main` holds the window.
    MDISheep& openMain() {
        main = std::make_unique<MDISheep>(session);
        main->show();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        return *main;
    }
    // Waits on the main window's own evaluation service, not the fixture's `service`, because the
    // windows opened from the menus show that one. It returns at once when nothing is running, and
    // otherwise fails the test if `evaluated` is not emitted within 30 seconds.
    void waitForMainEvaluation() {
        EvaluationService& shared = main->evaluationService();
        if (!shared.isRunning()) return;
        QSignalSpy finished(&shared, &EvaluationService::evaluated);
        ASSERT_TRUE(finished.wait(30000));
    }

    // Owned by the fixture, so the main window and the windows it opened live until the test ends.
    std::unique_ptr<MDISheep> main;
};

TEST_F(EvaluationMenusTest, TheViewMenuOpensBreedingValuesAndTrends) {
    MDISheep& window = openMain();
    EXPECT_EQ(window.menus().MnuBreedingValues->shortcut(), QKeySequence("Ctrl+B"));
    EXPECT_EQ(window.menus().MnuTrends->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_EQ(window.menus().MnuExportCsv->shortcut(), QKeySequence("Ctrl+E"));
    // Ctrl+B must open the Breeding Values window and show it.
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(window.breedingValuesWindow());
    EXPECT_TRUE(window.breedingValuesWindow()->isVisible());
    // The Breeding Values window took the focus, so the main window is activated again before
    // Ctrl+T can reach it.
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(window.trendsWindow());
    EXPECT_TRUE(window.trendsWindow()->isVisible());

    // Triggering the menu a second time must give back the same window pointer and open no second
    // window.
    FrmBreedingValues* first = window.breedingValuesWindow();
    window.menus().MnuBreedingValues->trigger();
    EXPECT_EQ(window.breedingValuesWindow(), first) << "one window, brought to the front";
    // Opening the window started an evaluation; the test waits for it so that the service is
    // current at the end.
    waitForMainEvaluation();
    EXPECT_TRUE(window.evaluationService().isCurrent());
}

// The top-level window of that kind the main window opened.
template <class Window>
Window& shownWindow(const char* name) {
    // Searches every top-level widget for one of the given class with the given object name. It
    // throws rather than returning null, so a window that did not open fails the test with its
    // name.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->objectName() == name) return *window;
    throw std::runtime_error(std::string("no window ") + name);
}

TEST_F(EvaluationMenusTest, OpenWindowsEvaluateTheNextProjectAndFollowTheFarmPrices) {
    MDISheep& window = openMain();
    window.showBreedingValues();
    waitForMainEvaluation();
    // The fleece weight spin box must agree both with the service's index weights and with the
    // fleece dollars per pound of the latest evaluation's economics.
    auto& fleece = child<QDoubleSpinBox>(*window.breedingValuesWindow(), "WeightFleeceWeight");
    const auto economicFleece = [&window] {
        return window.evaluationService().latest()->evaluation.economics.weights.dollarsPerPound[kFleeceWeight];
    };
    EXPECT_NEAR(fleece.value(), window.evaluationService().indexWeights().dollarsPerPound[kFleeceWeight], 0.005);
    EXPECT_NEAR(fleece.value(), economicFleece(), 0.005);
    const double before = fleece.value();

    // The fleece price in the project database is doubled and the main window is told of an
    // options change. After the new evaluation the weight must double too, e.g. 1.50 becomes 3.00.
    // The tolerance is wider than for a single value.
    session.projectDb.Execute("UPDATE FarmOptionsGeneral SET PriceFleece = 2 * PriceFleece");
    window.projectChanged(ProjectChange::Options);  // as after the farm options' OK
    waitForMainEvaluation();
    EXPECT_NEAR(fleece.value(), 2 * before, 0.01) << "the weights follow the farm's economics";

    // openProject returns 2 when the project did not open, as the base fixture's constructor also
    // treats it. Here the fixture farm is opened again as a new project.
    ASSERT_NE(openProject(session, fortyPeriodFarmFile()), 2);
    // The new evaluation must already be running when reset_MDISheep returns, so isRunning is
    // checked before waiting.
    window.reset_MDISheep();
    EXPECT_TRUE(window.evaluationService().isRunning());
    waitForMainEvaluation();
    EXPECT_TRUE(window.evaluationService().isCurrent());
    EXPECT_GT(window.breedingValuesWindow()->model().rowCount(), 0);
    EXPECT_NEAR(fleece.value(), economicFleece(), 0.005) << "the economics of the project opened";
}

TEST_F(EvaluationMenusTest, TheIndexColumnsOfTheInformationWindowsComeAndGo) {
    MDISheep& window = openMain();
    window.showEweInfo();
    const auto& grid = child<SheepGridView>(shownWindow<FrmEweInfo>("FrmEweInfo"), "FlexGrid");
    // With the index switch off, the Ewe Info grid has 24 columns.
    EXPECT_EQ(grid.model()->columnCount(), 24);

    // Turning the switch on adds two columns at 24 and 25, the index and its accuracy, to the grid
    // already open. They appear once the evaluation finishes.
    window.evaluationService().setIndexInInfoWindows(true);
    waitForMainEvaluation();
    ASSERT_EQ(grid.model()->columnCount(), 26);
    EXPECT_EQ(grid.model()->headerData(24, Qt::Horizontal).toString(), "Index ($)");
    EXPECT_FALSE(grid.isColumnHidden(24));
    const Evaluation& evaluation = window.evaluationService().latest()->evaluation;
    // Checks the first and last rows. Column 0 holds the SheepID, which indexOf maps to the
    // sheep's position in the evaluation results.
    for (const int row : {0, grid.model()->rowCount() - 1}) {
        const int sheep = *evaluation.analysis.indexOf(grid.model()->index(row, 0).data().toInt());
        const SheepEvaluation& result = evaluation.results[static_cast<std::size_t>(sheep)];
        EXPECT_EQ(grid.model()->index(row, 24).data().toString().toStdString(), fixedText(result.index, 2));
        EXPECT_EQ(grid.model()->index(row, 25).data().toString().toStdString(), fixedText(result.indexAccuracy, 2));
    }
    window.showRamInfo();
    const auto& rams = child<SheepGridView>(shownWindow<SheepInfoWindow>("FrmRamInfo"), "FlexGrid");
    // The Ram Info window, opened while the switch is on, has the two extra columns from the
    // start: 19 instead of 17.
    EXPECT_EQ(rams.model()->columnCount(), 19) << "a window opened while the switch is on";

    // Turning the switch off removes the columns from both open grids at once, without waiting for
    // an evaluation.
    window.evaluationService().setIndexInInfoWindows(false);
    EXPECT_EQ(grid.model()->columnCount(), 24);
    EXPECT_EQ(rams.model()->columnCount(), 17);
}

TEST_F(EvaluationMenusTest, TheFileMenuExportsTheGridWithTheFocus) {
    MDISheep& window = openMain();
    // The Matings view is a child of the main window. Giving its rams list the focus makes that
    // list the one the File menu exports.
    auto& matings = child<FrmMatings>(window, "FrmMatings");
    SheepList& rams = child<SheepList>(matings, "LstRams");
    rams.setFocus();
    ASSERT_TRUE(window.menus().MnuExportCsv->isEnabled());
    const std::string ramsFile = dir.file("rams.csv");
    // ui.fileNames gives the name the save dialog returns.
    ui.fileNames = {ramsFile};
    window.menus().MnuExportCsv->trigger();
    std::vector<std::vector<std::string>> rows = parseCsv(readFile(ramsFile));
    // One heading row, "Rams", then one row for each listed ram.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(rams.count()) + 1);
    EXPECT_EQ(rows[0], std::vector<std::string>{"Rams"});
    EXPECT_EQ(rows.back(), std::vector<std::string>{rams.textAt(rams.count() - 1).toStdString()});

    // With the focus moved to the Ewe Info grid, the same menu item now writes that grid.
    window.showEweInfo();
    FrmEweInfo& eweInfo = shownWindow<FrmEweInfo>("FrmEweInfo");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&eweInfo));
    auto& grid = child<SheepGridView>(eweInfo, "FlexGrid");
    grid.setFocus();
    const std::string ewesFile = dir.file("ewes.csv");
    ui.fileNames = {ewesFile};
    window.menus().MnuExportCsv->trigger();
    rows = parseCsv(readFile(ewesFile));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(grid.model()->rowCount()) + 1);
    // The file has 21 columns, fewer than the model, because the hidden sort-key columns are left
    // out.
    ASSERT_EQ(rows[0].size(), 21u) << "the hidden sort keys are not shown";
    EXPECT_EQ(rows[0][0], "SheepID");
    EXPECT_EQ(rows[0][20], "FleeceWeight");
    // Column 4 of every row must match the grid's display text, row for row.
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        ASSERT_EQ(rows[static_cast<std::size_t>(row) + 1][4],
                  grid.model()->index(row, 4).data().toString().toStdString());
}

// A figure with the decimal comma the person chose.
std::string withDecimalComma(double value, int decimals) {
    // Formats with a point and then swaps it for a comma, e.g. 0.125 with 3 decimals gives
    // "0,125". It inserts no thousands separator.
    std::string text = QString::number(value, 'f', decimals).toStdString();
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

TEST_F(EvaluationMenusTest, TheMatingsViewSaysHowRelatedTheEweIsToTheRamInThePersonsConventions) {
    // The person's conventions are set before the view is built: a decimal comma and a space as
    // the thousands separator.
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = ' ';
    // Clears the mate of every ewe that has one, so the not-mated list holds the whole ewe flock.
    std::vector<std::int32_t> mated;
    for (const ListEntry& ewe : loadEwesWithMate(session)) mated.push_back(ewe.sheepID);
    ASSERT_TRUE(clearMates(session, mated));
    // The view is built on a FakeViewHost, without a main window.
    FakeViewHost host;
    FrmMatings view(session, host);
    view.show();
    SheepList& rams = child<SheepList>(view, "LstRams");
    SheepList& ewes = child<SheepList>(view, "LstNotMated");
    ASSERT_GT(ewes.count(), 1);
    const Evaluation direct = directEvaluation();
    const Relationships relationships = direct.analysis.relationships();
    // For the first and last unmated ewes, the line must give the relationship to the current ram
    // to 3 decimals, and the lambs' inbreeding as relationship × 50 to 2 decimals. For example,
    // 0.25 reads "0,250" and "12,50 %".
    for (const int row : {0, ewes.count() - 1}) {
        ewes.setCurrentRow(row);
        view.update_EweDetails();
        const int ram = *direct.analysis.indexOf(rams.currentEntry()->sheepID);
        const int ewe = *direct.analysis.indexOf(ewes.currentEntry()->sheepID);
        const double relationship = relationships.relationship(ram, ewe);
        EXPECT_EQ(child<DetailBox>(view, "TxtEweRelationship").text().toStdString(),
                  "Relationship to ram: " + withDecimalComma(relationship, 3) + ", lambs' inbreeding " +
                      withDecimalComma(relationship * 50, 2) + " %");
    }
    // With no ewe selected, only the label is left.
    ewes.setCurrentRow(-1);
    view.update_EweDetails();
    EXPECT_EQ(child<DetailBox>(view, "TxtEweRelationship").text(), "Relationship to ram:");
}

}  // namespace
}  // namespace tarnwick::testing
