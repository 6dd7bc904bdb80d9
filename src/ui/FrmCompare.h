#pragma once
#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "class_table/class_table.h"

class QAction;
class QChartView;
class QLabel;
class QTableWidget;
class QTabWidget;
class QTemporaryDir;

namespace tarnwick {

class Session;

// "Compare Projects": the class table of the projects a teacher chooses, one line each,
// sortable by any column and exportable as CSV, with charts that overlay every project's
// genetic trend of the index and its net farm income. The projects are read on a worker
// thread from private copies; the students' files are never changed.
class FrmCompare : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmCompare(Session& session);
    ~FrmCompare() override;

    // Asks for project files and adds them to the table.
    void chooseProjects();
    // Adds these files (a file already in the table is read again) and reads them all.
    void addProjects(const QStringList& files);
    // Shows the true values of the projects the password opens, or hides them all again.
    void showTrueValues(bool shown, const QString& password = {});
    // Asks for the teacher's password and shows the true values it opens.
    void askForTrueValues();
    // Sorts by the column of the current cell, up, or down when it is sorted up by it already.
    void sortByCurrentColumn();

    const ClassTable& table() const { return table_; }
    QTableWidget& grid() const { return *grid_; }
    QChartView& trendChart() const { return *trendView_; }
    QChartView& incomeChart() const { return *incomeView_; }
    // Projects are being read.
    bool reading() const { return reading_; }
    // Writes the table, in the order shown, as CSV. The path written, or the empty text.
    std::string exportTable();

signals:
    // The table shows every project asked for.
    void tableReady();

private:
    void buildMenus();
    void readAll();
    void showTable();

    Session& session_;
    QStringList files_;
    TrueValueKey key_;
    ClassTable table_;
    // The charts' tables, which their tooltips read.
    std::unique_ptr<ChartTable> trendTable_;
    std::unique_ptr<ChartTable> incomeTable_;
    std::unique_ptr<QTemporaryDir> scratch_;
    QTabWidget* tabs_;
    QTableWidget* grid_;
    QChartView* trendView_;
    QChartView* incomeView_;
    QLabel* status_;
    QAction* trueValuesAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    bool reading_ = false;
    int job_ = 0;
};

}  // namespace tarnwick
