#include <QApplication>

#include "FrmSplash.h"
#include "MDISheep.h"
#include "ModResFiles.h"
#include "app/open_project.h"
#include "app/startup.h"
#include "session/session.h"
#include "qt_ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarnwick");
    QApplication::setWindowIcon(tarnwick::programIcon());
    tarnwick::QtUi ui;
    tarnwick::Session session(ui, QCoreApplication::applicationDirPath().toStdString(), tarnwick::clockSeed());

    const auto first = tarnwick::runStartupSequence(
        session, [&session](const std::string& path) { return tarnwick::openProject(session, path); });
    if (first == tarnwick::FirstWindow::None) return 0;

    if (first == tarnwick::FirstWindow::Main) {
        tarnwick::MDISheep::showMainWindow(session);
    } else {
        auto* splash = new tarnwick::FrmSplash(session);
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
    }
    return app.exec();
}
