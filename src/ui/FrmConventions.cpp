/*
 * Builds a modal dialog that shows the open project's unit system, the units for new projects, and
 * how dates, money and numbers are written. The dialog only hands the picks back, through
 * projectUnits() and choices(). The constructor first builds two group boxes with buildUnits and
 * buildConventions, which store the widget pointers that the signal connections and the first
 * showSample call then use. Every change to the date order, a separator, the currency text or a
 * project unit button reruns showSample. showSample rebuilds a UserSettings from the widgets and
 * shows either a sample line or a warning when the two separators match. pressOk makes the same
 * check before it accepts.
 */
#include "FrmConventions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/day_number.h"

namespace tarnwick {
namespace {

// Caps the currency field's length. The longest symbol in the trailing comment, "CHF " with its
// space, fills it exactly.
constexpr int kLongestCurrency = 4;  // "CHF ", "NZ$"

// The separators a person may choose, as stored, beside their names.
struct SeparatorChoice {
    // The value stored in the settings. In the thousands list, '\0' is the entry shown as "none".
    char character;
    // Kept untranslated with QT_TRANSLATE_NOOP under the FrmConventions context, so tr() can find
    // the translation when the box is filled.
    const char* name;
};
// The order here is the order in the box. A QComboBox makes its first added item current, so the
// first entry is shown whenever the stored character matches none.
constexpr SeparatorChoice kDecimalPoints[] = {{'.', QT_TRANSLATE_NOOP("tarnwick::FrmConventions", ". (point)")},
                                              {',', QT_TRANSLATE_NOOP("tarnwick::FrmConventions", ", (comma)")}};
// The '\0' entry lets the thousands separator be left out altogether.
constexpr SeparatorChoice kThousandsSeparators[] = {
    {',', QT_TRANSLATE_NOOP("tarnwick::FrmConventions", ", (comma)")},
    {'.', QT_TRANSLATE_NOOP("tarnwick::FrmConventions", ". (point)")},
    {' ', QT_TRANSLATE_NOOP("tarnwick::FrmConventions", "space")},
    {'\'', QT_TRANSLATE_NOOP("tarnwick::FrmConventions", "' (apostrophe)")},
    {'\0', QT_TRANSLATE_NOOP("tarnwick::FrmConventions", "none")}};

// N is deduced from the array reference, so the loop covers the whole table.
template <std::size_t N>
QComboBox* separatorBox(const char* name, const SeparatorChoice (&choices)[N], char current, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const SeparatorChoice& choice : choices) {
        // Each item carries its character as a QChar, which separatorOf reads back.
        box->addItem(FrmConventions::tr(choice.name), QChar(choice.character));
        // Selects the item just added when it matches the stored character. With no match, the
        // first item stays current.
        if (choice.character == current) box->setCurrentIndex(box->count() - 1);
    }
    return box;
}

// Narrows the stored QChar back to a char. The table characters are all ASCII, so '\'' comes back
// as '\'' and the "none" entry comes back as '\0'.
char separatorOf(const QComboBox& box) { return static_cast<char>(box.currentData().toChar().unicode()); }

// Imperial and metric as two option buttons with ids 0 and 1.
QButtonGroup* unitButtons(const char* name, UnitSystem current, QHBoxLayout& row, QWidget* parent) {
    // The group is a plain child of the parent widget, not part of the layout. It only ties the
    // two buttons together and maps each to its id.
    auto* group = new QButtonGroup(parent);
    auto* imperial = new QRadioButton(FrmConventions::tr("&Imperial (lb, acres)"), parent);
    auto* metric = new QRadioButton(FrmConventions::tr("&Metric (kg, ha)"), parent);
    imperial->setObjectName(QString(name) + "Imperial");
    metric->setObjectName(QString(name) + "Metric");
    // The ids are the enum values cast to int, so checkedUnits can cast checkedId straight back.
    group->addButton(imperial, static_cast<int>(UnitSystem::Imperial));
    group->addButton(metric, static_cast<int>(UnitSystem::Metric));
    (current == UnitSystem::Metric ? metric : imperial)->setChecked(true);
    row.addWidget(imperial);
    row.addWidget(metric);
    // The stretch keeps both buttons at the left of the row.
    row.addStretch();
    return group;
}

UnitSystem checkedUnits(const QButtonGroup& group) { return static_cast<UnitSystem>(group.checkedId()); }

}  // namespace

// The build steps must run before the connections below, because they create the widgets that are
// connected.
FrmConventions::FrmConventions(UnitSystem projectUnits, const UserSettings& choices, QWidget* parent)
    : QDialog(parent) {
    setObjectName("FrmConventions");
    setWindowTitle(tr("Units and Conventions"));
    auto* layout = new QVBoxLayout(this);
    // buildUnits sets projectUnits_, which is connected further down.
    layout->addWidget(buildUnits(projectUnits, choices.newProjectUnits));
    layout->addWidget(buildConventions(choices));
    // Selectable text lets the person copy the sample line.
    LblSample = new QLabel(this);
    LblSample->setObjectName("LblSample");
    LblSample->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(LblSample);
    layout->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("CmdOK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CmdCancel");
    layout->addWidget(buttons);
    // OK goes through pressOk rather than straight to accept, so that clashing separators can stop
    // it.
    connect(buttons, &QDialogButtonBox::accepted, this, &FrmConventions::pressOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // All three boxes redraw the sample when their current index changes, including the changes
    // the person makes.
    for (QComboBox* box : {CboDateOrder, CboDecimalPoint, CboThousands})
        connect(box, &QComboBox::currentIndexChanged, this, &FrmConventions::showSample);
    connect(TxtCurrency, &QLineEdit::textChanged, this, &FrmConventions::showSample);
    // Only the project's units feed the sample. The new-projects group is not connected. idClicked
    // fires on clicks, not on programmatic setChecked.
    connect(projectUnits_, &QButtonGroup::idClicked, this, &FrmConventions::showSample);
    // Fills the label once so it is not empty on first show.
    showSample();
}

QWidget* FrmConventions::buildUnits(UnitSystem projectUnits, UnitSystem newProjectUnits) {
    auto* box = new QGroupBox(tr("Units"), this);
    auto* form = new QFormLayout(box);
    auto* projectRow = new QHBoxLayout;
    projectUnits_ = unitButtons("OptProject", projectUnits, *projectRow, box);
    form->addRow(tr("This project:"), projectRow);
    auto* newRow = new QHBoxLayout;
    // unitButtons gives both pairs the same texts. The second pair's texts are replaced next so
    // that its mnemonics differ from the first pair's.
    newProjectUnits_ = unitButtons("OptNewProjects", newProjectUnits, *newRow, box);
    // The two pairs need mnemonics of their own.
    newProjectUnits_->button(static_cast<int>(UnitSystem::Imperial))->setText(tr("Im&perial (lb, acres)"));
    newProjectUnits_->button(static_cast<int>(UnitSystem::Metric))->setText(tr("Me&tric (kg, ha)"));
    form->addRow(tr("New projects:"), newRow);
    auto* note = new QLabel(tr("The project file keeps its figures as they are: only what is shown and typed "
                               "changes. The project's units are saved with it."),
                            box);
    note->setWordWrap(true);
    form->addRow(note);
    return box;
}

QWidget* FrmConventions::buildConventions(const UserSettings& choices) {
    auto* box = new QGroupBox(tr("Dates and amounts"), this);
    auto* form = new QFormLayout(box);
    CboDateOrder = new QComboBox(box);
    CboDateOrder->setObjectName("CboDateOrder");
    // The system's order is read once, while the box is built, to name it inside the first entry.
    const QString systemOrder = systemDateOrder() == DateOrder::DayFirst ? tr("day first") : tr("month first");
    CboDateOrder->addItem(tr("The system's (%1)").arg(systemOrder), static_cast<int>(DateOrderChoice::System));
    CboDateOrder->addItem(tr("Month first (mm/dd/yyyy)"), static_cast<int>(DateOrderChoice::MonthFirst));
    CboDateOrder->addItem(tr("Day first (dd/mm/yyyy)"), static_cast<int>(DateOrderChoice::DayFirst));
    // Picks the entry whose item data equals the stored choice, the enum cast to int as each item
    // stores it.
    CboDateOrder->setCurrentIndex(CboDateOrder->findData(static_cast<int>(choices.dateOrder)));
    form->addRow(tr("&Dates:"), CboDateOrder);

    TxtCurrency = new QLineEdit(QString::fromStdString(choices.currency), box);
    TxtCurrency->setObjectName("TxtCurrency");
    // QLineEdit cuts any longer stored text down to this length.
    TxtCurrency->setMaxLength(kLongestCurrency);
    // Ten average characters wide, enough for the capped text.
    TxtCurrency->setMaximumWidth(TxtCurrency->fontMetrics().averageCharWidth() * 10);
    form->addRow(tr("&Currency symbol:"), TxtCurrency);
    // separatorBox selects the stored separator as it fills the box.
    CboDecimalPoint = separatorBox("CboDecimalPoint", kDecimalPoints, choices.decimalPoint, box);
    form->addRow(tr("Decimal &separator:"), CboDecimalPoint);
    CboThousands = separatorBox("CboThousands", kThousandsSeparators, choices.thousandsSeparator, box);
    form->addRow(tr("&Thousands separator:"), CboThousands);
    auto* note = new QLabel(tr("CSV files keep a plain form for other programs: month/day/year dates, a decimal "
                               "point, no thousands separator and no currency symbol."),
                            box);
    note->setWordWrap(true);
    form->addRow(note);
    return box;
}

// Reads the project group, whose ids are UnitSystem values.
UnitSystem FrmConventions::projectUnits() const { return checkedUnits(*projectUnits_); }

// Builds a fresh UserSettings from the widgets alone. Any member not set here keeps its default
// value.
UserSettings FrmConventions::choices() const {
    UserSettings choices;
    choices.newProjectUnits = checkedUnits(*newProjectUnits_);
    choices.dateOrder = static_cast<DateOrderChoice>(CboDateOrder->currentData().toInt());
    // Surrounding spaces are trimmed, so "  $ " is returned as "$".
    choices.currency = TxtCurrency->text().trimmed().toStdString();
    choices.decimalPoint = separatorOf(*CboDecimalPoint);
    choices.thousandsSeparator = separatorOf(*CboThousands);
    return choices;
}

QString FrmConventions::sample() const { return LblSample->text(); }

// Called on every relevant widget change and once by the constructor. It always reads the live
// widgets through choices().
void FrmConventions::showSample() {
    const Conventions conventions = choices().conventions();
    // For example, a comma chosen as both the decimal and the thousands separator shows the
    // warning instead of a sample.
    if (!conventions.usable()) {
        LblSample->setText(tr("The decimal separator and the thousands separator must differ."));
        return;
    }
    // Uses this project's units, not the new-projects choice.
    const Units units{projectUnits()};
    const double pounds = 150;
    // The sample date's day, 31, exceeds 12, so the chosen order shows. The sample also shows an
    // amount with a fractional part over a thousand, and a weight of 150 lb converted to the
    // chosen units.
    LblSample->setText(tr("Example: %1   %2   %3 %4")
                           .arg(QString::fromStdString(conventions.date(dayNumber(2001, 12, 31))),
                                QString::fromStdString(conventions.money(1234.5, 2)),
                                QString::fromStdString(conventions.number(units.weight(pounds),
                                                                          units.weightDecimals(0))),
                                QString::fromStdString(units.weightUnit())));
}

// Repeats showSample's check, because the sample only warns and cannot block OK.
void FrmConventions::pressOk() {
    if (!choices().conventions().usable()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The decimal separator and the thousands separator must differ."));
        // Moves focus to the thousands box so the person can change it straight away.
        CboThousands->setFocus();
        return;
    }
    accept();
}

}  // namespace tarnwick
