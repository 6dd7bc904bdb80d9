/*
 * Tests saveProject, whose second argument asks for Save As and which returns true when the save
 * did not happen. The session works in a working copy; a save writes it to the chosen file by way
 * of a temporary file beside the target, and afterwards the working copy is open again. Each
 * failure gives a single message with the cause, shaped as saveMessage builds it, while the old
 * file and the open project stay as they were. leftovers checks that neither temporaries, journals
 * nor logs are left behind, and some tests fork children to die mid-save or run under limits and
 * another user.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <filesystem>

#include "project/file_dialogs.h"
#include "project/new_project.h"
#include "project/open_project.h"
#include "project/project_file_writer.h"
#include "project/project_messages.h"
#include "project/save_project.h"
#include "project/working_copy.h"
#include "project_fixture.h"
#include "support/hot_journal.h"

namespace tarnwick {
namespace {

using namespace testing::project_test_names;

class SaveProjectTest : public ProjectTest {
protected:
    // Each test starts from a new default project, whose working copy holds 20 ewes.
    void SetUp() override {
        queueDefaults();
        ASSERT_FALSE(newProject(session));
    }
    // The expected failure message: the target, the cause as the system or database words it, and
    // the working copy's path, so the user knows where the work still is.
    std::string saveMessage(const std::string& target, const std::string& description) const {
        return "There has been an error saving the project to the file\n  " + target + "\n\nThe cause: " + description +
               "\n\nNothing is lost: the simulated work is still in the working copy\n  " +
               session.paths.workingCopyPath + "\nSave again once the cause is mended, or save under another name.";
    }
    // Opens the saved file read-only, so a count never goes through the session's database.
    static int rowsIn(const std::string& file, const std::string& table) {
        Database db = Database::OpenReadOnly(file);
        return countRows(db, table);
    }
    // The names of the files in the test directory, but for the lock of the project this
    // session holds (the lock tests look at it).
    std::vector<std::string> leftovers() const {
        // Sorted, so the names compare against a literal list whatever order the directory gives.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (!entry.path().filename().string().starts_with(".~lock.")) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// An empty file name is a cancelled dialog: the save fails without any message, no name is
// remembered and the project stays open.
TEST_F(SaveProjectTest, ANeverSavedProjectAsksForANameAndCancellingFails) {
    ui.fileNames = {""};
    EXPECT_TRUE(saveProject(session, false));
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    const FileDialogRequest& request = ui.fileDialogs[0];
    EXPECT_EQ(request.filter, "MSAccess Database Files (*.mdb)|*.mdb|All Files (*.*)|*.*|");
    EXPECT_EQ(request.startPath, dir.path().string());
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(session.state.projectFileName.empty());
    EXPECT_TRUE(session.projectDb.isOpen());
}

TEST_F(SaveProjectTest, SavingWritesTheWorkingCopyAndRemembersTheName) {
    const std::string target = dir.file("farm.mdb");
    // curDate is moved on and AutoMate set, so the saved ProjectVariables prove that the session's
    // state is written at save time.
    session.state.curDate += 73;
    session.state.autoMate = true;
    ui.fileNames = {target};
    EXPECT_FALSE(saveProject(session, false));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "Simulation saved to:\n" + target);
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_EQ(session.state.projectFileName, target);
    ASSERT_TRUE(session.projectDb.isOpen());
    // After the save the open database is the working copy again, not the file saved to.
    EXPECT_EQ(session.projectDb.path(), session.paths.workingCopyPath);

    Database saved = Database::OpenReadOnly(target);
    EXPECT_EQ(countRows(saved, "Ewes"), 20);
    EXPECT_EQ(saved.scalar("SELECT curDate FROM ProjectVariables").toInt(), session.state.curDate);
    // 23 is the next sheep id the default project holds.
    EXPECT_EQ(saved.scalar("SELECT curSheepID FROM ProjectVariables").toInt(), 23);
    EXPECT_TRUE(saved.scalar("SELECT AutoMate FROM ProjectVariables").toBool());
    saved.Close();

    session.projectDb.Execute("DELETE FROM Ewes WHERE SheepID = 2");
    EXPECT_FALSE(saveProject(session, false)) << "a saved project saves without asking";
    EXPECT_EQ(ui.fileDialogs.size(), 1u);
    // The second save wrote the deletion without a dialog: 19 ewes.
    EXPECT_EQ(rowsIn(target, "Ewes"), 19);

    ui.fileNames = {""};
    EXPECT_TRUE(saveProject(session, true));
    ASSERT_EQ(ui.fileDialogs.size(), 2u);
    EXPECT_EQ(ui.fileDialogs[1].startPath, target) << "Save As starts at the project file";
    // Only the project, the working copy and the marker file remain after both saves.
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"farm.mdb", "sheep_project.tmp", "tarnwick.res"}));
}

TEST_F(SaveProjectTest, ASaveNeverLeavesTheNewFileBesideTheOldOnesJournalOrLog) {
    const std::string target = dir.file("farm.mdb");
    session.state.projectFileName = target;
    ASSERT_FALSE(saveProject(session, false));
    // A program killed while writing the file left its journal; another left a log and index.
    ASSERT_TRUE(testing::leaveHotJournal(
        target, {"UPDATE ProjectVariables SET curDate = 0", "CREATE TABLE Spill (X)",
                 "INSERT INTO Spill SELECT replace(hex(zeroblob(2000)), '0', 'x') FROM Ewes AS a, Ewes AS b"}));
    // Stale log and index files with junk in them; the save must not leave them for SQLite to pair
    // with the new file.
    dir.write("farm.mdb-wal", "a log of another program");
    dir.write("farm.mdb-shm", "its index");

    session.projectDb.Execute("DELETE FROM Ewes WHERE SheepID = 2");
    ui.answers = {Answer::No};  // the killed program changed the file: save over it all the same
    ASSERT_FALSE(saveProject(session, false));
    // The journal, log and index beside the target are all gone.
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"farm.mdb", "sheep_project.tmp", "tarnwick.res"}));
    Database saved = Database::OpenDatabase(target);
    // The new file is whole, and neither the journal nor the log is applied to it when it opens.
    EXPECT_EQ(saved.scalar("PRAGMA integrity_check").toText(), "ok");
    EXPECT_EQ(countRows(saved, "Ewes"), 19) << "the save, not the old file's last write, is what opens";
    EXPECT_EQ(saved.scalar("SELECT curDate FROM ProjectVariables").toInt(), session.state.curDate);
}

// A device, a named pipe, a folder and a socket are each refused and left untouched, with a
// message naming the kind of file.
TEST_F(SaveProjectTest, OnlyARegularFileIsReplacedByAProject) {
    const std::string fifo = dir.file("pipe.mdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.path() / "folder.mdb");
    const std::string socketPath = dir.file("socket.mdb");
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than sun_path holds; the value-initialised address supplies the
    // terminating zero.
    socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const std::pair<std::string, std::string> targets[] = {
        {"/dev/full", "a device"}, {fifo, "a named pipe"}, {dir.file("folder.mdb"), "a folder"},
        {socketPath, "a socket"}};
    for (const auto& [target, kind] : targets) {
        ui.messages.clear();
        session.state.projectFileName = target;
        EXPECT_TRUE(saveProject(session, false)) << target;
        EXPECT_EQ(ui.last().text, saveMessage(target, "The file is " + kind +
                                                          ", not a regular file: a project can only be saved to a file."));
        // The status types agree whether or not links are followed, so nothing was replaced by a
        // link.
        EXPECT_EQ(fs::status(target).type(), fs::symlink_status(target).type());
        EXPECT_FALSE(fs::is_regular_file(target)) << "left as it was";
        EXPECT_TRUE(session.projectDb.isOpen());
    }
    ::close(socketFd);
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"folder.mdb", "pipe.mdb", "sheep_project.tmp", "socket.mdb",
                                                     "tarnwick.res"}));
}

TEST_F(SaveProjectTest, SaveAsOntoTheWorkingCopyIsRefused) {
    // The working copy's own path and the same file reached through a "." component are both
    // refused.
    for (const std::string& target : {session.paths.workingCopyPath, (dir.path() / "." / "sheep_project.tmp").string()}) {
        ui.messages.clear();
        ui.fileNames = {target};
        EXPECT_TRUE(saveProject(session, true));
        ASSERT_EQ(ui.messages.size(), 1u);
        // The message names the working copy's path as the session holds it, even for the "."
        // spelling.
        EXPECT_EQ(ui.last().text, "WARNING: The following file is used by Tarnwick and cannot be overwritten.\n\n  " +
                                      session.paths.workingCopyPath);
        EXPECT_EQ(ui.last().icon, Icon::None);
    }
    EXPECT_TRUE(session.projectDb.isOpen());
    // Still 20 ewes: the working copy was not overwritten.
    EXPECT_EQ(countRows(session.projectDb, "Ewes"), 20);
    EXPECT_TRUE(session.state.projectFileName.empty());
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"sheep_project.tmp", "tarnwick.res"}));
}

TEST_F(SaveProjectTest, AFailedCopyKeepsTheOldFileAndTheOpenProject) {
    const std::string occupied = dir.file("occupied.mdb");
    // A folder with contents at the target's name; it must survive the failed save whole.
    fs::create_directories(fs::path(occupied) / "inside");
    struct Case {
        std::string target;
        std::string description;
    };
    const Case cases[] = {
        {dir.file("no_such_folder/farm.mdb"), std::make_error_code(std::errc::no_such_file_or_directory).message()},
        {occupied, "The file is a folder, not a regular file: a project can only be saved to a file."},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        ui.fileNames = {c.target};
        EXPECT_TRUE(saveProject(session, true));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.last().text, saveMessage(c.target, c.description));
        EXPECT_EQ(ui.last().icon, Icon::Error);
        // The working copy is closed for the copy, so it must have been reopened after the
        // failure.
        EXPECT_TRUE(session.projectDb.isOpen()) << "the working copy is open again";
        EXPECT_TRUE(session.state.projectFileName.empty());
    }
    EXPECT_TRUE(fs::is_directory(fs::path(occupied) / "inside"));
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"occupied.mdb", "sheep_project.tmp", "tarnwick.res"}))
        << "no temporary file is left behind";
}

TEST_F(SaveProjectTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFile) {
    const std::string target = dir.file("farm.mdb");
    ui.fileNames = {target};
    ASSERT_FALSE(saveProject(session, false));
    const std::string saved = fileBytes(target);

    session.projectDb.Execute("DELETE FROM Ewes");
    // The working copy is closed before the fork and reopened with openWorkingCopy before the
    // later save.
    session.projectDb.Close();
    // The child writes the whole temporary copy and dies before it can rename it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProjectFileWriter writer(target);
        writer.writeFrom(session.paths.workingCopyPath);
        // _exit skips destructors and exit handlers, so the writer gets no chance to clean up or
        // rename; the exit code tells whether its temporary file exists.
        _exit(fs::exists(writer.temporaryPath()) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Four names: the project, the working copy, the marker and the dead save's temporary file.
    EXPECT_EQ(leftovers().size(), 4u) << "the dead save's temporary file stays beside the target";

    EXPECT_TRUE(fileBytes(target) == saved);
    Database old = Database::OpenReadOnly(target);
    EXPECT_EQ(old.scalar("PRAGMA integrity_check").toText(), "ok");
    EXPECT_EQ(countRows(old, "Ewes"), 20);
    old.Close();

    openWorkingCopy(session);
    EXPECT_FALSE(saveProject(session, false)) << "a later save is not hindered by the leftover";
    // The later save holds the DELETE FROM Ewes made before the fork.
    EXPECT_EQ(rowsIn(target, "Ewes"), 0);
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"farm.mdb", "sheep_project.tmp", "tarnwick.res"}))
        << "the later save removed the dead save's temporary file";
}

// The id of a process that has ended.
pid_t deadProcess() {
    // The child is reaped by waitpid, so its id names a process that has ended.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SaveProjectTest, ASaveRemovesOnlyTheStaleTemporariesOfItsOwnTarget) {
    const std::string dead = std::to_string(deadProcess());
    const std::string alive = std::to_string(getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    // A stale temporary is named dot, target name, dot, process id, dot, a counter of digits, then
    // .tmp, and is removed only with an ended process's id; its -journal goes with it. The other
    // cases differ in the target, the dots, the counter, the suffix or the process, and stay.
    const Case cases[] = {
        {".farm.mdb." + dead + ".0.tmp", true},
        {".farm.mdb." + dead + ".0.tmp-journal", true},  // goes with its temporary file
        {".farm.mdb." + dead + ".7.tmp", true},
        {".farm.mdb." + alive + ".1.tmp", false},
        {".farm.mdb." + dead + ".2.tmp", false},  // held open and locked below
        {".other.mdb." + dead + ".0.tmp", false},
        {".farm." + dead + ".0.tmp", false},
        {"farm.mdb." + dead + ".0.tmp", false},
        {".farm.mdb." + dead + ".x.tmp", false},
        {".farm.mdb.." + dead + ".0.tmp", false},
        {".farm.mdb." + dead + ".0.tmp.bak", false},
        {"..." + dead + ".0.tmp", false},
    };
    for (const Case& c : cases) dir.write(c.name, "left over");
    // A folder that matches the pattern exactly is still left, as a directory.
    fs::create_directory(dir.file(".farm.mdb." + dead + ".3.tmp"));
    const int held = ::open(dir.file(".farm.mdb." + dead + ".2.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    // An exclusive flock held by this process keeps a matching file from being removed.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ui.fileNames = {dir.file("farm.mdb")};
    EXPECT_FALSE(saveProject(session, false));
    ::close(held);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir.file(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir.file(".farm.mdb." + dead + ".3.tmp")));
    // Clearing the leftovers does not stop the save itself: 20 ewes.
    EXPECT_EQ(rowsIn(dir.file("farm.mdb"), "Ewes"), 20);
}

TEST_F(SaveProjectTest, SavingOntoASymbolicLinkReplacesTheFileItLeadsTo) {
    fs::create_directory(dir.file("real"));
    // A link to a file that does not exist yet; the first save creates real/farm.mdb through it.
    fs::create_symlink("real/farm.mdb", dir.file("link.mdb"));  // leads nowhere until the first save
    fs::create_symlink("link.mdb", dir.file("link-to-link.mdb"));
    int ewes = 20;
    for (const std::string& target : {dir.file("link.mdb"), dir.file("link-to-link.mdb")}) {
        ui.fileNames = {target};
        EXPECT_FALSE(saveProject(session, true)) << target;
        EXPECT_EQ(session.state.projectFileName, target);
        // ewes-- checks 20 after the save through link.mdb and 19 after the one through the link
        // to it, one ewe being deleted after each save.
        EXPECT_EQ(rowsIn(dir.file("real/farm.mdb"), "Ewes"), ewes--);
        session.projectDb.Execute("DELETE FROM Ewes WHERE SheepID = (SELECT MIN(SheepID) FROM Ewes)");
    }
    EXPECT_FALSE(saveProject(session, false));
    // 18: the plain save follows the remembered name, the link to the link, to the same real file.
    EXPECT_EQ(rowsIn(dir.file("real/farm.mdb"), "Ewes"), 18);
    // Both links are still links: the file they lead to was replaced, not the links.
    EXPECT_TRUE(fs::is_symlink(dir.file("link.mdb")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link-to-link.mdb")));
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"link-to-link.mdb", "link.mdb", "real", "sheep_project.tmp",
                                                     "tarnwick.res"}));

    fs::create_symlink("loop-b.mdb", dir.file("loop-a.mdb"));
    fs::create_symlink("loop-a.mdb", dir.file("loop-b.mdb"));
    ui.fileNames = {dir.file("loop-a.mdb")};
    // Two links leading to each other give the system's message for too many levels of links.
    EXPECT_TRUE(saveProject(session, true));
    const std::string loop = std::make_error_code(std::errc::too_many_symbolic_link_levels).message();
    EXPECT_EQ(ui.last().text, saveMessage(dir.file("loop-a.mdb"), loop));
}

TEST_F(SaveProjectTest, NamesUpToTheFileSystemsLimitSave) {
    // Two bytes per character, so the loop stops at exactly 250 bytes.
    const std::string accented = "\xC3\xA9";  // two bytes in UTF-8
    std::string accentedName;
    while (accentedName.size() < 250) accentedName += accented;
    // With ".mdb" the names are 240, 250, 255 and 254 bytes long.
    for (const std::string& name : {std::string(236, 'n') + ".mdb", std::string(246, 'n') + ".mdb",
                                    std::string(251, 'n') + ".mdb", accentedName + ".mdb"}) {
        const std::string target = dir.file(name);
        ui.fileNames = {target};
        EXPECT_FALSE(saveProject(session, true)) << name.size() << " bytes: " << ui.last().text;
        EXPECT_EQ(rowsIn(target, "Ewes"), 20) << name.size() << " bytes";
        // Three entries: no temporary is left, even for the longest names.
        EXPECT_EQ(leftovers().size(), 3u) << "only the project, the working copy and the marker";
        // Removed, so each case starts again from three names.
        fs::remove(target);
    }
}

// Runs a save in a child process, set up there by prepare (a file size limit, another user),
// and returns the message it gave; "" when the save claimed success.
std::string saveMessageInChild(Session& session, testing::ScriptedUi& ui, const std::string& target,
                               const std::function<bool()>& prepare, const std::string& folderForResult) {
    const std::string result = folderForResult + "/result.txt";
    const pid_t child = fork();
    if (child == 0) {
        // Ignoring SIGXFSZ turns a write over the size limit into a failed write instead of the
        // end of the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // Exit code 2 when prepare failed, which the parent reports as a child that could not
        // save.
        if (!prepare()) _exit(2);
        ui.fileNames = {target};
        const bool failed = saveProject(session, true);
        // The message goes through a file because the child's UI is its own and cannot be seen by
        // the parent.
        std::ofstream(result, std::ios::binary) << (failed && !ui.messages.empty() ? ui.last().text : "");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only exit code 0 means the child reached the end of the save.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not save";
    std::string text = fileBytes(result);
    fs::remove(result);
    return text;
}

// What the system says of a save it cannot make is the cause the message gives, and the old
// file stays: a file size limit (ulimit -f), and a folder the user may not write. A full disk
// cannot be made here without mounting one; its words come from the same system error.
TEST_F(SaveProjectTest, TheSystemsCauseOfAFailedSaveIsTold) {
    const std::string target = dir.file("farm.mdb");
    ui.fileNames = {target};
    ASSERT_FALSE(saveProject(session, false));
    const std::string saved = fileBytes(target);
    session.projectDb.Execute("DELETE FROM Ewes WHERE SheepID = 2");

    const std::string limited = saveMessageInChild(
        session, ui, target,
        [] {
            // A 16384-byte limit on any file the child writes.
            const rlimit limit{16384, 16384};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        dir.path().string());
    // The working copy's own write meets the limit first: SQLite's I/O error (SQLite keeps no errno
    // for a failed write, so the words stop at the kind of failure).
    EXPECT_EQ(limited, saveMessage(target, "The system could not read or write the file (input/output error). "
                                           "(disk I/O error)"));
    // The old file is byte for byte as it was before the limited save.
    EXPECT_TRUE(fileBytes(target) == saved);

    // Another user, for whom the project's folder is read-only; the working copy is theirs to use.
    fs::create_directory(dir.file("shared"));
    const std::string shared = dir.file("shared/farm.mdb");
    fs::copy_file(target, shared);
    // The test folder is opened to everyone, so the other user can use the working copy there and
    // write the result file.
    fs::permissions(dir.path(), fs::perms::all);
    for (const std::string& file : {session.paths.workingCopyPath, dir.file("sheep_info.txt")})
        if (fs::exists(file)) fs::permissions(file, fs::perms::all);
    const std::string denied = saveMessageInChild(
        session, ui, shared, [] { return ::setgid(65534) == 0 && ::setuid(65534) == 0; }, dir.path().string());
    EXPECT_EQ(denied, saveMessage(shared, "Permission denied"));
    // The copy in the read-only folder is untouched.
    EXPECT_TRUE(fileBytes(shared) == saved);
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"farm.mdb", "shared", "sheep_project.tmp", "tarnwick.res"}));
}

TEST_F(SaveProjectTest, AFailureToWriteTheProjectVariablesGivesTheSaveMessage) {
    session.state.projectFileName = dir.file("farm.mdb");
    // Without ProjectVariables the session's variables cannot be written, which happens before any
    // copy.
    session.projectDb.Execute("DROP TABLE ProjectVariables");
    EXPECT_TRUE(saveProject(session, false));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, saveMessage(session.state.projectFileName, "no such table: ProjectVariables"));
    // The target was never created.
    EXPECT_FALSE(fs::exists(session.state.projectFileName));
}

}  // namespace
}  // namespace tarnwick
