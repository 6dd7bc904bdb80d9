#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace tarnwick {

class GridEditor;
class StartupOptions;

// The new-project dialog: the start year, the founder flock sizes in a grid edited through a
// floating edit box, and the tutorial check box. "OK" and "Defaults" are the only ways out.
class FrmStartupOptions : public QDialog {
    Q_OBJECT
public:
    FrmStartupOptions(StartupOptions& options, QWidget* parent = nullptr);

    // The grid: flock rows 1 to 6 and count columns 1 to 4 at table rows and columns 0 to 3
    // (the headings are the table's headers).
    QTableWidget& grid() const { return *FlexFlocks; }

protected:
    // There is no close control: Escape and the window manager's close do nothing.
    void reject() override {}

private:
    void fillGrid();
    void pressOk();
    void pressDefaults();

    StartupOptions& options_;
    QTableWidget* FlexFlocks = nullptr;
    GridEditor* editor_ = nullptr;
    QLineEdit* TxtYear = nullptr;
    QCheckBox* ChkTutorial = nullptr;
};

}  // namespace tarnwick
