// The figures of an archived annual report, read back from its text by section, sub-heading
// and row label, so that a tool can set two farms' reports side by side line by line.
#pragma once
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::bench {

// "Sheep Sales/--Ewe Lambs Sold/Hot House" -> the numbers of that row, in the order written
// ($, commas and % dropped; "---" and words skipped).
using ReportFigures = std::map<std::string, std::vector<double>>;

namespace report_figures_detail {

inline std::string trimmed(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return std::string(text.substr(first, last - first));
}

// A row's label: the text before its first run of two spaces or its first number.
inline std::size_t labelEnd(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.substr(i).starts_with("  ")) return i;
        const char c = line[i];
        if (i > 0 && line[i - 1] == ' ' && (std::isdigit(static_cast<unsigned char>(c)) || c == '$' || c == '-'))
            return i;
    }
    return line.size();
}

inline std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        std::string digits;
        for (const char c : word)
            if (c != '$' && c != ',' && c != '%') digits += c;
        if (digits.empty() || digits == "---") continue;
        try {
            std::size_t used = 0;
            const double value = std::stod(digits, &used);
            if (used == digits.size()) numbers.push_back(value);
        } catch (const std::exception&) {
        }
    }
    return numbers;
}

}  // namespace report_figures_detail

inline ReportFigures reportFigures(std::string_view text) {
    using namespace report_figures_detail;
    ReportFigures figures;
    std::string section, heading;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const std::size_t stars = line.find("****"); stars != std::string::npos) {
            if (stars > 0) section = trimmed(line.substr(0, stars)), heading.clear();
            continue;
        }
        const std::size_t end = labelEnd(line);
        const std::string label = trimmed(line.substr(0, end));
        const std::vector<double> numbers = numbersIn(line.substr(end));
        if (label.empty()) continue;
        if (numbers.empty()) {
            if (line.find('!') == std::string::npos) heading = label;  // not a column header
            continue;
        }
        figures[section + "/" + heading + "/" + label] = numbers;
    }
    return figures;
}

}  // namespace tarnwick::bench
