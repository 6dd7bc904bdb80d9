#pragma once
#include <QColor>
#include <QWidget>
#include <array>

namespace tarnwick {

class HoverLabel;

// The white strip along the top of the main window: the title, the lines, and the four menu
// labels that switch the views ("Matings", "Sell/Buy", "Reports", and the hidden "Options").
class MenuStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLabelCount = 4;
    static constexpr int kOptionsLabel = 3;

    explicit MenuStrip(QWidget* parent = nullptr);

    // Paints label i in the given colour, underlined or not.
    void paintLabel(int index, const QColor& colour, bool underline);
    HoverLabel* label(int index) const { return labels_[index]; }

signals:
    void labelHovered(int index);
    void labelClicked(int index);
    // The mouse is over the title or the strip's background.
    void backgroundHovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void placeLabels();

    std::array<HoverLabel*, kLabelCount> labels_{};
    std::array<int, kLabelCount - 1> separators_{};  // x of the line after each view label
    int lineY_ = 0;
};

}  // namespace tarnwick
