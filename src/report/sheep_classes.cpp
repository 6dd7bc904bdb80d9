/*
 * Writes the sheep value tables that the inventory and the sales sections share.
 * writeSheepValueSection prints the title and headings, then hands the rams' and ewes' tallies to
 * a SheepValueTable, which writes one row per class and adds each row's rounded value to the total
 * that is returned. Adults and three lamb classes are priced per pound from option columns in
 * cents; hothouse lambs are priced per head, as HothouseLambsPrice stands.
 */
#include "report/sheep_classes.h"

#include <string>

#include "base/numbers.h"
#include "db/database.h"
#include "report/layout.h"
#include "report/report_lines.h"

namespace tarnwick {
namespace {

// Cents to dollars: 125 in the column gives 1.25.
double dollarsPerPound(const Recordset& options, std::string_view centsColumn) {
    return options[centsColumn].toDouble() / 100;
}

}  // namespace

// Assigns rather than adds, so a second call for the same class replaces the first. Any negative
// class means the adults; a lamb class must be below kLambClasses, since it indexes the array
// unchecked.
void addToTally(int sheepClass, const ClassTally& sheep, TableTally& tally) {
    if (sheepClass < 0)
        tally.adults = sheep;
    else
        tally.lambs[static_cast<std::size_t>(sheepClass)] = sheep;
}

SheepValueTable::SheepValueTable(ReportLines& out, const Recordset& options) : out_(out), options_(options) {}

void SheepValueTable::adultRow(std::string_view label, const ClassTally& tally, std::string_view priceColumn) {
    perPoundRow(label, tally, dollarsPerPound(options_, priceColumn));
}

void SheepValueTable::lambRows(const std::array<ClassTally, kLambClasses>& lambs) {
    hothouseRow(lambs[kHothouse], options_["HothouseLambsPrice"].toDouble());
    perPoundRow("Intermediate ", lambs[kIntermediate], dollarsPerPound(options_, "IntermediateLambsPrice"));
    perPoundRow("Heavyweight  ", lambs[kHeavyweight], dollarsPerPound(options_, "HeavyweightLambsPrice"));
    perPoundRow("Hotel        ", lambs[kHotel], dollarsPerPound(options_, "HotelLambsPrice"));
}

// Columns: label 13, Number 8, weight 9, $/lb 10, per head 10, total 10.
void SheepValueTable::perPoundRow(std::string_view label, const ClassTally& tally, double price) {
    std::string row(label);
    row += PadNumber(tally.count, 8);
    // An empty class shows no weight, "---" per head and a zero total, adds nothing, and so avoids
    // dividing by zero.
    if (tally.count == 0) {
        row += std::string(9, ' ') + MoneyText(price, 10, true) + "       ---" + MoneyText(0, 10);
    } else {
        // For 4 sheep weighing 400 lb at 1.25 $/lb: average 100, per head 125, total 500.
        const double weight = static_cast<double>(tally.totalWeight);
        row += PadDecimal(weight / tally.count, 9, 0) + MoneyText(price, 10, true) +
               MoneyText(price * weight / tally.count, 10) + MoneyText(price * weight, 10);
        // Each row is rounded half-even before it is added, so the section total is the sum of the
        // rounded rows.
        total_ = checkedSum(total_, roundHalfEven(price * weight));
    }
    out_.line(row);
}

// Hot House rows put "---" in the $/lb column and price per head: 3 lambs at 90 give 270.
void SheepValueTable::hothouseRow(const ClassTally& tally, double pricePerHead) {
    std::string row = "Hot House    " + PadNumber(tally.count, 8);
    if (tally.count == 0) {
        row += std::string(9, ' ') + "       ---" + MoneyText(pricePerHead, 10) + MoneyText(0, 10);
    } else {
        row += PadDecimal(static_cast<double>(tally.totalWeight) / tally.count, 9, 0) + "       ---" +
               MoneyText(pricePerHead, 10) + MoneyText(pricePerHead * tally.count, 10);
        total_ = checkedSum(total_, roundHalfEven(pricePerHead * tally.count));
    }
    out_.line(row);
}

Dollars writeSheepValueSection(ReportLines& out, const Recordset& options, const SheepValueSection& section,
                               const TableTally& rams, const TableTally& ewes) {
    out.line(std::string(section.title) + " ****************************");
    out.line();
    out.line("Category    ! Number ! " + std::string(section.weightHeading) + " !  Value  !  Value  !  Total  !");
    out.line("            !        ! wt, lb !  $/lb   !per head !  value  !");
    SheepValueTable table(out, options);
    out.line();
    out.line(section.adultsHeading);
    table.adultRow("Rams         ", rams.adults, section.ramPriceColumn);
    table.adultRow("Ewes         ", ewes.adults, section.ewePriceColumn);
    out.line();
    out.line(section.ramLambsHeading);
    table.lambRows(rams.lambs);
    out.line();
    out.line(section.eweLambsHeading);
    table.lambRows(ewes.lambs);
    out.line();
    const std::string totalText = MoneyText(static_cast<double>(table.total()), 10);
    // The label's 23 characters plus 27 spaces make 50, the width of the first five columns, so
    // the total stands in the Total value column.
    out.line(std::string(section.totalLabel) + std::string(27, ' ') + totalText);
    return table.total();
}

}  // namespace tarnwick
