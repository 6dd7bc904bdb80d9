#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Database;

// The options a scenario fixes are kept by name: a page of the farm options dialog ("Feed"),
// one of its fields by its column ("PriceFleece"), or one of the Options menu's switches below.
inline constexpr std::string_view kAutoMateOption = "AutoMate";
inline constexpr std::string_view kArchiveSheepOption = "ArchiveSheep";
inline constexpr std::string_view kArchiveReportsOption = "ArchiveReports";

// The names of the options the project's scenario fixes; none for a project not from a scenario.
std::vector<std::string> lockedOptionsOf(Database& db);
// Whether name is among locked, without regard to case.
bool optionLocked(std::span<const std::string> locked, std::string_view name);
// The message refusing a change to an option the scenario fixes, naming it as a person sees it.
std::string scenarioFixesMessage(std::string_view option);

}  // namespace tarnwick
