#pragma once
#include <string_view>

#include "base/conventions.h"
#include "farm_options/check_result.h"
#include "farm_options/farm_option_fields.h"
#include "farm_options/farm_options_grids.h"

namespace tarnwick {

class FarmOptionsForm;
class FarmOptionsRecord;
class Session;
class Ui;

// True when text is a number within min and max, give or take 0.00001.
bool isInRange(std::string_view text, double min, double max);

// The template with every "Max" and then every "Min" replaced by the bound rounded to two
// decimals (as the person types numbers), shown as a warning titled "Option out of range".
void showRangeMessage(Ui& ui, std::string_view templateText, double min, double max,
                      const Conventions& conventions = {});

// The checks of one page, in their order, up to the first that fails and shows its message.
CheckResult checkOptionsPage(Session& session, const FarmOptionsRecord& record, OptionsPage page,
                             const FarmOptionsForm& form);

// The grid checks; each shows the message of the first bad cell. The pasture ranges are read
// from the database row of each pasture.
CheckResult checkPastureGrid(Session& session, const GridRows& pastures, const Units& units = {},
                             const Conventions& conventions = {});
CheckResult checkEquipmentGrid(Ui& ui, const GridRows& equipment);
CheckResult checkExpenseGrid(Ui& ui, const GridRows& expenses);

}  // namespace tarnwick
