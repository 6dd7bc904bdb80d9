/*
 * Tests the evaluate and inbreeding commands on one farm that the suite makes once with new and a
 * twenty-period simulation with auto-mating. Each test copies that farm into its own directory, so
 * edits stay local. Row counts in the CSV output are checked against heldSheep. The tests cover
 * trait choice, band tables, and where the CSV and the summary go. Usage errors exit 2, with a
 * message starting "tarnwick-cli: ". Failures exit 1 and write nothing, and a pedigree loop is
 * refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::cli;
using testing::CliRun;
using testing::readFile;

// getline keeps a last line that has no line feed but adds no empty line after a final one. Empty
// text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

// Counts the live and archived rams and ewes; evaluate and inbreeding write one CSV row for each
// of these sheep.
int heldSheep(const std::string& project) {
    Database db = Database::OpenReadOnly(project);
    int held = 0;
    for (const char* table : {"Rams", "Ewes", "RamArchive", "EweArchive"})
        held += db.scalar(std::string("SELECT Count(*) FROM ") + table).toInt();
    return held;
}

// One project made by "new" and run for four years with auto-mating, shared by the suite;
// each test works on its own copy.
class EvaluationCommandsTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test. A failed ASSERT here only leaves the function, and
    // the failure is reported for the suite.
    static void SetUpTestSuite() {
        made = std::make_unique<testing::TestDir>();
        const std::string file = made->file("farm.mdb");
        ASSERT_EQ(cli({"new", file, "--year", "2001", "--seed", "8"}).status, 0);
        const CliRun run = cli({"simulate", file, "--periods", "20", "--auto-mate", "on", "--seed", "9"});
        ASSERT_EQ(run.status, 0) << run.errors;
    }
    // Deletes the shared directory once every test has run.
    static void TearDownTestSuite() { made.reset(); }

    // The copy is made before each test body runs, so a test that edits its project leaves the
    // others unaffected.
    EvaluationCommandsTest() { fs::copy_file(made->file("farm.mdb"), project()); }
    std::string project() const { return dir.file("farm.mdb"); }

    static inline std::unique_ptr<testing::TestDir> made;
    testing::TestDir dir;
};

TEST_F(EvaluationCommandsTest, BreedingValuesGoToStandardOutputOrAFileWithASummaryBeside) {
    const std::string before = readFile(project());
    const CliRun printed = cli({"evaluate", project()});
    ASSERT_EQ(printed.status, 0) << printed.errors;
    const std::vector<std::string> rows = lines(printed.out);
    EXPECT_EQ(rows.front(),
              "SheepID,Sex,FlockID,Flock,Birthdate,Status,InbreedingPercent,BirthWeightEBV_lb,BirthWeightAccuracy,"
              "BirthWeightPercentile,WeaningWeightEBV_lb,WeaningWeightAccuracy,WeaningWeightPercentile,"
              "YearlingWeightEBV_lb,YearlingWeightAccuracy,YearlingWeightPercentile,MatureWeightEBV_lb,"
              "MatureWeightAccuracy,MatureWeightPercentile,FleeceWeightEBV_lb,FleeceWeightAccuracy,"
              "FleeceWeightPercentile,Lambings,LitterSizeEBV_lambs,LitterSizeAccuracy,LitterSizePercentile,"
              "Index_dollars,IndexAccuracy,IndexPercentile");
    EXPECT_EQ(static_cast<int>(rows.size()) - 1, heldSheep(project()));
    // The first data row is ram 1 of flock 1, Dorset.
    EXPECT_EQ(rows[1].rfind("1,Ram,1,Dorset,", 0), 0u) << rows[1];
    EXPECT_NE(printed.errors.find("Sheep evaluated: " + std::to_string(rows.size() - 1)), std::string::npos);
    EXPECT_NE(printed.errors.find("Iterations: "), std::string::npos);
    EXPECT_NE(printed.errors.find("YearlingWeight  "), std::string::npos);
    EXPECT_NE(printed.errors.find("LitterSize  "), std::string::npos);
    // With every trait evaluated, there is no warning about left-out traits.
    EXPECT_EQ(printed.errors.find("Warning"), std::string::npos) << "every trait is evaluated";

    const CliRun written = cli({"evaluate", project(), "--out", dir.file("ebv.csv")});
    ASSERT_EQ(written.status, 0) << written.errors;
    // The CSV written to --out equals what goes to standard output without it, and "-" also means
    // standard output. With a file, the summary moves to standard output.
    EXPECT_EQ(readFile(dir.file("ebv.csv")), printed.out);
    EXPECT_NE(written.out.find("Realised accuracy"), std::string::npos);
    EXPECT_EQ(cli({"evaluate", project(), "--out", "-"}).out, printed.out);
    EXPECT_EQ(readFile(project()), before) << "the project file is only read";
}

TEST_F(EvaluationCommandsTest, TraitsAndTheSheepListedCanBeChosen) {
    // Trait names may be short ("yearling") or full ("FleeceWeight"). The warning lists the chosen
    // traits and the ones left out.
    const CliRun some = cli({"evaluate", project(), "--traits", "yearling,FleeceWeight"});
    ASSERT_EQ(some.status, 0) << some.errors;
    EXPECT_EQ(lines(some.out).front(),
              "SheepID,Sex,FlockID,Flock,Birthdate,Status,InbreedingPercent,YearlingWeightEBV_lb,"
              "YearlingWeightAccuracy,YearlingWeightPercentile,FleeceWeightEBV_lb,FleeceWeightAccuracy,"
              "FleeceWeightPercentile,Index_dollars,IndexAccuracy,IndexPercentile");
    EXPECT_NE(some.errors.find("Warning: only some traits are evaluated (yearling weight, fleece weight; left out: "
                               "birth weight, weaning weight, mature weight, litter size)"),
              std::string::npos)
        << some.errors;
    const CliRun withLitter = cli({"evaluate", project(), "--traits", "weaning,litter"});
    ASSERT_EQ(withLitter.status, 0) << withLitter.errors;
    // Choosing litter size adds a Lambings column just before its breeding value.
    EXPECT_NE(lines(withLitter.out).front().find("WeaningWeightPercentile,Lambings,LitterSizeEBV_lambs"),
              std::string::npos);
    const CliRun birthOnly = cli({"evaluate", project(), "--traits=birth"});
    // Birth weight alone is accepted but gives no index columns.
    EXPECT_EQ(lines(birthOnly.out).front(),
              "SheepID,Sex,FlockID,Flock,Birthdate,Status,InbreedingPercent,BirthWeightEBV_lb,BirthWeightAccuracy,"
              "BirthWeightPercentile")
        << "no index without a trait that has a price";

    const std::vector<std::string> onFarm = lines(cli({"evaluate", project(), "--on-farm"}).out);
    EXPECT_LT(onFarm.size(), lines(some.out).size());
    for (std::size_t row = 1; row < onFarm.size(); ++row) {
        // Takes the first character of the field after Birthdate. For "05/27/2001," the first "/"
        // is at 2, and from position 9 the next comma ends the date, so the character after it is
        // the status.
        const std::string status = onFarm[row].substr(onFarm[row].find(',', onFarm[row].find("/") + 7) + 1, 1);
        // --on-farm keeps only sheep with status A or L, which is fewer rows than the listing
        // above.
        EXPECT_TRUE(status == "A" || status == "L") << onFarm[row];
    }
}

TEST_F(EvaluationCommandsTest, BandTablesOfEveryDropGoBesideTheBreedingValues) {
    const CliRun run = cli({"evaluate", project(), "--out", dir.file("ebv.csv"), "--bands", dir.file("bands.csv")});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> bands = lines(readFile(dir.file("bands.csv")));
    EXPECT_EQ(bands.front(), "Year,Sheep,Band,Birth EBV (lb),Weaning EBV (lb),Yearling EBV (lb),Mature EBV (lb),"
                             "Fleece EBV (lb),Litter EBV (lambs),Index ($)");
    ASSERT_GT(bands.size(), 12u);
    // Each drop has twelve rows, the average followed by eleven bands, so after the header the
    // count is a multiple of 12. The first row of a drop is the average and its twelfth is "Top 95
    // %".
    EXPECT_EQ((bands.size() - 1) % 12, 0u) << "the average and eleven bands a drop";
    EXPECT_NE(bands[1].find(",Average,"), std::string::npos);
    EXPECT_NE(bands[12].find(",Top 95 %,"), std::string::npos);
    // An empty --bands value is refused as a usage error.
    EXPECT_NE(cli({"evaluate", project(), "--bands", ""}).errors.find("--bands needs a path"), std::string::npos);
}

TEST_F(EvaluationCommandsTest, InbreedingBySheepAndByBirthYear) {
    const CliRun run = cli({"inbreeding", project(), "--out", dir.file("f.csv")});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> rows = lines(readFile(dir.file("f.csv")));
    EXPECT_EQ(rows.front(),
              "SheepID,Sex,FlockID,Flock,Birthdate,Status,SireID,DamID,InbreedingPercent,EquivalentGenerations");
    // One row per held sheep, as for evaluate. The birth-year table below has a row for 2004,
    // within the four simulated years.
    EXPECT_EQ(static_cast<int>(rows.size()) - 1, heldSheep(project()));
    EXPECT_NE(run.out.find("Birth year  Sheep born  Mean inbreeding  Rate per generation\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n2004        "), std::string::npos);
    EXPECT_NE(run.out.find("Sheep on the farm: "), std::string::npos);
    EXPECT_NE(run.out.find("effective population size "), std::string::npos);
}

TEST_F(EvaluationCommandsTest, UsageErrorsAndFailuresAreToldAndWriteNothing) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Litter size alone is refused, because at least one weight or fleece trait is needed.
    // inbreeding does not know --on-farm.
    for (const Case& c : {Case{{"evaluate"}, "a project file is needed"},
                          Case{{"evaluate", "a.mdb", "--traits", "birth,horns"}, "unknown trait \"horns\" in --traits"},
                          Case{{"evaluate", "a.mdb", "--traits", ","},
                               "--traits needs at least one of the weight and fleece traits"},
                          Case{{"evaluate", "a.mdb", "--traits", "litter"},
                               "--traits needs at least one of the weight and fleece traits"},
                          Case{{"evaluate", "a.mdb", "--out"}, "--out needs a value"},
                          Case{{"inbreeding", "a.mdb", "--on-farm"}, "unknown option --on-farm"},
                          Case{{"inbreeding", "a.mdb", "b.mdb"}, "only one project file can be named"}}) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.errors.find("tarnwick-cli: " + c.message), std::string::npos) << run.errors;
    }

    // A project that does not exist fails with status 1 and prints nothing on standard output.
    const CliRun missing = cli({"evaluate", dir.file("none.mdb")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.empty());

    const std::string before = readFile(project());
    // Naming the project as --out is refused with status 1, and the project's bytes stay
    // unchanged.
    const CliRun overProject = cli({"evaluate", project(), "--out", project()});
    EXPECT_EQ(overProject.status, 1);
    EXPECT_NE(overProject.errors.find("is the project itself."), std::string::npos) << overProject.errors;
    EXPECT_EQ(readFile(project()), before);

    // A path in folders that do not exist cannot be written, so the command fails with status 1
    // and no file appears.
    const std::string unwritable = dir.file("no/such/folder/ebv.csv");
    const CliRun blocked = cli({"evaluate", project(), "--out", unwritable});
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(blocked.errors.find("The breeding values could not be written to the file"), std::string::npos);
    EXPECT_FALSE(fs::exists(unwritable));
}

TEST_F(EvaluationCommandsTest, AnEditedPedigreeWithALoopIsRefused) {
    {
        Database db = Database::OpenDatabase(project());
        // Makes ram 1 its own sire. The closing brace shuts the database before the commands read
        // it.
        db.Execute("UPDATE Rams SET SireID = SheepID WHERE SheepID = 1");
    }
    // Both commands check the pedigree, refusing with the same message and status 1 and printing
    // no CSV.
    for (const char* command : {"evaluate", "inbreeding"}) {
        const CliRun run = cli({command, project()});
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_NE(run.errors.find("The pedigree cannot be evaluated:\nsheep 1 is its own ancestor"), std::string::npos)
            << run.errors;
        EXPECT_TRUE(run.out.empty());
    }
}

}  // namespace
}  // namespace tarnwick
