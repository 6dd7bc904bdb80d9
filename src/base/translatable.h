#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Texts of the core that a person reads are marked QT_TRANSLATE_NOOP(context, "...") so that the
// translation tools (lupdate) extract them. The core has no Qt: a front end with a translation
// installs its translator here, and a marked text passes through it where the core shows it;
// without one (the command line, the tests) every text stays English as written.
// The definition of the marker is Qt's own, so the two agree wherever both are seen.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tarnwick {

// The contexts of the core's marked texts: its messages and captions, the annual report as
// shown, and the command line's help and messages.
inline constexpr const char* kCoreTextContext = "Core";
inline constexpr const char* kReportTextContext = "Report";
inline constexpr const char* kCliTextContext = "Cli";

// A translation of a marked text in its context: the empty text when it has none.
using TextTranslator = std::string (*)(const char* context, const char* text);

// Installs the front end's translator for every later text; nullptr puts English back.
void setTextTranslator(TextTranslator translator);

// The marked text translated, or as written when there is no translation.
std::string translatedText(const char* context, const char* text);

// The pattern (with %1 to %9) translated, then each %n replaced by the n-th argument. The
// arguments (names, paths, figures, a system's description) are put in as they are.
std::string filledText(const char* context, const char* pattern, std::initializer_list<std::string_view> arguments);

// The core's own messages: filledText in the context "Core".
inline std::string coreMessage(const char* pattern, std::initializer_list<std::string_view> arguments = {}) {
    return filledText(kCoreTextContext, pattern, arguments);
}

}  // namespace tarnwick
