#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "base/ui.h"
#include "project/startup_options_dialog.h"

namespace tarnwick {

class MDISheep;

// The Ui seam over Qt: message boxes, file dialogs, the input box, the busy pointer, the
// new-project options dialog, and the notices of changes handed on to the main window.
class QtUi : public Ui, public StartupOptionsDialog {
public:
    QtUi();

    // The main window that receives the notices of changes; none until one is created.
    void setMainWindow(MDISheep* window) { mainWindow_ = window; }

    Answer message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) override;
    std::string openFileName(const FileDialogRequest& request) override;
    std::string saveFileName(const FileDialogRequest& request) override;
    std::string inputBox(const std::string& prompt, std::string_view title, const std::string& defaultText) override;
    void setBusy(bool busy) override;
    void showStartupOptions(StartupOptions& dialog) override;
    void closeAllWindows() override;

    void notifyChanged(ProjectChanges changes, const ChangeSender* sender = nullptr) override;

private:
    // The window a message belongs to: the modal window on top, else the window the person
    // was working in (which stays in front once the message is answered), else the main window.
    QWidget* dialogParent() const;
    // Gives the window back the focus a message box or dialog took from it.
    static void returnTo(QWidget* window);

    QPointer<MDISheep> mainWindow_;
    // The last top-level window other than a dialog that was active.
    QPointer<QWidget> lastWorkWindow_;
    QObject tracker_;
};

// "Name (*.mdb)|*.mdb|All Files (*.*)|*.*|" as a file dialog's filter: "Name (*.mdb);;All Files (*)".
QString qtFileFilter(const std::string& filter);

// The extension a name typed without one receives in a save dialog: that of the filter's first
// choice ("mdb" for "MSAccess Database Files (*.mdb)|*.mdb|..."), or none.
QString defaultSuffixFor(const std::string& filter);

// Message text as a message box shows it: carriage returns become line breaks.
QString messageBoxText(const std::string& text);

}  // namespace tarnwick
