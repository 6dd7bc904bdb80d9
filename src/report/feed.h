#pragma once
#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;
struct SheepCensus;

// The yearly feed budget in digestible dry matter: grain bought for ewes and growing lambs,
// and the hay bought or sold to balance what the pastures give against what the flock needs.
// With no farm options or no pastures it reports the fault, writes nothing and returns zeros.
FeedResult WriteFeed(Session& session, ReportLines& out);
FeedResult WriteFeed(Session& session, ReportLines& out, const SheepCensus& census);

}  // namespace tarnwick
