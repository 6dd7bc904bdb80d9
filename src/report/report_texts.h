#pragma once
#include <string_view>

namespace tarnwick {

// True for a fixed text of the annual report (a title, a column heading, a line label) that a
// translation may replace where the report is shown. Names people typed (the farm, pastures,
// equipment, expenses) and the flocks' numbers are not among them.
bool isReportText(std::string_view text);

}  // namespace tarnwick
