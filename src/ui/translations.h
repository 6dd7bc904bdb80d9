#pragma once

class QCoreApplication;

namespace tarnwick {

// Loads the program's translation for the user's locale, when the program carries one, and with
// it Qt's own (the standard buttons of message boxes and dialogs) in the same language.
void installTranslations(QCoreApplication& app);

}  // namespace tarnwick
