/*
 * Guards the true breeding values and changes the teacher's password stored in the project
 * database. askTeacherPassword shows a masked prompt and tells a cancel apart from an entry.
 * teacherAllowsTrueValues lets the caller go on when there is no lock or the password matches.
 * teacherPasswordCommand first checks the current password when one is set, then runs
 * FrmTeacherPassword to set a new one or remove the lock. Database errors in either command become
 * error messages rather than leaving the function.
 */
#include "TeacherPassword.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "classroom/teacher_lock.h"
#include "core_text.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// QT_TRANSLATE_NOOP only marks the text for translation under that context; FrmTeacherPassword::tr
// translates it where it is used.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("tarnwick::FrmTeacherPassword", "Teacher's Password");

QLineEdit* passwordBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

}  // namespace

std::optional<std::string> askTeacherPassword(QWidget* parent, const QString& label) {
    QInputDialog dialog(parent);
    dialog.setObjectName("TeacherPasswordPrompt");
    dialog.setWindowTitle(FrmTeacherPassword::tr(kTitle));
    dialog.setLabelText(label);
    dialog.setTextEchoMode(QLineEdit::Password);
    // The input dialog's own line edit gets a name; if none is found, it keeps none.
    if (auto* box = dialog.findChild<QLineEdit*>()) box->setObjectName("TxtTeacherPassword");
    // Cancel gives no value, while an accepted empty box gives an empty string.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

bool teacherAllowsTrueValues(Session& session, QWidget* parent) {
    try {
        // A project without a lock shows the values without asking.
        if (!hasTeacherLock(session.projectDb)) return true;
        const std::optional<std::string> password =
            askTeacherPassword(parent, FrmTeacherPassword::tr("The true breeding values need the teacher's password:"));
        // Cancelling refuses quietly, without a message.
        if (!password) return false;
        // A wrong password falls out of the try to the warning below.
        if (teacherPasswordMatches(session.projectDb, *password)) return true;
    } catch (const std::exception& error) {
        session.ui.message(FrmTeacherPassword::tr("The teacher's password could not be checked.").toStdString() +
                               "\n\n" + error.what(),
                           Icon::Error);
        return false;
    }
    session.ui.message(FrmTeacherPassword::tr("%1 The true breeding values stay hidden.")
                           .arg(coreText(kWrongTeacherPassword))
                           .toStdString(),
                       Icon::Warning);
    return false;
}

void teacherPasswordCommand(Session& session, QWidget* parent) {
    try {
        const bool locked = hasTeacherLock(session.projectDb);
        // With a lock set, the current password must be given first; cancelling or a mismatch ends
        // the command before the dialog opens.
        if (locked) {
            const std::optional<std::string> current =
                askTeacherPassword(parent, FrmTeacherPassword::tr("The current teacher's password:"));
            if (!current) return;
            if (!teacherPasswordMatches(session.projectDb, *current)) {
                session.ui.message(std::string(kWrongTeacherPassword), Icon::Warning);
                return;
            }
        }
        // The Remove Password button appears only when there is a password to remove.
        FrmTeacherPassword dialog(session.ui, locked, parent);
        if (dialog.exec() != QDialog::Accepted) return;
        // On an accepted dialog, chosen() is empty only after Remove Password, because accept sets
        // it on every other path.
        if (dialog.chosen()) {
            setTeacherPassword(session.projectDb, *dialog.chosen());
        } else {
            removeTeacherLock(session.projectDb);
        }
        // Listeners learn that the project's options changed.
        session.ui.notifyChanged(ProjectChange::Options);
        session.ui.message((dialog.chosen() ? FrmTeacherPassword::tr("The teacher's password is set.")
                                            : FrmTeacherPassword::tr("The teacher's password is removed."))
                               .toStdString() +
                           FrmTeacherPassword::tr(" Save the project to keep the change in its file.").toStdString());
    } catch (const std::exception& error) {
        session.ui.message(FrmTeacherPassword::tr("The teacher's password could not be changed.").toStdString() +
                               "\n\n" + error.what(),
                           Icon::Error);
    }
}

FrmTeacherPassword::FrmTeacherPassword(Ui& ui, bool locked, QWidget* parent) : QDialog(parent), ui_(ui) {
    setObjectName("FrmTeacherPassword");
    setWindowTitle(tr(kTitle));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        tr("While a teacher's password is set, the true breeding values (the teacher's view, the chart of true "
           "against estimated values and their exports) need it. The project file still holds them, so a student "
           "with a database browser can read them: the password keeps them out of sight, not out of reach."));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    password_ = passwordBox("TxtNewPassword");
    repeat_ = passwordBox("TxtRepeatPassword");
    form->addRow(tr("&New password:"), password_);
    form->addRow(tr("&Type it again:"), repeat_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("CmdOK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CmdCancel");
    if (locked) {
        QPushButton* remove = buttons->addButton(tr("&Remove Password"), QDialogButtonBox::DestructiveRole);
        remove->setObjectName("CmdRemovePassword");
        // Remove clears the choice and closes through QDialog::accept, skipping the override's
        // checks on the two boxes.
        connect(remove, &QPushButton::clicked, this, [this] {
            chosen_.reset();
            QDialog::accept();
        });
    }
    // OK goes through the override below, which checks the boxes before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &FrmTeacherPassword::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Room for about 60 average characters across.
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

void FrmTeacherPassword::accept() {
    // An empty password keeps the dialog open, with the focus back in the first box.
    if (password_->text().isEmpty()) {
        ui_.message(tr("The teacher's password cannot be empty.").toStdString(), Icon::Warning);
        password_->setFocus();
        return;
    }
    if (password_->text() != repeat_->text()) {
        ui_.message(tr("The two passwords differ. Type the same password twice.").toStdString(), Icon::Warning);
        // Only the second box is cleared, so the person retypes just the repeat.
        repeat_->clear();
        repeat_->setFocus();
        return;
    }
    chosen_ = password_->text().toStdString();
    // The choice is stored only after both checks pass.
    QDialog::accept();
}

}  // namespace tarnwick
