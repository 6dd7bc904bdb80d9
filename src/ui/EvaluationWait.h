#pragma once
#include <QObject>
#include <functional>
#include <memory>

#include "EvaluationService.h"

namespace tarnwick {

using SharedEvaluation = std::shared_ptr<const EvaluatedFlock>;

// Calls ready with the shared evaluation once it is of the project as it is now: at once when
// it is, else after the evaluation it asks for; failed gets the problem of one that failed.
// The connections go with owner.
inline void whenEvaluated(EvaluationService& service, QObject* owner, std::function<void(SharedEvaluation)> ready,
                          std::function<void(const QString&)> failed) {
    if (service.latest() && service.isCurrent()) {
        ready(service.latestShared());
        return;
    }
    QObject::connect(&service, &EvaluationService::evaluated, owner, [&service, ready] {
        if (service.latest()) ready(service.latestShared());
    });
    QObject::connect(&service, &EvaluationService::failed, owner, std::move(failed));
    service.refresh();
}

}  // namespace tarnwick
