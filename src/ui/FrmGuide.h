#pragma once
#include <QMainWindow>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolBar;

namespace tarnwick {

// The program's guide, read inside the program: the local HTML pages with their links, back
// and forward, and a find bar (Ctrl+F). Links to web addresses go to the desktop's browser.
// One window at a time; opening another page shows it in the window already open.
class FrmGuide : public QMainWindow {
    Q_OBJECT
public:
    FrmGuide();

    // Shows a local page (an anchor after '#' allowed) in the guide window, opened when none
    // is. False when the file cannot be read.
    static bool showPage(const QString& path);
    // The guide window that is open, if any.
    static FrmGuide* openWindow();

    QTextBrowser& browser() const { return *browser_; }
    bool load(const QUrl& page);
    // Finds the text after the cursor, from the top again when it is not below; false when
    // the page does not hold it.
    bool find(const QString& text, bool backwards = false);

private:
    void buildToolBar();
    void buildFindBar();
    void openFind();
    void findTyped(bool backwards);
    void openLink(const QUrl& url);

    QTextBrowser* browser_;
    QToolBar* findBar_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QLabel* findStatus_ = nullptr;
};

}  // namespace tarnwick
