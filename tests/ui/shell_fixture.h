#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/day_number.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "session/project_variables.h"
#include "session/session.h"
#include "ui/HoverLabel.h"
#include "ui/MDISheep.h"
#include "ui/MenuStrip.h"
#include "ui/SideBar.h"
#include "window_test.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tarnwick::testing {

// The mouse moving over a widget, as the window system reports it.
inline void hover(QWidget& widget, QPoint at = {3, 3}) {
    const QPointF local(at);
    QMouseEvent move(QEvent::MouseMove, local, widget.mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// A left click on a widget: press and release inside it.
inline void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); }

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += text + "\n--\n";
    return all;
}

inline QColor textColour(const QWidget& widget) { return widget.palette().color(QPalette::WindowText); }

inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kGrey(192, 192, 192);

// A default project on 1 January 2000 with its genetic model loaded, and the main window over it.
class MainWindowTest : public WindowTest {
protected:
    MainWindowTest() {
        session.state.startDate = session.state.curDate = dayNumber(2000, 1, 1);
        LoadGeneticParameters(session);
    }

    MDISheep& openWindow() {
        window = std::make_unique<MDISheep>(session);
        window->show();
        return *window;
    }

    void addEwe(int id, const char* status, int ageInDays, const char* lastLambed = "Null", int flock = 1) {
        session.projectDb.Execute("INSERT INTO Ewes (SheepID, FlockID, Status, MatingStatus, Birthdate, LastLambed) "
                                  "VALUES (?, ?, ?, 1, ?, " + std::string(lastLambed) + ")",
                                  {id, flock, std::string(status), session.state.curDate - ageInDays});
    }

    void addRam(int id, const char* status, int ageInDays, int flock = 1) {
        session.projectDb.Execute(
            "INSERT INTO Rams (SheepID, FlockID, Status, Birthdate, TotalMates) VALUES (?, ?, ?, ?, 0)",
            {id, flock, std::string(status), session.state.curDate - ageInDays});
    }

    // The default founders: one ram and ten ewes each of Dorset and Finnsheep, made as a new
    // project makes them.
    void addFounders(int dorsetEwes = 10) {
        setDefaultFlockSizes(session.state);
        session.state.startFlockSizes[kEwes][0] = dorsetEwes;
        FounderFlocks(session);
    }

    QString sideBarText(int label) const { return window->sideBar().label(label)->text(); }

    std::unique_ptr<MDISheep> window;
};

}  // namespace tarnwick::testing
