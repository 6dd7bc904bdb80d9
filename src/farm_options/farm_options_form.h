#pragma once
#include <map>
#include <string>
#include <string_view>

#include "base/conventions.h"
#include "base/units.h"
#include "farm_options/farm_options_grids.h"

namespace tarnwick {

// Everything the farm options dialog holds as typed: the text of every field by its column,
// and the three grids. The figures are plain numbers in the stored (imperial) display units;
// units and conventions are those the person typed in, which the messages speak and write.
class FarmOptionsForm {
public:
    // Column names are matched without regard to case; an unknown column reads as empty.
    void setText(std::string_view column, std::string text);
    const std::string& text(std::string_view column) const;

    GridRows pastures;
    GridRows equipment;
    GridRows expenses;
    Units units;
    Conventions conventions;

private:
    std::map<std::string, std::string> texts_;  // by lower-case column name
};

}  // namespace tarnwick
