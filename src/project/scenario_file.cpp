#include "project/scenario_file.h"

#include <stdexcept>
#include <string>

#include "classroom/teacher_lock.h"
#include "db/database.h"
#include "project/project_file_writer.h"

namespace tarnwick {
namespace {

// Writes a copy of source at target through the project file writer (a regular file only, flushed,
// renamed over target at the end, an old journal set aside), letting change finish the copy first.
// The engine flushes change's own commits.
template <typename Change>
void writeCopy(Database& source, const std::filesystem::path& target, Change change) {
    ProjectFileWriter writer(target.string());
    writer.writeFrom(source.path().string());
    {
        Database copy = Database::OpenDatabase(writer.temporaryPath());
        change(copy);
        copy.Close();
    }
    writer.commit();
}

}  // namespace

void writeScenarioFile(Database& project, const std::filesystem::path& target, ScenarioRecord record,
                       std::string_view teacherPassword) {
    if (teacherPassword.empty()) throw std::invalid_argument("A scenario needs a teacher's password.");
    record.isScenario = true;
    record.studentName.clear();
    writeCopy(project, target, [&](Database& copy) {
        writeScenarioRecord(copy, record);
        setTeacherPassword(copy, teacherPassword);
    });
}

void writeProjectFromScenario(Database& scenario, const std::filesystem::path& target, std::string_view studentName) {
    std::optional<ScenarioRecord> record = readScenarioRecord(scenario);
    if (!record || !record->isScenario) throw std::invalid_argument("The file is not a scenario.");
    record->isScenario = false;
    record->studentName = std::string(studentName);
    writeCopy(scenario, target, [&](Database& copy) { writeScenarioRecord(copy, *record); });
}

}  // namespace tarnwick
