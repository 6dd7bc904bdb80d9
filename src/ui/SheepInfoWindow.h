#pragma once
#include <QSize>
#include <optional>
#include <span>
#include <string>

#include "flock_views/sheep_grid.h"
#include "flock_views/sheep_info_common.h"
#include "view_host.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QPushButton;
class QVBoxLayout;

namespace tarnwick {

class SheepGridModel;
class SheepGridView;

// What the ewe and ram information windows share: the grid with its sorting and selection,
// "Sell", "Tips" and "Done", the frame of filter boxes, the resizing and the reloads.
//
// The grid takes whatever room the window has; below it "Sell" (and "Assign Mate"), the
// filters and "Tips" and "Done". A window too small for all of them drops the filters first,
// then "Sell", then the rest: a small window is a plain grid to keep in view while the
// simulation runs. Enter on a button runs it; Enter elsewhere is "Done".
class SheepInfoWindow : public InfoWindow {
    Q_OBJECT
public:
    // Reloads the grid with the current filters, with the busy pointer.
    void update_Form() override;
    // Shows the selection index and its accuracy as the last two columns, with these cells;
    // an empty function takes the columns away. Either reloads the grid.
    void showIndexColumns(IndexCells cells);

protected:
    struct Kind {
        const char* objectName;
        const char* caption;
        std::span<const InfoColumn> columns;
        QSize startTwips;  // outer size, frame and caption included
        bool withMateButton;
        const SheepKind& sheep;
    };
    SheepInfoWindow(Session& session, const Kind& kind);

    // A filter box in the frame's grid of rows and columns; clicking it reloads the grid.
    QCheckBox* addFilter(int index, const QString& text, int row, int column, int columnSpan, bool ticked);
    // The boxes of the flocks Dorset to F3 along the frame's first row, into boxes[0] to boxes[4].
    void addDorsetToF3Filters(std::span<QCheckBox*> boxes);
    // Creation's first load and size; the subclass calls it once its filters are in place.
    void finishCreation();

    virtual std::optional<SheepGrid> loadGrid() = 0;
    virtual void filtersChanged() = 0;
    virtual std::string tips() const = 0;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Session& session_;
    SheepGridModel* model_;
    SheepGridView* grid_;
    GridState state_;
    QFrame* FrameFilters;
    QPushButton* CmdSell;
    QPushButton* CmdMate = nullptr;
    QPushButton* CmdTips;
    QPushButton* cmdDone;
    // The cells of the index columns, when they are shown.
    const IndexCells* indexCells() const { return indexCells_ ? &indexCells_ : nullptr; }

private:
    // "Sell": the selected rows, then the grid back at its first row and the summary.
    void sell();
    QPushButton* addButton(const char* name, const QString& text);
    void layOut();
    void headingClicked(int column);
    // Shows the controls below the grid that the window has room for.
    void showControlsThatFit();
    // The window height that shows that many rows of the grid and the controls below it.
    int heightWithControls(bool filters, bool sell, bool tips, int rows) const;
    // The window width that shows every column of the grid whole.
    int widthShowingEveryColumn() const;
    // A window at its normal size widens, within the screen, to show columns just added.
    void widenForEveryColumn();

    const SheepKind& sheepKind_;
    QSize startTwips_;
    QGridLayout* filterGrid_;
    QWidget* sellColumn_ = nullptr;
    QWidget* tipsColumn_ = nullptr;
    QWidget* below_ = nullptr;
    bool reloadOnActivation_ = false;
    IndexCells indexCells_;
};

}  // namespace tarnwick
