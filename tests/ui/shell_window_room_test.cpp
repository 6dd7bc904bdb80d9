// Windows that grow: the main window's views take the room it gains, and scroll when it has
// too little; the information windows come back where they were.
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "ui/SheepGridView.h"
#include "ui/SheepList.h"
#include "shell_fixture.h"

namespace tarnwick {
namespace {

using testing::child;
using testing::click;
using testing::MainWindowTest;

// Adds helpers that measure named controls in the current view of the fixture's main window.
class WindowRoomTest : public MainWindowTest {
protected:
    // The size of each named control of the current view.
    std::vector<QSize> sizesOf(std::initializer_list<const char*> names) {
        // Handles pending events so the layout changes from a resize are applied before the sizes
        // are read.
        QCoreApplication::processEvents();
        std::vector<QSize> sizes;
        for (const char* name : names) sizes.push_back(child<QWidget>(*window->currentView(), name).size());
        return sizes;
    }

    // Every control of the current view grew by a good share of what the window gained, and
    // shrinks back with it.
    void expectGrowth(std::initializer_list<const char*> names, int gain) {
        const std::vector<QSize> before = sizesOf(names);
        const QSize normal = window->size();
        window->resize(normal + QSize(gain, gain));
        const std::vector<QSize> after = sizesOf(names);
        for (std::size_t i = 0; i < before.size(); ++i) {
            // With gain 400, each control must widen by more than 50 pixels and grow taller by
            // more than 200.
            EXPECT_GT(after[i].width(), before[i].width() + gain / 8) << names.begin()[i];
            EXPECT_GT(after[i].height(), before[i].height() + gain / 2) << names.begin()[i];
        }
        window->resize(normal);
        // Going back to the original window size must restore every control to exactly its earlier
        // size.
        EXPECT_EQ(sizesOf(names), before) << "and shrink back";
    }
};

TEST_F(WindowRoomTest, ResizingTheMainWindowGrowsTheListsAndTheReport) {
    // Set before the window opens so that the Reports label can open the report view.
    session.state.reportsAvailable = true;
    openWindow();
    expectGrowth({"LstRams", "LstNotMated", "LstMated"}, 400);
    click(*window->menuStrip().label(MDISheep::kSellLabel));
    expectGrowth({"LstRams", "LstEwes"}, 400);
    click(*window->menuStrip().label(MDISheep::kReportsLabel));
    expectGrowth({"RichTextBox1"}, 400);
}

TEST_F(WindowRoomTest, AWindowSmallerThanTheViewScrollsItsClientArea) {
    openWindow();
    // The minimum size the view's container asks for, read before the window shrinks.
    const QSize needed = window->currentView()->parentWidget()->minimumSizeHint();
    // Shrinking to the window's own minimum leaves the MDI area narrower than the view needs.
    window->resize(window->minimumSizeHint());
    QCoreApplication::processEvents();
    const QSize viewSize = window->currentView()->parentWidget()->size();
    // The view keeps exactly its needed width instead of being squeezed, so the area has to
    // scroll.
    EXPECT_EQ(viewSize.width(), needed.width()) << "the view keeps the room its controls need";
    EXPECT_GE(viewSize.height(), needed.height());
    QMdiArea& clientArea = child<QMdiArea>(*window, "ClientArea");
    EXPECT_LT(clientArea.viewport()->width(), needed.width());
    EXPECT_TRUE(clientArea.horizontalScrollBar()->isVisible());
}

TEST_F(WindowRoomTest, InformationWindowsComeBackFromMinimisedAndWhereTheyWere) {
    MDISheep& main = openWindow();
    // Returns the visible top-level widget named FrmEweInfo, or nullptr.
    const auto eweInfo = [] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->objectName() == "FrmEweInfo" && shown->isVisible()) return shown;
        return static_cast<QWidget*>(nullptr);
    };
    main.menus().MnuViewEweInfo->trigger();
    QWidget* first = eweInfo();
    ASSERT_TRUE(first);
    // Moves the window by 40,30 and enlarges it by 120,90, so its place differs from where it
    // opened.
    const QRect place(first->pos() + QPoint(40, 30), first->size() + QSize(120, 90));
    first->setGeometry(place);
    first->showMinimized();
    // Triggering the item a second time restores the same window instead of opening another.
    main.menus().MnuViewEweInfo->trigger();
    EXPECT_FALSE(first->isMinimized()) << "View Ewe Info restores a minimised window";
    EXPECT_TRUE(first->isVisible());

    first->close();  // "Done"
    // Delivering pending deferred deletions lets a window deleted on close disappear before the
    // search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(eweInfo());
    main.menus().MnuViewEweInfo->trigger();
    ASSERT_TRUE(eweInfo());
    // The reopened window takes the geometry the closed one had.
    EXPECT_EQ(eweInfo()->geometry(), place);
}

}  // namespace
}  // namespace tarnwick
