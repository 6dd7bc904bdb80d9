#pragma once

class QAction;
class QMenuBar;

namespace tarnwick {

// The items of the main window's menu bar, each named after its control ("MnuNew", ...).
struct MainMenuBar {
    QAction* MnuNew = nullptr;
    QAction* MnuOpen = nullptr;
    QAction* MnuSave = nullptr;
    QAction* MnuSaveAs = nullptr;
    QAction* MnuExit = nullptr;

    QAction* MnuFarmOptions = nullptr;
    QAction* MnuViewRamInfo = nullptr;
    QAction* MnuViewEweInfo = nullptr;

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
};

// Fills the menu bar with the File, View, Tools and Help menus.
MainMenuBar buildMainMenuBar(QMenuBar& bar);

}  // namespace tarnwick
