/*
 * Reads and writes a sheep's seven breeding values and five phenotypes in the Rams or Ewes table.
 * Reading selects kTraitColumns and maps the fields through kBvPosition and kPhePosition. Writing
 * binds the breeding values, then the phenotypes, then SheepID to an UPDATE built once per table.
 * All SQL strings are built on first use and kept in function-local statics.
 */
#include "genetics/traits.h"

#include <vector>

#include "base/translatable.h"
#include "session/session.h"

namespace tarnwick {
namespace {

std::string columnName(std::string_view prefix, int trait) {
    return std::string(prefix) + std::string(kTraitNames[trait]);
}

std::string traitSelectStatement(std::string_view table) {
    return "SELECT " + std::string(kTraitColumns) + " FROM " + std::string(table) + " Where SheepID = ?";
}

// Where each trait's breeding value and phenotype stand in kTraitColumns.
constexpr std::array<std::size_t, kTraitCount> kBvPosition = {2, 4, 6, 8, 10, 0, 1};
constexpr std::array<std::size_t, kPhenotypeCount> kPhePosition = {3, 5, 7, 9, 11};

// Breeding-value columns come first, then phenotype columns with no comma after the last one, then
// the SheepID condition, giving 13 placeholders in all.
std::string buildTraitUpdate(std::string_view table) {
    std::string sql = "UPDATE " + std::string(table) + " SET ";
    for (int trait = 0; trait < kTraitCount; ++trait) sql += columnName("bv", trait) + " = ?, ";
    for (int trait = 0; trait < kPhenotypeCount; ++trait)
        sql += columnName("phe", trait) + (trait + 1 < kPhenotypeCount ? " = ?, " : " = ?");
    return sql + " WHERE SheepID = ?;";
}

}  // namespace

void readTraitsIntoVector(Session& session, std::int32_t sheepID, int sex, TraitVector& bv, TraitVector& phe) {
    static const std::string ramSelect = traitSelectStatement("Rams");
    static const std::string eweSelect = traitSelectStatement("Ewes");
    // With an unknown sex, bv and phe are left untouched.
    if (sex != kSexRam && sex != kSexEwe) {
        session.ui.message(QT_TRANSLATE_NOOP("Core", "error in readTraitsIntoVector"));
        return;
    }
    const Recordset rs = session.projectDb.OpenRecordset(sex == kSexRam ? ramSelect : eweSelect, {sheepID});
    traitsFromFields(traitFields(rs, 0), bv, phe);
}

void traitsFromFields(const std::array<Value, 12>& fields, TraitVector& bv, TraitVector& phe) {
    for (int trait = 0; trait < kTraitCount; ++trait) bv[trait] = fields[kBvPosition[trait]].toDouble();
    for (int trait = 0; trait < kPhenotypeCount; ++trait) phe[trait] = fields[kPhePosition[trait]].toDouble();
}

// Copies 12 consecutive fields starting at first, so a query with other columns ahead of the trait
// columns can reuse the same position tables.
std::array<Value, 12> traitFields(const Recordset& row, std::size_t first) {
    std::array<Value, 12> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = row.field(first + i);
    return fields;
}

void writeTraitsFromVector(Session& session, std::int32_t sheepID, int sex, const TraitVector& bv,
                           const TraitVector& phe) {
    if (sex != kSexRam && sex != kSexEwe) {
        session.ui.message(QT_TRANSLATE_NOOP("Core", "error in writeTraitsFromVector"));
        return;
    }
    std::vector<Value> values;
    values.reserve(kTraitCount + kPhenotypeCount + 1);
    // Values are bound as breeding values, then phenotypes, then SheepID, matching
    // buildTraitUpdate's placeholders.
    for (int trait = 0; trait < kTraitCount; ++trait) values.emplace_back(bv[trait]);
    for (int trait = 0; trait < kPhenotypeCount; ++trait) values.emplace_back(phe[trait]);
    values.emplace_back(sheepID);
    session.projectDb.Execute(traitUpdateStatement(sex), values);
}

const std::string& traitUpdateStatement(int sex) {
    static const std::string ramUpdate = buildTraitUpdate("Rams");
    static const std::string eweUpdate = buildTraitUpdate("Ewes");
    // Any sex other than 1 gets the Ewes statement; writeTraitsFromVector rejects other values
    // before calling.
    return sex == kSexRam ? ramUpdate : eweUpdate;
}

}  // namespace tarnwick
