#pragma once
#include <QColor>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <string>

#include "MainMenuBar.h"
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
// menus, and the client area that holds exactly one view. It owns the refresh protocol that
// brings everything shown up to date after the flock changed.
class MDISheep : public QMainWindow, public ViewHost {
    Q_OBJECT
public:
    enum LabelState { kAvailable = 1, kCurrent = 2, kUnavailable = 3 };
    enum LabelColour { kUnderMouse = 0, kNormal = 1, kGrey = 2 };
    static constexpr int kMatingsLabel = 0;
    static constexpr int kSellLabel = 1;
    static constexpr int kReportsLabel = 2;
    static constexpr int kOptionsLabel = 3;

    explicit MDISheep(Session& session, QWidget* parent = nullptr);
    ~MDISheep() override;

    // A main window for the session's open project, shown, deleted when it closes, and
    // receiving the refresh requests of the core.
    static MDISheep* showMainWindow(Session& session);

    void reset_MDISheep();
    void update_MDISheep();
    void update_CurrentForm();
    void Update_Caption();
    void Update_Menu_Bar();
    void Update_SideBar();
    void update_InfoWindows();
    void Update_Menu(int currentMenuItem, bool mustRedraw) override;
    void smartShow(ViewWindow* frm);
    void Update_FormPosition(ViewWindow* frm);
    void openWebsite(const std::string& url);

    void showEweInfo() override;
    void showRamInfo() override;
    void showBreedingValues();
    void showTrends();
    // "Export to CSV..." of the File menu: the grid that last had the focus.
    void exportFocusedGrid();
    void showStatusMessage(const QString& text) override;

    // One click of the simulate picture: one Orba period and its follow-up.
    void simulatePeriod();
    // "Simulate several periods...": asks how many, then runs them as one.
    void simulateSeveralPeriods();
    // Closes the window without offering to save: shutDown has already run.
    void closeAfterShutDown();

    ViewWindow* currentView() const { return currentView_; }
    int labelState(int index) const { return labelStates_[index]; }
    bool openSimulationFile() const { return openSimulationFile_; }
    MenuStrip& menuStrip() const { return *menuStrip_; }
    SideBar& sideBar() const { return *sideBar_; }
    const MainMenuBar& menus() const { return menus_; }
    EvaluationService& evaluationService() const { return *evaluation_; }
    FrmBreedingValues* breedingValuesWindow() const;
    FrmTrends* trendsWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void connectMenus();
    void connectToolsMenu();
    void connectHelpMenu();
    void clickMenuLabel(int index);
    void updateViewActions();
    void simulatePeriods(int count);
    void exportReportArchive();
    // The window size at which the view's controls have the room they need.
    QSize sizeForView(const ViewWindow& view) const;
    void makeRoomFor(const ViewWindow& view);
    void switchToView(int index);
    ViewWindow* createView(int index);
    void destroyView(ViewWindow* view);
    void highlightSimulatePicture();
    void newProjectChosen();
    void openProjectChosen();
    // After a file command: closes the window after a shut-down, shows the project when one
    // was loaded. True when one was.
    bool showLoadedProject(FileCommandOutcome outcome);
    void saveChosen(bool saveAs);
    void showFarmOptions();
    void showAbout();
    void openTutorialIfAsked();
    // Brings the information window to the front, made first when there is none.
    template <class Window>
    void showInfoWindow(QPointer<InfoWindow>& window);
    void focusMoved(QWidget* now);
    // Gives the information windows the index columns, or takes them away, as the switch says.
    void showIndexInInfoWindows();

    Session& session_;
    MainMenuBar menus_;
    MenuStrip* menuStrip_ = nullptr;
    SideBar* sideBar_ = nullptr;
    QMdiArea* clientArea_ = nullptr;
    QPointer<ViewWindow> currentView_;
    QPointer<InfoWindow> eweInfo_;
    QPointer<InfoWindow> ramInfo_;
    EvaluationService* evaluation_ = nullptr;
    QPointer<FrmBreedingValues> breedingValues_;
    QPointer<FrmTrends> trends_;
    QPointer<CsvExportSource> exportSource_;
    // The information windows open where they were last closed.
    WindowPlaces* windowPlaces_;

    bool openSimulationFile_ = true;
    bool shutDownDone_ = false;
    QPixmap orba_;
    QPixmap orba_h_;
    bool orbaHighlighted_ = false;
    std::array<int, 4> labelStates_{};
    std::array<std::array<QColor, 4>, 3> labelColours_{};
    int hoveredLabel_ = -1;
};

}  // namespace tarnwick
