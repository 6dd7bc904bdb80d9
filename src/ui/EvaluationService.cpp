/*
 * Keeps the latest genetic evaluation of the open project and runs new ones on a std::jthread.
 * Each result and each running job carries a ChangeMark, the project counter plus the database's
 * change count, and refresh compares these to decide whether to start a job, leave one running, or
 * stop one and restart it when it ends. The worker opens its own read-only database, evaluates,
 * works out the history, relationships, flocks and birth years, and posts a JobResult back to the
 * service's thread through a queued call to jobEnded, which drops results whose job id is no
 * longer the running one. Index weights are read from the project, saved through
 * changeStoredWeights, and applied to the latest evaluation, which is copied first when another
 * holder still shares it. The teacher's view and the Info-window index switches are also kept here
 * and announced by signals.
 */
#include "EvaluationService.h"

#include <QApplication>
#include <QThreadPool>
#include <chrono>

#include "TeacherPassword.h"
#include "breeding_views/index_weights_store.h"
#include "breeding_views/trend_charts.h"
#include "classroom/teacher_lock.h"
#include "core_text.h"
#include "db/database.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Progress reports from the worker are thinned to at most one each 50 ms, so the queued calls do
// not pile up in the window's event loop.
constexpr auto kProgressInterval = std::chrono::milliseconds(50);

// Freeing an evaluation of 80,000 sheep takes a good part of a second: whoever lets go of it
// last, the memory is given back on a worker thread, never the window's.
std::shared_ptr<EvaluatedFlock> freedAwayFromTheWindows(std::unique_ptr<EvaluatedFlock> flock) {
    // The shared_ptr takes the flock over from the unique_ptr. Its deleter runs wherever the last
    // holder lets go, and there it only posts the delete to the global pool.
    return {flock.release(), [](EvaluatedFlock* finished) {
                // At exit the pool may already be gone; then the memory goes back here.
                if (QThreadPool* pool = QThreadPool::globalInstance())
                    pool->start([finished] { delete finished; });
                else
                    delete finished;
            }};
}

// Both fields are compared exactly with ==, so any difference at all makes jobEnded apply the
// stored weights again.
bool sameWeights(const IndexWeights& one, const IndexWeights& other) {
    return one.dollarsPerPound == other.dollarsPerPound && one.dollarsPerLamb == other.dollarsPerLamb;
}

}  // namespace

// What a worker hands back: a flock on success, otherwise a problem text, or cancelled when its
// stop was requested. It travels in a shared_ptr so that the queued lambda can carry it by copy.
struct EvaluationService::JobResult {
    std::unique_ptr<EvaluatedFlock> flock;
    std::string problem;
    bool cancelled = false;
};

EvaluationService::EvaluationService(Session& session, QObject* parent) : QObject(parent), session_(session) {
    // Loaded at once, so that indexWeights and weightsFromPrices answer before the first
    // evaluation.
    loadWeights();
}

// The worker's lambda captured this, so the thread is stopped and joined before any member goes.
EvaluationService::~EvaluationService() { stopRunning(); }

// The project counter tells projects apart when their change counts happen to match: a mark {1,
// 40} taken before projectReplaced no longer equals {2, 40} after it.
EvaluationService::ChangeMark EvaluationService::currentMark() const {
    return {project_, session_.projectDb.totalChanges()};
}

bool EvaluationService::isCurrent() const { return latest_ && latestMark_ == currentMark(); }

void EvaluationService::refresh() {
    // With no open project there is nothing to evaluate; a current result needs no new one.
    if (!session_.projectDb.isOpen() || isCurrent()) return;
    if (running_) {
        // A job already evaluating the project as it is now is left to finish.
        if (running_->mark == currentMark()) return;
        // The stop is only requested, not joined, so the window's thread does not wait; jobEnded
        // starts the next job once this one returns.
        running_->thread.request_stop();
        restartWanted_ = true;
        return;
    }
    start();
}

void EvaluationService::projectReplaced() {
    // The teacher's view stays on for the next project only when it has no password of its own.
    if (showsTrueValues_ && newProjectIsLocked()) {
        showsTrueValues_ = false;
        emit trueValuesShownChanged(false);
    }
    // Resetting running_ here also makes a result of the old job that is still queued fail the id
    // check in jobEnded.
    stopRunning();
    ++project_;
    latest_.reset();
    problem_.clear();
    loadWeights();
    // Both signals go out with latest_ empty, so the windows show no evaluation and the new
    // project's weights.
    emit indexWeightsChanged();
    emit evaluated();
}

bool EvaluationService::newProjectIsLocked() {
    try {
        // No open project counts as unlocked.
        return session_.projectDb.isOpen() && hasTeacherLock(session_.projectDb);
    } catch (const DbError&) {
        return true;  // a lock that cannot be read hides the true values
    }
}

void EvaluationService::stopRunning() {
    if (!running_) return;
    running_->thread.request_stop();
    running_->thread.join();
    running_.reset();
    restartWanted_ = false;
}

void EvaluationService::loadWeights() {
    // Defaults first: a missing project or a failed read leaves the default weights, marked as
    // coming from the farm's prices.
    weightsProblem_.clear();
    weightsFromPrices_ = true;
    weights_ = IndexWeights{};
    if (!session_.projectDb.isOpen()) return;
    try {
        const StoredIndexWeights stored = loadIndexWeights(session_.projectDb);
        weightsProblem_ = coreText(stored.problem);
        // A stored problem text may come with stored.weights empty, and the weights then come from
        // the prices.
        weightsFromPrices_ = !stored.weights;
        // Without stored weights, the evaluation works out this farm's economic weights.
        if (stored.weights) weights_ = *stored.weights;
    } catch (const DbError& error) {
        // The read failed: the defaults set above stand, and the reason is shown with them.
        weightsProblem_ =
            tr("The index weights could not be read: %1").arg(QString::fromStdString(error.description()));
    }
}

void EvaluationService::start() {
    // The worker gets copies of the model, settings, path and conventions, so it never reads
    // session_ while the window's thread may change it.
    EvaluationSettings settings;
    // With weights from prices the settings keep their default weights, and the evaluation works
    // out the farm's own.
    if (!weightsFromPrices_) settings.indexWeights = weights_;
    const GeneticParameters model = session_.genetics;
    const std::string path = session_.paths.workingCopyPath;
    const Conventions conventions = session_.conventions;
    // Each job gets a new id, so jobEnded can tell a result of the running job from one of a job
    // stopped since.
    const int id = ++lastJob_;
    running_.emplace();
    running_->id = id;
    // The mark is taken at the start: changes made while the job runs make its result out of date
    // on arrival.
    running_->mark = currentMark();
    restartWanted_ = false;
    emit started();
    // The jthread passes its own stop_token, so request_stop in refresh or stopRunning reaches the
    // evaluation through hooks.stop.
    running_->thread = std::jthread([this, id, model, settings, path, conventions](std::stop_token stop) {
        auto result = std::make_shared<JobResult>();
        // Set one interval in the past, so that the first progress report goes out at once.
        auto lastReport = std::chrono::steady_clock::now() - kProgressInterval;
        EvaluationHooks hooks;
        hooks.stop = stop;
        // Runs on the worker; lastReport lives in the worker lambda for the whole run. The signal
        // is emitted through a queued call, on the service's thread.
        hooks.progress = [this, &lastReport](const EvaluationProgress& progress) {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastReport < kProgressInterval) return;
            lastReport = now;
            QMetaObject::invokeMethod(this, [this, progress] { emit progressed(progress); }, Qt::QueuedConnection);
        };
        try {
            // A separate read-only connection to the working copy, so the worker never uses
            // session_.projectDb.
            Database db = Database::OpenReadOnly(path);
            EvaluationOutcome outcome = evaluateProject(db, model, settings, hooks);
            result->cancelled = outcome.cancelled;
            result->problem = outcome.problem;
            // Without a result the job ended cancelled or with a problem, and no flock is built.
            if (outcome.result) {
                auto flock = std::make_unique<EvaluatedFlock>();
                flock->evaluation = std::move(*outcome.result);
                // The history, relationships, flocks and birth years are worked out here on the
                // worker, so no window has to do it on its thread.
                flock->history = readFlockHistory(db, flock->evaluation.analysis, conventions);
                flock->relationships.emplace(flock->evaluation.analysis.relationships());
                flock->flocks = flocksOf(flock->evaluation);
                flock->birthYears = birthYearsOf(flock->evaluation);
                result->flock = std::move(flock);
            }
        } catch (const DbError& error) {
            // cancelled stays false, so jobEnded reports this text through failed.
            result->problem =
                tr("The flock could not be read from the project.").toStdString() + "\n\n" + error.description();
        }
        // The result goes back to the service's thread, where jobEnded works on running_ and
        // latest_ without locks.
        QMetaObject::invokeMethod(this, [this, id, result] { jobEnded(id, result); }, Qt::QueuedConnection);
    });
}

void EvaluationService::jobEnded(int id, const std::shared_ptr<JobResult>& result) {
    if (!running_ || running_->id != id) return;  // a job of a project replaced since
    const ChangeMark mark = running_->mark;
    // The worker is at its last statement, so the join only waits for its lambda to return before
    // running_ is reset.
    running_->thread.join();
    running_.reset();
    if (result->flock) {
        // The previous evaluation goes through its own deleter, freed on a pool thread once no
        // other holder keeps it.
        latest_ = freedAwayFromTheWindows(std::move(result->flock));
        latestMark_ = mark;
        // The farm's economics give the weights when none are stored, and may have changed
        // with the flock: the windows show them with the evaluation. Stored weights may have
        // been changed while it ran: only then is the index worked out again here, on the
        // window's thread (half a second at 80,000 sheep).
        if (weightsFromPrices_)
            weights_ = latest_->evaluation.indexWeights;
        else if (!sameWeights(latest_->evaluation.indexWeights, weights_))
            applyWeightsToLatest();
        // A problem is cleared only by a finished evaluation; a cancelled job leaves the old one
        // in place.
        problem_.clear();
        emit evaluated();
    } else if (!result->cancelled) {
        problem_ = coreText(result->problem);
        emit failed(problem_);
    }
    // Set by refresh when the project changed while this job ran.
    if (restartWanted_) start();
}

void EvaluationService::applyWeightsToLatest() {
    if (!latest_) return;
    // Copy-on-write: a use count above one means another thread may be reading this evaluation
    // through latestShared, so the weights go into a copy and the reader keeps the old one.
    if (latest_.use_count() > 1) latest_ = freedAwayFromTheWindows(std::make_unique<EvaluatedFlock>(*latest_));
    applyIndexWeights(latest_->evaluation, weights_);
}

void EvaluationService::acceptOwnChange(bool wasCurrent) {
    // Storing the weights raises the project's change count. Without moving the marks, the
    // service's own write would make its evaluation look out of date and the next refresh would
    // evaluate again.
    if (wasCurrent) latestMark_ = currentMark();
    // With a restart pending the running job already evaluates an older state, so its mark is left
    // as it is.
    if (running_ && !restartWanted_) running_->mark = currentMark();
}

bool EvaluationService::changeStoredWeights(const std::function<void(Database&)>& change) {
    // Read before the change, since the change itself moves the current mark.
    const bool wasCurrent = isCurrent();
    try {
        change(session_.projectDb);
    } catch (const DbError& error) {
        // The person is told, and the weights and marks stay as they were.
        session_.ui.message(joinLines({tr("The index weights could not be saved with the project.").toStdString(), "",
                                       error.description()}),
                            Icon::Error);
        return false;
    }
    acceptOwnChange(wasCurrent);
    return true;
}

void EvaluationService::setIndexWeights(const IndexWeights& weights) {
    // The weights in memory change only after the project has stored them.
    if (!changeStoredWeights([&weights](Database& db) { saveIndexWeights(db, weights); })) return;
    weights_ = weights;
    weightsFromPrices_ = false;
    weightsProblem_.clear();
    applyWeightsToLatest();
    emit indexWeightsChanged();
}

void EvaluationService::useFarmPrices() {
    // The stored weights are gone, so loadWeights leaves the defaults with weightsFromPrices_ set.
    if (!changeStoredWeights(forgetIndexWeights)) return;
    loadWeights();
    // The farm's weights are known only from an evaluation; without one they arrive with the next
    // in jobEnded.
    if (latest_) weights_ = latest_->evaluation.economics.weights;
    applyWeightsToLatest();
    emit indexWeightsChanged();
}

void EvaluationService::setShowsTrueValues(bool shown) {
    if (shown == showsTrueValues_) return;
    // A refused password leaves the boxes and menu items that asked unticked again.
    if (shown && !teacherAllowsTrueValues(session_, QApplication::activeWindow())) {
        emit trueValuesShownChanged(false);
        return;
    }
    showsTrueValues_ = shown;
    emit trueValuesShownChanged(shown);
}

void EvaluationService::setIndexInInfoWindows(bool shown) {
    // Emits only on a real change, so the boxes and menu items that follow this signal do not
    // loop.
    if (shown == indexInInfoWindows_) return;
    indexInInfoWindows_ = shown;
    emit indexInInfoWindowsChanged(shown);
}

const Conventions& EvaluationService::conventions() const { return session_.conventions; }

}  // namespace tarnwick
