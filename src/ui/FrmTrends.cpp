/*
 * Shows the shared evaluation as five tabbed trend charts in a separate window. It also exports
 * the current chart and its table, and can draw a second project's lines beside this one's. Each
 * TrendPage is fed the service's latest evaluation by showEvaluation. Any later evaluation or
 * change of index weights reaches the window through the service's signals. The true-values check
 * box and the View menu item both write to the service, and the service's signal sets both back,
 * so the two controls and the title always agree. A comparison is kept in compared_ and handed to
 * every page by showComparison until stopComparing clears it.
 */
#include "FrmTrends.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <filesystem>

#include "EvaluationService.h"
#include "EvaluationStatus.h"
#include "GridExport.h"
#include "TrendChart.h"
#include "TrendPage.h"
#include "class_table/compared_project.h"
#include "class_table/class_table.h"
#include "flock_views/table_export.h"
#include "project/file_dialogs.h"
#include "base/day_number.h"
#include "base/ui.h"
#include "session/session.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Labels in the context the file dialogs translate them in (core_text.h).
constexpr const char* kPngLabel = QT_TRANSLATE_NOOP("Core", "PNG Pictures (*.png)");
// Both labels are marked for translation in the "Core" context but stay untranslated here;
// fileFilter is given them as they are.
constexpr const char* kSvgLabel = QT_TRANSLATE_NOOP("Core", "SVG Drawings (*.svg)");

}  // namespace

FrmTrends::FrmTrends(Session& session, EvaluationService& service)
    : session_(session), service_(service), tabs_(new QTabWidget(this)) {
    setObjectName("FrmTrends");
    // The window is deleted once it is closed, so each Trends window is built afresh by whoever
    // opens it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title(service.showsTrueValues()));
    tabs_->setObjectName("TrendTabs");
    // The tabs are added in this order and pages_ gets them in the same order, so a tab index is
    // also an index into pages_ (see currentPage and page).
    const std::vector<std::pair<TrendPage::Kind, QString>> kinds{
        {TrendPage::Genetic, tr("&Genetic trend")},    {TrendPage::Phenotypic, tr("&Phenotypic trend")},
        {TrendPage::Inbreeding, tr("I&nbreeding")},    {TrendPage::Census, tr("Flock and inco&me")},
        {TrendPage::Accuracy, tr("True vs &estimated")}};
    for (const auto& [kind, caption] : kinds) {
        auto* page = new TrendPage(kind, tabs_);
        // Each page takes the session's units and date conventions now; update_Form passes them
        // again after they change.
        page->setDisplay(session_.units(), session_.conventions);
        pages_.push_back(page);
        tabs_->addTab(page, caption);
    }
    trueValues_ = new QCheckBox(tr("Show &true breeding values (teacher's view)"), this);
    trueValues_->setObjectName("ChkTrueValues");
    // The box starts from the service's setting, so a window opened while true values are already
    // shown matches the title set above.
    trueValues_->setChecked(service.showsTrueValues());

    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->addWidget(tabs_, 1);
    column->addWidget(trueValues_);
    // In the layout, not a status bar: a wrapped line there reserves the height of several.
    status_ = new EvaluationStatus(service_, centre);
    column->addWidget(status_);
    setCentralWidget(centre);
    buildMenus();

    // The box writes only to the service; the service's trueValuesShownChanged signal comes back
    // to showTrueValues, which sets the box and the menu item.
    connect(trueValues_, &QCheckBox::toggled, &service_, &EvaluationService::setShowsTrueValues);
    connect(&service_, &EvaluationService::trueValuesShownChanged, this, &FrmTrends::showTrueValues);
    connect(&service_, &EvaluationService::evaluated, this, &FrmTrends::showEvaluation);
    // A change of index weights redraws from the same evaluation, as a new evaluation does.
    connect(&service_, &EvaluationService::indexWeightsChanged, this, &FrmTrends::showEvaluation);
    // Switching tabs re-enables or disables the export actions to match whether the newly shown
    // page has a chart.
    connect(tabs_, &QTabWidget::currentChanged, this, &FrmTrends::updateActions);

    const QFontMetrics metrics(font());
    // The size follows the font: with 7-pixel average characters and 16-pixel lines the window
    // opens at 910 by 672 pixels.
    resize(metrics.averageCharWidth() * 130, metrics.height() * 42);
    // The pages first show whatever evaluation the service holds, and then an up-to-date one is
    // asked for; its evaluated signal redraws them. The window is not shown yet here, so the
    // refresh inside showEvaluation does not run and this call takes its place.
    showEvaluation();
    service_.refresh();
}

QString FrmTrends::title(bool trueValuesShown) {
    return trueValuesShown ? tr("Trends - showing true breeding values (teacher's view)") : tr("Trends");
}

void FrmTrends::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    exportActions_.push_back(file->addAction(tr("Export Chart as &PNG..."), this, [this] { exportPicture(false); }));
    exportActions_.push_back(file->addAction(tr("Export Chart as &SVG..."), this, [this] { exportPicture(true); }));
    exportActions_.push_back(file->addAction(tr("Export Table to &CSV..."), this, &FrmTrends::exportTable));
    // back() is the CSV action at this point, so Ctrl+E exports the table, not a picture.
    exportActions_.back()->setShortcut(QKeySequence("Ctrl+E"));
    // The object names are given by position: 0 is PNG, 1 is SVG and 2 is CSV, the order they were
    // pushed in.
    exportActions_[0]->setObjectName("ExportPng");
    exportActions_[1]->setObjectName("ExportSvg");
    exportActions_[2]->setObjectName("ExportCsv");
    file->addSeparator();
    QAction* compare = file->addAction(tr("Compare &with Project..."), this, &FrmTrends::chooseComparison);
    compare->setObjectName("CompareWithProject");
    stopComparing_ = file->addAction(tr("Stop Co&mparing"), this, &FrmTrends::stopComparing);
    stopComparing_->setObjectName("StopComparing");
    // Starts disabled because nothing is compared yet; showComparison enables it once compared_ is
    // set.
    stopComparing_->setEnabled(false);
    file->addSeparator();
    file->addAction(tr("&Close"), this, &QWidget::close)->setShortcut(QKeySequence::Close);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    trueValuesAction_ = view->addAction(tr("Show &True Breeding Values"));
    trueValuesAction_->setCheckable(true);
    trueValuesAction_->setChecked(service_.showsTrueValues());
    // The menu item writes to the service like the check box does; showTrueValues sets both back
    // without signals.
    connect(trueValuesAction_, &QAction::toggled, &service_, &EvaluationService::setShowsTrueValues);
    for (TrendPage* page : pages_) {
        page->chartView().setContextMenuPolicy(Qt::ActionsContextMenu);
        // The same three action objects sit in every chart's context menu, so enabling them once
        // in updateActions covers the File menu and all context menus together.
        page->chartView().addActions({exportActions_.begin(), exportActions_.end()});
    }
}

void FrmTrends::chooseComparison() {
    const std::string path = askOpenFileName(session_);
    // An empty path means the file dialog was cancelled, and then nothing changes.
    if (!path.empty()) compareWith(path);
}

bool FrmTrends::compareWith(const std::string& path) {
    // The compared project is read into this temporary directory. A QTemporaryDir removes its
    // directory when destroyed, so what is kept must be taken out of other before the function
    // returns.
    const QTemporaryDir scratch;
    setCursor(Qt::WaitCursor);
    // A project without a teacher's lock opens to the empty password; a locked one keeps its
    // true values to itself.
    const ComparedProject other =
        readComparedProject(path, (scratch.path() + "/compared").toStdString(), {true, ""}, true);
    unsetCursor();
    // Without figures the comparison in place is left untouched and the reason from other.problem
    // is shown under the file's path.
    if (!other.hasFigures()) {
        session_.ui.message(
            joinLines({tr("The project cannot be compared:").toStdString(), pathLine(path), "", other.problem}),
            Icon::Error);
        return false;
    }
    // A fresh EvaluatedFlock holds just the compared project's evaluation and history, which is
    // all the pages draw.
    auto flock = std::make_shared<EvaluatedFlock>();
    flock->evaluation = std::move(other.evaluated->evaluation);
    flock->history = std::move(other.evaluated->history);
    compared_ = std::move(flock);
    comparedName_ = projectLabel(other);
    // This is kept so the pages know whether the compared project's true values may be drawn.
    comparedTrueValues_ = other.trueValuesShown;
    showComparison();
    return true;
}

void FrmTrends::stopComparing() {
    compared_.reset();
    comparedName_.clear();
    showComparison();
}

void FrmTrends::showComparison() {
    // Stop Comparing is usable exactly while a comparison is held.
    stopComparing_->setEnabled(compared_ != nullptr);
    updateTitle();
    // After stopComparing, compared_ is null and the pages are handed no comparison.
    for (TrendPage* page : pages_) page->compareWith(compared_, comparedName_, comparedTrueValues_);
}

void FrmTrends::updateTitle() {
    const QString comparison =
        compared_ ? tr(" - compared with %1").arg(QString::fromStdString(comparedName_)) : QString();
    setWindowTitle(title(service_.showsTrueValues()) + comparison);
}

void FrmTrends::update_Form() {
    for (TrendPage* page : pages_) page->setDisplay(session_.units(), session_.conventions);
    // The pages pick up new units and conventions before the refresh, so the redraw that follows
    // uses them.
    service_.refresh();
}

void FrmTrends::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Coming back to this window after working elsewhere asks for a fresh evaluation; losing
    // activation does nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) service_.refresh();
}

bool FrmTrends::drawing() const {
    // Returns true when at least one page is still drawing; with no pages it would be false.
    return std::any_of(pages_.begin(), pages_.end(), [](const TrendPage* page) { return page->drawing(); });
}

// The tab index is used directly on pages_; five tabs are always added, so it is never -1.
TrendPage& FrmTrends::currentPage() const { return *pages_[static_cast<std::size_t>(tabs_->currentIndex())]; }

void FrmTrends::showPage(int index) { tabs_->setCurrentIndex(index); }

void FrmTrends::showEvaluation() {
    // Every page gets the same shared evaluation, or null when there is none yet, along with the
    // true-values setting.
    for (TrendPage* page : pages_) page->show(service_.latestShared(), service_.showsTrueValues());
    updateActions();
    // Another project was opened: evaluate it.
    if (!service_.latest() && isVisible()) service_.refresh();
}

void FrmTrends::showTrueValues(bool shown) {
    updateTitle();
    // The blockers keep setChecked from emitting toggled, which would otherwise call
    // setShowsTrueValues again and loop back here.
    const QSignalBlocker quietBox(trueValues_);
    const QSignalBlocker quietAction(trueValuesAction_);
    trueValues_->setChecked(shown);
    trueValuesAction_->setChecked(shown);
    // The pages are redrawn, because showing or hiding true values changes what they draw.
    showEvaluation();
}

void FrmTrends::updateActions() {
    // Only the current page decides; the other pages' charts do not matter to the actions.
    const bool shown = currentPage().chartShown();
    for (QAction* action : exportActions_) action->setEnabled(shown);
}

QString FrmTrends::exportStamp() const {
    const std::string& project = session_.state.projectFileName;
    const QString farm =
        project.empty() ? tr("a project not saved yet") : QString::fromStdString(fs::path(project).filename().string());
    return tr("Farm: %1   Simulation date: %2   Exported: %3")
        .arg(farm, QString::fromStdString(session_.conventions.date(session_.state.curDate)),
             QString::fromStdString(session_.conventions.date(todayDayNumber())));
}

std::string FrmTrends::exportPicture(bool svg) {
    TrendPage& page = currentPage();
    // The actions are disabled when there is no chart, but this method is public, so it checks
    // again and returns empty text.
    if (!page.chartShown()) return {};
    const std::string filter = svg ? fileFilter(kSvgLabel, "*.svg") : fileFilter(kPngLabel, "*.png");
    const std::string path =
        askExportFileName(session_, (svg ? tr("Export Chart as SVG") : tr("Export Chart as PNG")).toStdString(),
                          filter, page.fileStem() + (svg ? ".svg" : ".png"));
    if (path.empty()) return {};
    QString problem;
    const QString file = QString::fromStdString(path);
    const QString stamp = exportStamp();
    // Only the SVG writer is given the chart's title; both writers take the stamp and fill problem
    // when they fail.
    const bool written = svg ? saveChartSvg(page.chartView(), file, page.chart()->title(), stamp, problem)
                             : saveChartPng(page.chartView(), file, stamp, problem);
    if (written) {
        announceExport(*this, tr("Chart"), path);
        return path;
    }
    // "chart" is marked in the "Core" context, like the file labels, and is passed untranslated to
    // the message.
    session_.ui.message(exportFailedMessage(QT_TRANSLATE_NOOP("Core", "chart"), path, problem.toStdString()),
                        Icon::Error);
    return {};
}

std::string FrmTrends::exportTable() {
    TrendPage& page = currentPage();
    if (!page.chartShown()) return {};
    // An empty path from exportTableToCsv means nothing was written, and then nothing is
    // announced.
    const std::string path = exportTableToCsv(session_, page.table(), page.fileStem() + ".csv");
    if (!path.empty()) announceExport(*this, tr("Table"), path);
    return path;
}

}  // namespace tarnwick
