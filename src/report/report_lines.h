#pragma once
#include <string>
#include <string_view>

namespace tarnwick {

// The text of a report being written: whole lines, each ended by a carriage return and a
// line feed as the report file has them.
class ReportLines {
public:
    void line(std::string_view text = {});
    void emptyLines(int count);
    // The three empty lines that end every section.
    void endSection() { emptyLines(3); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace tarnwick
