/*
 * Converts a stored annual report into the reader's units, currency, decimal point, date order and
 * language, one line at a time, keeping every column in place. shownReport splits the text into
 * lines and feeds them in order to a single ReportConverter. The converter carries the current
 * section, set by title lines, and the current block of rows from one line to the next, so lines
 * must arrive in report order. For each line it swaps the unit headings, replaces each figure
 * through ReportLine so that the figure keeps its right edge, and then passes the result to
 * LabelTranslator, which puts the translated fixed texts into the columns of the English ones. All
 * columns are counted in UTF-8 characters, not bytes.
 */
#include "report/shown_report.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "base/day_number.h"
#include "base/translatable.h"
#include "report/layout.h"
#include "report/report_texts.h"

namespace tarnwick {
namespace {

// A UTF-8 continuation byte has the form 10xxxxxx and belongs to the character before it.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Each element is a lead byte followed by its continuation bytes, so "é1" (bytes C3 A9 31) gives
// {"é", "1"}; a continuation byte at the very start is kept together with any that follow it.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i + 1;
        while (next < text.size() && isContinuationByte(text[next])) ++next;
        chars.emplace_back(text.substr(i, next - i));
        i = next;
    }
    return chars;
}

// The whole text must be a number: from_chars accepts no leading '+' or space, and "12lb" stops
// before "lb", so the end check refuses it.
std::optional<double> plainNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Empty text is not digits, so storedMoney refuses "$.5" and "$12.".
bool isDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos; }

// "$12", "-$0.51": the amount, or nothing for any other text.
std::optional<double> storedMoney(std::string_view text) {
    // Trace of "-$0.51": the sign is noted, "$" is dropped, point=1, "0" and "51" are digits, so
    // the result is -0.51.
    const bool negative = text.starts_with("-");
    if (negative) text.remove_prefix(1);
    if (!text.starts_with("$")) return std::nullopt;
    text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (!isDigits(text.substr(0, point)) || (point != std::string_view::npos && !isDigits(text.substr(point + 1))))
        return std::nullopt;
    const auto value = plainNumber(text);
    // Parsed as (value && negative) ? -*value : value, so a failed parse stays empty whatever the
    // sign.
    return value && negative ? -*value : value;
}

// One line of the report, by characters so that columns count as a fixed-pitch font shows them.
class ReportLine {
public:
    explicit ReportLine(std::string_view text) : chars_(characters(text)) {}

    std::string text() const {
        std::string text;
        for (const auto& c : chars_) text += c;
        return text;
    }

    // Columns are character indexes into the line.
    struct Figure {
        int start = 0;
        int end = 0;  // one past its last character
        std::string text;
    };

    // The runs of non-spaces that start at column from or later, right to left.
    std::vector<Figure> figures(int from) const {
        std::vector<Figure> found;
        // Example: "ab  12 $3" with from 0 gives "$3" (7..9), then "12" (4..6), then "ab" (0..2).
        // Replacing in this order keeps the columns of the figures still waiting to the left.
        for (int end = static_cast<int>(chars_.size()); end > from;) {
            if (chars_[end - 1] == " ") {
                --end;
                continue;
            }
            int start = end;
            while (start > 0 && chars_[start - 1] != " ") --start;
            // A run that crosses column from ends the scan, so nothing to the left of from is
            // returned.
            if (start < from) break;
            Figure figure{start, end, {}};
            for (int i = start; i < end; ++i) figure.text += chars_[i];
            found.push_back(figure);
            end = start;
        }
        return found;
    }

    // Puts text in the figure's place with the same right edge, taking the spaces before it
    // (all but one) when it is longer; only a text longer still moves what follows.
    void replace(const Figure& figure, std::string_view text) {
        std::vector<std::string> replacement = characters(text);
        const int oldWidth = figure.end - figure.start;
        const int newWidth = static_cast<int>(replacement.size());
        int start = figure.start;
        int erased = oldWidth;
        // A shorter text is padded on the left, so "12.0" becomes "  12" and the right edge stays
        // put.
        if (newWidth < oldWidth) {
            replacement.insert(replacement.begin(), oldWidth - newWidth, " ");
        } else {
            int spaces = 0;
            while (start - spaces > 0 && chars_[start - spaces - 1] == " ") ++spaces;
            // One space is left before the figure so that it never joins the text on its left.
            // Only when the line holds nothing but spaces before it may every space be taken.
            const int usable = spaces == start ? spaces : std::max(0, spaces - 1);
            const int taken = std::min(newWidth - oldWidth, usable);
            // Trace: in "x    12" the figure spans 5..7 and the new text is "123.4": spaces=4,
            // usable=3, taken=3, so columns 2..7 become "123.4" and the line reads "x 123.4". Any
            // width beyond usable pushes what follows to the right.
            start -= taken;
            erased += taken;
        }
        chars_.erase(chars_.begin() + start, chars_.begin() + start + erased);
        chars_.insert(chars_.begin() + start, replacement.begin(), replacement.end());
    }

private:
    std::vector<std::string> chars_;
};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The report's fixed texts in the person's language, each in the columns of its English text,
// so that the column marks and the figures stay where they are:
// - a text alone in its cell between column marks (!) fills the cell, at its left edge when the
//   English one starts there, else centred;
// - a title before a run of stars may take the stars but the last two;
// - a text at the end of its line may run on; any other text ends a space before what follows.
// A longer translation is cut to its room, a shorter one filled with spaces.
class LabelTranslator {
public:
    explicit LabelTranslator(std::string_view line) : chars_(characters(line)) {}

    // Columns before from are left as they are. Elsewhere the scan moves one column at a time
    // until it reaches the start of a segment.
    std::string translated(int from) {
        for (int start = from; start < size();) {
            const int end = segmentEnd(start);
            if (end > start) {
                translateSegment(start, end);
                start = end;
            } else {
                ++start;
            }
        }
        std::string text;
        for (const auto& c : chars_) text += c;
        return text;
    }

private:
    int size() const { return static_cast<int>(chars_.size()); }
    bool isSpace(int at) const { return at < size() && chars_[at] == " "; }
    bool isMark(int at) const { return at < size() && (chars_[at] == "!" || chars_[at] == "*"); }

    // A segment starts at a character that is neither a space nor a mark and runs to a mark or
    // two spaces; the empty segment when start is not its beginning.
    int segmentEnd(int start) const {
        // A segment may begin only at column 0 or right after a space or a mark. A single space
        // stays inside it, so "Total Sales" is looked up as one text, while two spaces, a final
        // space or a mark ends it. Example: "Total Sales  !" gives the segment 0..11.
        if (isSpace(start) || isMark(start) || (start > 0 && !isSpace(start - 1) && !isMark(start - 1))) return start;
        int end = start;
        while (end < size() && !isMark(end) && !(isSpace(end) && (end + 1 == size() || isSpace(end + 1)))) ++end;
        while (isSpace(end - 1)) --end;
        return end;
    }

    std::string text(int start, int end) const {
        std::string text;
        for (int i = start; i < end; ++i) text += chars_[i];
        return text;
    }

    void translateSegment(int start, int end) {
        const std::string english = text(start, end);
        const std::string shown = shownReportText(english);
        // A text with no translation, such as a figure or a typed name, is left untouched.
        if (shown == english) return;
        int next = end;
        while (isSpace(next)) ++next;
        const int cellStart = cellEdgeBefore(start);
        // The text is alone in its cell when only spaces lie between the nearest '!' to its left
        // and the text, and the next thing after it is '!'.
        if (next < size() && chars_[next] == "!" && onlySpaces(cellStart, start)) {
            place(cellStart, next, shown, start == cellStart ? Align::Left : Align::Centre);
        } else if (next < size() && chars_[next] == "*") {
            int starsEnd = next;
            while (starsEnd < size() && chars_[starsEnd] == "*") ++starsEnd;
            // Trace: a title at 0 that is 10 wide, with stars running up to column 40, gets room
            // max(10, 37)=37. A 37-wide text ends at column 37, a space goes at 37, and stars fill
            // 38 and 39.
            const int room = std::max(end - start, starsEnd - start - 3);
            int at = start + place(start, start + room, shown, Align::Left);
            chars_[at++] = " ";
            while (at < starsEnd) chars_[at++] = "*";
        } else if (next == size()) {
            // At the end of a line the room grows to fit the translation, and place lengthens the
            // line.
            place(start, std::max(size(), start + static_cast<int>(characters(shown).size())), shown, Align::Left);
        } else {
            // The room stops one column before the next text but is never narrower than the
            // English text.
            place(start, std::max(end, next - 1), shown, Align::Left);
        }
    }

    // The column right after the nearest '!' to the left, or 0 when there is none.
    int cellEdgeBefore(int at) const {
        while (at > 0 && chars_[at - 1] != "!") --at;
        return at;
    }

    bool onlySpaces(int start, int end) const {
        for (int i = start; i < end; ++i)
            if (!isSpace(i)) return false;
        return true;
    }

    enum class Align { Left, Centre };

    // Puts the text in columns [start, end), cut to them; the rest of them become spaces. The
    // width the text takes.
    int place(int start, int end, const std::string& shown, Align align) {
        std::vector<std::string> shownChars = characters(shown);
        const int room = end - start;
        if (static_cast<int>(shownChars.size()) > room) shownChars.resize(room);
        const int width = static_cast<int>(shownChars.size());
        // Centred example: room 10 and width 5 give 2 spaces before the text and 3 after.
        const int before = align == Align::Centre ? (room - width) / 2 : 0;
        if (end > size()) chars_.resize(end, " ");
        for (int i = 0; i < room; ++i) {
            const int from = i - before;
            chars_[start + i] = from >= 0 && from < width ? shownChars[from] : " ";
        }
        return width;
    }

    std::vector<std::string> chars_;
};
// Set from the title lines; Header covers the lines before the first title.
enum class Section { Header, SheepValues, Farm, Equipment, Feed, Miscellaneous, Other };

// Matched against the stored English titles, since line() checks the text before it is translated.
Section sectionOfTitle(std::string_view line) {
    if (line.starts_with("Sheep Inventory ") || line.starts_with("Sheep Sales ")) return Section::SheepValues;
    if (line.starts_with("Farm (Pasture and Fencing) ")) return Section::Farm;
    if (line.starts_with("Equipment Inventory ")) return Section::Equipment;
    if (line.starts_with("Feed ")) return Section::Feed;
    if (line.starts_with("Miscellaneous Expenses ")) return Section::Miscellaneous;
    return Section::Other;
}

class ReportConverter {
public:
    ReportConverter(const Units& units, const Conventions& conventions) : units_(units), conventions_(conventions) {}

    // Each call is the next line of the report. The farm name line is returned as it stands,
    // because the name was typed by a person.
    std::string line(std::string_view stored) {
        index_ = nextIndex_++;
        if (index_ == kFarmNameLine) return std::string(stored);
        // A title ends in ten stars. Requiring an index past the farm name line keeps a name
        // ending in stars from counting as one.
        if (stored.ends_with("**********") && index_ > kFarmNameLine) {
            section_ = sectionOfTitle(stored);
            block_ = Block::None;
        }
        if (stored.empty()) block_ = Block::None;
        // Pasture rows alternate, starting with a name line, which is returned unchanged, followed
        // by its figures line.
        if (block_ == Block::PastureRows) {
            const bool nameLine = pastureNameNext_;
            pastureNameNext_ = !nameLine;
            if (nameLine) return std::string(stored);
        }
        // In named rows the first kNameWidth columns hold typed names, which are neither converted
        // nor translated.
        const int protectedWidth = block_ == Block::NamedRows ? kNameWidth : 0;
        ReportLine line(headingsIn(stored));
        for (const auto& figure : line.figures(protectedWidth)) line.replace(figure, shownFigure(stored, figure));
        // Noted after the conversion, so the heading line is treated as ordinary text and only the
        // lines after it belong to the block.
        noteBlockStart(stored);
        return LabelTranslator(line.text()).translated(protectedWidth);
    }

private:
    // Line indexes count from 0 in arrival order. Each *End constant is a right edge, one past the
    // last character, that identifies a column when compared with Figure::end.
    static constexpr int kDateLine = 1;
    static constexpr int kFarmNameLine = 4;
    static constexpr int kNameWidth = 40;  // equipment item and kind, expense names
    static constexpr int kSheepWeightEnd = 30;
    static constexpr int kSheepPriceEnd = 40;
    static constexpr int kWoolEnd = 50;
    static constexpr int kPastureSizeEnd = 22;
    static constexpr int kPastureYieldEnd = 34;
    static constexpr int kFeedTonsEnd = 50;

    enum class Block { None, PastureRows, NamedRows };

    // The pasture block begins after the heading that ends "! per year  !". Named rows begin after
    // the "Item " or "Annual Expense " heading of their section.
    void noteBlockStart(std::string_view stored) {
        if (section_ == Section::Farm && stored.ends_with("! per year  !")) {
            block_ = Block::PastureRows;
            pastureNameNext_ = true;
        }
        if ((section_ == Section::Equipment && stored.starts_with("Item ")) ||
            (section_ == Section::Miscellaneous && stored.starts_with("Annual Expense ")))
            block_ = Block::NamedRows;
    }

    std::string headingsIn(std::string_view stored) const {
        std::string text(stored);
        // Each replacement is exactly as many characters as what it replaces ("! wt, lb !" and "!
        // wt, kg !" are both 10), so cells and figures keep their columns.
        if (units_.metric()) {
            text = replaceAll(text, "! wt, lb !", "! wt, kg !");
            text = replaceAll(text, "! Pounds  !", "!Kilograms!");
            text = replaceAll(text, "! Tons of   !", "! Tonnes of !");
            text = replaceAll(text, "!  size     !", "! size, ha  !");
            text = replaceAll(text, "!  Tons   !", "! Tonnes  !");
            text = replaceAll(text, "Tons of Hay Purchased:  ", "Tonnes of Hay Purchased:");
            text = replaceAll(text, "Tons of Hay Sold:  ", "Tonnes of Hay Sold:");
        }
        const std::string perWeight = conventions_.currency + "/" + units_.weightUnit();
        if (section_ == Section::SheepValues && perWeight != "$/lb")
            text = replaceAll(text, "!  $/lb   !", "!" + PadText("  " + perWeight, 9) + "!");
        return text;
    }

    // Checked in order: a metric quantity found by its column, then money, then the date on
    // kDateLine in "MM/DD/YYYY" form. Anything else only has its decimal point changed.
    std::string shownFigure(std::string_view line, const ReportLine::Figure& figure) const {
        const std::optional<double> number = plainNumber(figure.text);
        if (number && units_.metric()) {
            if (const auto converted = convertedQuantity(line, figure.end, *number)) return *converted;
        }
        if (const auto money = storedMoney(figure.text)) {
            // In the sheep section a money figure ending at column 40, on a line that is not a
            // "--" total, is a price per pound and is converted to a price per weight unit. Its
            // decimals are kept as stored, so "$1.25" keeps 2.
            const bool perWeight = section_ == Section::SheepValues && figure.end == kSheepPriceEnd &&
                                   !line.starts_with("--");
            const std::size_t point = figure.text.find('.');
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(figure.text.size() - point - 1);
            return moneyText(perWeight ? units_.perWeight(*money) : *money, decimals);
        }
        if (index_ == kDateLine && figure.text.size() == 10 && figure.text[2] == '/' && figure.text[5] == '/')
            return dateText(figure.text);
        return decimalText(figure.text);
    }

    std::optional<std::string> convertedQuantity(std::string_view line, int end, double stored) const {
        switch (section_) {
            case Section::SheepValues:
                if (line.starts_with("--Wool Sales Total") && end == kWoolEnd)
                    return quantity(units_.weight(stored), units_.weightDecimals(0));
                if (!line.starts_with("--") && end == kSheepWeightEnd)
                    return quantity(units_.weight(stored), units_.weightDecimals(0));
                return std::nullopt;
            case Section::Farm:
                if (block_ != Block::PastureRows) return std::nullopt;
                if (end == kPastureSizeEnd) return quantity(units_.area(stored), units_.areaDecimals(0));
                // Hay yield is converted as a bulk amount per area, to 2 decimals.
                if (end == kPastureYieldEnd) return quantity(units_.perArea(units_.bulk(stored)), 2);
                return std::nullopt;
            case Section::Feed:
                if (end == kFeedTonsEnd && !line.starts_with("--")) return quantity(units_.bulk(stored), 1);
                return std::nullopt;
            default: return std::nullopt;
        }
    }

    // Rounded half to even in its shortest form, as the report writes decimals.
    std::string quantity(double value, int decimals) const { return decimalText(PadDecimal(value, 0, decimals)); }

    std::string moneyText(double value, int decimals) const {
        bool negative = false;
        // roundedMagnitude returns the unsigned digits and sets negative, so the sign goes before
        // the currency symbol, as in the stored "-$0.51".
        const std::string digits = roundedMagnitude(value, decimals, negative);
        return (negative ? "-" : "") + conventions_.currency + decimalText(digits);
    }

    std::string decimalText(std::string text) const {
        // Only numeric text, such as "12.5" or "3.0%", has its first point swapped. Text such as
        // "Co." is left alone.
        const bool decimal = text.find('.') != std::string::npos &&
                             text.find_first_not_of("-0123456789.%") == std::string::npos;
        if (decimal) text[text.find('.')] = conventions_.decimalPoint;
        return text;
    }

    std::string dateText(const std::string& stored) const {
        const auto month = plainNumber(std::string_view(stored).substr(0, 2));
        const auto day = plainNumber(std::string_view(stored).substr(3, 2));
        const auto year = plainNumber(std::string_view(stored).substr(6, 4));
        // If any field is not a number, the stored text is shown as it is.
        if (!month || !day || !year) return stored;
        return conventions_.date(dayNumber(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)));
    }

    // Held by reference, so units and conventions must outlive the converter.
    const Units& units_;
    const Conventions& conventions_;
    Section section_ = Section::Header;
    Block block_ = Block::None;
    bool pastureNameNext_ = false;
    // index_ is the index of the line now being converted; nextIndex_ counts the calls to line().
    int index_ = 0;
    int nextIndex_ = 0;
};

}  // namespace

std::string shownReport(std::string_view storedText, const Units& units, const Conventions& conventions) {
    ReportConverter converter(units, conventions);
    std::string shown;
    // One eighth extra leaves room for texts that grow in conversion.
    shown.reserve(storedText.size() + storedText.size() / 8);
    while (!storedText.empty()) {
        const std::size_t lineEnd = storedText.find('\n');
        std::string_view line = storedText.substr(0, lineEnd);
        // A final newline adds no empty line, and empty input gives empty output.
        const std::size_t taken = lineEnd == std::string_view::npos ? storedText.size() : lineEnd + 1;
        // A "\r\n" ending is cut off before conversion, so the line's right edge is its last
        // visible character, and then written back.
        const bool carriageReturn = line.ends_with('\r');
        if (carriageReturn) line.remove_suffix(1);
        shown += converter.line(line);
        if (carriageReturn) shown += '\r';
        if (lineEnd != std::string_view::npos) shown += '\n';
        storedText.remove_prefix(taken);
    }
    return shown;
}

}  // namespace tarnwick
