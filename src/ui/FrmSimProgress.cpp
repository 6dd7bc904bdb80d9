#include "FrmSimProgress.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "fonts.h"
#include "twips.h"

namespace tarnwick {

FrmSimProgress::FrmSimProgress(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), run_(session) {
    setObjectName("FrmSimProgress");
    setWindowTitle("Simulating...");
    setModal(true);
    setFixedSize(twipsSize(this, 4665, 885));

    LblTask = new QLabel(QString::fromStdString(run_.caption()), this);
    LblTask->setObjectName("LblTask");
    LblTask->setFont(sansFont(9.75));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblTask);

    TimerSimulate.setSingleShot(true);
    TimerSimulate.setInterval(PeriodRun::kQuickTickMs);
    connect(&TimerSimulate, &QTimer::timeout, this, &FrmSimProgress::tick);
}

void FrmSimProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    TimerSimulate.start();
}

void FrmSimProgress::closeEvent(QCloseEvent* event) {
    if (run_.done())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// The timer is single-shot and started again only after the caption is set, so a long stage
// never overlaps the next and the caption is painted before the next stage begins.
void FrmSimProgress::tick() {
    run_.runNextStage();
    if (run_.done()) {
        accept();
        return;
    }
    const QString caption = QString::fromStdString(run_.caption());
    if (caption != LblTask->text()) {
        LblTask->setText(caption);
        emit captionShown(caption);
    }
    TimerSimulate.start(run_.tickInterval());
}

}  // namespace tarnwick
