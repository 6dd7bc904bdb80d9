#pragma once
#include "base/ui.h"

namespace tarnwick {

// Messages go to standard error as the icon word and the text; questions are answered with
// a fixed answer (No unless a command says otherwise); no dialogs can be shown.
class ConsoleUi : public Ui {
public:
    Answer questionAnswer = Answer::No;

    Answer message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) override;
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}
};

}  // namespace tarnwick
