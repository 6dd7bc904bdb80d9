#pragma once
#include <QCoreApplication>

class QAction;
class QActionGroup;
class QMenuBar;

namespace tarnwick {

// The items of the main window's menu bar, each named after its control ("MnuNew", ...).
struct MainMenuBar {
    Q_DECLARE_TR_FUNCTIONS(MainMenuBar)

public:
    QAction* MnuNew = nullptr;
    QAction* MnuOpen = nullptr;
    QAction* MnuNewFromScenario = nullptr;
    QAction* MnuSave = nullptr;
    QAction* MnuSaveAs = nullptr;
    QAction* MnuSaveAsScenario = nullptr;
    QAction* MnuTeacherPassword = nullptr;
    QAction* MnuCompareProjects = nullptr;
    QAction* MnuExportCsv = nullptr;
    QAction* MnuExit = nullptr;

    // The three views, as the labels of the top strip switch them; the current one is checked.
    QAction* MnuViewMatings = nullptr;
    QAction* MnuViewSellBuy = nullptr;
    QAction* MnuViewReports = nullptr;
    QAction* MnuFarmOptions = nullptr;
    QAction* MnuUnitsAndConventions = nullptr;
    QAction* MnuViewRamInfo = nullptr;
    QAction* MnuViewEweInfo = nullptr;
    QAction* MnuBreedingValues = nullptr;
    QAction* MnuTrends = nullptr;
    QAction* MnuRamCatalogue = nullptr;

    QAction* MnuSimulatePeriod = nullptr;
    QAction* MnuSimulatePeriods = nullptr;
    // The side bar's "Auto-Mate every period", ticked as the box is.
    QAction* MnuAutoMate = nullptr;
    QAction* MnuAutoMateByPlan = nullptr;
    QAction* MnuExportReportArchive = nullptr;
    QAction* mnuArchiveSheep = nullptr;
    QAction* mnuArchiveReports = nullptr;
    QAction* MnuEraseSheepArchive = nullptr;
    QAction* MnuEraseReportArchive = nullptr;
    QAction* MnuResetOptions = nullptr;
    QAction* MnuDeleteBackups = nullptr;

    QAction* MnuTarnwickDocumentation = nullptr;
    QAction* MnuORBAOverview = nullptr;
    QAction* MnuQuillonWebsite = nullptr;
    QAction* MnuAbout = nullptr;

    // The view items in the order of the strip's labels.
    QAction* viewAction(int label) const;
};

// Fills the menu bar with the File, View, Tools and Help menus.
MainMenuBar buildMainMenuBar(QMenuBar& bar);

}  // namespace tarnwick
