/*
 * Fills a project database with its starting data. insertDefaultData empties the option, expense,
 * flock and Genetics tables, then writes the farm options, pastures, equipment, expenses, two
 * 7-by-7 matrices, breed means and thresholds. Every value is spliced into the SQL text and run
 * through Database::Execute, so each statement passes through the Jet translation. Each table
 * below has a fixed GeneticID layout that the rest of the program reads by number.
 */
#include "db/default_data.h"

#include <array>
#include <string>

#include "base/numbers.h"
#include "db/database.h"
#include "db/farm_options.h"

namespace tarnwick {
namespace {

using Row = std::array<double, 7>;

// Stored as GeneticID 1 to 7, one row per ID; the seven columns follow the column order of
// insertMatrix. The matrix is symmetric, and its last two traits have only diagonal entries.
constexpr std::array<Row, 7> kGeneticCovariance = {{
    {0.0526, 0.3419, 0.5839, 0.4634, -0.0060, 0, 0},
    {0.3419, 17.0724, 27.8437, 22.3514, 0.8049, 0, 0},
    {0.5839, 27.8437, 62.2718, 57.1906, 1.6855, 0, 0},
    {0.4634, 22.3514, 57.1906, 56.3529, 1.2056, 0, 0},
    {-0.0060, 0.8049, 1.6855, 1.2056, 0.5546, 0, 0},
    {0, 0, 0, 0, 0, 0.10, 0},
    {0, 0, 0, 0, 0, 0, 0.06},
}};

// Same layout as kGeneticCovariance, stored as GeneticID 21 to 27.
constexpr std::array<Row, 7> kEnvironmentalCovariance = {{
    {0.3604, 1.3714, 2.7741, 2.5898, 0.1450, 0, 0},
    {1.3714, 63.9900, 58.2347, 50.6287, 2.2588, 0, 0},
    {2.7741, 58.2347, 220.1472, 129.1537, 5.2266, 0, 0},
    {2.5898, 50.6287, 129.1537, 168.7500, 5.1908, 0, 0},
    {0.1450, 2.2588, 5.2266, 5.1908, 1.0161, 0, 0},
    {0, 0, 0, 0, 0, 0.90, 0},
    {0, 0, 0, 0, 0, 0, 0.94},
}};

using Five = std::array<double, 5>;

// One row for each of flocks 1 to 6, stored as GeneticID flock*100+1 in the five weight columns,
// so the seventh flock gets no means.
constexpr std::array<Five, 6> kBreedMeans = {{
    {6, 70, 130, 150, 7},
    {4, 60, 120, 150, 7},
    {5.25, 68.25, 130, 160, 7.35},
    {5.25, 68.25, 130, 160, 7.35},
    {5.13, 66.63, 125, 150, 7.18},
    {8, 100, 140, 180, 7},
}};

// Rows b*100+11 to b*100+16 of breeds 1 to 5; columns are Orba periods 1 to 5.
constexpr std::array<std::array<Five, 6>, 5> kThresholds = {{
    {{{0.50, -0.52, -0.84, 0.81, 1.25},
      {-0.52, -0.84, 0.00, -0.39, -0.60},
      {1.03, 1.64, 3.90, 3.90, 3.05},
      {3.25, 4.55, 4.55, 4.55, 3.50},
      {10, 10, 10, 10, 10},
      {10, 10, 10, 10, 10}}},
    {{{-0.25, -1.28, -1.28, 0.26, 1.25},
      {-0.95, -0.77, -0.77, -0.77, -2.32},
      {0.00, -0.05, -0.05, -0.05, -0.25},
      {2.06, 2.06, 2.99, 1.69, 1.49},
      {3.10, 3.10, 3.25, 3.05, 2.90},
      {10, 10, 10, 10, 3.20}}},
    {{{0.28, -0.77, -0.96, 0.74, 2.30},
      {-0.88, -0.84, -0.77, -1.22, -1.40},
      {0.80, 1.12, 1.03, 0.36, -0.03},
      {2.00, 2.00, 3.11, 3.11, 1.39},
      {2.99, 2.99, 10, 10, 2.95},
      {10, 10, 10, 10, 10}}},
    {{{0.18, -0.82, -1, 0.64, 1.64},
      {-0.88, -0.84, -0.77, -1.22, -1.40},
      {0.80, 1.12, 1.03, 0.36, -0.03},
      {2.00, 2.00, 3.11, 3.11, 1.39},
      {2.99, 2.99, 10, 10, 2.95},
      {10, 10, 10, 10, 10}}},
    {{{0.14, -0.82, -1.05, 0.58, 1.41},
      {-0.88, -0.84, -0.77, -1.22, -1.40},
      {0.80, 1.12, 1.03, 0.36, -0.03},
      {2.00, 2.00, 3.11, 3.11, 1.39},
      {2.99, 2.99, 10, 10, 2.95},
      {10, 10, 10, 10, 10}}},
}};

struct Pasture {
    const char* name;
    int size, hay, forage, pastureDdm;
};
// Each pasture gets fixed bounds in the insert below: size 0 to 10000, hay 50 to 500, forage 60 to
// 90, pasture DDM 40 to 90, and HayDDM 65 with bounds 40 to 80.
constexpr std::array<Pasture, 4> kPastures = {{
    {"White clover and Timothy mixture", 0, 150, 75, 75},
    {"Tall grass plus nitrogen fertilizer", 0, 200, 85, 85},
    {"Empire trefoil and Timothy mixture", 0, 190, 80, 80},
    {"Native Pasture (bluegrass and white clover)", 50, 95, 85, 85},
}};

struct Equipment {
    const char* item;
    const char* kind;
    int cost;
};
constexpr std::array<Equipment, 4> kEquipment = {{
    {"Tractor", "Farmall M", 3000},
    {"Mower", "International", 2000},
    {"Rake", "International", 1500},
    {"Baler", "International", 3000},
}};

struct Expense {
    const char* name;
    int cost;
};
constexpr std::array<Expense, 5> kExpenses = {{
    {"Gas, oil, fuel", 600},
    {"Machinery repairs", 1500},
    {"Trucking & marketing", 200},
    {"Insurance", 200},
    {"Telephone and electricity", 150},
}};

constexpr std::array<const char*, 7> kFlockNames = {"Dorset", "Finnsheep", "F1", "F2",
                                                   "F3",     "Suffolk",   "Suffolk offspring"};

// Wraps text in double quotes for the string literals of the inserts below; the text is spliced in
// as it is.
std::string quoted(std::string_view text) {
    std::string result(1, '"');
    result.append(text);
    result += '"';
    return result;
}

template <std::size_t N>
std::string numberList(const std::array<double, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) text += (i ? ", " : "") + sqlNumber(values[i]);
    return text;
}

// Builds a single INSERT of one row. FarmName always comes first, followed by every entry of
// kFarmOptionColumns; an entry with a range adds NameMin and NameMax next to Name, with its value,
// min and max in the same order. The first flag puts commas only between entries.
std::string farmOptionsInsert() {
    std::string columns = "INSERT INTO FarmOptionsGeneral(FarmName, ";
    std::string values = "VALUES (" + quoted(kDefaultFarmName) + ", ";
    bool first = true;
    for (const auto& option : kFarmOptionColumns) {
        const std::string name(option.name);
        if (!first) {
            columns += ", ";
            values += ", ";
        }
        first = false;
        columns += name;
        values += std::to_string(option.value);
        if (option.hasRange) {
            columns += ", " + name + "Min, " + name + "Max";
            values += ", " + std::to_string(option.min) + ", " + std::to_string(option.max);
        }
    }
    return columns + ") " + values + ");";
}

// Row r goes to GeneticID firstId + r, so a firstId of 21 fills IDs 21 to 27.
void insertMatrix(Database& db, int firstId, const std::array<Row, 7>& rows) {
    for (int r = 0; r < 7; ++r)
        db.Execute("INSERT INTO Genetics(GeneticID, BirthWeight, WeaningWeight, YearlingWeight, MatureWeight, "
                   "FleeceWeight, LitterSize, Fertility) VALUES (" +
                   std::to_string(firstId + r) + ", " + numberList(rows[static_cast<std::size_t>(r)]) + ");");
}

// Fills only the five weight columns, leaving LitterSize and Fertility unset in these rows.
void insertWeightRow(Database& db, int geneticId, const Five& values) {
    db.Execute("INSERT INTO Genetics(GeneticID, BirthWeight, WeaningWeight, YearlingWeight, MatureWeight, "
               "FleeceWeight) VALUES (" +
               std::to_string(geneticId) + ", " + numberList(values) + ");");
}

}  // namespace

void insertDefaultData(Database& db, int& numTraits) {
    // Seven traits, matching the seven columns of the matrices and the NumTraits value written
    // below.
    numTraits = 7;
    // Emptying the tables first means a second call replaces the rows instead of adding to them.
    for (const char* table : {"Genetics", "FarmOptionsGeneral", "FarmOptionsPasture", "FarmOptionsEquipment",
                              "UserExpenses", "Flocks"})
        db.Execute(std::string("DELETE * FROM ") + table);
    db.Execute("UPDATE ProjectVariables SET NumTraits = 7");
    db.Execute(farmOptionsInsert());

    for (std::size_t i = 0; i < kPastures.size(); ++i) {
        const Pasture& p = kPastures[i];
        // IDs are numbered from 1 in array order.
        db.Execute("INSERT INTO FarmOptionsPasture (PastureID, PastureName, PastureSize, PastureSizeMin, "
                   "PastureSizeMax, HayEquivilant, HayEquivilantMin, HayEquivilantMax, ForageHarvested, "
                   "ForageHarvestedMin, ForageHarvestedMax, PastureDDM, PastureDDMMin, PastureDDMMax, HayDDM, "
                   "HayDDMMin, HayDDMMax) VALUES (" +
                   std::to_string(i + 1) + ", " + quoted(p.name) + ", " + std::to_string(p.size) + ", 0, 10000, " +
                   std::to_string(p.hay) + ", 50, 500, " + std::to_string(p.forage) + ", 60, 90, " +
                   std::to_string(p.pastureDdm) + ", 40, 90, 65, 40, 80)");
    }
    for (std::size_t i = 0; i < kEquipment.size(); ++i) {
        const Equipment& e = kEquipment[i];
        db.Execute("INSERT INTO FarmOptionsEquipment (EquipmentID, EquipmentItem, EquipmentKind, EquipmentCost, "
                   "EquipmentNum) VALUES (" +
                   std::to_string(i + 1) + ", " + quoted(e.item) + ", " + quoted(e.kind) + ", " +
                   std::to_string(e.cost) + ", 1)");
    }
    for (std::size_t i = 0; i < kExpenses.size(); ++i)
        db.Execute("INSERT INTO UserExpenses (UserExpenseID, UserExpenseName, UserExpenseCost) VALUES (" +
                   std::to_string(i + 1) + ", " + quoted(kExpenses[i].name) + ", " +
                   std::to_string(kExpenses[i].cost) + ")");

    insertMatrix(db, 1, kGeneticCovariance);
    insertMatrix(db, 21, kEnvironmentalCovariance);
    // A single row with only BirthWeight set.
    db.Execute("INSERT INTO Genetics(GeneticID, BirthWeight) VALUES (50, 1.08);");

    for (int flock = 1; flock <= 7; ++flock) {
        db.Execute("INSERT INTO Flocks(FlockID, FlockName) VALUES (" + std::to_string(flock) + ", " +
                   quoted(kFlockNames[static_cast<std::size_t>(flock - 1)]) + ")");
        // Flock 3 ("F1"), for example, gets its means at GeneticID 301 and its thresholds at 311
        // to 316.
        if (flock <= 6) insertWeightRow(db, flock * 100 + 1, kBreedMeans[static_cast<std::size_t>(flock - 1)]);
        if (flock <= 5)
            for (int row = 0; row < 6; ++row)
                insertWeightRow(db, flock * 100 + 11 + row,
                                kThresholds[static_cast<std::size_t>(flock - 1)][static_cast<std::size_t>(row)]);
    }
}

}  // namespace tarnwick
