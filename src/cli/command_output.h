#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class Ui;
struct CliArguments;

// Where a command's text goes: standard output without --out or with "--out -", else the
// file named.
struct CommandOutput {
    std::optional<std::string> outPath;
    std::vector<std::string> projectFiles;  // the projects the command read, never to be written over

    bool toStandardOutput() const { return !outPath || *outPath == "-"; }
};

// The output --out names, beside the project the command reads; the problem when --out was
// given an empty path.
std::string readCommandOutput(const CliArguments& arguments, CommandOutput& output);

// "WHAT could not be written to standard output.", with the system's cause when error (an errno
// value) is not 0.
std::string standardOutputFailedMessage(const std::string& what, int error);

// Writes text where output says. A file is replaced only once the whole text is written (a
// symbolic link keeps leading to it), a pipe or a device such as /dev/stdout is written as
// it stands, and the project itself is refused. A failure is told to the person, naming
// what, a text marked in the context "Core" (as in "The annual report could not be written...").
// Returns whether it succeeded.
bool writeCommandOutput(const CommandOutput& output, const std::string& text, std::ostream& out, Ui& ui,
                        const std::string& what);

}  // namespace tarnwick
