/*
 * Tests the report and export-archive commands. One project is made per suite and copied into each
 * test's own folder, and archive() fills its report archive directly through the database. The
 * tests cover output to standard output or a file and the exact export format of the archive. They
 * also check the warning for an empty archive, failure messages, and where --out lands when it
 * names the project, a link, a pipe or "-". Usage errors must exit with 2 and print nothing.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::cli;
using testing::CliRun;
using testing::readFile;

// The annual report of a project dated 01/01/2001 opens with these lines, each ended by a carriage
// return and a line feed.
const std::string kReportStart =
    "*********************************************************\r\n"
    "Tarnwick Annual Report       01/01/2001\r\n"
    "*********************************************************\r\n"
    "\r\n"
    "Quillon University Teaching and Research Center\r\n";

// One project made by "new" for the whole suite; each test works on its own copy.
class ReportCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        made = std::make_unique<testing::TestDir>();
        const CliRun run = cli({"new", made->file("farm.mdb"), "--year", "2001", "--seed", "3"});
        ASSERT_EQ(run.status, 0) << run.errors;
    }
    static void TearDownTestSuite() { made.reset(); }

    // Each test copies the suite's project, so writes made in one test never reach another.
    ReportCommandsTest() { fs::copy_file(made->file("farm.mdb"), project()); }
    std::string project() const { return dir.file("farm.mdb"); }
    // Inserts each text as an archived report with ids 1, 2 and so on, all under the same report
    // date.
    void archive(std::initializer_list<std::string> texts) {
        Database db = Database::OpenDatabase(project());
        int id = 1;
        for (const auto& text : texts)
            db.Execute("INSERT INTO ReportArchive (ReportID, ReportDate, ReportText) VALUES (?, 36892, ?)", {id++, text});
    }

    static inline std::unique_ptr<testing::TestDir> made;
    testing::TestDir dir;
};

TEST_F(ReportCommandsTest, ReportGoesToStandardOutputOrToAFile) {
    const CliRun printed = cli({"report", project()});
    ASSERT_EQ(printed.status, 0) << printed.errors;
    EXPECT_EQ(printed.out.rfind(kReportStart, 0), 0u);
    EXPECT_NE(printed.out.find("\r\n--Net Farm Income "), std::string::npos);
    EXPECT_TRUE(printed.errors.empty()) << printed.errors;

    const CliRun written = cli({"report", project(), "--out", dir.file("report.txt")});
    ASSERT_EQ(written.status, 0) << written.errors;
    EXPECT_TRUE(written.out.empty());
    EXPECT_EQ(readFile(dir.file("report.txt")).rfind(kReportStart, 0), 0u);
    // The --out=PATH form is accepted as well as a separate argument.
    EXPECT_EQ(cli({"report", project(), "--out=" + dir.file("again.txt")}).status, 0);
    EXPECT_TRUE(fs::exists(dir.file("again.txt")));
}

TEST_F(ReportCommandsTest, ExportArchiveWritesTheStoredReports) {
    archive({"first report\r\n", "second report\r\n"});
    const CliRun run = cli({"export-archive", project(), "--out", dir.file("archive.txt")});
    ASSERT_EQ(run.status, 0) << run.errors;
    // Each stored report is followed by one more CRLF, so two reports come out as their texts,
    // each with a blank line after it.
    EXPECT_EQ(readFile(dir.file("archive.txt")), "first report\r\n\r\nsecond report\r\n\r\n");
}

TEST_F(ReportCommandsTest, AnEmptyArchiveWarnsAndWritesNothing) {
    const CliRun run = cli({"export-archive", project(), "--out", dir.file("archive.txt")});
    // An empty archive is a failure with exit 1, and the output file is not even created.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "warning: You do not have any reports in the archive.\nThe export function has been canceled.\n");
    EXPECT_FALSE(fs::exists(dir.file("archive.txt")));
}

TEST_F(ReportCommandsTest, FailuresAreReported) {
    const CliRun missing = cli({"report", dir.file("missing.mdb")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.errors, "error: Cannot open a file which does not exist.\n");

    const CliRun unwritable = cli({"report", project(), "--out", dir.file("no folder/report.txt")});
    EXPECT_EQ(unwritable.status, 1);
    // The message starts with the sentence, then the path indented on its own line, then a blank
    // line. What follows is not checked here.
    EXPECT_EQ(unwritable.errors.rfind("error: The annual report could not be written to the file\n  " +
                                          dir.file("no folder/report.txt") + "\n\n",
                                      0),
              0u)
        << unwritable.errors;
}

// Each --out of report and export-archive: the project itself refused (by its name or a link
// to it), a link followed to its file, a pipe written as it stands, "-" standard output.
TEST_F(ReportCommandsTest, OutputGoesWhereItsPathLeads) {
    archive({"first report\r\n"});
    const std::string projectBytes = readFile(project());
    // The paths prepared are a link to the project, a relative link to an existing file, a link to
    // a file not yet made, and a FIFO.
    fs::create_symlink(project(), dir.file("project-link.mdb"));
    dir.write("kept.txt", "old text");
    fs::create_symlink("kept.txt", dir.file("kept-link.txt"));
    fs::create_symlink(dir.file("made.txt"), dir.file("made-link.txt"));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);

    struct Case {
        std::string out;
        std::string readFrom;  // where the text lands; empty when it is refused
    };
    const Case cases[] = {
        {project(), ""},
        {dir.file("project-link.mdb"), ""},
        {dir.file("kept-link.txt"), dir.file("kept.txt")},
        {dir.file("made-link.txt"), dir.file("made.txt")},
        {dir.file("pipe"), dir.file("pipe")},
        {"-", "-"},
    };
    struct Command {
        std::string name;
        std::string expectedStart;
    };
    for (const Command& command : {Command{"report", kReportStart}, Command{"export-archive", "first report\r\n\r\n"}})
        for (const Case& c : cases) {
            const std::string what = command.name + " --out " + c.out;
            std::future<std::string> piped;
            // Opening a FIFO blocks until the other end opens too, so the reader starts on its own
            // thread before the command writes.
            if (c.readFrom == dir.file("pipe"))
                piped = std::async(std::launch::async, [&] { return readFile(c.readFrom); });
            const CliRun run = cli({command.name, project(), "--out", c.out});
            // If the command failed without opening the pipe, the reader is still blocked in open.
            // Opening and closing the write end lets it return, so the future can finish.
            if (piped.valid() && run.status != 0) ::close(::open(c.readFrom.c_str(), O_WRONLY));  // frees the reader
            // Refused cases must leave the project untouched, which the byte comparison after the
            // loop checks.
            if (c.readFrom.empty()) {
                EXPECT_EQ(run.status, 1) << what;
                EXPECT_EQ(run.errors, "error: Nothing was written: the file\n  " + c.out + "\nis the project itself.\n")
                    << what;
                continue;
            }
            ASSERT_EQ(run.status, 0) << what << run.errors;
            // Text written to "-" is the captured standard output. The pipe's text comes from the
            // reader thread, and a link's text is read from the file it points to.
            const std::string text = c.readFrom == "-" ? run.out : piped.valid() ? piped.get() : readFile(c.readFrom);
            EXPECT_EQ(text.rfind(command.expectedStart, 0), 0u) << what;
            if (c.readFrom != "-") {
                EXPECT_TRUE(run.out.empty()) << what;
            }
        }
    EXPECT_EQ(readFile(project()), projectBytes);
    // Writing through the links and the pipe must leave them as links and a pipe, not replace them
    // with plain files.
    EXPECT_TRUE(fs::is_symlink(dir.file("kept-link.txt")));
    EXPECT_TRUE(fs::is_symlink(dir.file("made-link.txt")));
    EXPECT_TRUE(fs::is_fifo(dir.file("pipe")));
}

TEST_F(ReportCommandsTest, UsageErrorsExitWithTwo) {
    // In turn: no project, --out with no value or an empty one, an unknown option, a second
    // project, and export-archive without --out, which report does not need.
    const std::vector<std::vector<std::string>> cases = {
        {"report"},
        {"report", project(), "--out"},
        {"report", project(), "--out="},
        {"report", project(), "--colour", "red"},
        {"report", project(), project()},
        {"export-archive", project()},
    };
    for (const auto& args : cases) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.errors.find("usage: tarnwick-cli COMMAND"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

}  // namespace
}  // namespace tarnwick
