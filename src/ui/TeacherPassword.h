#pragma once
#include <QDialog>
#include <QString>
#include <optional>
#include <string>

class QLineEdit;

namespace tarnwick {

class Session;
class Ui;

// A password typed in a box that does not show it; nothing when the person cancelled. The
// dialog is named "TeacherPasswordPrompt" and its box "TxtTeacherPassword".
std::optional<std::string> askTeacherPassword(QWidget* parent, const QString& label);

// Whether the true breeding values may be shown: always for a project without a teacher's
// password, otherwise only after the right password is typed (a wrong one is told so).
bool teacherAllowsTrueValues(Session& session, QWidget* parent);

// "Teacher Password..." of the File menu: sets, changes or removes the open project's teacher's
// password; the current one is asked for first. The person is reminded that the file holds the
// change only once the project is saved.
void teacherPasswordCommand(Session& session, QWidget* parent);

// The new password typed twice, and for a project that has one a "Remove Password" button.
// Named "FrmTeacherPassword", with "TxtNewPassword", "TxtRepeatPassword", "CmdOK", "CmdCancel"
// and "CmdRemovePassword".
class FrmTeacherPassword : public QDialog {
    Q_OBJECT
public:
    FrmTeacherPassword(Ui& ui, bool locked, QWidget* parent = nullptr);

    // After OK: the new password; after "Remove Password": nothing.
    const std::optional<std::string>& chosen() const { return chosen_; }
    void accept() override;

private:
    Ui& ui_;
    QLineEdit* password_ = nullptr;
    QLineEdit* repeat_ = nullptr;
    std::optional<std::string> chosen_;
};

}  // namespace tarnwick
