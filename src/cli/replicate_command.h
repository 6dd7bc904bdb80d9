#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli replicate FILE --seeds A-B [--periods N] [--keep ...] [--by ...] [switches]
// --out PATH|- [--keep-runs DIR]: runs the project in FILE once for each seed from A to B,
// on two threads each with a session of its own, as simulate would (FILE is never written),
// and writes per calendar year the mean and standard deviation over the seeds of the true
// and estimated index, lambs per lambing, mean inbreeding, flock size and net farm income.
// Both archives are on unless a switch says otherwise. --keep-runs keeps each run as
// DIR/seed-N.mdb. Returns 0 on success, 1 when a run failed (the summary is then not
// written), 2 on a usage error.
int runReplicateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
