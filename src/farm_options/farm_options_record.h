#pragma once
#include <map>
#include <string>
#include <string_view>

namespace tarnwick {

class Recordset;

// An option's stored value with the lowest and highest value the dialog accepts, all in the
// stored scale (cents, tenths, ...). Options without a range keep 0 for both.
struct OptionRange {
    double value = 0;
    double min = 0;
    double max = 0;
};

// The FarmOptionsGeneral row as read when the dialog opens; its ranges guide every check.
class FarmOptionsRecord {
public:
    // The current row of a "SELECT * FROM FarmOptionsGeneral"; DbError when a column is
    // missing or a value is null.
    static FarmOptionsRecord fromRow(const Recordset& row);

    std::string farmName;

    // The option of a column, matched without regard to case; std::out_of_range when unknown.
    const OptionRange& option(std::string_view column) const;
    void setOption(std::string_view column, OptionRange range);

private:
    std::map<std::string, OptionRange> options_;  // by lower-case column name
};

}  // namespace tarnwick
