#pragma once
#include <string>

namespace tarnwick {

class Session;

// The file dialogs' filter for project files.
std::string projectFileFilter();

// The open dialog, starting in the application directory; the chosen file must exist. The
// empty text when cancelled.
std::string askOpenFileName(Session& session);

// The save dialog, starting at the project file when there is one, otherwise in the
// application directory; asks before an existing file is overwritten. The empty text when
// cancelled.
std::string askSaveFileName(Session& session);

}  // namespace tarnwick
