#pragma once
#include <string>
#include <string_view>

namespace tarnwick {

// True for a fixed text of the annual report (a title, a column heading, a line label) that a
// translation may replace where the report is shown. Names people typed (the farm, pastures,
// equipment, expenses) and the flocks' numbers are not among them.
bool isReportText(std::string_view text);

// A text of the report as shown: a fixed text or a flock's row label ("(FlockID 3)") through the
// translation, any other text as it stands.
std::string shownReportText(const std::string& text);

}  // namespace tarnwick
