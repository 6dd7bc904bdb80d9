/*
 * Builds the four menus of the main window (File, View, Tools and Help) on a given menu bar and
 * keeps a pointer to each created action in a MainMenuBar, so the window can connect them and set
 * their enabled and ticked states. buildMainMenuBar calls one add function per menu, and each
 * fills its own fields of the same MainMenuBar. The menus belong to the bar and the actions to
 * their menus, so the MainMenuBar only points at objects that Qt's parent tree owns. viewAction
 * maps a top-strip label index to its View menu item.
 */
#include "MainMenuBar.h"

#include <QActionGroup>
#include <QMenuBar>

namespace tarnwick {
namespace {

// Creates the item at the end of the menu. The object name lets the action be found by name among
// the menu's children. The default empty key sequence leaves the item without a shortcut.
QAction* addItem(QMenu* menu, const QString& caption, const char* name, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

void addFileMenu(QMenuBar& bar, MainMenuBar& items) {
    QMenu* file = bar.addMenu(MainMenuBar::tr("&File"));
    items.MnuNew = addItem(file, MainMenuBar::tr("&New Project"), "MnuNew", QKeySequence::New);
    items.MnuOpen = addItem(file, MainMenuBar::tr("&Open Project..."), "MnuOpen", QKeySequence::Open);
    items.MnuNewFromScenario = addItem(file, MainMenuBar::tr("New &from Scenario..."), "MnuNewFromScenario");
    file->addSeparator();
    items.MnuSave = addItem(file, MainMenuBar::tr("&Save Project"), "MnuSave", QKeySequence::Save);
    // Save As has no shortcut in QKeySequence's standard keys here, so Ctrl+Shift+S is given
    // directly.
    items.MnuSaveAs = addItem(file, MainMenuBar::tr("Save Project &As..."), "MnuSaveAs",
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    items.MnuSaveAsScenario = addItem(file, MainMenuBar::tr("Save as Scena&rio..."), "MnuSaveAsScenario");
    items.MnuTeacherPassword = addItem(file, MainMenuBar::tr("Teacher &Password..."), "MnuTeacherPassword");
    file->addSeparator();
    items.MnuExportCsv =
        addItem(file, MainMenuBar::tr("&Export to CSV..."), "MnuExportCsv", QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    items.MnuCompareProjects = addItem(file, MainMenuBar::tr("&Compare Projects..."), "MnuCompareProjects");
    file->addSeparator();
    items.MnuExit = addItem(file, MainMenuBar::tr("E&xit"), "MnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void addViewMenu(QMenuBar& bar, MainMenuBar& items) {
    QMenu* view = bar.addMenu(MainMenuBar::tr("&View"));
    items.MnuViewMatings =
        addItem(view, MainMenuBar::tr("&Matings"), "MnuViewMatings", QKeySequence(Qt::CTRL | Qt::Key_1));
    items.MnuViewSellBuy =
        addItem(view, MainMenuBar::tr("&Sell/Buy"), "MnuViewSellBuy", QKeySequence(Qt::CTRL | Qt::Key_2));
    items.MnuViewReports =
        addItem(view, MainMenuBar::tr("&Reports"), "MnuViewReports", QKeySequence(Qt::CTRL | Qt::Key_3));
    // A QActionGroup is exclusive by default, so ticking one view item clears the other two and
    // the menu shows only the current view. The group is a child of the View menu, so it is
    // deleted with the menu. Each action must be checkable for the group to tick it.
    auto* views = new QActionGroup(view);
    for (QAction* action : {items.MnuViewMatings, items.MnuViewSellBuy, items.MnuViewReports}) {
        action->setCheckable(true);
        views->addAction(action);
    }
    view->addSeparator();
    items.MnuFarmOptions = addItem(view, MainMenuBar::tr("Farm &Options"), "MnuFarmOptions");
    items.MnuUnitsAndConventions =
        addItem(view, MainMenuBar::tr("&Units and Conventions..."), "MnuUnitsAndConventions");
    view->addSeparator();
    items.MnuViewRamInfo = addItem(view, MainMenuBar::tr("View R&am Info"), "MnuViewRamInfo");
    items.MnuViewEweInfo = addItem(view, MainMenuBar::tr("View &Ewe Info"), "MnuViewEweInfo");
    view->addSeparator();
    items.MnuBreedingValues =
        addItem(view, MainMenuBar::tr("&Breeding Values..."), "MnuBreedingValues", QKeySequence(Qt::CTRL | Qt::Key_B));
    items.MnuTrends = addItem(view, MainMenuBar::tr("&Trends..."), "MnuTrends", QKeySequence(Qt::CTRL | Qt::Key_T));
    items.MnuRamCatalogue = addItem(view, MainMenuBar::tr("Ram &Catalogue..."), "MnuRamCatalogue");
}

void addToolsMenu(QMenuBar& bar, MainMenuBar& items) {
    QMenu* tools = bar.addMenu(MainMenuBar::tr("&Tools"));
    items.MnuSimulatePeriod =
        addItem(tools, MainMenuBar::tr("Simulate &one period"), "MnuSimulatePeriod", QKeySequence(Qt::Key_F5));
    items.MnuSimulatePeriods = addItem(tools, MainMenuBar::tr("Simulate se&veral periods..."), "MnuSimulatePeriods",
                                       QKeySequence(Qt::CTRL | Qt::Key_F5));
    tools->addSeparator();
    items.MnuAutoMate =
        addItem(tools, MainMenuBar::tr("A&uto-Mate every period"), "MnuAutoMate", QKeySequence(Qt::CTRL | Qt::Key_M));
    // A plain toggle outside any group: its ticked state stands for "Auto-Mate every period",
    // which the side bar's box also sets.
    items.MnuAutoMate->setCheckable(true);
    items.MnuAutoMateByPlan = addItem(tools, MainMenuBar::tr("Auto-Mate &by Plan..."), "MnuAutoMateByPlan");
    tools->addSeparator();
    items.MnuExportReportArchive =
        addItem(tools, MainMenuBar::tr("E&xport Report Archive..."), "MnuExportReportArchive");
    tools->addSeparator();
    // The two archive items are independent toggles, so either, both or neither can be ticked.
    items.mnuArchiveSheep = addItem(tools, MainMenuBar::tr("Archive &Sheep"), "mnuArchiveSheep");
    items.mnuArchiveSheep->setCheckable(true);
    items.mnuArchiveReports = addItem(tools, MainMenuBar::tr("Archive &Reports"), "mnuArchiveReports");
    items.mnuArchiveReports->setCheckable(true);
    tools->addSeparator();
    items.MnuEraseSheepArchive = addItem(tools, MainMenuBar::tr("Erase S&heep Archive"), "MnuEraseSheepArchive");
    items.MnuEraseReportArchive = addItem(tools, MainMenuBar::tr("Erase Re&port Archive"), "MnuEraseReportArchive");
    tools->addSeparator();
    items.MnuResetOptions = addItem(tools, MainMenuBar::tr("Reset Op&tions"), "MnuResetOptions");
    items.MnuDeleteBackups = addItem(tools, MainMenuBar::tr("&Delete backups files"), "MnuDeleteBackups");
}

// The two web entries open pages of Wikipedia, and say so.
void addHelpMenu(QMenuBar& bar, MainMenuBar& items) {
    QMenu* help = bar.addMenu(MainMenuBar::tr("&Help"));
    // HelpContents is the platform's standard help key, so the shortcut differs between systems.
    items.MnuTarnwickDocumentation = addItem(help, MainMenuBar::tr("Tarnwick &Documentation (local)"),
                                             "MnuTarnwickDocumentation", QKeySequence::HelpContents);
    help->addSeparator();
    items.MnuORBAOverview = addItem(help, MainMenuBar::tr("Sheep &reproduction on Wikipedia (www)"), "MnuORBAOverview");
    items.MnuQuillonWebsite =
        addItem(help, MainMenuBar::tr("Sheep &husbandry on Wikipedia (www)"), "MnuQuillonWebsite");
    help->addSeparator();
    items.MnuAbout = addItem(help, MainMenuBar::tr("&About..."), "MnuAbout");
}

}  // namespace

// The cases 0, 1 and 2 follow the order of kMatingsLabel, kSellLabel and kReportsLabel in
// MDISheep's Label enum. kOptionsLabel (3) and any other value give nullptr, because the options
// label has no View menu item. For example, viewAction(3) returns nullptr, so callers must check
// the result before ticking it.
QAction* MainMenuBar::viewAction(int label) const {
    switch (label) {
    case 0: return MnuViewMatings;
    case 1: return MnuViewSellBuy;
    case 2: return MnuViewReports;
    default: return nullptr;
    }
}

// The call order sets the menus' order on the bar from left to right. Each add function writes
// only its own menu's fields, so changing the order does not affect which actions are stored.
MainMenuBar buildMainMenuBar(QMenuBar& bar) {
    MainMenuBar items;
    addFileMenu(bar, items);
    addViewMenu(bar, items);
    addToolsMenu(bar, items);
    addHelpMenu(bar, items);
    return items;
}

}  // namespace tarnwick
