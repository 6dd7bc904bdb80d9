#include "farm_options/fencing_advice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "farm_options/farm_option_fields.h"
#include "farm_options/farm_options_form.h"
#include "base/number_text.h"
#include "base/ui.h"

namespace tarnwick {
namespace {

constexpr double kMinimumFencing = 1450;
constexpr double kSquareFeetPerAcre = 43681;  // 209 feet by 209 feet

std::string feet(double value) { return plainDecimalText(value); }

CheckResult warn(Ui& ui, const std::string& text) {
    ui.message(text, Icon::Warning);
    return CheckResult::Failed;
}

CheckResult checkLengthIsNumber(Ui& ui, const FarmOptionsForm& form, std::string_view column, std::string_view kind,
                                const FencingAdvice& advice) {
    if (parseNumber(form.text(column))) return CheckResult::Passed;
    return warn(ui, "You must have between " + feet(advice.minimum) + " and " + feet(advice.maximum) + " feet of\r" +
                        "of " + std::string(kind) + " fencing for the total amount of pasture\r" +
                        "you have selected.");
}

std::string adviceStart(const FencingAdvice& advice) {
    return "You have a total of " + feet(advice.totalAcres) + " acres of land, which means you need between " +
           feet(advice.minimum) + " and " + feet(advice.maximum);
}

}  // namespace

FencingAdvice computeFencingAdvice(const GridRows& pastures) {
    FencingAdvice advice;
    for (const auto& row : pastures)
        advice.totalAcres = std::nearbyint(advice.totalAcres + parseNumber(row[pasture_cell::Acres]).value_or(0));
    advice.perimeter = std::nearbyint(4 * std::sqrt(std::max(advice.totalAcres, 0.0) * kSquareFeetPerAcre));
    advice.minimum = kMinimumFencing;
    advice.maximum = std::nearbyint(advice.perimeter * 1.5);
    return advice;
}

std::string pastureAdviceText(const FencingAdvice& advice) {
    return adviceStart(advice) + " feet of total (temporary + permanent) fencing.";
}

std::string pastureAdviceWhileEditingText(const FencingAdvice& advice) {
    return adviceStart(advice) + " feet of temporary and permanent fencing.";
}

std::string suggestedPermanentText(const FencingAdvice& advice) {
    return "(suggested: " + feet(advice.maximum) + ")";
}

std::string suggestedTemporaryText(const FencingAdvice& advice) {
    return "(suggested: " + feet(advice.minimum) + ")";
}

std::string fenceLengthToolTip(const FencingAdvice& advice) {
    return "range: " + feet(advice.minimum) + " and " + feet(advice.maximum) +
           " of total fencing feet (based on the total size of your pastures)";
}

CheckResult checkFenceLengthsAreNumbers(Ui& ui, const FarmOptionsForm& form) {
    const FencingAdvice advice = computeFencingAdvice(form.pastures);
    if (checkLengthIsNumber(ui, form, kPermanentFencingColumn, "permanent", advice) == CheckResult::Failed)
        return CheckResult::Failed;
    return checkLengthIsNumber(ui, form, kTemporaryFencingColumn, "temporary", advice);
}

CheckResult checkFencing(Ui& ui, const FarmOptionsForm& form) {
    const FencingAdvice advice = computeFencingAdvice(form.pastures);
    const std::optional<double> permanent = parseNumber(form.text(kPermanentFencingColumn));
    if (!permanent) return warn(ui, "You must have a valid number for the length of permanent fencing.");
    const std::optional<double> temporary = parseNumber(form.text(kTemporaryFencingColumn));
    if (!temporary) return warn(ui, "You must have a valid number for the length of temporary fencing.");

    const double total = std::nearbyint(*permanent) + std::nearbyint(*temporary);
    const std::string allowed = "You must have between " + feet(advice.minimum) + " and " + feet(advice.maximum) +
                                " feet of total fencing\nfor the amount of pasture you have selected.";
    if (total < advice.minimum)
        return warn(ui, "You don't have enough total fencing for the total size of your pasture.\n" + allowed);
    if (total > advice.maximum)
        return warn(ui, "You have too much total fencing for the total size of your pasture.\n" + allowed);
    return CheckResult::Passed;
}

}  // namespace tarnwick
