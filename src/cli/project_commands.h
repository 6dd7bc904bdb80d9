#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli new FILE [--year YYYY] [--flock ID=R,E,RL,EL]... [--seed N] [--force]: fills in
// the new-project options dialog with the switches, presses "OK" and saves the project as
// FILE. Returns 0 on success, 1 when the project could not be made or saved, 2 on a usage
// error.
int runNewCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

// tarnwick-cli status FILE: the date and the head counts of the side bar. Same results.
int runStatusCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
