/*
 * Provides the shared work of the sheep information views: filling grid rows from a sheep record,
 * building a flock-filtered query, loading a grid from the project database and selling selected
 * rows. loadSheepGrid runs the query and appends one GridRow per record through the caller's
 * RowBuilder, which withIndexCells can wrap so that two index figures follow its cells. Selling
 * runs sellGridRows, then checkedRowRange, then a yes/no question, then sellRows, which reads each
 * sheep's ID and status back from the grid's cell text and disposes of the sheep in one
 * transaction. Failures are shown through Ui messages and returned as nullopt.
 */
#include "flock_views/sheep_info_common.h"

#include <charconv>

#include "base/translatable.h"
#include "genetics/flock_rules.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "flock_views/sell_buy.h"
#include "session/session.h"
#include "sim/disposal.h"

namespace tarnwick {

namespace {

// The warning for a selection that is not whole rows, when selling.
std::string sellWholeRowWarning() {
    return joinLines({QT_TRANSLATE_NOOP("Core", "To sell sheep you must click their SheepID (the leftmost"),
                      QT_TRANSLATE_NOOP("Core", "column) to select the entire record.")});
}

// The weight once the sheep is minAge days old, else "-Unknown".
void writeWeightFromAge(GridRow& row, int age, int minAge, const Value& pounds) {
    // With minAge 365, a sheep aged 400 days shows its weight, while with 420 it shows "-Unknown".
    if (age < minAge)
        row.text("-Unknown");
    else
        row.weight(pounds);
}

// A null day is written as 0; an integer cell sorts by value, unlike a date cell, which sorts by
// its text.
void writeDayNumber(GridRow& row, const Value& day) { row.integer(day.isNull() ? 0 : day.toInt()); }

}  // namespace

void writeIdentityCells(GridRow& row, const Recordset& sheep) {
    const Value& exitDate = sheep["Exitdate"];
    // Cells go left to right, so these calls must follow the order of the grid's columns;
    // sheepIDOfRow and statusLetterOfRow read fixed columns back.
    row.value(sheep["SheepID"]).text(cells::flock(sheep["FlockID"]));
    row.value(sheep["SireID"]).value(sheep["DamID"]).text(cells::status(sheep["Status"]));
    row.date(sheep["Birthdate"]);
    if (exitDate.isNull())
        row.text("-Still on farm");
    else
        row.date(exitDate);
}

void writeTraitAndDateKeyCells(GridRow& row, const Recordset& sheep, int age) {
    row.value(sheep["LitterSize"]).weight(sheep["pheBirthWeight"]);
    if (sheep["SixtyDayWeight"].isNull())
        row.text("-Unknown");
    else
        row.weight(sheep["SixtyDayWeight"]);
    // Yearling and fleece weights appear from 365 days of age and mature weight from 420; a
    // sixty-day weight shows whenever it is recorded.
    writeWeightFromAge(row, age, 365, sheep["pheYearlingWeight"]);
    writeWeightFromAge(row, age, 420, sheep["pheMatureWeight"]);
    writeWeightFromAge(row, age, 365, sheep["pheFleeceWeight"]);
    // Birth and exit days are written again as plain day numbers after the trait cells.
    writeDayNumber(row, sheep["Birthdate"]);
    writeDayNumber(row, sheep["Exitdate"]);
}

std::string sheepGridQuery(std::string select, std::span<const int> flockBoxes, std::span<const bool> ticked,
                           std::span<const std::string> conditions) {
    // With flockBoxes {0, 1, 2}, only 0 and 2 ticked and one condition c, the select gains " WHERE
    // (((FlockID = 1) OR (FlockID = 3)) AND c)"; with no box ticked it gains " WHERE (c)"; with
    // neither boxes nor conditions it is unchanged.
    std::string sql = std::move(select);
    bool partAppended = false;
    for (const int box : flockBoxes) {
        // ticked is indexed by the box value, so it must be longer than every box index; box i
        // stands for flock i + 1.
        if (!ticked[box]) continue;
        sql += partAppended ? " OR " : " WHERE ((";
        sql += "(FlockID = " + std::to_string(box + 1) + ")";
        partAppended = true;
    }
    if (partAppended) sql += ")";
    for (const std::string& condition : conditions) {
        sql += partAppended ? " AND " : " WHERE (";
        sql += condition;
        partAppended = true;
    }
    if (partAppended) sql += ")";
    return sql;
}

std::string sheepInfoTips(std::string_view selectLine) {
    return joinLines({QT_TRANSLATE_NOOP("Core", "Clicking on a column heading will make the grid sort by that column,"),
                      QT_TRANSLATE_NOOP("Core", "clicking again will sort in reverse order."), "",
                      QT_TRANSLATE_NOOP("Core", "Resizing the form can be helpful if you want to look at this"),
                      QT_TRANSLATE_NOOP("Core", "information while running the project."), "", selectLine,
                      QT_TRANSLATE_NOOP("Core", "dragging vertically on the SheepID column (the leftmost column)."), "",
                      QT_TRANSLATE_NOOP("Core", "This means that you can implement a genetic selection program by"),
                      QT_TRANSLATE_NOOP("Core", "sorting the sheep, and then performing actions on groups of sheep"),
                      QT_TRANSLATE_NOOP("Core", "that have traits that you are interested in.")});
}

bool isOnFarm(const Recordset& sheep) {
    // Only the statuses "A" and "L" count as on the farm.
    const std::string status = sheep["Status"].toText();
    return status == "A" || status == "L";
}

int ageInDays(const Recordset& sheep, int today) {
    const Value& exitDate = sheep["Exitdate"];
    // Age runs to today while the sheep is on the farm or has no exit date, otherwise to its exit
    // date: born on day 100 and sold on day 350, it is 250 days old. No birthdate gives 0.
    const int referenceDay = isOnFarm(sheep) || exitDate.isNull() ? today : exitDate.toInt();
    const Value& birthdate = sheep["Birthdate"];
    return birthdate.isNull() ? 0 : referenceDay - birthdate.toInt();
}

std::optional<SheepGrid> loadSheepGrid(Session& session, const SheepKind& kind, std::span<const InfoColumn> columns,
                                       const std::string& sql, const RowBuilder& fillRow) {
    SheepGrid grid(columns, session.units(), session.conventions);
    try {
        // One Recordset is reused, holding each row in turn while fillRow reads it.
        Recordset sheep;
        session.projectDb.forEachRow(sql, {}, [&](const RowView& current) {
            sheep.holdRow(current);
            GridRow row = grid.appendRow();
            fillRow(row, sheep);
        });
    } catch (const DbError& error) {
        const std::string table(kind.table);
        session.ui.message(
            coreMessage(QT_TRANSLATE_NOOP("Core", "ERROR There has been an error opening the %1 table.\n\n%2"),
                        {table, error.description()}),
            Icon::Error);
        return std::nullopt;
    }
    // With no rows, a single "--" row carries the kind's emptyGrid text in the SheepID column;
    // checkedRowRange recognises that text as no sheep to select.
    if (grid.rowCount() == 0) {
        std::vector<std::string> filler(columns.size(), "--");
        filler[kSheepIDColumn] = std::string(kind.emptyGrid);
        grid.addRow(filler);
    }
    return grid;
}

std::optional<SheepGrid> loadSheepGrid(Session& session, const SheepKind& kind, std::span<const InfoColumn> columns,
                                       std::span<const InfoColumn> columnsWithIndex, const std::string& sql,
                                       RowBuilder fillRow, const IndexCells* index) {
    // The index picks the column set with the two extra index columns, matching the two cells that
    // withIndexCells appends.
    return loadSheepGrid(session, kind, index ? columnsWithIndex : columns, sql,
                         withIndexCells(std::move(fillRow), index));
}

RowBuilder withIndexCells(RowBuilder fillRow, const IndexCells* index) {
    if (!index) return fillRow;
    // The index cells are copied into the closure, so the pointer is needed only during this call.
    return [fillRow = std::move(fillRow), cells = *index](GridRow& row, const Recordset& sheep) {
        fillRow(row, sheep);
        const std::array<std::string, 2> extra = cells(sheep["SheepID"].toInt());
        row.figureText(extra[0]).figureText(extra[1]);
    };
}

std::optional<std::int32_t> sheepIDOfRow(const SheepGrid& grid, int dataRow) {
    // The ID is read back from the displayed text; a whole number is written without grouping, so
    // the displayed text can be parsed.
    const std::string text = grid.cell(dataRow, kSheepIDColumn);
    std::int32_t id = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must parse as a number: "--" or any trailing character gives no ID.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return id;
}

char statusLetterOfRow(const SheepGrid& grid, int dataRow) {
    const std::string text = grid.cell(dataRow, kStatusColumn);
    // An empty status cell gives '\0', which maps to no exit status.
    return text.empty() ? '\0' : text.front();
}

std::optional<RowRange> checkedRowRange(Ui& ui, const SheepKind& kind, const SheepGrid& grid, const GridState& state,
                                        std::optional<RowRange> selection, const std::string& wholeRowWarning) {
    if (grid.cell(1, kSheepIDColumn) == kind.emptyGrid) {
        ui.message(coreMessage(kind.noneToSelect));
        return std::nullopt;
    }
    // A selection counts only after a press on the SheepID column (rowDown).
    if (!state.rowDown || !selection) {
        ui.message(wholeRowWarning, Icon::Warning);
        return std::nullopt;
    }
    return selection;
}

std::optional<SaleCount> sellRows(Session& session, const SheepGrid& grid, RowRange rows, int sex,
                                  const ExitStatusOf& exitStatusOf) {
    BusyPointer busy(session.ui);
    // All selected rows are counted first; a row with no ID, no exit status or a failed
    // DisposeSheep adds to skipped.
    SaleCount count{rows.count(), 0};
    try {
        Transaction transaction(session.projectDb);
        for (int row = rows.first; row <= rows.last; ++row) {
            const std::optional<std::int32_t> id = sheepIDOfRow(grid, row);
            const std::optional<std::string_view> exitStatus =
                id ? exitStatusOf(statusLetterOfRow(grid, row), *id) : std::nullopt;
            if (!exitStatus || !DisposeSheep(session, *id, sex, session.state.curDate, *exitStatus)) ++count.skipped;
        }
        // The commit runs only after every row; a DbError skips it and returns nullopt, so neither
        // a summary nor a change notice follows.
        transaction.commit();
    } catch (const DbError& error) {
        showFlockChangeError(session.ui, error);
        return std::nullopt;
    }
    session.ui.notifyChanged(ProjectChange::Sheep);
    return count;
}

std::optional<SaleCount> sellGridRows(Session& session, const SheepKind& kind, const SheepGrid& grid,
                                      const GridState& state, std::optional<RowRange> selection) {
    const std::optional<RowRange> rows =
        checkedRowRange(session.ui, kind, grid, state, selection, sellWholeRowWarning());
    if (!rows) return std::nullopt;
    const std::string question =
        coreMessage(kind.saleQuestion, {std::to_string(rows->first), std::to_string(rows->last)});
    if (session.ui.message(question, Icon::None, Buttons::YesNo) != Answer::Yes) return std::nullopt;

    // The date is read once, so every pregnancy check in this sale uses the same day.
    const int today = session.state.curDate;
    return sellRows(session, grid, *rows, kind.sex,
                    [&](char letter, std::int32_t id) -> std::optional<std::string_view> {
                        // An adult ewe that is detectably pregnant gets no exit status and is
                        // counted as skipped instead of sold.
                        if (letter == 'A' && kind.sex == kSexEwe && isDetectablyPregnant(session, id, today))
                            return std::nullopt;
                        return exitStatusOfSale(std::string_view(&letter, 1));
                    });
}

void showSaleSummary(Ui& ui, const SheepKind& kind, const SaleCount& sale) {
    // The warning shows only when some rows were skipped; the summary always follows.
    if (sale.skipped > 0)
        ui.message(coreMessage(kind.ineligibleWarning, {std::to_string(sale.skipped)}), Icon::Warning);
    ui.message(coreMessage(kind.saleSummary, {std::to_string(sale.sold()), std::to_string(sale.selected)}));
}

void showFlockChangeError(Ui& ui, const DbError& error) {
    ui.message(
        coreMessage(QT_TRANSLATE_NOOP("Core", "There has been an error saving information to the database.\n\n%1"),
                    {error.description()}),
        Icon::Error);
}

}  // namespace tarnwick
