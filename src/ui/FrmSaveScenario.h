#pragma once
#include <QDialog>
#include <optional>
#include <string>

#include "classroom/scenario_record.h"

class QLineEdit;
class QTreeWidget;

namespace tarnwick {

class Session;

// "Save as Scenario...": the scenario's title, the class's targets, the options students may not
// change (whole pages of the farm options, single fields, or switches of the Options menu) and
// the teacher's password, which the scenario and every project started from it carry. Named
// "FrmSaveScenario", with "TxtScenarioTitle", "TxtTargetYears", "TxtTargetTrend",
// "TxtTargetInbreeding", "TxtTargetIncome", "TreeLockedOptions", "TxtNewPassword" and
// "TxtRepeatPassword" (for a project with a password, one box "TxtTeacherPassword" for it),
// "CmdOK" and "CmdCancel".
class FrmSaveScenario : public QDialog {
    Q_OBJECT
public:
    FrmSaveScenario(Session& session, QWidget* parent = nullptr);

    // After OK: what the scenario records and its password.
    const ScenarioRecord& record() const { return record_; }
    const std::string& password() const { return password_; }
    void accept() override;

private:
    QWidget* buildTargets();
    QWidget* buildLockTree();
    QWidget* buildPassword();
    bool readTargets();
    void readLocks();
    bool readPassword();

    Session& session_;
    bool projectLocked_ = false;
    QLineEdit* title_ = nullptr;
    QLineEdit* years_ = nullptr;
    QLineEdit* trend_ = nullptr;
    QLineEdit* inbreeding_ = nullptr;
    QLineEdit* income_ = nullptr;
    QTreeWidget* locks_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    QLineEdit* repeatBox_ = nullptr;
    ScenarioRecord record_;
    std::string password_;
};

// Asks for the scenario in the dialog and saves it where the person says.
void saveAsScenario(Session& session, QWidget* parent);

}  // namespace tarnwick
