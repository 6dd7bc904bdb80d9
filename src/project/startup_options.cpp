/*
 * Checks and stores the new-project options. The typed year and flock counts lose their thousands
 * separators and are checked in a fixed cell order. Only when every check passes are they written
 * into the project state. parseTypedNumber reads numbers for both the check and the store, so
 * store can dereference its results without testing them.
 */
#include "project/startup_options.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "base/day_number.h"
#include "base/numbers.h"
#include "base/translatable.h"
#include "base/ui.h"
#include "session/project_state.h"

namespace tarnwick {
namespace {

// The row whose only offered cell is column 1.
constexpr int kSuffolkRow = 6;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr int kLargestFlock = 1000;

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Rows 1 to 5 in all four columns, then Suffolk's rams: the order "OK" tests the cells in.
template <typename Visit>
bool forEachTestedCell(Visit visit) {
    // The unoffered cells of row 6 hold "---", which parseTypedNumber rejects, so they are never
    // visited.
    for (int row = 1; row <= kSuffolkRow - 1; ++row)
        for (int column = 1; column <= StartupOptions::kCountColumns; ++column)
            if (!visit(row, column)) return false;
    // A visit returning false stops the walk and makes the whole call return false.
    return visit(kSuffolkRow, 1);
}

}  // namespace

std::optional<double> parseTypedNumber(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    // A single leading '+' is dropped before from_chars reads the text; a '+' later on passes the
    // character filter, so "1e+3" reads as 1000.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return std::nullopt;
    // from_chars would also take "inf" and "nan", which no one types as a count.
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(text.data() + begin, text.data() + end, value);
    // The whole trimmed text must be read: "1.2.3" stops after "1.2", so the end-pointer test
    // rejects it.
    if (result.ec != std::errc{} || result.ptr != text.data() + end || !std::isfinite(value)) return std::nullopt;
    return value;
}

StartupOptions::StartupOptions(Ui& ui, ProjectState& state, std::array<std::string, kFlockRows> flockNames,
                               Conventions conventions)
    : ui_(ui), state_(state), flockNames_(std::move(flockNames)), conventions_(std::move(conventions)) {}

StartupOptions::Entry StartupOptions::initialEntry() const {
    Entry entry;
    entry.yearText = std::to_string(calendarDate(state_.startDate).year);
    for (int row = 1; row <= kFlockRows; ++row)
        for (int column = 1; column <= kCountColumns; ++column)
            entry.cell(row, column) = cellOffered(row, column)
                                          ? std::to_string(state_.startFlockSizes[column - 1][row - 1])
                                          : kNotOffered;
    entry.openTutorial = state_.openTutorial;
    return entry;
}

bool StartupOptions::cellOffered(int row, int column) { return row != kSuffolkRow || column == 1; }

std::string StartupOptions::typedCellText(int row, int column, const std::string& typed) {
    return cellOffered(row, column) ? typed : kNotOffered;
}

std::optional<std::string> StartupOptions::problemWith(const Entry& entry) {
    const std::optional<double> year = parseTypedNumber(entry.yearText);
    if (!year) return coreMessage(QT_TRANSLATE_NOOP("Core", "The start year must be a valid number"));
    // The bounds apply before any rounding: 1899.6 fails although it is close to 1900, while
    // 2100.0 passes.
    if (*year < kFirstYear || *year > kLastYear) return coreMessage(QT_TRANSLATE_NOOP("Core", "The start year must be between 1900 and 2100"));

    std::optional<std::string> problem;
    // Only the first failing cell is reported: once problem is set the lambda returns false, which
    // ends forEachTestedCell.
    forEachTestedCell([&](int row, int column) {
        const std::optional<double> count = parseTypedNumber(entry.cell(row, column));
        if (!count)
            problem = coreMessage(QT_TRANSLATE_NOOP("Core", "You have a non-numeric answer in row %1, col %2"),
                                  {std::to_string(row), std::to_string(column)});
        else if (*count < 0 || *count > kLargestFlock)
            problem = coreMessage(QT_TRANSLATE_NOOP("Core", "The size of each flock must start between 0 and 1000 sheeps."));
        return !problem;
    });
    return problem;
}

bool StartupOptions::pressOk(const Entry& typed) {
    Entry entry = typed;
    // Separators are removed before checking, so under a comma grouping convention "1,000" passes
    // as 1000.
    entry.yearText = conventions_.withoutGrouping(entry.yearText);
    for (auto& row : entry.cells)
        for (std::string& cell : row) cell = conventions_.withoutGrouping(cell);
    // On a problem nothing is stored and closed_ stays false, so the window stays open.
    if (const auto problem = problemWith(entry)) {
        ui_.message(*problem, Icon::Warning);
        return false;
    }
    store(entry);
    closed_ = true;
    return true;
}

void StartupOptions::store(const Entry& entry) {
    for (int row = 1; row <= kFlockRows; ++row)
        for (int column = 1; column <= kCountColumns; ++column)
            state_.startFlockSizes[column - 1][row - 1] =
                cellOffered(row, column) ? static_cast<int>(roundHalfEven(*parseTypedNumber(entry.cell(row, column))))
                                         : 0;
    // These dereferences rely on pressOk having passed this same entry through problemWith first.
    const int year = static_cast<int>(roundHalfEven(*parseTypedNumber(entry.yearText)));
    // The start date is always 1 January of the chosen year.
    state_.startDate = dayNumber(year, 1, 1);
    state_.openTutorial = entry.openTutorial;
}

}  // namespace tarnwick
