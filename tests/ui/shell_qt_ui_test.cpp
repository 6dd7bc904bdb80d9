/*
 * Exercises the Qt implementation of the UI seam against real Qt widgets. Message boxes are
 * answered from a zero-delay timer that fires inside the box's own modal event loop. The file also
 * checks that filter strings turn into Qt file-dialog filters and that the busy pointer nests. A
 * QtUi bound to a main window must pass on change notifications and close every window, while the
 * fixture's scripted ui records no message.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "ui/qt_ui.h"
#include "shell_fixture.h"

namespace tarnwick {
namespace {

using testing::MainWindowTest;

// Snapshot of what the box showed, filled in by answerNextBox so the test can compare it after
// message() returns.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next message box with the given button once it is up, and records it.
void answerNextBox(ShownBox& shown, QMessageBox::StandardButton press) {
    // The timer is queued before message() is called, so it can only fire once the box's modal
    // loop is running events; at that moment activeModalWidget() is the box.
    QTimer::singleShot(0, [&shown, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // Clicking the button ends the box's modal loop, so message() returns the Answer that
        // matches the pressed button.
        box->button(press)->click();
    });
}

TEST(QtUiSeam, MessageBoxesCarryTitleIconButtonsAndAnswer) {
    QtUi ui;
    ShownBox shown;
    answerNextBox(shown, QMessageBox::No);
    // The "\r" in the input reaches the box as "\n", kAppTitle shows as "Tarnwick", Icon::Warning
    // becomes QMessageBox::Warning and YesNoCancel becomes three standard buttons.
    EXPECT_EQ(ui.message("Save?\rReally?", Icon::Warning, Buttons::YesNoCancel, kAppTitle), Answer::No);
    EXPECT_EQ(shown.title, "Tarnwick");
    EXPECT_EQ(shown.text, "Save?\nReally?");
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    answerNextBox(shown, QMessageBox::Ok);
    // Icon::Error maps to QMessageBox::Critical, and an explicit title replaces the application
    // title.
    EXPECT_EQ(ui.message("Failed", Icon::Error, Buttons::Ok, "Other title"), Answer::Ok);
    EXPECT_EQ(shown.title, "Other title");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the box leaves the pointer as it found it";
}

TEST(QtUiSeam, AMessageBoxKeepsTheLinesOfItsMessageWhole) {
    QtUi ui;
    // A long first line that a narrow label would have to wrap.
    const QString firstLine = "Not all sheep could be mated because some the current ram has reached";
    int needed = 0;
    int given = 0;
    // Measures while the box is laid out: needed is the pixel width of the first line in the
    // label's font, and given is the width the label really offers.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The text label inside a QMessageBox carries the object name "qt_msgbox_label".
        const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        needed = label->fontMetrics().horizontalAdvance(firstLine);
        given = label->contentsRect().width();
        box->button(QMessageBox::Ok)->click();
    });
    ui.message(firstLine.toStdString() + "\nthe maximum of 40 mates allowed.", Icon::Warning, Buttons::Ok, kAppTitle);
    // given >= needed means the first line fits on one row with no wrap before its last word.
    EXPECT_GE(given, needed) << "\"reached\" stays on its line";
}

TEST(QtUiSeam, FiltersBecomeFileDialogFilters) {
    // Each "description|pattern|" pair becomes one entry joined by ";;", "(*.*)" becomes "(*)",
    // and the trailing "|" adds no empty entry.
    EXPECT_EQ(qtFileFilter("MSAccess Database Files (*.mdb)|*.mdb|All Files (*.*)|*.*|"),
              "MSAccess Database Files (*.mdb);;All Files (*)");
    EXPECT_EQ(qtFileFilter("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"), "Text Files (*.txt);;All Files (*)");
    // The suffix comes from the first pattern: "*.mdb" gives "mdb", while the wildcard "*.*" gives
    // none.
    EXPECT_EQ(defaultSuffixFor("MSAccess Database Files (*.mdb)|*.mdb|All Files (*.*)|*.*|"), "mdb");
    EXPECT_EQ(defaultSuffixFor("All Files (*.*)|*.*|"), "");
}

TEST(QtUiSeam, BusyPointerNestsAndComesBack) {
    QtUi ui;
    {
        BusyPointer outer(ui);
        // Two guards are alive at once, and the pointer is still the wait cursor.
        BusyPointer inner(ui);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Once both guards are destroyed, no override cursor is left on the stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, QtUiHandsRefreshRequestsToTheMainWindow) {
    MDISheep& main = openWindow();
    QtUi qtUi;
    // Before setMainWindow, a notification has no window to refresh and is dropped.
    qtUi.notifyChanged(ProjectChange::Sheep);  // no main window yet: nothing happens
    qtUi.setMainWindow(&main);
    addRam(1, "A", 800);
    qtUi.notifyChanged(ProjectChange::Sheep);
    // Side-bar label 2 shows the ram count, which reads "1" only after the Sheep notification.
    EXPECT_EQ(sideBarText(2), "1");

    // One archived report makes the archive non-empty, so the Reports notification enables the
    // export menu item.
    session.projectDb.Execute("INSERT INTO ReportArchive (ReportID, ReportDate, ReportText) VALUES (1, 36892, 'r')");
    qtUi.notifyChanged(ProjectChange::Reports);
    EXPECT_TRUE(main.menus().MnuExportReportArchive->isEnabled());
}

TEST_F(MainWindowTest, ClosingAllWindowsClosesTheMainWindowWithoutAsking) {
    MDISheep& main = openWindow();
    QtUi qtUi;
    qtUi.setMainWindow(&main);
    QWidget beside;
    beside.show();
    // Even an unrelated top-level widget is hidden, and the main window closes without any
    // confirmation going through the scripted ui.
    qtUi.closeAllWindows();
    EXPECT_FALSE(beside.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tarnwick
