#pragma once
#include <optional>

#include "farm_options/farm_options_form.h"
#include "farm_options/farm_options_grids.h"
#include "farm_options/farm_options_record.h"

namespace tarnwick {

class Database;
class Session;

// What the farm options dialog shows when it opens.
struct FarmOptionsData {
    FarmOptionsRecord general;
    GridRows pastures;
    GridRows equipment;
    GridRows expenses;
};

// Deletes the pasture, equipment and expense rows without a name: those an "Add" button
// inserted in a dialog that was then cancelled. A failure is left to the next opening, whose
// loading reports a broken table.
void deleteUnnamedOptionRows(Database& db);

// Deletes the unnamed rows and reads the options row and the three grids. Nothing, after the
// messages, when the options row or a table cannot be read, or the pasture or equipment table
// is empty.
std::optional<FarmOptionsData> loadFarmOptions(Session& session);

// Writes every field and grid row as typed, numbers rounded half to even and scaled back to the
// stored units, texts as bound parameters. All or nothing: on a failure nothing is written and
// the save message is shown. A form that changes an option the project's scenario fixes is
// refused whole, saying which. False after a failure or refusal.
bool saveFarmOptions(Session& session, const FarmOptionsForm& form);

// Inserts the database row of a row an "Add" button added, with the given number. False, after
// the message, when the insert fails or the scenario fixes the grid's page.
bool insertOptionsGridRow(Session& session, OptionsGrid grid, int number);

}  // namespace tarnwick
