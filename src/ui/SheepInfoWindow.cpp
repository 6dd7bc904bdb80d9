#include "SheepInfoWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

#include "SheepGridModel.h"
#include "SheepGridView.h"
#include "app/info_window_layout.h"
#include "session/session.h"
#include "fonts.h"
#include "twips.h"

namespace tarnwick {
namespace {

// The layout is given for the window's outer size; these are what its borders and caption
// take from it.
constexpr int kBorderTwips = 120;
constexpr int kCaptionAndBorderTwips = 495;

int pixelsToTwips(int pixels, int dpi) { return pixels * 1440 / dpi; }

void place(QWidget& widget, const std::optional<TwipsRect>& rect) {
    widget.setVisible(rect.has_value());
    if (rect) widget.setGeometry(twipsRect(&widget, rect->left, rect->top, rect->width, rect->height));
}

}  // namespace

SheepInfoWindow::SheepInfoWindow(Session& session, const Kind& kind)
    : session_(session),
      model_(new SheepGridModel(kind.columns, this)),
      grid_(new SheepGridView(this)),
      FrameFilters(new QFrame(this)),
      withMateButton_(kind.withMateButton) {
    setObjectName(kind.objectName);
    setWindowTitle(kind.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(sansFont(8.25));
    resize(twipsSize(this, kind.startTwips.width() - kBorderTwips,
                     kind.startTwips.height() - kCaptionAndBorderTwips));

    grid_->setObjectName("FlexGrid");
    grid_->setGridModel(model_);
    connect(grid_, &SheepGridView::cellPressed, this, [this](int column) { state_.pressCell(column); });
    connect(grid_, &SheepGridView::headingPressed, this, [this](int column) { state_.pressHeading(column); });
    connect(grid_, &SheepGridView::headingClicked, this, &SheepInfoWindow::headingClicked);

    FrameFilters->setObjectName("FrameFilters");
    FrameFilters->setFrameShape(QFrame::Box);
    CmdSell = addButton("CmdSell", "Sell");
    if (withMateButton_) CmdMate = addButton("CmdMate", "Assign Mate");
    CmdTips = addButton("CmdTips", "Tips");
    cmdDone = addButton("cmdDone", "Done");
    cmdDone->setDefault(true);
    connect(CmdSell, &QPushButton::clicked, this, [this] { sell(); });
    connect(CmdTips, &QPushButton::clicked, this, [this] { session_.ui.message(tips()); });
    connect(cmdDone, &QPushButton::clicked, this, &QWidget::close);
}

QCheckBox* SheepInfoWindow::addFilter(int index, const QString& text, int left, int top, int width, bool ticked) {
    auto* box = new QCheckBox(text, FrameFilters);
    box->setObjectName(QString("ChkFilter%1").arg(index));
    box->setChecked(ticked);
    box->setGeometry(twipsRect(box, left, top, width, 255));
    connect(box, &QCheckBox::clicked, this, [this] {
        filtersChanged();
        update_Form();
    });
    return box;
}

void SheepInfoWindow::addDorsetToF3Filters(std::span<QCheckBox*> boxes) {
    boxes[0] = addFilter(0, "Dorset", 120, 120, 960, true);
    boxes[1] = addFilter(1, "Finnsheep", 1080, 120, 1200, true);
    boxes[2] = addFilter(2, "F1", 2280, 120, 600, true);
    boxes[3] = addFilter(3, "F2", 2880, 120, 600, true);
    boxes[4] = addFilter(4, "F3", 3480, 120, 600, true);
}

QPushButton* SheepInfoWindow::addButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

void SheepInfoWindow::finishCreation() {
    filtersChanged();
    update_Form();
    placeControls();
}

void SheepInfoWindow::update_Form() {
    BusyPointer busy(session_.ui);
    if (std::optional<SheepGrid> grid = loadGrid()) model_->setGrid(std::move(*grid));
    reloadOnActivation_ = false;
}

void SheepInfoWindow::headingClicked(int column) {
    const std::optional<SortRequest> sort = state_.clickHeading(column, model_->grid());
    if (!sort) return;
    BusyPointer busy(session_.ui);
    model_->sortRows(sort->keyColumn, sort->ascending);
    grid_->selectDataColumn(sort->column);
}

void SheepInfoWindow::placeControls() {
    const int height = pixelsToTwips(this->height(), logicalDpiY()) + kCaptionAndBorderTwips;
    const int width = pixelsToTwips(this->width(), logicalDpiX()) + kBorderTwips;
    const InfoWindowLayout layout = infoWindowLayout(height, width, withMateButton_);
    place(*grid_, layout.grid);
    place(*CmdSell, layout.sell);
    if (CmdMate) place(*CmdMate, layout.mate);
    place(*CmdTips, layout.tips);
    place(*cmdDone, layout.done);
    place(*FrameFilters, layout.filters);
}

void SheepInfoWindow::resizeEvent(QResizeEvent* event) {
    InfoWindow::resizeEvent(event);
    placeControls();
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

void SheepInfoWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        close();
    else
        InfoWindow::keyPressEvent(event);
}

}  // namespace tarnwick
