#pragma once
#include <QWidget>
#include <array>

class QLayout;

namespace tarnwick {

class HoverLabel;
class Session;

// The window shown at start-up when no project is open: a picture menu of four items (new
// project, open project, about, exit), each a normal and a highlighted picture.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    enum MenuItem { kNewItem = 0, kOpenItem = 1, kAboutItem = 2, kExitItem = 3 };
    static constexpr int kItemCount = 4;

    explicit FrmSplash(Session& session, QWidget* parent = nullptr);

    // Shows item k highlighted and every other item normal; -1 shows all normal.
    void highlightItem(int item);
    // The picture control at index 2k (normal) or 2k + 1 (highlighted) of item k.
    HoverLabel* picture(int index) const { return imgMnu_[index]; }

    void chooseItem(int item);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLayout* buildPictureMenu();
    void newProjectChosen();
    void openProjectChosen();
    void showAbout();
    void handOverToMainWindow();

    Session& session_;
    std::array<HoverLabel*, 2 * kItemCount> imgMnu_{};
};

}  // namespace tarnwick
