/*
 * A window that shows the service's latest evaluation in a sortable grid fed by
 * BreedingValuesModel, with filters, the percentile bands of a chosen drop, how related a selected
 * ram and ewe are, the editable index weights and the two shared switches. The service's signals
 * drive it: evaluated calls showEvaluation, which refills the flock and drop choices, the model,
 * the bands and the weights; indexWeightsChanged redraws the model's index, the weights and the
 * bands. Each model reset is bracketed by rememberSelection before and fitColumns,
 * restoreSortAndSelection and showPair after, so the selection follows sheep IDs. Weight edits
 * restart a pause timer whose timeout stores them through the service; choosing a preset or the
 * farm's economics stops that timer first.
 */
#include "FrmBreedingValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "BreedingValuesModel.h"
#include "EvaluationService.h"
#include "EvaluationStatus.h"
#include "GridExport.h"
#include "NumberSpinBox.h"
#include "core_text.h"
#include "shown_numbers.h"
#include "genetics/flock_rules.h"
#include "breeding_views/index_weights_store.h"
#include "breeding_views/trend_charts.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kWeightsPauseMs = 600;  // after the last keystroke, the weights are stored
// QT_TRANSLATE_NOOP marks the hint for translation under this class's context; tr(kPairHint)
// translates it where it is shown.
constexpr const char* kPairHint = QT_TRANSLATE_NOOP(
    "tarnwick::FrmBreedingValues",
    "Select one ram and one ewe (hold Ctrl and click) to see how related they are and how inbred their lambs "
    "would be.");

QCheckBox* filterBox(QWidget* parent, const QString& text, const char* name, bool ticked) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(ticked);
    return box;
}

// The widest text a column can show, for its width.
QString widestText(const BreedingValueColumn& column) {
    switch (column.kind) {
    // Sample texts, not real values: fitColumns measures them so that a column is never narrower
    // than its widest content.
    case BreedingValueColumn::SheepID: return "9999999";
    case BreedingValueColumn::Flock: return "7 (Suff. offspring)";
    case BreedingValueColumn::Sex: return "Ewe";
    case BreedingValueColumn::Status: return "C (Culled)";
    case BreedingValueColumn::Age: return "99.9";
    case BreedingValueColumn::Inbreeding: return "99.99";
    case BreedingValueColumn::Percentile: return "100";
    // Every column kind not listed holds a signed figure with three decimals.
    default: return "-9999.999";
    }
}

// The shown weight of a trait as the spin box holds it: $ per shown unit, to the cent.
double shownIndexWeight(const Units& units, double perPound) {
    // Converts to the shown unit, then rounds to cents: a converted 1.234 becomes nearbyint(123.4)
    // / 100 = 1.23.
    return std::nearbyint(units.perWeight(perPound) * 100) / 100;
}

}  // namespace

FrmBreedingValues::FrmBreedingValues(Session& session, EvaluationService& service)
    : session_(session), service_(service), model_(new BreedingValuesModel(this)), grid_(new QTableView(this)) {
    setObjectName("FrmBreedingValues");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title(service.showsTrueValues()));

    grid_->setObjectName("BreedingValuesGrid");
    grid_->setModel(model_);
    grid_->setSortingEnabled(true);
    // The model's rows start in this column's ascending order.
    grid_->sortByColumn(0, Qt::AscendingOrder);  // the heading shows the order the rows start in
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font's height plus 6, so every row has the same height.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->setWordWrap(false);
    // The grid keeps at least ten rows visible, whatever the splitter does.
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * 10);
    // Gives the File menu's export its source; buildMenus below uses csvExport_.
    csvExport_ = enableCsvExport(*grid_, session_, "Breeding_Values.csv");

    pair_ = new QLabel(tr(kPairHint), this);
    pair_->setObjectName("PairText");
    pair_->setWordWrap(true);
    pair_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->addWidget(buildFilters());
    auto* split = new QSplitter(Qt::Vertical, centre);
    split->setObjectName("GridAndBands");
    split->addWidget(grid_);
    split->addWidget(buildBands());
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setChildrenCollapsible(false);
    column->addWidget(split, 1);
    column->addWidget(pair_);
    column->addWidget(buildWeights());
    column->addWidget(buildSwitches());
    // In the layout, not a status bar: a wrapped line there reserves the height of several.
    status_ = new EvaluationStatus(service_, centre);
    column->addWidget(status_);
    setCentralWidget(centre);
    buildMenus();

    connect(&service_, &EvaluationService::evaluated, this, &FrmBreedingValues::showEvaluation);
    connect(&service_, &EvaluationService::indexWeightsChanged, this, [this] {
        model_->indexChanged();
        showWeights();
        showBands();
    });
    connect(&service_, &EvaluationService::trueValuesShownChanged, this, &FrmBreedingValues::showTrueValues);
    // setIndexInInfoWindows returns early when nothing changes, so the toggled signal this call
    // raises does not loop back.
    connect(&service_, &EvaluationService::indexInInfoWindowsChanged, inInfoWindows_, &QCheckBox::setChecked);
    // Slots connected to one signal run in the order of connecting, so after a reset the columns
    // are fitted, then the sort and selection restored, then the pair text worked out.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &FrmBreedingValues::rememberSelection);
    connect(model_, &QAbstractItemModel::modelReset, this, &FrmBreedingValues::fitColumns);
    connect(model_, &QAbstractItemModel::modelReset, this, &FrmBreedingValues::restoreSortAndSelection);
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FrmBreedingValues::showPair);
    connect(model_, &QAbstractItemModel::modelReset, this, &FrmBreedingValues::showPair);

    const QFontMetrics metrics(font());
    // Sized in characters and lines of the window's font, so it scales with the font.
    resize(metrics.averageCharWidth() * 170, metrics.height() * 62);
    // Set before showEvaluation so the first fill already has the right columns; showUnits comes
    // before showWeights so the spin boxes have their ranges and suffixes when they are filled.
    model_->setTrueValuesShown(service_.showsTrueValues());
    showUnits();
    showEvaluation();
    showWeights();
    // Evaluates when the latest evaluation is missing or out of date; with a current one this does
    // nothing.
    service_.refresh();
}

QString FrmBreedingValues::title(bool trueValuesShown) {
    return trueValuesShown ? tr("Breeding Values - showing true breeding values (teacher's view)")
                           : tr("Breeding Values");
}

QWidget* FrmBreedingValues::buildFilters() {
    auto* box = new QGroupBox(tr("Show"), this);
    auto* row = new QHBoxLayout(box);
    // Rams, ewes and lambs start shown; departed sheep start hidden.
    rams_ = filterBox(box, tr("&Rams"), "ChkRams", true);
    ewes_ = filterBox(box, tr("&Ewes"), "ChkEwes", true);
    lambs_ = filterBox(box, tr("&Lambs"), "ChkLambs", true);
    flock_ = new QComboBox(box);
    flock_->setObjectName("FlockChoice");
    flock_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* flockLabel = new QLabel(tr("Floc&k:"), box);
    flockLabel->setBuddy(flock_);
    departed_ = filterBox(box, tr("Include &departed sheep still held"), "ChkDeparted", false);
    for (QWidget* widget : {static_cast<QWidget*>(rams_), static_cast<QWidget*>(ewes_), static_cast<QWidget*>(lambs_),
                            static_cast<QWidget*>(flockLabel), static_cast<QWidget*>(flock_),
                            static_cast<QWidget*>(departed_)})
        row->addWidget(widget);
    row->addStretch(1);
    // Any of the four boxes rebuilds the whole filter in filtersChanged.
    for (QCheckBox* check : {rams_, ewes_, lambs_, departed_})
        connect(check, &QCheckBox::toggled, this, &FrmBreedingValues::filtersChanged);
    connect(flock_, &QComboBox::currentIndexChanged, this, &FrmBreedingValues::filtersChanged);
    // Fills at least the All flocks entry, with data 0, before any evaluation.
    fillFlockChoices();
    return box;
}

QWidget* FrmBreedingValues::buildBands() {
    auto* box = new QGroupBox(tr("Percentile bands of a drop (the sheep born in one year)"), this);
    // The bands take only the height they need, and the grid takes the rest.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);  // the grid takes the room beyond it
    auto* layout = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    drop_ = new QComboBox(box);
    drop_->setObjectName("DropChoice");
    drop_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* dropLabel = new QLabel(tr("Dro&p born in:"), box);
    dropLabel->setBuddy(drop_);
    auto* hint = new QLabel(tr("A sheep at or above a band's value is in that band. The %ile columns of the grid "
                               "place each sheep in its own drop (100: the best)."),
                            box);
    hint->setWordWrap(true);
    row->addWidget(dropLabel);
    row->addWidget(drop_);
    row->addWidget(hint, 1);
    layout->addLayout(row);
    bands_ = new QTableWidget(box);
    bands_->setObjectName("BandTable");
    bands_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bands_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    bands_->setWordWrap(false);
    bands_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    bands_->verticalHeader()->setDefaultSectionSize(bands_->fontMetrics().height() + 6);
    layout->addWidget(bands_);
    connect(drop_, &QComboBox::currentIndexChanged, this, &FrmBreedingValues::showBands);
    return box;
}

QWidget* FrmBreedingValues::buildWeights() {
    auto* box = new QGroupBox(tr("Selection index: dollars a year per ewe for one unit of each EBV"), this);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // the grid gives way, not the weights
    auto* grid = new QGridLayout(box);
    preset_ = new QComboBox(box);
    preset_->setObjectName("IndexPreset");
    preset_->addItem(tr("This farm's economics"), static_cast<int>(IndexPreset::FarmEconomics));
    preset_->addItem(tr("Terminal (growth)"), static_cast<int>(IndexPreset::Terminal));
    preset_->addItem(tr("Maternal"), static_cast<int>(IndexPreset::Maternal));
    preset_->addItem(tr("Dual-purpose"), static_cast<int>(IndexPreset::DualPurpose));
    preset_->addItem(tr("Custom"), static_cast<int>(IndexPreset::Custom));
    auto* presetLabel = new QLabel(tr("I&ndex:"), box);
    presetLabel->setBuddy(preset_);
    grid->addWidget(presetLabel, 0, 0);
    grid->addWidget(preset_, 1, 0);
    // Runs kEvaluatedTraitCount + 1 times: the last spin box is litter size, in dollars per lamb,
    // and the others are weights per unit of weight.
    for (int trait = 0; trait <= kEvaluatedTraitCount; ++trait) {
        const bool litter = trait == kEvaluatedTraitCount;
        auto* spin = new NumberSpinBox(box);
        spin->setObjectName(QString("Weight%1").arg(
            QString::fromUtf8(kTraitNames[static_cast<std::size_t>(litter ? kLitterSize : trait)])));
        spin->setDecimals(2);
        // Litter size moves a dollar at a step and the other weights five cents.
        spin->setSingleStep(litter ? 1 : 0.05);
        const QString name = litter ? tr("Litter size") : coreText(trendTraitName(trait));
        auto* label = new QLabel(name + ":", box);
        label->setBuddy(spin);
        grid->addWidget(label, 0, trait + 1);
        grid->addWidget(spin, 1, trait + 1);
        // Each keystroke only restarts the pause; saveWeights runs once the typing stops.
        connect(spin, &QDoubleSpinBox::valueChanged, this, &FrmBreedingValues::weightEdited);
        weights_[static_cast<std::size_t>(trait)] = spin;
    }
    auto* prices = new QPushButton(tr("Use this farm's &economics"), box);
    prices->setObjectName("CmdFarmPrices");
    prices->setToolTip(tr("Weights from a partial budget of this farm's last year, as the annual report counts it"));
    grid->addWidget(prices, 1, kEvaluatedTraitCount + 2);
    weightsSource_ = new QLabel(box);
    weightsSource_->setObjectName("WeightsSource");
    weightsSource_->setWordWrap(true);
    weightsSource_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(weightsSource_, 2, 0, 1, kEvaluatedTraitCount + 3);
    // The pending save is stopped so that weights still being typed do not become stored again
    // after the farm's prices take over.
    connect(prices, &QPushButton::clicked, this, [this] {
        weightsPause_.stop();
        service_.useFarmPrices();
    });
    // activated comes only from the person's choice, not from setCurrentIndex in showWeights, so
    // filling the box does not store anything.
    connect(preset_, &QComboBox::activated, this, &FrmBreedingValues::presetChosen);
    weightsPause_.setSingleShot(true);
    weightsPause_.setInterval(kWeightsPauseMs);
    connect(&weightsPause_, &QTimer::timeout, this, &FrmBreedingValues::saveWeights);
    return box;
}

QWidget* FrmBreedingValues::buildSwitches() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    trueValues_ = filterBox(row, tr("Show &true breeding values (teacher's view)"), "ChkTrueValues",
                            service_.showsTrueValues());
    inInfoWindows_ = filterBox(row, tr("&Use in Ewe Info / Ram Info"), "ChkUseInInfo", service_.indexInInfoWindows());
    inInfoWindows_->setToolTip(tr("Shows the index and its accuracy as the last columns of the Ewe Info and Ram Info "
                                  "grids, to sort and select sheep by"));
    layout->addWidget(trueValues_);
    layout->addWidget(inInfoWindows_);
    layout->addStretch(1);
    // The box does not tick itself into the service's state: the service answers through
    // trueValuesShownChanged, and showTrueValues then sets the box.
    connect(trueValues_, &QCheckBox::toggled, &service_, &EvaluationService::setShowsTrueValues);
    connect(inInfoWindows_, &QCheckBox::toggled, &service_, &EvaluationService::setIndexInInfoWindows);
    return row;
}

void FrmBreedingValues::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* exportCsv = file->addAction(tr("&Export to CSV..."), csvExport_, &CsvExportSource::exportTable);
    exportCsv->setShortcut(QKeySequence("Ctrl+E"));
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    trueValuesAction_ = view->addAction(tr("Show &True Breeding Values"));
    trueValuesAction_->setCheckable(true);
    trueValuesAction_->setChecked(service_.showsTrueValues());
    connect(trueValuesAction_, &QAction::toggled, &service_, &EvaluationService::setShowsTrueValues);
    inInfoWindowsAction_ = view->addAction(tr("&Use in Ewe Info / Ram Info"));
    inInfoWindowsAction_->setCheckable(true);
    inInfoWindowsAction_->setChecked(service_.indexInInfoWindows());
    connect(inInfoWindowsAction_, &QAction::toggled, &service_, &EvaluationService::setIndexInInfoWindows);
    // The menu item follows the shared switch, which other windows may change.
    connect(&service_, &EvaluationService::indexInInfoWindowsChanged, inInfoWindowsAction_, &QAction::setChecked);
}

void FrmBreedingValues::update_Form() {
    showUnits();
    // Shows the project's units anew, then evaluates if the project changed.
    service_.refresh();
}

// The grid, the bands and the index weights in the project's units and the person's conventions.
void FrmBreedingValues::showUnits() {
    const Units units = session_.units();
    // Only a change of the unit system redraws the bands and the weights below; the spin boxes and
    // the model are set up each time.
    const bool changed = units.system != shownUnits_.system;
    shownUnits_ = units;
    for (int trait = 0; trait <= kEvaluatedTraitCount; ++trait) {
        const bool litter = trait == kEvaluatedTraitCount;
        NumberSpinBox* spin = weights_[static_cast<std::size_t>(trait)];
        // The blocker stops a range change that clamps a value from starting the weights pause.
        const QSignalBlocker quiet(spin);
        spin->setConventions(session_.conventions);
        // The largest weight is per pound; in the shown unit it is converted, and the litter
        // weight is per lamb and stays as it is.
        const double largest = litter ? kLargestIndexWeight : units.perWeight(kLargestIndexWeight);
        spin->setRange(-largest, largest);
        spin->setPrefix(QString::fromStdString(session_.conventions.currency));
        spin->setSuffix(litter ? tr(" /lamb") : " /" + QString::fromStdString(units.weightUnit()));
    }
    model_->setDisplay(units, session_.conventions);
    if (changed) {
        showBands();
        showWeights();
    }
}

void FrmBreedingValues::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Coming back to the window evaluates again when the project was changed elsewhere while it
    // was inactive.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) service_.refresh();
}

void FrmBreedingValues::filtersChanged() {
    BreedingValuesFilter filter;
    filter.rams = rams_->isChecked();
    filter.ewes = ewes_->isChecked();
    filter.lambs = lambs_->isChecked();
    // 0 is the All flocks entry's data, for every flock.
    filter.flockID = flock_->currentData().toInt();
    filter.includeDeparted = departed_->isChecked();
    model_->setFilter(filter);
}

void FrmBreedingValues::showEvaluation() {
    const EvaluatedFlock* flock = service_.latest();
    // The flock choices are refilled before the model gets the evaluation, so the choice matches
    // the flocks it holds.
    fillFlockChoices();
    model_->setEvaluation(flock ? &flock->evaluation : nullptr);
    fillDropChoices();
    showBands();
    showWeights();
    // Another project was opened: evaluate it.
    if (!flock && isVisible()) service_.refresh();
}

void FrmBreedingValues::fillFlockChoices() {
    // The chosen flock ID is kept. findData gives -1 when that flock is gone, and std::max falls
    // back to All flocks.
    const int chosen = flock_->currentData().toInt();
    // The blocker stops the refill from calling filtersChanged on each item.
    const QSignalBlocker quiet(flock_);
    flock_->clear();
    flock_->addItem(tr("All flocks"), 0);
    if (const EvaluatedFlock* flock = service_.latest())
        for (const int flockID : flock->flocks)
            flock_->addItem(coreText(FlockName(flockID)), flockID);
    flock_->setCurrentIndex(std::max(0, flock_->findData(chosen)));
}

// The drops the evaluation holds, newest first; the year chosen stays chosen while it is there.
void FrmBreedingValues::fillDropChoices() {
    const QVariant chosen = drop_->currentData();
    const QSignalBlocker quiet(drop_);
    drop_->clear();
    if (const EvaluatedFlock* flock = service_.latest()) {
        const std::vector<Drop>& drops = flock->evaluation.standing.drops;
        // The drops are held oldest first, and the reverse walk lists the newest first.
        for (auto drop = drops.rbegin(); drop != drops.rend(); ++drop)
            drop_->addItem(QString(tr("%1 (%2 sheep)")).arg(drop->year).arg(drop->size), drop->year);
    }
    // With no drops the box stays empty, its index stays -1, and showBands shows no table.
    drop_->setCurrentIndex(std::max(0, drop_->findData(chosen)));
}

void FrmBreedingValues::showBands() {
    const EvaluatedFlock* flock = service_.latest();
    const DropStanding* standing = flock ? &flock->evaluation.standing : nullptr;
    // Without an evaluation, a chosen drop, or a drop of that year, no table is shown.
    const Drop* drop = standing && drop_->currentIndex() >= 0 ? standing->dropOfYear(drop_->currentData().toInt())
                                                              : nullptr;
    if (!drop) {
        bands_->clear();
        bands_->setRowCount(0);
        bands_->setColumnCount(0);
        return;
    }
    const CsvTable table =
        dropBandTable(flock->evaluation, static_cast<int>(drop - standing->drops.data()), {}, shownUnits_);
    // A row a measure and a column a band, so that the table is low enough to leave the grid its room.
    bands_->setRowCount(static_cast<int>(table.headings.size()) - 1);
    bands_->setColumnCount(static_cast<int>(table.rows.size()));
    QStringList measures, bands;
    for (std::size_t m = 1; m < table.headings.size(); ++m) measures << coreText(table.headings[m]);
    // The first cell of each table row is the band's name.
    for (const auto& row : table.rows) bands << QString::fromStdString(row.front());
    bands_->setVerticalHeaderLabels(measures);
    bands_->setHorizontalHeaderLabels(bands);
    for (std::size_t b = 0; b < table.rows.size(); ++b)
        for (std::size_t m = 1; m < table.rows[b].size(); ++m) {
            // The figures of the table are shown as this person's conventions write numbers.
            auto* item = new QTableWidgetItem(shownFigure(table.rows[b][m], session_.conventions));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            bands_->setItem(static_cast<int>(m) - 1, static_cast<int>(b), item);
        }
    bands_->resizeColumnsToContents();
    // The height holds the header, every row, the frame and a horizontal scroll bar, so the table
    // never scrolls up and down.
    bands_->setFixedHeight(bands_->horizontalHeader()->sizeHint().height() +
                           bands_->rowCount() * bands_->verticalHeader()->defaultSectionSize() +
                           2 * bands_->frameWidth() + bands_->horizontalScrollBar()->sizeHint().height());
}

void FrmBreedingValues::fitColumns() {
    const QFontMetrics cells(grid_->font());
    // Room for the focus frame on both sides plus two pixels.
    const int margins = 2 * grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    QHeaderView& header = *grid_->horizontalHeader();
    for (int section = 0; section < model_->columnCount(); ++section) {
        const BreedingValueColumn& column = model_->columns()[static_cast<std::size_t>(section)];
        // A column is as wide as its heading or its widest sample text, whichever is wider.
        grid_->setColumnWidth(section, std::max(header.sectionSizeHint(section),
                                                cells.horizontalAdvance(widestText(column)) + margins));
    }
}

void FrmBreedingValues::showWeights() {
    const IndexWeights& weights = service_.indexWeights();
    for (int trait = 0; trait <= kEvaluatedTraitCount; ++trait) {
        QDoubleSpinBox* spin = weights_[static_cast<std::size_t>(trait)];
        // The blocker keeps filling a spin box from starting the weights pause.
        const QSignalBlocker quiet(spin);
        spin->setValue(trait == kEvaluatedTraitCount
                           ? weights.dollarsPerLamb
                           : shownIndexWeight(shownUnits_, weights.dollarsPerPound[static_cast<std::size_t>(trait)]));
    }
    const EvaluatedFlock* flock = service_.latest();
    // Weights from prices always show the farm's economics; stored weights are matched against the
    // presets with the evaluation's economics, and without an evaluation they show as Custom.
    IndexPreset preset = IndexPreset::Custom;
    if (service_.weightsFromPrices())
        preset = IndexPreset::FarmEconomics;
    else if (flock)
        preset = presetOf(weights, flock->evaluation.economics, flock->evaluation.salePriceWeights);
    {
        const QSignalBlocker quiet(preset_);
        preset_->setCurrentIndex(std::max(0, preset_->findData(static_cast<int>(preset))));
    }
    QString source = service_.weightsFromPrices()
                         ? tr("The weights follow this farm's economics (View > Farm Options and its last year).")
                         : tr("The weights are set for this project and saved with it.");
    source += " " + QString::fromStdString(indexMeaning(preset, session_.conventions));
    // Why stored weights went unused comes first.
    if (!service_.weightsProblem().isEmpty()) source = service_.weightsProblem() + " " + source;
    weightsSource_->setText(source);
    // The tooltip sums up the budget behind the economics, when there is an evaluation.
    weightsSource_->setToolTip(flock ? QString::fromStdString(budgetSummary(flock->evaluation.economics)) : QString());
}

void FrmBreedingValues::weightEdited() { weightsPause_.start(); }

// The weights as shown become the project's. In metric a weight the person left as shown keeps
// its stored figure, so that weights shown per kg do not drift by their rounding each time
// another is edited.
void FrmBreedingValues::saveWeights() {
    // Starts from the service's weights, so a stored figure the loop leaves alone keeps every
    // digit.
    IndexWeights weights = service_.indexWeights();
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait) {
        double& stored = weights.dollarsPerPound[static_cast<std::size_t>(trait)];
        const double shown = weights_[static_cast<std::size_t>(trait)]->value();
        if (!shownUnits_.metric() || shown != shownIndexWeight(shownUnits_, stored))
            stored = shownUnits_.storedPerWeight(shown);
    }
    // Litter size needs no conversion: it is per lamb in every unit system.
    weights.dollarsPerLamb = weights_[kEvaluatedTraitCount]->value();
    service_.setIndexWeights(weights);
}

void FrmBreedingValues::presetChosen() {
    const auto preset = static_cast<IndexPreset>(preset_->currentData().toInt());
    const EvaluatedFlock* flock = service_.latest();
    // A pending save of typed weights would undo the choice, so it is stopped first.
    weightsPause_.stop();
    if (preset == IndexPreset::FarmEconomics) {
        service_.useFarmPrices();
    } else if (preset != IndexPreset::Custom && flock) {
        service_.setIndexWeights(
            presetWeights(preset, flock->evaluation.economics, flock->evaluation.salePriceWeights));
    } else {
        // Also reached for a preset while no evaluation is on hand, since presets are worked out
        // from its economics.
        saveWeights();  // the weights shown become the project's own
    }
}

QString FrmBreedingValues::pairText() const { return pair_->text(); }

void FrmBreedingValues::showPair() {
    const EvaluatedFlock* flock = service_.latest();
    const QModelIndexList rows = grid_->selectionModel()->selectedRows();
    // Needs an evaluation with its relationships and exactly two selected rows.
    if (!flock || !flock->relationships || rows.size() != 2) {
        pair_->setText(tr(kPairHint));
        return;
    }
    const Evaluation& evaluation = flock->evaluation;
    int first = model_->sheepAt(rows[0].row()), second = model_->sheepAt(rows[1].row());
    // The ram is put first whichever of the two was selected first; if the pair is not one ram and
    // one ewe, the hint returns.
    if (evaluation.sheep(first).sex != kSexRam) std::swap(first, second);
    if (evaluation.sheep(first).sex != kSexRam || evaluation.sheep(second).sex != kSexEwe) {
        pair_->setText(tr(kPairHint));
        return;
    }
    // The relationship is taken from the evaluation's relationships for the two sheep.
    const double relationship = flock->relationships->relationship(first, second);
    pair_->setText(QString::fromStdString(
        tarnwick::pairText(evaluation.sheep(first).id, evaluation.sheep(second).id, relationship)));
}

void FrmBreedingValues::rememberSelection() {
    // Sheep IDs, not row numbers: the rows move with every reset.
    selectedSheepIDs_.clear();
    currentSheepID_ = 0;
    if (!model_->evaluation()) return;
    for (const QModelIndex& row : grid_->selectionModel()->selectedRows())
        selectedSheepIDs_.push_back(model_->sheepIDAt(row.row()));
    if (const QModelIndex current = grid_->currentIndex(); current.isValid())
        currentSheepID_ = model_->sheepIDAt(current.row());
}

void FrmBreedingValues::restoreSortAndSelection() {
    QHeaderView& header = *grid_->horizontalHeader();
    {
        // Only the arrow: the rows are sorted already.
        const QSignalBlocker quiet(&header);
        header.setSortIndicator(model_->sortColumn(), model_->sortOrder());
    }
    header.viewport()->update();
    const std::vector<int> rows = model_->rowsOfSheepIDs(selectedSheepIDs_);
    if (rows.empty()) return;
    // The model is asked to fetch through the last selected row before those rows are selected.
    model_->fetchThrough(rows.back());
    QItemSelection selection;
    for (const int row : rows) selection.select(model_->index(row, 0), model_->index(row, 0));
    const std::vector<int> current = model_->rowsOfSheepIDs({currentSheepID_});
    // The current row goes back to the sheep that had it, or else to the first selected row.
    const QModelIndex currentIndex = model_->index(current.empty() ? rows.front() : current.front(), 0);
    // NoUpdate moves the current row without touching the selection, which the next line sets in
    // one step.
    grid_->selectionModel()->setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
    grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollTo(currentIndex);
}

void FrmBreedingValues::showTrueValues(bool shown) {
    setWindowTitle(title(shown));
    // The blockers keep these settings from going back to the service as toggles of their own.
    const QSignalBlocker quietBox(trueValues_);
    const QSignalBlocker quietAction(trueValuesAction_);
    trueValues_->setChecked(shown);
    trueValuesAction_->setChecked(shown);
    model_->setTrueValuesShown(shown);
}

}  // namespace tarnwick
