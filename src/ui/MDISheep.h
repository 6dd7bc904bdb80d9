#pragma once
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <string>

#include "ChangeListeners.h"
#include "MainMenuBar.h"
#include "ToolWindows.h"
#include "project/file_commands.h"
#include "view_host.h"

class QMdiArea;

namespace tarnwick {

class CsvExportSource;
class EvaluationService;
class FrmBreedingValues;
class FrmTrends;
class MenuStrip;
class Session;
class SideBar;
class WindowPlaces;

// The main window of an open project: the top strip with the view labels, the side bar, the
// menus, and the client area that holds exactly one view. It lays out and wires; the windows
// it shows subscribe to the notices of what changed in the project.
class MDISheep : public QMainWindow, public ViewHost {
    Q_OBJECT
public:
    enum Label { kMatingsLabel, kSellLabel, kReportsLabel, kOptionsLabel };
    enum LabelState { kAvailable, kCurrent, kUnavailable };

    explicit MDISheep(Session& session, QWidget* parent = nullptr);
    ~MDISheep() override;

    // A main window for the session's open project, shown, deleted when it closes, and
    // receiving the notices of changes of the core.
    static MDISheep* showMainWindow(Session& session);

    // Shows a project that was loaded afresh: a new matings view, the labels and menus.
    void reset_MDISheep();
    // Brings every window that shows any of the changes up to date; the sender already shows it.
    void projectChanged(ProjectChanges changes, const ChangeSender* sender = nullptr);
    void Update_Menu(int currentMenuItem, bool mustRedraw) override;
    void openWebsite(const std::string& url);

    void showEweInfo() override;
    void showRamInfo() override;
    void showBreedingValues();
    void showTrends();
    void showMatingPlan() override;
    void showRamCatalogue();
    // "Compare Projects": the class table, which needs no open project.
    void showCompareProjects();
    // "Export to CSV..." of the File menu: the grid that last had the focus.
    void exportFocusedGrid();
    void showStatusMessage(const QString& text) override;
    IndexCells evaluatedIndexCells() const override;

    // One click of the simulate picture: one Orba period and its follow-up.
    void simulatePeriod();
    // "Simulate several periods...": asks how many, then runs them as one.
    void simulateSeveralPeriods();
    // Makes this the active window, the keyboard's focus in it.
    void takeFocus();
    // Closes the window without offering to save: shutDown has already run.
    void closeAfterShutDown();

    ViewWindow* currentView() const { return currentView_; }
    LabelState labelState(int label) const { return labelStates_[label]; }
    bool openSimulationFile() const { return openSimulationFile_; }
    MenuStrip& menuStrip() const { return *menuStrip_; }
    SideBar& sideBar() const { return *sideBar_; }
    const MainMenuBar& menus() const { return menus_; }
    EvaluationService& evaluationService() const { return *evaluation_; }
    FrmBreedingValues* breedingValuesWindow() const;
    FrmTrends* trendsWindow() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void connectMenus();
    void connectToolsMenu();
    void connectHelpMenu();
    void subscribeToChanges();
    void clickMenuLabel(int label);
    // The one place that sets every menu item's enabled and ticked state.
    void updateActions();
    // Reads whether the report archive holds a report, then sets the menu items.
    void updateMenus();
    void updateCaption();
    std::string studentName() const;
    void updateSideBar();
    void refreshToolWindows(const ChangeSender* sender);
    void simulatePeriods(int count);
    // "Auto-Mate every period", from the side bar's box or the Tools menu.
    void setAutoMate(bool on);
    void exportReportArchive();
    // The window size at which the view's controls have the room they need.
    QSize sizeForView(const ViewWindow& view) const;
    void makeRoomFor(const ViewWindow& view);
    // Shows the view of that kind as the current one, its label current.
    void placeView(View kind, ViewWindow* view);
    void positionView(ViewWindow* view);
    void switchToView(View view);
    // Makes the view and shows it in place of the current one.
    void showView(View view);
    ViewWindow* createView(View view);
    void destroyView(ViewWindow* view);
    void highlightSimulatePicture();
    // Tells of a window that could not be brought up to date, in the status bar.
    void showRefreshFailure(const std::string& what, const std::string& why);
    void newProjectChosen();
    void openProjectChosen();
    // After a file command: closes the window after a shut-down, shows the project when one
    // was loaded. True when one was.
    bool showLoadedProject(FileCommandOutcome outcome);
    void saveChosen(bool saveAs);
    void showFarmOptions();
    void showUnitsAndConventions();
    void showAbout();
    void openTutorialIfAsked();
    template <class Window>
    void showInfoWindow(ToolWindows::Tool tool);
    // Takes the keyboard back when the tool window closes.
    void watchClosing(ToolWindows::Tool tool);
    void focusMoved(QWidget* now);
    // Gives the information windows the index columns, or takes them away, as the switch says.
    void showIndexInInfoWindows();
    // The index beside each sheep of the Matings view, when it is the view shown.
    void showIndexInMatings();

    Session& session_;
    MainMenuBar menus_;
    MenuStrip* menuStrip_ = nullptr;
    SideBar* sideBar_ = nullptr;
    QMdiArea* clientArea_ = nullptr;
    QPointer<ViewWindow> currentView_;
    View currentKind_ = View::Matings;
    EvaluationService* evaluation_ = nullptr;
    QPointer<CsvExportSource> exportSource_;
    // The information windows open where they were last closed.
    WindowPlaces* windowPlaces_;
    ToolWindows toolWindows_;
    ChangeListeners listeners_;
    // The report archive holds a report: it can be exported.
    bool archiveHoldsReports_ = false;

    bool openSimulationFile_ = true;
    bool shutDownDone_ = false;
    QPixmap orba_;
    QPixmap orba_h_;
    bool orbaHighlighted_ = false;
    std::array<LabelState, 4> labelStates_{};
    int hoveredLabel_ = -1;
};

}  // namespace tarnwick
