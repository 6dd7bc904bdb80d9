/*
 * Tests of the Breeding Values window against an evaluation made directly from the same project.
 * Each test builds the window over the fixture's shared EvaluationService and waits until its
 * evaluation has finished. It then finds cells by heading with columnNamed, clicks headings to
 * sort as a person would, and compares what is shown with the direct evaluation's results,
 * standing and relationships. Further tests cover the drop band table, the teacher's view of true
 * values, index weights stored in the project, evaluating again after a sale, CSV export and the
 * status line.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QStatusBar>
#include <QElapsedTimer>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QComboBox>
#include <QTest>
#include <set>

#include "breeding_views/index_weights_store.h"
#include "flock_views/sell_buy.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "evaluation/flock_summaries.h"
#include "evaluation_window_test.h"
#include "report/text_file.h"
#include "shell_fixture.h"
#include "ui/BreedingValuesModel.h"
#include "ui/EvaluationStatus.h"
#include "ui/FrmBreedingValues.h"
#include "ui/GridExport.h"

namespace tarnwick::testing {
namespace {

class FrmBreedingValuesTest : public EvaluationWindowTest {
protected:
    // WA_DeleteOnClose is turned off so that `window` stays the only owner. Waiting after show
    // makes sure the model holds a finished evaluation before any cell is read.
    FrmBreedingValues& open() {
        window = std::make_unique<FrmBreedingValues>(session, service);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        waitForEvaluation();
        return *window;
    }

    BreedingValuesModel& model() const { return window->model(); }
    QString cell(int row, int column) const { return model().index(row, column).data().toString(); }
    // Finds a column by its display heading and throws when none matches. Tests therefore do not
    // depend on column numbers, and they fail by name when a heading changes.
    int columnNamed(const QString& heading) const {
        for (int column = 0; column < model().columnCount(); ++column)
            if (model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == heading) return column;
        throw std::runtime_error("no column " + heading.toStdString());
    }

    // Clicks the middle of the column's header section in viewport coordinates. The point follows
    // the section's current visual position and width, so it stays right after sections are moved.
    void clickHeading(int column) {
        QHeaderView& header = *window->grid().horizontalHeader();
        const QPoint centre(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    std::unique_ptr<FrmBreedingValues> window;
};

TEST_F(FrmBreedingValuesTest, ShowsTheEvaluationRoomsValuesOfTheSheepOnTheFarm) {
    open();
    EXPECT_EQ(window->windowTitle(), "Breeding Values");
    const Evaluation direct = directEvaluation();
    // The number of listed sheep must equal the sheep on the farm in the direct evaluation.
    EXPECT_EQ(model().listedCount(), static_cast<int>(sheepOnFarm(direct.analysis).size()));
    ASSERT_GT(model().rowCount(), 100);
    // Samples the first, middle and last rows. Each row's SheepID in column 0 is mapped to its
    // result through indexOf.
    for (const int row : {0, model().rowCount() / 2, model().rowCount() - 1}) {
        const std::int32_t id = cell(row, 0).toInt();
        const int sheep = *direct.analysis.indexOf(id);
        const SheepEvaluation& result = direct.results[static_cast<std::size_t>(sheep)];
        EXPECT_EQ(cell(row, columnNamed("Weaning EBV (lb)")).toStdString(), fixedText(result.ebv[kWeaningWeight], 2))
            << id;
        EXPECT_EQ(cell(row, columnNamed("Fleece Acc.")).toStdString(), fixedText(result.accuracy[kFleeceWeight], 2));
        EXPECT_EQ(cell(row, columnNamed("Index ($)")).toStdString(), fixedText(result.index, 2));
        EXPECT_EQ(cell(row, columnNamed("Inbreeding (%)")).toStdString(),
                  inbreedingPercent(direct.analysis.inbreeding[static_cast<std::size_t>(sheep)]));
        EXPECT_EQ(cell(row, columnNamed("Index %ile")).toStdString(),
                  fixedText(direct.standing.percentile[kRankedIndex][static_cast<std::size_t>(sheep)], 0));
    }
}

TEST_F(FrmBreedingValuesTest, BandTableShowsTheDropChosenNewestFirst) {
    open();
    const Evaluation direct = directEvaluation();
    const std::vector<Drop>& drops = direct.standing.drops;
    QComboBox& choice = window->dropChoice();
    // The combo box has one entry per drop. Its first entry is the newest drop, the last in
    // `drops`, shown as "year (n sheep)".
    ASSERT_EQ(choice.count(), static_cast<int>(drops.size()));
    EXPECT_EQ(choice.itemText(0), QString("%1 (%2 sheep)").arg(drops.back().year).arg(drops.back().size));
    for (const int chosen : {0, choice.count() - 1}) {
        choice.setCurrentIndex(chosen);
        // Choice i maps to drop size − 1 − i. With 5 drops, choice 0 is drop 4 and choice 4 is
        // drop 0.
        const int drop = static_cast<int>(drops.size()) - 1 - chosen;
        const CsvTable table = dropBandTable(direct, drop);
        const QTableWidget& bands = window->bandTable();
        // The band table is the CSV table turned on its side. Its rows are the CSV headings
        // without the first, and its columns are the CSV rows, so cell (r, c) is rows[c][r + 1].
        // For example, item(1, 3) is rows[3][2], and the last row of column 0 is the last field of
        // rows[0].
        ASSERT_EQ(bands.rowCount(), static_cast<int>(table.headings.size()) - 1);
        ASSERT_EQ(bands.columnCount(), static_cast<int>(table.rows.size()));
        EXPECT_EQ(bands.verticalHeaderItem(0)->text(), "Birth EBV (lb)");
        EXPECT_EQ(bands.horizontalHeaderItem(1)->text(), "Top 5 %");
        EXPECT_EQ(bands.item(bands.rowCount() - 1, 0)->text().toStdString(), table.rows[0].back()) << "the average";
        EXPECT_EQ(bands.item(1, 3)->text().toStdString(), table.rows[3][2]);
    }
}

TEST_F(FrmBreedingValuesTest, SheepAreListedBySheepIDUntilSortedOtherwise) {
    open();
    const QHeaderView& header = *window->grid().horizontalHeader();
    // The initial sort is by SheepID, ascending; one click on that heading reverses it.
    EXPECT_EQ(header.sortIndicatorSection(), 0);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_LT(cell(0, 0).toInt(), cell(1, 0).toInt());
    clickHeading(0);
    EXPECT_GT(cell(0, 0).toInt(), cell(1, 0).toInt());
}

TEST_F(FrmBreedingValuesTest, SortsByTheIndexBestFirstThenTheOtherWay) {
    open();
    const int index = columnNamed("Index ($)");
    // The first click on the index heading puts the highest index first, the second click the
    // lowest. The best and worst are found over every listed row of the service's latest results.
    clickHeading(index);
    const Evaluation& shown = service.latest()->evaluation;
    double best = -1e9, worst = 1e9;
    for (int row = 0; row < model().listedCount(); ++row) {
        best = std::max(best, shown.results[static_cast<std::size_t>(model().sheepAt(row))].index);
        worst = std::min(worst, shown.results[static_cast<std::size_t>(model().sheepAt(row))].index);
    }
    EXPECT_EQ(cell(0, index).toStdString(), fixedText(best, 2));
    clickHeading(index);
    EXPECT_EQ(cell(0, index).toStdString(), fixedText(worst, 2));
}

TEST_F(FrmBreedingValuesTest, TheTeachersViewAddsTheTrueValuesAndSaysSo) {
    open();
    const int plainColumns = model().columnCount();
    QCheckBox& teacher = child<QCheckBox>(*window, "ChkTrueValues");
    EXPECT_FALSE(teacher.isChecked());
    // The check box switches the shared service, not only this window, so showsTrueValues is read
    // from the service.
    teacher.click();
    EXPECT_TRUE(service.showsTrueValues());
    EXPECT_EQ(window->windowTitle(), "Breeding Values - showing true breeding values (teacher's view)");
    EXPECT_EQ(model().columnCount(), plainColumns + kEvaluatedTraitCount + 2);  // and litter size, the index
    const int truth = columnNamed("Weaning True (lb)");
    const Evaluation& shown = service.latest()->evaluation;
    EXPECT_EQ(cell(3, truth).toStdString(),
              fixedText(shown.sheep(model().sheepAt(3)).trueBreedingValue[kWeaningWeight], 2));
    teacher.click();
    EXPECT_EQ(window->windowTitle(), "Breeding Values");
    EXPECT_EQ(model().columnCount(), plainColumns);
}

TEST_F(FrmBreedingValuesTest, TheTeachersViewKeepsTheSortArrowAndTheSheepSelected) {
    open();
    QTableView& grid = window->grid();
    const QHeaderView& header = *grid.horizontalHeader();
    clickHeading(columnNamed("Index ($)"));
    const Qt::SortOrder order = header.sortIndicatorOrder();
    // Rows 2 and 5 are selected after sorting by index. What must survive each switch is the set
    // of their SheepIDs, since columns are added and removed under the selection.
    for (const int row : {2, 5})
        grid.selectionModel()->select(model().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::set<std::int32_t> chosen{model().sheepIDAt(2), model().sheepIDAt(5)};
    const auto selected = [&] {
        std::set<std::int32_t> ids;
        for (const QModelIndex& row : grid.selectionModel()->selectedRows()) ids.insert(model().sheepIDAt(row.row()));
        return ids;
    };
    const auto arrowHeading = [&] {
        return model().headerData(header.sortIndicatorSection(), Qt::Horizontal, Qt::DisplayRole).toString();
    };

    QCheckBox& teacher = child<QCheckBox>(*window, "ChkTrueValues");
    // Switches on and then off. Each time the arrow must stay on the "Index ($)" heading (compared
    // by heading, because the column's number changes), with the same order and the same sheep
    // selected.
    for (const bool shown : {true, false}) {
        teacher.click();
        EXPECT_EQ(service.showsTrueValues(), shown);
        EXPECT_EQ(arrowHeading(), "Index ($)") << shown;
        EXPECT_EQ(header.sortIndicatorOrder(), order) << shown;
        EXPECT_EQ(selected(), chosen) << shown;
    }

    // Sorted by a true value that the plain view does not show: the rows fall back to the
    // SheepID order, and the arrow says so.
    teacher.click();
    // Sorts by a column that exists only while the teacher's view is on, then turns the view off.
    clickHeading(columnNamed("Weaning True (lb)"));
    teacher.click();
    EXPECT_EQ(header.sortIndicatorSection(), 0);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_LT(cell(0, 0).toInt(), cell(1, 0).toInt());
}

TEST_F(FrmBreedingValuesTest, ARamAndAEweShowTheirRelationship) {
    open();
    child<QCheckBox>(*window, "ChkLambs").click();
    const Evaluation& shown = service.latest()->evaluation;
    int ramRow = -1, eweRow = -1;
    // Scans until both a ram row and an ewe row are set. A run of the same sex overwrites that
    // index, so rows ram, ram, ewe give ramRow 1 and eweRow 2.
    for (int row = 0; row < model().rowCount() && (ramRow < 0 || eweRow < 0); ++row)
        (shown.sheep(model().sheepAt(row)).sex == kSexRam ? ramRow : eweRow) = row;
    ASSERT_GE(ramRow, 0);
    ASSERT_GE(eweRow, 0);
    QItemSelectionModel& selection = *window->grid().selectionModel();
    selection.select(model().index(ramRow, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // With only the ram selected, the pair text asks for one ram and one ewe.
    EXPECT_NE(window->pairText().indexOf("Select one ram and one ewe"), -1);
    selection.select(model().index(eweRow, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    const Evaluation direct = directEvaluation();
    const std::int32_t ram = cell(ramRow, 0).toInt(), ewe = cell(eweRow, 0).toInt();
    // The expected text comes from pairText, with the relationship taken from the direct
    // evaluation.
    const double relationship =
        direct.analysis.relationships().relationship(*direct.analysis.indexOf(ram), *direct.analysis.indexOf(ewe));
    EXPECT_EQ(window->pairText().toStdString(), pairText(ram, ewe, relationship));
}

TEST_F(FrmBreedingValuesTest, IndexWeightsAreSavedWithTheProjectAndChangeTheIndex) {
    open();
    EXPECT_TRUE(service.weightsFromPrices());
    QDoubleSpinBox& weaning = child<QDoubleSpinBox>(*window, "WeightWeaningWeight");
    QDoubleSpinBox& fleece = child<QDoubleSpinBox>(*window, "WeightFleeceWeight");
    // The farm's own weights may be any; set every one.
    for (const char* other : {"WeightBirthWeight", "WeightYearlingWeight", "WeightMatureWeight", "WeightLitterSize"})
        child<QDoubleSpinBox>(*window, other).setValue(0);
    // With all other weights 0 and fleece at 4, the index is 4 × the fleece EBV; e.g. an EBV of
    // 0.5 gives "2.00".
    weaning.setValue(0);
    fleece.setValue(4);
    // QTRY_VERIFY polls, as the weights are stored after setValue returns. Once they are stored,
    // loadIndexWeights returns them with 4 in the fleece place.
    QTRY_VERIFY(!service.weightsFromPrices());
    const StoredIndexWeights stored = loadIndexWeights(session.projectDb);
    ASSERT_TRUE(stored.weights);
    EXPECT_EQ(stored.weights->dollarsPerPound, (TraitValues{0, 0, 0, 0, 4}));
    EXPECT_TRUE(service.isCurrent());  // storing the weights is no change to evaluate again
    const Evaluation& shown = service.latest()->evaluation;
    const int sheep = model().sheepAt(0);
    EXPECT_EQ(cell(0, columnNamed("Index ($)")).toStdString(),
              fixedText(4 * shown.results[static_cast<std::size_t>(sheep)].ebv[kFleeceWeight], 2));

    // CmdFarmPrices removes the stored weights and sets the spin boxes back to the weights from
    // the farm's economics, to the cent.
    child<QPushButton>(*window, "CmdFarmPrices").click();
    EXPECT_FALSE(loadIndexWeights(session.projectDb).weights);
    EXPECT_NEAR(weaning.value(), service.indexWeights().dollarsPerPound[kWeaningWeight], 0.005);  // to the cent
    EXPECT_NEAR(fleece.value(), service.latest()->evaluation.economics.weights.dollarsPerPound[kFleeceWeight], 0.005);
    EXPECT_GT(fleece.value(), 0);
}

TEST_F(FrmBreedingValuesTest, EvaluatesAgainAfterTheFlockChanged) {
    open();
    const int before = model().listedCount();
    const EntryList rams = loadRamsForSale(session);
    ASSERT_FALSE(rams.empty());
    // Selling one ram makes the service stale without starting an evaluation; update_Form starts
    // it.
    ASSERT_EQ(sellSheep(session, kSexRam, {rams.front()}), 1u);
    EXPECT_FALSE(service.isCurrent());
    window->update_Form();
    EXPECT_TRUE(service.isRunning());
    waitForEvaluation();
    EXPECT_TRUE(service.isCurrent());
    EXPECT_EQ(model().listedCount(), before - 1);
    // rowOfSheepID gives -1 for the sold ram.
    EXPECT_EQ(model().rowOfSheepID(rams.front().sheepID), -1);
}

TEST_F(FrmBreedingValuesTest, ExportsExactlyTheRowsAndColumnsShown) {
    open();
    // Clicks ChkEwes, sorts by index, hides Age and moves Index to visual position 1. The export
    // is then checked against a view that differs from the model in its rows, its column order and
    // its hidden columns.
    child<QCheckBox>(*window, "ChkEwes").click();
    clickHeading(columnNamed("Index ($)"));
    window->grid().setColumnHidden(columnNamed("Age (years)"), true);
    window->grid().horizontalHeader()->moveSection(columnNamed("Index ($)"), 1);
    const std::string path = dir.file("bv.csv");
    ui.fileNames.push_back(path);
    ASSERT_EQ(window->csvExport().exportTable(), path);
    EXPECT_EQ(ui.fileDialogs.back().filter, "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*|");
    EXPECT_EQ(window->statusBar()->currentMessage(), QString::fromStdString("Table exported to " + path));

    const std::vector<std::vector<std::string>> rows = parseCsv(readFile(path));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(model().listedCount()) + 1);
    const QHeaderView& header = *window->grid().horizontalHeader();
    std::vector<int> shownColumns;
    // Builds the expected columns in visual order through logicalIndex, skipping hidden sections.
    for (int visual = 0; visual < header.count(); ++visual)
        if (!header.isSectionHidden(header.logicalIndex(visual))) shownColumns.push_back(header.logicalIndex(visual));
    ASSERT_EQ(rows[0].size(), shownColumns.size());
    EXPECT_EQ(rows[0][1], "Index ($)");
    for (std::size_t c = 0; c < shownColumns.size(); ++c)
        EXPECT_EQ(rows[0][c],
                  model().headerData(shownColumns[c], Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    for (int row = 0; row < model().listedCount(); ++row)
        for (std::size_t c = 0; c < shownColumns.size(); ++c)
            ASSERT_EQ(rows[static_cast<std::size_t>(row) + 1][c], cell(row, shownColumns[c]).toStdString());
}

TEST_F(FrmBreedingValuesTest, AFileThatCannotBeWrittenIsSaid) {
    open();
    // A path inside a folder that does not exist cannot be written. exportTable returns an empty
    // string, the status bar stays empty, and an error message begins with the path.
    const std::string path = dir.file("missing folder/bv.csv");
    ui.fileNames.push_back(path);
    EXPECT_EQ(window->csvExport().exportTable(), "");
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.last().icon, Icon::Error);
    EXPECT_EQ(ui.last().text.rfind("The table could not be written to the file\n  " + path + "\n\n", 0), 0u);
}

TEST_F(FrmBreedingValuesTest, ProgressShowsOnlyForAnEvaluationOfMoreThanHalfASecond) {
    open();
    EvaluationStatus& status = child<EvaluationStatus>(*window, "EvaluationStatus");
    EXPECT_NE(status.text().indexOf("Breeding values of "), -1);
    // Emitting started by hand marks an evaluation as under way. The progress indicator stays
    // hidden until kProgressDelayMs has passed, which the timer checks with 50 ms of slack.
    emit service.started();  // as an evaluation that runs long would
    EXPECT_EQ(status.text(), "The flock has changed: evaluating again...");
    EXPECT_FALSE(status.progressShown());
    QElapsedTimer waited;
    waited.start();
    QTRY_VERIFY(status.progressShown());
    EXPECT_GE(waited.elapsed(), EvaluationStatus::kProgressDelayMs - 50);
    // evaluated hides the progress again, and the status goes back to the summary line.
    emit service.evaluated();
    EXPECT_FALSE(status.progressShown());
    EXPECT_NE(status.text().indexOf("Breeding values of "), -1);
}

TEST_F(FrmBreedingValuesTest, TheStatusLineDatesTheEvaluationInThePersonsOrder) {
    session.conventions.dateOrder = DateOrder::DayFirst;
    session.state.curDate += 45;  // from the first of January, a date that reads differently both ways
    session.projectDb.Execute("UPDATE ProjectVariables SET curDate = ?", {session.state.curDate});
    open();
    const CalendarDate today = calendarDate(session.state.curDate);
    // When day equals month, day-first and month-first read the same, so the test could not tell
    // the two orders apart.
    ASSERT_NE(today.day, today.month) << "a date that reads the same both ways shows nothing";
    // The expected date is day/month/year, with day and month padded to two digits.
    const QString dayFirst = QString("%1/%2/%3")
                                 .arg(today.day, 2, 10, QChar('0'))
                                 .arg(today.month, 2, 10, QChar('0'))
                                 .arg(today.year);
    EXPECT_NE(child<EvaluationStatus>(*window, "EvaluationStatus").text().indexOf(" as of " + dayFirst + " "), -1)
        << child<EvaluationStatus>(*window, "EvaluationStatus").text().toStdString();
}

}  // namespace
}  // namespace tarnwick::testing
