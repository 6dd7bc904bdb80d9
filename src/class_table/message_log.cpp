/*
 * Stands in for the user when a project is opened unattended: it keeps each message text and
 * answers every question with its refusing button.
 */
#include "class_table/message_log.h"

#include <sstream>

namespace tarnwick {

Answer MessageLog::message(const std::string& text, Icon, Buttons buttons, std::string_view) {
    messages_.push_back(text);
    // OK alone can only be accepted. Otherwise Cancel or No is returned, so whatever asked goes no
    // further.
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return Answer::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::No;
    }
    // Reached only for a Buttons value outside the four named.
    return Answer::Cancel;
}

std::string MessageLog::oneLine() const {
    std::string joined;
    for (const std::string& message : messages_) {
        std::istringstream lines(message);
        std::string line;
        // Each line is trimmed of spaces and tabs (and a trailing carriage return), and blank
        // lines are dropped. For example "Cannot open:\n  a.db \n" gives "Cannot open: a.db".
        while (std::getline(lines, line)) {
            const std::size_t first = line.find_first_not_of(" \t");
            const std::size_t last = line.find_last_not_of(" \t\r");
            if (first == std::string::npos) continue;
            if (!joined.empty()) joined += ' ';
            joined += line.substr(first, last - first + 1);
        }
    }
    return joined;
}

}  // namespace tarnwick
