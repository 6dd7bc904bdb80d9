#pragma once
#include <string>
#include <string_view>
#include <vector>

// Comma-separated tables as spreadsheets read them: UTF-8, one header row, a field quoted
// only when it holds a comma, a quote or a line break.
namespace tarnwick {

struct CsvTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};

// The field as it stands in a CSV line.
std::string csvField(std::string_view text);
// The fields joined by commas, ending in a line feed.
std::string csvLine(const std::vector<std::string>& fields);
// The header row, then every row.
std::string csvText(const CsvTable& table);

// The rows of a CSV text, each a list of fields, the header row first. Quoted fields may
// hold commas, doubled quotes and line breaks; a line may end in CR LF or LF.
std::vector<std::vector<std::string>> parseCsv(std::string_view text);

}  // namespace tarnwick
