#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli simulate FILE [--periods N] [--checkpoint K] [--keep KIND=COUNT,...]
// [--by index|random|age] [--auto-mate on|off] [--archive-sheep on|off]
// [--archive-reports on|off] [--seed N]: sets the given switches, clicks the simulate control
// N times (default 1), each a whole period run with its reminder, culling every flock to the
// --keep limits after each period, saves the project and prints its date as
// "Date: mm/dd/yyyy". The periods are one run: the project is written and saved when it ends
// and every K periods. A run that ends early (a flock with too few rams for auto-mating, or an
// error) is undone and ends the clicking: the periods completed before it are saved, or, when
// there are none, the file is left untouched; the date printed is then the one the file
// holds, and the result is 1. Returns 0 on success, 1 when the project, a run or the save
// failed, 2 on a usage error.
int runSimulateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
