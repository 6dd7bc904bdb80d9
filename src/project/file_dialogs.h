#pragma once
#include <string>

namespace tarnwick {

class Session;

inline constexpr const char* kProjectFileFilter = "MSAccess Database Files (*.mdb)|*.mdb|All Files (*.*)|*.*|";

// The open dialog, starting in the application directory; the chosen file must exist. The
// empty text when cancelled.
std::string askOpenFileName(Session& session);

// The save dialog, starting at the project file when there is one, otherwise in the
// application directory; asks before an existing file is overwritten. The empty text when
// cancelled.
std::string askSaveFileName(Session& session);

}  // namespace tarnwick
