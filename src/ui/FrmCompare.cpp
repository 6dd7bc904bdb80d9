/*
 * Compares several project files in one window. addProjects gathers the file paths. readAll sends
 * copies of those paths and the current true-value key to compareProjects on a worker thread, with
 * each reading in its own numbered scratch subdirectory. When a reading finishes, its result is
 * kept only if no newer one has started; showTable then rebuilds the grid, its headings and both
 * charts from table_. Each row's first cell stores the row's index in table_.projects, so
 * exportTable can write rows in the order the grid shows after sorting.
 */
#include "FrmCompare.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "GridExport.h"
#include "TeacherPassword.h"
#include "TrendChart.h"
#include "core_text.h"
#include "flock_views/table_export.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// A cell that sorts by its number, and below every number when it has none.
class ClassItem : public QTableWidgetItem {
public:
    // Keeps the whole cell for sorting; cells with a number are right-aligned, and the tooltip
    // repeats the text for cells too narrow to show it.
    explicit ClassItem(const ClassCell& cell) : QTableWidgetItem(QString::fromStdString(cell.text)), cell_(cell) {
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setToolTip(QString::fromStdString(cell.text));
        if (cell.sortValue) setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Two numbers compare by value. A number is always less than a blank, so blanks go below
    // numbers when sorting up: 3 against a blank gives true, a blank against 3 gives false. Two
    // blanks compare by locale-aware text.
    bool operator<(const QTableWidgetItem& other) const override {
        const auto* item = dynamic_cast<const ClassItem*>(&other);
        // Items of any other type fall back to Qt's text comparison.
        if (!item) return QTableWidgetItem::operator<(other);
        if (cell_.sortValue && item->cell_.sortValue) return *cell_.sortValue < *item->cell_.sortValue;
        if (cell_.sortValue || item->cell_.sortValue) return cell_.sortValue.has_value();
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }

private:
    ClassCell cell_;
};

// The note column is capped at 40 average characters wide.
constexpr int kNoteColumn = 2;
constexpr int kNoteCharacters = 40;

// The project's place in the table, kept in the first cell of its row.
constexpr int kProjectRole = Qt::UserRole + 1;

}  // namespace

FrmCompare::FrmCompare(Session& session)
    : session_(session), tabs_(new QTabWidget(this)), grid_(new QTableWidget(this)),
      trendView_(new QChartView(this)), incomeView_(new QChartView(this)), status_(new QLabel(this)) {
    setObjectName("FrmCompare");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Compare Projects"));
    grid_->setObjectName("ClassGrid");
    grid_->setSortingEnabled(true);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setWordWrap(false);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->verticalHeader()->setVisible(false);
    for (QChartView* view : {trendView_, incomeView_}) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(480, 320);
    }
    trendView_->setObjectName("ClassTrendChart");
    incomeView_->setObjectName("ClassIncomeChart");
    tabs_->setObjectName("CompareTabs");
    tabs_->addTab(grid_, tr("&Table"));
    tabs_->addTab(trendView_, tr("&Genetic trend"));
    tabs_->addTab(incomeView_, tr("Net farm &income"));
    status_->setObjectName("CompareStatus");
    status_->setWordWrap(true);
    status_->setText(tr("Choose the projects to compare with File > Add Projects... (Ctrl+O)."));

    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->addWidget(tabs_, 1);
    column->addWidget(status_);
    setCentralWidget(centre);
    // The menus must exist before showTable, which enables or disables exportAction_. Showing the
    // empty table here puts the headings up before any project is read.
    buildMenus();
    showTable();
    const QFontMetrics metrics(font());
    // Opens about 150 average characters wide and 36 lines high.
    resize(metrics.averageCharWidth() * 150, metrics.height() * 36);
}

FrmCompare::~FrmCompare() = default;

void FrmCompare::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* add = file->addAction(tr("&Add Projects..."), this, &FrmCompare::chooseProjects);
    add->setShortcut(QKeySequence::Open);
    add->setObjectName("AddProjects");
    exportAction_ = file->addAction(tr("Export Table to &CSV..."), this, &FrmCompare::exportTable);
    exportAction_->setShortcut(QKeySequence("Ctrl+E"));
    exportAction_->setObjectName("ExportCsv");
    file->addSeparator();
    file->addAction(tr("&Close"), this, &QWidget::close)->setShortcut(QKeySequence::Close);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    // The headings sort by a click; this sorts by the column of the current cell, by keyboard.
    QAction* sort = view->addAction(tr("&Sort by This Column"), this, &FrmCompare::sortByCurrentColumn);
    sort->setObjectName("SortByColumn");
    sort->setShortcut(QKeySequence("Ctrl+Shift+S"));
    view->addSeparator();
    trueValuesAction_ = view->addAction(tr("Show &True Values (teacher)..."));
    trueValuesAction_->setObjectName("ShowTrueValues");
    trueValuesAction_->setCheckable(true);
    // Checking the action asks for the password; unchecking it hides the true values at once,
    // without asking.
    connect(trueValuesAction_, &QAction::triggered, this, [this](bool checked) {
        if (checked)
            askForTrueValues();
        else
            showTrueValues(false);
    });
}

void FrmCompare::sortByCurrentColumn() {
    // currentColumn() is -1 when no cell is current, so this sorts by the first column.
    const int column = std::max(0, grid_->currentColumn());
    QHeaderView& header = *grid_->horizontalHeader();
    // If the column is already sorted up, it is sorted down; in every other case it is sorted up.
    // For example, two presses on column 2 give up, then down.
    const bool again = header.sortIndicatorSection() == column && header.sortIndicatorOrder() == Qt::AscendingOrder;
    grid_->sortByColumn(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void FrmCompare::chooseProjects() {
    // The labels are translated, the patterns never.
    const QString filter = tr("Tarnwick projects") + " (*.mdb);;" + tr("All files") + " (*)";
    const QStringList chosen = QFileDialog::getOpenFileNames(this, tr("Add Projects"), QString(), filter);
    if (!chosen.isEmpty()) addProjects(chosen);
}

void FrmCompare::addProjects(const QStringList& files) {
    // A path already listed is not added twice, but readAll reads every listed file again.
    for (const QString& file : files)
        if (!files_.contains(file)) files_.push_back(file);
    readAll();
}

void FrmCompare::askForTrueValues() {
    const std::optional<std::string> password = askTeacherPassword(
        this, tr("The teacher's password opens the true values of the projects it locks\n"
                 "(a project without a lock shows them to any):"));
    // A cancelled prompt gives no password, which hides the true values with an empty password.
    showTrueValues(password.has_value(), QString::fromStdString(password.value_or("")));
}

void FrmCompare::showTrueValues(bool shown, const QString& password) {
    // The password is kept only while the values are shown.
    key_ = {shown, shown ? password.toStdString() : std::string()};
    // Blocks the action's signals while its check mark is set to match, so the change does not
    // start another prompt or reading.
    const QSignalBlocker quiet(trueValuesAction_);
    trueValuesAction_->setChecked(shown);
    setWindowTitle(shown ? tr("Compare Projects - true values (teacher's view)") : tr("Compare Projects"));
    readAll();
}

void FrmCompare::readAll() {
    // With no files there is nothing to read, although a caller may already have changed the title
    // and key.
    if (files_.isEmpty()) return;
    // The scratch directory is made once and lives as long as the window. Each reading writes into
    // a subdirectory named after its job number, for example <scratch>/3, so readings never share
    // files.
    if (!scratch_) scratch_ = std::make_unique<QTemporaryDir>();
    // Raising job_ makes every earlier reading stale; its progress and its result are then
    // ignored.
    const int job = ++job_;
    reading_ = true;
    exportAction_->setEnabled(false);
    std::vector<std::string> paths;
    for (const QString& file : files_) paths.push_back(file.toStdString());
    status_->setText(tr("Reading %1 projects...").arg(paths.size()));
    const std::filesystem::path scratch = scratch_->path().toStdString() + "/" + std::to_string(job);
    std::filesystem::create_directories(scratch);
    CompareHooks hooks;
    // Progress is reported from the worker thread, so the label update is queued onto the window's
    // thread.
    hooks.progress = [this, job](int done, int total) {
        QMetaObject::invokeMethod(this, [this, job, done, total] {
            if (job == job_) status_->setText(tr("Reading the projects: %1 of %2 done...").arg(done).arg(total));
        }, Qt::QueuedConnection);
    };
    auto* watcher = new QFutureWatcher<ClassTable>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, job] {
        // The watcher is released whether or not its result is used.
        watcher->deleteLater();
        if (job != job_) return;  // a newer reading is on its way
        table_ = watcher->result();
        reading_ = false;
        showTable();
        emit tableReady();
    });
    // The lambda captures copies, so files added or a key changed during the run affect only the
    // next reading.
    watcher->setFuture(QtConcurrent::run(
        [paths, scratch, key = key_, hooks] { return compareProjects(paths, scratch, key, hooks); }));
}

void FrmCompare::showTable() {
    const std::vector<std::string> headings = classHeadings(table_, session_.conventions);
    // Sorting is off while cells are filled, since an enabled sort would move rows during setItem
    // and misplace later cells.
    grid_->setSortingEnabled(false);
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(headings.size()));
    grid_->setRowCount(static_cast<int>(table_.projects.size()));
    // Long headings on two lines, so that the columns stay as narrow as their numbers; "($" in
    // the person's currency.
    const QString currency = "(" + QString::fromStdString(session_.conventions.currency);
    QStringList captions;
    for (const std::string& heading : headings)
        captions.push_back(coreText(heading)
                               .replace("($", currency)
                               .replace(", ", ",\n")
                               .replace(" (", "\n(")
                               .replace(": ", ":\n"));
    grid_->setHorizontalHeaderLabels(captions);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const std::vector<ClassCell> cells =
            classRow(table_, table_.projects[static_cast<std::size_t>(row)], session_.conventions);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column)
            grid_->setItem(row, column, new ClassItem(cells[static_cast<std::size_t>(column)]));
        // Set while the rows are still in table order, before sorting is turned back on.
        grid_->item(row, 0)->setData(kProjectRole, row);
    }
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
    // A long note is cut at the column's edge; its cell's tooltip holds the whole of it.
    const int noteWidth = fontMetrics().averageCharWidth() * kNoteCharacters;
    // The note column is only narrowed, never widened.
    if (grid_->columnWidth(kNoteColumn) > noteWidth) grid_->setColumnWidth(kNoteColumn, noteWidth);
    grid_->setSortingEnabled(true);
    // The old charts' tooltips read the old tables, so the tables go only after their charts.
    auto trend = std::make_unique<ChartTable>(classTrendChart(table_));
    auto income = std::make_unique<ChartTable>(classIncomeChart(table_));
    for (auto [view, chart] : {std::pair{trendView_, trend.get()}, std::pair{incomeView_, income.get()}}) {
        QChart* old = view->chart();
        view->setChart(lineChart(*chart, session_.conventions));
        delete old;
    }
    trendTable_ = std::move(trend);
    incomeTable_ = std::move(income);
    const auto withFigures = std::count_if(table_.projects.begin(), table_.projects.end(),
                                           [](const ComparedProject& project) { return project.hasFigures(); });
    // With no projects, the earlier prompt or message stays.
    if (!table_.projects.empty())
        status_->setText(tr("%1 projects compared, %2 with figures. Click a heading to sort by it.")
                             .arg(table_.projects.size())
                             .arg(withFigures));
    exportAction_->setEnabled(!table_.projects.empty());
}

std::string FrmCompare::exportTable() {
    // With no projects, the empty path is returned and no file is written.
    if (table_.projects.empty()) return {};
    const CsvTable inTableOrder = classTableCsv(table_);
    CsvTable shown{inTableOrder.headings, {}};
    // Maps each displayed row to its place in table order. If the top row stores 2,
    // inTableOrder.rows[2] is written first.
    for (int row = 0; row < grid_->rowCount(); ++row)
        shown.rows.push_back(inTableOrder.rows[grid_->item(row, 0)->data(kProjectRole).toUInt()]);
    const std::string path = exportTableToCsv(session_, shown, "Class_table.csv");
    if (!path.empty()) announceExport(*this, tr("Table"), path);
    return path;
}

}  // namespace tarnwick
