/*
 * Checks CSV writing and reading: which fields get quoted, that written text parses back to the
 * same table, and how line ends are read.
 */
#include <gtest/gtest.h>

#include "base/csv.h"

namespace tarnwick {
namespace {

TEST(Csv, QuotesOnlyFieldsThatNeedIt) {
    // Only commas, quotes, line feeds and carriage returns cause quoting, and inner quotes are
    // doubled. A leading '-' and non-ASCII letters stay bare.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"", ""},
        {"-Still on farm", "-Still on farm"},
        {"1,5", "\"1,5\""},
        {"say \"baa\"", "\"say \"\"baa\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"Suffolk ñandú", "Suffolk ñandú"},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
    // An empty last field still follows its comma, and the line ends in one line feed.
    EXPECT_EQ(csvLine({"a", "b,c", ""}), "a,\"b,c\",\n");
}

TEST(Csv, TextReadsBackAsTheSameTable) {
    const CsvTable table{{"SheepID", "Flock, name", "Note"},
                         {{"12", "1 (Dorset)", "said \"no\""}, {"13", "", "line one\nline two"}, {"14", "ü", ","}}};
    const std::vector<std::vector<std::string>> rows = parseCsv(csvText(table));
    // The heading row plus three data rows: the quoted line break stays inside its field.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], table.headings);
    for (std::size_t i = 0; i < table.rows.size(); ++i) EXPECT_EQ(rows[i + 1], table.rows[i]);
}

TEST(Csv, ParsesCrLfLinesAndALastLineWithoutEnd) {
    EXPECT_EQ(parseCsv("a,b\r\n1,2\r\n3,4"),
              (std::vector<std::vector<std::string>>{{"a", "b"}, {"1", "2"}, {"3", "4"}}));
    // Empty text gives no rows at all.
    EXPECT_TRUE(parseCsv("").empty());
}

}  // namespace
}  // namespace tarnwick
