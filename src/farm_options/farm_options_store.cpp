/*
 * Loads the farm options dialog's data from the project database and writes it back. Loading
 * purges unnamed grid rows, then reads the general row and the three grid tables, turning stored
 * numbers into display texts; any failure shows a message and yields nothing. Saving first rereads
 * the stored data to refuse changes to locked options. It then updates, in one transaction, the
 * general row in kSaveOrder and each grid row by its ID, scaling typed numbers back to stored
 * whole values. Adding a grid row inserts its database row at once, unless the scenario fixes that
 * page.
 */
#include "farm_options/farm_options_store.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/translatable.h"
#include "farm_options/farm_option_fields.h"
#include "farm_options/option_locks.h"
#include "base/number_text.h"
#include "classroom/option_locks.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr std::array<OptionsGrid, 3> kGrids = {OptionsGrid::Pastures, OptionsGrid::Equipment, OptionsGrid::Expenses};

// The options written after FarmName, in the order of the save statement.
constexpr std::array<std::string_view, 55> kSaveOrder = {
    "DaysGrainmixFedBreeding", "DaysGrainmixFedLactating", "EweGrainMixBreeding", "EweGrainMixLactating",
    "FarmValue", "LandPercentageFinanced", "BuildingPercentageFinanced", "SheepPercentageFinanced",
    "EquipmentPercentageFinanced", "LandInterestRate", "BuildingInterestRate", "SheepInterestRate",
    "EquipmentInterestRate", "permanentFencingLength", "TemporaryFencingLength", "permanentFencingCost",
    "TemporaryFencingCost", "VeterinaryServices", "VeterinarySupplies", "LambingBuildingSize",
    "LambingBuildingCost", "FeedingBarnSize", "FeedingBarnCost", "StorageShedSize", "StorageShedCost",
    "HothouseLambsPrice", "IntermediateLambsPrice", "HeavyweightLambsPrice", "HotelLambsPrice", "LandTaxes",
    "BreedingRamValue", "BreedingEweValue", "CullRamPrice", "CullEwePrice", "DailyDDM", "GrainMixPerPoundGain",
    "PriceFleece", "HayPurchased", "PricePurchasedHay", "PriceSoldHay", "PricePurchasedGrain", "GrainDDM",
    "HiredLaborHours", "HiredLaborRate", "LivestockRegistrationCost", "MarketingCost", "ShearingCost",
    "CapitalRepairs", "PercentageEquityReturn", "FamilyLaborHours", "FamilyLaborRate", "LandDepreciation",
    "EquipmentDepreciation", "BuildingDepreciation", "LivestockRegistrationNum"};

void showError(Ui& ui, std::initializer_list<std::string_view> lines) { ui.message(joinLines(lines), Icon::Error); }

// The table name and the database's description fill the message, with an empty line between them.
void showOpeningError(Ui& ui, std::string_view table, const DbError& error) {
    const std::string first = "ERROR There has been an error opening the " + std::string(table) + " table.";
    showError(ui, {first, "", error.description()});
}

void showSaveError(Ui& ui, const DbError& error) {
    showError(ui, {QT_TRANSLATE_NOOP("Core", "There has been an error saving information to the database."),
                   QT_TRANSLATE_NOOP("Core", "You may need to clik on 'Reset Options...' from the 'Tools' menu"),
                   QT_TRANSLATE_NOOP("Core", "to reset these options to their default values."), "", error.description()});
}

// ---- loading

std::optional<FarmOptionsRecord> loadGeneral(Session& session) {
    try {
        const Recordset row = session.projectDb.OpenRecordset("SELECT * FROM FarmOptionsGeneral");
        // The recordset's current record becomes the record. A missing column or null value raises
        // DbError there, which is reported below as an opening error.
        if (row.RecordCount() > 0) return FarmOptionsRecord::fromRow(row);
        showError(session.ui, {QT_TRANSLATE_NOOP("Core", "ERROR: No records found in FarmOptionsGeneral table.")});
    } catch (const DbError& error) {
        showOpeningError(session.ui, "FarmOptionsGeneral", error);
    }
    return std::nullopt;
}

// Number cells divide by 10 to the power decimals, so a stored Hay of 150 becomes "1.5". A null
// row number becomes an empty cell, which rowNumberValue later reads as null.
std::string cellText(const Value& value, const GridColumn& column) {
    switch (column.kind) {
    case CellKind::Text: return value.toText();
    case CellKind::Number: return plainDecimalText(value.toDouble() / std::pow(10.0, column.decimals));
    default: return value.isNull() ? std::string() : plainDecimalText(value.toDouble());
    }
}

GridRows readGridRows(Recordset& rows, const OptionsGridSpec& spec) {
    GridRows grid;
    // Rewinds first; each record becomes one row with its cells in spec column order, the order
    // the cell index enums and gridRowValues rely on.
    for (rows.MoveFirst(); !rows.eof(); rows.MoveNext()) {
        std::vector<std::string> cells;
        for (const GridColumn& column : spec.columns) cells.push_back(cellText(rows[column.column], column));
        grid.push_back(std::move(cells));
    }
    return grid;
}

std::optional<GridRows> loadGrid(Session& session, OptionsGrid grid) {
    const OptionsGridSpec& spec = gridSpec(grid);
    try {
        Recordset rows = session.projectDb.OpenRecordset("SELECT * FROM " + std::string(spec.table));
        // An empty expense table gives an empty grid. An empty pasture or equipment table warns
        // and returns nothing, which makes loading fail.
        if (rows.RecordCount() > 0 || grid == OptionsGrid::Expenses) return readGridRows(rows, spec);
        const std::string first = "WARNING: No records found in " + std::string(spec.table) + " table.";
        session.ui.message(
            joinLines({first, QT_TRANSLATE_NOOP("Core", "This may cause Tarnwick to misbehave later."), "",
                       QT_TRANSLATE_NOOP("Core", "It is recommended that you run 'Reset Options...'"),
                       QT_TRANSLATE_NOOP("Core", "from the 'Tools' menu.")}),
            Icon::Warning);
    } catch (const DbError& error) {
        showOpeningError(session.ui, spec.table, error);
    }
    return std::nullopt;
}

// ---- saving

// A typed number in the stored units (shifted by decimals places), whole. The checks let only
// numbers through; should anything else arrive, it fails the save as the engine would.
Value storedNumber(std::string_view text, int decimals, bool roundToCentsFirst = false) {
    // Shifts the typed number by decimals places ("1.5" with 2 decimals becomes 150), then rounds
    // to a whole half to even in the default rounding mode.
    const std::optional<double> number = parseNumberTimesPowerOfTen(text, roundToCentsFirst ? 2 : decimals);
    if (!number) throw DbError("Type mismatch");
    double whole = std::nearbyint(*number);
    // For WholeFromCents the text is first taken in cents and rounded, then rounded to a whole:
    // "2.495" gives 249.5, then 250, then 2.5, then 2.
    if (roundToCentsFirst) whole = std::nearbyint(whole / 100);
    // Values beyond the 32-bit range throw, which fails the save like a database error.
    if (std::fabs(whole) > 2147483647.0) throw DbError("Overflow");
    return Value(static_cast<long long>(whole));
}

Value storedOption(const FarmOptionsForm& form, std::string_view column) {
    // Expects every column passed to have an OptionField.
    const OptionField& field = *findOptionField(column);
    return storedNumber(form.text(column), displayDecimals(field.scale), field.scale == FieldScale::WholeFromCents);
}

std::string generalUpdateStatement() {
    // Builds FarmName=? and then one assignment per kSaveOrder column, 56 placeholders in all.
    // There is no WHERE clause, so every row of the table is set.
    std::string sql = "UPDATE FarmOptionsGeneral SET FarmName=?";
    for (const std::string_view column : kSaveOrder) sql += ", " + std::string(column) + "=?";
    return sql;
}

void saveGeneral(Database& db, const FarmOptionsForm& form) {
    // Built once, because kSaveOrder is constant. The values are pushed in the same order, so each
    // placeholder gets its own option.
    static const std::string statement = generalUpdateStatement();
    std::vector<Value> values{Value(form.text(kFarmNameColumn))};
    for (const std::string_view column : kSaveOrder) values.push_back(storedOption(form, column));
    db.Execute(statement, values);
}

// "UPDATE <table> SET <name> = ?, ... WHERE (<id> = ?)", the columns in grid order.
std::string gridUpdateStatement(const OptionsGridSpec& spec) {
    // Every column except the row number becomes an assignment in grid order; the row number
    // becomes the WHERE test wherever it sits. For expenses: UPDATE UserExpenses SET
    // UserExpenseName = ?, UserExpenseCost = ? WHERE (UserExpenseID = ?).
    std::string assignments;
    std::string where;
    for (const GridColumn& column : spec.columns) {
        if (column.kind == CellKind::RowNumber) {
            where = " WHERE (" + std::string(column.column) + " = ?)";
            continue;
        }
        assignments += (assignments.empty() ? "" : ", ") + std::string(column.column) + " = ?";
    }
    return "UPDATE " + std::string(spec.table) + " SET " + assignments + where;
}

std::vector<Value> gridRowValues(const OptionsGridSpec& spec, const std::vector<std::string>& row) {
    std::vector<Value> values;
    // Cells are taken by column position, so a row needs a cell for each column. The row-number
    // cell is skipped here and appended last to match the WHERE placeholder.
    for (std::size_t i = 0; i < spec.columns.size(); ++i) {
        const GridColumn& column = spec.columns[i];
        if (column.kind == CellKind::Text) values.emplace_back(row[i]);
        if (column.kind == CellKind::Number) values.push_back(storedNumber(row[i], column.decimals));
    }
    // A non-numeric ID cell binds null, and an equality test with null matches no row, so that row
    // is not updated.
    values.push_back(rowNumberValue(row));
    return values;
}

void saveGrid(Database& db, const OptionsGridSpec& spec, const GridRows& rows) {
    const std::string statement = gridUpdateStatement(spec);
    for (const auto& row : rows) db.Execute(statement, gridRowValues(spec, row));
}

const GridRows& formRows(const FarmOptionsForm& form, OptionsGrid grid) {
    switch (grid) {
    case OptionsGrid::Pastures: return form.pastures;
    case OptionsGrid::Equipment: return form.equipment;
    default: return form.expenses;
    }
}

// Whether the form leaves alone every option the project's scenario fixes; when not, the person
// is told which one, and so when the stored options cannot be read to compare.
bool keepsLockedOptions(Session& session, const FarmOptionsForm& form) {
    // With no locked options nothing is reread and the save goes on.
    const std::vector<std::string> locked = lockedOptionsOf(session.projectDb);
    if (locked.empty()) return true;
    // Rereads the stored options to compare them with the form. A read failure has already shown
    // its message and refuses the save.
    std::optional<FarmOptionsRecord> general = loadGeneral(session);
    std::optional<GridRows> pastures = loadGrid(session, OptionsGrid::Pastures);
    std::optional<GridRows> equipment = loadGrid(session, OptionsGrid::Equipment);
    std::optional<GridRows> expenses = loadGrid(session, OptionsGrid::Expenses);
    if (!general || !pastures || !equipment || !expenses) return false;
    const FarmOptionsData stored{std::move(*general), std::move(*pastures), std::move(*equipment),
                                 std::move(*expenses)};
    const std::string problem = lockedChangeProblem(locked, stored, form);
    if (!problem.empty()) session.ui.message(problem, Icon::Warning);
    return problem.empty();
}

}  // namespace

void deleteUnnamedOptionRows(Database& db) {
    for (const OptionsGrid grid : kGrids) {
        const OptionsGridSpec& spec = gridSpec(grid);
        try {
            // Each table is purged on its own and a failure is swallowed, so one broken table does
            // not stop the others.
            db.Execute("DELETE * FROM " + std::string(spec.table) + " WHERE (IsNull(" + std::string(spec.nameColumn) +
                       "))");
        } catch (const DbError&) {
            // Left for the next opening; see the declaration.
        }
    }
}

std::optional<FarmOptionsData> loadFarmOptions(Session& session) {
    // Purging before reading keeps rows added in a cancelled dialog out of the grids.
    deleteUnnamedOptionRows(session.projectDb);
    // All four reads run even after one fails, so each failure shows its own message before
    // nothing is returned.
    std::optional<FarmOptionsRecord> general = loadGeneral(session);
    std::optional<GridRows> pastures = loadGrid(session, OptionsGrid::Pastures);
    std::optional<GridRows> equipment = loadGrid(session, OptionsGrid::Equipment);
    std::optional<GridRows> expenses = loadGrid(session, OptionsGrid::Expenses);
    if (!general || !pastures || !equipment || !expenses) return std::nullopt;
    return FarmOptionsData{std::move(*general), std::move(*pastures), std::move(*equipment), std::move(*expenses)};
}

bool saveFarmOptions(Session& session, const FarmOptionsForm& form) {
    Database& db = session.projectDb;
    try {
        // The lock check runs before the transaction opens. A DbError from that check, from a
        // typed number or from an UPDATE skips the commit and shows the save message.
        if (!keepsLockedOptions(session, form)) return false;
        Transaction transaction(db);
        saveGeneral(db, form);
        for (const OptionsGrid grid : kGrids) saveGrid(db, gridSpec(grid), formRows(form, grid));
        transaction.commit();
        return true;
    } catch (const DbError& error) {
        showSaveError(session.ui, error);
        return false;
    }
}

bool insertOptionsGridRow(Session& session, OptionsGrid grid, int number) {
    try {
        // A locked page refuses the insert with the scenario message. Errors reading the locks or
        // inserting show the save message.
        if (pageLocked(lockedOptionsOf(session.projectDb), pageOfGrid(grid))) {
            session.ui.message(scenarioFixesMessage(pageTitle(pageOfGrid(grid))), Icon::Warning);
            return false;
        }
        // The number binds the insert's only placeholder. newRowNumber gives such a number, for
        // example 5 for a grid of three data rows.
        session.projectDb.Execute(gridSpec(grid).insertStatement, {number});
        return true;
    } catch (const DbError& error) {
        showSaveError(session.ui, error);
        return false;
    }
}

}  // namespace tarnwick
