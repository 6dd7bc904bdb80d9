/*
 * Helpers the sheep lists share: reading entries from a query, keeping them in text order, finding
 * where a new entry sorts in, moving the focus after removals, and reporting database failures.
 * readEntries finishes with sortByText, and sortedPosition relies on that same order.
 */
#include "flock_views/view_lists.h"

#include <algorithm>

#include "base/translatable.h"
#include "base/ui.h"
#include "db/value.h"
#include "session/session.h"

namespace tarnwick {

EntryList readEntries(Session& session, std::string_view sql, Params params, const EntryFill& fill) {
    EntryList entries;
    try {
        Recordset rows = session.projectDb.OpenRecordset(sql, params);
        entries.reserve(static_cast<std::size_t>(rows.RecordCount()));
        for (rows.MoveFirst(); !rows.eof(); rows.MoveNext()) {
            ListEntry entry;
            entry.sheepID = rows["SheepID"].toInt();
            entry.flockID = rows["FlockID"].toInt();
            // fill runs after SheepID and FlockID are set, so it may read or overwrite them.
            fill(rows, entry);
            entries.push_back(std::move(entry));
        }
    } catch (const DbError& error) {
        showViewDatabaseError(session.ui, error);
        // Entries read before the failure are dropped, so a failed read gives an empty list rather
        // than a partial one.
        entries.clear();
    }
    sortByText(entries);
    return entries;
}

std::optional<int> optionalInt(const Value& value) {
    if (value.isNull()) return std::nullopt;
    return value.toInt();
}

void sortByText(EntryList& entries) {
    // The stable sort keeps entries of equal text in query order; texts compare byte by byte, with
    // no case folding.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ListEntry& a, const ListEntry& b) { return a.text < b.text; });
}

std::size_t sortedPosition(const EntryList& entries, std::string_view text) {
    // lower_bound gives the first place not before an equal text, so a new entry goes ahead of any
    // existing entry with the same text.
    const auto place = std::lower_bound(entries.begin(), entries.end(), text,
                                        [](const ListEntry& entry, std::string_view t) { return entry.text < t; });
    return static_cast<std::size_t>(place - entries.begin());
}

int focusAfterRemoval(int focus, int removedAbove, int count) {
    if (count <= 0 || focus < 0) return -1;
    // Example: focus 5, two removed above it, count 4 gives min(3, 3) = 3; with count 3 it gives
    // the last entry, 2.
    return std::min(focus - removedAbove, count - 1);
}

void showViewDatabaseError(Ui& ui, const DbError& error) {
    ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "The project database could not carry out this operation."), "",
                          error.description()}),
               Icon::Error);
}

}  // namespace tarnwick
