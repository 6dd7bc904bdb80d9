/*
 * Writes the farm, equipment and building inventory sections and returns their values for the
 * financing and depreciation sections. Whole-dollar products and sums go through checkedProduct
 * and checkedSum, whose NumberOverflow composeAnnualReport turns into a DbError. Per-unit costs
 * from the options are divided by 100 and handled as doubles. Each section's fractional amounts
 * are added first and rounded half to even only once, for its total.
 */
#include "report/capital_inventory.h"

#include <string>
#include <string_view>

#include "base/numbers.h"
#include "report/farm_options_row.h"
#include "report/layout.h"
#include "report/report_lines.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Shows whole dollars through MoneyText at the given width.
std::string money(Dollars value, int width) { return MoneyText(static_cast<double>(value), width); }

// Writes the pasture table and returns the total acres.
std::int64_t writePastures(ReportLines& out, Recordset& pastures) {
    out.line("Farm (Pasture and Fencing) ****************************");
    out.line();
    out.line(PadText("Pasture", 10) + "! Pasture   ! Tons of   !  DDM in   !  DDM in   !");
    out.line(std::string(10, ' ') + "!  size     !   hay     !  pasture  !   hay     !");
    out.line(std::string(10, ' ') + "!           !equivilant !");
    out.line(std::string(10, ' ') + "!           ! per year  !");
    // Total of PastureSize over all rows, which is the multiplier for farm value and land taxes.
    std::int64_t acres = 0;
    for (; !pastures.eof(); pastures.MoveNext()) {
        const std::int64_t size = pastures["PastureSize"].toInt64();
        // The pasture name takes its own line, and its figures follow on the next line, indented
        // 10 characters.
        out.line(pastures["PastureName"].toText());
        // HayEquivilant is divided by 100 and shown with two decimals; for example, 250 shows as
        // 2.50.
        out.line(std::string(10, ' ') + PadNumber(size, 12) +
                 PadDecimal(pastures["HayEquivilant"].toDouble() / 100, 12, 2) +
                 PadNumber(pastures["PastureDDM"].toInt64(), 12) + PadNumber(pastures["HayDDM"].toInt64(), 12));
        acres = checkedSum(acres, size);
    }
    return acres;
}

// Reads the options' <kind>FencingLength and <kind>FencingCost columns. The amount is cost times
// length divided by 100; for example, cost 150 and length 400 give 600.00. It is returned
// unrounded, so the caller rounds the sum of both lines once.
double fencingLine(ReportLines& out, const Recordset& options, std::string_view label, std::string_view kind) {
    const std::int64_t length = options[std::string(kind) + "FencingLength"].toInt64();
    const double amount = options[std::string(kind) + "FencingCost"].toDouble() * static_cast<double>(length) / 100;
    out.line(PadText(label, 20) + PadNumber(length, 10) + MoneyText(amount, 10));
    return amount;
}

// Reads the <building>Size and <building>Cost columns. The amount is size times cost divided by
// 100, returned unrounded for the caller to add up.
double buildingLine(ReportLines& out, const Recordset& options, std::string_view label, std::string_view building) {
    const std::int64_t size = options[std::string(building) + "Size"].toInt64();
    const double amount = static_cast<double>(size) * options[std::string(building) + "Cost"].toDouble() / 100;
    out.line(PadText(label, 30) + PadNumber(size, 10) + MoneyText(amount, 16));
    return amount;
}

}  // namespace

FarmInventoryResult WriteFarmInventory(Session& session, ReportLines& out) {
    Database& db = session.projectDb;
    Recordset pastures = db.OpenRecordset("SELECT * FROM FarmOptionsPasture");
    const Recordset landOptions = farmOptionsRow(db, "SELECT LandTaxes, FarmValue FROM FarmOptionsGeneral");
    const Recordset fencing = farmOptionsRow(db,
        "SELECT PermanentFencingLength, PermanentFencingCost, TemporaryFencingLength, TemporaryFencingCost "
        "FROM FarmOptionsGeneral");

    FarmInventoryResult result;
    Dollars pastureValue = 0;
    // With no pastures, the pasture value and land taxes stay 0, so the taxes line still shows a
    // zero amount.
    if (pastures.eof()) {
        out.line("--No Pastures");
    } else {
        const std::int64_t acres = writePastures(out, pastures);
        // FarmValue and LandTaxes are each multiplied by the total pasture size. The taxes go to
        // the cash expenses of the report.
        pastureValue = checkedProduct(landOptions["FarmValue"].toInt64(), acres);
        result.landTaxes = checkedProduct(landOptions["LandTaxes"].toInt64(), acres);
    }
    out.line();
    out.line(PadText("Pasture Taxes", 20) + money(result.landTaxes, 10));
    out.line();
    out.line(PadText("Fencing", 20) + "! Length  ! Amount  !");
    const double permanent = fencingLine(out, fencing, "Permanent Fencing", "Permanent");
    const double temporary = fencingLine(out, fencing, "Temporary Fencing", "Temporary");
    // Rounding happens once, after adding both fencing amounts; for example, 600.50 + 200.00 =
    // 800.50, which rounds half to even to 800.
    const Dollars fencingValue = roundHalfEven(permanent + temporary);
    out.line();
    out.line(PadText("--Pasture Inventory", 30) + money(pastureValue, 10));
    out.line(PadText("--Fencing Inventory", 30) + money(fencingValue, 10));
    out.line();
    // This sum is the land value that financing is handed.
    result.farmInventoryValue = checkedSum(pastureValue, fencingValue);
    out.line(PadText("--Total Farm Inventory", 30) + money(result.farmInventoryValue, 10));
    out.endSection();
    return result;
}

// Each row's cost is EquipmentCost times EquipmentNum. An empty table prints "No Equipment" and
// returns 0.
Dollars WriteEquipmentInventory(Session& session, ReportLines& out) {
    Recordset equipment = session.projectDb.OpenRecordset("SELECT * FROM FarmOptionsEquipment");
    out.line("Equipment Inventory *****************************");
    out.line();
    out.line(PadText("Item", 20) + "!       Kind        ! Number  !  Cost   !");
    Dollars total = 0;
    if (equipment.eof()) out.line("No Equipment");
    for (; !equipment.eof(); equipment.MoveNext()) {
        const std::int64_t pieces = equipment["EquipmentNum"].toInt64();
        const Dollars cost = checkedProduct(equipment["EquipmentCost"].toInt64(), pieces);
        // The item column is padded to 21 characters and the kind column to 19, to line up under
        // the header's "!" columns.
        out.line(PadText(equipment["EquipmentItem"].toText(), 21) + PadText(equipment["EquipmentKind"].toText(), 19) +
                 PadNumber(pieces, 10) + money(cost, 10));
        total = checkedSum(total, cost);
    }
    out.line();
    out.line(PadText("--Equipment Inventory Total", 30) + money(total, 10));
    out.endSection();
    return total;
}

Dollars WriteBuildingInventory(Session& session, ReportLines& out) {
    const Recordset options = farmOptionsRow(session.projectDb,
        "SELECT LambingBuildingSize, LambingBuildingCost, FeedingBarnSize, FeedingBarnCost, StorageShedSize, "
        "StorageShedCost FROM FarmOptionsGeneral");
    out.line("Building Inventory ***********************************");
    out.line();
    out.line(std::string(30, ' ') + "!  Size   !     Amount    !");
    double amounts = buildingLine(out, options, "Lambing Building", "LambingBuilding");
    amounts += buildingLine(out, options, "Feeding Barn", "FeedingBarn");
    amounts += buildingLine(out, options, "Storage Shed", "StorageShed");
    const Dollars total = roundHalfEven(amounts);
    out.line();
    out.line(PadText("--Total Building Inventory", 40) + money(total, 16));
    out.endSection();
    return total;
}

}  // namespace tarnwick
