#include "sim/lambs.h"

#include <string>

#include "base/translatable.h"
#include "base/numbers.h"
#include "calendar/lambing_calendar.h"
#include "db/sheep_values.h"
#include "genetics/growth.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/death_risk.h"
#include "sim/disposal.h"
#include "sim/held_flock.h"

namespace tarnwick {
namespace {

// Risks of death per period of a lamb born in the period just simulated.
struct NewbornRisk {
    double atBirth;
    double laterInPeriod;
};
constexpr NewbornRisk kSingleRisk{0.06, 0.08};
constexpr NewbornRisk kLitterMateRisk{0.03, 0.18};

// Risks of death per period of an older lamb.
constexpr int kLambAgeLimit = 219;  // days; older lambs become adults
constexpr double kYoungLambDeathChance = 0.02;
constexpr double kOldLambDeathChance = 0.01;

// Young sheep that left the farm during the period are still weighed.
constexpr int kYoungLeaverAge = 292;

// Sixty-day and weaning weights are taken in the one run in which a lamb is 16 to 88 days old.
constexpr int kWeighingAgeAbove = 15;
constexpr int kWeighingAgeUpTo = 88;
constexpr double kSixtyDays = 60;

struct Weaning {
    std::optional<double> sixtyDayWeight;  // with the weaning weight, in the one run at 16 to 88 days of age
    bool comesOfAge = false;
};

Weaning wean(int today, const Value& birthdate, const Value& birthWeight, std::int64_t weight) {
    const std::int64_t age = std::int64_t{today} - birthdate.toInt64();
    if (age > kWeighingAgeAbove && age <= kWeighingAgeUpTo)
        return {sixtyDayWeight(today - birthdate.toDouble(), birthWeight.toDouble(), static_cast<double>(weight)),
                false};
    return {std::nullopt, age > kLambAgeLimit};
}

// One lamb stage: the lambs of the table and then those born in this run (kept in memory)
// may die; the lambs and the young sheep that left during the period are weighed; each lamb
// then gets its sixty-day and weaning weights or comes of age. The table's rows are taken in
// its order, as they stood when the stage began; the newborns are stored at the end, in the
// order of their birth, just as the births stage would have stored them.
class LambStage {
public:
    LambStage(Session& session, HeldFlock& flock, int sex)
        : session_(session),
          flock_(flock),
          sex_(sex),
          sheep_(flock.table(sex)),
          today_(session.state.curDate),
          leftAfter_(today_ - kOrbaPeriodDays),
          sheepID_(sheep_.column("SheepID")),
          status_(sheep_.column("Status")),
          birthdate_(sheep_.column("Birthdate")),
          litterSize_(sheep_.column("LitterSize")),
          exitDate_(sheep_.column("ExitDate")),
          pheBirth_(sheep_.column("pheBirthWeight")),
          pheWeaning_(sheep_.column("pheWeaningWeight")),
          pheYearling_(sheep_.column("pheYearlingWeight")),
          pheMature_(sheep_.column("pheMatureWeight")),
          currentWeight_(sheep_.column("currentWeight")),
          sixtyDayWeight_(sheep_.column("SixtyDayWeight")),
          trueWeaningWeight_(sheep_.column("TrueWeaningWeight")),
          matedRamID_(sex == kSexEwe ? sheep_.column("MatedRamID") : -1) {}

    void run(std::vector<NewSheepRecord>& newborns) {
        const std::vector<Taken> taken = take();
        const std::vector<std::optional<int>> deaths = recordDeaths(taken, newborns);
        weighAndWean(taken, deaths);
        for (NewSheepRecord& lamb : newborns) weighAndWean(lamb);
        for (const NewSheepRecord& lamb : newborns) flock_.addSheep(lamb);
    }

private:
    // A row the stage works on, and what the conditions said of it when the stage began.
    struct Taken {
        std::size_t row;
        bool isLamb, isYoungLeaver;
    };

    // SQL's ((ExitDate - Birthdate < 292) AND (ExitDate > leftAfter)) on the row as it stands.
    bool leftYoung(std::size_t row) const {
        const std::optional<std::int64_t> exit = wholeNumber(row, exitDate_);
        const std::optional<std::int64_t> born = wholeNumber(row, birthdate_);
        return exit && born && *exit - *born < kYoungLeaverAge && *exit > leftAfter_;
    }

    // A day of the row: a whole number or nothing, as Tarnwick stores days; any other value is
    // refused, naming it.
    std::optional<std::int64_t> wholeNumber(std::size_t row, int column) const {
        const Value value = sheep_.value(row, column);
        if (!isStoredWholeNumber(value))
            throw DbError(unusableSheepValueProblem(sheep_.name(), sheep_.value(row, sheepID_).toText(),
                                                    sheep_.columnName(column)));
        if (value.isNull()) return std::nullopt;
        return value.toInt64();
    }

    // WHERE (Status = "L") OR ((ExitDate - Birthdate < 292) AND (ExitDate > leftAfter)), in
    // the order of the table.
    std::vector<Taken> take() const {
        std::vector<Taken> taken;
        for (std::size_t row = 0; row < sheep_.rowCount(); ++row) {
            if (sheep_.removed(row)) continue;
            const bool isLamb = sheep_.isText(row, status_, "L");
            const bool isYoungLeaver = leftYoung(row);
            if (isLamb || isYoungLeaver) taken.push_back({row, isLamb, isYoungLeaver});
        }
        return taken;
    }

    // Pass 1, in the order of the table and then of the newborns. Returns each taken row's day
    // of death, if it died.
    std::vector<std::optional<int>> recordDeaths(const std::vector<Taken>& taken,
                                                 std::vector<NewSheepRecord>& newborns) {
        std::vector<std::optional<int>> deaths;
        for (const Taken& sheep : taken) {
            deaths.emplace_back();
            if (!sheep.isLamb) continue;
            const std::int32_t lambID = sheep_.value(sheep.row, sheepID_).toInt();
            const int litterSize = sheep_.value(sheep.row, litterSize_).toInt();
            const int birthdate = sheep_.value(sheep.row, birthdate_).toInt();
            deaths.back() = lambDeathDay(session_.random, today_, litterSize, birthdate);
            if (!deaths.back()) continue;
            sheep_.set(sheep.row, status_, "D");
            sheep_.set(sheep.row, exitDate_, *deaths.back());
            const Value mate = matedRamID_ < 0 ? Value() : sheep_.value(sheep.row, matedRamID_);
            recordDeparture(session_, flock_, lambID, sex_, mate, "D");
        }
        for (NewSheepRecord& lamb : newborns) {
            const std::optional<int> death =
                lambDeathDay(session_.random, today_, lamb.litterSize, static_cast<int>(lamb.birthday));
            if (!death) continue;
            lamb.status = "D";
            lamb.exitDate = *death;
            recordDeparture(session_, flock_, lamb.sheep.newID, sex_, Value(), "D");
        }
        return deaths;
    }

    // Passes 2 and 3 for the table's rows, in its order.
    void weighAndWean(const std::vector<Taken>& taken, const std::vector<std::optional<int>>& deaths) {
        for (std::size_t index = 0; index < taken.size(); ++index) {
            const std::size_t row = taken[index].row;
            const std::optional<int>& death = deaths[index];
            const bool lamb = taken[index].isLamb && !death;
            if (!lamb && !(death ? leftYoung(row) : taken[index].isYoungLeaver)) continue;
            const Value status = sheep_.value(row, status_), exitDate = sheep_.value(row, exitDate_);
            const Value birthdate = sheep_.value(row, birthdate_), birth = sheep_.value(row, pheBirth_);
            const Value weaning = sheep_.value(row, pheWeaning_), yearling = sheep_.value(row, pheYearling_);
            const Value mature = sheep_.value(row, pheMature_);
            const WeighingFields fields{status, birthdate, exitDate, birth, weaning, yearling, mature};
            const std::int64_t weight = drawCurrentWeight(session_.random, fields, today_);
            const Weaning weaned = lamb ? wean(today_, birthdate, birth, weight) : Weaning{};
            sheep_.set(row, currentWeight_, static_cast<long long>(weight));
            if (weaned.sixtyDayWeight) {
                sheep_.set(row, sixtyDayWeight_, *weaned.sixtyDayWeight);
                sheep_.set(row, trueWeaningWeight_, static_cast<double>(weight));
            } else if (weaned.comesOfAge) {
                sheep_.set(row, status_, "A");
            }
        }
    }

    // Passes 2 and 3 for a newborn kept in memory.
    void weighAndWean(NewSheepRecord& lamb) {
        const bool dead = !lamb.exitDate.isNull();
        if (dead) {
            const std::int64_t exitDate = lamb.exitDate.toInt64();
            if (!(exitDate - lamb.birthday < kYoungLeaverAge && exitDate > leftAfter_)) return;
        }
        const Value birthdate(lamb.birthday);
        const Value birth(lamb.phe[kBirthWeight]), weaning(lamb.phe[kWeaningWeight]);
        const Value yearling(lamb.phe[kYearlingWeight]), mature(lamb.phe[kMatureWeight]);
        const WeighingFields fields{lamb.status, birthdate, lamb.exitDate, birth, weaning, yearling, mature};
        lamb.currentWeight = drawCurrentWeight(session_.random, fields, today_);
        if (dead) return;
        const Weaning weaned = wean(today_, birthdate, birth, lamb.currentWeight);
        if (weaned.sixtyDayWeight) {
            lamb.sixtyDayWeight = *weaned.sixtyDayWeight;
            lamb.trueWeaningWeight = static_cast<double>(lamb.currentWeight);
        } else if (weaned.comesOfAge) {
            lamb.status = "A";
        }
    }

    Session& session_;
    HeldFlock& flock_;
    int sex_;
    HeldTable& sheep_;
    int today_;
    int leftAfter_;
    int sheepID_, status_, birthdate_, litterSize_, exitDate_, pheBirth_, pheWeaning_, pheYearling_, pheMature_,
        currentWeight_, sixtyDayWeight_, trueWeaningWeight_, matedRamID_;
};

}  // namespace

void ProcessLambs(Session& session, int sex) {
    if (sex != kSexRam && sex != kSexEwe) {
        session.ui.message(QT_TRANSLATE_NOOP("Core", "ERROR: an invalid sex was given to the ProcessLambs procedure."),
                           Icon::Error);
        return;
    }
    std::vector<NewSheepRecord> none;
    workOnFlock(session, [&](HeldFlock& flock) { ProcessLambs(session, flock, sex, none); });
}

void ProcessLambs(Session& session, HeldFlock& flock, int sex, std::vector<NewSheepRecord>& newborns) {
    LambStage(session, flock, sex).run(newborns);
}

double sixtyDayWeight(double age, double birthWeight, double currentWeight) {
    return Interpolate(kSixtyDays, 0, age, birthWeight, currentWeight);
}

std::optional<int> lambDeathDay(RandomSource& random, int today, int litterSize, int birthdate) {
    // In 64 bits: a birth date of a file edited by hand may lie anywhere an int reaches.
    const std::int64_t age = std::int64_t{today} - birthdate;
    if (age <= kOrbaPeriodDays) {
        const NewbornRisk risk = litterSize == 1 ? kSingleRisk : kLitterMateRisk;
        if (random.uniform() < risk.atBirth) return birthdate;
        if (random.uniform() < risk.laterInPeriod)
            return static_cast<int>(roundHalfEven(today - static_cast<double>(age) * random.uniform()));
        return std::nullopt;
    }
    const double chance = age <= kLambAgeLimit ? kYoungLambDeathChance : kOldLambDeathChance;
    if (random.uniform() < chance) return dayOfDeathInPeriod(random, today);
    return std::nullopt;
}

}  // namespace tarnwick
