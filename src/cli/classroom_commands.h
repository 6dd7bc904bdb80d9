#pragma once
#include <iosfwd>

namespace tarnwick {

class Database;
struct CliArguments;

// Whether a command may write true breeding values: yes for a project without a teacher's
// password, or when --teacher was given (teacherAsked) and the password read matches; no (after a note on
// errors saying they are left out) when --teacher was not given; refused (after saying so) when
// the password read is wrong or none could be read.
enum class TrueValueAccess { Shown, Hidden, Refused };
TrueValueAccess trueValueAccess(Database& db, bool teacherAsked, std::ostream& errors);

int runLockCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);
int runUnlockCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);
int runScenarioCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);
// new FILE --from SCENARIO --student NAME.
int runNewFromScenarioCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
