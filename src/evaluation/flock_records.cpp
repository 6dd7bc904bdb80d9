#include "evaluation/flock_records.h"

#include <string>
#include <unordered_map>

#include "base/day_number.h"
#include "base/numbers.h"
#include "base/translatable.h"
#include "calendar/period_date.h"
#include "db/database.h"
#include "evaluation/economic_weights.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

// A weight shown to the whole pound carries the rounding's error, uniform over one pound.
constexpr double kRoundingVariance = 1.0 / 12;

// The sixty-day weight. A lamb is weighed in the run in which it is 16 to 88 days old (age
// a): its weight then is its birth weight plus (a - 3) / 120 of its gain to the weaning
// weight, plus a normal deviate and the roundings and 1 % day-to-day variation of the
// weighing. The sixty-day weight extends the line from the birth weight through that
// weight to 60 days, so it is (1 - c) BW + c WW + (60 / a) noise with c = (a - 3) / (2a).
// Solving it for WW with the shown birth weight gives a record of the weaning weight whose
// extra noise is (120 / (a - 3))^2 times the weighing noise, plus the roundings of both
// shown weights; it shares the birth weight's rounding with the birth record.
constexpr int kFirstWeighingAge = 16;
constexpr int kLastWeighingAge = 88;
constexpr double kWeighingAgeOffset = 3;  // lambs are weighed as if three days younger
constexpr double kSixtyDays = 60;
constexpr double kCurveDeviateVariance = 1;  // the growth curve's normal deviate
constexpr double kDailyVariation = 0.01;     // sd of the day-to-day variation, per pound

void addWeaningRecord(ShownRecords& shown, double sixtyDayWeight, int birthdate) {
    const int age = sixtyDayWeighingDay(birthdate) - birthdate;
    if (age < kFirstWeighingAge || age > kLastWeighingAge) return;  // not a weighing the runs make
    const double birthWeight = *shown.value[kBirthWeight];
    const double share = (age - kWeighingAgeOffset) / (2.0 * age);
    const double weighed = birthWeight + (sixtyDayWeight - birthWeight) * age / kSixtyDays;
    const double weighingNoise =
        kCurveDeviateVariance + 2 * kRoundingVariance + (kDailyVariation * weighed) * (kDailyVariation * weighed);
    const double scale = 2 * kSixtyDays / (age - kWeighingAgeOffset);
    shown.value[kWeaningWeight] = (sixtyDayWeight - (1 - share) * birthWeight) / share;
    shown.extraVariance[kWeaningWeight] =
        scale * scale * weighingNoise + kRoundingVariance * (1 + (1 - share) * (1 - share)) / (share * share);
    shown.extraBirthWeaningCovariance = -kRoundingVariance * (1 - share) / share;
}

std::optional<double> optionalNumber(const Value& value) {
    if (value.isNull()) return std::nullopt;
    return value.toDouble();
}

std::int32_t idOrZero(const Value& value) { return value.isNull() ? 0 : value.toInt(); }

// The columns read, by position.
enum Column {
    kSheepID,
    kFlockID,
    kStatus,
    kBirthdate,
    kExitdate,
    kSireID,
    kDamID,
    kPheBirth,
    kSixtyDay,
    kPheYearling,
    kPheMature,
    kPheFleece,
    kFirstTrueValue,
    kLitterSize = kFirstTrueValue + kEvaluatedTraitCount,
    kTrueLitterSize,
    kWeight
};
constexpr const char* kColumns =
    "SELECT SheepID, FlockID, Status, Birthdate, Exitdate, SireID, DamID, pheBirthWeight, SixtyDayWeight, "
    "pheYearlingWeight, pheMatureWeight, pheFleeceWeight, bvBirthWeight, bvWeaningWeight, bvYearlingWeight, "
    "bvMatureWeight, bvFleeceWeight, LitterSize, bvLitterSize, currentWeight FROM ";

struct SheepTable {
    const char* name;
    int sex;
    bool archive;
};
// Tables before their archives, so that a sheep held in both is taken from its table.
constexpr SheepTable kTables[] = {
    {"Rams", kSexRam, false}, {"Ewes", kSexEwe, false}, {"RamArchive", kSexRam, true}, {"EweArchive", kSexEwe, true}};

int ageAsShown(const HeldSheep& sheep, int today) {
    const int referenceDay = sheep.onFarm() || !sheep.exitDate ? today : *sheep.exitDate;
    return referenceDay - sheep.birthdate;
}

HeldSheep sheepOfRow(const RowView& row, const SheepTable& table, int today) {
    HeldSheep sheep;
    sheep.id = row.field(kSheepID).toInt();
    sheep.sex = table.sex;
    sheep.flockID = row.field(kFlockID).isNull() ? 0 : row.field(kFlockID).toInt();
    const std::string status = row.field(kStatus).toText();
    sheep.status = status.empty() ? '\0' : status.front();
    sheep.birthdate = row.field(kBirthdate).toInt();
    if (!row.field(kExitdate).isNull()) sheep.exitDate = row.field(kExitdate).toInt();
    sheep.sireID = idOrZero(row.field(kSireID));
    sheep.damID = idOrZero(row.field(kDamID));
    sheep.archived = table.archive;
    const StoredSheepValues stored{optionalNumber(row.field(kPheBirth)), optionalNumber(row.field(kSixtyDay)),
                                   optionalNumber(row.field(kPheYearling)), optionalNumber(row.field(kPheMature)),
                                   optionalNumber(row.field(kPheFleece))};
    sheep.shown = shownRecords(stored, sheep.birthdate, ageAsShown(sheep, today));
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait) {
        const Value& truth = row.field(kFirstTrueValue + trait);
        sheep.trueBreedingValue[static_cast<std::size_t>(trait)] = truth.isNull() ? 0 : truth.toDouble();
    }
    if (!row.field(kLitterSize).isNull()) sheep.bornInLitterOf = row.field(kLitterSize).toInt();
    if (!row.field(kTrueLitterSize).isNull()) sheep.trueLitterSizeValue = row.field(kTrueLitterSize).toDouble();
    sheep.weight = optionalNumber(row.field(kWeight));
    return sheep;
}

// Reads one table into records, a row at a time: a whole table held as values would take
// more memory than the records. False with records.problem set when a row is unusable.
bool readTable(Database& db, const SheepTable& table, FlockRecords& records,
               std::unordered_map<std::int32_t, int>& sexOfID) {
    db.forEachRow(std::string(kColumns) + table.name, {}, [&](const RowView& row) {
        if (!records.problem.empty()) return;
        if (row.field(kSheepID).isNull() || row.field(kBirthdate).isNull()) {
            const std::string who = row.field(kSheepID).isNull() ? "A sheep" : "Sheep " + row.field(kSheepID).toText();
            records.problem = who + " in the " + table.name + " table has no " +
                              (row.field(kSheepID).isNull() ? "SheepID." : "birth date.");
            return;
        }
        const std::int32_t id = row.field(kSheepID).toInt();
        const auto [held, added] = sexOfID.try_emplace(id, table.sex);
        if (!added) {
            if (held->second == table.sex) return;  // the same sheep, in its table and its archive
            records.problem = coreMessage(held->second == kSexRam
                                              ? QT_TRANSLATE_NOOP("Core", "SheepID %1 is held both as a ram and as a ewe.")
                                              : QT_TRANSLATE_NOOP("Core", "SheepID %1 is held both as a ewe and as a ram."),
                                          {std::to_string(id)});
            return;
        }
        records.sheep.push_back(sheepOfRow(row, table, records.today));
    });
    return records.problem.empty();
}

}  // namespace

IndexWeights readSalePriceWeights(Database& db) {
    IndexWeights weights;
    Recordset prices = db.OpenRecordset("SELECT IntermediateLambsPrice, PriceFleece FROM FarmOptionsGeneral");
    if (prices.eof()) return weights;
    constexpr double kCentsPerDollar = 100;
    for (const auto& [trait, column] : {std::pair{kWeaningWeight, 0}, std::pair{kFleeceWeight, 1}}) {
        const Value& cents = prices.field(static_cast<std::size_t>(column));
        if (!cents.isNull()) weights.dollarsPerPound[trait] = cents.toDouble() / kCentsPerDollar;
    }
    return weights;
}


int sixtyDayWeighingDay(int birthdate) {
    // Every year's period runs start on 1 January and step on from there.
    int day = dayNumber(calendarDate(birthdate).year, 1, 1);
    while (day - birthdate < kFirstWeighingAge) day = nextPeriodDate(day);
    return day;
}

ShownRecords shownRecords(const StoredSheepValues& stored, int birthdate, int age) {
    ShownRecords shown;
    const auto showWhole = [&shown](int trait, const std::optional<double>& weight) {
        if (!weight) return;
        shown.value[static_cast<std::size_t>(trait)] = static_cast<double>(roundHalfEven(*weight));
        shown.extraVariance[static_cast<std::size_t>(trait)] = kRoundingVariance;
    };
    showWhole(kBirthWeight, stored.birthWeight);
    if (age >= kYearlingShownFromAge) {
        showWhole(kYearlingWeight, stored.yearlingWeight);
        showWhole(kFleeceWeight, stored.fleeceWeight);
    }
    if (age >= kMatureShownFromAge) showWhole(kMatureWeight, stored.matureWeight);
    if (stored.sixtyDayWeight && shown.has(kBirthWeight))
        addWeaningRecord(shown, static_cast<double>(roundHalfEven(*stored.sixtyDayWeight)), birthdate);
    return shown;
}

FlockRecords readFlockRecords(Database& db) {
    FlockRecords records;
    Transaction readTogether(db);
    const Value today = db.scalar("SELECT curDate FROM ProjectVariables");
    if (today.isNull()) {
        records.problem = coreMessage(QT_TRANSLATE_NOOP("Core", "The project has no current date (ProjectVariables)."));
        return records;
    }
    records.today = today.toInt();
    std::unordered_map<std::int32_t, int> sexOfID;
    try {
        for (const SheepTable& table : kTables)
            if (!readTable(db, table, records, sexOfID)) return records;
    } catch (const NumberOverflow& overflow) {
        throw DbError(overflow.what());
    }
    records.salePriceWeights = readSalePriceWeights(db);
    records.prices = readFarmPrices(db);
    return records;
}

}  // namespace tarnwick
