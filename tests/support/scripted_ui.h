#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "project/startup_options_dialog.h"

namespace tarnwick::testing {

// One notice of a change, with the window that sent it, if any.
struct ChangeNotice {
    ProjectChanges changes;
    const ChangeSender* sender = nullptr;
    bool operator==(const ChangeNotice&) const = default;
};

struct RecordedMessage {
    std::string text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    std::string title;
};

// A Ui for tests: records every message exactly and answers questions, file dialogs and
// input boxes from queues. A question with no queued answer fails the running test.
class ScriptedUi : public Ui, public StartupOptionsDialog {
public:
    std::vector<RecordedMessage> messages;
    std::deque<Answer> answers;
    std::deque<std::string> fileNames;  // for open and save dialogs alike
    std::deque<std::string> inputs;
    std::vector<FileDialogRequest> fileDialogs;
    // One entry per showing of the new-project options dialog: it presses the dialog's
    // buttons. The dialog must be closed (OK accepted, or Defaults) when it returns.
    std::deque<std::function<void(StartupOptions&)>> startupOptions;
    int windowsClosed = 0;
    int busyDepth = 0;
    std::vector<ChangeNotice> notices;

    Answer message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) override;
    std::string openFileName(const FileDialogRequest& request) override;
    std::string saveFileName(const FileDialogRequest& request) override;
    std::string inputBox(const std::string& prompt, std::string_view title, const std::string& defaultText) override;
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void showStartupOptions(StartupOptions& dialog) override;
    void closeAllWindows() override { ++windowsClosed; }
    // Stands in for the main window's listeners, when a test sets it.
    std::function<void(const ChangeNotice&)> onNotice;
    void notifyChanged(ProjectChanges changes, const ChangeSender* sender = nullptr) override {
        notices.push_back({changes, sender});
        if (onNotice) onNotice(notices.back());
    }

    // The texts of all messages so far, in order.
    std::vector<std::string> texts() const;
    const RecordedMessage& last() const;
};

}  // namespace tarnwick::testing
