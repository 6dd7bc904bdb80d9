/*
 * Writes the financing, miscellaneous expenses and depreciation sections, each from
 * FarmOptionsGeneral and from figures earlier sections return, and each returning one total.
 * Percentages and rates are whole numbers divided by 100. Fractional amounts are rounded half to
 * even, and whole-dollar sums are checked for overflow. Miscellaneous expenses also read the sheep
 * purchases of the past year and every user expense.
 */
#include "report/cost_sections.h"

#include <array>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "report/farm_options_row.h"
#include "report/layout.h"
#include "report/report_lines.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// One column of the financing table. optionPrefix forms the option column names, value is the
// inventory value an earlier section returned, and WriteFinancing fills in the remaining fields.
struct FinancedKind {
    std::string_view optionPrefix;
    Dollars value;
    std::int64_t percentFinanced = 0;
    std::int64_t interestRate = 0;
    Dollars financed = 0;
    Dollars interest = 0;
};

// One cell per kind for the member the pointer selects: 10 wide, followed by "%". The cells keep
// the array's order, which matches the header's columns.
std::string percentFields(const std::array<FinancedKind, 4>& kinds, std::int64_t FinancedKind::*field) {
    std::string text;
    for (const auto& kind : kinds) text += PadNumber(kind.*field, 10) + "%";
    return text;
}

// As percentFields, but the cells are money, 11 wide.
std::string moneyFields(const std::array<FinancedKind, 4>& kinds, Dollars FinancedKind::*field) {
    std::string text;
    for (const auto& kind : kinds) text += MoneyText(static_cast<double>(kind.*field), 11);
    return text;
}

// The past year's purchases split by sex: head counts and summed PurchaseWeight.
struct Purchases {
    std::int64_t ewes = 0;
    std::int64_t rams = 0;
    double eweWeight = 0;
    double ramWeight = 0;
};

// Grouping by PurchaseSex = 1 yields up to three groups: true, false, and null for a null sex.
// Only dates after curDate − 365 count; with curDate 1000, that is 636 onward. COALESCE makes a
// group whose weights are all null weigh 0.
Purchases purchasesInYear(Session& session) {
    Recordset rows = session.projectDb.OpenRecordset(
        "SELECT PurchaseSex = 1 AS IsRam, COUNT(*) AS Sheep, COALESCE(SUM(PurchaseWeight), 0) AS Weight "
        "FROM SheepPurchases WHERE (PurchaseDate > ?) GROUP BY PurchaseSex = 1",
        {session.state.curDate - 365});
    Purchases purchases;
    for (; !rows.eof(); rows.MoveNext()) {
        // A null sex is not 1, so such a row counts as a ewe.
        const bool rams = !rows["IsRam"].isNull() && rows["IsRam"].toBool();
        std::int64_t& sheep = rams ? purchases.rams : purchases.ewes;
        // Up to two groups, false and null, can add to the ewes, so the counts are summed rather
        // than assigned.
        sheep = checkedSum(sheep, rows["Sheep"].toInt64());
        (rams ? purchases.ramWeight : purchases.eweWeight) += rows["Weight"].toDouble();
    }
    return purchases;
}

// Writes the user's expenses and returns their sum.
Dollars writeUserExpenses(Session& session, ReportLines& out) {
    Recordset expenses = session.projectDb.OpenRecordset("SELECT * FROM UserExpenses");
    if (expenses.eof()) out.line("--No User Expenses");
    Dollars total = 0;
    for (; !expenses.eof(); expenses.MoveNext()) {
        const Dollars cost = expenses["UserExpenseCost"].toInt64();
        out.line(PadText(expenses["UserExpenseName"].toText(), 40) + MoneyText(static_cast<double>(cost), 10));
        total = checkedSum(total, cost);
    }
    return total;
}

}  // namespace

FinancingResult WriteFinancing(Session& session, ReportLines& out, Dollars farmInventoryValue,
                               Dollars sheepInventoryValue, Dollars buildingInventoryValue,
                               Dollars equipmentInventoryValue) {
    const Recordset options = farmOptionsRow(session.projectDb,
        "SELECT LandPercentageFinanced, SheepPercentageFinanced, EquipmentPercentageFinanced, "
        "BuildingPercentageFinanced, LandInterestRate, SheepInterestRate, EquipmentInterestRate, "
        "BuildingInterestRate FROM FarmOptionsGeneral");
    // Land, Sheep, Building and Equipment take the values passed in, in the order of the header's
    // columns.
    std::array<FinancedKind, 4> kinds{{{"Land", farmInventoryValue},
                                       {"Sheep", sheepInventoryValue},
                                       {"Building", buildingInventoryValue},
                                       {"Equipment", equipmentInventoryValue}}};
    FinancingResult result;
    double equity = 0;
    for (auto& kind : kinds) {
        const std::string prefix(kind.optionPrefix);
        kind.percentFinanced = options[prefix + "PercentageFinanced"].toInt64();
        kind.interestRate = options[prefix + "InterestRate"].toInt64();
        const double value = static_cast<double>(kind.value);
        // Financed is value times percent over 100, rounded, and interest is financed times rate
        // over 100, rounded. For example, 10000 at 40% gives 4000, and at rate 7 that gives 280.
        // totalInterest adds the rounded cells, so the total matches the cells shown.
        kind.financed = roundHalfEven(value * static_cast<double>(kind.percentFinanced) / 100);
        kind.interest = roundHalfEven(static_cast<double>(kind.financed) * static_cast<double>(kind.interestRate) / 100);
        result.totalInterest = checkedSum(result.totalInterest, kind.interest);
        // Equity adds each unfinanced share unrounded, such as 6000 in the example above, and is
        // rounded once after the loop.
        equity += value * static_cast<double>(100 - kind.percentFinanced) / 100;
    }
    result.equity = roundHalfEven(equity);

    out.line("Financing *************************************");
    out.line();
    out.line(std::string(15, ' ') + "!   Land   !   Sheep  !Buildings !Equipment !");
    out.line(PadText("% Financed", 15) + percentFields(kinds, &FinancedKind::percentFinanced));
    out.line(PadText("Amount", 15) + moneyFields(kinds, &FinancedKind::financed));
    out.line(PadText("Interest Rate", 15) + percentFields(kinds, &FinancedKind::interestRate));
    out.line(PadText("Interest", 15) + moneyFields(kinds, &FinancedKind::interest));
    out.line();
    out.line(PadText("--Total Interest", 26) + MoneyText(static_cast<double>(result.totalInterest), 11));
    out.endSection();
    return result;
}

Dollars WriteMiscellaneousExpenses(Session& session, ReportLines& out, int adultEwes) {
    const Recordset options = farmOptionsRow(session.projectDb,
        "SELECT VeterinaryServices, VeterinarySupplies, BreedingEweValue, BreedingRamVAlue FROM FarmOptionsGeneral");
    const Purchases purchases = purchasesInYear(session);
    // Each breeding value is multiplied by the purchased weight and divided by 100; for example,
    // 150 and 1000 give 1500.00.
    const double ewesCost = options["BreedingEweValue"].toDouble() * purchases.eweWeight / 100;
    const double ramsCost = options["BreedingRamValue"].toDouble() * purchases.ramWeight / 100;
    Dollars costs = roundHalfEven(ewesCost + ramsCost);

    out.line("Miscellaneous Expenses ***************************");
    out.line();
    out.line(PadText("Purchased Sheep", 30) + "! Number  ! Amount  !");
    out.line(PadText("Ewes", 30) + PadNumber(purchases.ewes, 10) + MoneyText(ewesCost, 10));
    out.line(PadText("Rams", 30) + PadNumber(purchases.rams, 10) + MoneyText(ramsCost, 10));
    out.line();
    out.line(PadText("Annual Expense", 40) + "! Amount  !");
    // The user expenses are added to the rounded purchase cost before the veterinary costs.
    costs = checkedSum(costs, writeUserExpenses(session, out));

    const double services = options["VeterinaryServices"].toDouble();
    const double supplies = options["VeterinarySupplies"].toDouble();
    // Veterinary cost is adultEwes times (supplies + services) over 100; for example, 100 ewes
    // with 500 + 300 gives 800. The total is rounded after the addition, while the two lines below
    // show each amount unrounded.
    costs = roundHalfEven(static_cast<double>(costs) + adultEwes * (supplies + services) / 100);
    out.line();
    out.line(PadText("Veterinary Services", 40) + MoneyText(adultEwes * services / 100, 10));
    out.line(PadText("Veterinary Supplies", 40) + MoneyText(adultEwes * supplies / 100, 10));
    out.line();
    out.line(PadText("--Total Miscellaneous Costs", 40) + MoneyText(static_cast<double>(costs), 10));
    out.endSection();
    return costs;
}

// Each percent is applied to its inventory value, and the sum is rounded once. For example,
// buildings 50000 at 5% plus equipment 20000 at 10% gives 2500 + 2000 = 4500.
Dollars WriteDepreciation(Session& session, ReportLines& out, Dollars buildingInventoryValue,
                          Dollars equipmentInventoryValue) {
    const Recordset options = farmOptionsRow(session.projectDb,
        "SELECT BuildingDepreciation, EquipmentDepreciation FROM FarmOptionsGeneral");
    const std::int64_t buildingPercent = options["BuildingDepreciation"].toInt64();
    const std::int64_t equipmentPercent = options["EquipmentDepreciation"].toInt64();
    const double buildings = static_cast<double>(buildingInventoryValue) * static_cast<double>(buildingPercent) / 100;
    const double equipment = static_cast<double>(equipmentInventoryValue) * static_cast<double>(equipmentPercent) / 100;
    const Dollars depreciation = roundHalfEven(buildings + equipment);

    out.line("Depreciation Costs *********************************");
    out.line();
    out.line(std::string(25, ' ') + "!Buildings !Equipment !");
    out.line(PadText("% Depreciation", 25) + PadNumber(buildingPercent, 10) + "%" + PadNumber(equipmentPercent, 10) + "%");
    out.line(PadText("Amount Depreciation", 25) + MoneyText(buildings, 11) + MoneyText(equipment, 11));
    out.line();
    out.line(PadText("--Total Depreciation", 36) + MoneyText(static_cast<double>(depreciation), 11));
    out.endSection();
    return depreciation;
}

}  // namespace tarnwick
