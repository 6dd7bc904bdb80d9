#pragma once
#include <QDialog>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "farm_options/farm_option_fields.h"
#include "farm_options/farm_options_form.h"
#include "farm_options/farm_options_record.h"
#include "farm_options/farm_options_store.h"
#include "farm_options/fencing_advice.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabBar;
class QTableWidget;

namespace tarnwick {

class GridEditor;
class Session;

// The farm options dialog: nine pages of options, the pasture, equipment and expense grids, and
// the fencing advice. Open it modally with exec(); when loading fails it has shown why and
// exec() returns at once without showing anything. Its controls carry the names of the option
// fields ("TxtFarmName", ...), "TabStrip", "CmdOK", "CmdCancel", the grids "FlexPasture",
// "FlexEquipment", "FlexUserExpenses" with their "Add" buttons, and the labels "LblPastureInfo",
// "LblPermanentSuggested" and "LblTemporarySuggested". OK saves and closes; the main window
// then refreshes what shows the options. The options a scenario fixes are greyed, under the note
// "LblScenarioFixes", and a click on one says why.
class FrmSettings : public QDialog {
    Q_OBJECT
public:
    FrmSettings(Session& session, QWidget* parent = nullptr);

    bool isLoaded() const { return loaded_; }
    int exec() override;
    void setVisible(bool visible) override;

public slots:
    // OK: checks the current page and the fencing, saves, and closes.
    void accept() override;
    // Cancel: deletes the rows the "Add" buttons inserted, and closes.
    void reject() override;

protected:
    // Ctrl+Tab reaches the dialog before the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct GridSection {
        QTableWidget* grid = nullptr;
        GridEditor* editor = nullptr;
    };

    void buildWindow();
    QWidget* buildPage(OptionsPage page);
    void addFieldRows(OptionsPage page, QGridLayout& layout);
    QWidget* buildGridSection(OptionsGrid grid, const GridRows& rows);
    void fitGridColumns(QTableWidget& grid, const OptionsGridSpec& spec);
    QWidget* buildPastureKey();
    void fillFieldsAndToolTips();
    void applyScenarioLocks();
    void lockWidget(QWidget* widget, const std::string& message);

    void onTabChanged(int index);
    void showPage(int index);
    void selectNextTab();
    void showFencingAdvice();
    void onPastureCellEdited(int row, int column);
    void addRow(OptionsGrid grid);

    FarmOptionsForm currentForm() const;
    // The project's units and the person's conventions, in which the dialog shows and reads figures.
    Wording wording() const;
    QLineEdit* fieldEdit(std::string_view column) const;
    GridSection& section(OptionsGrid grid);

    Session& session_;
    bool loaded_ = false;
    FarmOptionsData data_;
    int shownPage_ = 0;

    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::vector<std::pair<const OptionField*, QLineEdit*>> fields_;
    GridSection pastures_;
    GridSection equipment_;
    GridSection expenses_;
    QLabel* pastureInfo_ = nullptr;
    QLabel* permanentSuggested_ = nullptr;
    QLabel* temporarySuggested_ = nullptr;
    QLabel* scenarioNote_ = nullptr;
    // The controls of the options the project's scenario fixes, with the message saying so.
    std::map<QWidget*, std::string> lockedWidgets_;
};

}  // namespace tarnwick
