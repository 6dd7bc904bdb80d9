#pragma once
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <stdexcept>

#include "project/open_project.h"
#include "support/fixture_farm.h"
#include "support/session_fixture.h"
#include "ui/EvaluationService.h"

namespace tarnwick::testing {

// The fixture farm opened as a person opens a project, with the shared evaluation the
// Breeding Values and Trends windows show.
class EvaluationWindowTest : public SessionTest {
protected:
    EvaluationWindowTest() {
        if (openProject(session, fortyPeriodFarmFile()) == 2) throw std::runtime_error("the fixture did not open");
        service.projectReplaced();
    }

    // Waits until the evaluation under way has finished.
    void waitForEvaluation() {
        if (!service.isRunning()) return;
        QSignalSpy finished(&service, &EvaluationService::evaluated);
        ASSERT_TRUE(finished.wait(30000)) << service.problem().toStdString();
    }

    // The evaluation the windows should show, made directly by the evaluation room.
    Evaluation directEvaluation() {
        EvaluationSettings settings;
        settings.indexWeights = service.indexWeights();
        EvaluationOutcome outcome = evaluateProject(session.projectDb, session.genetics, settings);
        if (!outcome.result) throw std::runtime_error(outcome.problem);
        return std::move(*outcome.result);
    }

    EvaluationService service{session};
};

}  // namespace tarnwick::testing
