#include "FrmStartupOptions.h"

#include <QCheckBox>
#include <array>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/startup_options.h"
#include "grid_editor.h"
#include "twips.h"

namespace tarnwick {
namespace {

constexpr int kRows = StartupOptions::kFlockRows;
constexpr int kColumns = StartupOptions::kCountColumns;
constexpr int kNameWidth = 1000;
constexpr std::array<int, kColumns> kCountWidths{800, 800, 1100, 1100};

QTableWidget* makeGrid(QWidget* parent) {
    auto* grid = new QTableWidget(kRows, kColumns, parent);
    grid->setObjectName("FlexFlocks");
    grid->setHorizontalHeaderLabels({"Rams", "Ewes", "Ram Lambs", "Ewe Lambs"});
    grid->verticalHeader()->setFixedWidth(twipsX(grid, kNameWidth));
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < kColumns; ++column) grid->setColumnWidth(column, twipsX(grid, kCountWidths[column]));
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return grid;
}

}  // namespace

FrmStartupOptions::FrmStartupOptions(StartupOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), options_(options) {
    setObjectName("FrmStartupOptions");
    setWindowTitle("Project startup options");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel("Choose the starting size of your flocks:", this));

    FlexFlocks = makeGrid(this);
    layout->addWidget(FlexFlocks, 0, Qt::AlignLeft);
    editor_ = new GridEditor(*FlexFlocks);
    editor_->editBox().setAlignment(Qt::AlignCenter);
    editor_->setLockedCells([](int row, int column) { return !StartupOptions::cellOffered(row + 1, column + 1); });

    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel("The starting year of the project:", this));
    TxtYear = new QLineEdit(this);
    TxtYear->setObjectName("TxtYear");
    TxtYear->setMaximumWidth(twipsX(this, 900));
    yearRow->addWidget(TxtYear);
    yearRow->addStretch();
    layout->addLayout(yearRow);

    auto* tutorialRow = new QHBoxLayout;
    ChkTutorial = new QCheckBox("Open tutorial at startup", this);
    ChkTutorial->setObjectName("ChkTutorial");
    tutorialRow->addWidget(ChkTutorial);
    tutorialRow->addWidget(new QLabel("(highly recommended for first time users)", this));
    tutorialRow->addStretch();
    layout->addLayout(tutorialRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CmdOK");
    ok->setDefault(true);
    auto* defaults = new QPushButton("Defaults", this);
    defaults->setObjectName("CmdDefaults");
    defaults->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(defaults);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &FrmStartupOptions::pressOk);
    connect(defaults, &QPushButton::clicked, this, &FrmStartupOptions::pressDefaults);

    fillGrid();
}

void FrmStartupOptions::fillGrid() {
    const StartupOptions::Entry entry = options_.initialEntry();
    TxtYear->setText(QString::fromStdString(entry.yearText));
    ChkTutorial->setChecked(entry.openTutorial);
    QStringList names;
    for (int row = 1; row <= kRows; ++row) {
        names << QString::fromStdString(options_.flockName(row));
        for (int column = 1; column <= kColumns; ++column) {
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
            entry.cell(row, column) = item ? item->text().toStdString() : std::string();
        }
    if (options_.pressOk(entry)) accept();
}

void FrmStartupOptions::pressDefaults() {
    options_.pressDefaults();
    accept();
}

}  // namespace tarnwick
