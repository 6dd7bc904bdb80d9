/*
 * Builds the ewe information grid and assigns one ram to a range of its rows. eweQuery turns the
 * window's check boxes into a SELECT over Ewes, and loadEweGrid runs it through the shared
 * sheep-grid loader, with writeEweRow filling each row from one ewe record and the current
 * simulation day. assignMate checks the selected rows, reads a ram's SheepID from an input box and
 * checks that he is alive and below the mate limit. assignMateToRows then rewrites each selected
 * ewe's MatedRamID and the rams' TotalMates counts in one transaction and reports what happened.
 */
#include "flock_views/ewe_info.h"

#include <charconv>

#include "base/translatable.h"
#include "genetics/flock_rules.h"
#include "base/numbers.h"
#include "genetics/traits.h"
#include "report/layout.h"
#include "session/session.h"
#include "sim/auto_mate.h"
#include "sim/disposal.h"

namespace tarnwick {
namespace {

// The positions in EweFilters::flocks that have a box; index 5 is left out, so that flag never
// reaches the query.
constexpr std::array<int, 6> kFlockBoxes = {0, 1, 2, 3, 4, 6};  // no box for Suffolk

// For every column but the three dates, the fourth field is the column's own position. Birthdate,
// Exitdate and LastLambed instead name the hidden columns 21, 22 and 23, which come last and have
// no title or width.
constexpr std::array<InfoColumn, 24> kColumns = {{
    {"SheepID", 900, true, 0},
    {"FlockID", 1300, true, 1},
    {"SireID", 700, true, 2},
    {"DamID", 700, true, 3},
    {"Status", 900, true, 4},
    {"Birthdate", 1000, true, 21},
    {"Exitdate", 1000, true, 22},
    {"Detectably Pregnant", 1800, true, 7},
    {"CurrentWeight", 1200, false, 8, true},
    {"MatedRamID", 1200, true, 9},
    {"LastLambed", 1000, false, 23},
    {"Lambings", 800, false, 11},
    {"Lambs", 600, false, 12},
    {"Lambings/Year", 1200, false, 13},
    {"Lambs/Year", 1000, false, 14},
    {"LitterSize", 1000, true, 15},
    {"BirthWeight", 1200, false, 16, true},
    {"Adj. 60 day Weight", 1500, false, 17, true},
    {"YearlingWeight", 1200, false, 18, true},
    {"MatureWeight", 1200, false, 19, true},
    {"FleeceWeight", 1200, false, 20, true},
    {"", 0, true, 21},
    {"", 0, true, 22},
    {"", 0, true, 23},
}};
constexpr auto kColumnsWithIndex = withIndexColumns(kColumns);

// Lambings or lambs per year of breeding life, which starts at 219 days of age.
void writePerYear(GridRow& row, int age, const Value& total) {
    // A ewe of 438 days or less shows "-Unknown", so the divisor is never below (439 - 219) / 365,
    // about 0.60 years. For example, 3 lambings at age 584 give 3 / (365 / 365) = 3.00.
    if (age < 439)
        row.text("-Unknown");
    else if (total.isNull())
        row.text("");
    else
        row.real(roundToDecimals(total.toDouble() / ((age - 219) / 365.0), 2));
}

// The cells must be written in the order of kColumns, since each call fills the next column.
// Off-farm ewes still get a placeholder in every column, so no row comes out short.
void writeEweRow(GridRow& row, const Recordset& ewe, int today) {
    const bool onFarm = isOnFarm(ewe);
    const int age = ageInDays(ewe, today);
    const Value& matedRam = ewe["MatedRamID"];
    const Value& lastLambed = ewe["LastLambed"];
    const std::string_view notOnFarm = "-Not on farm";
    writeIdentityCells(row, ewe);
    // For a ewe off the farm, both the pregnancy cell and the weight cell get the placeholder,
    // which keeps the later cells in their columns.
    if (onFarm)
        row.text(detectablyPregnant(ewe["MatingStatus"], ewe["NextLambing"], today) ? "True" : "False")
            .weight(ewe["currentWeight"]);
    else
        row.text(notOnFarm).text(notOnFarm);
    if (matedRam.isNull())
        row.text("-No Mate");
    else
        row.value(matedRam);
    if (lastLambed.isNull())
        row.text("-Never");
    else
        row.date(lastLambed);
    row.value(ewe["TotalBirths"]).value(ewe["TotalLambs"]);
    writePerYear(row, age, ewe["TotalBirths"]);
    writePerYear(row, age, ewe["TotalLambs"]);
    writeTraitAndDateKeyCells(row, ewe, age);
    // The hidden LastLambed sort key is the negated day, so that ascending order puts recent
    // lambings first: day 1200 gives -1200, which comes before day 900's -900. A ewe that never
    // lambed gets 0.
    row.integer(lastLambed.isNull() ? 0 : -lastLambed.toInt64());
}

// A whole number as a person types it, with spaces around it allowed; nothing for anything
// else, a decimal fraction or a number beyond the range of a SheepID included.
std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars does not accept a leading '+', so it is stripped here. A text that is only
    // spaces or only "+" is empty by the next check and gives nothing.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, out-of-range numbers and any trailing characters. For example, "12.5"
    // stops parsing at '.', so ptr falls short of the end and the text is refused.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::span<const InfoColumn> eweGridColumns() { return kColumns; }

// The conditions go to sheepGridQuery together with the flock boxes and the user's flock choices.
std::string eweQuery(const EweFilters& filters, int today) {
    std::vector<std::string> conditions;
    if (!filters.includeDeadSold) conditions.emplace_back(kOnFarmCondition);
    // Live ewes older than 438 days that never lambed or last lambed more than 365 days ago. For
    // today = 1000, that means Birthdate below 562 and LastLambed null or below 635.
    if (filters.notLambedInYear) {
        const std::string day = std::to_string(today);
        conditions.push_back(R"(((Status = "A") AND ()" + day + " - Birthdate > (219 + 219)) AND " +
                             "((IsNull(LastLambed)) OR (" + day + " - LastLambed > 365)))");
    }
    return sheepGridQuery("SELECT * FROM Ewes ", kFlockBoxes, filters.flocks, conditions);
}

std::optional<SheepGrid> loadEweGrid(Session& session, const EweFilters& filters, const IndexCells* index) {
    // The day is read once and captured by value, so every row's age and pregnancy are judged
    // against the same day.
    const int today = session.state.curDate;
    return loadSheepGrid(session, kEweKind, kColumns, kColumnsWithIndex, eweQuery(filters, today),
                         [today](GridRow& row, const Recordset& ewe) { writeEweRow(row, ewe, today); }, index);
}

void assignMate(Session& session, const SheepGrid& grid, const GridState& state, std::optional<RowRange> selection) {
    const std::optional<RowRange> rows = checkedRowRange(
        session.ui, kEweKind, grid, state, selection,
        joinLines({QT_TRANSLATE_NOOP("Core", "To select a mate for sheep you must click their SheepID (the"),
                   QT_TRANSLATE_NOOP("Core", "leftmost column) to select the entire record.")}));
    if (!rows) return;
    const std::string answer = session.ui.inputBox(mateInputPrompt(*rows));
    // Grouping separators are removed by the session's conventions before the strict whole-number
    // parse.
    const std::optional<std::int32_t> ramID = parseWholeNumber(session.conventions.withoutGrouping(answer));
    if (!ramID) {
        session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "The SheepID you entered is not a valid number,"),
                                      QT_TRANSLATE_NOOP("Core", "please enter a valid number for the SheepID.")}),
                           Icon::Warning);
        return;
    }
    try {
        // Only a live ram is accepted. The ID is bound as a parameter, so the typed text never
        // becomes part of the SQL.
        const Recordset ram = session.projectDb.OpenRecordset(
            R"(SELECT TotalMates FROM Rams WHERE ((Status = "A") AND (SheepID = ?)))", {*ramID});
        if (ram.RecordCount() == 0) {
            session.ui.message(
                coreMessage(QT_TRANSLATE_NOOP("Core", "ERROR: SheepID %1 not found."), {PadNumber(*ramID, 6)}),
                Icon::Warning);
            return;
        }
        const int mates = ram["TotalMates"].toInt();
        // Only a ram exactly at kMaxMates is refused here. A ram with some room left is accepted,
        // and assignMateToRows stops once he fills up.
        if (mates == kMaxMates) {
            session.ui.message(
                coreMessage(
                    QT_TRANSLATE_NOOP("Core", "Unfortunately ram %1 already has the maximum number of mates (40)."),
                    {PadNumber(*ramID, 6)}),
                Icon::Warning);
            return;
        }
        // The busy pointer lasts until the end of the try block, covering the whole update.
        BusyPointer busy(session.ui);
        assignMateToRows(session, grid, *ramID, mates, rows->first, rows->last);
        // Reached only when assignMateToRows returned without a DbError; a database failure goes
        // to the catch and sends no change notice.
        session.ui.notifyChanged(ProjectChange::Matings);
    } catch (const DbError& error) {
        showFlockChangeError(session.ui, error);
    }
}

std::string mateInputPrompt(RowRange rows) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "Please enter in the SheepID of the ram who you would wish\n"
                                         "to mated to all adult ewes in rows %1 to %2:\n"
                                         "(You do not need to include leading zeroes in the SheepID)"),
                       {std::to_string(rows.first), std::to_string(rows.last)});
}

// The loop stops at lastRow or as soon as mates reaches kMaxMates. Skipped rows do not use up any
// of the ram's room. All the updates share one transaction, and a DbError thrown before commit
// leaves it uncommitted and passes up to the caller.
void assignMateToRows(Session& session, const SheepGrid& grid, std::int32_t ramID, int ramMates, int firstRow,
                      int lastRow) {
    Database& db = session.projectDb;
    int mates = ramMates;
    int assigned = 0;
    int skipped = 0;
    int row = firstRow;
    Transaction transaction(db);
    for (; row <= lastRow && mates < kMaxMates; ++row) {
        // A row without a SheepID gets an empty recordset, which counts as skipped just like a ewe
        // that is not an active adult in Ewes.
        const std::optional<std::int32_t> eweID = sheepIDOfRow(grid, row);
        const Recordset ewe =
            eweID ? db.OpenRecordset(R"(SELECT MatedRamID FROM Ewes WHERE ((SheepID = ?) AND (Status = "A")))",
                                     {*eweID})
                  : Recordset();
        if (ewe.RecordCount() == 0) {
            ++skipped;
            continue;
        }
        // The ewe's previous ram loses one mate. If that ram is the same one, the local count also
        // drops by one and then rises again below, so re-assigning a ewe uses none of his room.
        if (const Value& oldMate = ewe["MatedRamID"]; !oldMate.isNull()) {
            decrementTotalMates(session, oldMate.toInt());
            if (oldMate.toInt() == ramID) --mates;
        }
        db.Execute(R"(UPDATE Ewes SET MatedRamID = ? WHERE ((SheepID = ?) AND (Status = "A")))", {ramID, *eweID});
        incrementTotalMates(session, ramID);
        ++mates;
        ++assigned;
    }
    transaction.commit();

    // Row now marks the first row not processed. For example, with rows 3 to 10 and a ram at 38
    // mates, rows 3 and 4 fill him, the loop ends with row 5, and the report says rows 3 to 4.
    const std::string ram = ZeroPad(ramID, 6);
    if (skipped > 0)
        session.ui.message(
            coreMessage(QT_TRANSLATE_NOOP("Core",
                                          "WARNING: %1 inelible ewes were selected.\n"
                                          "Ineligible ewes are ewe lambs, and ewes that have died or been sold.\n"
                                          "These sheep were skipped, other adult ewes were assigned to ram\n"
                                          "%2 successfully."),
                        {std::to_string(skipped), ram}),
            Icon::Warning);
    // True only when the mate limit ended the loop early; otherwise row has passed lastRow.
    if (row <= lastRow)
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                         "Not all of the selected ewes could be mated because the\n"
                                                         "ram has reached his the maximum number of mates (40).\n\n"
                                                         "Ewes in row %1 to %2 were assigned\nto ram %3 successfully."),
                                       {std::to_string(firstRow), std::to_string(row - 1), ram}),
                           Icon::Warning);
    // This summary always follows any warnings. It counts against every selected row, skipped ones
    // included.
    session.ui.message(
        coreMessage(QT_TRANSLATE_NOOP("Core", "%1 out of %2 adult ewes were\nassigned to ram %3 successfully."),
                    {std::to_string(assigned), std::to_string(lastRow - firstRow + 1), ram}));
}

std::string eweInfoTips() {
    return sheepInfoTips("You can select multiple ewes to sell or mate by clicking and");
}

}  // namespace tarnwick
