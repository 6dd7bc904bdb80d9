/*
 * Asks for an export file through the save dialog and writes a CSV table there, reporting a failed
 * write. exportTableToCsv chains the steps: csvFileFilter and askExportFileName give the path,
 * writeTextFile writes csvText of the table, and exportFailedMessage words the error with the
 * description the write filled in.
 */
#include "flock_views/table_export.h"

#include <filesystem>

#include "base/translatable.h"
#include "base/file_places.h"
#include "base/ui.h"
#include "report/text_file.h"
#include "session/session.h"

namespace tarnwick {

std::string csvFileFilter() { return fileFilter(QT_TRANSLATE_NOOP("Core", "CSV Files (*.csv)"), "*.csv"); }

std::string askExportFileName(Session& session, const std::string& title, const std::string& filter,
                              const std::string& suggestedName) {
    const std::string& projectFile = session.state.projectFileName;
    // Starts in the project file's folder only when that file exists on disk, otherwise in the
    // user files folder.
    const std::filesystem::path folder =
        FileExists(projectFile) ? std::filesystem::path(projectFile).parent_path() : session.paths.userFilesDir;
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.startPath = (folder / suggestedName).string();
    request.confirmOverwrite = true;
    return session.ui.saveFileName(request);
}

std::string exportFailedMessage(const std::string& what, const std::string& path, const std::string& description) {
    // The what text is translated here, so callers pass it still marked and untranslated.
    return coreMessage(QT_TRANSLATE_NOOP("Core", "The %1 could not be written to the file\n%2\n\n%3"),
                       {translatedText(kCoreTextContext, what.c_str()), pathLine(path), description});
}

std::string exportTableToCsv(Session& session, const CsvTable& table, const std::string& suggestedName) {
    const std::string path =
        askExportFileName(session, QT_TRANSLATE_NOOP("Core", "Export to CSV"), csvFileFilter(), suggestedName);
    // An empty path means the dialog was cancelled: nothing is written and nothing is shown.
    if (path.empty()) return {};
    std::string description;
    // On failure writeTextFile leaves its reason in description, which becomes the message's last
    // paragraph.
    if (writeTextFile(path, csvText(table), description)) return path;
    session.ui.message(exportFailedMessage(QT_TRANSLATE_NOOP("Core", "table"), path, description), Icon::Error);
    return {};
}

}  // namespace tarnwick
