#pragma once
#include <string>
#include <vector>
#include <string_view>
#include <initializer_list>

// The seam between core operations and whatever shows things to a person: Qt windows,
// the console of the command-line tool, or a scripted double in tests.
namespace tarnwick {

class StartupOptions;  // app/startup_options.h

inline constexpr std::string_view kAppTitle = "Tarnwick";

enum class Icon { None, Error, Warning, Information, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Filters use the pipe form: "MSAccess Database Files (*.mdb)|*.mdb|All Files (*.*)|*.*|".
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string startPath;  // a folder, or a file whose folder and name are offered
    bool mustExist = false;
    bool confirmOverwrite = false;
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual Answer message(const std::string& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                           std::string_view title = kAppTitle) = 0;
    // The chosen path, or the empty text when the person cancelled.
    virtual std::string openFileName(const FileDialogRequest& request) = 0;
    virtual std::string saveFileName(const FileDialogRequest& request) = 0;
    // The typed text, or the empty text when the person cancelled.
    virtual std::string inputBox(const std::string& prompt, std::string_view title = kAppTitle,
                                 const std::string& defaultText = {}) = 0;
    virtual void setBusy(bool busy) = 0;

    // The modal new-project options dialog. Returns once the person pressed "OK" on entries
    // that passed the dialog's checks or pressed "Defaults"; the StartupOptions object makes
    // those checks and stores the choice. A front end without the dialog leaves the defaults.
    virtual void showStartupOptions(StartupOptions& dialog) { (void)dialog; }
    // Closes every window of the front end, the most recently opened first (orderly end).
    virtual void closeAllWindows() {}

    // Refresh requests to the main window; a front end without one ignores them.
    virtual void update_MDISheep() {}
    virtual void Update_SideBar() {}
    virtual void update_InfoWindows() {}
};

// Shows the busy pointer for its lifetime.
class BusyPointer {
public:
    explicit BusyPointer(Ui& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyPointer() { ui_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Ui& ui_;
};

// Message lines joined by line feeds.
std::string joinLines(std::initializer_list<std::string_view> lines);
std::string joinLineList(const std::vector<std::string>& lines);

// A path line of a message: two spaces and the path.
std::string pathLine(std::string_view path);

}  // namespace tarnwick
