#pragma once
#include <string>
#include <vector>

#include "base/ui.h"

namespace tarnwick {

// The Ui of a project opened to be compared: no one is there to answer, so every question is
// refused, and the messages are kept to say on the project's line why it gave no figures.
class MessageLog : public Ui {
public:
    Answer message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) override;
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}

    // The messages so far on one line, their lines joined by spaces.
    std::string oneLine() const;

private:
    std::vector<std::string> messages_;
};

}  // namespace tarnwick
