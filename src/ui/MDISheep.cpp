#include "MDISheep.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

#include "EvaluationService.h"
#include "FrmAbout.h"
#include "FrmBreedingValues.h"
#include "FrmEweInfo.h"
#include "FrmMatings.h"
#include "FrmRamInfo.h"
#include "FrmReport.h"
#include "FrmSell.h"
#include "FrmSettings.h"
#include "FrmSimProgress.h"
#include "FrmTrends.h"
#include "GridExport.h"
#include "SheepInfoWindow.h"
#include "breeding_views/breeding_values_table.h"
#include "flock_views/index_cells.h"
#include "MenuStrip.h"
#include "ModResFiles.h"
#include "SideBar.h"
#include "project/backup_files.h"
#include "project/file_commands.h"
#include "project/period_count.h"
#include "project/reset_options.h"
#include "project/save_project.h"
#include "flock_views/side_bar.h"
#include "session/session.h"
#include "help_links.h"
#include "open_website.h"
#include "qt_ui.h"
#include "report/report_archive.h"
#include "sim/suffolk_reminder.h"
#include "twips.h"
#include "window_layout.h"

namespace tarnwick {
namespace {

constexpr int kWindowHeight = 6700;
constexpr int kWindowWidth = 10340;
constexpr int kViewLeft = 50;
constexpr int kViewTop = 50;

int labelOfView(const QString& name) {
    if (name == "FrmSell") return MDISheep::kSellLabel;
    if (name == "FrmReport") return MDISheep::kReportsLabel;
    return MDISheep::kMatingsLabel;
}

// Runs one step of a refresh; a step that fails is skipped and the next one runs.
template <typename Step>
void ignoringFailure(Step step) {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

MDISheep::MDISheep(Session& session, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      evaluation_(new EvaluationService(session, this)),
      windowPlaces_(new WindowPlaces(this)) {
    setObjectName("MDISheep");
    openSimulationFile_ = true;
    buildWindow();
    resize(twipsSize(this, kWindowWidth, kWindowHeight));

    orba_ = loadResourceBitmap(kSimulateBitmap);
    orba_h_ = loadResourceBitmap(kSimulateHighlightedBitmap);
    sideBar_->showSimulatePicture(orba_);
    orbaHighlighted_ = false;

    for (int label = 0; label < MenuStrip::kLabelCount; ++label) {
        labelColours_[kUnderMouse][label] = QColor(255, 0, 0);
        labelColours_[kNormal][label] = QColor(0, 0, 255);
        labelColours_[kGrey][label] = QColor(192, 192, 192);
    }
    reset_MDISheep();
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

MDISheep::~MDISheep() {
    delete eweInfo_;
    delete ramInfo_;
    delete breedingValues_;
    delete trends_;
}

MDISheep* MDISheep::showMainWindow(Session& session) {
    auto* window = new MDISheep(session);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* qtUi = dynamic_cast<QtUi*>(&session.ui)) qtUi->setMainWindow(window);
    window->show();
    return window;
}

void MDISheep::buildWindow() {
    menus_ = buildMainMenuBar(*menuBar());
    connectMenus();

    auto* centre = new QWidget(this);
    centre->setMouseTracking(true);
    auto* columns = new QHBoxLayout(centre);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    menuStrip_ = new MenuStrip(centre);
    left->addWidget(menuStrip_);
    clientArea_ = new QMdiArea(centre);
    clientArea_->setObjectName("ClientArea");
    clientArea_->viewport()->setMouseTracking(true);
    clientArea_->viewport()->installEventFilter(this);
    // A view that needs more room than the client area has can be scrolled into sight.
    clientArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    clientArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    left->addWidget(clientArea_, 1);
    columns->addLayout(left, 1);
    sideBar_ = new SideBar(centre);
    columns->addWidget(sideBar_);
    setCentralWidget(centre);

    connect(menuStrip_, &MenuStrip::labelHovered, this, [this](int index) { Update_Menu(index, false); });
    connect(menuStrip_, &MenuStrip::labelClicked, this, &MDISheep::clickMenuLabel);
    connect(menuStrip_, &MenuStrip::backgroundHovered, this, [this] { Update_Menu(-1, false); });
    connect(sideBar_, &SideBar::backgroundHovered, this, [this] { Update_Menu(-1, false); });
    connect(sideBar_, &SideBar::simulateHovered, this, &MDISheep::highlightSimulatePicture);
    connect(sideBar_, &SideBar::simulateClicked, this, &MDISheep::simulatePeriod);
    connect(sideBar_, &SideBar::autoMateChanged, this, [this](bool on) { session_.state.autoMate = on; });
    connect(sideBar_, &SideBar::outgrewFeed, this,
            [this](const QString& warning) { session_.ui.message(warning.toStdString(), Icon::Warning); });
}

void MDISheep::connectMenus() {
    connect(menus_.MnuNew, &QAction::triggered, this, &MDISheep::newProjectChosen);
    connect(menus_.MnuOpen, &QAction::triggered, this, &MDISheep::openProjectChosen);
    connect(menus_.MnuSave, &QAction::triggered, this, [this] { saveChosen(false); });
    connect(menus_.MnuSaveAs, &QAction::triggered, this, [this] { saveChosen(true); });
    connect(menus_.MnuExit, &QAction::triggered, this, &QWidget::close);
    for (int label = kMatingsLabel; label <= kReportsLabel; ++label)
        connect(menus_.viewAction(label), &QAction::triggered, this, [this, label] { clickMenuLabel(label); });
    connect(menus_.MnuFarmOptions, &QAction::triggered, this, &MDISheep::showFarmOptions);
    connect(menus_.MnuViewRamInfo, &QAction::triggered, this, &MDISheep::showRamInfo);
    connect(menus_.MnuViewEweInfo, &QAction::triggered, this, &MDISheep::showEweInfo);
    connect(menus_.MnuBreedingValues, &QAction::triggered, this, &MDISheep::showBreedingValues);
    connect(menus_.MnuTrends, &QAction::triggered, this, &MDISheep::showTrends);
    connect(menus_.MnuExportCsv, &QAction::triggered, this, &MDISheep::exportFocusedGrid);
    menus_.MnuExportCsv->setEnabled(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    connect(evaluation_, &EvaluationService::indexInInfoWindowsChanged, this, &MDISheep::showIndexInInfoWindows);
    for (const auto signal : {&EvaluationService::evaluated, &EvaluationService::indexWeightsChanged})
        connect(evaluation_, signal, this, [this] {
            if (evaluation_->indexInInfoWindows()) showIndexInInfoWindows();
        });
    connectToolsMenu();
    connectHelpMenu();
}

void MDISheep::connectToolsMenu() {
    connect(menus_.MnuSimulatePeriod, &QAction::triggered, this, &MDISheep::simulatePeriod);
    connect(menus_.MnuSimulatePeriods, &QAction::triggered, this, &MDISheep::simulateSeveralPeriods);
    connect(menus_.MnuExportReportArchive, &QAction::triggered, this, &MDISheep::exportReportArchive);
    connect(menus_.mnuArchiveSheep, &QAction::triggered, this, [this] {
        session_.state.archiveSheep = !session_.state.archiveSheep;
        Update_Menu_Bar();
    });
    connect(menus_.mnuArchiveReports, &QAction::triggered, this, [this] {
        session_.state.archiveReports = !session_.state.archiveReports;
        Update_Menu_Bar();
    });
    connect(menus_.MnuEraseSheepArchive, &QAction::triggered, this, [this] { runEraseSheepArchive(session_); });
    connect(menus_.MnuEraseReportArchive, &QAction::triggered, this, [this] {
        runEraseReportArchive(session_);
        Update_Menu_Bar();
    });
    connect(menus_.MnuResetOptions, &QAction::triggered, this, [this] { resetOptionsCommand(session_); });
    connect(menus_.MnuDeleteBackups, &QAction::triggered, this, [this] { deleteBackupFiles(session_); });
}

void MDISheep::connectHelpMenu() {
    connect(menus_.MnuTarnwickDocumentation, &QAction::triggered, this,
            [this] { openWebsite(session_.paths.documentationIndex()); });
    connect(menus_.MnuORBAOverview, &QAction::triggered, this, [this] { openWebsite(kOrbaSystemUrl); });
    connect(menus_.MnuQuillonWebsite, &QAction::triggered, this, [this] { openWebsite(kSheepWebsiteUrl); });
    connect(menus_.MnuAbout, &QAction::triggered, this, &MDISheep::showAbout);
}

void MDISheep::reset_MDISheep() {
    evaluation_->projectReplaced();
    Update_Caption();
    labelStates_[kMatingsLabel] = kCurrent;
    labelStates_[kSellLabel] = kAvailable;
    labelStates_[kReportsLabel] = session_.state.reportsAvailable ? kAvailable : kUnavailable;
    Update_Menu(-1, true);
    Update_Menu_Bar();
    Update_SideBar();

    // The matings view is made afresh, so that it reads the new project.
    ViewWindow* previous = currentView_;
    try {
        if (previous && previous->objectName() != "FrmMatings") {
            smartShow(createView(kMatingsLabel));
            destroyView(previous);
        } else {
            destroyView(previous);
            smartShow(createView(kMatingsLabel));
        }
    } catch (...) {
        if (!currentView_) smartShow(createView(kMatingsLabel));
    }
}

void MDISheep::update_MDISheep() {
    ignoringFailure([this] { update_CurrentForm(); });
    ignoringFailure([this] { Update_Caption(); });
    ignoringFailure([this] { Update_Menu_Bar(); });
    ignoringFailure([this] { Update_SideBar(); });
    ignoringFailure([this] { update_InfoWindows(); });
}

void MDISheep::update_CurrentForm() {
    if (currentView_) currentView_->update_Form();
}

void MDISheep::Update_Caption() {
    const std::string& file = session_.state.projectFileName;
    setWindowTitle(file.empty() ? QString("Tarnwick (this project has not been saved)")
                                : "Tarnwick (" + QString::fromStdString(file) + ")");
}

void MDISheep::Update_Menu_Bar() {
    // "Save Project" (Ctrl+S) stays available: a project never saved is asked a name for, as
    // when it is saved on closing, so that Ctrl+S never silently does nothing.
    if (session_.projectDb.isOpen()) {
        bool failed = false;
        menus_.MnuExportReportArchive->setEnabled(NextReportID(session_, failed) != 1);
    }
    menus_.mnuArchiveSheep->setChecked(session_.state.archiveSheep);
    menus_.mnuArchiveReports->setChecked(session_.state.archiveReports);
}

void MDISheep::Update_SideBar() {
    if (session_.projectDb.isOpen())
        ignoringFailure([this] { sideBar_->showFigures(sideBarFigures(session_.projectDb, session_.state.curDate,
                                                                      session_.state.startDate)); });
    sideBar_->showAutoMate(session_.state.autoMate);
}

void MDISheep::update_InfoWindows() {
    for (InfoWindow* window : {eweInfo_.data(), ramInfo_.data()})
        if (window && window->isVisible()) window->update_Form();
    if (evaluation_->indexInInfoWindows()) evaluation_->refresh();
    if (breedingValues_ && breedingValues_->isVisible()) breedingValues_->update_Form();
    if (trends_ && trends_->isVisible()) trends_->update_Form();
}

void MDISheep::Update_Menu(int currentMenuItem, bool mustRedraw) {
    if (orbaHighlighted_) {
        sideBar_->showSimulatePicture(orba_);
        orbaHighlighted_ = false;
    }
    bool announce = false;
    if (labelStates_[kReportsLabel] == kUnavailable && session_.state.reportsAvailable) {
        labelStates_[kReportsLabel] = kAvailable;
        announce = true;
    }
    if (mustRedraw || currentMenuItem != hoveredLabel_) {
        hoveredLabel_ = currentMenuItem;
        for (int i = 0; i < MenuStrip::kLabelCount; ++i) {
            if (labelStates_[i] > kCurrent)
                menuStrip_->paintLabel(i, labelColours_[kGrey][i], false);
            else
                menuStrip_->paintLabel(i, labelColours_[i == currentMenuItem ? kUnderMouse : kNormal][i],
                                       labelStates_[i] == kCurrent);
        }
    }
    updateViewActions();
    if (announce) session_.ui.message("The Reports view has become available.");
}

void MDISheep::smartShow(ViewWindow* frm) {
    if (!frm) return;
    const int label = labelOfView(frm->objectName());
    for (int& state : labelStates_)
        if (state < kUnavailable) state = kAvailable;
    labelStates_[label] = kCurrent;
    QWidget* frame = frm->parentWidget();
    frame->hide();
    makeRoomFor(*frm);
    Update_FormPosition(frm);
    frame->show();
    currentView_ = frm;
    Update_Menu(-1, true);
}

// The view fills the client area beside its margins, but never gets less room than its controls
// need: the client area then scrolls.
void MDISheep::Update_FormPosition(ViewWindow* frm) {
    QWidget* frame = frm ? frm->parentWidget() : nullptr;
    if (!frame) return;
    const QSize margins = twipsSize(this, kViewLeft + kViewLeft, kViewTop + kViewTop);
    const QSize size = (clientArea_->viewport()->size() - margins).expandedTo(frame->minimumSizeHint());
    // The client area scrolls by moving its windows; the view keeps its place in what scrolls.
    const QPoint scrolled(clientArea_->horizontalScrollBar()->value(), clientArea_->verticalScrollBar()->value());
    frame->setGeometry(QRect(QPoint(twipsX(this, kViewLeft), twipsY(this, kViewTop)) - scrolled, size));
}

QSize MDISheep::sizeForView(const ViewWindow& view) const {
    const QSize room = view.parentWidget()->minimumSizeHint() +
                       twipsSize(this, kViewLeft + kViewLeft, kViewTop + kViewTop) +
                       QSize(2 * clientArea_->frameWidth(), 2 * clientArea_->frameWidth());
    const int width = qMax(menuStrip_->minimumWidth(), room.width()) + sideBar_->width();
    const int height = qMax(menuStrip_->height() + room.height(), sideBar_->minimumSizeHint().height());
    return QSize(width, height + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

// A window at its normal size grows, within the screen, so that the view needs no scrolling.
void MDISheep::makeRoomFor(const ViewWindow& view) {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QSize wanted = size().expandedTo(sizeForView(view));
    if (const QScreen* screen = this->screen()) wanted = wanted.boundedTo(screen->availableGeometry().size());
    if (wanted != size()) resize(wanted);
}

ViewWindow* MDISheep::createView(int index) {
    ViewWindow* view = nullptr;
    switch (index) {
    case kSellLabel: view = new FrmSell(session_, *this, nullptr); break;
    case kReportsLabel: view = new FrmReport(session_, *this, nullptr); break;
    default: view = new FrmMatings(session_, *this, nullptr); break;
    }
    QMdiSubWindow* frame = clientArea_->addSubWindow(view, Qt::SubWindow | Qt::FramelessWindowHint);
    frame->setObjectName(view->objectName() + "Frame");
    return view;
}

void MDISheep::destroyView(ViewWindow* view) {
    if (!view) return;
    QWidget* frame = view->parentWidget();
    delete (frame ? frame : static_cast<QWidget*>(view));
}

void MDISheep::clickMenuLabel(int index) {
    const int state = labelStates_[index];
    if (state <= kAvailable) {
        if (index == kOptionsLabel) {
            showFarmOptions();
            return;
        }
        switchToView(index);
    } else if (state == kUnavailable && index == kReportsLabel) {
        session_.ui.message("Reports are not available until the simulation has been run for 1 year.");
    }
}

void MDISheep::switchToView(int index) {
    BusyPointer busy(session_.ui);
    ViewWindow* previous = currentView_;
    ignoringFailure([&] {
        smartShow(createView(index));
        destroyView(previous);
    });
}

void MDISheep::highlightSimulatePicture() {
    if (orbaHighlighted_) return;
    sideBar_->showSimulatePicture(orba_h_);
    orbaHighlighted_ = true;
}

void MDISheep::simulatePeriod() { simulatePeriods(1); }

void MDISheep::simulateSeveralPeriods() {
    if (const std::optional<int> count = askPeriodCount(session_.ui)) simulatePeriods(*count);
}

// The follow-up comes once, after the last period.
void MDISheep::simulatePeriods(int count) {
    {
        FrmSimProgress progress(session_, count, this);
        progress.exec();
    }
    SuffolkOffspringReminder(session_);
    Update_Menu(-1, true);
    update_MDISheep();
}

void MDISheep::exportReportArchive() {
    const ExportResult result = ExportReportArchive(session_);
    if (result.outcome == ExportOutcome::Written)
        showStatusMessage("Report archive exported to " + QString::fromStdString(result.path));
}

void MDISheep::showStatusMessage(const QString& text) { statusBar()->showMessage(text); }

// A view item can be chosen exactly when its label can be clicked; the current view's is ticked.
void MDISheep::updateViewActions() {
    for (int label = kMatingsLabel; label <= kReportsLabel; ++label) {
        QAction* action = menus_.viewAction(label);
        action->setEnabled(labelStates_[label] != kUnavailable);
        action->setChecked(labelStates_[label] == kCurrent);
    }
}

void MDISheep::newProjectChosen() {
    const FileCommandOutcome outcome = newProjectCommand(session_);
    if (showLoadedProject(outcome) && outcome == FileCommandOutcome::NewProject) openTutorialIfAsked();
}

void MDISheep::openProjectChosen() { showLoadedProject(openProjectCommand(session_)); }

bool MDISheep::showLoadedProject(FileCommandOutcome outcome) {
    if (outcome == FileCommandOutcome::ShutDown) {
        closeAfterShutDown();
        return false;
    }
    if (outcome == FileCommandOutcome::Unchanged) return false;
    openSimulationFile_ = true;
    reset_MDISheep();
    return true;
}

void MDISheep::openTutorialIfAsked() {
    if (session_.state.openTutorial) openWebsite(session_.paths.documentationIndex());
}

void MDISheep::saveChosen(bool saveAs) {
    saveProject(session_, saveAs);
    Update_Caption();
    // "Save Project" becomes available as soon as the project has a file.
    Update_Menu_Bar();
}

// Only the Reports view shows farm options: the other views keep their selections.
void MDISheep::showFarmOptions() {
    FrmSettings dialog(session_, this);
    if (dialog.exec() == QDialog::Accepted && currentView_ && currentView_->objectName() == "FrmReport")
        ignoringFailure([this] { currentView_->update_Form(); });
}

void MDISheep::showAbout() {
    FrmAbout about(this);
    about.exec();
}

void MDISheep::openWebsite(const std::string& url) { tarnwick::openWebsite(session_.ui, url); }

// Brings a top-level window to the front, made first when there is none; a new window opens
// where the last one of its kind was closed.
template <class Window, class Shown, class... Made>
static void raiseWindow(QPointer<Shown>& window, WindowPlaces& places, Made&... madeWith) {
    if (!window) {
        window = new Window(madeWith...);
        places.keep(*window);
    }
    bringToFront(*window);
}

template <class Window>
void MDISheep::showInfoWindow(QPointer<InfoWindow>& window) {
    BusyPointer busy(session_.ui);
    const bool made = !window;
    raiseWindow<Window>(window, *windowPlaces_, session_, static_cast<ViewHost&>(*this));
    if (made && evaluation_->indexInInfoWindows()) showIndexInInfoWindows();
}

void MDISheep::showIndexInInfoWindows() {
    IndexCells cells;
    if (evaluation_->indexInInfoWindows()) {
        const EvaluatedFlock* flock = evaluation_->latest();
        cells = indexCells(flock ? &flock->evaluation : nullptr);
        evaluation_->refresh();
    }
    for (InfoWindow* window : {eweInfo_.data(), ramInfo_.data()})
        if (auto* info = qobject_cast<SheepInfoWindow*>(window)) info->showIndexColumns(cells);
}

void MDISheep::showEweInfo() { showInfoWindow<FrmEweInfo>(eweInfo_); }

void MDISheep::showRamInfo() { showInfoWindow<FrmRamInfo>(ramInfo_); }

FrmBreedingValues* MDISheep::breedingValuesWindow() const { return breedingValues_; }

FrmTrends* MDISheep::trendsWindow() const { return trends_; }

void MDISheep::showBreedingValues() {
    raiseWindow<FrmBreedingValues>(breedingValues_, *windowPlaces_, session_, *evaluation_);
}

void MDISheep::showTrends() { raiseWindow<FrmTrends>(trends_, *windowPlaces_, session_, *evaluation_); }

void MDISheep::focusMoved(QWidget* now) {
    // The menu keeps the last grid while the focus is in the menu bar or a dialog.
    if (CsvExportSource* source = csvExportSourceOf(now)) exportSource_ = source;
    menus_.MnuExportCsv->setEnabled(exportSource_ != nullptr);
}

void MDISheep::exportFocusedGrid() {
    if (exportSource_) exportSource_->exportTable();
}

void MDISheep::closeAfterShutDown() {
    shutDownDone_ = true;
    openSimulationFile_ = false;
    close();
}

void MDISheep::closeEvent(QCloseEvent* event) {
    if (shutDownDone_ || closeMainWindow(session_, openSimulationFile_)) {
        shutDownDone_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool MDISheep::eventFilter(QObject* watched, QEvent* event) {
    if (watched == clientArea_->viewport()) {
        if (event->type() == QEvent::MouseMove) Update_Menu(-1, false);
        if (event->type() == QEvent::Resize) Update_FormPosition(currentView_);
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tarnwick
