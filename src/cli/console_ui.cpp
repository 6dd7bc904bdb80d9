#include "cli/console_ui.h"

#include "app/startup_options.h"

namespace tarnwick {
namespace {

const char* iconWord(Icon icon) {
    switch (icon) {
    case Icon::Error: return "error";
    case Icon::Warning: return "warning";
    default: return "information";
    }
}

}  // namespace

Answer ConsoleUi::message(const std::string& text, Icon icon, Buttons buttons, std::string_view) {
    errors_ << iconWord(icon) << ": " << text << '\n';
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
