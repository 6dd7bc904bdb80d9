/*
 * Checks filling of %n patterns and the text translation hook. A pattern is translated for its
 * context before its arguments go in. A text the hook returns nothing for stays as written.
 * Removing the hook brings back the written English.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/translatable.h"

namespace tarnwick {
namespace {

// Translates two texts of "Core" only, as a partial translation would.
std::string partialTranslation(const char* context, const char* text) {
    if (std::string(context) != kCoreTextContext) return {};
    if (std::string(text) == "Cannot open %1: %2.") return "Ouverture de %1 impossible : %2.";
    // The translation swaps the markers, so arguments follow their numbers and not their
    // positions: "x", "y" give "x après y".
    if (std::string(text) == "%2 before %1") return "%1 après %2";
    return {};
}

class TranslatorInstalled : public testing::Test {
protected:
    // The fixture installs the hook for each test and removes it after, so tests outside it run
    // without a translator.
    TranslatorInstalled() { setTextTranslator(partialTranslation); }
    ~TranslatorInstalled() override { setTextTranslator(nullptr); }
};

TEST(FilledText, PutsTheArgumentsInTheirPlacesAsTheyAre) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {"No arguments, 100% sure", {}, "No arguments, 100% sure"}, {"%1 of %2", {"3", "7"}, "3 of 7"},
        {"%2 then %1, %1 again", {"a", "b"}, "b then a, a again"},  {"%1", {"%2 stays as typed"}, "%2 stays as typed"},
        {"%3 has no argument", {"a"}, "%3 has no argument"},        {"ends in %", {"a"}, "ends in %"},
    };
    for (const Case& c : cases) EXPECT_EQ(coreMessage(c.pattern, c.arguments), c.expected) << c.pattern;
}

TEST_F(TranslatorInstalled, TranslatesThePatternBeforeFillingIt) {
    EXPECT_EQ(coreMessage("Cannot open %1: %2.", {"/tmp/a b.mdb", "disk full"}),
              "Ouverture de /tmp/a b.mdb impossible : disk full.");
    EXPECT_EQ(coreMessage("%2 before %1", {"x", "y"}), "x après y");
}

TEST_F(TranslatorInstalled, LeavesATextWithoutTranslationOrOfAnotherContextAsWritten) {
    EXPECT_EQ(coreMessage("Untranslated %1", {"7"}), "Untranslated 7");
    // Another context stays untranslated, even for a text the hook translates under the core
    // context.
    EXPECT_EQ(filledText(kReportTextContext, "Cannot open %1: %2.", {"a", "b"}), "Cannot open a: b.");
    EXPECT_EQ(translatedText(kCliTextContext, "usage"), "usage");
}

TEST(TextTranslator, IsEnglishOnceRemoved) {
    setTextTranslator(partialTranslation);
    setTextTranslator(nullptr);
    // After nullptr the pattern is only filled, not translated.
    EXPECT_EQ(coreMessage("Cannot open %1: %2.", {"a", "b"}), "Cannot open a: b.");
}

}  // namespace
}  // namespace tarnwick
