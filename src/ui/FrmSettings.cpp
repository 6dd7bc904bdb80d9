/*
 * The Farm Options dialog: one tab per options page, each page holding the fields of kOptionFields
 * for that page, and the pasture, equipment and expense pages also holding an editable grid.
 * Figures are shown in the person's units. Each keeps the stored text it opened with, so
 * currentForm turns back only the figures that were changed. If loading fails, the constructor
 * builds nothing and exec and setVisible refuse to show the dialog. Widgets the project's scenario
 * fixes are disabled, and an application-wide event filter answers clicks on them with the reason.
 * The same filter turns Ctrl+Tab into the next tab. The shown page is checked when it is left and
 * on OK, and OK also checks fencing before saving. Cancel deletes the project's unnamed option
 * rows.
 */
#include "FrmSettings.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "classroom/option_locks.h"
#include "core_text.h"
#include "farm_options/farm_option_checks.h"
#include "farm_options/option_locks.h"
#include "farm_options/option_units.h"
#include "base/number_text.h"
#include "session/session.h"
#include "grid_editor.h"
#include "twips.h"
#include "window_layout.h"

namespace tarnwick {
namespace {

// Converts using the explicit size, so the view needs no terminating null.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The two fence lengths get a suggestion label and take their tool tip from showFencingAdvice
// rather than fieldToolTip.
bool isFenceLength(const OptionField& field) {
    return field.column == kPermanentFencingColumn || field.column == kTemporaryFencingColumn;
}

// Any grid other than pastures and equipment is the expenses grid.
std::string_view gridName(OptionsGrid grid) {
    switch (grid) {
    case OptionsGrid::Pastures: return "FlexPasture";
    case OptionsGrid::Equipment: return "FlexEquipment";
    default: return "FlexUserExpenses";
    }
}

// The names must match those applyScenarioLocks looks up with findChild.
std::string_view addButtonName(OptionsGrid grid) {
    switch (grid) {
    case OptionsGrid::Pastures: return "CmdAddAcreage";
    case OptionsGrid::Equipment: return "CmdAddEquipment";
    default: return "CmdAddUserExpense";
    }
}

QString cellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

// The table takes ownership of the new item, which replaces any item already in the cell.
void setCellText(QTableWidget& grid, int row, int column, const std::string& text) {
    grid.setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
}

// Fills one cell for each string given, starting at column 0.
void appendRow(QTableWidget& grid, const std::vector<std::string>& cells) {
    const int row = grid.rowCount();
    grid.insertRow(row);
    for (std::size_t column = 0; column < cells.size(); ++column)
        setCellText(grid, row, static_cast<int>(column), cells[column]);
}

// A figure shown in other units than stored keeps the stored text it came from, so that a
// figure the person leaves as it is goes back unchanged rather than by way of its rounding.
constexpr int kOpeningShownRole = Qt::UserRole + 1;
constexpr int kOpeningStoredRole = Qt::UserRole + 2;
// Names of the line-edit properties that serve the fields as the two roles above serve grid cells.
constexpr const char* kOpeningShown = "openingShown";
constexpr const char* kOpeningStored = "openingStored";

// Text equal to what was first shown gives back the stored text verbatim, and any other text is
// converted from the shown units. For example, with one decimal, 10 acres shown as "4.0" hectares
// returns "10" if left alone, where converting "4.0" back would give about 9.88. With no opening
// text recorded, the text is always converted.
std::string imperialTextOf(std::string_view column, const QString& shown, const QVariant& openingShown,
                           const QVariant& openingStored, const Wording& wording) {
    if (openingShown.isValid() && shown == openingShown.toString()) return openingStored.toString().toStdString();
    return imperialOptionText(column, shown.toStdString(), wording.units, wording.conventions);
}

// A grid row's figures in units and as the person types numbers (the pastures' areas and hay,
// every grid's money and counts); names and the row number as they are.
void showInUnits(QTableWidget& grid, const OptionsGridSpec& spec, int row, const Wording& wording) {
    for (int column = 0; column < grid.columnCount(); ++column) {
        const GridColumn& cell = spec.columns[static_cast<std::size_t>(column)];
        QTableWidgetItem* item = grid.item(row, column);
        if (!item || cell.kind != CellKind::Number) continue;
        const std::string stored = item->text().toStdString();
        const QString shown = QString::fromStdString(
            shownOptionText(cell.column, stored, cell.decimals, wording.units, wording.conventions));
        item->setData(kOpeningStoredRole, QString::fromStdString(stored));
        item->setData(kOpeningShownRole, shown);
        item->setText(shown);
    }
}

// Non-number cells are taken verbatim and number cells go through imperialTextOf. A missing item,
// in any column, gives an empty string, so every row has one string per column.
GridRows rowsOf(const QTableWidget& grid, const OptionsGridSpec& spec, const Wording& wording) {
    GridRows rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            const GridColumn& cell = spec.columns[static_cast<std::size_t>(column)];
            if (item && cell.kind != CellKind::Number)
                cells.push_back(item->text().toStdString());
            else
                cells.push_back(item ? imperialTextOf(cell.column, item->text(), item->data(kOpeningShownRole),
                                                      item->data(kOpeningStoredRole), wording)
                                     : std::string());
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// "$" in a unit as the person's currency symbol.
QString withCurrency(std::string unit, const std::string& currency) {
    if (const std::size_t dollar = unit.find('$'); dollar != std::string::npos) unit.replace(dollar, 1, currency);
    return QString::fromStdString(unit);
}

// Without auto-default, a button does not become the dialog's default just because it takes focus.
QPushButton* makeButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The window flags give a title bar without the usual window buttons. The lock step runs after the
// fields are filled, so a lock's tool tip replaces the field's own. The event filter is installed
// on the whole application, so it sees events of every widget while the dialog exists.
FrmSettings::FrmSettings(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), session_(session) {
    setObjectName("FrmSettings");
    setWindowTitle(tr("Farm Options"));
    std::optional<FarmOptionsData> loaded = loadFarmOptions(session_);
    if (!loaded) return;
    data_ = std::move(*loaded);
    loaded_ = true;
    buildWindow();
    fillFieldsAndToolTips();
    applyScenarioLocks();
    showPage(tabIndexOf(OptionsPage::Farm));
    qApp->installEventFilter(this);
}

// The dialog is sized to its contents, then centred on its screen's available area.
int FrmSettings::exec() {
    if (!loaded_) return QDialog::Rejected;
    adjustSize();
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

// This keeps show() from displaying a dialog that was never built.
void FrmSettings::setVisible(bool visible) {
    if (visible && !loaded_) return;
    QDialog::setVisible(visible);
}

// ---- building

void FrmSettings::buildWindow() {
    // Tabs and pages are added in the same order, so a tab's index is its page's index in pages_.
    tabs_ = new QTabBar;
    tabs_->setObjectName("TabStrip");
    pages_ = new QStackedWidget;
    for (int index = 0; index < kOptionsPageCount; ++index) {
        tabs_->addTab(coreText(pageTitle(pageAt(index))));
        pages_->addWidget(buildPage(pageAt(index)));
    }
    connect(tabs_, &QTabBar::currentChanged, this, &FrmSettings::onTabChanged);

    QPushButton* ok = makeButton("CmdOK", tr("OK"));
    QPushButton* cancel = makeButton("CmdCancel", tr("Cancel"));
    connect(ok, &QPushButton::clicked, this, &FrmSettings::accept);
    connect(cancel, &QPushButton::clicked, this, &FrmSettings::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    // Hidden until applyScenarioLocks locks at least one widget.
    scenarioNote_ = new QLabel(tr("The options shown greyed are fixed by the scenario this project was started from."));
    scenarioNote_->setObjectName("LblScenarioFixes");
    scenarioNote_->setWordWrap(true);
    scenarioNote_->hide();
    layout->addWidget(scenarioNote_);
    layout->addWidget(tabs_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
}

QWidget* FrmSettings::buildPage(OptionsPage page) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    // The Fencing page opens with this line above its fields.
    if (page == OptionsPage::Fencing)
        layout->addWidget(new QLabel(tr("based on your total pasture size\nthere are suggested fencing lengths:")));
    auto* fields = new QGridLayout;
    addFieldRows(page, *fields);
    fields->setColumnStretch(4, 1);  // keeps the fields and their units together on the left
    layout->addLayout(fields);
    // A page with a grid gives the grid the room the dialog gains.
    if (page == OptionsPage::PastureTypes) {
        layout->addWidget(buildGridSection(OptionsGrid::Pastures, data_.pastures), 1);
        layout->addWidget(buildPastureKey());
    } else if (page == OptionsPage::Equipment) {
        layout->addWidget(buildGridSection(OptionsGrid::Equipment, data_.equipment), 1);
    } else if (page == OptionsPage::Expenses) {
        layout->addWidget(buildGridSection(OptionsGrid::Expenses, data_.expenses), 1);
    } else {
        layout->addStretch();
    }
    return widget;
}

// Columns: 0 the caption, 1 the field, 2 its unit, and 3 a fence length's suggestion. A text field
// spans columns 1 to 3. fields_ pairs each static field with its edit, and the filling, reading
// and locking code walks this list.
void FrmSettings::addFieldRows(OptionsPage page, QGridLayout& layout) {
    for (const OptionField& field : kOptionFields) {
        if (field.page != page) continue;
        const int row = layout.rowCount();
        auto* edit = new QLineEdit;
        edit->setObjectName(qt(field.control));
        if (field.scale == FieldScale::Text)
            edit->setMinimumWidth(twipsX(this, 4500));  // widened to its text once it is filled
        else
            edit->setFixedWidth(twipsX(this, 1200));
        layout.addWidget(new QLabel(coreText(shownFieldCaption(field, session_.units()))), row, 0);
        // A text field runs on over the columns of the units, which it has none of.
        if (field.scale == FieldScale::Text) {
            layout.addWidget(edit, row, 1, 1, 3);
        } else {
            layout.addWidget(edit, row, 1);
            layout.addWidget(
                new QLabel(withCurrency(shownFieldUnit(field, session_.units()), session_.conventions.currency)), row,
                2);
        }
        fields_.emplace_back(&field, edit);
        if (!isFenceLength(field)) continue;
        // The suggestion starts blank. showFencingAdvice fills it each time the Fencing page is
        // shown.
        auto* suggested = new QLabel(tr("(suggested:          )"));
        suggested->setObjectName(field.column == kPermanentFencingColumn ? "LblPermanentSuggested"
                                                                         : "LblTemporarySuggested");
        (field.column == kPermanentFencingColumn ? permanentSuggested_ : temporarySuggested_) = suggested;
        layout.addWidget(suggested, row, 3);
    }
}

// The grid has one column for each spec column, row heights of the font height plus 6 pixels, and
// the Acres heading renamed for metric units. Each row is converted to units as soon as it is
// appended. section(which) must be filled here, because currentForm reads all three grids.
QWidget* FrmSettings::buildGridSection(OptionsGrid which, const GridRows& rows) {
    const OptionsGridSpec& spec = gridSpec(which);
    auto* grid = new QTableWidget(0, static_cast<int>(spec.columns.size()));
    grid->setObjectName(qt(gridName(which)));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    for (std::size_t i = 0; i < spec.columns.size(); ++i)
        grid->setHorizontalHeaderItem(static_cast<int>(i), new QTableWidgetItem(coreText(spec.columns[i].heading)));
    if (which == OptionsGrid::Pastures && session_.units().metric())
        grid->horizontalHeaderItem(pasture_cell::Acres)->setText(tr("Hectares"));
    for (const auto& row : rows) {
        appendRow(*grid, row);
        showInUnits(*grid, spec, grid->rowCount() - 1, wording());
    }
    fitGridColumns(*grid, spec);

    auto* editor = new GridEditor(*grid);
    editor->editBox().setObjectName(QString(qt(gridName(which))) + "Edit");
    section(which) = {grid, editor};
    if (which == OptionsGrid::Pastures)
        connect(editor, &GridEditor::cellEdited, this, &FrmSettings::onPastureCellEdited);

    // This name is the one applyScenarioLocks finds again to lock the button with its grid.
    QPushButton* add = makeButton(addButtonName(which).data(), coreText(spec.addButton));
    connect(add, &QPushButton::clicked, this, [this, which] { addRow(which); });
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid, 1);
    layout->addWidget(add, 0, Qt::AlignLeft);
    return widget;
}

// Each column is at least its layout width and wide enough for its (bold when selected)
// heading and its cells; the first shown column (the names) takes any room the dialog gains,
// where a wide last column would leave its numbers at one edge and its heading at the other.
void FrmSettings::fitGridColumns(QTableWidget& grid, const OptionsGridSpec& spec) {
    // A column whose layout width is 0 is hidden and adds nothing to the width. The minimum width
    // is the sum of the shown columns, plus the frame on both sides, plus a vertical scroll bar.
    // The minimum height is a fixed 2200 twips.
    grid.setWordWrap(false);
    int width = 0;
    int namesColumn = -1;
    for (int column = 0; column < grid.columnCount(); ++column) {
        const int layoutWidth = spec.columns[static_cast<std::size_t>(column)].widthTwips;
        grid.setColumnHidden(column, layoutWidth == 0);
        if (layoutWidth == 0) continue;
        // The widest cell with the grid's line beside it.
        const int cells = static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(column);
        const int heading = grid.horizontalHeader()->sectionSizeHint(column);
        const int fitted = std::max({twipsX(this, layoutWidth), heading, cells});
        grid.setColumnWidth(column, fitted);
        width += fitted;
        if (namesColumn < 0) namesColumn = column;
    }
    if (namesColumn >= 0) grid.horizontalHeader()->setSectionResizeMode(namesColumn, QHeaderView::Stretch);
    grid.setMinimumSize(width + 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width(),
                        twipsY(this, 2200));
}

// The key's wording follows the unit system. The empty label below is filled by showPage and
// onPastureCellEdited.
QWidget* FrmSettings::buildPastureKey() {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(session_.units().metric()
                                     ? tr("KEY\nHectares - Hectares of pasture\nHay - Tonnes Hay Equivalent per "
                                          "hectare a year\nPas. DDM - DDM in pasture\nHay DDM - DDM in hay")
                                     : tr("KEY\nAcres - Acres of pasture\nHay - Tons Hay Equivilant per year\n"
                                          "Pas. DDM - DDM in pasture\nHay DDM - DDM in hay")));
    pastureInfo_ = new QLabel;
    pastureInfo_->setObjectName("LblPastureInfo");
    pastureInfo_->setWordWrap(true);
    layout->addWidget(pastureInfo_);
    return widget;
}

// Text fields show the stored text as it is, and other fields show it converted with their scale's
// decimals. Both texts are kept as properties for imperialTextOf. A text field grows to its text
// but never below the width set in addFieldRows.
void FrmSettings::fillFieldsAndToolTips() {
    const Units units = session_.units();
    for (const auto& [field, edit] : fields_) {
        const std::string stored = fieldDisplayText(*field, data_.general);
        const QString shown = field->scale == FieldScale::Text
                                  ? QString::fromStdString(stored)
                                  : QString::fromStdString(shownOptionText(field->column, stored,
                                                                           displayDecimals(field->scale), units,
                                                                           session_.conventions));
        edit->setText(shown);
        edit->setProperty(kOpeningStored, QString::fromStdString(stored));
        edit->setProperty(kOpeningShown, shown);
        if (field->scale == FieldScale::Text)
            edit->setMinimumWidth(std::max(edit->minimumWidth(), lineEditWidthFor(*edit, {edit->text()})));
        if (!isFenceLength(*field))
            edit->setToolTip(
                QString::fromStdString(fieldToolTip(*field, data_.general, units, session_.conventions)));
    }
}

// A field or grid the scenario fixes is greyed, says why in its tool tip, and says so again when
// clicked.
void FrmSettings::lockWidget(QWidget* widget, const std::string& message) {
    widget->setEnabled(false);
    widget->setToolTip(QString::fromStdString(message));
    lockedWidgets_[widget] = message;
}

// If the scenario cannot be read, the error is shown and `locked` stays empty, so nothing is
// locked. Fields are locked one by one, while a grid and its add button are locked only when their
// whole page is.
void FrmSettings::applyScenarioLocks() {
    std::vector<std::string> locked;
    try {
        locked = lockedOptionsOf(session_.projectDb);
    } catch (const DbError& error) {
        session_.ui.message(
            tr("The project's scenario could not be read.").toStdString() + "\n\n" + error.description(), Icon::Error);
    }
    for (const auto& [field, edit] : fields_)
        if (fieldLocked(locked, *field)) lockWidget(edit, scenarioFixesMessage(optionCaption(*field)));
    for (const OptionsGrid grid : {OptionsGrid::Pastures, OptionsGrid::Equipment, OptionsGrid::Expenses}) {
        if (!pageLocked(locked, pageOfGrid(grid))) continue;
        const std::string message = scenarioFixesMessage(pageTitle(pageOfGrid(grid)));
        lockWidget(section(grid).grid, message);
        lockWidget(findChild<QPushButton*>(qt(addButtonName(grid))), message);
    }
    scenarioNote_->setVisible(!lockedWidgets_.empty());
}

// ---- pages

void FrmSettings::onTabChanged(int index) {
    if (index == shownPage_) return;
    if (checkOptionsPage(session_, data_.general, pageAt(shownPage_), currentForm()) == CheckResult::Failed) {
        const QSignalBlocker stayOnThePage(tabs_);
        tabs_->setCurrentIndex(shownPage_);
        return;
    }
    showPage(index);
}

// The pasture advice is computed from the grid as it is now, and the fencing suggestions are
// refreshed on each visit. Only the shown page is enabled, and each of the others is disabled.
void FrmSettings::showPage(int index) {
    const OptionsPage page = pageAt(index);
    if (page == OptionsPage::PastureTypes)
        pastureInfo_->setText(
            QString::fromStdString(pastureAdviceText(computeFencingAdvice(currentForm().pastures), wording())));
    if (page == OptionsPage::Fencing) showFencingAdvice();
    pages_->setCurrentIndex(index);
    for (int other = 0; other < pages_->count(); ++other) pages_->widget(other)->setEnabled(other == index);
    shownPage_ = index;
}

// Wraps from the last tab to the first. The change goes through onTabChanged, so the page being
// left is still checked.
void FrmSettings::selectNextTab() { tabs_->setCurrentIndex((tabs_->currentIndex() + 1) % tabs_->count()); }

// Both fence-length fields share one tool tip built from the same advice.
void FrmSettings::showFencingAdvice() {
    const FencingAdvice advice = computeFencingAdvice(currentForm().pastures);
    permanentSuggested_->setText(QString::fromStdString(suggestedPermanentText(advice, wording())));
    temporarySuggested_->setText(QString::fromStdString(suggestedTemporaryText(advice, wording())));
    const QString tip = QString::fromStdString(fenceLengthToolTip(advice, wording()));
    fieldEdit(kPermanentFencingColumn)->setToolTip(tip);
    fieldEdit(kTemporaryFencingColumn)->setToolTip(tip);
}

// Only an Acres edit that reads as a number refreshes the advice; any other edit leaves the shown
// advice as it was.
void FrmSettings::onPastureCellEdited(int row, int column) {
    if (column != pasture_cell::Acres) return;
    if (!session_.conventions.readNumber(pastures_.grid->item(row, column)->text().toStdString())) return;
    const FencingAdvice advice = computeFencingAdvice(currentForm().pastures);
    pastureInfo_->setText(QString::fromStdString(pastureAdviceWhileEditingText(advice, wording())));
}

// The row is stored in the project first. If that fails, the grid gets no row. The new row holds
// the spec's template cells with the row number last, converted to units, and the current cell
// moves to its first column.
void FrmSettings::addRow(OptionsGrid which) {
    QTableWidget& grid = *section(which).grid;
    const int number = newRowNumber(static_cast<std::size_t>(grid.rowCount()));
    if (!insertOptionsGridRow(session_, which, number)) return;
    std::vector<std::string> cells(gridSpec(which).newRowCells.begin(), gridSpec(which).newRowCells.end());
    cells.push_back(std::to_string(number));
    appendRow(grid, cells);
    showInUnits(grid, gridSpec(which), grid.rowCount() - 1, wording());
    grid.setCurrentCell(grid.rowCount() - 1, 0);
}

// ---- closing

void FrmSettings::accept() {
    const FarmOptionsForm form = currentForm();
    if (checkOptionsPage(session_, data_.general, pageAt(shownPage_), form) == CheckResult::Failed) return;
    if (checkFencing(session_.ui, form) == CheckResult::Failed) return;
    saveFarmOptions(session_, form);  // shows its own failure; the dialog closes either way
    QDialog::accept();
}

// addRow stores new rows in the project at once, so cancelling has the project drop its unnamed
// rows. Nothing is deleted when loading failed.
void FrmSettings::reject() {
    if (loaded_) deleteUnnamedOptionRows(session_.projectDb);
    QDialog::reject();
}

// A press on a locked widget, or on any widget inside one, below this dialog shows the lock
// message and is swallowed. The walk stops at the dialog itself. Ctrl+Tab is taken only with Ctrl
// as the sole modifier, and only in a widget whose window is this dialog.
bool FrmSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        for (auto* widget = static_cast<QWidget*>(watched); widget && widget != this; widget = widget->parentWidget())
            if (const auto locked = lockedWidgets_.find(widget); locked != lockedWidgets_.end()) {
                session_.ui.message(locked->second, Icon::Information);
                return true;
            }
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool controlTab = key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier;
    if (!controlTab || static_cast<QWidget*>(watched)->window() != this) return QDialog::eventFilter(watched, event);
    selectNextTab();
    return true;
}

// ---- reading the controls

FarmOptionsForm FrmSettings::currentForm() const {
    FarmOptionsForm form;
    const Wording read = wording();
    form.units = read.units;
    form.conventions = read.conventions;
    for (const auto& [field, edit] : fields_)
        form.setText(field->column, field->scale == FieldScale::Text
                                        ? edit->text().toStdString()
                                        : imperialTextOf(field->column, edit->text(), edit->property(kOpeningShown),
                                                         edit->property(kOpeningStored), read));
    form.pastures = rowsOf(*pastures_.grid, gridSpec(OptionsGrid::Pastures), read);
    form.equipment = rowsOf(*equipment_.grid, gridSpec(OptionsGrid::Equipment), read);
    form.expenses = rowsOf(*expenses_.grid, gridSpec(OptionsGrid::Expenses), read);
    return form;
}

// Takes the session's units and conventions at the time of the call.
Wording FrmSettings::wording() const { return {session_.units(), session_.conventions}; }

// Returns nullptr when no field has that column.
QLineEdit* FrmSettings::fieldEdit(std::string_view column) const {
    for (const auto& [field, edit] : fields_)
        if (field->column == column) return edit;
    return nullptr;
}

// Any grid other than pastures and equipment maps to the expenses section.
FrmSettings::GridSection& FrmSettings::section(OptionsGrid grid) {
    switch (grid) {
    case OptionsGrid::Pastures: return pastures_;
    case OptionsGrid::Equipment: return equipment_;
    default: return expenses_;
    }
}

}  // namespace tarnwick
