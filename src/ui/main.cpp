#include <QApplication>
#include <QMainWindow>

#include "app/session.h"
#include "app/startup.h"
#include "qt_ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarnwick::QtUi ui;
    tarnwick::Session session(ui, QCoreApplication::applicationDirPath().toStdString(), tarnwick::clockSeed());

    const auto first = tarnwick::runStartupSequence(session, [](const std::string&) { return 2; });
    if (first == tarnwick::FirstWindow::None) return 0;

    QMainWindow window;
    window.setWindowTitle("Tarnwick");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
