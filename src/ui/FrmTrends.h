#pragma once
#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QTabWidget;

namespace tarnwick {

class EvaluationService;
class EvaluationStatus;
struct EvaluatedFlock;
class Session;
class TrendPage;

// "Trends": is the selection working? Charts of the genetic and phenotypic trends by birth
// year, inbreeding, the flock and the farm's income over time and, for teachers, true against
// estimated breeding values; each chart exports as a picture and its table as CSV. A modeless
// top-level window over the shared evaluation.
class FrmTrends : public QMainWindow {
    Q_OBJECT
public:
    FrmTrends(Session& session, EvaluationService& service);

    // Brings the charts up to date with the project: evaluates again when it changed.
    void update_Form();

    TrendPage& page(int index) const { return *pages_[static_cast<std::size_t>(index)]; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    TrendPage& currentPage() const;
    void showPage(int index);

    // The exports of the current page's chart and table. The path written, or the empty text.
    std::string exportPicture(bool svg);
    std::string exportTable();

    static QString title(bool trueValuesShown);
    // Written under an exported chart: the farm, its date and the day of the export.
    QString exportStamp() const;
    // Some page's chart is being made on the worker thread.
    bool drawing() const;

    // Reads another project (read-only) and draws its lines beside this one's on every chart
    // but the scatter. False, after saying why, when it gives no figures.
    bool compareWith(const std::string& path);
    // Asks for the project to compare with.
    void chooseComparison();
    void stopComparing();
    // The name of the project compared with, or the empty text.
    const std::string& comparedName() const { return comparedName_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void showEvaluation();
    void showTrueValues(bool shown);
    void updateActions();
    void showComparison();
    void updateTitle();

    Session& session_;
    EvaluationService& service_;
    QTabWidget* tabs_;
    std::vector<TrendPage*> pages_;
    EvaluationStatus* status_ = nullptr;
    QCheckBox* trueValues_ = nullptr;
    QAction* trueValuesAction_ = nullptr;
    std::vector<QAction*> exportActions_;
    QAction* stopComparing_ = nullptr;
    std::shared_ptr<const EvaluatedFlock> compared_;
    std::string comparedName_;
    bool comparedTrueValues_ = false;
};

}  // namespace tarnwick
