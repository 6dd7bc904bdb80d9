/*
 * Rewrites Jet SQL as SQLite SQL in one pass: translateJet picks the mode, and translate walks the
 * characters, copying quoted runs, bracketed names and punctuation and checking each word in turn.
 * The helpers that find the end of a quoted run and the matching parenthesis skip over quotes, so
 * a parenthesis inside a text constant is not counted. In CREATE TABLE mode each column is read as
 * a name followed by a type, and only the type word is replaced.
 */
#include "db/jet_sql.h"

#include <cctype>
#include <string>

namespace tarnwick {
namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::size_t skipSpaces(std::string_view text, std::size_t pos) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    return pos;
}

// Index just past the quoted run that starts at pos (text[pos] is the quote).
std::size_t endOfQuoted(std::string_view text, std::size_t pos) {
    const char quote = text[pos];
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != quote) continue;
        // A doubled quote is an escaped quote inside the run, not its end: for 'it''s' the scan
        // steps over the pair and stops just after the final quote.
        if (pos + 1 < text.size() && text[pos + 1] == quote) {
            ++pos;
            continue;
        }
        return pos + 1;
    }
    // An unclosed run reaches the end of the text.
    return text.size();
}

// Index of the parenthesis that closes the one at open, or npos.
std::size_t matchingParen(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t pos = open; pos < text.size();) {
        const char c = text[pos];
        if (c == '"' || c == '\'') {
            pos = endOfQuoted(text, pos);
            continue;
        }
        if (c == '(') ++depth;
        // Depth counts from the opening parenthesis itself: for (a(b)) the inner pair lifts depth
        // to 2 and back to 1, and the outer close brings it to 0 and is returned.
        if (c == ')' && --depth == 0) return pos;
        ++pos;
    }
    return std::string_view::npos;
}

std::string singleQuoted(std::string_view doubleQuoted) {
    // doubleQuoted includes its quotes; "" inside stands for one double quote.
    std::string out = "'";
    // A run cut short by the end of the text has no closing quote to drop.
    const std::size_t last = doubleQuoted.size() >= 2 && doubleQuoted.back() == '"' ? doubleQuoted.size() - 1
                                                                                     : doubleQuoted.size();
    for (std::size_t i = 1; i < last; ++i) {
        const char c = doubleQuoted[i];
        if (c == '"' && i + 1 < last && doubleQuoted[i + 1] == '"') ++i;
        // A single quote inside is doubled, as SQLite's text constants require: "it's" becomes
        // 'it''s'.
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

std::string_view columnTypeFor(std::string_view word) {
    if (equalsIgnoreCase(word, "LONG") || equalsIgnoreCase(word, "BYTE") || equalsIgnoreCase(word, "DATE") ||
        equalsIgnoreCase(word, "BIT"))
        return "INTEGER";
    if (equalsIgnoreCase(word, "DOUBLE")) return "REAL";
    if (equalsIgnoreCase(word, "STRING")) return "TEXT";
    if (equalsIgnoreCase(word, "LONGBINARY")) return "BLOB";
    return {};
}

std::string translate(std::string_view sql, bool createTable) {
    std::string out;
    out.reserve(sql.size() + 16);
    bool expectType = false;  // in a CREATE TABLE column list, the word after a column name
    bool expectName = false;
    for (std::size_t pos = 0; pos < sql.size();) {
        const char c = sql[pos];
        if (c == '"') {
            const std::size_t end = endOfQuoted(sql, pos);
            out += singleQuoted(sql.substr(pos, end - pos));
            pos = end;
            continue;
        }
        if (c == '\'' || c == '[') {
            // Single-quoted constants and bracketed names are already valid in SQLite and are
            // copied untouched; an unclosed bracket takes the rest of the text.
            const std::size_t end = c == '[' ? sql.find(']', pos) : endOfQuoted(sql, pos) - 1;
            const std::size_t stop = end == std::string_view::npos ? sql.size() : end + 1;
            out.append(sql.substr(pos, stop - pos));
            pos = stop;
            continue;
        }
        // Each ( or , of the column list starts a new column, so the next word is a name; the
        // flags are set here and the character itself is then copied as punctuation below.
        if (createTable && (c == '(' || c == ',')) {
            expectName = true;
            expectType = false;
        }
        if (!isWordChar(c)) {
            out += c;
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < sql.size() && isWordChar(sql[end])) ++end;
        const std::string_view word = sql.substr(pos, end - pos);
        // A word glued to a preceding word character (e.g. inside a number) is copied as is.
        if (createTable && expectType) {
            // A type word that is not in the Jet list, such as INTEGER or TEXT, stays as written.
            const std::string_view type = columnTypeFor(word);
            out += type.empty() ? word : type;
            expectType = false;
            pos = end;
            continue;
        }
        if (createTable && expectName) {
            expectName = false;
            expectType = true;
            out += word;
            pos = end;
            continue;
        }
        if (equalsIgnoreCase(word, "DELETE")) {
            const std::size_t star = skipSpaces(sql, end);
            // Only DELETE followed by * and FROM is rewritten: the star is dropped and copying
            // resumes at FROM, so DELETE * FROM Ewes becomes DELETE FROM Ewes.
            if (star < sql.size() && sql[star] == '*') {
                const std::size_t from = skipSpaces(sql, star + 1);
                if (equalsIgnoreCase(sql.substr(from, 4), "FROM")) {
                    out += "DELETE ";
                    pos = from;
                    continue;
                }
            }
        } else if (equalsIgnoreCase(word, "IsNull")) {
            const std::size_t open = skipSpaces(sql, end);
            const std::size_t close =
                open < sql.size() && sql[open] == '(' ? matchingParen(sql, open) : std::string_view::npos;
            if (close != std::string_view::npos) {
                // The argument is translated on its own, outside CREATE TABLE mode, so constants
                // and nested IsNull calls inside it are rewritten too; an IsNull with no
                // parentheses after it is copied as a plain word.
                out += "((" + translate(sql.substr(open + 1, close - open - 1), false) + ") IS NULL)";
                pos = close + 1;
                continue;
            }
        } else if (equalsIgnoreCase(word, "True")) {
            out += '1';
            pos = end;
            continue;
        } else if (equalsIgnoreCase(word, "False")) {
            out += '0';
            pos = end;
            continue;
        }
        out += word;
        pos = end;
    }
    return out;
}

bool startsWithCreateTable(std::string_view sql) {
    std::size_t pos = skipSpaces(sql, 0);
    if (!equalsIgnoreCase(sql.substr(pos, 6), "CREATE")) return false;
    pos = skipSpaces(sql, pos + 6);
    return equalsIgnoreCase(sql.substr(pos, 5), "TABLE");
}

}  // namespace

std::string translateJet(std::string_view jetSql) {
    if (!startsWithCreateTable(jetSql)) return translate(jetSql, false);
    // Translate the column list only; the head up to the first parenthesis holds the name.
    const std::size_t open = jetSql.find('(');
    // Without a parenthesis there is no column list, so the statement is returned unchanged.
    if (open == std::string_view::npos) return std::string(jetSql);
    return std::string(jetSql.substr(0, open)) + translate(jetSql.substr(open), true);
}

}  // namespace tarnwick
