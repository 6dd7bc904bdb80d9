#pragma once

namespace tarnwick {

class Session;

struct ResetOffer {
    bool accepted = false;
    int status = 1;  // 0 repaired, 1 a problem remains, 2 the genetic model is unusable
};

// Offers to rebuild all non-sheep information of the open project database from the
// defaults, and does it when the person agrees; the genetic model is loaded again after the
// rebuild. A failing statement rolls the rebuild back and throws DbError to the caller.
ResetOffer offerReset(Session& session);

// The repair offer: status 0, 1 or 2 as the offer ended.
int offerProjectReset(Session& session);

}  // namespace tarnwick
