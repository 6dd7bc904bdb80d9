/*
 * Calls the refresh of each live window whose shown changes meet a notice, turning any exception a
 * refresh throws into a report.
 */
#include "ChangeListeners.h"

#include <QCoreApplication>
#include <exception>

namespace tarnwick {

void ChangeListeners::subscribe(std::string what, ProjectChanges shows, const QObject& owner, Refresh refresh) {
    listeners_.push_back({std::move(what), shows, &owner, std::move(refresh)});
}

void ChangeListeners::notify(ProjectChanges changes, const ChangeSender* sender) {
    // Listeners whose owner was destroyed have a null QPointer and are dropped first.
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    // By index, on a copy: a refresh may subscribe another window.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        const Listener listener = listeners_[i];
        // An earlier refresh may have destroyed this owner; a window it subscribed is reached in
        // this same loop.
        if (listener.owner && listener.shows.meets(changes))
            refreshing(listener.what, [&] { listener.refresh(sender); });
    }
}

void ChangeListeners::refreshing(const std::string& what, const std::function<void()>& step) const {
    try {
        step();
    } catch (const std::exception& failure) {
        report_(what, failure.what());
    } catch (...) {
        report_(what, QCoreApplication::translate("ChangeListeners", "unknown failure").toStdString());
    }
}

}  // namespace tarnwick
