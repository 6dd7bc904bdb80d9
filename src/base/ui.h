#pragma once
#include <string>
#include <vector>
#include <string_view>
#include <initializer_list>

// The seam between core operations and whatever shows things to a person: Qt windows,
// the console of the command-line tool, or a scripted double in tests.
namespace tarnwick {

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

// What changed in the open project, as the windows that show it need to know.
enum class ProjectChange : unsigned {
    Date = 1U << 0,     // the simulation date moved on
    Sheep = 1U << 1,    // sheep were born, bought, sold, culled or died
    Matings = 1U << 2,  // ewes were mated to rams or taken from them
    Options = 1U << 3,  // the farm options or genetic parameters
    Reports = 1U << 4,  // annual reports were written or erased
    Project = 1U << 5,  // another project was opened or made, or the project got a file
    Units = 1U << 6,    // the project's units or the person's conventions: every figure is shown anew
};

// A set of changes, sent as one notice.
class ProjectChanges {
public:
    constexpr ProjectChanges() = default;
    constexpr ProjectChanges(ProjectChange change) : bits_(static_cast<unsigned>(change)) {}  // NOLINT: a set of one
    static constexpr ProjectChanges all() { return ProjectChanges((1U << 7) - 1); }

    constexpr ProjectChanges operator|(ProjectChanges other) const { return ProjectChanges(bits_ | other.bits_); }
    // True when the two sets share a change.
    constexpr bool meets(ProjectChanges other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const ProjectChanges&) const = default;

private:
    explicit constexpr ProjectChanges(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

constexpr ProjectChanges operator|(ProjectChange a, ProjectChange b) { return ProjectChanges(a) | b; }

// A window that shows part of the project and already shows a change it made itself.
class ChangeSender {
public:
    virtual ~ChangeSender() = default;
};

// A filter in the pipe form for one kind of file and then all files. The label is marked
// QT_TRANSLATE_NOOP("Core", ...) and translated where a window shows it; the patterns never are.
std::string fileFilter(const char* label, const char* pattern);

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

    // Closes every window of the front end, the most recently opened first (orderly end).
    virtual void closeAllWindows() {}

    // One notice of what changed, for every window that shows any of it; the sender, when
    // given, is not told again. A front end without windows ignores it.
    virtual void notifyChanged(ProjectChanges changes, const ChangeSender* sender = nullptr) {
        (void)changes;
        (void)sender;
    }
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

// A path as a message shows it: a line feed, tab or other control character in a name is
// written as \n, \t, \r or \xHH, so that the path stays on one line and can be told apart.
std::string shownPath(std::string_view path);

// A path line of a message: two spaces and the path as shown.
std::string pathLine(std::string_view path);

}  // namespace tarnwick
