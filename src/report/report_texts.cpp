/*
 * Keeps the English fixed texts of the annual report, each marked with QT_TRANSLATE_NOOP under the
 * "Report" context so the translation tools collect them, and decides how a report text is shown.
 * QT_TRANSLATE_NOOP only marks its text and yields the literal itself, so kReportTexts is a plain
 * array of C strings in which isReportText looks up a text. shownReportText sends a listed text
 * through translatedText, turns a flock label such as "(FlockID 3)" into a filled translation of
 * "(FlockID %1)", and returns every other text unchanged. Typed names therefore reach the report
 * as typed unless they happen to equal a listed text exactly.
 */
#include "report/report_texts.h"

#include <algorithm>
#include <array>

#include "base/translatable.h"

namespace tarnwick {
namespace {

// As they stand in the report between its column marks (!), runs of spaces and stars.
constexpr std::array kReportTexts = {
    QT_TRANSLATE_NOOP("Report", "Tarnwick Annual Report"),
    QT_TRANSLATE_NOOP("Report", "Sheep Stats For The Last Orba Period"),
    QT_TRANSLATE_NOOP("Report", "Lambs Born Per Ewe Lambing"),
    QT_TRANSLATE_NOOP("Report", "lambs"),
    QT_TRANSLATE_NOOP("Report", "ewes"),
    QT_TRANSLATE_NOOP("Report", "lambs/ewe"),
    QT_TRANSLATE_NOOP("Report", "Total"),
    QT_TRANSLATE_NOOP("Report", "Lambs Born Alive Per Ewe Lambing"),
    QT_TRANSLATE_NOOP("Report", "Lambs Weaned Per Ewe Lambing"),
    QT_TRANSLATE_NOOP("Report", "Lambs Weaned Per Eligible Ewe"),
    QT_TRANSLATE_NOOP("Report", "Sheep Inventory"),
    QT_TRANSLATE_NOOP("Report", "Category"),
    QT_TRANSLATE_NOOP("Report", "Number"),
    QT_TRANSLATE_NOOP("Report", "Final"),
    QT_TRANSLATE_NOOP("Report", "Value"),
    QT_TRANSLATE_NOOP("Report", "wt, lb"),
    QT_TRANSLATE_NOOP("Report", "$/lb"),
    QT_TRANSLATE_NOOP("Report", "per head"),
    QT_TRANSLATE_NOOP("Report", "value"),
    QT_TRANSLATE_NOOP("Report", "--Breeding Sheep"),
    QT_TRANSLATE_NOOP("Report", "Rams"),
    QT_TRANSLATE_NOOP("Report", "Ewes"),
    QT_TRANSLATE_NOOP("Report", "--Ram Lambs"),
    QT_TRANSLATE_NOOP("Report", "Hot House"),
    QT_TRANSLATE_NOOP("Report", "Intermediate"),
    QT_TRANSLATE_NOOP("Report", "Heavyweight"),
    QT_TRANSLATE_NOOP("Report", "Hotel"),
    QT_TRANSLATE_NOOP("Report", "--Ewe Lambs"),
    QT_TRANSLATE_NOOP("Report", "--Sheep Inventory Total"),
    QT_TRANSLATE_NOOP("Report", "Sheep Sales"),
    QT_TRANSLATE_NOOP("Report", "Market"),
    QT_TRANSLATE_NOOP("Report", "--Cull Adult Sheep"),
    QT_TRANSLATE_NOOP("Report", "--Ram Lambs Sold"),
    QT_TRANSLATE_NOOP("Report", "--Ewe Lambs Sold"),
    QT_TRANSLATE_NOOP("Report", "--Sheep Sales Total"),
    QT_TRANSLATE_NOOP("Report", "Pounds"),
    QT_TRANSLATE_NOOP("Report", "Amount"),
    QT_TRANSLATE_NOOP("Report", "--Wool Sales Total"),
    QT_TRANSLATE_NOOP("Report", "Farm (Pasture and Fencing)"),
    QT_TRANSLATE_NOOP("Report", "Pasture"),
    QT_TRANSLATE_NOOP("Report", "Tons of"),
    QT_TRANSLATE_NOOP("Report", "DDM in"),
    QT_TRANSLATE_NOOP("Report", "size"),
    QT_TRANSLATE_NOOP("Report", "hay"),
    QT_TRANSLATE_NOOP("Report", "pasture"),
    QT_TRANSLATE_NOOP("Report", "equivilant"),
    QT_TRANSLATE_NOOP("Report", "per year"),
    QT_TRANSLATE_NOOP("Report", "--No Pastures"),
    QT_TRANSLATE_NOOP("Report", "Pasture Taxes"),
    QT_TRANSLATE_NOOP("Report", "Fencing"),
    QT_TRANSLATE_NOOP("Report", "Length"),
    QT_TRANSLATE_NOOP("Report", "Permanent Fencing"),
    QT_TRANSLATE_NOOP("Report", "Temporary Fencing"),
    QT_TRANSLATE_NOOP("Report", "--Pasture Inventory"),
    QT_TRANSLATE_NOOP("Report", "--Fencing Inventory"),
    QT_TRANSLATE_NOOP("Report", "--Total Farm Inventory"),
    QT_TRANSLATE_NOOP("Report", "Equipment Inventory"),
    QT_TRANSLATE_NOOP("Report", "Item"),
    QT_TRANSLATE_NOOP("Report", "Kind"),
    QT_TRANSLATE_NOOP("Report", "Cost"),
    QT_TRANSLATE_NOOP("Report", "--Equipment Inventory Total"),
    QT_TRANSLATE_NOOP("Report", "Building Inventory"),
    QT_TRANSLATE_NOOP("Report", "Size"),
    QT_TRANSLATE_NOOP("Report", "Lambing Building"),
    QT_TRANSLATE_NOOP("Report", "Feeding Barn"),
    QT_TRANSLATE_NOOP("Report", "Storage Shed"),
    QT_TRANSLATE_NOOP("Report", "--Total Building Inventory"),
    QT_TRANSLATE_NOOP("Report", "Feed"),
    QT_TRANSLATE_NOOP("Report", "Tons"),
    QT_TRANSLATE_NOOP("Report", "Grain Purchased (Gestation):"),
    QT_TRANSLATE_NOOP("Report", "Grain Purchased (Lactation):"),
    QT_TRANSLATE_NOOP("Report", "Grain Purchased (Growing Lambs):"),
    QT_TRANSLATE_NOOP("Report", "Tons of Hay Purchased:"),
    QT_TRANSLATE_NOOP("Report", "Tons of Hay Sold:"),
    QT_TRANSLATE_NOOP("Report", "--Total Feed Expense:"),
    QT_TRANSLATE_NOOP("Report", "--Total Feed Income:"),
    QT_TRANSLATE_NOOP("Report", "Financing"),
    QT_TRANSLATE_NOOP("Report", "Land"),
    QT_TRANSLATE_NOOP("Report", "Sheep"),
    QT_TRANSLATE_NOOP("Report", "Buildings"),
    QT_TRANSLATE_NOOP("Report", "Equipment"),
    QT_TRANSLATE_NOOP("Report", "% Financed"),
    QT_TRANSLATE_NOOP("Report", "Interest Rate"),
    QT_TRANSLATE_NOOP("Report", "Interest"),
    QT_TRANSLATE_NOOP("Report", "--Total Interest"),
    QT_TRANSLATE_NOOP("Report", "Miscellaneous Expenses"),
    QT_TRANSLATE_NOOP("Report", "Purchased Sheep"),
    QT_TRANSLATE_NOOP("Report", "Annual Expense"),
    QT_TRANSLATE_NOOP("Report", "--No User Expenses"),
    QT_TRANSLATE_NOOP("Report", "Veterinary Services"),
    QT_TRANSLATE_NOOP("Report", "Veterinary Supplies"),
    QT_TRANSLATE_NOOP("Report", "--Total Miscellaneous Costs"),
    QT_TRANSLATE_NOOP("Report", "Depreciation Costs"),
    QT_TRANSLATE_NOOP("Report", "% Depreciation"),
    QT_TRANSLATE_NOOP("Report", "Amount Depreciation"),
    QT_TRANSLATE_NOOP("Report", "--Total Depreciation"),
    QT_TRANSLATE_NOOP("Report", "Net Farm Income"),
    QT_TRANSLATE_NOOP("Report", "Per Ewe"),
    QT_TRANSLATE_NOOP("Report", "Wool Sales"),
    QT_TRANSLATE_NOOP("Report", "Hay Sales"),
    QT_TRANSLATE_NOOP("Report", "Total Cash Receipts"),
    QT_TRANSLATE_NOOP("Report", "Total Cash Expenses"),
    QT_TRANSLATE_NOOP("Report", "--Net Cash Income"),
    QT_TRANSLATE_NOOP("Report", "Depreciation"),
    QT_TRANSLATE_NOOP("Report", "--Net Farm Income"),
    QT_TRANSLATE_NOOP("Report", "Return to unpaid operator's labor,"),
    QT_TRANSLATE_NOOP("Report", "capital & management (ROLCM)"),
    QT_TRANSLATE_NOOP("Report", "Unpaid Family Labor"),
    QT_TRANSLATE_NOOP("Report", "ROLCM"),
    QT_TRANSLATE_NOOP("Report", "Return to operator's"),
    QT_TRANSLATE_NOOP("Report", "labor & management (ROLM)"),
    QT_TRANSLATE_NOOP("Report", "Possible Return"),
    QT_TRANSLATE_NOOP("Report", "on Equity"),
    QT_TRANSLATE_NOOP("Report", "ROLM"),
    QT_TRANSLATE_NOOP("Report", "wt, kg"),
    QT_TRANSLATE_NOOP("Report", "$/kg"),
    QT_TRANSLATE_NOOP("Report", "Kilograms"),
    QT_TRANSLATE_NOOP("Report", "Tonnes of"),
    QT_TRANSLATE_NOOP("Report", "size, ha"),
    QT_TRANSLATE_NOOP("Report", "Tonnes"),
    QT_TRANSLATE_NOOP("Report", "Tonnes of Hay Purchased:"),
    QT_TRANSLATE_NOOP("Report", "Tonnes of Hay Sold:"),
};

}  // namespace

// A linear search over the whole list on each call. Each const char* entry is compared through
// string_view, so it is the characters that are compared, not pointers. The match is exact and
// case-sensitive: "Total " with a trailing space, or "total", is not a report text.
bool isReportText(std::string_view text) {
    return std::find(kReportTexts.begin(), kReportTexts.end(), text) != kReportTexts.end();
}

// A listed text is translated first, so a listed text is never examined as a flock label.
std::string shownReportText(const std::string& text) {
    if (isReportText(text)) return translatedText(kReportTextContext, text.c_str());
    // The label's prefix, including its opening parenthesis and the single space before the
    // number.
    constexpr std::string_view kFlockStart = "(FlockID ";
    // What follows the prefix. min keeps substr's start within the text, so a text shorter than
    // the prefix yields an empty view instead of substr throwing out_of_range; such a text then
    // fails the starts_with test below.
    const std::string_view flock = std::string_view(text).substr(std::min(text.size(), kFlockStart.size()));
    // A flock label is the prefix, then one or more ASCII digits, then a closing parenthesis
    // ending the text. "(FlockID 3)" leaves "3)", whose size is 2 and whose only character before
    // ')' is a digit, so it is a label. "(FlockID )" leaves ")" of size 1 and is not; "(FlockID
    // 3a)" and "(FlockID -3)" fail the digit test; "(FlockID 007)" passes.
    const bool flockLabel = text.starts_with(kFlockStart) && flock.size() >= 2 && flock.ends_with(')') &&
                            std::all_of(flock.begin(), flock.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
    // Anything that is neither a listed text nor a flock label comes back as it was given.
    if (!flockLabel) return text;
    // The digits without the closing parenthesis fill %1, so "(FlockID 12)" passes "12" into the
    // translated pattern. The pattern is marked here and is not in kReportTexts, so isReportText
    // is false for it.
    return filledText(kReportTextContext, QT_TRANSLATE_NOOP("Report", "(FlockID %1)"),
                      {flock.substr(0, flock.size() - 1)});
}

}  // namespace tarnwick
