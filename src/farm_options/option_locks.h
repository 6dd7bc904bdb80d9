#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "farm_options/farm_option_fields.h"
#include "farm_options/farm_options_grids.h"

namespace tarnwick {

class FarmOptionsForm;
struct FarmOptionsData;

// A page's name in a scenario's list of fixed options: its title without spaces ("PastureTypes").
std::string pageLockName(OptionsPage page);
// The page that shows a grid.
OptionsPage pageOfGrid(OptionsGrid grid);
// The name as stored of an option typed in any case: a page, a field's column or a switch of
// the Options menu; nothing for a name that is none of them.
std::optional<std::string> lockableOptionName(std::string_view typed);
// Every name lockableOptionName knows, pages first, for a message listing them.
std::vector<std::string> lockableOptionNames();

// "Price of sold fleece" of a caption written over lines with a colon, as one line without it.
std::string optionCaption(const OptionField& field);

bool pageLocked(std::span<const std::string> locked, OptionsPage page);
// A field is fixed by its own name or by its page's.
bool fieldLocked(std::span<const std::string> locked, const OptionField& field);

// The message refusing the first change the form makes, against what is stored, to an option
// the scenario fixes; the empty text when it changes none.
std::string lockedChangeProblem(std::span<const std::string> locked, const FarmOptionsData& stored,
                                const FarmOptionsForm& form);

}  // namespace tarnwick
