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
    std::string_view plural;      // "rams", as the messages name them
    std::string_view sexWord;     // "male"
    std::string_view emptyGrid;   // the information grid's only row when it lists nobody: "No Rams"
    // The record column ("TotalMates": whole number; "LastLambed": a day) and its caption.
    std::string_view recordColumn;
    std::string_view recordCaption;
    bool recordIsDate;
    // The information grid's sale: the end of its question, the line that says which of the
    // selected could not be sold and the line after it.
    std::string_view saleQuestionEnd;
    std::string_view ineligibleLine;
    std::string_view skippedLine;
};

inline constexpr SheepKind kRamKind{kSexRam,
                                    "Rams",
                                    "rams",
                                    "male",
                                    "No Rams",
                                    "TotalMates",
                                    QT_TRANSLATE_NOOP("Core", "Total Mates"),
                                    false,
                                    "?",
                                    "Ineligible rams are rams that have died or been sold.",
                                    "These sheep were skipped, other rams were sold successfully."};
inline constexpr SheepKind kEweKind{kSexEwe,
                                    "Ewes",
                                    "ewes",
                                    "female",
                                    "No Ewes",
                                    "LastLambed",
                                    QT_TRANSLATE_NOOP("Core", "Last Lambed"),
                                    true,
                                    " and are still on the farm?",
                                    "Ineligible ewes are ewes that are detectably pregnant, have died or been sold.",
                                    "These ewes were skipped, other ewes were sold successfully."};

// The kind of a sex code.
constexpr const SheepKind& sheepKindOf(int sex) { return sex == kSexRam ? kRamKind : kEweKind; }

}  // namespace tarnwick
