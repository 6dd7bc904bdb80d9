/*
 * Checks values read from the sheep tables against the whole-number range Tarnwick stores, and
 * words the message for a value that fails.
 */
#include "db/sheep_values.h"

namespace tarnwick {

bool isStoredWholeNumber(const Value& value) {
    // A double fails even when it is whole, such as 5.0, because only an integer value passes; the
    // bounds are strict, so 2^40 itself fails.
    return value.isNull() ||
           (value.isInteger() && value.toInt64() > -kWholeNumberLimit && value.toInt64() < kWholeNumberLimit);
}

std::string unusableSheepValueProblem(std::string_view table, std::string_view sheepID, std::string_view column) {
    const std::string_view what =
        column == "Status" ? "the value is not a text status code."
                           : "the value is not a whole number within the range Tarnwick stores (days, pounds and "
                             "SheepIDs, below 1,099,511,627,776 either side of zero).";
    return std::string(table) + ", SheepID " + std::string(sheepID) + ", column " + std::string(column) + ": " +
           std::string(what);
}

}  // namespace tarnwick
