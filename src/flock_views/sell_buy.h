#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/translatable.h"
#include "flock_views/sheep_kind.h"
#include "flock_views/view_lists.h"

namespace tarnwick {

class HeldFlock;
class Session;
class Ui;

// "Ram L 06-000812", "Ewe A 01-000457".
std::string saleRamEntry(std::string_view status, int flockID, std::int32_t ramID);
std::string saleEweEntry(std::string_view status, int flockID, std::int32_t eweID);

// The two lists of the Sell/Buy view, in text order: every ram on the farm, and every ewe
// lamb and adult ewe that is not detectably pregnant. On a database failure the message is
// shown and the list is empty.
EntryList loadRamsForSale(Session& session);
EntryList loadEwesForSale(Session& session);

// What the detail boxes show of a ram or a ewe; a field is empty when the row holds no value.
struct SaleDetails {
    std::optional<int> weight;
    std::optional<int> record;  // the kind's record: a ram's total mates, a ewe's last lambing day
    std::optional<int> birthdate;
};
std::optional<SaleDetails> saleDetails(Session& session, const SheepKind& kind, std::int32_t sheepID);

// The status a sheep leaves with when sold: "C" (culled) for an adult, "S" (sold) for a lamb;
// nothing for any other status.
std::optional<std::string_view> exitStatusOfSale(std::string_view status);

// Sells the listed sheep of one sex (1 rams, 2 ewes) on the current date, in order and in one
// transaction. An entry whose status is neither "A" nor "L" shows the critical error and ends
// the sale there; the sheep before it stay sold. Returns how many entries were dealt with,
// always the first ones.
std::size_t sellSheep(Session& session, int sex, const EntryList& entries);
// The same sale on the flock held in memory, whose writing the caller sees to; throws DbError.
std::size_t sellSheep(Session& session, HeldFlock& flock, int sex, const EntryList& entries);

// The five kinds of sheep on offer, in the order of the option buttons' indexes.
struct BuyChoice {
    std::string_view caption;
    int sex;
    int flockID;
};
inline constexpr std::array<BuyChoice, 5> kBuyChoices{{{QT_TRANSLATE_NOOP("Core", "Dorset Rams"), 1, 1},
                                                       {QT_TRANSLATE_NOOP("Core", "Finnsheep Rams"), 1, 2},
                                                       {QT_TRANSLATE_NOOP("Core", "Suffolk Rams"), 1, 6},
                                                       {QT_TRANSLATE_NOOP("Core", "Dorset Ewes"), 2, 1},
                                                       {QT_TRANSLATE_NOOP("Core", "Finnsheep Ewes"), 2, 2}}};
inline constexpr int kDefaultBuyChoice = 0;  // "Dorset Rams"
inline constexpr int kMaxPurchase = 1000;

// The number of sheep a typed quantity asks for: a whole number from 0 to 1000. Anything
// else is refused with the warning that says why.
std::optional<int> checkPurchaseQuantity(Ui& ui, std::string_view quantityText);

// Buys adult sheep of the chosen kind (an index of kBuyChoices; none asks the person to choose
// one), about four years old, records each purchase, saves the project variables and says how
// many were bought. True when the flock may have changed and the views need reloading; false
// when the purchase was refused before anything was written. The quantity may be typed with
// the thousands separators of the session's conventions.
bool buySheep(Session& session, std::string_view quantityText, std::optional<int> choice);

}  // namespace tarnwick
