#pragma once
#include <functional>
#include <iostream>

#include "base/ui.h"
#include "project/startup_options_dialog.h"

namespace tarnwick {

// Messages go to standard error as the icon word and the text, one line per line (carriage
// returns become line feeds); questions are answered with a fixed answer (No unless a command
// says otherwise); no file dialogs can be shown. The new-project options dialog is filled in
// by the command that asked for it.
class ConsoleUi : public Ui, public StartupOptionsDialog {
public:
    explicit ConsoleUi(std::ostream& errors = std::cerr) : errors_(errors) {}

    Answer questionAnswer = Answer::No;
    std::function<void(StartupOptions&)> fillStartupOptions;

    Answer message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) override;
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}
    void showStartupOptions(StartupOptions& dialog) override;

private:
    std::ostream& errors_;
};

}  // namespace tarnwick
