/*
 * Writes and reads comma-separated text. csvField quotes a field by doubling its quotes, csvLine
 * and csvText join fields and rows, and parseCsv walks the text one character at a time, with a
 * flag for being inside quotes.
 */
#include "base/csv.h"

namespace tarnwick {

std::string csvField(std::string_view text) {
    // A field holding no comma, quote, CR or LF is written bare; otherwise a"b is written as
    // "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += csvField(fields[i]);
    }
    return line + '\n';
}

std::string csvText(const CsvTable& table) {
    std::string text = csvLine(table.headings);
    for (const std::vector<std::string>& row : table.rows) text += csvLine(row);
    return text;
}

std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    const auto endRow = [&] {
        row.push_back(std::move(field));
        field.clear();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote adds one quote and a single quote ends the quoted
            // part; characters after it still join the same field.
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') {
            field += c;
        }
    }
    // A last line without a line feed still becomes a row; a text ending in a line feed adds no
    // empty row after it.
    if (!field.empty() || !row.empty()) endRow();
    return rows;
}

}  // namespace tarnwick
