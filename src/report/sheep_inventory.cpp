#include "report/sheep_inventory.h"

#include <string>

#include "report/farm_options_row.h"
#include "report/layout.h"
#include "report/report_lines.h"
#include "report/sheep_census.h"
#include "report/sheep_classes.h"
#include "session/session.h"

namespace tarnwick {

Dollars WriteSheepInventory(Session& session, ReportLines& out) {
    return WriteSheepInventory(session, out, takeSheepCensus(session));
}

Dollars WriteSheepInventory(Session& session, ReportLines& out, const SheepCensus& census) {
    const Recordset options = farmOptionsRow(session.projectDb, "SELECT * FROM FarmOptionsGeneral");
    const TableTally& rams = census.rams.onFarm;
    const TableTally& ewes = census.ewes.onFarm;

    out.line("Sheep Inventory ****************************");
    out.line();
    out.line("Category    ! Number ! Final  !  Value  !  Value  !  Total  !");
    out.line("            !        ! wt, lb !  $/lb   !per head !  value  !");
    SheepValueTable table(out, options);
    out.line();
    out.line("--Breeding Sheep");
    table.adultRow("Rams         ", rams.adults, "BreedingRamValue");
    table.adultRow("Ewes         ", ewes.adults, "BreedingEweValue");
    out.line();
    out.line("--Ram Lambs");
    table.lambRows(rams.lambs);
    out.line();
    out.line("--Ewe Lambs");
    table.lambRows(ewes.lambs);
    out.line();
    out.line("--Sheep Inventory Total" + std::string(27, ' ') + MoneyText(static_cast<double>(table.total()), 10));
    out.endSection();
    return table.total();
}

}  // namespace tarnwick
