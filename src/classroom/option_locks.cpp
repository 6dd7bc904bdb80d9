/*
 * Answers which options a project's scenario fixes. The names are read from the scenario record
 * and matched without regard to case, and the message for refusing a change is built here.
 */
#include "classroom/option_locks.h"

#include <algorithm>
#include <cctype>

#include "base/translatable.h"
#include "classroom/scenario_record.h"

namespace tarnwick {

std::vector<std::string> lockedOptionsOf(Database& db) {
    std::optional<ScenarioRecord> record = readScenarioRecord(db);
    // With no scenario record, nothing is locked.
    return record ? std::move(record->lockedOptions) : std::vector<std::string>{};
}

bool optionLocked(std::span<const std::string> locked, std::string_view name) {
    const auto same = [name](const std::string& lockedName) {
        // The four-iterator std::equal fails on different lengths, so "Fee" never matches "Feed".
        // Each byte is cast to unsigned char before tolower, since a negative char is undefined
        // there.
        return std::equal(lockedName.begin(), lockedName.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    return std::any_of(locked.begin(), locked.end(), same);
}

std::string scenarioFixesMessage(std::string_view option) {
    return coreMessage(QT_TRANSLATE_NOOP("Core", "The scenario this project was started from fixes \"%1\":\nyour teacher set it "
                                          "for the whole class, so it cannot be changed."),
                       {option});
}

}  // namespace tarnwick
