#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace tarnwick {

class DbError;
class Session;
class Ui;

// One sheep as an entry of a list of the Matings or Sell/Buy view. The text is what the list
// shows and sorts by; the sheep it stands for is kept beside it.
struct ListEntry {
    std::string text;
    std::int32_t sheepID = 0;
    int flockID = 0;
    std::string status;  // "A" or "L" in the Sell/Buy lists
};
using EntryList = std::vector<ListEntry>;

// Completes, from its row, an entry whose SheepID and FlockID are already read.
using EntryFill = std::function<void(const Recordset& row, ListEntry& entry)>;

// One entry per row of sql (with SheepID and FlockID columns), sorted as a list box sorts
// them. A database failure is shown and gives no entries.
EntryList readEntries(Session& session, std::string_view sql, Params params, const EntryFill& fill);

// The number of a column that may be null; nothing for null.
std::optional<int> optionalInt(const Value& value);

// Puts the entries in the order of a sorted list box: by their text.
void sortByText(EntryList& entries);

// The index at which an entry with this text sorts into entries already in order.
std::size_t sortedPosition(const EntryList& entries, std::string_view text);

// The entry that takes the focus in a list now count entries long, after removedAbove of the
// entries above the former focus were taken out: the same position moved up, or the last
// entry when that is past the end. -1 for an empty list or a list that had no focus.
int focusAfterRemoval(int focus, int removedAbove, int count);

// Tells the person that the project database refused an operation of a view, with the
// engine's own description of the failure.
void showViewDatabaseError(Ui& ui, const DbError& error);

}  // namespace tarnwick
