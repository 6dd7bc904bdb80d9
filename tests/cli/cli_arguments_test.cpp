/*
 * Tests the argument parser and command table with a small made-up command whose three switches
 * cover a value switch, a repeatable value switch and a flag. The parser takes one project file
 * and switches in any order, written as --name value or --name=value. It reports a request for
 * help, or else a usage problem as text. parseWholeNumber accepts plain digits within the target
 * type's range.
 */
#include <gtest/gtest.h>

#include <array>

#include "cli/cli_arguments.h"
#include "cli/command_table.h"

namespace tarnwick {
namespace {

// A switch takes a value when its help text carries a word after the name, as --out PATH|- and
// --flock ID=R,E,RL,EL do, while --force stands alone.
constexpr std::array<CliSwitchHelp, 3> kSwitches = {{
    {"--out PATH|-", "where"},
    {"--flock ID=R,E,RL,EL", "may be repeated"},
    {"--force", "a switch written alone"},
}};
const CliCommandHelp kCommand{"make FILE", "makes FILE", kSwitches};

CliParse parse(const std::vector<std::string>& args) { return parseCliArguments(kCommand, args); }

TEST(CliArguments, ReadsTheFileAndTheSwitchesTheCommandTakes) {
    const CliParse read = parse({"--flock", "1=a", "farm.mdb", "--out=report.txt", "--force", "--flock=2=b"});
    ASSERT_TRUE(read.arguments) << read.usageProblem;
    const CliArguments& arguments = *read.arguments;
    EXPECT_EQ(arguments.file, "farm.mdb");
    EXPECT_EQ(arguments.value("--out"), "report.txt");
    EXPECT_TRUE(arguments.has("--force"));
    EXPECT_EQ(arguments.values("--flock"), (std::vector<std::string>{"1=a", "2=b"}));
    // value returns the last of repeated values: 2=b, which was given after 1=a.
    EXPECT_EQ(arguments.value("--flock"), "2=b");
    EXPECT_FALSE(arguments.has("--year"));
    EXPECT_EQ(arguments.value("--year"), std::nullopt);
    EXPECT_TRUE(arguments.values("--year").empty());
}

TEST(CliArguments, AValueMayLookLikeASwitchOrBeEmpty) {
    // After a value switch the next word is its value even if it starts with --, so --out takes
    // "--force" and the flag stays unset; --flock= gives an empty value.
    const CliParse read = parse({"farm.mdb", "--out", "--force", "--flock="});
    ASSERT_TRUE(read.arguments) << read.usageProblem;
    EXPECT_EQ(read.arguments->value("--out"), "--force");
    EXPECT_FALSE(read.arguments->has("--force"));
    EXPECT_EQ(read.arguments->value("--flock"), "");
}

TEST(CliArguments, HelpAnywhereAfterTheCommandAsksForTheHelp) {
    const std::vector<std::vector<std::string>> asks = {{"--help"}, {"farm.mdb", "-h"}, {"--out", "x", "--help"}};
    for (const auto& args : asks) {
        const CliParse read = parse(args);
        // Help wins even after a complete --out x pair, and no arguments are returned alongside
        // it.
        EXPECT_TRUE(read.help) << args.back();
        EXPECT_FALSE(read.arguments);
    }
    EXPECT_FALSE(parse({"farm.mdb"}).help);
}

TEST(CliArguments, UnusableLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // --force=yes is unknown because a flag takes no value, and --outfile shows that names match
    // whole, not by prefix.
    for (const Case& c : {Case{{}, "a project file is needed"},
                          Case{{"--force"}, "a project file is needed"},
                          Case{{"a.mdb", "b.mdb"}, "only one project file can be named"},
                          Case{{"a.mdb", "--out"}, "--out needs a value"},
                          Case{{"a.mdb", "--colour", "red"}, "unknown option --colour"},
                          Case{{"a.mdb", "--colour=red"}, "unknown option --colour"},
                          Case{{"a.mdb", "--colour"}, "unknown option --colour"},
                          Case{{"a.mdb", "--force=yes"}, "unknown option --force"},
                          Case{{"a.mdb", "--outfile", "x"}, "unknown option --outfile"}}) {
        const CliParse read = parse(c.args);
        EXPECT_FALSE(read.arguments) << c.problem;
        EXPECT_FALSE(read.help) << c.problem;
        EXPECT_EQ(read.usageProblem, c.problem);
    }
}

TEST(CliArguments, WholeNumbersAreDigitsWithinRange) {
    EXPECT_EQ(parseWholeNumber<int>("73"), 73);
    EXPECT_EQ(parseWholeNumber<std::uint64_t>("0"), 0u);
    // Empty text, a sign, a leading space, a fraction, trailing letters and a number past the
    // uint64 range all give nullopt.
    for (const char* text : {"", "-1", "1x", " 1", "1.5", "99999999999999999999"})
        EXPECT_EQ(parseWholeNumber<std::uint64_t>(text), std::nullopt) << text;
}

TEST(CommandTable, EveryCommandNameIsFoundAndRunsAFunction) {
    for (const CliCommand& command : cliCommands()) {
        // Looking each name up must return that same table entry, so no two commands share a name.
        EXPECT_EQ(findCliCommand(commandName(command)), &command) << command.syntax;
        EXPECT_NE(command.run, nullptr) << command.syntax;
    }
    EXPECT_EQ(findCliCommand("bogus"), nullptr);
    EXPECT_EQ(switchName(kSwitches[1]), "--flock");
    EXPECT_TRUE(takesValue(kSwitches[0]));
    EXPECT_FALSE(takesValue(kSwitches[2]));
}

}  // namespace
}  // namespace tarnwick
