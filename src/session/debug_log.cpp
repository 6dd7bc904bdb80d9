/*
 * Writes comma-separated debugging lines to the file opened by open. Every writer does nothing
 * until open succeeds, and nothing after close, so callers need not check isOpen first.
 */
#include "session/debug_log.h"

#include "base/numbers.h"

namespace tarnwick {

bool DebugLog::open(const std::string& path) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) return false;
    // Flushed at once so the title reaches the file even when no line follows.
    out_ << "\"Tarnwick debugging output\"\n\n";
    out_.flush();
    return true;
}

void DebugLog::close() {
    if (out_.is_open()) out_.close();
}

void DebugLog::write(std::initializer_list<DebugField> fields) {
    if (!out_.is_open()) return;
    bool first = true;
    for (const DebugField& field : fields) {
        if (!first) out_ << ',';
        first = false;
        // A text field goes in quotes and a number is written bare; commas go only between fields,
        // so a line never ends with one.
        if (const auto* text = std::get_if<std::string>(&field))
            out_ << '"' << *text << '"';
        else
            out_ << shortestText(std::get<double>(field));
    }
    out_ << '\n';
}

void DebugLog::writeNumbers(std::span<const double> values) {
    if (!out_.is_open()) return;
    for (std::size_t i = 0; i < values.size(); ++i) out_ << (i ? "," : "") << shortestText(values[i]);
    out_ << '\n';
}

void DebugLog::emptyLine() {
    if (out_.is_open()) out_ << '\n';
}

}  // namespace tarnwick
