#pragma once
#include <string>

#include "base/csv.h"

// Writing the tables a person sees to files of their choosing.
namespace tarnwick {

class Session;

// The save dialogs' filter for CSV exports.
std::string csvFileFilter();

// The save dialog for an export: it starts beside the project file (where the file dialogs
// start while the project has none) with suggestedName offered, and asks before an existing
// file is replaced. The empty text when the person cancelled.
std::string askExportFileName(Session& session, const std::string& title, const std::string& filter,
                              const std::string& suggestedName);

// The message for an export that could not be written; what (a marked text) names what was exported.
std::string exportFailedMessage(const std::string& what, const std::string& path, const std::string& description);

// "Export to CSV...": asks for the file and writes the table whole (a failed write leaves
// any old file as it was and is reported). The path written, or the empty text.
std::string exportTableToCsv(Session& session, const CsvTable& table, const std::string& suggestedName);

}  // namespace tarnwick
