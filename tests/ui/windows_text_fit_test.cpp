// Every window and view of the program, opened over a farm with six-digit sheep numbers and
// a few years of history, must show every text whole at its opening size, with the desktop's
// usual font and with a larger one. A new window joins by adding one entry to kWindows.
#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

#include "project/startup_options.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "sim/disposal.h"
#include "sim/period_run.h"
#include "ui/EvaluationService.h"
#include "ui/FrmAbout.h"
#include "ui/FrmBreedingValues.h"
#include "ui/FrmEweInfo.h"
#include "ui/FrmRamInfo.h"
#include "ui/FrmSettings.h"
#include "ui/FrmSimProgress.h"
#include "ui/FrmSplash.h"
#include "ui/FrmStartupOptions.h"
#include "ui/FrmTrends.h"
#include "shell_fixture.h"
#include "text_fit.h"
#include "views_window_test.h"

namespace tarnwick::testing {
namespace {

// What a window case works with.
struct Farm {
    Session& session;
    ScriptedUi& ui;
    ViewHost& host;
};

// Looks at a window in one of its states ("Sell/Buy view", "page Feed", ...).
using Look = std::function<void(const QWidget& window, const std::string& state)>;

struct WindowCase {
    const char* name;
    std::function<void(Farm&, const Look&)> open;
};

void clickLabel(MDISheep& main, int label) { click(*main.menuStrip().label(label)); }

template <class InfoWindowKind>
void lookAtInfoWindow(Farm& farm, const Look& look) {
    InfoWindowKind window(farm.session, farm.host);
    window.show();
    look(window, "on-farm sheep");
    child<QCheckBox>(window, "ChkFilter7").click();  // the dead and sold too
    look(window, "with the recent dead and sold");
}

// The evaluation of the farm the windows over it show, finished.
void evaluate(EvaluationService& service) {
    QSignalSpy evaluated(&service, &EvaluationService::evaluated);
    service.refresh();
    if (service.isRunning()) evaluated.wait(30000);
}

const std::vector<WindowCase> kWindows{
    {"main window",
     [](Farm& farm, const Look& look) {
         MDISheep main(farm.session);
         main.show();
         look(main, "Matings view");
         clickLabel(main, MDISheep::kSellLabel);
         look(main, "Sell/Buy view");
         clickLabel(main, MDISheep::kReportsLabel);
         look(main, "Reports view");
     }},
    {"Ewe Info", lookAtInfoWindow<FrmEweInfo>},
    {"Ram Info", lookAtInfoWindow<FrmRamInfo>},
    {"Breeding Values",
     [](Farm& farm, const Look& look) {
         EvaluationService service(farm.session);
         FrmBreedingValues window(farm.session, service);
         window.show();
         evaluate(service);
         look(window, "on-farm sheep");
         child<QCheckBox>(window, "ChkDeparted").click();
         service.setShowsTrueValues(true);
         look(window, "the teacher's view with the departed sheep");
     }},
    {"Trends",
     [](Farm& farm, const Look& look) {
         EvaluationService service(farm.session);
         service.setShowsTrueValues(true);
         FrmTrends window(farm.session, service);
         window.show();
         evaluate(service);
         ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.drawing(); }, 30000));
         QTabWidget& tabs = child<QTabWidget>(window, "TrendTabs");
         for (int page = 0; page < tabs.count(); ++page) {
             tabs.setCurrentIndex(page);
             look(window, "page " + tabs.tabText(page).toStdString());
         }
     }},
    {"Farm Options",
     [](Farm& farm, const Look& look) {
         FrmSettings dialog(farm.session);
         dialog.show();
         QTabBar& tabs = child<QTabBar>(dialog, "TabStrip");
         for (int page = 0; page < tabs.count(); ++page) {
             tabs.setCurrentIndex(page);
             look(dialog, "page " + tabs.tabText(page).toStdString());
         }
         dialog.reject();
     }},
    {"Project startup options",
     [](Farm& farm, const Look& look) {
         StartupOptions options(farm.ui, farm.session.state,
                                {"Dorset", "Finnsheep", "F1", "F2", "F3", "Suffolk"});
         FrmStartupOptions dialog(options);
         dialog.show();
         look(dialog, "opened");
     }},
    {"splash",
     [](Farm& farm, const Look& look) {
         FrmSplash splash(farm.session);
         splash.show();
         look(splash, "opened");
     }},
    {"About",
     [](Farm&, const Look& look) {
         FrmAbout about;
         about.show();
         look(about, "opened");
     }},
    {"progress of three periods",
     [](Farm& farm, const Look& look) {
         FrmSimProgress progress(farm.session, 3);
         QObject::connect(&progress, &FrmSimProgress::captionShown,
                          [&](const QString& caption) { look(progress, caption.toStdString()); });
         progress.exec();
     }},
};

// A farm started on 1 January 1999 with sheep numbers from 400100, four flocks and Suffolk
// rams, auto-mated through twelve periods to 27 May 2001: lambs, crosses, Suffolk offspring,
// the dead, and a few sheep sold as adults and as lambs.
class WindowsTextFitTest : public MainWindowTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        normalFont_ = QApplication::font();
        QFont font = normalFont_;
        font.setPointSizeF(normalFont_.pointSizeF() * GetParam());
        QApplication::setFont(font);
        makeFarm();
    }
    void TearDown() override { QApplication::setFont(normalFont_); }

    void makeFarm() {
        session.state.startDate = session.state.curDate = dayNumber(1999, 1, 1);
        session.state.autoMate = true;
        setDefaultFlockSizes(session.state);
        FlockSizes& sizes = session.state.startFlockSizes;
        sizes[kRams] = {4, 3, 2, 0, 0, 2, 0};
        sizes[kEwes] = {40, 40, 10, 0, 0, 0, 0};
        FounderFlocks(session);
        // The founders are numbered from 1: move them, and every sheep after them, up.
        constexpr int kFirstID = 400100;
        session.projectDb.Execute("UPDATE Rams SET SheepID = SheepID + ?", {kFirstID - 1});
        session.projectDb.Execute("UPDATE Ewes SET SheepID = SheepID + ?", {kFirstID - 1});
        session.state.curSheepID += kFirstID - 1;
        for (int period = 0; period < 12; ++period) simulateOnePeriod(session);
        sellFirst("Ewes", "A", kSexEwe, "C");
        sellFirst("Rams", "L", kSexRam, "S");
    }

    void sellFirst(const std::string& table, const char* status, int sex, const char* exitStatus) {
        const Value sheep =
            session.projectDb.scalar("SELECT Min(SheepID) FROM " + table + " WHERE Status = ?", {std::string(status)});
        DisposeSheep(session, sheep.toInt(), sex, session.state.curDate, exitStatus);
    }

    FakeViewHost host;
    QFont normalFont_;
};

TEST_P(WindowsTextFitTest, EveryWindowShowsEveryTextWhole) {
    ASSERT_EQ(session.state.curDate, dayNumber(2001, 5, 27)) << joined(ui.texts());
    Farm farm{session, ui, host};
    std::vector<std::string> clipped;
    for (const WindowCase& window : kWindows) {
        window.open(farm, [&](const QWidget& shown, const std::string& state) {
            // Layouts follow texts that changed once the events they posted are handled.
            QCoreApplication::processEvents();
            for (const std::string& text : clippedTexts(shown))
                clipped.push_back(std::string(window.name) + " (" + state + "): " + text);
        });
    }
    EXPECT_TRUE(clipped.empty()) << joined(clipped);
}

INSTANTIATE_TEST_SUITE_P(FontSizes, WindowsTextFitTest, ::testing::Values(1.0, 1.4));

}  // namespace
}  // namespace tarnwick::testing
