/*
 * Implements the test Ui: each call takes its reply from the front of its queue, and when nothing
 * is queued it fails the running test but still returns a harmless reply so the code under test
 * can go on.
 */
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include "project/startup_options.h"

namespace tarnwick::testing {

Answer ScriptedUi::message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) {
    messages.push_back({text, icon, buttons, std::string(title)});
    // A plain notice needs no answer and consumes none from the queue.
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        // With no scripted answer the negative choice is given: Cancel for OK/Cancel, No for any
        // other buttons.
        return buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string ScriptedUi::openFileName(const FileDialogRequest& request) {
    // The request is recorded before the queue is checked, so an unexpected dialog still shows in
    // fileDialogs.
    fileDialogs.push_back(request);
    if (fileNames.empty()) {
        ADD_FAILURE() << "unexpected open dialog: " << request.title;
        return {};
    }
    std::string name = fileNames.front();
    fileNames.pop_front();
    return name;
}

std::string ScriptedUi::saveFileName(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileNames.empty()) {
        ADD_FAILURE() << "unexpected save dialog: " << request.title;
        return {};
    }
    std::string name = fileNames.front();
    fileNames.pop_front();
    return name;
}

std::string ScriptedUi::inputBox(const std::string& prompt, std::string_view, const std::string&) {
    if (inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt;
        return {};
    }
    std::string text = inputs.front();
    inputs.pop_front();
    return text;
}

void ScriptedUi::showStartupOptions(StartupOptions& dialog) {
    if (startupOptions.empty()) {
        ADD_FAILURE() << "unexpected new-project options dialog";
    } else {
        const auto press = std::move(startupOptions.front());
        startupOptions.pop_front();
        press(dialog);
    }
    // Pressing Defaults closes a dialog the script left open, so the caller always gets it back
    // closed.
    if (!dialog.closed()) {
        ADD_FAILURE() << "the new-project options dialog was left open";
        dialog.pressDefaults();
    }
}

std::vector<std::string> ScriptedUi::texts() const {
    std::vector<std::string> result;
    for (const auto& m : messages) result.push_back(m.text);
    return result;
}

const RecordedMessage& ScriptedUi::last() const {
    // An empty static record keeps the returned reference valid when no message was shown.
    static const RecordedMessage none;
    return messages.empty() ? none : messages.back();
}

}  // namespace tarnwick::testing
