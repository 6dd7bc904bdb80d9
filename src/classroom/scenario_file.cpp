/*
 * Writes a scenario file from a project, and a student's project from a scenario, each as a
 * database copy with its scenario record changed. The copy is made and changed in a partial file
 * beside the target and then renamed onto it.
 */
#include "classroom/scenario_file.h"

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "base/file_places.h"
#include "classroom/teacher_lock.h"
#include "db/database.h"

namespace tarnwick {
namespace {

// Copies source into a new file beside target, lets change finish it there, then moves it over
// target; nothing is left behind after a failure.
template <typename Change>
void writeCopy(Database& source, const std::filesystem::path& target, Change change) {
    // The partial file goes beside whatever followLinks gives for target, and the rename lands on
    // that same path.
    const std::filesystem::path destination = followLinks(target);
    std::filesystem::path partial = destination;
    // The process id keeps two processes writing the same target from sharing one partial file.
    partial += ".partial-" + std::to_string(getpid());
    std::error_code ignored;
    // A partial file left from an earlier run with the same id is cleared before the backup.
    std::filesystem::remove(partial, ignored);
    try {
        source.backupTo(partial);
        {
            Database copy = Database::OpenDatabase(partial);
            change(copy);
            copy.Close();
        }
        std::filesystem::rename(partial, destination);
    } catch (...) {
        // Any failure, in the backup, the change or the rename, removes the partial file and
        // rethrows. The target is left as it was.
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

}  // namespace

void writeScenarioFile(Database& project, const std::filesystem::path& target, ScenarioRecord record,
                       std::string_view teacherPassword) {
    // Checked before anything is copied, so no scenario file is written without a lock.
    if (teacherPassword.empty()) throw std::invalid_argument("A scenario needs a teacher's password.");
    record.isScenario = true;
    // A scenario carries no student's name; writeProjectFromScenario sets one for each copy.
    record.studentName.clear();
    writeCopy(project, target, [&](Database& copy) {
        writeScenarioRecord(copy, record);
        setTeacherPassword(copy, teacherPassword);
    });
}

void writeProjectFromScenario(Database& scenario, const std::filesystem::path& target, std::string_view studentName) {
    std::optional<ScenarioRecord> record = readScenarioRecord(scenario);
    // Only a file marked as a scenario can start a project, which keeps scenario ids pointing at a
    // real scenario.
    if (!record || !record->isScenario) throw std::invalid_argument("The file is not a scenario.");
    record->isScenario = false;
    record->studentName = std::string(studentName);
    writeCopy(scenario, target, [&](Database& copy) { writeScenarioRecord(copy, *record); });
}

}  // namespace tarnwick
