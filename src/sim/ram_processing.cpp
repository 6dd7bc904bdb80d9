#include "sim/ram_processing.h"

#include "db/row_key.h"
#include "genetics/growth.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/death_risk.h"
#include "sim/disposal.h"
#include "sim/row_writer.h"

namespace tarnwick {
namespace {

enum RamColumn { kRowKey, kSheepID, kBirthdate, kStatus, kExitDate, kPheBirth, kPheWeaning, kPheYearling, kPheMature };

}  // namespace

// The adult rams are read in one pass and written back once each, in the order of the table.
void ProcessRams(Session& session) {
    Database& db = session.projectDb;
    const std::string key = rowKeyName(db, "Rams");
    Recordset rams = db.OpenRecordset("SELECT " + key +
                                      " AS RowKey, SheepID, BirthDate, Status, ExitDate, pheBirthWeight, "
                                      "pheWeaningWeight, pheYearlingWeight, pheMatureWeight FROM Rams "
                                      "WHERE (Status=\"A\") ORDER BY RowKey");
    RowWriter weighed(db, "Rams", key, {"currentWeight"});
    RowWriter died(db, "Rams", key, {"Status", "ExitDate", "currentWeight"});
    for (; !rams.eof(); rams.MoveNext()) {
        const std::int32_t ramID = rams.field(kSheepID).toInt();
        const double age = session.state.curDate - rams.field(kBirthdate).toDouble();
        Value status = rams.field(kStatus);
        Value exitDate = rams.field(kExitDate);
        const bool dies = session.random.uniform() < adultDeathChance(age, kYoungRamDeathChance);
        if (dies) {
            status = "D";
            exitDate = dayOfDeathInPeriod(session);
            recordDeparture(session, ramID, kSexRam, Value(), "D");
        }
        // A dead ram is weighed too: his weight then stays his weight at death.
        const WeighingFields fields{status,
                                    rams.field(kBirthdate),
                                    exitDate,
                                    rams.field(kPheBirth),
                                    rams.field(kPheWeaning),
                                    rams.field(kPheYearling),
                                    rams.field(kPheMature)};
        const Value weight = drawCurrentWeight(session.random, fields, session.state.curDate);
        const std::int64_t row = rams.field(kRowKey).toInt64();
        if (dies)
            died.write(row, {status, exitDate, weight});
        else
            weighed.write(row, {weight});
    }
}

}  // namespace tarnwick
