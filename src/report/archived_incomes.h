#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnwick {

class Database;

// The net farm income an archived report states, read back from its text.
struct ArchivedIncome {
    int reportDate = 0;                     // day number
    std::optional<std::int64_t> dollars;    // none when the text holds no readable figure
};

// The figure of the report's "--Net Farm Income" line; none when the text has no such line
// or its amount cannot be read (a text changed by other means).
std::optional<std::int64_t> netFarmIncomeOfReport(std::string_view reportText);

// Every report the archive holds, by report date. Database failures throw DbError.
std::vector<ArchivedIncome> readArchivedIncomes(Database& db);

}  // namespace tarnwick
