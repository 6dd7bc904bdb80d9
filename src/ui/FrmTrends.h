#pragma once
#include <QMainWindow>
#include <vector>

class QAction;
class QCheckBox;
class QTabWidget;

namespace tarnwick {

class EvaluationService;
class EvaluationStatus;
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

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void showEvaluation();
    void showTrueValues(bool shown);
    void updateActions();

    Session& session_;
    EvaluationService& service_;
    QTabWidget* tabs_;
    std::vector<TrendPage*> pages_;
    EvaluationStatus* status_ = nullptr;
    QCheckBox* trueValues_ = nullptr;
    QAction* trueValuesAction_ = nullptr;
    std::vector<QAction*> exportActions_;
};

}  // namespace tarnwick
