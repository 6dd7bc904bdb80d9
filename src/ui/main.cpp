/*
 * Starts the program. It answers version and help requests from the raw arguments without a
 * display. Otherwise it creates the QApplication, installs translations and the dialog focus
 * filter, and parses the arguments again once Qt has taken out its own options. It then builds the
 * session with the user's saved conventions and units, and lets startProgram pick the first
 * window: none, the main window or the splash. Exit codes are 0 for version, help or no window,
 * and 2 for arguments that cannot be used.
 */
#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "FrmSplash.h"
#include "MDISheep.h"
#include "ModResFiles.h"
#include "about_texts.h"
#include "focus_after_dialogs.h"
#include "project/launch.h"
#include "project/open_project.h"
#include "UserSettings.h"
#include "qt_ui.h"
#include "session/session.h"
#include "translations.h"

// Start-up diagnostics for tech support, off unless QT_LOGGING_RULES turns on
// "tarnwick.startup.info": where the files were found and which window came first.
Q_LOGGING_CATEGORY(lcStartup, "tarnwick.startup", QtWarningMsg)

namespace {

// Skips the program name; with no arguments the list is empty.
std::vector<std::string> arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::vector<std::string> argumentsLeftByQt() {
    std::vector<std::string> args;
    const QStringList all = QCoreApplication::arguments();
    // Read through QCoreApplication, so this needs the QApplication to exist; index 0, the
    // program, is skipped.
    for (qsizetype i = 1; i < all.size(); ++i) args.push_back(all[i].toStdString());
    return args;
}

// Answers --version and --help before the toolkit starts, so that they need no display.
int answerWithoutWindows(const tarnwick::LaunchRequest& request) {
    // Help is the only other action that reaches here, and it prints the usage text. Both answers
    // exit with 0.
    if (request.action == tarnwick::LaunchRequest::Action::Version) {
        std::printf("tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    }
    std::fputs(tarnwick::kLaunchUsage, stdout);
    return 0;
}

tarnwick::AppPaths programPaths() {
    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
    return tarnwick::AppPaths::forProgram(programDir, tarnwick::UserFolders::fromEnvironment());
}

void logFirstWindow(const QWidget* window, const char* name) {
    // Deferred until the event loop runs, so the log records only a window that actually became
    // visible. The window is the timer's context, so the check is dropped if the window is deleted
    // first.
    QTimer::singleShot(0, window, [window, name] {
        if (window->isVisible()) qCInfo(lcStartup) << "showing the" << name << "window";
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit (ulimit -f) a save then fails with a message, instead of the
    // program being killed without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // This first parse sees the raw arguments and acts only on version and help. Every other
    // request is read again below.
    const tarnwick::LaunchRequest early = tarnwick::parseLaunchArguments(arguments(argc, argv));
    if (early.action == tarnwick::LaunchRequest::Action::Version || early.action == tarnwick::LaunchRequest::Action::Help)
        return answerWithoutWindows(early);

    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarnwick");
    QApplication::setWindowIcon(tarnwick::programIcon());
    QApplication::setApplicationVersion(TARNWICK_VERSION);
    tarnwick::installTranslations(app);
    // The filter is a child of the application and lives as long as it does.
    app.installEventFilter(new tarnwick::FocusAfterDialogs(&app));
    const tarnwick::LaunchRequest request = tarnwick::parseLaunchArguments(argumentsLeftByQt());
    // Unusable arguments print the problem and the usage to stderr and exit with 2, before any
    // session or window exists.
    if (request.action == tarnwick::LaunchRequest::Action::Unusable) {
        std::fprintf(stderr, "tarnwick: %s\n%s", request.problem.c_str(), tarnwick::kLaunchUsage);
        return 2;
    }

    tarnwick::QtUi ui;
    tarnwick::Session session(ui, programPaths(), tarnwick::clockSeed());
    // The saved choices are applied before any window opens, so the first window already uses
    // them.
    const tarnwick::UserSettings choices = tarnwick::loadUserSettings(tarnwick::programSettings());
    session.conventions = choices.conventions();
    session.newProjectUnits = choices.newProjectUnits;
    qCInfo(lcStartup) << "resources in" << session.paths.resourceDir.c_str() << "- working files in"
                      << session.paths.appDir.c_str();

    // startProgram gets the requested file and a callback that opens a project into this session.
    const auto first = tarnwick::startProgram(
        session, request.file, [&session](const std::string& path) { return tarnwick::openProject(session, path); });
    // No window to show means the program ends without entering the event loop.
    if (first == tarnwick::FirstWindow::None) return 0;

    if (first == tarnwick::FirstWindow::Main) {
        logFirstWindow(tarnwick::MDISheep::showMainWindow(session), "main");
    } else {
        auto* splash = new tarnwick::FrmSplash(session);
        // The splash frees itself when closed.
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        logFirstWindow(splash, "splash");
    }
    return app.exec();
}
