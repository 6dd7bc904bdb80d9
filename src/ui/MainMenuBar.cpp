#include "MainMenuBar.h"

#include <QMenuBar>

namespace tarnwick {
namespace {

QAction* addItem(QMenu* menu, const char* caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

}  // namespace

MainMenuBar buildMainMenuBar(QMenuBar& bar) {
    MainMenuBar items;
    QMenu* file = bar.addMenu("File");
    items.MnuNew = addItem(file, "New Project", "MnuNew");
    items.MnuOpen = addItem(file, "Open Project...", "MnuOpen");
    file->addSeparator();
    items.MnuSave = addItem(file, "Save Project", "MnuSave");
    items.MnuSaveAs = addItem(file, "Save Project As...", "MnuSaveAs");
    file->addSeparator();
    items.MnuExit = addItem(file, "Exit", "MnuExit");

    QMenu* view = bar.addMenu("View");
    items.MnuFarmOptions = addItem(view, "Farm Options", "MnuFarmOptions");
    view->addSeparator();
    items.MnuViewRamInfo = addItem(view, "View Ram Info", "MnuViewRamInfo");
    items.MnuViewEweInfo = addItem(view, "View Ewe Info", "MnuViewEweInfo");

    QMenu* tools = bar.addMenu("Tools");
    items.MnuExportReportArchive = addItem(tools, "Export Report Archive...", "MnuExportReportArchive");
    tools->addSeparator();
    items.mnuArchiveSheep = addItem(tools, "Archive Sheep", "mnuArchiveSheep");
    items.mnuArchiveSheep->setCheckable(true);
    items.mnuArchiveReports = addItem(tools, "Archive Reports", "mnuArchiveReports");
    items.mnuArchiveReports->setCheckable(true);
    tools->addSeparator();
    items.MnuEraseSheepArchive = addItem(tools, "Erase Sheep Archive", "MnuEraseSheepArchive");
    items.MnuEraseReportArchive = addItem(tools, "Erase Report Archive", "MnuEraseReportArchive");
    tools->addSeparator();
    items.MnuResetOptions = addItem(tools, "Reset Options", "MnuResetOptions");
    items.MnuDeleteBackups = addItem(tools, "Delete backups files", "MnuDeleteBackups");

    QMenu* help = bar.addMenu("Help");
    items.MnuTarnwickDocumentation = addItem(help, "Tarnwick Documentation (local)", "MnuTarnwickDocumentation");
    help->addSeparator();
    items.MnuORBAOverview = addItem(help, "Quillon ORBA system website (www)", "MnuORBAOverview");
    items.MnuQuillonWebsite = addItem(help, "Quillon Sheep web site (www)", "MnuQuillonWebsite");
    help->addSeparator();
    items.MnuAbout = addItem(help, "About...", "MnuAbout");
    return items;
}

}  // namespace tarnwick
