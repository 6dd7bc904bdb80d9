/*
 * Checks how the farm options dialog greys the controls a scenario locks. A fixture helper writes
 * a scenario record listing locked option names into the project database, and each dialog built
 * afterwards reads it. Covered controls are disabled and get a tooltip mentioning what the
 * scenario fixes, a label says so, and a click on a greyed control shows an explaining message.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "classroom/scenario_record.h"
#include "ui/FrmSettings.h"
#include "window_test.h"

namespace tarnwick {
namespace {

using testing::child;
using testing::WindowTest;

// Greyed by itself, not only because its page is not the one shown.
bool greyed(const QWidget& control) { return control.testAttribute(Qt::WA_ForceDisabled); }

class FrmSettingsLocksTest : public WindowTest {
protected:
    // Each call writes a whole record. The loop below needs it to replace any earlier lock list,
    // since each case expects the previous case's controls to be free again.
    void lock(std::vector<std::string> names) {
        ScenarioRecord record;
        record.scenarioId = "class";
        record.lockedOptions = std::move(names);
        writeScenarioRecord(session.projectDb, record);
    }
};

// Each lock greys exactly what it covers; a click on a greyed control says the scenario fixes it.
TEST_F(FrmSettingsLocksTest, EachLockedOptionIsGreyedAndAClickOnItExplains) {
    // A lock name, the tab that holds its controls, the controls it must grey, and nearby controls
    // it must leave alone.
    struct Case {
        const char* lock;
        int tab;
        std::vector<const char*> greyed;
        std::vector<const char*> free;
    };
    // Flocks covers two price fields where PriceFleece covers one, and PastureTypes and Expenses
    // each grey both a grid and its add button.
    const std::vector<Case> cases = {
        {"PriceFleece", 4, {"TxtPriceFleece"}, {"TxtCullRamPrice", "TxtHothouseLambsPrice"}},
        {"Flocks", 4, {"TxtPriceFleece", "TxtCullRamPrice"}, {"TxtFarmName"}},
        {"FarmName", 0, {"TxtFarmName"}, {"TxtFarmValue"}},
        {"PastureTypes", 1, {"FlexPasture", "CmdAddAcreage"}, {"FlexEquipment", "TxtFarmName"}},
        {"Expenses", 8, {"FlexUserExpenses", "CmdAddUserExpense"}, {"FlexPasture"}},
    };
    for (const Case& c : cases) {
        lock({c.lock});
        FrmSettings dialog(session);
        dialog.show();
        EXPECT_TRUE(child<QLabel>(dialog, "LblScenarioFixes").isVisible()) << c.lock;
        // The lock's tab is shown so that its controls can be visible for the click below.
        child<QTabBar>(dialog, "TabStrip").setCurrentIndex(c.tab);
        for (const char* name : c.greyed) {
            QWidget* control = dialog.findChild<QWidget*>(name);
            ASSERT_TRUE(control) << name;
            EXPECT_TRUE(greyed(*control)) << c.lock << ": " << name;
            // Each greyed control's tooltip names what the scenario fixes.
            EXPECT_NE(control->toolTip().indexOf("fixes"), -1) << name;
        }
        for (const char* name : c.free) {
            QWidget* control = dialog.findChild<QWidget*>(name);
            ASSERT_TRUE(control) << name;
            EXPECT_FALSE(greyed(*control)) << c.lock << " leaves " << name;
        }
        // Only the first greyed control is clicked, and only when it is visible on the shown page.
        QWidget& first = *dialog.findChild<QWidget*>(c.greyed.front());
        if (first.isVisible()) {
            ui.messages.clear();
            QTest::mouseClick(&first, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            ASSERT_EQ(ui.messages.size(), 1u) << c.lock;
            EXPECT_NE(ui.last().text.find("fixes"), std::string::npos) << ui.last().text;
        }
        // Rejecting closes the dialog without keeping anything before the next lock is written.
        dialog.reject();
    }
}

TEST_F(FrmSettingsLocksTest, AProjectNotFromAScenarioHasNothingGreyed) {
    FrmSettings dialog(session);
    dialog.show();
    EXPECT_FALSE(child<QLabel>(dialog, "LblScenarioFixes").isVisible());
    // Only line edits whose names start with Txt are checked; other edits inside the dialog are
    // skipped.
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (!edit->objectName().startsWith("Txt")) continue;
        EXPECT_FALSE(greyed(*edit)) << edit->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tarnwick
