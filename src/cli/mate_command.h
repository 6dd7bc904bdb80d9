#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli mate FILE --plan [--delta-f RATE] [--apply] [--out PATH|-]: evaluates the
// project and prints the mating plan of every flock with ewes to mate (the rams' shares chosen
// to hold inbreeding to RATE a generation, 0.01 unless given, beside the top rams), with
// --out its pairs as CSV; --apply assigns the pairs as manual mating does and saves the
// project. Returns 0 on success, 1 when the project could not be evaluated, written or saved,
// 2 on a usage error.
int runMateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
