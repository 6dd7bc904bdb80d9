/*
 * Derives the allowed range of total fencing from the pasture grid and turns it into advice texts,
 * tool tips and checks of the two fencing-length fields. computeFencingAdvice sums the acres and
 * takes the perimeter of a square of that area, in feet. The range runs from a fixed minimum to
 * one and a half perimeters. figuresOf converts these figures to the person's units and
 * conventions for every message. Each check shows a warning and returns Failed at the first
 * problem.
 */
#include "farm_options/fencing_advice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "farm_options/farm_option_fields.h"
#include "farm_options/farm_options_form.h"
#include "base/number_text.h"
#include "base/numbers.h"
#include "base/translatable.h"
#include "base/ui.h"

namespace tarnwick {
namespace {

// The minimum is this fixed length in feet whatever the acreage; only the maximum grows with the
// pastures.
constexpr double kMinimumFencing = 1450;
constexpr double kSquareFeetPerAcre = 43681;  // 209 feet by 209 feet

// The figures and words of the advice in the person's units and conventions.
struct AdviceFigures {
    std::string area, minimum, maximum;
    std::string areaWord, lengthWord;
};

// Takes a value already rounded to a whole and writes it with the person's number conventions.
std::string wholeFigure(double value, const Conventions& conventions) {
    return conventions.asTyped(plainDecimalText(value));
}

AdviceFigures figuresOf(const FencingAdvice& advice, const Wording& words) {
    const Units& units = words.units;
    const Conventions& conventions = words.conventions;
    AdviceFigures figures;
    figures.area = conventions.asTyped(fixedText(units.area(advice.totalAcres), units.areaDecimals(0)));
    // After conversion to the person's length unit, the minimum is rounded up and the maximum
    // down, so the shown range lies inside the allowed one; 441.96 shows as 442. The 1e-9 keeps an
    // exact whole from moving by a float error.
    figures.minimum = wholeFigure(std::ceil(units.length(advice.minimum) - 1e-9), conventions);
    figures.maximum = wholeFigure(std::floor(units.length(advice.maximum) + 1e-9), conventions);
    figures.areaWord = translatedText(kCoreTextContext, units.metric() ? QT_TRANSLATE_NOOP("Core", "hectares")
                                                                       : QT_TRANSLATE_NOOP("Core", "acres"));
    figures.lengthWord = translatedText(kCoreTextContext, units.metric() ? QT_TRANSLATE_NOOP("Core", "metres")
                                                                         : QT_TRANSLATE_NOOP("Core", "feet"));
    return figures;
}

// Shows the warning and returns Failed so that a check can return it directly.
CheckResult warn(Ui& ui, const std::string& text) {
    ui.message(text, Icon::Warning);
    return CheckResult::Failed;
}

Wording wordsOf(const FarmOptionsForm& form) { return {form.units, form.conventions}; }

CheckResult checkLengthIsNumber(Ui& ui, const FarmOptionsForm& form, std::string_view column, const char* kind,
                                const FencingAdvice& advice) {
    // Only whether the text parses is checked here; the message still states the allowed range.
    if (parseNumber(form.text(column))) return CheckResult::Passed;
    const AdviceFigures figures = figuresOf(advice, wordsOf(form));
    return warn(ui, coreMessage(QT_TRANSLATE_NOOP("Core", "You must have between %1 and %2 %3 of\rof %4 fencing "
                                                          "for the total amount of pasture\ryou have selected."),
                                {figures.minimum, figures.maximum, figures.lengthWord,
                                 translatedText(kCoreTextContext, kind)}));
}

// The advice on the pastures' fencing, the pattern's %1 to %5 filled from the figures.
std::string pastureAdvice(const char* pattern, const AdviceFigures& figures) {
    // The figures fill %1 to %5 in this order: area, area word, minimum, maximum, length word.
    return coreMessage(pattern, {figures.area, figures.areaWord, figures.minimum, figures.maximum, figures.lengthWord});
}

}  // namespace

FencingAdvice computeFencingAdvice(const GridRows& pastures) {
    FencingAdvice advice;
    // Unparsable acres count as 0 and the running total is rounded after each row. Rows of 10 and
    // 30 acres give 40, so the perimeter is nearbyint(4 × sqrt(40 × 43681)) = 5287 feet and the
    // maximum is nearbyint(7930.5) = 7930, rounded half to even.
    for (const auto& row : pastures)
        advice.totalAcres = std::nearbyint(advice.totalAcres + parseNumber(row[pasture_cell::Acres]).value_or(0));
    // A negative total is taken as 0, so the square root is defined.
    advice.perimeter = std::nearbyint(4 * std::sqrt(std::max(advice.totalAcres, 0.0) * kSquareFeetPerAcre));
    advice.minimum = kMinimumFencing;
    advice.maximum = std::nearbyint(advice.perimeter * 1.5);
    return advice;
}

// The two advice texts differ only in how they word the fencing kinds.
std::string pastureAdviceText(const FencingAdvice& advice, const Wording& words) {
    return pastureAdvice(QT_TRANSLATE_NOOP("Core", "You have a total of %1 %2 of land, which means you need between "
                                                   "%3 and %4 %5 of total (temporary + permanent) fencing."),
                         figuresOf(advice, words));
}

std::string pastureAdviceWhileEditingText(const FencingAdvice& advice, const Wording& words) {
    return pastureAdvice(QT_TRANSLATE_NOOP("Core", "You have a total of %1 %2 of land, which means you need between "
                                                   "%3 and %4 %5 of temporary and permanent fencing."),
                         figuresOf(advice, words));
}

// The permanent suggestion is the maximum; the temporary one is the minimum.
std::string suggestedPermanentText(const FencingAdvice& advice, const Wording& words) {
    return coreMessage(QT_TRANSLATE_NOOP("Core", "(suggested: %1)"), {figuresOf(advice, words).maximum});
}

std::string suggestedTemporaryText(const FencingAdvice& advice, const Wording& words) {
    return coreMessage(QT_TRANSLATE_NOOP("Core", "(suggested: %1)"), {figuresOf(advice, words).minimum});
}

std::string fenceLengthToolTip(const FencingAdvice& advice, const Wording& words) {
    const AdviceFigures figures = figuresOf(advice, words);
    return coreMessage(QT_TRANSLATE_NOOP("Core", "range: %1 and %2 of total fencing %3 "
                                                 "(based on the total size of your pastures)"),
                       {figures.minimum, figures.maximum, figures.lengthWord});
}

CheckResult checkFenceLengthsAreNumbers(Ui& ui, const FarmOptionsForm& form) {
    const FencingAdvice advice = computeFencingAdvice(form.pastures);
    // Permanent is checked first and the first failure stops, so at most one warning shows.
    const char* permanent = QT_TRANSLATE_NOOP("Core", "permanent");
    if (checkLengthIsNumber(ui, form, kPermanentFencingColumn, permanent, advice) == CheckResult::Failed)
        return CheckResult::Failed;
    return checkLengthIsNumber(ui, form, kTemporaryFencingColumn, QT_TRANSLATE_NOOP("Core", "temporary"), advice);
}

CheckResult checkFencing(Ui& ui, const FarmOptionsForm& form) {
    const FencingAdvice advice = computeFencingAdvice(form.pastures);
    const std::optional<double> permanent = parseNumber(form.text(kPermanentFencingColumn));
    if (!permanent)
        return warn(ui, QT_TRANSLATE_NOOP("Core", "You must have a valid number for the length of permanent fencing."));
    const std::optional<double> temporary = parseNumber(form.text(kTemporaryFencingColumn));
    if (!temporary)
        return warn(ui, QT_TRANSLATE_NOOP("Core", "You must have a valid number for the length of temporary fencing."));

    // Each length is rounded half to even before adding: 1000.5 and 449.5 give 1000 + 450 = 1450,
    // which meets the minimum.
    const double total = std::nearbyint(*permanent) + std::nearbyint(*temporary);
    const AdviceFigures figures = figuresOf(advice, wordsOf(form));
    const std::string allowed =
        coreMessage(QT_TRANSLATE_NOOP("Core", "You must have between %1 and %2 %3 of total fencing\nfor the amount of "
                                              "pasture you have selected."),
                    {figures.minimum, figures.maximum, figures.lengthWord});
    // Both bounds are inclusive: a total equal to the minimum or the maximum passes.
    if (total < advice.minimum)
        return warn(ui, joinLines({QT_TRANSLATE_NOOP("Core", "You don't have enough total fencing for the total size "
                                                             "of your pasture."),
                                   allowed}));
    if (total > advice.maximum)
        return warn(ui, joinLines({QT_TRANSLATE_NOOP("Core", "You have too much total fencing for the total size of "
                                                             "your pasture."),
                                   allowed}));
    return CheckResult::Passed;
}

}  // namespace tarnwick
