#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flock_views/sheep_info_common.h"
#include "flock_views/sheep_kind.h"
#include "flock_views/view_lists.h"

namespace tarnwick {

class Session;

// "Ram 06-000123", "Ewe 01-000457" and "Ewe 01-000457 -> Ram 06-000123".
std::string matingRamEntry(int flockID, std::int32_t ramID);
std::string matingEweEntry(int flockID, std::int32_t eweID);
std::string matedEweEntry(int eweFlock, std::int32_t eweID, int ramFlock, std::int32_t ramID);

// The entry with its sheep's index and accuracy after the sheep's number, as in
// "Ewe 01-000457  -$1.25 (0.56) -> Ram 06-000123"; unchanged when cells is empty or does not
// know the sheep (one born or bought since the evaluation). The index is money as conventions
// write it.
ListEntry withIndexText(ListEntry entry, const IndexCells& cells, const Conventions& conventions = {});

// The three lists of the Matings view, in text order. Rams: the adults of every flock but the
// Suffolk offspring. Ewes: the adults of flocks 1 to 5 that are open or not yet detectably
// pregnant, without a ram or with one; an entry stands for the ewe (her ram is only named in
// the text). On a database failure the message is shown and the list is empty.
EntryList loadMatingRams(Session& session);
EntryList loadEwesWithoutMate(Session& session);
EntryList loadEwesWithMate(Session& session);

// What the detail boxes show of a ram or a ewe; a field is empty when the row holds no value.
struct MatingDetails {
    std::optional<int> record;  // the kind's record: a ram's total mates, a ewe's last lambing day
    std::optional<int> birthdate;
    std::string flockName;
};
// Nothing when the sheep is not in its table (or the database failed, after the message).
std::optional<MatingDetails> matingDetails(Session& session, const SheepKind& kind, std::int32_t sheepID);

// Assigns the ewes, in the order given, to the ram until he has 40 mates; when some are left
// over, warns once. Returns how many were assigned: always the first ones of eweIDs.
int mateEwes(Session& session, std::int32_t ramID, const std::vector<std::int32_t>& eweIDs);

// Assigns one ewe to the ram, or refuses with a warning when he already has 40 mates.
bool mateEwe(Session& session, std::int32_t ramID, std::int32_t eweID);

// Takes each ewe's ram from her, one mate fewer for him. A ewe without a ram changes nothing.
// False when the database failed (after the message; nothing was changed).
bool clearMates(Session& session, const std::vector<std::int32_t>& eweIDs);

// Auto-mating of the whole farm on demand. True when some flock had too few rams (the
// warning has been shown and nobody was assigned).
bool autoMateEwes(Session& session);

}  // namespace tarnwick
