/*
 * Stores the cells of an information grid compactly: each cell is a kind tag plus 64 bits that
 * hold a whole number, the bits of a double, a day number or an index into a pool of distinct
 * texts, and its display text is made only when it is read. GridRow fills one appended row left to
 * right through the grid's private setters. Every read and sort goes through order_, which maps
 * each shown data row to a stored row, so sorting permutes that index and never moves cells.
 * GridState turns heading presses and clicks into the SortRequest that a caller passes to
 * sortRows.
 */
#include "flock_views/sheep_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "flock_views/cell_order.h"
#include "base/number_text.h"
#include "base/numbers.h"
#include "db/value.h"

namespace tarnwick {

GridRow& GridRow::text(std::string_view text) {
    // A write past the row's last column is dropped and does not advance next_; four text() calls
    // on a three-column row keep only the first three.
    if (next_ < end_) grid_.setText(next_++, text);
    return *this;
}

GridRow& GridRow::integer(std::int64_t value) {
    if (next_ < end_) grid_.setInteger(next_++, value);
    return *this;
}

GridRow& GridRow::real(double value) {
    if (next_ < end_) grid_.setReal(next_++, value);
    return *this;
}

GridRow& GridRow::day(int dayNumber) {
    if (next_ < end_) grid_.setDay(next_++, dayNumber);
    return *this;
}

GridRow& GridRow::fixed(double value, int decimals) {
    if (next_ < end_) grid_.setFixed(next_++, value, decimals);
    return *this;
}

GridRow& GridRow::figureText(std::string_view text) {
    // Only a number with one or two decimals becomes a fixed cell: "2.50" gives fixed(2.5, 2) and
    // shows "2.50", "-1.250" has three decimals and stays text, and "12" has no point and stays
    // text, though its pooled number still sorts it numerically.
    const std::size_t point = text.find('.');
    const std::optional<double> number = parseNumber(text);
    if (!number || point == std::string_view::npos || text.size() - point - 1 > 2) return this->text(text);
    return fixed(*number, static_cast<int>(text.size() - point - 1));
}

GridRow& GridRow::value(const Value& value) {
    // A value that is neither an integer nor a double goes through toText.
    if (value.isInteger()) return integer(value.toInt64());
    if (value.isDouble()) return real(value.toDouble());
    return text(value.toText());
}

GridRow& GridRow::whole(const Value& value) {
    if (value.isNull()) return text("");
    try {
        return integer(roundHalfEven(value.toDouble()));
    } catch (const NumberOverflow&) {
        // A figure too large for a whole number, or no number at all, is shown as stored.
        return text(value.toText());
    } catch (const DbError&) {
        return text(value.toText());
    }
}

GridRow& GridRow::weight(const Value& pounds) {
    // In non-metric units, or for null, the pounds go through whole() and are rounded to a whole
    // pound; in metric they are converted and shown with the unit's decimals.
    if (!grid_.units_.metric() || pounds.isNull()) return whole(pounds);
    try {
        return fixed(grid_.units_.weight(pounds.toDouble()), grid_.units_.weightDecimals(0));
    } catch (const DbError&) {
        // A stored value that cannot be read as a number is shown as its text.
        return text(pounds.toText());
    }
}

GridRow& GridRow::date(const Value& day) { return day.isNull() ? text("") : this->day(day.toInt()); }

SheepGrid::SheepGrid(std::span<const InfoColumn> columns, Units units, Conventions conventions)
    : columns_(columns), units_(units), conventions_(std::move(conventions)) {
    // The empty text is pooled first so that it holds index 0; appendRow zero-fills new cells,
    // which therefore read as empty text.
    pooled("");
}

std::string SheepGrid::heading(int column) const {
    const InfoColumn& shown = columns_[static_cast<std::size_t>(column)];
    std::string text(shown.heading);
    // Only weight columns gain a unit, and only in metric units.
    if (shown.weight && units_.metric()) text += " (" + units_.weightUnit() + ")";
    return text;
}

std::string SheepGrid::cell(int dataRow, int column) const {
    // dataRow counts from 1; order_ maps it to a stored row, so after a descending sort data row 1
    // reads whichever stored row sorted first.
    return textAt(at(static_cast<std::size_t>(order_[static_cast<std::size_t>(dataRow - 1)]), column), conventions_);
}

std::string SheepGrid::plainCell(int dataRow, int column) const {
    return textAt(at(static_cast<std::size_t>(order_[static_cast<std::size_t>(dataRow - 1)]), column), Conventions{});
}

void SheepGrid::addRow(const std::vector<std::string>& cells) {
    GridRow row = appendRow();
    // Texts beyond the column count are dropped, and missing ones leave their cells empty.
    for (const std::string& text : cells) row.text(text);
}

GridRow SheepGrid::appendRow() {
    const std::size_t first = kinds_.size();
    // The new stored row is the cell count divided by the column count: with 4 columns and 8 cells
    // it is row 2. It is appended to order_, so it shows last whatever the previous sort.
    order_.push_back(static_cast<std::int32_t>(first / columns_.size()));
    kinds_.resize(first + columns_.size(), Kind::Text);
    bits_.resize(first + columns_.size(), 0);  // pool entry 0: the empty text
    return GridRow(*this, first, first + columns_.size());
}

namespace {

// A decimal text with the decimal point of the conventions; no thousands are grouped, so that
// SheepIDs and figures read the same.
std::string withDecimalPoint(std::string text, const Conventions& conventions) {
    // Only the first point is replaced: "1.5" becomes "1,5" when the conventions use a comma.
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = conventions.decimalPoint;
    return text;
}

}  // namespace

std::string SheepGrid::textAt(std::size_t index, const Conventions& conventions) const {
    const std::uint64_t bits = bits_[index];
    switch (kinds_[index]) {
    case Kind::Integer: return std::to_string(std::bit_cast<std::int64_t>(bits));
    case Kind::Real: return withDecimalPoint(shortestText(std::bit_cast<double>(bits)), conventions);
    case Kind::OneDecimal: return withDecimalPoint(fixedText(std::bit_cast<double>(bits), 1), conventions);
    case Kind::TwoDecimals: return withDecimalPoint(fixedText(std::bit_cast<double>(bits), 2), conventions);
    // The day number is written through the conventions, so cell and plainCell can show the same
    // day differently.
    case Kind::Day: return conventions.date(static_cast<int>(std::bit_cast<std::int64_t>(bits)));
    case Kind::Text: break;
    }
    return pool_[bits].text;
}

std::optional<double> SheepGrid::numberAt(std::size_t index) const {
    const std::uint64_t bits = bits_[index];
    switch (kinds_[index]) {
    case Kind::Integer: return static_cast<double>(std::bit_cast<std::int64_t>(bits));
    case Kind::Real:
    case Kind::OneDecimal:
    case Kind::TwoDecimals: return std::bit_cast<double>(bits);
    // A day never counts as a number, so a date column sorts by its displayed text.
    case Kind::Day: return std::nullopt;
    case Kind::Text: break;
    }
    // A text cell uses the number parsed when the text was pooled, so "12" and "3" sort by value.
    return pool_[bits].number;
}

std::uint32_t SheepGrid::pooled(std::string_view text) {
    // The transparent hash looks up a string_view without building a string; a new text is parsed
    // and stored once.
    if (const auto found = poolIndex_.find(text); found != poolIndex_.end()) return found->second;
    const auto index = static_cast<std::uint32_t>(pool_.size());
    pool_.push_back({std::string(text), parseNumber(text)});
    poolIndex_.emplace(std::string(text), index);
    return index;
}

void SheepGrid::setText(std::size_t index, std::string_view text) {
    kinds_[index] = Kind::Text;
    bits_[index] = pooled(text);
}

void SheepGrid::setInteger(std::size_t index, std::int64_t value) {
    kinds_[index] = Kind::Integer;
    bits_[index] = std::bit_cast<std::uint64_t>(value);
}

// Infinities and NaN read as text, as their texts "inf" and "nan" do.
void SheepGrid::setReal(std::size_t index, double value) {
    if (!std::isfinite(value)) return setText(index, shortestText(value));
    kinds_[index] = Kind::Real;
    bits_[index] = std::bit_cast<std::uint64_t>(value);
}

void SheepGrid::setFixed(std::size_t index, double value, int decimals) {
    if (!std::isfinite(value)) return setText(index, shortestText(value));
    // Any decimals other than 1 are stored as TwoDecimals.
    kinds_[index] = decimals == 1 ? Kind::OneDecimal : Kind::TwoDecimals;
    bits_[index] = std::bit_cast<std::uint64_t>(value);
}

void SheepGrid::setDay(std::size_t index, int dayNumber) {
    kinds_[index] = Kind::Day;
    // The day number is widened to 64 bits, and textAt narrows it back to int.
    bits_[index] = std::bit_cast<std::uint64_t>(static_cast<std::int64_t>(dayNumber));
}

void SheepGrid::sortRows(int keyColumn, bool ascending) {
    // Cells are read by stored row, not by order_, so numbers and texts are indexed by the stored
    // row numbers that order_ holds.
    const std::size_t stored = kinds_.size() / columns_.size();
    std::vector<std::optional<double>> numbers(stored);
    bool allNumbers = true;
    for (std::size_t row = 0; row < stored; ++row) {
        numbers[row] = numberAt(at(row, keyColumn));
        allNumbers = allNumbers && numbers[row].has_value();
    }
    std::vector<std::string> texts;  // needed only where a cell is no number
    if (!allNumbers) {
        texts.reserve(stored);
        for (std::size_t row = 0; row < stored; ++row) texts.push_back(textAt(at(row, keyColumn), conventions_));
    }
    const auto key = [&](std::int32_t row) {
        const auto index = static_cast<std::size_t>(row);
        return CellKey{numbers[index], allNumbers ? std::string_view() : std::string_view(texts[index])};
    };
    // stable_sort starts from the current order, and a descending sort swaps the arguments instead
    // of negating the result, so rows with equal keys keep their present order both ways.
    std::stable_sort(order_.begin(), order_.end(), [&](std::int32_t a, std::int32_t b) {
        return ascending ? cellBefore(key(a), key(b)) : cellBefore(key(b), key(a));
    });
}

std::optional<SortRequest> GridState::clickHeading(int column, const SheepGrid& grid) {
    // pressCell clears colDown, so a click that follows a press on a data cell sorts nothing.
    if (!colDown) return std::nullopt;
    const int sorted = rowDown ? 0 : column;
    const bool firstOrder = grid.column(sorted).ascendingFirst;
    bool ascending = firstOrder;
    // Clicks on one heading alternate: the first sorts in its ascendingFirst order and records the
    // column, the second reverses it and sets -1, and the third matches no column and sorts in the
    // first order again.
    if (sorted == lastSortedCol) {
        lastSortedCol = -1;
        ascending = !firstOrder;
    } else {
        lastSortedCol = sorted;
    }
    // The key column comes from the column's definition, so a shown column can be ordered by a
    // hidden key column.
    return SortRequest{sorted, grid.column(sorted).keyColumn, ascending};
}

}  // namespace tarnwick
