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

}  // namespace tarnwick
