#include "cli/console_ui.h"

#include <string>

#include "base/translatable.h"
#include "project/startup_options.h"

namespace tarnwick {
namespace {

const char* iconWord(Icon icon) {
    switch (icon) {
    case Icon::Error: return QT_TRANSLATE_NOOP("Cli", "error");
    case Icon::Warning: return QT_TRANSLATE_NOOP("Cli", "warning");
    default: return QT_TRANSLATE_NOOP("Cli", "information");
    }
}

// A few messages break their lines with carriage returns, which a terminal would print over
// one another; each becomes a line feed (a CR LF pair one line feed).
std::string terminalLines(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            lines += '\n';
        }
    }
    return lines;
}

}  // namespace

Answer ConsoleUi::message(const std::string& text, Icon icon, Buttons buttons, std::string_view) {
    errors_ << translatedText(kCliTextContext, iconWord(icon)) << ": " << terminalLines(text) << '\n';
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return questionAnswer == Answer::Yes ? Answer::Ok : Answer::Cancel;
    default: return questionAnswer;
    }
}

void ConsoleUi::showStartupOptions(StartupOptions& dialog) {
    if (fillStartupOptions) fillStartupOptions(dialog);
}

}  // namespace tarnwick
