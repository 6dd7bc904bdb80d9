/*
 * Flock names, the detectable-pregnancy test on a ewe's values or on her row in Ewes, and the
 * texts of the grids' flock and status cells.
 */
#include "genetics/flock_rules.h"

#include <array>

#include "base/translatable.h"
#include "session/session.h"
#include "db/recordset.h"

namespace tarnwick {

std::string FlockName(int flockID) {
    static const std::array<const char*, 7> names = {
        QT_TRANSLATE_NOOP("Core", "Dorset"),  QT_TRANSLATE_NOOP("Core", "Finnsheep"),      "F1", "F2", "F3",
        QT_TRANSLATE_NOOP("Core", "Suffolk"), QT_TRANSLATE_NOOP("Core", "Suff. offspring")};
    // The code is 1-based: flockID 1 reads names[0], and codes outside 1 to 7 give the empty text.
    if (flockID < 1 || flockID > static_cast<int>(names.size())) return {};
    return names[flockID - 1];
}

bool detectablyPregnant(const Value& matingStatus, const Value& nextLambing, int day) {
    // A null MatingStatus counts as pregnant, and so does any status other than 1 and 2.
    if (matingStatus.isNull()) return true;
    const std::int64_t status = matingStatus.toInt64();
    if (status == 1) return false;
    // Example: status 2 with lambing on day 100, checked on day 40, is 60 days out, more than 58,
    // so not detectable; on day 42 it is exactly 58 and detectable.
    if (status == 2 && !nextLambing.isNull() && nextLambing.toInt64() - day > kDetectablePregnancyDays) return false;
    return true;
}

bool isDetectablyPregnant(Session& session, std::int32_t sheepID, int day) {
    const Recordset ewe =
        session.projectDb.OpenRecordset("SELECT NextLambing, MatingStatus FROM Ewes WHERE (SheepID = ?)", {sheepID});
    // A missing ewe gets the error message and false, with no exception.
    if (ewe.RecordCount() == 0) {
        session.ui.message(QT_TRANSLATE_NOOP("Core", "Critical Error: SheepID not found to check pregnancy condition"),
                           Icon::Error);
        return false;
    }
    return detectablyPregnant(ewe["MatingStatus"], ewe["NextLambing"], day);
}

namespace cells {

std::string flock(const Value& flockID) {
    // A null FlockID or an unknown code gets an empty name, so the brackets after the code stay
    // empty.
    const std::string name = flockID.isNull() ? std::string() : FlockName(static_cast<int>(flockID.toInt64()));
    return flockID.toText() + " (" + name + ")";
}

std::string status(const Value& letter) {
    const std::string text = letter.toText();
    if (text == "A") return "A (Adult)";
    if (text == "L") return "L (Lamb)";
    if (text == "D") return "D (Dead)";
    if (text == "C") return "C (Culled)";
    if (text == "S") return "S (Sold)";
    // Any other letter is shown as it stands, with no explanation added.
    return text;
}

}  // namespace cells

}  // namespace tarnwick
