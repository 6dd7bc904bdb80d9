/*
 * Drives the classroom commands end to end through the command-line runner. A teacher turns a farm
 * into a scenario file with a title, targets and locked options, students start their own projects
 * from it, and a password lock hides true breeding values from every command. Each
 * ClassroomCommandsTest starts from a new farm made with a fixed year and seed, and makeScenario
 * feeds the teacher's password on standard input. LockedProjectTest instead builds one simulated,
 * locked project per suite and copies it for each test. Helpers compare founders column by column
 * and scan output for lines mentioning true values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "classroom/scenario_record.h"
#include "classroom/teacher_lock.h"
#include "cli/command_table.h"
#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::cli;
using testing::cliWithInput;
using testing::CliRun;
using testing::readFile;

// Passed on standard input as one line wherever a command asks for the teacher's password; the
// apostrophe and spaces make it more than a single word.
constexpr const char* kPassword = "Shepherd's secret 7";

// Every column of every founder row, in SheepID order: equal texts mean equal founders.
std::string foundersDigest(const std::string& project) {
    Database db = Database::OpenReadOnly(project);
    std::string digest;
    for (const char* table : {"Rams", "Ewes"})
        db.forEachRow(std::string("SELECT * FROM ") + table + " ORDER BY SheepID", {}, [&](const RowView& row) {
            for (int i = 0; i < row.columnCount(); ++i) digest += row.field(i).toText() + ',';
            digest += '\n';
        });
    return digest;
}

ScenarioRecord recordOf(const std::string& file) {
    Database db = Database::OpenReadOnly(file);
    // value() throws if the file holds no record, so a test fails instead of reading an empty one.
    return readScenarioRecord(db).value();
}

class ClassroomCommandsTest : public ::testing::Test {
protected:
    ClassroomCommandsTest() {
        // A fixed year and seed give each test the same starting farm.
        const CliRun made = cli({"new", farm(), "--year", "2001", "--seed", "8"});
        EXPECT_EQ(made.status, 0) << made.errors;
    }
    std::string farm() const { return dir.file("farm.mdb"); }
    std::string scenario() const { return dir.file("class.scenario"); }
    CliRun makeScenario(std::vector<std::string> extra = {}) const {
        std::vector<std::string> args{"scenario", farm(), "--out", scenario()};
        args.insert(args.end(), extra.begin(), extra.end());
        // The password line answers the scenario command's prompt, and any extra switches go after
        // --out.
        return cliWithInput(args, std::string(kPassword) + "\n");
    }

    testing::TestDir dir;
};

TEST_F(ClassroomCommandsTest, ThirtyStudentsStartedFromOneScenarioHaveTheSameFounders) {
    // Lock names are given in mixed case and read back in their stored spelling, and an income
    // written as 9e3 reads back as 9000.
    const CliRun made = makeScenario({"--title", "Hill farm", "--target", "years=10,trend=2.5,inbreeding=1,income=9e3",
                                      "--lock", "feed,PRICEFLEECE,AutoMate"});
    ASSERT_EQ(made.status, 0) << made.errors;
    const ScenarioRecord scenarioRecord = recordOf(scenario());
    EXPECT_TRUE(scenarioRecord.isScenario);
    EXPECT_EQ(scenarioRecord.title, "Hill farm");
    EXPECT_EQ(scenarioRecord.lockedOptions, (std::vector<std::string>{"Feed", "PriceFleece", "AutoMate"}));
    EXPECT_EQ(scenarioRecord.targets.years, 10);
    EXPECT_DOUBLE_EQ(*scenarioRecord.targets.netFarmIncome, 9000);

    const std::string founders = foundersDigest(farm());
    // The digest must hold at least one row, or comparing two empty digests would prove nothing.
    ASSERT_NE(founders.find('\n'), std::string::npos);
    EXPECT_EQ(foundersDigest(scenario()), founders);
    for (int student = 1; student <= 30; ++student) {
        const std::string name = "Student " + std::to_string(student);
        const std::string file = dir.file("student" + std::to_string(student) + ".mdb");
        // Each of thirty student files must keep the scenario's founders, id and locks, store its
        // own student name, and not itself count as a scenario.
        const CliRun started = cli({"new", file, "--from", scenario(), "--student", name});
        ASSERT_EQ(started.status, 0) << started.errors;
        EXPECT_EQ(foundersDigest(file), founders) << name;
        const ScenarioRecord record = recordOf(file);
        EXPECT_EQ(record.studentName, name);
        EXPECT_EQ(record.scenarioId, scenarioRecord.scenarioId);
        EXPECT_FALSE(record.isScenario);
        EXPECT_EQ(record.lockedOptions, scenarioRecord.lockedOptions);
    }
    const CliRun status = cli({"status", dir.file("student30.mdb")});
    EXPECT_EQ(status.status, 0) << status.errors;
    EXPECT_NE(status.out.find("Date: 01/01/2001"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\nStudent: Student 30\n"), std::string::npos) << status.out;
    EXPECT_NE(cli({"status", scenario()}).out.find("\nScenario: Hill farm\n"), std::string::npos);
}

TEST_F(ClassroomCommandsTest, WrongStartsAreRefusedAndWriteNothing) {
    ASSERT_EQ(makeScenario().status, 0);
    const std::string target = dir.file("ann.mdb");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // Each case gives the arguments, the expected exit status (2 for a usage error, 1 for a
    // refusal at run time) and a piece of the error text. The missing-file case checks only the
    // status, since an empty piece is found in any text.
    const std::vector<Case> cases = {
        {{"new", target, "--from", scenario()}, 2, "--student NAME"},
        {{"new", target, "--from", scenario(), "--student", "  "}, 2, "--student NAME"},
        {{"new", target, "--student", "Ann"}, 2, "--student goes with --from"},
        {{"new", target, "--from", scenario(), "--student", "Ann", "--seed", "3"}, 2, "cannot be given with --from"},
        {{"new", target, "--from", farm(), "--student", "Ann"}, 1, "is not a scenario"},
        {{"new", scenario(), "--from", scenario(), "--student", "Ann", "--force"}, 1, "cannot be the file"},
        {{"new", target, "--from", dir.file("missing.scenario"), "--student", "Ann"}, 1, ""},
        {{"simulate", scenario()}, 1, "the file is a scenario"},
        {{"scenario", farm(), "--out", farm(), "--force"}, 1, "cannot be the file"},
        {{"scenario", farm(), "--out", scenario()}, 1, "exists already"},
        {{"scenario", farm(), "--out", dir.file("b.scenario"), "--lock", "Feed,Wool"}, 2, "\"Wool\" is neither"},
        {{"scenario", farm(), "--out", dir.file("b.scenario"), "--target", "years=2.5"}, 2, "whole number of years"},
        {{"scenario", farm(), "--out", dir.file("b.scenario"), "--target", "speed=3"}, 2, "unknown target"},
    };
    // Snapshots taken before the loop let the checks after it show that no case wrote the scenario
    // or the farm, or created the target or b.scenario.
    const std::string scenarioBefore = readFile(scenario()), farmBefore = readFile(farm());
    for (const Case& c : cases) {
        const CliRun run = cliWithInput(c.args, std::string(kPassword) + "\n");
        EXPECT_EQ(run.status, c.status) << c.args[0] << ' ' << c.args.back() << '\n' << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(dir.file("b.scenario")));
    EXPECT_TRUE(readFile(scenario()) == scenarioBefore);
    EXPECT_TRUE(readFile(farm()) == farmBefore);
}

TEST_F(ClassroomCommandsTest, EachLockedSwitchIsRefusedOnTheCommandLineAndTheOthersStillWork) {
    struct Case {
        const char* lock;
        const char* refusedSwitch;
    };
    // Each lock is paired with the command-line switch it must refuse.
    const Case cases[] = {{"AutoMate", "--auto-mate"}, {"ArchiveSheep", "--archive-sheep"},
                          {"ArchiveReports", "--archive-reports"}};
    const std::string student = dir.file("student.mdb");
    for (const Case& c : cases) {
        // --force lets each pass replace the scenario and student files left by the previous lock.
        ASSERT_EQ(makeScenario({"--lock", c.lock, "--force"}).status, 0) << c.lock;
        ASSERT_EQ(cli({"new", student, "--from", scenario(), "--student", "Ann", "--force"}).status, 0);
        int refusals = 0;
        for (const char* value : {"on", "off"}) {
            const std::string before = readFile(student);
            const CliRun run = cli({"simulate", student, c.refusedSwitch, value});
            // Setting the value already stored is accepted, so exactly one of on and off is
            // refused. The refusal must leave the file unchanged and must also make replicate
            // fail.
            if (run.status == 0) continue;  // the value already stored: no change
            ++refusals;
            EXPECT_NE(run.errors.find("fixes"), std::string::npos) << c.lock << '\n' << run.errors;
            EXPECT_TRUE(readFile(student) == before) << c.lock << ": the refused run wrote the project";
            const CliRun replicate = cli({"replicate", student, "--seeds", "1-1", "--out", dir.file("r.csv"),
                                          c.refusedSwitch, value});
            EXPECT_EQ(replicate.status, 1) << c.lock;
            EXPECT_NE(replicate.errors.find("fixes"), std::string::npos) << replicate.errors;
        }
        EXPECT_EQ(refusals, 1) << c.lock << ": one of on and off changes the stored value";
        // Under this lock, the switches of the other locks must still be accepted with either
        // value.
        for (const Case& other : cases)
            if (&other != &c)
                for (const char* value : {"on", "off"}) {
                    const CliRun run = cli({"simulate", student, other.refusedSwitch, value});
                    EXPECT_EQ(run.status, 0) << c.lock << " leaves " << other.refusedSwitch << " free\n"
                                             << run.errors;
                }
    }
}

TEST_F(ClassroomCommandsTest, LockAndUnlockNeedTheTeachersPasswordAndStoreOnlyItsHash) {
    const std::string input = std::string(kPassword) + "\n";
    const CliRun locked = cliWithInput({"lock", farm()}, input);
    ASSERT_EQ(locked.status, 0) << locked.errors;
    // The password text never appears in the raw file bytes; only its hash is kept.
    EXPECT_EQ(readFile(farm()).find(kPassword), std::string::npos);
    {
        Database db = Database::OpenReadOnly(farm());
        EXPECT_TRUE(teacherPasswordMatches(db, kPassword));
        EXPECT_FALSE(teacherPasswordMatches(db, "guess"));
    }
    const std::string before = readFile(farm());
    for (const char* command : {"lock", "unlock"}) {
        // The wrong first line is checked against the current password and fails before the second
        // line is used.
        const CliRun wrong = cliWithInput({command, farm()}, "guess\nnew one\n");
        EXPECT_EQ(wrong.status, 1) << command;
        EXPECT_NE(wrong.errors.find("not the teacher's password"), std::string::npos) << wrong.errors;
        // Input with no password line at all is refused too.
        EXPECT_EQ(cliWithInput({command, farm()}, "").status, 1) << command << " with no input";
    }
    EXPECT_TRUE(readFile(farm()) == before);
    // Relocking an already locked project reads the current password first, then the new one.
    ASSERT_EQ(cliWithInput({"lock", farm()}, input + "second\n").status, 0);
    EXPECT_EQ(cliWithInput({"unlock", farm()}, input).status, 1) << "the old password no longer works";
    const CliRun unlocked = cliWithInput({"unlock", farm()}, "second\n");
    ASSERT_EQ(unlocked.status, 0) << unlocked.errors;
    Database db = Database::OpenReadOnly(farm());
    EXPECT_FALSE(hasTeacherLock(db));
    // other.mdb does not exist, so lock fails there, and on the real farm an empty line is refused
    // as a password.
    EXPECT_EQ(cliWithInput({"lock", dir.file("other.mdb")}, "\n").status, 1) << "no project";
    EXPECT_EQ(cliWithInput({"lock", farm()}, "\n").status, 1) << "an empty password";
}

// Lower-case text, for looking for words in any case.
std::string lowered(std::string text) {
    // Casting through unsigned char keeps tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The lines of text that speak of true values, except the note saying they are left out.
std::vector<std::string> trueValueLines(const std::string& text) {
    std::vector<std::string> found;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string low = lowered(line);
        // Student output is expected to carry the note that true values are left out, so that line
        // is skipped before searching.
        if (low.find("are left out") != std::string::npos) continue;
        // A line counts if it says "true" or "realised accuracy" in any case.
        if (low.find("true") != std::string::npos || low.find("realised accuracy") != std::string::npos)
            found.push_back(line);
    }
    return found;
}

// One project run for two years, shared by the suite, locked with the teacher's password.
class LockedProjectTest : public ::testing::Test {
protected:
    // Built once: a new farm, ten periods simulated with auto-mating and archived reports, then
    // locked. Each test copies it.
    static void SetUpTestSuite() {
        made = std::make_unique<testing::TestDir>();
        const std::string file = made->file("farm.mdb");
        ASSERT_EQ(cli({"new", file, "--year", "2001", "--seed", "8"}).status, 0);
        const CliRun run = cli({"simulate", file, "--periods", "10", "--auto-mate", "on", "--seed", "9",
                                "--archive-reports", "on"});
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(cliWithInput({"lock", file}, std::string(kPassword) + "\n").status, 0);
    }
    static void TearDownTestSuite() { made.reset(); }

    LockedProjectTest() { fs::copy_file(made->file("farm.mdb"), project()); }
    std::string project() const { return dir.file("farm.mdb"); }

    // Every command of the tool, each writing what it writes into the folder given; a command
    // added to the tool fails the test until it is listed here.
    std::map<std::string, std::vector<std::string>> everyCommand(const std::string& out) const {
        // Commands that change their project (simulate, lock, unlock, mate) act on run.mdb, which
        // is recopied before each command, so the shared copy stays locked. The new command starts
        // from class.scenario, which the test must make first.
        return {
            {"new", {"new", out + "/new.mdb", "--from", dir.file("class.scenario"), "--student", "Ann"}},
            {"status", {"status", project()}},
            {"report", {"report", project(), "--out", out + "/report.txt"}},
            {"export-archive", {"export-archive", project(), "--out", out + "/archive.txt"}},
            {"simulate", {"simulate", dir.file("run.mdb"), "--periods", "1"}},
            {"replicate", {"replicate", project(), "--seeds", "1-2", "--out", out + "/replicate.csv"}},
            {"evaluate", {"evaluate", project(), "--out", out + "/evaluate.csv", "--bands", out + "/bands.csv"}},
            {"inbreeding", {"inbreeding", project(), "--out", out + "/inbreeding.csv"}},
            {"trends", {"trends", project(), "--out", out + "/trends.csv"}},
            {"lock", {"lock", dir.file("run.mdb")}},
            {"unlock", {"unlock", dir.file("run.mdb")}},
            {"scenario", {"scenario", project(), "--out", out + "/other.scenario"}},
            {"mate", {"mate", dir.file("run.mdb"), "--plan", "--apply", "--out", out + "/pairs.csv"}},
            {"catalogue", {"catalogue", project(), "--out", out + "/catalogue.html"}},
            {"compare", {"compare", project(), "--out", out + "/compare.csv"}},
        };
    }

    // What each command wrote to its streams and files, after any input.
    std::string allOutput(bool teacher, const std::string& input) {
        const std::string out = dir.file(teacher ? "teacher" : "student");
        fs::create_directory(out);
        std::string everything;
        const std::map<std::string, std::vector<std::string>> commands = everyCommand(out);
        // Iterating the tool's own command table, not this map, is what makes an unlisted command
        // fail.
        for (const CliCommand& command : cliCommands()) {
            const std::string name(commandName(command));
            fs::copy_file(project(), dir.file("run.mdb"), fs::copy_options::overwrite_existing);
            const auto found = commands.find(name);
            EXPECT_NE(found, commands.end()) << "list what " << name << " writes";
            if (found == commands.end()) continue;
            std::vector<std::string> args = found->second;
            // --teacher is added only in the teacher pass, and only to commands that list it among
            // their switches.
            const bool takesTeacher = std::any_of(command.switches.begin(), command.switches.end(),
                                                  [](const CliSwitchHelp& s) { return switchName(s) == "--teacher"; });
            if (teacher && takesTeacher) args.push_back("--teacher");
            // Every command gets the same input; the student pass supplies a wrong password, so
            // any prompt it reaches is answered wrongly.
            const CliRun run = cliWithInput(args, input);
            everything += run.out + run.errors;
        }
        // Written files other than projects and scenarios are added, so CSV, text and HTML outputs
        // are scanned as well.
        for (const auto& entry : fs::directory_iterator(out))
            if (entry.path().extension() != ".mdb" && entry.path().extension() != ".scenario")
                everything += readFile(entry.path().string());
        return everything;
    }

    static inline std::unique_ptr<testing::TestDir> made;
    testing::TestDir dir;
};

TEST_F(LockedProjectTest, WithoutThePasswordNoCommandWritesATrueValueAndWithItTheyAreThere) {
    // An unlocked copy is kept to show that a project without a lock still prints true values.
    fs::copy_file(project(), dir.file("teacher.mdb"));
    ASSERT_EQ(cliWithInput({"unlock", dir.file("teacher.mdb")}, std::string(kPassword) + "\n").status, 0);
    // The scenario is made from the locked project so that the new command in everyCommand has a
    // source.
    ASSERT_EQ(cliWithInput({"scenario", project(), "--out", dir.file("class.scenario")},
                           std::string(kPassword) + "\n")
                  .status,
              0);

    // The student pass must show no true-value line, yet it must print the left-out note and real
    // tables, so silence is not mistaken for hiding.
    const std::string student = allOutput(false, "a guess\n");
    EXPECT_EQ(trueValueLines(student), std::vector<std::string>{});
    EXPECT_NE(student.find("the true breeding values are left out"), std::string::npos);
    EXPECT_NE(student.find("SheepID"), std::string::npos) << "the commands did write their tables";

    // With --teacher and the right password, the true values, their CSV column and realised
    // accuracy must all appear.
    const std::string teacher = allOutput(true, std::string(kPassword) + "\n");
    const std::string low = lowered(teacher);
    for (const char* shown : {"true breeding value", "true_index_dollars_mean", "realised accuracy"})
        EXPECT_NE(low.find(shown), std::string::npos) << shown;

    // With --teacher, a wrong password fails before anything reaches standard output.
    const CliRun wrong = cliWithInput({"trends", project(), "--teacher"}, "a guess\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.out.empty());
    EXPECT_NE(wrong.errors.find("not the teacher's password"), std::string::npos);

    const CliRun unlocked = cli({"trends", dir.file("teacher.mdb")});
    EXPECT_NE(lowered(unlocked.out).find("true breeding value"), std::string::npos)
        << "a project without a lock shows them as before";
}

}  // namespace
}  // namespace tarnwick
