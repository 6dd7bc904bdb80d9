#pragma once
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "base/ui.h"

namespace tarnwick {

// The windows that show part of the open project, each with the changes it shows, told in the
// order they subscribed. A refresh that fails is reported with what failed, and the others
// still run.
class ChangeListeners {
public:
    // Told of the window that sent the notice, if any, which already shows its change.
    using Refresh = std::function<void(const ChangeSender* sender)>;
    // Told of a refresh that failed: what was being brought up to date ("the side bar") and why.
    using FailureReport = std::function<void(const std::string& what, const std::string& why)>;

    explicit ChangeListeners(FailureReport report) : report_(std::move(report)) {}

    // Listens for as long as owner lives.
    void subscribe(std::string what, ProjectChanges shows, const QObject& owner, Refresh refresh);
    void notify(ProjectChanges changes, const ChangeSender* sender);

    // Runs one step of bringing a window up to date; a failure is reported with what failed.
    void refreshing(const std::string& what, const std::function<void()>& step) const;

private:
    struct Listener {
        std::string what;
        ProjectChanges shows;
        QPointer<const QObject> owner;
        Refresh refresh;
    };
    FailureReport report_;
    std::vector<Listener> listeners_;
};

}  // namespace tarnwick
