#pragma once
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace tarnwick {

class EvaluationService;
class Session;
struct EvaluatedFlock;

// The ram catalogue: the person ticks the farm's rams to list and prints the catalogue or saves
// it as PDF on A4 or Letter, one card a ram as breeders know them; the page shows beside the
// list as it will print.
class FrmRamCatalogue : public QDialog {
    Q_OBJECT
public:
    FrmRamCatalogue(Session& session, EvaluationService& service, QWidget* parent = nullptr);

    QListWidget& rams() const { return *rams_; }
    QComboBox& pageSize() const { return *pageSize_; }
    // The page as it stands for the rams ticked.
    std::string html() const;
    // Writes the PDF; a failure is shown and leaves no file. True when written.
    bool saveTo(const QString& path);

private:
    void buildLayout();
    void listRams();
    std::vector<std::int32_t> chosenRams() const;
    void showPage();
    void tickAll(bool ticked);
    void savePdf();
    void print();

    Session& session_;
    std::shared_ptr<const EvaluatedFlock> evaluated_;
    QListWidget* rams_ = nullptr;
    QComboBox* pageSize_ = nullptr;
    QTextBrowser* page_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    QTimer* pageDue_ = nullptr;  // ticks come in runs: the page is laid out once after them
};

}  // namespace tarnwick
