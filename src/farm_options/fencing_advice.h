#pragma once
#include <string>

#include "farm_options/check_result.h"
#include "farm_options/farm_options_grids.h"
#include "farm_options/option_units.h"

namespace tarnwick {

class FarmOptionsForm;
class Ui;

// The fencing a farm needs for its pastures, all whole numbers of acres and feet as stored.
struct FencingAdvice {
    double totalAcres = 0;
    double perimeter = 0;
    double minimum = 0;
    double maximum = 0;
};

// From the "Acres" cells of the pasture grid (plain numbers, in acres); a cell that is not a number (while being typed)
// counts as 0 acres.
FencingAdvice computeFencingAdvice(const GridRows& pastures);

// The texts below are written in acres and feet, or hectares and metres, with the figures as
// the person types numbers. The minimum is rounded up and the maximum down to whole metres, so
// that a length typed at a bound shown passes.
// The pasture page's information line: when the page is shown, and while acres are edited.
std::string pastureAdviceText(const FencingAdvice& advice, const Wording& words = {});
std::string pastureAdviceWhileEditingText(const FencingAdvice& advice, const Wording& words = {});

// The fencing page's texts beside the two lengths, and their tool tip.
std::string suggestedPermanentText(const FencingAdvice& advice, const Wording& words = {});
std::string suggestedTemporaryText(const FencingAdvice& advice, const Wording& words = {});
std::string fenceLengthToolTip(const FencingAdvice& advice, const Wording& words = {});

// The fencing page's first check: both lengths are numbers.
CheckResult checkFenceLengthsAreNumbers(Ui& ui, const FarmOptionsForm& form);

// Run on OK: both lengths are numbers and their total lies within the advice.
CheckResult checkFencing(Ui& ui, const FarmOptionsForm& form);

}  // namespace tarnwick
