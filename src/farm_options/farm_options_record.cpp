/*
 * Fills a FarmOptionsRecord from the options row and stores each option's value and range under
 * columnKey of its name, so lookups ignore case.
 */
#include "farm_options/farm_options_record.h"

#include <stdexcept>

#include "base/column_name.h"
#include "db/farm_options.h"
#include "db/recordset.h"

namespace tarnwick {

FarmOptionsRecord FarmOptionsRecord::fromRow(const Recordset& row) {
    FarmOptionsRecord record;
    record.farmName = row["FarmName"].toText();
    for (const FarmOptionColumn& column : kFarmOptionColumns) {
        const std::string name(column.name);
        // Ranged options also read the columns named with Min and Max appended, as X, XMin and
        // XMax; the others keep 0 for both.
        OptionRange range{row[name].toDouble()};
        if (column.hasRange) {
            range.min = row[name + "Min"].toDouble();
            range.max = row[name + "Max"].toDouble();
        }
        record.setOption(name, range);
    }
    return record;
}

const OptionRange& FarmOptionsRecord::option(std::string_view column) const {
    const auto found = options_.find(columnKey(column));
    // An unknown column throws rather than reading as zero.
    if (found == options_.end()) throw std::out_of_range("no farm option " + std::string(column));
    return found->second;
}

void FarmOptionsRecord::setOption(std::string_view column, OptionRange range) { options_[columnKey(column)] = range; }

}  // namespace tarnwick
