/*
 * Checks ProcessBirths. Each ewe whose lambing day has come lambs a litter, and the lambs are
 * inserted into Rams or Ewes under consecutive SheepIDs taken from session.state.curSheepID. Her
 * birth and lamb counters and last-lambed dates are updated, and her pregnancy fields are cleared.
 * The cases cover the litter itself and its debug log line, the warning for ids past six digits,
 * the due-date cut-off, how a lamb's flock follows from both parents' flocks, and the error for a
 * lambing day long past.
 */
#include "sim/births.h"

#include <fstream>
#include <iterator>

#include "sim_fixture.h"

namespace tarnwick::testing {
namespace {

using BirthsTest = SimTest;

TEST_F(BirthsTest, DueEweLambsALitterOfThreeAndIsOpenAgain) {
    setLitterSize(kDorset, 3);
    const std::int32_t sire = addRam(kDorset);
    // The ewe's assigned ram should survive lambing unchanged, while the lambs' sire comes from
    // the pregnancy made below.
    const std::int32_t assignedRam = addRam(kDorset);
    const std::int32_t ewe = addEwe(kDorset);
    set("Ewes", ewe, "MatedRamID", assignedRam);
    set("Ewes", ewe, "LastLambed", session.state.curDate - 300);
    set("Ewes", ewe, "TotalBirths", 1);
    set("Ewes", ewe, "TotalLambs", 2);
    const int lambingDay = session.state.curDate - 10;
    makePregnant(ewe, sire, lambingDay);
    // Lambs are numbered upward from the current value, so the litter should hold firstLambID,
    // firstLambID + 1 and firstLambID + 2.
    const std::int32_t firstLambID = session.state.curSheepID;
    // The debug file is opened before the run and closed after it, so the log line can be read
    // back complete.
    session.debug.open(dir.file("sheep_info.txt"));

    ProcessBirths(session);
    session.debug.close();

    // A lamb lands in Rams or Ewes by its sex, so both tables are searched and merged in SheepID
    // order.
    Recordset lambs = session.projectDb.OpenRecordset(
        "SELECT SheepID, LitterSize, DamID, SireID, Birthdate, Status, FlockID FROM Rams WHERE DamID = ? "
        "UNION ALL SELECT SheepID, LitterSize, DamID, SireID, Birthdate, Status, FlockID FROM Ewes WHERE DamID = ? "
        "ORDER BY SheepID",
        {ewe, ewe});
    ASSERT_EQ(lambs.RecordCount(), 3);
    for (int i = 0; !lambs.eof(); lambs.MoveNext(), ++i) {
        EXPECT_EQ(lambs["SheepID"].toInt(), firstLambID + i);
        EXPECT_EQ(lambs["LitterSize"].toInt(), 3);
        EXPECT_EQ(lambs["SireID"].toInt(), sire);
        EXPECT_EQ(lambs["Birthdate"].toInt(), lambingDay);
        EXPECT_EQ(lambs["Status"].toText(), "L");
        EXPECT_EQ(lambs["FlockID"].toInt(), kDorset);
    }
    EXPECT_EQ(session.state.curSheepID, firstLambID + 3);
    // After the litter of 3, TotalBirths goes from 1 to 2 and TotalLambs from 2 to 5.
    EXPECT_EQ(get("Ewes", ewe, "TotalBirths").toInt(), 2);
    EXPECT_EQ(get("Ewes", ewe, "TotalLambs").toInt(), 5);
    EXPECT_EQ(get("Ewes", ewe, "LastLambed").toInt(), lambingDay);
    // The earlier LastLambed moves to LastLambed2 when the new lambing date is written.
    EXPECT_EQ(get("Ewes", ewe, "LastLambed2").toInt(), session.state.curDate - 300);
    EXPECT_TRUE(get("Ewes", ewe, "NextLambing").isNull());
    EXPECT_TRUE(get("Ewes", ewe, "MatedRamID2").isNull());
    // MatingStatus 1 marks her open again; the still-pregnant ewe in
    // OnlyEwesDueByTheCurrentDateLamb shows 2.
    EXPECT_EQ(get("Ewes", ewe, "MatingStatus").toInt(), 1);
    EXPECT_EQ(get("Ewes", ewe, "MatedRamID").toInt(), assignedRam);
    EXPECT_TRUE(ui.messages.empty());
    // Mated in period 3 of 2001 (from 27 May), 219 days before this run.
    std::ifstream in(dir.file("sheep_info.txt"));
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("\n\n\"Process Births\"\n\n" + std::to_string(ewe) + ",1,3,3\n"), std::string::npos) << log;
}

// Three litters of 3 take ids 999997 to 1000005, leaving curSheepID at 1000006. The 6 ids from
// 1000000 up pass the six-digit limit, yet only one warning is shown.
TEST_F(BirthsTest, LambsPastTheLastSixDigitIDBringOneWarningPerRun) {
    setLitterSize(kDorset, 3);
    const std::int32_t sire = addRam(kDorset);
    for (int i = 0; i < 3; ++i) makePregnant(addEwe(kDorset), sire, session.state.curDate - 10);
    session.state.curSheepID = 999997;

    ProcessBirths(session);

    EXPECT_EQ(session.state.curSheepID, 1000006);
    EXPECT_EQ(count("SELECT Count(*) FROM Ewes WHERE SheepID > 999999") +
                  count("SELECT Count(*) FROM Rams WHERE SheepID > 999999"),
              6)
        << "IDs past the limit are issued all the same";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "ERROR: SheepID has overflowed.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);

    ui.messages.clear();
    // The next run adds 2 litters, all past the limit, and again brings exactly one warning.
    for (int i = 0; i < 2; ++i) makePregnant(addEwe(kDorset), sire, session.state.curDate - 10);
    ProcessBirths(session);
    EXPECT_EQ(ui.messages.size(), 1u) << "again once in the next run";
}

// A lambing day equal to the current date counts as due. One day later leaves the ewe pregnant,
// with status 2 and no lambs.
TEST_F(BirthsTest, OnlyEwesDueByTheCurrentDateLamb) {
    const std::int32_t sire = addRam(kFinnsheep);
    const std::int32_t dueToday = addEwe(kFinnsheep);
    const std::int32_t dueTomorrow = addEwe(kFinnsheep);
    makePregnant(dueToday, sire, session.state.curDate);
    makePregnant(dueTomorrow, sire, session.state.curDate + 1);
    ProcessBirths(session);
    EXPECT_EQ(get("Ewes", dueToday, "TotalBirths").toInt(), 1);
    EXPECT_TRUE(get("Ewes", dueToday, "LastLambed2").isNull()) << "her first lambing";
    EXPECT_EQ(get("Ewes", dueTomorrow, "TotalBirths").toInt(), 0);
    EXPECT_EQ(get("Ewes", dueTomorrow, "MatingStatus").toInt(), 2);
    EXPECT_EQ(count("SELECT Count(*) FROM Rams WHERE DamID = " + std::to_string(dueTomorrow)) +
                  count("SELECT Count(*) FROM Ewes WHERE DamID = " + std::to_string(dueTomorrow)),
              0);
}

TEST_F(BirthsTest, LambsTakeTheirFlockFromBothParents) {
    struct Case {
        int damFlock;
        int sireFlock;
        int lambFlock;
    };
    // Dorset × Suffolk gives Suffolk offspring, F1 × F1 gives F2, and Dorset × Finnsheep gives F1.
    // Every lamb of the litter must carry that flock.
    for (const Case& c :
         {Case{kDorset, kSuffolk, kSuffolkOffspring}, Case{kF1, kF1, kF2}, Case{kDorset, kFinnsheep, kF1}}) {
        const std::int32_t sire = addRam(c.sireFlock);
        const std::int32_t ewe = addEwe(c.damFlock);
        makePregnant(ewe, sire, session.state.curDate - 5);
        ProcessBirths(session);
        EXPECT_EQ(count("SELECT Count(*) FROM Rams WHERE DamID = " + std::to_string(ewe) + " AND FlockID <> " +
                        std::to_string(c.lambFlock)) +
                      count("SELECT Count(*) FROM Ewes WHERE DamID = " + std::to_string(ewe) + " AND FlockID <> " +
                            std::to_string(c.lambFlock)),
                  0);
        EXPECT_GE(get("Ewes", ewe, "TotalLambs").toInt(), 1);
    }
}

TEST_F(BirthsTest, ALambingDayMissedByMoreThanAPeriodIsFlaggedAndStillLambs) {
    const std::int32_t sire = addRam(kDorset);
    const std::int32_t ewe = addEwe(kDorset);
    // The lambing day was 85 days ago. The run reports an error and the ewe still lambs.
    makePregnant(ewe, sire, session.state.curDate - 85);
    ProcessBirths(session);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "ERROR: a lamb was born to early.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_EQ(get("Ewes", ewe, "TotalBirths").toInt(), 1);
}

}  // namespace
}  // namespace tarnwick::testing
