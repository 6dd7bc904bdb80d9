/*
 * Writes the Sheep Inventory section: the sheep now on the farm, taken from the census's onFarm
 * tallies and priced with the FarmOptionsGeneral row, with breeding values for adults, then the
 * three empty lines that end a section.
 */
#include "report/sheep_inventory.h"

#include <string>

#include "report/farm_options_row.h"
#include "report/report_lines.h"
#include "report/sheep_census.h"
#include "report/sheep_classes.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr SheepValueSection kInventory{"Sheep Inventory", "Final ", "--Breeding Sheep", "BreedingRamValue",
                                       "BreedingEweValue", "--Ram Lambs", "--Ewe Lambs", "--Sheep Inventory Total"};

}  // namespace

// Scans the project database for a fresh census of the current date.
Dollars WriteSheepInventory(Session& session, ReportLines& out) {
    return WriteSheepInventory(session, out, takeSheepCensus(session));
}

Dollars WriteSheepInventory(Session& session, ReportLines& out, const SheepCensus& census) {
    // The options row is read again on each call.
    const Recordset options = farmOptionsRow(session.projectDb, "SELECT * FROM FarmOptionsGeneral");
    const Dollars total = writeSheepValueSection(out, options, kInventory, census.rams.onFarm, census.ewes.onFarm);
    // The returned total is the sum of the rounded rows.
    out.endSection();
    return total;
}

}  // namespace tarnwick
