#pragma once
#include <string>
#include <string_view>

#include "classroom/scenario_record.h"
#include "project/file_commands.h"

namespace tarnwick {

class Session;

// "New from Scenario...": offers to save, asks for a scenario file and the student's name, and
// opens the scenario as that student's new project, which keeps the name and the scenario's id
// and has never been saved (the first save asks where). A chosen file that is a project and not
// a scenario is opened as it is, saying so.
FileCommandOutcome newFromScenarioCommand(Session& session);

// After a file was opened: when it is a scenario, offers to start a new project from it; "No"
// keeps the scenario itself open, as its teacher may want.
FileCommandOutcome offerScenarioStart(Session& session, FileCommandOutcome opened);

// "Save as Scenario...": asks where, and writes the open project, as it stands, as a scenario
// with the record and the teacher's password given. The project itself is left as it was.
// False when the person cancelled or it failed (the reason has been shown).
bool saveAsScenarioCommand(Session& session, const ScenarioRecord& record, std::string_view teacherPassword);

// True, after telling the person, when the open project's scenario fixes the option (a switch
// of the Options menu: kAutoMateOption and its kin), shown to the person as shown.
bool refuseFixedOption(Session& session, std::string_view option, std::string_view shown);

}  // namespace tarnwick
