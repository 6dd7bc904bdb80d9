/*
 * Builds the project schema: fixed CREATE TABLE statements written with Jet type words, one
 * statement for FarmOptionsGeneral generated from kFarmOptionColumns, and three lookup indexes.
 * Ewes and EweArchive share one column list, as do Rams and RamArchive, so a change to either list
 * reaches both of its tables. createTables runs the statements in the order of kTableNames and
 * adds the indexes last.
 */
#include "db/schema.h"

#include "db/database.h"
#include "db/farm_options.h"

namespace tarnwick {
namespace {

// The text starts with a space and ends with the closing parenthesis and semicolon, so it is
// appended directly after a table name.
constexpr std::string_view kEweColumns =
    " (SheepID LONG, FlockID LONG, LitterSize BYTE, Status STRING, MatingStatus INTEGER, Birthdate DATE, "
    "Exitdate DATE, MatedRamID LONG, MatedRamID2 LONG, LastLambed DATE, LastLambed2 DATE, NextLambing DATE, "
    "TotalBirths INTEGER, TotalLambs INTEGER, DamID LONG, SireID LONG, currentWeight INTEGER, "
    "SixtyDayWeight DOUBLE, TrueWeaningWeight DOUBLE, bvBirthWeight DOUBLE, pheBirthWeight DOUBLE, "
    "bvWeaningWeight DOUBLE, pheWeaningWeight DOUBLE, bvYearlingWeight DOUBLE, pheYearlingWeight DOUBLE, "
    "bvMatureWeight DOUBLE, pheMatureWeight DOUBLE, bvFleeceWeight DOUBLE, pheFleeceWeight DOUBLE, "
    "bvLitterSize DOUBLE, bvFertility DOUBLE);";

constexpr std::string_view kRamColumns =
    " (SheepID LONG, FlockID LONG, LitterSize BYTE, Status STRING, Birthdate DATE, Exitdate DATE, "
    "TotalMates INTEGER, DamID LONG, SireID LONG, currentWeight INTEGER, SixtyDayWeight DOUBLE, "
    "TrueWeaningWeight DOUBLE, bvBirthWeight DOUBLE, pheBirthWeight DOUBLE, bvWeaningWeight DOUBLE, "
    "pheWeaningWeight DOUBLE, bvYearlingWeight DOUBLE, pheYearlingWeight DOUBLE, bvFleeceWeight DOUBLE, "
    "pheFleeceWeight DOUBLE, bvMatureWeight DOUBLE, pheMatureWeight DOUBLE, bvLitterSize DOUBLE, "
    "bvFertility DOUBLE);";

}  // namespace

const std::array<std::string_view, 14> kTableNames = {
    "Ewes",     "EweArchive",       "Rams",   "RamArchive",    "Genetics",     "FarmOptionsGeneral",
    "FarmOptionsPasture", "FarmOptionsEquipment", "ProjectVariables", "Flocks", "HealthRecords",
    "UserExpenses", "SheepPurchases", "ReportArchive"};

std::string farmOptionsGeneralStatement() {
    // The prefix already ends with the comma after FarmName, so the first flag keeps a second
    // comma from going before the first generated option.
    std::string sql = "CREATE TABLE FarmOptionsGeneral (FarmName TEXT (50), ";
    bool first = true;
    for (const auto& option : kFarmOptionColumns) {
        const std::string type(option.type);
        const std::string name(option.name);
        if (!first) sql += ", ";
        first = false;
        sql += name + " " + type;
        // An option with a range adds three columns: an option Size of type LONG writes Size LONG,
        // SizeMin LONG, SizeMax LONG.
        if (option.hasRange) sql += ", " + name + "Min " + type + ", " + name + "Max " + type;
    }
    return sql + ");";
}

void createTables(Database& db) {
    db.Execute("CREATE TABLE Ewes" + std::string(kEweColumns));
    db.Execute("CREATE TABLE EweArchive" + std::string(kEweColumns));
    db.Execute("CREATE TABLE Rams" + std::string(kRamColumns));
    db.Execute("CREATE TABLE RamArchive" + std::string(kRamColumns));
    db.Execute("CREATE TABLE Genetics(GeneticID LONG, BirthWeight DOUBLE, WeaningWeight DOUBLE, "
               "YearlingWeight DOUBLE, MatureWeight DOUBLE, FleeceWeight DOUBLE, LitterSize DOUBLE, "
               "Fertility DOUBLE);");
    db.Execute(farmOptionsGeneralStatement());
    // The pasture options write out their Min and Max columns by hand, each with the same type as
    // its option.
    db.Execute("CREATE TABLE FarmOptionsPasture (PastureID INTEGER, PastureName STRING(50), PastureSize INTEGER, "
               "PastureSizeMin INTEGER, PastureSizeMax INTEGER, HayEquivilant INTEGER, HayEquivilantMin INTEGER, "
               "HayEquivilantMax INTEGER, ForageHarvested BYTE, ForageHarvestedMin BYTE, ForageHarvestedMax BYTE, "
               "PastureDDM BYTE, PastureDDMMin BYTE, PastureDDMMax BYTE, HayDDM BYTE, HayDDMMin BYTE, "
               "HayDDMMax BYTE);");
    db.Execute("CREATE TABLE FarmOptionsEquipment (EquipmentID INTEGER, EquipmentItem STRING(50), "
               "EquipmentKind STRING(50), EquipmentCost LONG, EquipmentNum INTEGER);");
    db.Execute("CREATE TABLE ProjectVariables(curSheepID LONG, curDate DATE, startDate DATE, AutoMate BIT, "
               "numTraits BYTE, ArchiveSheep BIT, ArchiveReports BIT);");
    db.Execute("CREATE TABLE Flocks(FlockID LONG, FlockName STRING(50));");
    db.Execute("CREATE TABLE HealthRecords(SheepID LONG, HealthDate DATE, HealthDescription STRING(100), "
               "HealthType STRING(2));");
    db.Execute("CREATE TABLE UserExpenses(UserExpenseID INTEGER, UserExpenseName STRING(50), "
               "UserExpenseCost LONG);");
    db.Execute("CREATE TABLE SheepPurchases(SheepID LONG, PurchaseSex BYTE, PurchaseDate DATE, "
               "PurchaseWeight INTEGER);");
    db.Execute("CREATE TABLE ReportArchive(ReportID INTEGER, ReportDate DATE, ReportText LONGBINARY);");
    // The indexes come after Ewes and Rams exist, since they are built on those tables.
    ensureIndexes(db);
}

void ensureIndexes(Database& db) {
    // IF NOT EXISTS turns each statement into a no-op on a file that already has that index.
    db.ExecuteScript("CREATE INDEX IF NOT EXISTS EwesSheepID ON Ewes (SheepID);"
                     "CREATE INDEX IF NOT EXISTS EwesMatedRamID ON Ewes (MatedRamID);"
                     "CREATE INDEX IF NOT EXISTS RamsSheepID ON Rams (SheepID);");
}

}  // namespace tarnwick
