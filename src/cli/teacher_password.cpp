/*
 * Reads a teacher's password, either from a terminal with echo switched off for one line or as a
 * plain line from any other stream. fromTerminal picks the path; askOnTerminal prompts on the
 * error stream and reads inside an EchoOff guard, and readNewTeacherPassword asks twice and
 * compares the answers.
 */
#include "cli/teacher_password.h"
#include "cli/cli_text.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <ostream>

namespace tarnwick {
namespace {

// Standard input as the program started with it: a test that gives the commands other input
// replaces std::cin's buffer, and that input is no terminal.
std::streambuf* const kStandardInput = std::cin.rdbuf();

// Both must hold: input that a test has put in place of std::cin's buffer is never treated as a
// terminal, even when the real standard input is one.
bool fromTerminal(const std::istream& in) { return in.rdbuf() == kStandardInput && isatty(STDIN_FILENO) == 1; }

// Echo off on the terminal while it lives; the old settings back after.
class EchoOff {
public:
    // When tcgetattr fails, saved_ stays false, nothing is changed and the destructor restores
    // nothing; TCSAFLUSH also drops input typed before the switch.
    EchoOff() : saved_(tcgetattr(STDIN_FILENO, &old_) == 0) {
        if (!saved_) return;
        termios quiet = old_;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff() {
        if (saved_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &old_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    bool quiet() const { return saved_; }

private:
    termios old_{};
    bool saved_;
};

std::optional<std::string> readLine(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // Drops the carriage return of a line ending in CR LF, so a password file with such line ends
    // gives the same text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> askOnTerminal(std::string_view prompt, std::ostream& errors, std::istream& in) {
    errors << prompt << std::flush;
    std::optional<std::string> line;
    {
        const EchoOff echoOff;
        if (!echoOff.quiet()) return std::nullopt;
        line = readLine(in);
    }
    // The Enter key was not echoed, so the line end is written here, once echo is back.
    errors << '\n';
    return line;
}

}  // namespace

std::optional<std::string> readTeacherPassword(std::string_view prompt, std::ostream& errors, std::istream& in) {
    return fromTerminal(in) ? askOnTerminal(prompt, errors, in) : readLine(in);
}

std::optional<std::string> readNewTeacherPassword(std::string_view prompt, std::ostream& errors, std::istream& in) {
    if (!fromTerminal(in)) return readLine(in);
    std::optional<std::string> first = askOnTerminal(prompt, errors, in);
    if (!first) return std::nullopt;
    const std::optional<std::string> again = askOnTerminal("Type it again: ", errors, in);
    if (again != first) {
        errors << "tarnwick-cli: " << cliText(QT_TRANSLATE_NOOP("Cli", "the two passwords differ; nothing was changed"))
               << '\n';
        return std::nullopt;
    }
    return first;
}

}  // namespace tarnwick
