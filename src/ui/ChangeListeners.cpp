#include "ChangeListeners.h"

#include <exception>

#include "session/debug_log.h"

namespace tarnwick {

void ChangeListeners::subscribe(std::string what, ProjectChanges shows, const QObject& owner, Refresh refresh) {
    listeners_.push_back({std::move(what), shows, &owner, std::move(refresh)});
}

void ChangeListeners::notify(ProjectChanges changes, const ChangeSender* sender) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    // By index, on a copy: a refresh may subscribe another window.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        const Listener listener = listeners_[i];
        if (listener.owner && listener.shows.meets(changes))
            refreshing(log_, listener.what, [&] { listener.refresh(sender); });
    }
}

void ChangeListeners::refreshing(DebugLog& log, const std::string& what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        log.write({"Refreshing " + what + " failed", std::string(failure.what())});
    } catch (...) {
        log.write({"Refreshing " + what + " failed", std::string("unknown failure")});
    }
}

}  // namespace tarnwick
