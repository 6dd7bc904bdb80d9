#pragma once
#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QLabel;

namespace tarnwick {

class HoverLabel;
struct SideBarFigures;

// The white bar along the main window's right edge: the date, the head counts, the simulate
// picture and the "Auto-Mate every period" check box.
class SideBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLabelCount = 12;  // LblSideBar0 to LblSideBar11

    explicit SideBar(QWidget* parent = nullptr);

    void showFigures(const SideBarFigures& figures);
    // Ticks or clears the check box without reporting it as the person's choice.
    void showAutoMate(bool on);
    void showSimulatePicture(const QPixmap& picture);

    QLabel* label(int index) const { return labels_[index]; }
    // "Year 1" in the project's first calendar year, under the date.
    QLabel* yearLabel() const { return year_; }
    // How the adult flock stands against what the pastures and bought hay feed.
    QLabel* feedLabel() const { return feed_; }
    HoverLabel* simulatePicture() const { return simulate_; }
    QCheckBox* autoMateBox() const { return autoMate_; }

signals:
    void simulateHovered();
    void simulateClicked();
    void autoMateChanged(bool on);
    // The mouse is over the bar's background, the simulate caption or the check box.
    void backgroundHovered();
    // The flock has just grown past what the farm feeds: the warning to give, once.
    void outgrewFeed(const QString& warning);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(int index, const QString& text);
    void showFeed(const SideBarFigures& figures);
    QWidget* line();

    std::array<QLabel*, kLabelCount> labels_{};
    HoverLabel* simulate_ = nullptr;
    QCheckBox* autoMate_ = nullptr;
    QLabel* simulateCaption_ = nullptr;
    QLabel* year_ = nullptr;
    QLabel* feed_ = nullptr;
    // Whether the flock was past its feed when last shown; unknown before the first figures,
    // so that a project opened already past it is shown so without a warning.
    std::optional<bool> outgrewFeed_;
};

}  // namespace tarnwick
