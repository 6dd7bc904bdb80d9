/*
 * ConsoleUi writes a message to the stream it was given, prefixed by the icon's name. Each line
 * feed, carriage return, or carriage return followed by a line feed becomes one line break, and a
 * final line feed is always added.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/console_ui.h"

namespace tarnwick {
namespace {

TEST(ConsoleUiTest, EveryLineBreakOfAMessageIsALineOnTheTerminal) {
    struct Case {
        std::string text;
        std::string printed;
    };
    // For example, "one\r\n\r\ntwo\r" has two breaks between the words and one after, then the
    // closing line feed.
    const Case cases[] = {
        {"one\ntwo", "warning: one\ntwo\n"},
        {"one\rtwo", "warning: one\ntwo\n"},
        {"one\r\rtwo", "warning: one\n\ntwo\n"},
        {"one\r\ntwo", "warning: one\ntwo\n"},
        {"one\r\n\r\ntwo\r", "warning: one\n\ntwo\n\n"},
        {"\r", "warning: \n\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream errors;
        ConsoleUi ui(errors);
        ui.message(c.text, Icon::Warning, Buttons::Ok, "Tarnwick");
        EXPECT_EQ(errors.str(), c.printed) << ::testing::PrintToString(c.text);
    }
}

}  // namespace
}  // namespace tarnwick
