#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/conventions.h"
#include "breeding_views/flock_history.h"
#include "evaluation/evaluation.h"

namespace tarnwick {

class Database;
class Session;

// One evaluation of the flock with what the windows draw from it.
struct EvaluatedFlock {
    Evaluation evaluation;
    FlockHistory history;
    std::optional<Relationships> relationships;
    // The flocks and birth years of the sheep held, that the windows offer to choose from:
    // found once, on the worker, rather than by every window on its thread.
    std::vector<int> flocks;
    std::vector<int> birthYears;
};

// The latest genetic evaluation of the open project, shared by the windows that show breeding
// values. Evaluating runs on a worker thread over its own read-only connection to the working
// copy, so no window waits for it; a change to the project makes the latest evaluation out of
// date, and the next refresh evaluates again. Also keeps the two switches these windows share
// and the index weights, which are stored with the project.
class EvaluationService : public QObject {
    Q_OBJECT
public:
    explicit EvaluationService(Session& session, QObject* parent = nullptr);
    ~EvaluationService() override;

    // The latest finished evaluation, possibly of the project as it was; none before the first.
    EvaluatedFlock* latest() const { return latest_.get(); }
    // The same, for work on another thread: it keeps the evaluation as it was, since a change
    // of the index weights then changes a copy.
    std::shared_ptr<const EvaluatedFlock> latestShared() const { return latest_; }
    // The latest evaluation is of the project as it is now.
    bool isCurrent() const;
    bool isRunning() const { return running_.has_value(); }
    // The problem of the last evaluation that failed, when no evaluation has finished since.
    const QString& problem() const { return problem_; }

    // Evaluates the project unless the latest evaluation is current or one of the project as
    // it is now is under way; an evaluation of an older state is stopped first.
    void refresh();
    // A project was opened or made: everything evaluated belongs to the one before.
    void projectReplaced();

    // The weights of the selection index: those stored with the project, else the farm's
    // sale prices.
    const IndexWeights& indexWeights() const { return weights_; }
    bool weightsFromPrices() const { return weightsFromPrices_; }
    // Why stored weights were left unused, when they were.
    const QString& weightsProblem() const { return weightsProblem_; }
    // How the person reads dates and amounts, for what the windows say of an evaluation.
    const Conventions& conventions() const;
    // Stores the weights with the project and applies them to the latest evaluation.
    void setIndexWeights(const IndexWeights& weights);
    // Forgets the stored weights, so that the farm's prices give them.
    void useFarmPrices();

    // The teachers' view: true breeding values beside the estimates. Off at first. Turning it on
    // asks for the teacher's password of a project that has one, and stays off without it.
    bool showsTrueValues() const { return showsTrueValues_; }
    void setShowsTrueValues(bool shown);
    // The index and its accuracy as extra columns of the Ewe Info and Ram Info grids.
    bool indexInInfoWindows() const { return indexInInfoWindows_; }
    void setIndexInInfoWindows(bool shown);

signals:
    void started();
    void progressed(const tarnwick::EvaluationProgress& progress);
    // A new evaluation, with the index weights it uses: they may have changed with it.
    void evaluated();
    void failed(const QString& problem);
    void indexWeightsChanged();
    void trueValuesShownChanged(bool shown);
    void indexInInfoWindowsChanged(bool shown);

private:
    struct ChangeMark {
        int project = 0;
        std::int64_t changes = 0;
        bool operator==(const ChangeMark&) const = default;
    };
    struct JobResult;
    struct Running {
        int id = 0;
        ChangeMark mark;
        std::jthread thread;
    };

    ChangeMark currentMark() const;
    bool newProjectIsLocked();
    void loadWeights();
    void start();
    void jobEnded(int id, const std::shared_ptr<JobResult>& result);
    void stopRunning();
    // Applies the index weights to the latest evaluation, to a copy of it while another thread
    // reads it.
    void applyWeightsToLatest();
    // Counts the project's changes made by storing the weights as seen.
    void acceptOwnChange(bool wasCurrent);
    // Changes the stored weights; a failure is reported and gives false.
    bool changeStoredWeights(const std::function<void(Database&)>& change);

    Session& session_;
    std::shared_ptr<EvaluatedFlock> latest_;
    ChangeMark latestMark_;
    std::optional<Running> running_;
    bool restartWanted_ = false;
    int project_ = 0;
    int lastJob_ = 0;
    QString problem_;
    IndexWeights weights_;
    bool weightsFromPrices_ = true;
    QString weightsProblem_;
    bool showsTrueValues_ = false;
    bool indexInInfoWindows_ = false;
};

}  // namespace tarnwick
