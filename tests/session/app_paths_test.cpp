/*
 * Checks how AppPaths::forProgram picks its folders from the executable's folder and a UserFolders
 * of data home and home. A tarnwick.res marker beside the executable marks a build tree that keeps
 * every path there. A share/tarnwick folder beside bin marks an installed tree: resources come
 * from that folder, while working copies and backups go to the user's data folder. The file also
 * checks tarnwickDataFolder's treatment of absolute, empty and relative data homes, and
 * createPrivateFolder's permissions and failures.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "session/app_paths.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Lays out a fake prefix inside a temporary folder, with data at bin/../../share/tarnwick, where
// an installed program would look for it.
struct Tree {
    testing::TestDir dir;
    fs::path bin() const { return dir.path() / "usr" / "bin"; }
    fs::path data() const { return dir.path() / "usr" / "share" / "tarnwick"; }
};

TEST(AppPaths, ABuildTreeKeepsEverythingBesideTheExecutable) {
    Tree tree;
    fs::create_directories(tree.bin());
    tree.dir.write("usr/bin/tarnwick.res", "marker");
    fs::create_directories(tree.data());  // an installed tree beside it does not count
    // The UserFolders hold the data home and then the home folder. In a build tree neither shows
    // up in any path checked here.
    const AppPaths paths = AppPaths::forProgram(tree.bin(), {"/home/u/.data", "/home/u"});
    EXPECT_EQ(paths.appDir, tree.bin());
    EXPECT_EQ(paths.resourceDir, tree.bin());
    EXPECT_EQ(paths.userFilesDir, tree.bin());
    // Like the working copy and annual report, the debug file and backups are named inside appDir.
    // backup pads its number to two digits, so 7 gives backup07.mdb.
    EXPECT_EQ(paths.workingCopyPath, (tree.bin() / "sheep_project.tmp").string());
    EXPECT_EQ(paths.annualReportPath, (tree.bin() / "annual_report.tmp").string());
    EXPECT_EQ(paths.debugFile(), (tree.bin() / "sheep_info.txt").string());
    EXPECT_EQ(paths.backup(7), (tree.bin() / "backup07.mdb").string());
}

TEST(AppPaths, AnInstalledTreeFindsItsResourcesInTheDataFolder) {
    Tree tree;
    fs::create_directories(tree.bin());
    fs::create_directories(tree.data());
    const AppPaths paths = AppPaths::forProgram(tree.bin(), {"/home/u/.data", "/home/u"});
    // Without a marker beside the executable, the share/tarnwick folder wins. The marker and the
    // documentation index are then read from there.
    EXPECT_EQ(paths.resourceDir, tree.data());
    EXPECT_EQ(paths.resourceMarker(), (tree.data() / "tarnwick.res").string());
    EXPECT_EQ(paths.documentationIndex(), (tree.data() / "documentation" / "index.html").string());
    // The absolute data home is used, with tarnwick appended. Files the user picks default to the
    // home folder.
    EXPECT_EQ(paths.appDir, fs::path("/home/u/.data/tarnwick"));
    EXPECT_EQ(paths.workingCopyPath, "/home/u/.data/tarnwick/sheep_project.tmp");
    EXPECT_EQ(paths.backup(1), "/home/u/.data/tarnwick/backup01.mdb");
    EXPECT_EQ(paths.userFilesDir, fs::path("/home/u"));

    // Even with a writable bin, an installed tree writes nothing beside the executable.
    EXPECT_TRUE(::access(tree.bin().c_str(), W_OK) == 0) << "however writable its folder is";
}

TEST(AppPaths, WithNoResourcesAnywhereTheMarkerIsLookedForBesideTheExecutableAndNothingIsWrittenThere) {
    Tree tree;
    fs::create_directories(tree.bin());
    const AppPaths paths = AppPaths::forProgram(tree.bin(), {"/home/u/.data", "/home/u"});
    EXPECT_EQ(paths.resourceMarker(), (tree.bin() / "tarnwick.res").string());
    // With no resources anywhere, the tree is not treated as a build tree, so writable paths still
    // go to the user's data folder.
    EXPECT_EQ(paths.appDir, fs::path("/home/u/.data/tarnwick"));
}

// Only an absolute data home is followed. An empty or relative one falls back to
// home/.local/share, with tarnwick appended in every case.
TEST(UserFolders, DataFolderFollowsXdgDataHomeOnlyWhenAbsolute) {
    struct Case {
        UserFolders user;
        fs::path expected;
    };
    for (const Case& c : {
             Case{{"/srv/data", "/home/u"}, "/srv/data/tarnwick"},
             Case{{"", "/home/u"}, "/home/u/.local/share/tarnwick"},
             Case{{"relative/data", "/home/u"}, "/home/u/.local/share/tarnwick"},
         })
        EXPECT_EQ(c.user.tarnwickDataFolder(), c.expected) << c.user.dataHome;
}

TEST(UserFolders, PrivateFoldersAreMadeWithEveryMissingParent) {
    testing::TestDir dir;
    const fs::path folder = dir.path() / "data" / "tarnwick";
    std::string description;
    ASSERT_TRUE(createPrivateFolder(folder, description)) << description;
    EXPECT_TRUE(fs::is_directory(folder));
    // Masked to the permission bits, only owner read, write and execute remain. Group and others
    // get nothing.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(createPrivateFolder(folder, description)) << "an existing folder is fine";

    dir.write("file", "x");
    // A regular file in the middle of the path makes creation fail and leaves the system's cause
    // in description.
    EXPECT_FALSE(createPrivateFolder(dir.path() / "file" / "tarnwick", description));
    EXPECT_FALSE(description.empty());
    // A file already standing at the folder's own path is also a failure, not an existing folder.
    EXPECT_FALSE(createPrivateFolder(dir.path() / "file", description));
}

}  // namespace
}  // namespace tarnwick
