/*
 * Asks the person through the Ui for a period count, defaulting to 5, and returns it only when the
 * typed text is a plain whole number from 1 to kMaxPeriodsAtOnce.
 */
#include "project/period_count.h"

#include <string>

#include "base/number_text.h"
#include "base/translatable.h"
#include "base/ui.h"

namespace tarnwick {

std::optional<int> askPeriodCount(Ui& ui) {
    const std::string typed =
        ui.inputBox(joinLines({QT_TRANSLATE_NOOP("Core", "How many periods would you like to simulate?"),
                               QT_TRANSLATE_NOOP("Core", "(1 to 100; five periods make one year)")}),
                    kAppTitle, "5");
    // Empty text is taken as a cancel, so nothing is returned and no warning is shown.
    if (typed.empty()) return std::nullopt;
    const std::optional<double> count = parseNumber(typed);
    if (!isPlainWholeNumber(typed) || !count || *count < 1 || *count > kMaxPeriodsAtOnce) {
        ui.message(QT_TRANSLATE_NOOP("Core", "Please enter a whole number of periods from 1 to 100."), Icon::Warning);
        return std::nullopt;
    }
    return static_cast<int>(*count);
}

}  // namespace tarnwick
