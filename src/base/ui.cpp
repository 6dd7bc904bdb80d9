/*
 * Helpers that build message text: file filters in the pipe form, lines joined by line feeds with
 * none after the last, and paths written so that they stay on one line.
 */
#include "base/ui.h"

#include "base/translatable.h"

namespace tarnwick {

std::string fileFilter(const char* label, const char* pattern) {
    // The marker only lets lupdate extract the all-files label. Here it stays English, like the
    // label, until a window translates the filter.
    return std::string(label) + "|" + pattern + "|" + QT_TRANSLATE_NOOP("Core", "All Files (*.*)") + "|*.*|";
}

std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first) text += '\n';
        text += line;
        first = false;
    }
    return text;
}

std::string joinLineList(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
    return text;
}

std::string shownPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string pathLine(std::string_view path) { return "  " + shownPath(path); }

}  // namespace tarnwick
