#pragma once
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace tarnwick {

class EvaluationService;
struct EvaluationProgress;

// A status line for a window that shows an evaluation: what was evaluated and when, or how
// far the evaluation under way has come. The progress bar appears only once an evaluation
// has run for half a second, so quick ones do not flicker.
class EvaluationStatus : public QWidget {
    Q_OBJECT
public:
    static constexpr int kProgressDelayMs = 500;

    EvaluationStatus(EvaluationService& service, QWidget* parent = nullptr);

    QString text() const;
    bool progressShown() const;

private:
    void showStarted();
    void showProgress(const EvaluationProgress& progress);
    void showState();

    EvaluationService& service_;
    QLabel* text_;
    QProgressBar* bar_;
    QTimer delay_;
};

}  // namespace tarnwick
