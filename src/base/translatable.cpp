/*
 * Keeps the front end's translator in an atomic pointer, so it can be installed while other
 * threads read it, and passes marked texts through it. Without a translator, or when it returns
 * nothing, the English text is used. filledText then puts the arguments into the placeholders %1
 * to %9.
 */
#include "base/translatable.h"

#include <atomic>
#include <vector>

namespace tarnwick {
namespace {

std::atomic<TextTranslator> installedTranslator{nullptr};

}  // namespace

void setTextTranslator(TextTranslator translator) { installedTranslator.store(translator); }

std::string translatedText(const char* context, const char* text) {
    const TextTranslator translator = installedTranslator.load();
    if (translator == nullptr) return text;
    std::string translation = translator(context, text);
    // An empty translation counts as none, so a text with no translation still shows in English.
    return translation.empty() ? std::string(text) : translation;
}

std::string filledText(const char* context, const char* pattern, std::initializer_list<std::string_view> arguments) {
    const std::string translated = translatedText(context, pattern);
    const std::vector<std::string_view> values(arguments);
    std::string text;
    text.reserve(translated.size() + 32);
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const char next = i + 1 < translated.size() ? translated[i + 1] : '\0';
        const std::size_t number = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '0') : 0;
        // A % is copied as written unless the digit after it names a given argument: with two
        // arguments, "%3" and "100%" stay literal, and "%10" becomes the first argument followed
        // by "0". Argument text is never scanned again.
        if (translated[i] == '%' && number >= 1 && number <= values.size()) {
            text += values[number - 1];
            ++i;
        } else {
            text += translated[i];
        }
    }
    return text;
}

}  // namespace tarnwick
