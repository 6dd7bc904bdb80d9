#include "MainMenuBar.h"

#include <QActionGroup>
#include <QMenuBar>

namespace tarnwick {
namespace {

QAction* addItem(QMenu* menu, const QString& caption, const char* name, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

void addFileMenu(QMenuBar& bar, MainMenuBar& items) {
    QMenu* file = bar.addMenu("&File");
    items.MnuNew = addItem(file, "&New Project", "MnuNew", QKeySequence::New);
    items.MnuOpen = addItem(file, "&Open Project...", "MnuOpen", QKeySequence::Open);
    items.MnuNewFromScenario = addItem(file, "New &from Scenario...", "MnuNewFromScenario");
    file->addSeparator();
    items.MnuSave = addItem(file, "&Save Project", "MnuSave", QKeySequence::Save);
    items.MnuSaveAs = addItem(file, "Save Project &As...", "MnuSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    items.MnuSaveAsScenario = addItem(file, "Save as Scena&rio...", "MnuSaveAsScenario");
    items.MnuTeacherPassword = addItem(file, "Teacher &Password...", "MnuTeacherPassword");
    file->addSeparator();
    items.MnuExportCsv = addItem(file, "&Export to CSV...", "MnuExportCsv", QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    items.MnuCompareProjects = addItem(file, "&Compare Projects...", "MnuCompareProjects");
    file->addSeparator();
    items.MnuExit = addItem(file, "E&xit", "MnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void addViewMenu(QMenuBar& bar, MainMenuBar& items) {
    QMenu* view = bar.addMenu("&View");
    items.MnuViewMatings = addItem(view, "&Matings", "MnuViewMatings", QKeySequence(Qt::CTRL | Qt::Key_1));
    items.MnuViewSellBuy = addItem(view, "&Sell/Buy", "MnuViewSellBuy", QKeySequence(Qt::CTRL | Qt::Key_2));
    items.MnuViewReports = addItem(view, "&Reports", "MnuViewReports", QKeySequence(Qt::CTRL | Qt::Key_3));
    auto* views = new QActionGroup(view);
    for (QAction* action : {items.MnuViewMatings, items.MnuViewSellBuy, items.MnuViewReports}) {
        action->setCheckable(true);
        views->addAction(action);
    }
    view->addSeparator();
    items.MnuFarmOptions = addItem(view, "Farm &Options", "MnuFarmOptions");
    items.MnuUnitsAndConventions = addItem(view, QObject::tr("&Units and Conventions..."), "MnuUnitsAndConventions");
    view->addSeparator();
    items.MnuViewRamInfo = addItem(view, "View R&am Info", "MnuViewRamInfo");
    items.MnuViewEweInfo = addItem(view, "View &Ewe Info", "MnuViewEweInfo");
    view->addSeparator();
    items.MnuBreedingValues =
        addItem(view, "&Breeding Values...", "MnuBreedingValues", QKeySequence(Qt::CTRL | Qt::Key_B));
    items.MnuTrends = addItem(view, "&Trends...", "MnuTrends", QKeySequence(Qt::CTRL | Qt::Key_T));
    items.MnuRamCatalogue = addItem(view, "Ram &Catalogue...", "MnuRamCatalogue");
}

void addToolsMenu(QMenuBar& bar, MainMenuBar& items) {
    QMenu* tools = bar.addMenu("&Tools");
    items.MnuSimulatePeriod = addItem(tools, "Simulate &one period", "MnuSimulatePeriod", QKeySequence(Qt::Key_F5));
    items.MnuSimulatePeriods =
        addItem(tools, "Simulate se&veral periods...", "MnuSimulatePeriods", QKeySequence(Qt::CTRL | Qt::Key_F5));
    tools->addSeparator();
    items.MnuAutoMate = addItem(tools, "A&uto-Mate every period", "MnuAutoMate", QKeySequence(Qt::CTRL | Qt::Key_M));
    items.MnuAutoMate->setCheckable(true);
    items.MnuAutoMateByPlan = addItem(tools, "Auto-Mate by &Plan...", "MnuAutoMateByPlan");
    tools->addSeparator();
    items.MnuExportReportArchive = addItem(tools, "E&xport Report Archive...", "MnuExportReportArchive");
    tools->addSeparator();
    items.mnuArchiveSheep = addItem(tools, "Archive &Sheep", "mnuArchiveSheep");
    items.mnuArchiveSheep->setCheckable(true);
    items.mnuArchiveReports = addItem(tools, "Archive &Reports", "mnuArchiveReports");
    items.mnuArchiveReports->setCheckable(true);
    tools->addSeparator();
    items.MnuEraseSheepArchive = addItem(tools, "Erase S&heep Archive", "MnuEraseSheepArchive");
    items.MnuEraseReportArchive = addItem(tools, "Erase Re&port Archive", "MnuEraseReportArchive");
    tools->addSeparator();
    items.MnuResetOptions = addItem(tools, "Reset Op&tions", "MnuResetOptions");
    items.MnuDeleteBackups = addItem(tools, "&Delete backups files", "MnuDeleteBackups");
}

// The two web entries open pages of Wikipedia, and say so.
void addHelpMenu(QMenuBar& bar, MainMenuBar& items) {
    QMenu* help = bar.addMenu("&Help");
    items.MnuTarnwickDocumentation =
        addItem(help, "Tarnwick &Documentation (local)", "MnuTarnwickDocumentation", QKeySequence::HelpContents);
    help->addSeparator();
    items.MnuORBAOverview = addItem(help, "Sheep &reproduction on Wikipedia (www)", "MnuORBAOverview");
    items.MnuQuillonWebsite = addItem(help, "Sheep &husbandry on Wikipedia (www)", "MnuQuillonWebsite");
    help->addSeparator();
    items.MnuAbout = addItem(help, "&About...", "MnuAbout");
}

}  // namespace

QAction* MainMenuBar::viewAction(int label) const {
    switch (label) {
    case 0: return MnuViewMatings;
    case 1: return MnuViewSellBuy;
    case 2: return MnuViewReports;
    default: return nullptr;
    }
}

MainMenuBar buildMainMenuBar(QMenuBar& bar) {
    MainMenuBar items;
    addFileMenu(bar, items);
    addViewMenu(bar, items);
    addToolsMenu(bar, items);
    addHelpMenu(bar, items);
    return items;
}

}  // namespace tarnwick
