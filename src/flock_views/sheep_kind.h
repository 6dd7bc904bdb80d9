#pragma once
#include <string_view>

#include "base/translatable.h"
#include "genetics/traits.h"

namespace tarnwick {

// What differs between the ram and the ewe side of the flock views: the table and sex code,
// the words of their messages, and the record their detail boxes show beside the birthdate.
struct SheepKind {
    int sex;                      // kSexRam or kSexEwe
    std::string_view table;       // "Rams"
    std::string_view emptyGrid;   // the information grid's only row when it lists nobody: "No Rams"
    // The record column ("TotalMates": whole number; "LastLambed": a day) and its caption.
    std::string_view recordColumn;
    std::string_view recordCaption;
    bool recordIsDate;
    // The information grid's messages, marked for translation: none to select; the sale's
    // question (%1 and %2: the first and last row); the warning on those that could not be sold
    // (%1: how many); what was sold (%1 of %2).
    const char* noneToSelect;
    const char* saleQuestion;
    const char* ineligibleWarning;
    const char* saleSummary;
};

inline constexpr SheepKind kRamKind{
    kSexRam,
    "Rams",
    "No Rams",
    "TotalMates",
    QT_TRANSLATE_NOOP("Core", "Total Mates"),
    false,
    QT_TRANSLATE_NOOP("Core", "There are currently no rams in the table above available to select."),
    QT_TRANSLATE_NOOP("Core",
                      "Are you sure you would like to sell all sheep that are\rin rows %1 "
                      "through %2?"),
    QT_TRANSLATE_NOOP("Core",
                      "WARNING: %1 ineligible rams were selected.\n"
                      "Ineligible rams are rams that have died or been sold.\n"
                      "These sheep were skipped, other rams were sold successfully."),
    QT_TRANSLATE_NOOP("Core", "%1 out of %2 rams were\nsold successfully.")};
inline constexpr SheepKind kEweKind{
    kSexEwe,
    "Ewes",
    "No Ewes",
    "LastLambed",
    QT_TRANSLATE_NOOP("Core", "Last Lambed"),
    true,
    QT_TRANSLATE_NOOP("Core", "There are currently no ewes in the table above available to select."),
    QT_TRANSLATE_NOOP("Core",
                      "Are you sure you would like to sell all sheep that are\rin rows %1 "
                      "through %2 and are still on the farm?"),
    QT_TRANSLATE_NOOP("Core",
                      "WARNING: %1 ineligible ewes were selected.\n"
                      "Ineligible ewes are ewes that are detectably pregnant, have "
                      "died or been sold.\n"
                      "These ewes were skipped, other ewes were sold successfully."),
    QT_TRANSLATE_NOOP("Core", "%1 out of %2 ewes were\nsold successfully.")};

// The kind of a sex code.
constexpr const SheepKind& sheepKindOf(int sex) { return sex == kSexRam ? kRamKind : kEweKind; }

}  // namespace tarnwick
