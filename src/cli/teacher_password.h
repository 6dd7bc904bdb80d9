#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// Reads the teacher's password, never from the command line, where every user of the computer
// could read it in the list of processes. On a terminal it asks with prompt on errors and reads a
// line without echo; otherwise it reads one line of in (a pipe or a file), without its line end.
// Nothing at the end of the input, or when the terminal cannot be read.
std::optional<std::string> readTeacherPassword(std::string_view prompt, std::ostream& errors, std::istream& in);

// A new password: on a terminal typed twice, and nothing (after saying so) when the two differ;
// otherwise one line of in.
std::optional<std::string> readNewTeacherPassword(std::string_view prompt, std::ostream& errors, std::istream& in);

}  // namespace tarnwick
