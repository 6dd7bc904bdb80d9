/*
 * Builds report text one line at a time, each ended by CRLF; emptyLines writes none when count is
 * zero or negative.
 */
#include "report/report_lines.h"

namespace tarnwick {

void ReportLines::line(std::string_view text) {
    text_.append(text);
    text_.append("\r\n");
}

void ReportLines::emptyLines(int count) {
    for (int i = 0; i < count; ++i) line();
}

}  // namespace tarnwick
