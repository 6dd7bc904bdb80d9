#pragma once
#include <array>
#include <string>
#include <string_view>

#include "base/conventions.h"
#include "base/units.h"

namespace tarnwick {

class FarmOptionsRecord;

// The pages of the farm options dialog, numbered as its tabs.
enum class OptionsPage { Farm = 1, PastureTypes, Equipment, Buildings, Flocks, Feed, Supplies, Fencing, Expenses };
inline constexpr int kOptionsPageCount = 9;

std::string_view pageTitle(OptionsPage page);
inline OptionsPage pageAt(int tabIndex) { return static_cast<OptionsPage>(tabIndex + 1); }
inline int tabIndexOf(OptionsPage page) { return static_cast<int>(page) - 1; }

// How a field shows its stored column. Hundredths and Tenths show the stored value divided by
// 100 or 10; WholeFromCents is a whole-number column whose typed value is first rounded to two
// decimals.
enum class FieldScale { Text, Whole, WholeFromCents, Tenths, Hundredths };

// One text box of the dialog, in the order the pages show them.
struct OptionField {
    OptionsPage page;
    std::string_view control;
    std::string_view column;
    std::string_view caption;  // lines separated by line feeds
    std::string_view unit;
    FieldScale scale;
    std::string_view toolTipUnit;  // after the range in the tool tip
};

extern const std::array<OptionField, 56> kOptionFields;

inline constexpr std::string_view kFarmNameColumn = "FarmName";
inline constexpr std::string_view kPermanentFencingColumn = "permanentFencingLength";
inline constexpr std::string_view kTemporaryFencingColumn = "TemporaryFencingLength";

// The field of a column (matched without regard to case); nullptr for an unknown column.
const OptionField* findOptionField(std::string_view column);

// The decimal places the box moves the stored value by: 0, 1 (tenths) or 2 (hundredths).
int displayDecimals(FieldScale scale);
// What the box divides the stored value by: 1, 10 or 100.
double displayDivisor(FieldScale scale);

// The text a field shows at opening: the stored value in display units ("0.4", "65").
std::string fieldDisplayText(const OptionField& field, const FarmOptionsRecord& record);

// "range: $0.1 to $2 per pound" and its kin, from the option's Min and Max, in units ("range:
// $0.22 to $4.41 per kg") with the bounds as the person types numbers; the empty text for the
// fencing lengths, whose tool tips come from the fencing advice.
std::string fieldToolTip(const OptionField& field, const FarmOptionsRecord& record, const Units& units = {},
                         const Conventions& conventions = {});

}  // namespace tarnwick
