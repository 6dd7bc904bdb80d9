#pragma once
#include <functional>
#include <string>

namespace tarnwick {

class Session;

// True when the installation marker exists; otherwise shows why and returns false.
bool checkResourceFile(Session& session);

// Creates or empties "sheep_info.txt" and writes its title line.
void openDebugFile(Session& session);

struct RecoveryResult {
    bool openIt = false;
    std::string backupPath;
};

// Moves a working copy left by an abnormal end into the first free numbered backup.
RecoveryResult recoverWorkingCopy(Session& session);

// Before New or Open replaces the working copy: one that no running Tarnwick holds (left by a
// program that was killed while this one ran) is rescued into a numbered backup, as at
// start-up, rather than deleted; the person is told where it went. False when it could not
// be rescued (the reason has been shown; the working copy stays).
bool rescueWorkingCopyBeforeReplacing(Session& session);

enum class FirstWindow { None, Main, Splash };

// The start-up sequence after seeding and fixing the paths: marker check, debugging file,
// rescue, and the open of a rescued project through openProject (status 0 or 1 opened).
FirstWindow runStartupSequence(Session& session, const std::function<int(const std::string&)>& openProject);

}  // namespace tarnwick
