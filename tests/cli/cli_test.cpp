/*
 * Drives the command-line tool in process through cli and checks three things: the exit status (0
 * on success, 1 when a command fails, 2 for a usage error), the exact text on each stream, and
 * which files remain on disk. Each test gets its own TestDir through the CliTest fixture, and
 * file(name) places paths inside it. sheepRows reads a project read-only and turns its sheep into
 * text, so two generated projects can be compared with plain string equality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/day_number.h"
#include "base/ui.h"
#include "cli/cli_help.h"
#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::cli;
using testing::CliRun;
using testing::readFile;

// Every column of every Rams row, then every Ewes row, ordered by SheepID, each value followed by
// "|" and each row ending in a line feed. Equal text means the two projects hold the same sheep
// with the same values.
std::string sheepRows(const std::string& file) {
    Database db = Database::OpenReadOnly(file);
    std::string text;
    for (const char* table : {"Rams", "Ewes"}) {
        Recordset rs = db.OpenRecordset(std::string("SELECT * FROM ") + table + " ORDER BY SheepID");
        // The increment clause both counts and calls MoveNext, so RecordCount sets how many rows
        // are read.
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
            for (std::size_t c = 0; c < rs.columns().size(); ++c) text += rs.field(c).toText() + "|";
            text += "\n";
        }
    }
    return text;
}

// Each test constructs its own dir, so files made by one test are not seen by another.
class CliTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return dir.file(name); }
    testing::TestDir dir;
};

// Line feeds, tabs and other odd characters in a folder's and a file's name: every command
// works on the file, its lock and its output go beside it, and messages show the name on one
// line.
TEST_F(CliTest, OddCharactersInFolderAndFileNamesWork) {
    // Each name carries characters that could break a path or a message: a line feed, a carriage
    // return, a tab, quotes, an escape byte, a leading space and dash, and non-ASCII bytes.
    for (const std::string& name : {std::string("two\nlines"), std::string("tab\t#1 'q' \"q\" \xC3\xA9"),
                                    std::string(" -lead\rcr\x1b")}) {
        const fs::path folder = dir.path() / name;
        fs::create_directory(folder);
        // The file name repeats the odd name after a line feed, so the folder and the file both
        // carry the characters.
        const std::string project = (folder / ("farm\n" + name + ".mdb")).string();
        const CliRun made = cli({"new", project, "--year", "2001", "--seed", "4", "--flock", "1=1,8,0,0"});
        ASSERT_EQ(made.status, 0) << made.errors;
        // The message shows shownPath(project) rather than the raw path. Exactly two line feeds,
        // one after "saved to:" and one at the end, prove that the odd characters do not break the
        // message into more lines.
        EXPECT_EQ(made.errors, "information: Simulation saved to:\n" + shownPath(project) + "\n");
        EXPECT_EQ(std::count(made.errors.begin(), made.errors.end(), '\n'), 2) << made.errors;

        // Two periods from the 01/01/2001 start lead to the date 05/27/2001. rfind with position 0
        // checks that the status text starts with that line.
        ASSERT_EQ(cli({"simulate", project, "--periods", "2", "--seed", "1"}).status, 0);
        EXPECT_EQ(cli({"status", project}).out.rfind("Date: 05/27/2001\n", 0), 0u);
        const std::string report = (folder / ("report\n" + name + ".txt")).string();
        ASSERT_EQ(cli({"report", project, "--out", report}).status, 0);
        EXPECT_NE(readFile(report).find("Tarnwick Annual Report       05/27/2001"), std::string::npos);

        // Without --force a second new fails with status 1, and the path appears on its own
        // indented line.
        const CliRun again = cli({"new", project});
        EXPECT_EQ(again.status, 1);
        EXPECT_NE(again.errors.find("\n  " + shownPath(project) + "\nexists already."), std::string::npos)
            << again.errors;
        // Only the project and the report may remain in the folder. A lock, partial or journal
        // file left by any command above would make the sorted list longer.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{fs::path(project).filename(), fs::path(report).filename()}))
            << "no lock, partial or journal left";
    }
}

// Each case is malformed on the command line: no arguments, an unknown command, a missing or extra
// file, a switch without a value, a flock not in the "N=a,b,c,d" shape or with a refused number, a
// negative seed, an unknown switch, or a year that is not a whole number.
TEST_F(CliTest, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus", file("x.mdb")},
        {"new"},
        {"new", file("x.mdb"), file("y.mdb")},
        {"new", file("x.mdb"), "--year"},
        {"new", file("x.mdb"), "--flock", "7=1,1,1,1"},
        {"new", file("x.mdb"), "--flock", "1=1,2,3"},
        {"new", file("x.mdb"), "--flock", "1=1,2,3,4,5"},
        {"new", file("x.mdb"), "--flock", "1"},
        {"new", file("x.mdb"), "--seed", "-1"},
        {"new", file("x.mdb"), "--colour", "red"},
        {"status", file("x.mdb"), "--year", "2000"},
        {"new", file("x.mdb"), "--year", "2001.5"},
    };
    for (const auto& args : cases) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.errors.find("usage: tarnwick-cli COMMAND"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
    // A usage error stops before anything is made, so no case creates x.mdb.
    EXPECT_FALSE(fs::exists(file("x.mdb")));

    // --help is not an error: it exits 0 and prints on standard output, unlike the usage text
    // above, which goes to the error stream.
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: tarnwick-cli"), std::string::npos);
}

TEST_F(CliTest, HelpGivesEveryCommandAndSwitchALineThatTheParsersKnow) {
    const CliRun help = cli({"--help"});
    ASSERT_EQ(help.status, 0);
    std::vector<std::string> lines;
    // Splits the help text at line feeds; text after the last line feed is not collected.
    for (std::size_t start = 0, end; (end = help.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(help.out.substr(start, end - start));
    // indent, syntax, at least one space, text: the whole line.
    const auto hasLine = [&](std::string_view indent, std::string_view syntax, std::string_view text) {
        const std::string head = std::string(indent) + std::string(syntax) + " ";
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            // The first non-space after the head must be exactly where text begins. So the line is
            // the indent, the syntax, only spaces, and then text, ending the line.
            return line.starts_with(head) && line.ends_with(text) &&
                   line.find_first_not_of(' ', head.size()) == line.size() - text.size();
        });
    };
    const std::string missing = file("missing.mdb");
    for (const CliCommandHelp& command : cliCommands()) {
        EXPECT_TRUE(hasLine("  ", command.syntax, command.text)) << command.syntax;
        // The command name is the syntax up to its first space; "compare FILE..." gives "compare".
        const std::string name(command.syntax.substr(0, command.syntax.find(' ')));
        // A bare command may fail for other reasons, such as a missing file, but its name must be
        // recognised.
        EXPECT_EQ(cli({name}).errors.find("unknown command"), std::string::npos) << name;
        for (const CliSwitchHelp& option : command.switches) {
            EXPECT_TRUE(hasLine("      ", option.syntax, option.text)) << option.syntax;
            const std::string switchName(option.syntax.substr(0, option.syntax.find(' ')));
            // Each switch is tried with the value "x" on a file that does not exist. Only the
            // parser's knowledge of the switch is checked, and the file must not be created by any
            // of these runs.
            EXPECT_EQ(cli({name, missing, switchName, "x"}).errors.find("unknown option"), std::string::npos)
                << name << " " << switchName;
        }
    }
    // --version has its own help line at the command indent, although it is not in cliCommands.
    EXPECT_TRUE(hasLine("  ", "--version", "prints the version"));
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(CliTest, VersionPrintsTheProgramAndItsVersion) {
    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.status, 0);
    // Standard output is exactly the program name, a space, the built-in version and a line feed.
    EXPECT_EQ(version.out, std::string("tarnwick-cli ") + TARNWICK_VERSION + "\n");
    EXPECT_TRUE(version.errors.empty());
}

TEST_F(CliTest, NewWithASeedIsRepeatableAndStatusShowsTheSideBar) {
    const CliRun first = cli({"new", file("x.mdb"), "--seed", "7"});
    ASSERT_EQ(first.status, 0) << first.errors;
    // The confirmation goes to the error stream, leaving standard output empty.
    EXPECT_EQ(first.errors, "information: Simulation saved to:\n" + file("x.mdb") + "\n");
    const std::string rows = sheepRows(file("x.mdb"));
    EXPECT_FALSE(rows.empty());

    // "--seed=7" and "--seed 7" mean the same, and --force replaces the file. The same seed must
    // give the same sheep rows.
    ASSERT_EQ(cli({"new", file("x.mdb"), "--seed=7", "--force"}).status, 0) << "an existing FILE is replaced";
    EXPECT_EQ(sheepRows(file("x.mdb")), rows);
    ASSERT_EQ(cli({"new", file("y.mdb"), "--seed", "8"}).status, 0);
    EXPECT_NE(sheepRows(file("y.mdb")), rows);

    const CliRun status = cli({"status", file("x.mdb")});
    ASSERT_EQ(status.status, 0) << status.errors;
    // Without --year, the start date is the first of January of the current calendar year.
    const int year = calendarDate(todayDayNumber()).year;
    EXPECT_EQ(status.out, "Date: 01/01/" + std::to_string(year) +
                              "\nRams: 2\nEwes: 20\nRam Lambs: 0\nEwe Lambs: 0\n"
                              "Ewes that haven't lambed in past year: 20\n");
    EXPECT_TRUE(status.errors.empty());

    // Both runs of new, and the forced replacement, leave no working files in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"x.mdb", "y.mdb"})) << "no working files beside the project";
}

// Four kinds of existing name are refused without --force: a project, an empty file, a directory
// and a symlink whose target does not exist.
TEST_F(CliTest, NewRefusesAnExistingFileWithoutForce) {
    ASSERT_EQ(cli({"new", file("farm.mdb"), "--seed", "7"}).status, 0);
    const std::string project = readFile(file("farm.mdb"));
    dir.write("empty.mdb", "");
    fs::create_directory(file("folder.mdb"));
    fs::create_symlink(file("nowhere.mdb"), file("dangling.mdb"));
    for (const std::string name : {"farm.mdb", "empty.mdb", "folder.mdb", "dangling.mdb"}) {
        const CliRun run = cli({"new", file(name), "--seed", "8"});
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.errors, "error: Nothing was made: the file\n  " + file(name) +
                                  "\nexists already. Give --force to replace it with the new project.\n");
    }
    EXPECT_EQ(readFile(file("farm.mdb")), project);
    EXPECT_TRUE(readFile(file("empty.mdb")).empty());
    EXPECT_TRUE(fs::is_directory(file("folder.mdb")));
    // The dangling link's target is still absent, so the refused new did not write through the
    // link.
    EXPECT_FALSE(fs::exists(file("nowhere.mdb")));

    // --force may come after the file name, and the replaced file differs because the seed
    // differs.
    const CliRun forced = cli({"new", file("farm.mdb"), "--force", "--seed", "8"});
    ASSERT_EQ(forced.status, 0) << forced.errors;
    EXPECT_NE(readFile(file("farm.mdb")), project);
    EXPECT_EQ(cli({"status", file("farm.mdb")}).status, 0);
}

// Several --flock switches may be given. A flock of all zeros is accepted, and the --year value
// sets the start date to 01/01/2001.
TEST_F(CliTest, NewTakesTheYearAndFlocks) {
    const CliRun run = cli({"new", file("x.mdb"), "--year", "2001", "--flock", "3=1,2,3,4", "--flock", "6=2,9,9,9",
                         "--flock", "2=0,0,0,0", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const CliRun status = cli({"status", file("x.mdb")});
    EXPECT_EQ(status.out, "Date: 01/01/2001\nRams: 4\nEwes: 12\nRam Lambs: 3\nEwe Lambs: 4\n"
                          "Ewes that haven't lambed in past year: 12\n");
}

// Values that parse but fall outside what the project accepts give status 1 and a single warning
// line, not usage status 2. A flock size of 1001 is over the limit of 1000, and 1899 is below
// 1900.
TEST_F(CliTest, ValuesTheDialogRefusesFailTheCommand) {
    struct Case {
        std::vector<std::string> options;
        std::string warning;
    };
    const Case cases[] = {
        {{"--year", "1899"}, "The start year must be between 1900 and 2100"},
        {{"--year", "20x0"}, "The start year must be a valid number"},
        {{"--flock", "3=0,0,0,x"}, "You have a non-numeric answer in row 3, col 4"},
        {{"--flock", "1=1001,0,0,0"}, "The size of each flock must start between 0 and 1000 sheeps."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"new", file("x.mdb")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << c.warning;
        EXPECT_EQ(run.errors, "warning: " + c.warning + "\n");
        // No case leaves a project behind.
        EXPECT_FALSE(fs::exists(file("x.mdb")));
    }
}

TEST_F(CliTest, StatusOfAFileThatIsNoProjectFails) {
    const CliRun missing = cli({"status", file("missing.mdb")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.errors, "error: Cannot open a file which does not exist.\n");

    // A file with text in it is opened and refused as not a database. The message gives the path
    // on its own indented line, followed by a blank line and the explanation.
    const std::string letter = dir.write("letter.mdb", "no database");
    const CliRun damaged = cli({"status", letter});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.errors, "error: There has been a critical error opening the database\n  " + letter +
                                  "\n\nThis is not a project file (it may be a document of another program). "
                                  "(file is not a database)\n");
    EXPECT_TRUE(damaged.out.empty());
}

}  // namespace
}  // namespace tarnwick
