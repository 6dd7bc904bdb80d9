#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/translatable.h"

namespace tarnwick {

// A text of the command line, marked QT_TRANSLATE_NOOP("Cli", ...): translated when a translator
// is installed, with %1..%n filled by the arguments.
inline std::string cliText(const char* pattern, std::initializer_list<std::string_view> arguments = {}) {
    return filledText(kCliTextContext, pattern, arguments);
}

// "Date: " and the simulation's date, the first line of the commands that show the farm.
inline std::string dateLine(std::string_view date) { return cliText(QT_TRANSLATE_NOOP("Cli", "Date: %1"), {date}); }

}  // namespace tarnwick
