#pragma once
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "base/ui.h"

namespace tarnwick {

class DebugLog;

// The windows that show part of the open project, each with the changes it shows, told in the
// order they subscribed. A refresh that fails is written to the debugging file with what
// failed, and the others still run.
class ChangeListeners {
public:
    // Told of the window that sent the notice, if any, which already shows its change.
    using Refresh = std::function<void(const ChangeSender* sender)>;

    explicit ChangeListeners(DebugLog& log) : log_(log) {}

    // Listens for as long as owner lives.
    void subscribe(std::string what, ProjectChanges shows, const QObject& owner, Refresh refresh);
    void notify(ProjectChanges changes, const ChangeSender* sender);

    // Runs one step of bringing a window up to date; a failure is written down with what failed.
    static void refreshing(DebugLog& log, const std::string& what, const std::function<void()>& step);

private:
    struct Listener {
        std::string what;
        ProjectChanges shows;
        QPointer<const QObject> owner;
        Refresh refresh;
    };
    DebugLog& log_;
    std::vector<Listener> listeners_;
};

}  // namespace tarnwick
