#pragma once
#include <QSize>
#include <optional>
#include <span>
#include <string>

#include "app/sheep_grid.h"
#include "view_host.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace tarnwick {

class SheepGridModel;
class SheepGridView;

// What the ewe and ram information windows share: the grid with its sorting and selection,
// "Sell", "Tips" and "Done", the frame of filter boxes, the resizing and the reloads.
class SheepInfoWindow : public InfoWindow {
    Q_OBJECT
public:
    // Reloads the grid with the current filters, with the busy pointer.
    void update_Form() override;

protected:
    struct Kind {
        const char* objectName;
        const char* caption;
        std::span<const InfoColumn> columns;
        QSize startTwips;  // outer size, frame and caption included
        bool withMateButton;
    };
    SheepInfoWindow(Session& session, const Kind& kind);

    // A filter box in the frame, at a place in twips inside it. Clicking it reloads the grid.
    QCheckBox* addFilter(int index, const QString& text, int left, int top, int width, bool ticked);
    // The boxes of the flocks Dorset to F3, into boxes[0] to boxes[4].
    void addDorsetToF3Filters(std::span<QCheckBox*> boxes);
    QPushButton* addButton(const char* name, const QString& text);
    // Creation's first load; the subclass calls it once its filters are in place.
    void finishCreation();

    virtual std::optional<SheepGrid> loadGrid() = 0;
    virtual void filtersChanged() = 0;
    virtual void sell() = 0;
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

private:
    void headingClicked(int column);
    void placeControls();

    bool withMateButton_;
    bool reloadOnActivation_ = false;
};

}  // namespace tarnwick
