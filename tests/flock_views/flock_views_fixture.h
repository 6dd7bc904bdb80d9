#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flock_views/view_lists.h"
#include "sim/sim_fixture.h"

namespace tarnwick::testing {

// A farm for the Matings and Sell/Buy views: the default project on 1 January 2002, with the
// sheep each test adds.
class FlockViewsTest : public SimTest {
protected:
    // Every ram on the farm has exactly as many mates as there are ewes on the farm assigned
    // to him. (A ewe that left keeps her MatedRamID, but her ram no longer counts her; a ram
    // that left keeps his count.)
    void expectMateCountsExact() {
        Recordset wrong = session.projectDb.OpenRecordset(
            "SELECT SheepID, TotalMates, (SELECT Count(*) FROM Ewes WHERE Ewes.MatedRamID = Rams.SheepID AND "
            "Ewes.Status IN ('A', 'L')) AS Assigned FROM Rams WHERE Status IN ('A', 'L') AND TotalMates <> Assigned");
        for (wrong.MoveFirst(); !wrong.eof(); wrong.MoveNext())
            ADD_FAILURE() << "ram " << wrong["SheepID"].toInt() << " counts " << wrong["TotalMates"].toInt()
                          << " mates but has " << wrong["Assigned"].toInt();
    }

    // n adult ewes of a flock, open and without a ram, in increasing SheepID order.
    std::vector<std::int32_t> addEwes(int n, int flockID = kDorset) {
        std::vector<std::int32_t> ids;
        for (int i = 0; i < n; ++i) ids.push_back(addEwe(flockID));
        return ids;
    }

    // A ram that already has this many ewes (each a new adult Dorset ewe) assigned.
    std::int32_t addRamWithMates(int mates, int flockID = kDorset) {
        const std::int32_t ram = addRam(flockID);
        for (int i = 0; i < mates; ++i) mate(addEwe(kDorset), ram);
        return ram;
    }

    using Texts = std::vector<std::string>;
    using Ids = std::vector<std::int32_t>;

    static std::vector<std::string> texts(const EntryList& entries) {
        std::vector<std::string> out;
        for (const ListEntry& entry : entries) out.push_back(entry.text);
        return out;
    }
    static std::vector<std::int32_t> ids(const EntryList& entries) {
        std::vector<std::int32_t> out;
        for (const ListEntry& entry : entries) out.push_back(entry.sheepID);
        return out;
    }
};

}  // namespace tarnwick::testing
