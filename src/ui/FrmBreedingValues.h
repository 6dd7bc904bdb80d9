#pragma once
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <vector>

#include "base/units.h"
#include "breeding_views/breeding_values_table.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;
class QTableWidget;

namespace tarnwick {

class NumberSpinBox;

class BreedingValuesModel;
class CsvExportSource;
class EvaluationService;
class EvaluationStatus;
class Session;

// "Breeding Values": every sheep's estimated breeding values, their accuracies, the
// selection index and its percentiles within its drop in a sortable grid, a drop's percentile
// bands, the index weights to set, and how related a chosen ram and ewe are. A modeless
// top-level window over the shared evaluation, which it asks for whenever it opens or becomes
// active after the project changed.
class FrmBreedingValues : public QMainWindow {
    Q_OBJECT
public:
    FrmBreedingValues(Session& session, EvaluationService& service);

    // Brings the grid up to date with the project: evaluates again when it changed.
    void update_Form();

    BreedingValuesModel& model() const { return *model_; }
    QTableView& grid() const { return *grid_; }
    // The percentile bands of the drop chosen: a row a measure, a column for the average and one a band.
    QTableWidget& bandTable() const { return *bands_; }
    QComboBox& dropChoice() const { return *drop_; }
    QString pairText() const;
    CsvExportSource& csvExport() const { return *csvExport_; }

    static QString title(bool trueValuesShown);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildFilters();
    QWidget* buildBands();
    void fillDropChoices();
    void showBands();
    QWidget* buildWeights();
    QWidget* buildSwitches();
    void buildMenus();
    void filtersChanged();
    void showEvaluation();
    void fillFlockChoices();
    void fitColumns();
    void showWeights();
    void showUnits();
    void weightEdited();
    void saveWeights();
    void presetChosen();
    void showPair();
    void showTrueValues(bool shown);
    // Across a relisting of the grid (the teacher's view, a new evaluation, a filter) the
    // heading's sort arrow stays on the column the rows are sorted by, and the sheep selected
    // stay selected where they are still listed.
    void rememberSelection();
    void restoreSortAndSelection();

    Session& session_;
    EvaluationService& service_;
    BreedingValuesModel* model_;
    QTableView* grid_;
    CsvExportSource* csvExport_ = nullptr;
    EvaluationStatus* status_ = nullptr;
    QCheckBox* rams_ = nullptr;
    QCheckBox* ewes_ = nullptr;
    QCheckBox* lambs_ = nullptr;
    QComboBox* flock_ = nullptr;
    QCheckBox* departed_ = nullptr;
    QLabel* pair_ = nullptr;
    std::vector<std::int32_t> selectedSheepIDs_;
    std::int32_t currentSheepID_ = 0;
    QComboBox* drop_ = nullptr;
    QTableWidget* bands_ = nullptr;
    // The five weights in dollars per pound, then litter size in dollars per lamb per lambing.
    std::array<NumberSpinBox*, kEvaluatedTraitCount + 1> weights_{};
    Units shownUnits_;  // the units the grid, bands and weights show
    QComboBox* preset_ = nullptr;
    QLabel* weightsSource_ = nullptr;
    QTimer weightsPause_;
    QCheckBox* trueValues_ = nullptr;
    QCheckBox* inInfoWindows_ = nullptr;
    QAction* trueValuesAction_ = nullptr;
    QAction* inInfoWindowsAction_ = nullptr;
};

}  // namespace tarnwick
