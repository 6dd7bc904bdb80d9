#include "farm_options/fencing_advice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "farm_options/farm_option_fields.h"
#include "farm_options/farm_options_form.h"
#include "base/number_text.h"
#include "base/numbers.h"
#include "base/ui.h"

namespace tarnwick {
namespace {

constexpr double kMinimumFencing = 1450;
constexpr double kSquareFeetPerAcre = 43681;  // 209 feet by 209 feet

// The figures and words of the advice in the person's units and conventions.
struct AdviceFigures {
    std::string area, minimum, maximum;
    std::string areaWord, lengthWord;
};

std::string wholeFigure(double value, const Conventions& conventions) {
    return conventions.asTyped(plainDecimalText(value));
}

AdviceFigures figuresOf(const FencingAdvice& advice, const Wording& words) {
    const Units& units = words.units;
    const Conventions& conventions = words.conventions;
    AdviceFigures figures;
    figures.area = conventions.asTyped(fixedText(units.area(advice.totalAcres), units.areaDecimals(0)));
    figures.minimum = wholeFigure(std::ceil(units.length(advice.minimum) - 1e-9), conventions);
    figures.maximum = wholeFigure(std::floor(units.length(advice.maximum) + 1e-9), conventions);
    figures.areaWord = units.metric() ? "hectares" : "acres";
    figures.lengthWord = units.metric() ? "metres" : "feet";
    return figures;
}

CheckResult warn(Ui& ui, const std::string& text) {
    ui.message(text, Icon::Warning);
    return CheckResult::Failed;
}

Wording wordsOf(const FarmOptionsForm& form) { return {form.units, form.conventions}; }

CheckResult checkLengthIsNumber(Ui& ui, const FarmOptionsForm& form, std::string_view column, std::string_view kind,
                                const FencingAdvice& advice) {
    if (parseNumber(form.text(column))) return CheckResult::Passed;
    const AdviceFigures figures = figuresOf(advice, wordsOf(form));
    return warn(ui, "You must have between " + figures.minimum + " and " + figures.maximum + " " +
                        figures.lengthWord + " of\r" + "of " + std::string(kind) +
                        " fencing for the total amount of pasture\r" + "you have selected.");
}

std::string adviceStart(const AdviceFigures& figures) {
    return "You have a total of " + figures.area + " " + figures.areaWord +
           " of land, which means you need between " + figures.minimum + " and " + figures.maximum + " " +
           figures.lengthWord;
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

std::string pastureAdviceText(const FencingAdvice& advice, const Wording& words) {
    return adviceStart(figuresOf(advice, words)) + " of total (temporary + permanent) fencing.";
}

std::string pastureAdviceWhileEditingText(const FencingAdvice& advice, const Wording& words) {
    return adviceStart(figuresOf(advice, words)) + " of temporary and permanent fencing.";
}

std::string suggestedPermanentText(const FencingAdvice& advice, const Wording& words) {
    return "(suggested: " + figuresOf(advice, words).maximum + ")";
}

std::string suggestedTemporaryText(const FencingAdvice& advice, const Wording& words) {
    return "(suggested: " + figuresOf(advice, words).minimum + ")";
}

std::string fenceLengthToolTip(const FencingAdvice& advice, const Wording& words) {
    const AdviceFigures figures = figuresOf(advice, words);
    return "range: " + figures.minimum + " and " + figures.maximum + " of total fencing " + figures.lengthWord +
           " (based on the total size of your pastures)";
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
    const AdviceFigures figures = figuresOf(advice, wordsOf(form));
    const std::string allowed = "You must have between " + figures.minimum + " and " + figures.maximum + " " +
                                figures.lengthWord + " of total fencing\nfor the amount of pasture you have selected.";
    if (total < advice.minimum)
        return warn(ui, "You don't have enough total fencing for the total size of your pasture.\n" + allowed);
    if (total > advice.maximum)
        return warn(ui, "You have too much total fencing for the total size of your pasture.\n" + allowed);
    return CheckResult::Passed;
}

}  // namespace tarnwick
