/*
 * Edits a StartupOptions in a dialog: a grid of flock counts with flock names as row headings, a
 * starting-year box and a tutorial check box. fillGrid copies the options' initial entry into the
 * controls. pressOk gathers them back into an Entry and closes only when the options accept it,
 * while Defaults hands over to the options and always closes. Qt's grid is 0-based and
 * StartupOptions is 1-based, hence the row - 1 and row + 1 shifts throughout.
 */
#include "FrmStartupOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core_text.h"
#include "project/startup_options.h"
#include "grid_editor.h"
#include "twips.h"

namespace tarnwick {
namespace {

constexpr int kRows = StartupOptions::kFlockRows;
constexpr int kColumns = StartupOptions::kCountColumns;
constexpr int kNameWidth = 1000;
// One layout width per count column, in the order of the headings set in makeGrid.
constexpr std::array<int, kColumns> kCountWidths{800, 800, 1100, 1100};

QTableWidget* makeGrid(QWidget* parent) {
    auto* grid = new QTableWidget(kRows, kColumns, parent);
    grid->setObjectName("FlexFlocks");
    grid->setHorizontalHeaderLabels({FrmStartupOptions::tr("Rams"), FrmStartupOptions::tr("Ewes"),
                                     FrmStartupOptions::tr("Ram Lambs"), FrmStartupOptions::tr("Ewe Lambs")});
    // Scroll bars are off because fitGrid gives the grid a minimum size that shows every row and
    // column.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

// The count columns share the grid's width equally, each at least as wide as the widest of
// their layout widths and (bold when selected) headings; the rows share its height.
void fitGrid(QTableWidget& grid) {
    QHeaderView& names = *grid.verticalHeader();
    // The name column takes the larger of its layout width and what the flock names need.
    names.setMinimumWidth(qMax(twipsX(&grid, kNameWidth), names.sizeHint().width()));
    names.setSectionResizeMode(QHeaderView::Stretch);
    QHeaderView& headings = *grid.horizontalHeader();
    int widest = 0;
    for (int column = 0; column < kColumns; ++column)
        widest = std::max({widest, twipsX(&grid, kCountWidths[column]), headings.sectionSizeHint(column)});
    headings.setMinimumSectionSize(widest);
    headings.setSectionResizeMode(QHeaderView::Stretch);
    // The heading row plus kRows rows at the default row height.
    const int height = headings.sizeHint().height() + kRows * names.defaultSectionSize();
    // The frame is counted once on each side, hence the factor of 2.
    grid.setMinimumSize(names.minimumWidth() + kColumns * widest + 2 * grid.frameWidth(),
                        height + 2 * grid.frameWidth());
}

}  // namespace

FrmStartupOptions::FrmStartupOptions(StartupOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), options_(options) {
    setObjectName("FrmStartupOptions");
    setWindowTitle(tr("Project startup options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose the starting size of your flocks:"), this));

    FlexFlocks = makeGrid(this);
    layout->addWidget(FlexFlocks, 1);
    editor_ = new GridEditor(*FlexFlocks);
    editor_->editBox().setAlignment(Qt::AlignCenter);
    // The predicate shifts to 1-based numbering; cells that StartupOptions does not offer cannot
    // be edited.
    editor_->setLockedCells([](int row, int column) { return !StartupOptions::cellOffered(row + 1, column + 1); });

    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(tr("The starting year of the project:"), this));
    TxtYear = new QLineEdit(this);
    TxtYear->setObjectName("TxtYear");
    TxtYear->setMaximumWidth(twipsX(this, 900));
    yearRow->addWidget(TxtYear);
    yearRow->addStretch();
    layout->addLayout(yearRow);

    auto* tutorialRow = new QHBoxLayout;
    ChkTutorial = new QCheckBox(tr("Open tutorial at startup"), this);
    ChkTutorial->setObjectName("ChkTutorial");
    tutorialRow->addWidget(ChkTutorial);
    tutorialRow->addWidget(new QLabel(tr("(highly recommended for first time users)"), this));
    tutorialRow->addStretch();
    layout->addLayout(tutorialRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("CmdOK");
    ok->setDefault(true);
    auto* defaults = new QPushButton(tr("Defaults"), this);
    defaults->setObjectName("CmdDefaults");
    // Without this, Enter would press Defaults whenever it has the focus, and the options would be
    // replaced.
    defaults->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(defaults);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &FrmStartupOptions::pressOk);
    connect(defaults, &QPushButton::clicked, this, &FrmStartupOptions::pressDefaults);

    fillGrid();
    fitGrid(*FlexFlocks);
    // The dialog opens at least as large as the fitted grid requires.
    resize(sizeHint().expandedTo(minimumSizeHint()));
}

void FrmStartupOptions::fillGrid() {
    const StartupOptions::Entry entry = options_.initialEntry();
    TxtYear->setText(QString::fromStdString(entry.yearText));
    ChkTutorial->setChecked(entry.openTutorial);
    QStringList names;
    for (int row = 1; row <= kRows; ++row) {
        names << coreText(options_.flockName(row));
        for (int column = 1; column <= kColumns; ++column) {
            // entry.cell is 1-based, while setItem below takes 0-based positions.
            auto* item = new QTableWidgetItem(QString::fromStdString(entry.cell(row, column)));
            item->setTextAlignment(Qt::AlignCenter);
            FlexFlocks->setItem(row - 1, column - 1, item);
        }
    }
    FlexFlocks->setVerticalHeaderLabels(names);
}

void FrmStartupOptions::pressOk() {
    StartupOptions::Entry entry;
    entry.yearText = TxtYear->text().toStdString();
    entry.openTutorial = ChkTutorial->isChecked();
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) {
            const QTableWidgetItem* item = FlexFlocks->item(row - 1, column - 1);
            // A cell without an item is sent as an empty string.
            entry.cell(row, column) = item ? item->text().toStdString() : std::string();
        }
    // When the options reject the entry, the dialog stays open with the figures as typed.
    if (options_.pressOk(entry)) accept();
}

void FrmStartupOptions::pressDefaults() {
    options_.pressDefaults();
    // Closes whatever pressDefaults does, unlike OK.
    accept();
}

}  // namespace tarnwick
