#include "SheepInfoWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "SheepGridModel.h"
#include "GridExport.h"
#include "SheepGridView.h"
#include "fonts.h"
#include "session/session.h"
#include "twips.h"
#include "window_layout.h"

namespace tarnwick {
namespace {

// The layout is given for the window's outer size; these are what its borders and caption
// take from it.
constexpr int kBorderTwips = 120;
constexpr int kCaptionAndBorderTwips = 495;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 495;
// The rows of the grid a window shows at the least before it drops the controls below it,
// and those it opens with, room allowing.
constexpr int kFewRows = 3;
constexpr int kOpeningRows = 15;

QWidget* buttonColumn(QWidget* parent, std::initializer_list<QPushButton*> buttons) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : buttons)
        if (button) layout->addWidget(button);
    layout->addStretch();
    return column;
}

}  // namespace

SheepInfoWindow::SheepInfoWindow(Session& session, const Kind& kind)
    : session_(session),
      model_(new SheepGridModel(kind.columns, this)),
      grid_(new SheepGridView(this)),
      FrameFilters(new QFrame(this)),
      sheepKind_(kind.sheep),
      startTwips_(kind.startTwips),
      filterGrid_(new QGridLayout(FrameFilters)) {
    setObjectName(kind.objectName);
    setWindowTitle(tr(kind.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(sansFont(8.25));

    grid_->setObjectName("FlexGrid");
    grid_->setGridModel(model_);
    enableCsvExport(*grid_, session_, QString(kind.caption).replace(' ', '_').toStdString() + ".csv");
    connect(grid_, &SheepGridView::cellPressed, this, [this](int column) { state_.pressCell(column); });
    connect(grid_, &SheepGridView::headingPressed, this, [this](int column) { state_.pressHeading(column); });
    connect(grid_, &SheepGridView::headingClicked, this, &SheepInfoWindow::headingClicked);

    FrameFilters->setObjectName("FrameFilters");
    FrameFilters->setFrameShape(QFrame::Box);
    CmdSell = addButton("CmdSell", tr("Sell"));
    if (kind.withMateButton) CmdMate = addButton("CmdMate", tr("Assign Mate"));
    CmdTips = addButton("CmdTips", tr("Tips"));
    cmdDone = addButton("cmdDone", tr("Done"));
    cmdDone->setDefault(true);
    connect(CmdSell, &QPushButton::clicked, this, [this] { sell(); });
    connect(CmdTips, &QPushButton::clicked, this, [this] { session_.ui.message(tips()); });
    connect(cmdDone, &QPushButton::clicked, this, &QWidget::close);
    layOut();
}

void SheepInfoWindow::sell() {
    if (const std::optional<SaleCount> sale =
            sellGridRows(session_, sheepKind_, model_->grid(), state_, grid_->selectedRows())) {
        grid_->selectDataRow(1);
        showSaleSummary(session_.ui, sheepKind_, *sale);
    }
}

QPushButton* SheepInfoWindow::addButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    // A top-level window that is not a dialog: Enter runs the focused button only if told so.
    button->setAutoDefault(true);
    button->setMinimumSize(twipsSize(this, kButtonWidth, kButtonHeight).expandedTo(button->sizeHint()));
    return button;
}

void SheepInfoWindow::layOut() {
    sellColumn_ = buttonColumn(this, {CmdSell, CmdMate});
    tipsColumn_ = buttonColumn(this, {CmdTips, cmdDone});
    below_ = new QWidget(this);
    auto* belowRow = new QHBoxLayout(below_);
    belowRow->setContentsMargins(0, 0, 0, 0);
    belowRow->addWidget(sellColumn_);
    belowRow->addWidget(FrameFilters, 0, Qt::AlignTop);
    belowRow->addStretch();
    belowRow->addWidget(tipsColumn_);

    auto* layout = new QVBoxLayout(this);
    const int margin = twipsX(this, 120);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The window may be smaller than everything needs: it then hides what does not fit.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(grid_, 1);
    layout->addWidget(below_);
    setMinimumSize(twipsSize(this, 1000, 1000));
}

QCheckBox* SheepInfoWindow::addFilter(int index, const QString& text, int row, int column, int columnSpan,
                                      bool ticked) {
    auto* box = new QCheckBox(text, FrameFilters);
    box->setObjectName(QString("ChkFilter%1").arg(index));
    box->setChecked(ticked);
    filterGrid_->addWidget(box, row, column, 1, columnSpan);
    connect(box, &QCheckBox::clicked, this, [this] {
        filtersChanged();
        update_Form();
    });
    return box;
}

void SheepInfoWindow::addDorsetToF3Filters(std::span<QCheckBox*> boxes) {
    const char* names[] = {"Dorset", "Finnsheep", "F1", "F2", "F3"};
    for (int flock = 0; flock < 5; ++flock) boxes[flock] = addFilter(flock, names[flock], 0, flock, 1, true);
}

void SheepInfoWindow::finishCreation() {
    // The tab order follows the screen: the grid, the buttons on the left, the filters row by
    // row, the buttons on the right.
    QList<QWidget*> order{grid_, CmdSell};
    if (CmdMate) order << CmdMate;
    for (int row = 0; row < filterGrid_->rowCount(); ++row)
        for (int column = 0; column < filterGrid_->columnCount(); ++column)
            if (const QLayoutItem* item = filterGrid_->itemAtPosition(row, column))
                if (item->widget() && !order.contains(item->widget())) order << item->widget();
    order << CmdTips << cmdDone;
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    filtersChanged();
    update_Form();
    const QSize layoutSize(startTwips_.width() - kBorderTwips, startTwips_.height() - kCaptionAndBorderTwips);
    // Many columns are wider than a screen: the rows then stand above a horizontal scroll bar.
    const QSize everything(qMax(layout()->totalMinimumSize().width(), widthShowingEveryColumn()),
                           heightWithControls(true, true, true, kOpeningRows) +
                               grid_->horizontalScrollBar()->sizeHint().height());
    resize(openingSize(*this, layoutSize, everything));
    showControlsThatFit();
}

void SheepInfoWindow::update_Form() {
    BusyPointer busy(session_.ui);
    if (std::optional<SheepGrid> grid = loadGrid()) model_->setGrid(std::move(*grid));
    reloadOnActivation_ = false;
}

void SheepInfoWindow::showIndexColumns(IndexCells cells) {
    indexCells_ = std::move(cells);
    update_Form();
    widenForEveryColumn();
}

int SheepInfoWindow::widthShowingEveryColumn() const {
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + grid_->widthShowingEveryColumn() + margins.right();
}

void SheepInfoWindow::widenForEveryColumn() {
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    int wanted = widthShowingEveryColumn();
    if (const QScreen* screen = this->screen()) wanted = qMin(wanted, screen->availableGeometry().width());
    if (wanted > width()) resize(wanted, height());
}

void SheepInfoWindow::headingClicked(int column) {
    const std::optional<SortRequest> sort = state_.clickHeading(column, model_->grid());
    if (!sort) return;
    BusyPointer busy(session_.ui);
    model_->sortRows(sort->keyColumn, sort->ascending);
    grid_->selectDataColumn(sort->column);
}

// The filters go first, then "Sell" (with "Assign Mate"), then "Tips" and "Done": each shows
// when the window is larger than the layout's threshold for it and has room for it. A window
// no more than 5000 twips high, or too low for the row below the grid and a few rows of the
// grid, shows the grid alone.
void SheepInfoWindow::showControlsThatFit() {
    const int outerWidth = width() * 1440 / logicalDpiX() + kBorderTwips;
    const int outerHeight = height() * 1440 / logicalDpiY() + kCaptionAndBorderTwips;
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const int room = width() - margins.left() - margins.right();
    const int sellWidth = sellColumn_->minimumSizeHint().width();
    const int tipsWidth = tipsColumn_->minimumSizeHint().width();
    const int filtersWidth = FrameFilters->minimumSizeHint().width();

    const bool filters = outerWidth > 6800 && room >= sellWidth + filtersWidth + tipsWidth + 2 * spacing;
    const bool sell = outerWidth > 2500 && (filters || room >= sellWidth + tipsWidth + spacing);
    const bool tips = outerWidth > 1000 && (sell || room >= tipsWidth);
    const bool tallEnough = outerHeight > 5000 && height() >= heightWithControls(filters, sell, tips, kFewRows);

    FrameFilters->setVisible(tallEnough && filters);
    sellColumn_->setVisible(tallEnough && sell);
    tipsColumn_->setVisible(tallEnough && tips);
    below_->setVisible(tallEnough && tips);
}

int SheepInfoWindow::heightWithControls(bool filters, bool sell, bool tips, int rows) const {
    int below = tips ? tipsColumn_->minimumSizeHint().height() : 0;
    if (sell) below = qMax(below, sellColumn_->minimumSizeHint().height());
    if (filters) below = qMax(below, FrameFilters->minimumSizeHint().height());
    const int gridHeight = grid_->horizontalHeader()->sizeHint().height() +
                           rows * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth();
    const QMargins margins = layout()->contentsMargins();
    return margins.top() + gridHeight + layout()->spacing() + below + margins.bottom();
}

void SheepInfoWindow::resizeEvent(QResizeEvent* event) {
    InfoWindow::resizeEvent(event);
    showControlsThatFit();
}

// The grid is reloaded when the window becomes active after another window of the program
// was, not when one of its own message boxes closes.
void SheepInfoWindow::changeEvent(QEvent* event) {
    InfoWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow())
        reloadOnActivation_ = QApplication::activeModalWidget() == nullptr;
    else if (reloadOnActivation_)
        update_Form();
}

// Enter reaches the window only from a control that is not a button: it is "Done".
void SheepInfoWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        cmdDone->click();
    else
        InfoWindow::keyPressEvent(event);
}

}  // namespace tarnwick
