/*
 * The program's main window: a menu bar, a strip of clickable menu labels, a client area that
 * holds one view at a time, and a side bar with the simulate picture and the automatic-mating box.
 * Menu items and labels lead to views (Matings, Sell, Reports), modal dialogs, or tool windows
 * kept by toolWindows_. Project changes go through projectChanged to listeners_, which calls its
 * subscribers in the order subscribeToChanges gave them; refreshes that fail end in
 * showRefreshFailure. One EvaluationService is shared with the breeding-values, trends,
 * mating-plan and catalogue windows. After each dialog, load or simulation the window takes the
 * keyboard back through takeFocus.
 */
#include "MDISheep.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>

#include "EvaluationService.h"
#include "FrmAbout.h"
#include "FrmConventions.h"
#include "FrmBreedingValues.h"
#include "FrmEweInfo.h"
#include "FrmMatingPlan.h"
#include "FrmMatings.h"
#include "FrmRamCatalogue.h"
#include "FrmRamInfo.h"
#include "FrmReport.h"
#include "FrmSaveScenario.h"
#include "FrmSell.h"
#include "FrmSettings.h"
#include "FrmSimProgress.h"
#include "FrmCompare.h"
#include "FrmTrends.h"
#include "GridExport.h"
#include "HoverLabel.h"
#include "TeacherPassword.h"
#include "classroom/option_locks.h"
#include "classroom/scenario_record.h"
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
#include "project/scenario_commands.h"
#include "flock_views/side_bar.h"
#include "session/project_variables.h"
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

// These sizes are in twips and become pixels through the twips helpers for this window.
constexpr int kWindowHeight = 6700;
constexpr int kWindowWidth = 10340;
constexpr int kViewLeft = 50;
constexpr int kViewTop = 50;

// The labels' colours: under the mouse, not under it, and greyed out.
const QColor kUnderMouseColour(255, 0, 0);
const QColor kNormalColour(0, 0, 255);
const QColor kGreyColour(192, 192, 192);

// The first labels are the views', in the same order.
int labelOf(View view) { return static_cast<int>(view); }

}  // namespace

MDISheep::MDISheep(Session& session, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      evaluation_(new EvaluationService(session, this)),
      windowPlaces_(new WindowPlaces(this)),
      toolWindows_(*windowPlaces_),
      listeners_([this](const std::string& what, const std::string& why) { showRefreshFailure(what, why); }) {
    setObjectName("MDISheep");
    // Closing normally lets closeMainWindow deal with the open simulation file; closeAfterShutDown
    // clears this flag.
    openSimulationFile_ = true;
    // The widgets must exist before the bitmaps are shown on the side bar and before
    // reset_MDISheep paints the labels.
    buildWindow();
    resize(twipsSize(this, kWindowWidth, kWindowHeight));

    orba_ = loadResourceBitmap(kSimulateBitmap);
    orba_h_ = loadResourceBitmap(kSimulateHighlightedBitmap);
    // The simulate picture starts in its normal form; highlightSimulatePicture and Update_Menu
    // switch between the two bitmaps.
    sideBar_->showSimulatePicture(orba_);
    orbaHighlighted_ = false;
    // Subscriptions come before reset_MDISheep, which reports its refreshes through listeners_.
    subscribeToChanges();
    reset_MDISheep();
    // The window is centred on its screen's free area. On a 1920 by 1040 area with a 1000 by 700
    // window, it moves to (460, 170).
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

MDISheep::~MDISheep() = default;

MDISheep* MDISheep::showMainWindow(Session& session) {
    auto* window = new MDISheep(session);
    // The window is deleted only after closeEvent accepts the close.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Only a Qt user interface is told about the window; another kind of ui is left alone.
    if (auto* qtUi = dynamic_cast<QtUi*>(&session.ui)) qtUi->setMainWindow(window);
    window->show();
    return window;
}

void MDISheep::buildWindow() {
    menus_ = buildMainMenuBar(*menuBar());
    connectMenus();

    auto* centre = new QWidget(this);
    // Mouse tracking lets hover events arrive with no button held, which the label highlighting
    // depends on.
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
    // The viewport's mouse moves and resizes go to eventFilter, which clears the hover highlight
    // and keeps the view placed.
    clientArea_->viewport()->installEventFilter(this);
    // A view that needs more room than the client area has can be scrolled into sight.
    clientArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    clientArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The client area takes all spare height under the menu strip.
    left->addWidget(clientArea_, 1);
    columns->addLayout(left, 1);
    sideBar_ = new SideBar(centre);
    columns->addWidget(sideBar_);
    setCentralWidget(centre);

    // Hovering a label highlights it; hovering any background passes -1, which clears the
    // highlight.
    connect(menuStrip_, &MenuStrip::labelHovered, this, [this](int index) { Update_Menu(index, false); });
    connect(menuStrip_, &MenuStrip::labelClicked, this, &MDISheep::clickMenuLabel);
    connect(menuStrip_, &MenuStrip::backgroundHovered, this, [this] { Update_Menu(-1, false); });
    connect(sideBar_, &SideBar::backgroundHovered, this, [this] { Update_Menu(-1, false); });
    connect(sideBar_, &SideBar::simulateHovered, this, &MDISheep::highlightSimulatePicture);
    connect(sideBar_, &SideBar::simulateClicked, this, &MDISheep::simulatePeriod);
    connect(sideBar_, &SideBar::autoMateChanged, this, &MDISheep::setAutoMate);
    connect(sideBar_, &SideBar::outgrewFeed, this,
            [this](const QString& warning) { session_.ui.message(warning.toStdString(), Icon::Warning); });
}

void MDISheep::connectMenus() {
    connect(menus_.MnuNew, &QAction::triggered, this, &MDISheep::newProjectChosen);
    connect(menus_.MnuOpen, &QAction::triggered, this, &MDISheep::openProjectChosen);
    connect(menus_.MnuSave, &QAction::triggered, this, [this] { saveChosen(false); });
    connect(menus_.MnuSaveAs, &QAction::triggered, this, [this] { saveChosen(true); });
    connect(menus_.MnuNewFromScenario, &QAction::triggered, this,
            [this] { showLoadedProject(newFromScenarioCommand(session_)); });
    connect(menus_.MnuSaveAsScenario, &QAction::triggered, this, [this] { saveAsScenario(session_, this); });
    connect(menus_.MnuTeacherPassword, &QAction::triggered, this, [this] { teacherPasswordCommand(session_, this); });
    connect(menus_.MnuExit, &QAction::triggered, this, &QWidget::close);
    // These menu items go through clickMenuLabel, so they follow the same label states as the
    // strip, including the message for Reports that is not available yet.
    for (const View view : {View::Matings, View::Sell, View::Reports})
        connect(menus_.viewAction(labelOf(view)), &QAction::triggered, this,
                [this, view] { clickMenuLabel(labelOf(view)); });
    connect(menus_.MnuFarmOptions, &QAction::triggered, this, &MDISheep::showFarmOptions);
    connect(menus_.MnuUnitsAndConventions, &QAction::triggered, this, &MDISheep::showUnitsAndConventions);
    connect(menus_.MnuViewRamInfo, &QAction::triggered, this, &MDISheep::showRamInfo);
    connect(menus_.MnuViewEweInfo, &QAction::triggered, this, &MDISheep::showEweInfo);
    connect(menus_.MnuBreedingValues, &QAction::triggered, this, &MDISheep::showBreedingValues);
    connect(menus_.MnuTrends, &QAction::triggered, this, &MDISheep::showTrends);
    connect(menus_.MnuRamCatalogue, &QAction::triggered, this, &MDISheep::showRamCatalogue);
    connect(menus_.MnuCompareProjects, &QAction::triggered, this, &MDISheep::showCompareProjects);
    connect(menus_.MnuExportCsv, &QAction::triggered, this, &MDISheep::exportFocusedGrid);
    // Every focus change in the application is watched, to keep track of the grid that File >
    // Export to CSV exports.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    connect(evaluation_, &EvaluationService::indexInInfoWindowsChanged, this, &MDISheep::showIndexInInfoWindows);
    // Both signals have the same signature, so one loop connects them. The info windows are
    // updated only while they show the index; the matings view always is.
    for (const auto signal : {&EvaluationService::evaluated, &EvaluationService::indexWeightsChanged})
        connect(evaluation_, signal, this, [this] {
            if (evaluation_->indexInInfoWindows()) showIndexInInfoWindows();
            showIndexInMatings();
        });
    connectToolsMenu();
    connectHelpMenu();
}

void MDISheep::connectToolsMenu() {
    connect(menus_.MnuSimulatePeriod, &QAction::triggered, this, &MDISheep::simulatePeriod);
    connect(menus_.MnuSimulatePeriods, &QAction::triggered, this, &MDISheep::simulateSeveralPeriods);
    connect(menus_.MnuAutoMate, &QAction::triggered, this, &MDISheep::setAutoMate);
    connect(menus_.MnuAutoMateByPlan, &QAction::triggered, this, &MDISheep::showMatingPlan);
    connect(menus_.MnuExportReportArchive, &QAction::triggered, this, &MDISheep::exportReportArchive);
    connect(menus_.mnuArchiveSheep, &QAction::triggered, this, [this] {
        // A locked option is left as it was, and refuseFixedOption then returns true.
        // updateActions runs either way, so a checkable item's tick is set back to the stored
        // value after a refused click.
        if (!refuseFixedOption(session_, kArchiveSheepOption, tr("Archive Sheep").toStdString()))
            session_.state.archiveSheep = !session_.state.archiveSheep;
        updateActions();
    });
    connect(menus_.mnuArchiveReports, &QAction::triggered, this, [this] {
        if (!refuseFixedOption(session_, kArchiveReportsOption, tr("Archive Reports").toStdString()))
            session_.state.archiveReports = !session_.state.archiveReports;
        updateActions();
    });
    connect(menus_.MnuEraseSheepArchive, &QAction::triggered, this, [this] { runEraseSheepArchive(session_); });
    connect(menus_.MnuEraseReportArchive, &QAction::triggered, this, [this] {
        runEraseReportArchive(session_);
        // Erasing the report archive is announced as a Reports change, so the menus and the shown
        // views catch up.
        projectChanged(ProjectChange::Reports);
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

// Each listener says which changes it shows; they are told in this order.
void MDISheep::subscribeToChanges() {
    listeners_.subscribe(QT_TR_NOOP("the current view"), ProjectChanges::all(), *this,
                         [this](const ChangeSender* sender) {
                             // The sender is not refreshed: the view that made the change already
                             // shows it.
                             if (currentView_ && currentView_ != sender) currentView_->update_Form();
                         });
    listeners_.subscribe(QT_TR_NOOP("the caption"), ProjectChange::Project, *this,
                         [this](const ChangeSender*) { updateCaption(); });
    listeners_.subscribe(QT_TR_NOOP("the menus"), ProjectChanges::all(), *this,
                         [this](const ChangeSender*) { updateMenus(); });
    // The side bar is refreshed only for these four kinds of change, not for every one.
    listeners_.subscribe(QT_TR_NOOP("the side bar"),
                         ProjectChange::Date | ProjectChange::Sheep | ProjectChange::Project | ProjectChange::Units,
                         *this,
                         [this](const ChangeSender*) { updateSideBar(); });
    listeners_.subscribe(QT_TR_NOOP("the tool windows"), ProjectChanges::all(), *this,
                         [this](const ChangeSender* sender) { refreshToolWindows(sender); });
}

void MDISheep::reset_MDISheep() {
    // The evaluation service is told first, so nothing from the project before is shown as this
    // one's.
    evaluation_->projectReplaced();
    updateCaption();
    labelStates_[kMatingsLabel] = kCurrent;
    labelStates_[kSellLabel] = kAvailable;
    // Reports starts greyed out until the project's state says they are available.
    labelStates_[kReportsLabel] = session_.state.reportsAvailable ? kAvailable : kUnavailable;
    // A full repaint is forced, because the label states have just been set.
    Update_Menu(-1, true);
    updateMenus();
    // refreshing runs the step and reports a failure through showRefreshFailure under the name
    // given.
    listeners_.refreshing(QT_TR_NOOP("the side bar"), [this] { updateSideBar(); });

    // The matings view is made afresh, so that it reads the new project; when that fails, the
    // view there was stays.
    listeners_.refreshing(QT_TR_NOOP("the matings view"), [this] { showView(View::Matings); });
}

// A window left out of date may show figures of before the change: the status bar says so
// whether or not debugging is on, and the debugging file keeps it when it is.
void MDISheep::showRefreshFailure(const std::string& what, const std::string& why) {
    session_.debug.write({"Refreshing " + what + " failed", why});
    // The name is translated here, in this class's context, where QT_TR_NOOP marked the names
    // passed to subscribe and refreshing.
    statusBar()->showMessage(tr("Refreshing %1 failed: %2. It may show what it showed before.")
                                 .arg(tr(what.c_str()), QString::fromStdString(why)));
}

void MDISheep::projectChanged(ProjectChanges changes, const ChangeSender* sender) {
    listeners_.notify(changes, sender);
}

// The student's name, so that a teacher walking round a class sees whose farm is on the screen.
std::string MDISheep::studentName() const {
    // There is no name without an open project, for a scenario, or when the record cannot be read.
    if (!session_.projectDb.isOpen()) return {};
    try {
        const std::optional<ScenarioRecord> record = readScenarioRecord(session_.projectDb);
        return record && !record->isScenario ? record->studentName : std::string();
    } catch (const DbError&) {
        return {};
    }
}

void MDISheep::updateCaption() {
    const std::string& file = session_.state.projectFileName;
    QString caption = file.empty() ? tr("Tarnwick (this project has not been saved)")
                                   : tr("Tarnwick (%1)").arg(QString::fromStdString(file));
    if (const std::string student = studentName(); !student.empty())
        caption += " - " + QString::fromStdString(student);
    if (session_.state.readOnly) caption += tr(" - read-only");
    setWindowTitle(caption);
}

void MDISheep::updateMenus() {
    if (session_.projectDb.isOpen()) {
        bool failed = false;
        // The next report ID is 1 only when the archive is empty. With no project open, the value
        // from before is kept.
        archiveHoldsReports_ = NextReportID(session_, failed) != 1;
    }
    updateActions();
}

// "Save Project" (Ctrl+S) stays available: a project never saved is asked a name for, as when
// it is saved on closing, so that Ctrl+S never silently does nothing. A view item can be chosen
// exactly when its label can be clicked; the current view's is ticked.
void MDISheep::updateActions() {
    menus_.MnuExportReportArchive->setEnabled(archiveHoldsReports_);
    menus_.mnuArchiveSheep->setChecked(session_.state.archiveSheep);
    menus_.mnuArchiveReports->setChecked(session_.state.archiveReports);
    // CSV export is possible once some grid has had the focus (see focusMoved).
    menus_.MnuExportCsv->setEnabled(exportSource_ != nullptr);
    menus_.MnuAutoMate->setChecked(session_.state.autoMate);
    for (const View view : {View::Matings, View::Sell, View::Reports}) {
        QAction* action = menus_.viewAction(labelOf(view));
        // A view item is enabled unless its label is unavailable, and ticked only while its view
        // is current.
        action->setEnabled(labelStates_[labelOf(view)] != kUnavailable);
        action->setChecked(labelStates_[labelOf(view)] == kCurrent);
    }
}

void MDISheep::updateSideBar() {
    // The figures are read only while a project is open; the automatic-mating box is set either
    // way.
    if (session_.projectDb.isOpen())
        sideBar_->showFigures(sideBarFigures(session_.projectDb, session_.state.curDate, session_.state.startDate,
                                           session_.conventions));
    sideBar_->showAutoMate(session_.state.autoMate);
}

void MDISheep::setAutoMate(bool on) {
    // The lock is checked only for a real change. A refused change turns on back into the stored
    // setting, and the side bar and menu are then set to match it.
    if (on != session_.state.autoMate &&
        refuseFixedOption(session_, kAutoMateOption, tr("Automatic mating").toStdString()))
        on = session_.state.autoMate;
    session_.state.autoMate = on;
    sideBar_->showAutoMate(on);
    updateActions();
}

// Without a window manager to hand it over, the keyboard reaches this window only when it
// asks for it: after it is shown, after each dialog it ran and after a project is loaded.
// The focus stays where it was in the window, else goes to the view's first control.
void MDISheep::takeFocus() {
    // A hidden window does nothing: raising or activating it would put it on screen.
    if (!isVisible()) return;
    raise();
    activateWindow();
    QWidget* focused = focusWidget();
    if (focused && focused->isVisible() && focused->isEnabled()) {
        focused->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // Without a focused control, the focus goes to the current view's first tab stop, or to the
    // window itself when there is none.
    if (const QList<QWidget*> stops = currentView_ ? tabStops(*currentView_) : QList<QWidget*>(); !stops.isEmpty())
        stops.front()->setFocus(Qt::TabFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// The window that sent the notice is no tool window: each shown one reloads.
void MDISheep::refreshToolWindows(const ChangeSender*) {
    using Tool = ToolWindows::Tool;
    // Only shown info windows reload; ones not open are skipped.
    for (const Tool tool : {Tool::EweInfo, Tool::RamInfo})
        if (auto* window = dynamic_cast<InfoWindow*>(toolWindows_.shown(tool))) window->update_Form();
    // When the info windows show the index, a fresh evaluation is asked for, because the flock may
    // have changed.
    if (evaluation_->indexInInfoWindows()) evaluation_->refresh();
    if (auto* window = dynamic_cast<FrmBreedingValues*>(toolWindows_.shown(Tool::BreedingValues)))
        window->update_Form();
    if (auto* window = dynamic_cast<FrmTrends*>(toolWindows_.shown(Tool::Trends))) window->update_Form();
}

void MDISheep::Update_Menu(int currentMenuItem, bool mustRedraw) {
    // The highlighted simulate picture is put back to normal as soon as anything else is hovered.
    if (orbaHighlighted_) {
        sideBar_->showSimulatePicture(orba_);
        orbaHighlighted_ = false;
    }
    bool announce = false;
    // Reports becomes clickable the first time the project allows it. The state then changes, so
    // the announcement below comes only once.
    if (labelStates_[kReportsLabel] == kUnavailable && session_.state.reportsAvailable) {
        labelStates_[kReportsLabel] = kAvailable;
        announce = true;
    }
    // Repainting happens only when forced or when the hovered label changed: hovering label 2
    // again while it is already hoveredLabel_ repaints nothing.
    if (mustRedraw || currentMenuItem != hoveredLabel_) {
        hoveredLabel_ = currentMenuItem;
        for (int label = 0; label < MenuStrip::kLabelCount; ++label) {
            if (labelStates_[label] == kUnavailable)
                menuStrip_->paintLabel(label, kGreyColour, false);
            else
                menuStrip_->paintLabel(label, label == currentMenuItem ? kUnderMouseColour : kNormalColour,
                                       labelStates_[label] == kCurrent);
        }
    }
    updateActions();
    // The message comes after the repaint, so the Reports label already looks available behind it.
    if (announce) session_.ui.message(tr("The Reports view has become available.").toStdString());
}

void MDISheep::placeView(View kind, ViewWindow* view) {
    // Greyed-out labels stay greyed out; the others become available, and then the new view's
    // label becomes current.
    for (LabelState& state : labelStates_)
        if (state != kUnavailable) state = kAvailable;
    labelStates_[labelOf(kind)] = kCurrent;
    QWidget* frame = view->parentWidget();
    // The frame is hidden while the window is resized and the frame placed, so neither step shows
    // half done.
    frame->hide();
    makeRoomFor(*view);
    positionView(view);
    frame->show();
    // Tab goes from the labels through the view to the side bar, as they stand on the screen.
    if (const QList<QWidget*> stops = tabStops(*view); !stops.isEmpty())
        chainTabOrder({stops.back(), static_cast<QWidget*>(sideBar_->simulatePicture()), sideBar_->autoMateBox()});
    currentView_ = view;
    currentKind_ = kind;
    // A forced repaint shows the new current label and updates the menu's ticks.
    Update_Menu(-1, true);
}

// The view fills the client area beside its margins, but never gets less room than its controls
// need: the client area then scrolls.
void MDISheep::positionView(ViewWindow* view) {
    QWidget* frame = view ? view->parentWidget() : nullptr;
    // Nothing is placed before the first view exists.
    if (!frame) return;
    const QSize margins = twipsSize(this, kViewLeft + kViewLeft, kViewTop + kViewTop);
    // If the margins come to 14 by 14 pixels, a 900 by 600 viewport gives 886 by 586. A view
    // needing 800 by 650 then gets 886 by 650, and the client area scrolls vertically.
    const QSize size = (clientArea_->viewport()->size() - margins).expandedTo(frame->minimumSizeHint());
    // The client area scrolls by moving its windows; the view keeps its place in what scrolls.
    const QPoint scrolled(clientArea_->horizontalScrollBar()->value(), clientArea_->verticalScrollBar()->value());
    // The scroll offset is subtracted so the view keeps its place among what scrolls, instead of
    // jumping back to the top left.
    frame->setGeometry(QRect(QPoint(twipsX(this, kViewLeft), twipsY(this, kViewTop)) - scrolled, size));
}

QSize MDISheep::sizeForView(const ViewWindow& view) const {
    const QWidget& frame = *view.parentWidget();
    // The room is the frame's preferred size, at least its minimum, plus both margins and the
    // client area's frame on each side.
    const QSize room = frame.sizeHint().expandedTo(frame.minimumSizeHint()) +
                       twipsSize(this, kViewLeft + kViewLeft, kViewTop + kViewTop) +
                       QSize(2 * clientArea_->frameWidth(), 2 * clientArea_->frameWidth());
    const int width = qMax(menuStrip_->minimumWidth(), room.width()) + sideBar_->width();
    // The height is the larger of the left column (strip plus view) and the side bar's minimum;
    // the menu bar and status bar are added after.
    const int height = qMax(menuStrip_->height() + room.height(), sideBar_->minimumSizeHint().height());
    return QSize(width, height + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

// A window at its normal size grows, within the screen, so that the view needs no scrolling.
void MDISheep::makeRoomFor(const ViewWindow& view) {
    // A maximised or full-screen window keeps its size.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    // The window only grows, never shrinks, and then no further than the screen's free area.
    QSize wanted = size().expandedTo(sizeForView(view));
    if (const QScreen* screen = this->screen()) wanted = wanted.boundedTo(screen->availableGeometry().size());
    if (wanted != size()) resize(wanted);
}

ViewWindow* MDISheep::createView(View kind) {
    ViewWindow* view = nullptr;
    switch (kind) {
    // Each view is made without a parent; addSubWindow then wraps it in a QMdiSubWindow frame,
    // which becomes its parent.
    case View::Matings: view = new FrmMatings(session_, *this, nullptr); break;
    case View::Sell: view = new FrmSell(session_, *this, nullptr); break;
    case View::Reports: view = new FrmReport(session_, *this, nullptr); break;
    }
    // The frame has no title bar, so the view cannot be moved or closed apart from the main
    // window.
    QMdiSubWindow* frame = clientArea_->addSubWindow(view, Qt::SubWindow | Qt::FramelessWindowHint);
    frame->setObjectName(view->objectName() + "Frame");
    return view;
}

void MDISheep::destroyView(ViewWindow* view) {
    if (!view) return;
    QWidget* frame = view->parentWidget();
    // Deleting the frame deletes the view inside it. A view without a frame is deleted directly.
    delete (frame ? frame : static_cast<QWidget*>(view));
}

// Two views of one kind never live at once: a view made afresh replaces its kind's old one.
void MDISheep::showView(View kind) {
    ViewWindow* previous = currentView_;
    // A view of the same kind is destroyed before its replacement is built, so two of a kind never
    // live at once.
    if (previous && currentKind_ == kind) {
        destroyView(previous);
        previous = nullptr;
    }
    // For a different kind, the new view is built and placed before the old one goes, so a failed
    // build leaves the old one showing.
    placeView(kind, createView(kind));
    destroyView(previous);
}

void MDISheep::clickMenuLabel(int label) {
    const LabelState state = labelStates_[label];
    if (state == kAvailable) {
        // The Options label opens the farm options dialog instead of a view.
        if (label == kOptionsLabel) {
            showFarmOptions();
            return;
        }
        switchToView(static_cast<View>(label));
    } else if (state == kUnavailable && label == kReportsLabel) {
        session_.ui.message(
            tr("Reports are not available until the simulation has been run for 1 year.").toStdString());
    }
}

void MDISheep::switchToView(View kind) {
    // The busy pointer lasts until the view is built and placed.
    BusyPointer busy(session_.ui);
    listeners_.refreshing(QT_TR_NOOP("the new view"), [&] { showView(kind); });
}

void MDISheep::highlightSimulatePicture() {
    // This avoids reloading the picture on every mouse move over it.
    if (orbaHighlighted_) return;
    sideBar_->showSimulatePicture(orba_h_);
    orbaHighlighted_ = true;
}

void MDISheep::simulatePeriod() { simulatePeriods(1); }

void MDISheep::simulateSeveralPeriods() {
    // A cancelled question gives no count, and nothing is simulated.
    if (const std::optional<int> count = askPeriodCount(session_.ui)) simulatePeriods(*count);
}

// The follow-up comes once, after the last period.
void MDISheep::simulatePeriods(int count) {
    std::optional<bool> adultSuffolkOffspring;
    {
        // The progress dialog is scoped so it is gone before the reminder and the refreshes run.
        FrmSimProgress progress(session_, count, this);
        progress.exec();
        adultSuffolkOffspring = progress.adultSuffolkOffspring();
    }
    // The reminder is given the progress dialog's finding when it has one; otherwise it works
    // without it.
    if (adultSuffolkOffspring)
        SuffolkOffspringReminder(session_, *adultSuffolkOffspring);
    else
        SuffolkOffspringReminder(session_);
    Update_Menu(-1, true);
    // One notice after all the periods tells every listener about the new date, sheep, matings and
    // reports.
    projectChanged(ProjectChange::Date | ProjectChange::Sheep | ProjectChange::Matings | ProjectChange::Reports);
    takeFocus();
}

void MDISheep::exportReportArchive() {
    const ExportResult result = ExportReportArchive(session_);
    // Only a written archive is announced; the other outcomes are handled inside
    // ExportReportArchive.
    if (result.outcome == ExportOutcome::Written)
        showStatusMessage(tr("Report archive exported to %1").arg(QString::fromStdString(result.path)));
    takeFocus();
}

void MDISheep::showStatusMessage(const QString& text) { statusBar()->showMessage(text); }

void MDISheep::newProjectChosen() {
    const FileCommandOutcome outcome = newProjectCommand(session_);
    // The tutorial opens only for a project that was really made new and then loaded.
    if (showLoadedProject(outcome) && outcome == FileCommandOutcome::NewProject) openTutorialIfAsked();
}

void MDISheep::openProjectChosen() {
    showLoadedProject(offerScenarioStart(session_, openProjectCommand(session_)));
}

bool MDISheep::showLoadedProject(FileCommandOutcome outcome) {
    // A shutdown outcome closes the window without asking again (see closeAfterShutDown).
    if (outcome == FileCommandOutcome::ShutDown) {
        closeAfterShutDown();
        return false;
    }
    if (outcome == FileCommandOutcome::Unchanged) {
        takeFocus();
        return false;
    }
    // A loaded project brings back the need to handle its simulation file when closing.
    openSimulationFile_ = true;
    reset_MDISheep();
    takeFocus();
    return true;
}

void MDISheep::openTutorialIfAsked() {
    if (session_.state.openTutorial) openWebsite(session_.paths.documentationIndex());
}

void MDISheep::saveChosen(bool saveAs) {
    saveProject(session_, saveAs);
    updateCaption();
    updateMenus();
    takeFocus();
}

// Only the Reports view shows farm options: the other views keep their selections.
void MDISheep::showFarmOptions() {
    FrmSettings dialog(session_, this);
    // The Reports view is refreshed only if the dialog was accepted and Reports is the current
    // view.
    if (dialog.exec() == QDialog::Accepted && currentView_ && currentKind_ == View::Reports)
        listeners_.refreshing(QT_TR_NOOP("the Reports view"), [this] { currentView_->update_Form(); });
    takeFocus();
}

void MDISheep::showUnitsAndConventions() {
    FrmConventions dialog(session_.state.units.system, loadUserSettings(programSettings()), this);
    if (dialog.exec() == QDialog::Accepted) {
        const UserSettings choices = dialog.choices();
        // The choices are kept in the program's settings before they are applied to the session.
        saveUserSettings(programSettings(), choices);
        session_.conventions = choices.conventions();
        session_.newProjectUnits = choices.newProjectUnits;
        try {
            setProjectUnits(session_, dialog.projectUnits());
        } catch (const DbError& error) {
            // A failure to store the units is reported, but the Units change is still announced,
            // so the views show the new conventions.
            session_.ui.message(tr("The project's units could not be stored.").toStdString() + "\n\n" + error.description(),
                                Icon::Error);
        }
        projectChanged(ProjectChange::Units);
    }
    takeFocus();
}

void MDISheep::showAbout() {
    FrmAbout about(this);
    about.exec();
    takeFocus();
}

void MDISheep::openWebsite(const std::string& url) { tarnwick::openWebsite(session_.ui, url); }

template <class Window>
void MDISheep::showInfoWindow(ToolWindows::Tool tool) {
    BusyPointer busy(session_.ui);
    // raise returns true only when it built the window. Only then is the window watched for
    // closing and given its index columns.
    const bool made = toolWindows_.raise(tool, [this] { return new Window(session_, static_cast<ViewHost&>(*this)); });
    if (made) watchClosing(tool);
    if (made && evaluation_->indexInInfoWindows()) showIndexInInfoWindows();
}

void MDISheep::showIndexInInfoWindows() {
    IndexCells cells;
    // When the index is not shown, the cells stay empty, which hides the index columns.
    if (evaluation_->indexInInfoWindows()) {
        const EvaluatedFlock* flock = evaluation_->latest();
        // With no evaluation yet, indexCells is given null. The refresh asks for one, and its
        // evaluated signal calls this again.
        cells = indexCells(flock ? &flock->evaluation : nullptr);
        evaluation_->refresh();
    }
    for (const ToolWindows::Tool tool : {ToolWindows::Tool::EweInfo, ToolWindows::Tool::RamInfo})
        if (auto* info = dynamic_cast<SheepInfoWindow*>(toolWindows_.find(tool))) info->showIndexColumns(cells);
}

IndexCells MDISheep::evaluatedIndexCells() const {
    const EvaluatedFlock* flock = evaluation_->latest();
    return flock ? indexCells(&flock->evaluation) : IndexCells();
}

void MDISheep::showIndexInMatings() {
    // Only the Matings view shows index cells; any other current view is left alone.
    if (auto* matings = qobject_cast<FrmMatings*>(currentView_.data())) matings->showIndexCells(evaluatedIndexCells());
}

void MDISheep::showEweInfo() { showInfoWindow<FrmEweInfo>(ToolWindows::Tool::EweInfo); }

void MDISheep::showRamInfo() { showInfoWindow<FrmRamInfo>(ToolWindows::Tool::RamInfo); }

FrmBreedingValues* MDISheep::breedingValuesWindow() const {
    return dynamic_cast<FrmBreedingValues*>(toolWindows_.find(ToolWindows::Tool::BreedingValues));
}

FrmTrends* MDISheep::trendsWindow() const {
    return dynamic_cast<FrmTrends*>(toolWindows_.find(ToolWindows::Tool::Trends));
}

void MDISheep::showBreedingValues() {
    if (toolWindows_.raise(ToolWindows::Tool::BreedingValues,
                           [this] { return new FrmBreedingValues(session_, *evaluation_); }))
        watchClosing(ToolWindows::Tool::BreedingValues);
}

void MDISheep::showTrends() {
    if (toolWindows_.raise(ToolWindows::Tool::Trends, [this] { return new FrmTrends(session_, *evaluation_); }))
        watchClosing(ToolWindows::Tool::Trends);
}

void MDISheep::watchClosing(ToolWindows::Tool tool) {
    // The filter lets eventFilter see this tool window's Close event.
    if (QWidget* window = toolWindows_.find(tool)) window->installEventFilter(this);
}

void MDISheep::showMatingPlan() {
    FrmMatingPlan plan(session_, *evaluation_, this);
    plan.exec();
}

void MDISheep::showRamCatalogue() {
    FrmRamCatalogue catalogue(session_, *evaluation_, this);
    catalogue.exec();
}

void MDISheep::showCompareProjects() {
    toolWindows_.raise(ToolWindows::Tool::Compare, [this] { return new FrmCompare(session_); });
}

void MDISheep::focusMoved(QWidget* now) {
    // The menu keeps the last grid while the focus is in the menu bar or a dialog.
    if (CsvExportSource* source = csvExportSourceOf(now)) exportSource_ = source;
    updateActions();
}

void MDISheep::exportFocusedGrid() {
    if (exportSource_) exportSource_->exportTable();
}

void MDISheep::closeAfterShutDown() {
    // Setting this first lets closeEvent accept without asking again.
    shutDownDone_ = true;
    openSimulationFile_ = false;
    close();
}

void MDISheep::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only a show asked for by the program takes the focus; a spontaneous one from the window
    // system does not.
    if (!event->spontaneous()) takeFocus();
}

void MDISheep::closeEvent(QCloseEvent* event) {
    // closeMainWindow may refuse the close, and then the window stays open. Once it agrees, later
    // close requests are accepted without asking.
    if (shutDownDone_ || closeMainWindow(session_, openSimulationFile_)) {
        shutDownDone_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool MDISheep::eventFilter(QObject* watched, QEvent* event) {
    // A tool window closed with no other window taking the keyboard: this one takes it.
    if (event->type() == QEvent::Close && watched != clientArea_->viewport())
        QTimer::singleShot(0, this, [this] {
            if (!QApplication::activeWindow()) takeFocus();
        });
    if (watched == clientArea_->viewport()) {
        // A mouse move over empty client area clears the label highlight.
        if (event->type() == QEvent::MouseMove) Update_Menu(-1, false);
        if (event->type() == QEvent::Resize) positionView(currentView_);
    }
    // The events are passed on, never swallowed.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tarnwick
