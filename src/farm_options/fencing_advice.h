#pragma once
#include <string>

#include "farm_options/check_result.h"
#include "farm_options/farm_options_grids.h"

namespace tarnwick {

class FarmOptionsForm;
class Ui;

// The fencing a farm needs for its pastures, all whole numbers of acres and feet.
struct FencingAdvice {
    double totalAcres = 0;
    double perimeter = 0;
    double minimum = 0;
    double maximum = 0;
};

// From the "Acres" cells of the pasture grid; a cell that is not a number (while being typed)
// counts as 0 acres.
FencingAdvice computeFencingAdvice(const GridRows& pastures);

// The pasture page's information line: when the page is shown, and while acres are edited.
std::string pastureAdviceText(const FencingAdvice& advice);
std::string pastureAdviceWhileEditingText(const FencingAdvice& advice);

// The fencing page's texts beside the two lengths, and their tool tip.
std::string suggestedPermanentText(const FencingAdvice& advice);
std::string suggestedTemporaryText(const FencingAdvice& advice);
std::string fenceLengthToolTip(const FencingAdvice& advice);

// The fencing page's first check: both lengths are numbers.
CheckResult checkFenceLengthsAreNumbers(Ui& ui, const FarmOptionsForm& form);

// Run on OK: both lengths are numbers and their total lies within the advice.
CheckResult checkFencing(Ui& ui, const FarmOptionsForm& form);

}  // namespace tarnwick
