#pragma once
#include <QDialog>
#include <memory>
#include <optional>

#include "NumberSpinBox.h"
#include "flock_views/mating_plan.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tarnwick {

class EvaluationService;
class Session;
struct EvaluatedFlock;

// The mating plan that holds inbreeding down: the person sets the rate of inbreeding a
// generation; each flock's plan shows the lambs' expected index and rate of inbreeding beside
// those of simply using the top rams, and the ewes each ram is given. Apply assigns the mates
// as manual mating does (auto-mating by the plan).
class FrmMatingPlan : public QDialog {
    Q_OBJECT
public:
    FrmMatingPlan(Session& session, EvaluationService& service, QWidget* parent = nullptr);

    NumberSpinBox& deltaF() const { return *deltaF_; }
    QTableWidget& outlook() const { return *outlook_; }
    QTableWidget& rams() const { return *rams_; }
    QPushButton& applyButton() const { return *apply_; }
    const std::optional<MatingPlan>& plan() const { return plan_; }

private:
    void buildLayout();
    void replan();
    void showPlan();
    void applyPlan();

    Session& session_;
    std::shared_ptr<const EvaluatedFlock> evaluated_;
    std::optional<MatingPlan> plan_;
    NumberSpinBox* deltaF_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* outlook_ = nullptr;
    QTableWidget* rams_ = nullptr;
    QPushButton* apply_ = nullptr;
};

}  // namespace tarnwick
