/*
 * Tests that removing an entry from a SheepList leaves a sensible current row and a single
 * selection, and that an inserted entry sorts into place. Changes made by the program must not
 * emit currentEntryChanged.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ui/SheepList.h"

namespace tarnwick {
namespace {

EntryList entries(int count) {
    EntryList made;
    // Entry i gets sheep ID i and text ending in i, so entries sort in ID order.
    for (int i = 0; i < count; ++i) made.push_back({"Ewe 01-00000" + std::to_string(i), i, 1, "A"});
    return made;
}

TEST(RemoveListEntry, KeepsASensibleCurrentEntry) {
    struct Case {
        const char* what;
        int count;
        int current;
        int removed;
        int currentAfter;  // -1: none
        int firstAfter;    // the sheep of the first entry left, -1 for an empty list
    };
    // Removing below the current row keeps its index, and removing above shifts it up by one.
    // Removing the current entry keeps its index, except on the last row, where it moves to the
    // new last row. An only entry leaves none, shown as -1.
    for (const Case& c : {Case{"an entry below the current one", 4, 1, 3, 1, 0},
                          Case{"an entry above the current one", 4, 2, 0, 1, 1},
                          Case{"the current entry, not the last", 4, 1, 1, 1, 0},
                          Case{"the current entry, the last", 4, 3, 3, 2, 0},
                          Case{"the only entry", 1, 0, 0, -1, -1}}) {
        SCOPED_TRACE(c.what);
        SheepList list(QAbstractItemView::ExtendedSelection, nullptr);
        list.setEntries(entries(c.count));
        list.setCurrentRow(c.current);
        // The current sheep is remembered so the test can check it stays current when another
        // entry is removed.
        const int currentSheep = list.entryAt(c.current).sheepID;

        removeListEntry(list, c.removed);
        EXPECT_EQ(list.count(), c.count - 1);
        EXPECT_EQ(list.currentRow(), c.currentAfter);
        if (c.currentAfter >= 0) {
            EXPECT_EQ(list.selectedRows(), std::vector<int>{c.currentAfter});
            if (c.removed != c.current) {
                EXPECT_EQ(list.currentEntry()->sheepID, currentSheep);
            }
        } else {
            EXPECT_TRUE(list.selectedRows().empty());
        }
        if (c.firstAfter >= 0) {
            EXPECT_EQ(list.entryAt(0).sheepID, c.firstAfter);
        }
    }
}

TEST(SheepList, InsertedEntrySortsIntoPlaceAndProgramChangesAreNotReportedAsClicks) {
    SheepList list(QAbstractItemView::ExtendedSelection, nullptr);
    QSignalSpy moved(&list, &SheepList::currentEntryChanged);
    list.setEntries({{"Ewe 01-000002", 2, 1, {}}, {"Ewe 02-000001", 1, 2, {}}});
    list.setCurrentRow(1);
    // By text, the new entry sorts between the two, into row 1, and the current sheep 1 moves down
    // to row 2.
    list.insertSorted({"Ewe 01-000009", 9, 1, {}});
    EXPECT_EQ(list.textAt(1), "Ewe 01-000009");
    EXPECT_EQ(list.currentEntry()->sheepID, 1);
    // Removing the current row 2 makes sheep 9 current, and no signal is emitted because the
    // program made the change.
    removeListEntry(list, 2);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(list.currentEntry()->sheepID, 9);
}

}  // namespace
}  // namespace tarnwick
