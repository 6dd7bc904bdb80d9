#pragma once

namespace tarnwick {

class StartupOptions;

// A front end that can show the modal new-project options dialog. Its Ui implements this too;
// a front end without the dialog leaves the defaults.
class StartupOptionsDialog {
public:
    virtual ~StartupOptionsDialog() = default;
    // Returns once the person pressed "OK" on entries that passed the dialog's checks or
    // pressed "Defaults"; the StartupOptions object makes those checks and stores the choice.
    virtual void showStartupOptions(StartupOptions& dialog) = 0;
};

}  // namespace tarnwick
