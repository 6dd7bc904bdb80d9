/*
 * Checks that ChangeListeners isolates failing subscribers: each failure goes to the reporter with
 * the subscriber's name, and the subscribers after it still run.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/ChangeListeners.h"

namespace tarnwick {
namespace {

TEST(ChangeListenersTest, AFailedRefreshIsReportedWithWhatFailedAndTheOthersStillRun) {
    std::vector<std::string> reports;
    // The reporter joins the subscriber's name and the failure text, so each report reads as name,
    // colon, reason.
    ChangeListeners listeners(
        [&reports](const std::string& what, const std::string& why) { reports.push_back(what + ": " + why); });
    QObject owner;
    std::vector<std::string> refreshed;
    listeners.subscribe("the side bar", ProjectChange::Sheep, owner,
                        [](const ChangeSender*) { throw std::runtime_error("disk I/O error"); });
    // An int carries no text, and the test expects it reported as unknown failure.
    listeners.subscribe("the menus", ProjectChange::Sheep, owner, [](const ChangeSender*) { throw 42; });
    listeners.subscribe("the caption", ProjectChange::Sheep, owner,
                        [&refreshed](const ChangeSender*) { refreshed.push_back("the caption"); });
    // Subscribed to Reports only, so a Sheep notice must not reach it.
    listeners.subscribe("the reports", ProjectChange::Reports, owner,
                        [&refreshed](const ChangeSender*) { refreshed.push_back("the reports"); });

    listeners.notify(ProjectChange::Sheep, nullptr);

    EXPECT_EQ(reports, (std::vector<std::string>{"the side bar: disk I/O error", "the menus: unknown failure"}));
    EXPECT_EQ(refreshed, std::vector<std::string>{"the caption"});
}

}  // namespace
}  // namespace tarnwick
