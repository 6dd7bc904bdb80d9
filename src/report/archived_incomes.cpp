/*
 * Reads back the net farm income that an archived report text states. netFarmIncomeOfReport scans
 * the text line by line for the first line long enough that starts with the label, then parses the
 * fixed-width amount field after it with dollarsOf. readArchivedIncomes applies this to every
 * archive row with a date and orders the results by date.
 */
#include "report/archived_incomes.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "db/database.h"

namespace tarnwick {
namespace {

constexpr std::string_view kIncomeLabel = "--Net Farm Income";
constexpr std::size_t kLabelWidth = 20;  // the amount follows the label padded to this width
// The amount field is 12 characters wide, starting at column 20.
constexpr std::size_t kAmountWidth = 12;

// Spaces, dollar signs and commas are skipped as formatting, and one minus is allowed before the
// first digit. For example, "  -$1,234" gives -1234. Any other character, such as a decimal point
// or a second minus, gives none.
std::optional<std::int64_t> dollarsOf(std::string_view field) {
    std::string digits;
    bool negative = false;
    for (const char c : field) {
        if (c == '-' && digits.empty() && !negative)
            negative = true;
        else if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ' ' && c != '$' && c != ',')
            return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // No digits at all, or more digits than fit in int64 (from_chars reports out of range), gives
    // none.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<std::int64_t> netFarmIncomeOfReport(std::string_view reportText) {
    std::size_t start = 0;
    while (start < reportText.size()) {
        std::size_t end = reportText.find('\n', start);
        if (end == std::string_view::npos) end = reportText.size();
        const std::string_view line = reportText.substr(start, end - start);
        // A line holding only the label, with nothing past column 20, does not match, and the scan
        // goes on to later lines.
        if (line.starts_with(kIncomeLabel) && line.size() > kLabelWidth)
            return dollarsOf(line.substr(kLabelWidth, kAmountWidth));
        start = end + 1;
    }
    return std::nullopt;
}

std::vector<ArchivedIncome> readArchivedIncomes(Database& db) {
    std::vector<ArchivedIncome> incomes;
    for (Recordset reports = db.OpenRecordset("SELECT ReportDate, ReportText FROM ReportArchive"); !reports.eof();
         reports.MoveNext()) {
        const Value& date = reports["ReportDate"];
        // Rows without a date are left out entirely, not listed with a missing figure.
        if (date.isNull()) continue;
        incomes.push_back({date.toInt(), netFarmIncomeOfReport(reports["ReportText"].toText())});
    }
    // stable_sort keeps the database's order among reports of the same date.
    std::stable_sort(incomes.begin(), incomes.end(),
                     [](const ArchivedIncome& a, const ArchivedIncome& b) { return a.reportDate < b.reportDate; });
    return incomes;
}

}  // namespace tarnwick
