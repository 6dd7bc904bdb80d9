#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli simulate FILE [--periods N] [--auto-mate on|off] [--archive-sheep on|off]
// [--archive-reports on|off] [--seed N]: sets the given switches, clicks the simulate control
// N times (default 1), each a whole period run with its reminder, saves the project and
// prints its date as "Date: mm/dd/yyyy". A run that ends early (a flock with too few rams for
// auto-mating, or an error) is undone and ends the clicking: the periods completed before it
// are saved, or, when there are none, the file is left untouched; the date printed is then
// the one the file holds, and the result is 1. Returns 0 on success, 1 when the project, a
// run or the save failed, 2 on a usage error.
int runSimulateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
