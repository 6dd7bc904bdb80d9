/*
 * Tests that the teacher's view of true values opens only after the project's teacher password is
 * typed into a prompt, in the breeding-values grid, the trend charts and their CSV exports. The
 * fixture stores a password in the project first. Before each click, answerPrompt queues a reply
 * that answers the modal prompt from inside the prompt's own event loop, and prompts counts how
 * many prompts were answered. Further tests check that the view survives a project swap only while
 * no password is set, and test the dialog that sets, changes or removes the password.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QChart>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "classroom/teacher_lock.h"
#include "evaluation_window_test.h"
#include "report/text_file.h"
#include "shell_fixture.h"
#include "ui/BreedingValuesModel.h"
#include "ui/FrmBreedingValues.h"
#include "ui/FrmTrends.h"
#include "ui/GridExport.h"
#include "ui/TeacherPassword.h"
#include "ui/TrendChart.h"
#include "ui/TrendPage.h"

namespace tarnwick::testing {
namespace {

// The only accepted password; every other string these tests type is meant to be refused.
constexpr const char* kPassword = "ewe-know-who";

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Catches either phrase in any letter case, so "True value" and "TRUE" both count as showing the
// teacher's view.
bool speaksOfTruth(const std::string& text) {
    const std::string low = lowered(text);
    return low.find("true") != std::string::npos || low.find("realised accuracy") != std::string::npos;
}

// The fixture farm with a teacher's password, and a person who answers the password prompt.
class TeacherLockWindowTest : public EvaluationWindowTest {
protected:
    TeacherLockWindowTest() { setTeacherPassword(session.projectDb, kPassword); }

    // Types typed (nothing: presses Cancel) into the password prompt that the next action opens.
    void answerPrompt(std::optional<std::string> typed) {
        // A zero-delay timer fires only when control reaches an event loop, and the next click's
        // modal prompt runs one, so this must be called before the click. If the active modal
        // widget is not the teacher prompt, the reply does nothing and prompts stays unchanged.
        QTimer::singleShot(0, [this, typed] {
            auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!prompt || prompt->objectName() != "TeacherPasswordPrompt") return;
            ++prompts;
            // An absent value presses Cancel, while an empty string is still typed and accepted,
            // so the two are different answers.
            if (!typed) return prompt->reject();
            EXPECT_EQ(prompt->findChild<QLineEdit*>("TxtTeacherPassword")->echoMode(), QLineEdit::Password);
            prompt->setTextValue(QString::fromStdString(*typed));
            prompt->accept();
        });
    }

    // Counts only prompts that were really answered, so a test can tell a click that asked from
    // one that did not.
    int prompts = 0;
};

TEST_F(TeacherLockWindowTest, TheBreedingValuesShowNoTrueValueInTheGridOrItsCsvWithoutThePassword) {
    FrmBreedingValues window(session, service);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    waitForEvaluation();
    QCheckBox& teacher = child<QCheckBox>(window, "ChkTrueValues");
    const auto headings = [&window] {
        std::string all;
        for (int column = 0; column < window.model().columnCount(); ++column)
            all += window.model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString() + '|';
        return all;
    };
    const auto exported = [&] {
        // The prompt count is put in the name so each export writes a fresh file, e.g. bv1.csv
        // after one prompt. The name is handed to the fixture as the save answer, and the export
        // must return it.
        const std::string path = dir.file("bv" + std::to_string(prompts) + ".csv");
        ui.fileNames.push_back(path);
        EXPECT_EQ(window.csvExport().exportTable(), path);
        return readFile(path);
    };

    // Three ways of failing are tried: a wrong password, Cancel and an empty entry. After each one
    // the box stays clear, the service stays off, and neither the headings nor a fresh CSV mention
    // true values.
    for (const std::optional<std::string>& typed : {std::optional<std::string>("ewe-know-what"),
                                                    std::optional<std::string>(), std::optional<std::string>("")}) {
        answerPrompt(typed);
        teacher.click();
        EXPECT_FALSE(teacher.isChecked());
        EXPECT_FALSE(service.showsTrueValues());
        EXPECT_EQ(window.windowTitle(), "Breeding Values");
        EXPECT_FALSE(speaksOfTruth(headings())) << headings();
        EXPECT_FALSE(speaksOfTruth(exported()));
    }
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(ui.texts().size(), 2u) << "a wrong password is told; a cancelled prompt is not";
    EXPECT_NE(ui.last().text.find("not the teacher's password"), std::string::npos);

    // The right password shows true values in the headings and the export. Unticking hides them,
    // and ticking again prompts again, so a wrong answer then leaves the view off.
    answerPrompt(std::string(kPassword));
    teacher.click();
    EXPECT_TRUE(teacher.isChecked());
    EXPECT_TRUE(speaksOfTruth(headings()));
    EXPECT_TRUE(speaksOfTruth(exported())) << "the check above can fail";
    teacher.click();
    EXPECT_FALSE(speaksOfTruth(headings()));
    answerPrompt(std::string("wrong"));
    teacher.click();
    EXPECT_FALSE(teacher.isChecked()) << "each time the view is turned on it asks again";
}

TEST_F(TeacherLockWindowTest, TheTrendsShowNoTrueValueInAnyChartOrCsvWithoutThePassword) {
    FrmTrends window(session, service);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    waitForEvaluation();
    // Waits up to 30 seconds for drawing to end. A failed ASSERT returns only from this lambda, so
    // the test carries on with the failure recorded.
    const auto settle = [&window] { ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.drawing(); }, 30000)); };
    settle();
    answerPrompt(std::string("guess"));
    child<QCheckBox>(window, "ChkTrueValues").click();
    settle();
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(service.showsTrueValues());

    // Visits all five pages and gathers each chart's title, series names and notes, plus the
    // page's CSV. The CSV is read only when exportTable returns the offered name, so a page that
    // exports nothing adds nothing.
    const auto everything = [&] {
        std::string all;
        for (const TrendPage::Kind kind : {TrendPage::Genetic, TrendPage::Phenotypic, TrendPage::Inbreeding,
                                           TrendPage::Census, TrendPage::Accuracy}) {
            window.showPage(kind);
            settle();
            if (const QChart* chart = window.currentPage().chart()) {
                all += chart->title().toStdString();
                for (const QAbstractSeries* series : chart->series()) all += series->name().toStdString() + '\n';
                all += chartNotes(*chart).join("\n").toStdString();
            }
            const std::string csv = dir.file("trend" + std::to_string(kind) + std::to_string(prompts) + ".csv");
            ui.fileNames = {csv};
            if (window.exportTable() == csv) all += readFile(csv);
        }
        return all;
    };
    const std::string student = everything();
    EXPECT_FALSE(speaksOfTruth(student)) << student.substr(0, 2000);
    // Finding "EBV" proves the charts had content, so the missing true-value words are not due to
    // empty charts.
    EXPECT_NE(student.find("EBV"), std::string::npos) << "the charts were drawn";

    answerPrompt(std::string(kPassword));
    child<QCheckBox>(window, "ChkTrueValues").click();
    settle();
    EXPECT_TRUE(speaksOfTruth(everything())) << "the check above can fail";
}

TEST_F(TeacherLockWindowTest, TheTeachersViewOfAnUnlockedProjectTurnsOffWhenALockedOneIsOpened) {
    // Starts from a project with no lock, where the view turns on without any prompt.
    removeTeacherLock(session.projectDb);
    service.setShowsTrueValues(true);
    EXPECT_EQ(prompts, 0);
    EXPECT_TRUE(service.showsTrueValues());
    service.projectReplaced();
    EXPECT_TRUE(service.showsTrueValues()) << "a project without a password keeps the view";
    // Once a password is set, replacing the project turns the view off without asking.
    setTeacherPassword(session.projectDb, kPassword);
    service.projectReplaced();
    EXPECT_FALSE(service.showsTrueValues());
}

TEST_F(TeacherLockWindowTest, TheTeacherPasswordDialogSetsChangesAndRemovesThePassword) {
    // The second argument says whether a password is already set. Mismatched entries keep the
    // dialog open with a message containing "differ", and matching ones accept it with the new
    // text as chosen.
    FrmTeacherPassword dialog(ui, true);
    dialog.show();
    child<QLineEdit>(dialog, "TxtNewPassword").setText("new one");
    child<QLineEdit>(dialog, "TxtRepeatPassword").setText("new 1");
    child<QPushButton>(dialog, "CmdOK").click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(ui.last().text.find("differ"), std::string::npos);
    child<QLineEdit>(dialog, "TxtRepeatPassword").setText("new one");
    child<QPushButton>(dialog, "CmdOK").click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosen(), "new one");

    FrmTeacherPassword removing(ui, true);
    removing.show();
    child<QPushButton>(removing, "CmdRemovePassword").click();
    EXPECT_EQ(removing.result(), QDialog::Accepted);
    // An empty chosen() after acceptance means the password is removed. A dialog built without a
    // password has no remove button at all.
    EXPECT_FALSE(removing.chosen());
    FrmTeacherPassword unlocked(ui, false);
    EXPECT_FALSE(unlocked.findChild<QPushButton*>("CmdRemovePassword"));
}

}  // namespace
}  // namespace tarnwick::testing
