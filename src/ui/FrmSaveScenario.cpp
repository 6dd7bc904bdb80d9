/*
 * Collects what a scenario needs before it is saved: a title, optional class targets, the farm
 * options students may not change, and a teacher's password. accept reads these in order into
 * record_ and password_. It stops at the first invalid entry with a warning and focus on that box,
 * so the dialog stays open. Whether the project already has a teacher lock decides the password
 * section: a locked project's existing password is checked, and an unlocked project needs a new
 * one typed twice. saveAsScenario runs the dialog and, on OK, passes the record and password to
 * the save command.
 */
#include "FrmSaveScenario.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "base/conventions.h"
#include "classroom/option_locks.h"
#include "classroom/teacher_lock.h"
#include "core_text.h"
#include "farm_options/farm_option_fields.h"
#include "farm_options/option_locks.h"
#include "project/scenario_commands.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Tree items keep their lock name under this role; the column 0 text is only the caption.
constexpr int kNameRole = Qt::UserRole;

QLineEdit* lineEdit(const char* name, bool password = false) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    if (password) box->setEchoMode(QLineEdit::Password);
    return box;
}

QTreeWidgetItem* checkItem(const QString& text, const std::string& name) {
    auto* item = new QTreeWidgetItem({text});
    item->setData(0, kNameRole, QString::fromStdString(name));
    // Auto-tristate makes a parent follow its children. With every field ticked the page reads
    // Checked, and with only some it reads PartiallyChecked, which readLocks relies on.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

// The number typed in a box, as the person types numbers or in the plain machine form; nothing
// for an empty box; false when it is not a number.
bool optionalNumber(const QLineEdit& box, const Conventions& conventions, std::optional<double>& value) {
    // Trimmed first, so spaces around a number or in an otherwise empty box do not count as text.
    const std::string text = box.text().trimmed().toStdString();
    // Reset before reading, so an empty or invalid box never leaves an earlier value behind.
    value.reset();
    if (text.empty()) return true;
    value = conventions.readNumber(text);
    return value.has_value();
}

}  // namespace

FrmSaveScenario::FrmSaveScenario(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("FrmSaveScenario");
    setWindowTitle(tr("Save as Scenario"));
    // Read before buildPassword runs, because the password fields depend on it.
    projectLocked_ = hasTeacherLock(session_.projectDb);
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        tr("A scenario is this farm as it stands (founders, date, farm options, index weights) for a class to "
           "start from. Every student's project starts with the same sheep."));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* titleRow = new QFormLayout;
    title_ = lineEdit("TxtScenarioTitle");
    titleRow->addRow(tr("&Title:"), title_);
    layout->addLayout(titleRow);
    layout->addWidget(buildTargets());
    // The lock tree takes any extra height the dialog gains.
    layout->addWidget(buildLockTree(), 1);
    layout->addWidget(buildPassword());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("CmdOK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CmdCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &FrmSaveScenario::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Sized in font units, about 80 average characters wide and 40 lines high, so the dialog
    // scales with the font.
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 40);
}

QWidget* FrmSaveScenario::buildTargets() {
    auto* box = new QGroupBox(tr("Targets for the class (leave empty for none)"));
    auto* form = new QFormLayout(box);
    years_ = lineEdit("TxtTargetYears");
    trend_ = lineEdit("TxtTargetTrend");
    inbreeding_ = lineEdit("TxtTargetInbreeding");
    income_ = lineEdit("TxtTargetIncome");
    form->addRow(tr("&Years to run:"), years_);
    form->addRow(tr("&Genetic trend of the index ($ a year):"), trend_);
    form->addRow(tr("&Inbreeding (% per generation, at most):"), inbreeding_);
    form->addRow(tr("Net farm &income ($):"), income_);
    return box;
}

QWidget* FrmSaveScenario::buildLockTree() {
    auto* box = new QGroupBox(tr("Options students may not change"));
    auto* layout = new QVBoxLayout(box);
    locks_ = new QTreeWidget;
    locks_->setObjectName("TreeLockedOptions");
    locks_->setHeaderHidden(true);
    locks_->setMinimumHeight(fontMetrics().height() * 12);
    // One top-level item per Farm Options page is named by the page's lock name. Under it is one
    // child for each option field on that page, named by the field's column.
    for (int tab = 0; tab < kOptionsPageCount; ++tab) {
        const OptionsPage page = pageAt(tab);
        QTreeWidgetItem* pageItem = checkItem(tr("Farm Options: %1").arg(coreText(pageTitle(page))),
                                              pageLockName(page));
        for (const OptionField& field : kOptionFields) {
            if (field.page != page) continue;
            pageItem->addChild(checkItem(coreText(optionCaption(field)), std::string(field.column)));
        }
        locks_->addTopLevelItem(pageItem);
    }
    // This group has an empty name, so readLocks never locks it whole; ticking it records each of
    // its three options by its own name.
    QTreeWidgetItem* menu = checkItem(tr("Options menu and side bar"), "");
    menu->addChild(checkItem(tr("Automatic mating"), std::string(kAutoMateOption)));
    menu->addChild(checkItem(tr("Archive Sheep"), std::string(kArchiveSheepOption)));
    menu->addChild(checkItem(tr("Archive Reports"), std::string(kArchiveReportsOption)));
    locks_->addTopLevelItem(menu);
    layout->addWidget(locks_);
    return box;
}

QWidget* FrmSaveScenario::buildPassword() {
    auto* box = new QGroupBox(tr("Teacher's password"));
    auto* form = new QFormLayout(box);
    // repeatBox_ is created only for an unlocked project, and readPassword reads it only on that
    // branch.
    if (projectLocked_) {
        passwordBox_ = lineEdit("TxtTeacherPassword", true);
        form->addRow(tr("This project's teacher's &password:"), passwordBox_);
    } else {
        passwordBox_ = lineEdit("TxtNewPassword", true);
        repeatBox_ = lineEdit("TxtRepeatPassword", true);
        form->addRow(tr("&Password for the scenario:"), passwordBox_);
        form->addRow(tr("Type it &again:"), repeatBox_);
    }
    auto* note = new QLabel(tr("The scenario and every project started from it need this password for the true "
                               "breeding values."));
    note->setWordWrap(true);
    form->addRow(note);
    return box;
}

bool FrmSaveScenario::readTargets() {
    ScenarioTargets& targets = record_.targets;
    std::optional<double> years;
    // Years must be whole and from 1 to 100. For example, 2.5 fails the floor test, 0 and 101 fail
    // the range, and an empty box leaves targets.years unset.
    if (!optionalNumber(*years_, session_.conventions, years) ||
        (years && (*years < 1 || *years > 100 || std::floor(*years) != *years))) {
        session_.ui.message(tr("The years to run must be a whole number from 1 to 100, or left empty.").toStdString(),
                            Icon::Warning);
        years_->setFocus();
        return false;
    }
    targets.years = years ? std::optional<int>(static_cast<int>(*years)) : std::nullopt;
    // Reads the trend, inbreeding and income targets straight into the record, in that order. The
    // first bad one stops the loop, leaving the earlier ones already written.
    for (const auto& [box, target, what] :
         {std::tuple{trend_, &targets.indexTrendPerYear, tr("genetic trend")},
          std::tuple{inbreeding_, &targets.inbreedingPercentPerGeneration, tr("inbreeding")},
          std::tuple{income_, &targets.netFarmIncome, tr("net farm income")}})
        if (!optionalNumber(*box, session_.conventions, *target)) {
            session_.ui.message(tr("The target for the %1 must be a number, or left empty.").arg(what).toStdString(),
                                Icon::Warning);
            box->setFocus();
            return false;
        }
    return true;
}

// A page ticked whole is locked by its name; otherwise each ticked field by its own.
void FrmSaveScenario::readLocks() {
    // Cleared so that pressing OK again after a failed check does not add duplicates.
    record_.lockedOptions.clear();
    for (int i = 0; i < locks_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* group = locks_->topLevelItem(i);
        const QString groupName = group->data(0, kNameRole).toString();
        // A page that is only partly ticked, or any group with an empty name, falls through to its
        // ticked children.
        if (!groupName.isEmpty() && group->checkState(0) == Qt::Checked) {
            record_.lockedOptions.push_back(groupName.toStdString());
            continue;
        }
        for (int j = 0; j < group->childCount(); ++j)
            if (group->child(j)->checkState(0) == Qt::Checked)
                record_.lockedOptions.push_back(group->child(j)->data(0, kNameRole).toString().toStdString());
    }
}

bool FrmSaveScenario::readPassword() {
    const std::string typed = passwordBox_->text().toStdString();
    // For a locked project the typed text must match the stored teacher password. For an unlocked
    // one it must be non-empty and typed the same twice. Every failure warns and puts focus back
    // on the first password box.
    if (projectLocked_) {
        if (teacherPasswordMatches(session_.projectDb, typed)) {
            password_ = typed;
            return true;
        }
        session_.ui.message(std::string(kWrongTeacherPassword), Icon::Warning);
    } else if (typed.empty()) {
        session_.ui.message(tr("A scenario needs a teacher's password.").toStdString(), Icon::Warning);
    } else if (repeatBox_->text() != passwordBox_->text()) {
        session_.ui.message(tr("The two passwords differ. Type the same password twice.").toStdString(), Icon::Warning);
    } else {
        password_ = typed;
        return true;
    }
    passwordBox_->setFocus();
    return false;
}

void FrmSaveScenario::accept() {
    // The title is kept as typed, trimmed, with no check. readLocks runs between the two checks
    // because it cannot fail.
    record_.title = title_->text().trimmed().toStdString();
    if (!readTargets()) return;
    readLocks();
    if (!readPassword()) return;
    QDialog::accept();
}

void saveAsScenario(Session& session, QWidget* parent) {
    // The dialog lives inside the try. A DbError thrown while it is built, while it runs or during
    // the save is shown as a message, and nothing further happens. Cancelling returns without
    // saving.
    try {
        FrmSaveScenario dialog(session, parent);
        if (dialog.exec() != QDialog::Accepted) return;
        saveAsScenarioCommand(session, dialog.record(), dialog.password());
    } catch (const DbError& error) {
        session.ui.message(FrmSaveScenario::tr("The project's teacher's password could not be read.").toStdString() +
                               "\n\n" + error.description(),
                           Icon::Error);
    }
}

}  // namespace tarnwick
