/*
 * The tests write small navdata text files, call the loaders and readers on them, and check both
 * what comes back and what lands in the shared navdata, airports and nearby objects. Files have to
 * be written before the load that reads them, since the results stay in those shared objects until
 * a later load replaces them. The sample texts mix letter case, line endings, short lines and
 * repeated blocks, and the last test damages them at random.
 */
#include "navdata/database.h"

#include <random>

#include "common/config.h"
#include "navdata/airports.h"
#include "navdata/nearby.h"
#include "navdata_test.h"
#include "route/editing/candidates.h"
#include "route/procedures/fmc_airports.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using Database = NavdataFolder;

// KBBB's only runway is 4999 long, one short of the 5000 limit that the first test sets. The
// 4_3000 entry stops after its length, so its other fields have to stay empty.
constexpr char kAirports[] =
    "kaaa Alpha 433 47.45 -122.31 09L_9000_47.1_-122.4_091_110.30_IAAA_092 27R_9000_47.2_-122.3_271 4_3000\r\n"
    "KBBB BRAVO 13 40.6 -73.7 04L_4999_40.6_-73.7_040_000.00_-_000\r\n";
// KAAA has two blocks, the first headed in lower case. Only the first counts, so A1 loads and A2
// does not.
constexpr char kSids[] =
    "[KZZZ]\nZ1 ZED 0 --- 1 1\n[kaaa]\nT A1 X 09L\nA1 /T091/UA 2000 09L\n[KAAA]\nA2 TWO 0 --- 2 2\n";
constexpr char kStars[] = "[KAAA]\nW.S1 ONE 0 --- 47 -123\nS1 X /H090/IC360 0 --- 0 0\nS1 TWO 0 --- 48 -122\n";
constexpr char kApproaches[] = "[KAAA]\n09L ILS ONE FAF 2000 47.1 -122.6\n09L ils /RT-H270/UD3 --- 2000 47.1 -122.6\n";

TEST_F(Database, ReadsEachListAndShortLinesBorrowNothing) {
  Write("ints.txt", "ALDER ALDER 46.8 -122.4\n; comment\n\nSHORT\n");
  Write("awys.txt", "J1 1 SEA 47 -122\nJ1 2 ALDER 46 -122\nJ2 1 OTHER 1 1\nJ1 3 FARAWAY 20 -74");
  Write("navs.txt", ";AIRAC\nSEA SEATTLE 47.4 -122.3 vor 116.80\nPAE PAINE 47.9 -122.2 VORDME\n");
  Write("landmarks.txt", "45.37 -121.69 MOUNT_HOOD\n10 10 TOO_FAR\n");
  Write("apts.txt", kAirports);
  // This limit thins airport_list alone: KBBB drops out of it, yet ReadAirport still finds the
  // airport.
  config.MinAptRwyLen = 5000;
  config.DisplayEFBLandmarks = true;
  LoadNavdata();

  // The comment and the blank line yield no fix. SHORT has no coordinates and must get a default
  // position, not ALDER's from the line before.
  ASSERT_EQ(Joined(navdata.intersection_list, &NavFix::ident), "ALDER SHORT");
  EXPECT_EQ(navdata.intersection_list[1]->pos, LatLon{});
  EXPECT_EQ(Joined(navdata.airway_fix_list, &NavFix::name), "ALDER OTHER FARAWAY");
  EXPECT_EQ(Joined(ReadAirway("J1"), &NavFix::ident), "SEA ALDER FARAWAY");
  // With SEA as the second argument the airway loses FARAWAY, which lies at 20 -74, far from the
  // other two fixes.
  EXPECT_EQ(Joined(ReadAirway("J1", "SEA"), &NavFix::ident), "SEA ALDER");
  EXPECT_EQ(Joined(navdata.navaid_list, &NavFix::kind), "V N");
  EXPECT_EQ(Joined(navdata.navaid_list, &NavFix::freq), "116.80");
  EXPECT_EQ(Joined(navdata.airport_list, &NavFix::elevation_text), "433");
  EXPECT_TRUE(ReadAirport("KBBB")) << "the readers know no shortest runway";
  LoadAirportAdditionalInfo("KAAA");
  EXPECT_EQ(Joined(nearby.nearby_landmarks, &Landmark::name), "MOUNT HOOD");
}

TEST_F(Database, LoadsAnAirportWithTheFirstBlockOfEachProcedureFile) {
  Write("apts.txt", kAirports);
  Write("sids.txt", kSids);
  Write("stars.txt", kStars);
  Write("apps.txt", kApproaches);
  ASSERT_TRUE(LoadDepartureAirportFmc("KAAA"));
  const DepartureAirport& origin = airports.fmc_departure_airport;
  EXPECT_EQ(origin.name, "ALPHA");
  EXPECT_EQ(Joined(origin.sids, &Procedure::name), "A1");
  EXPECT_EQ(Joined(origin.runways, &RunwayRecord::opposite_designator), "27R 09L 22");
  EXPECT_EQ(origin.runways[0].opposite_pos, (LatLon{47.2, -122.3}));
  // Runway 1 is 27R, and its reciprocal course is the 091 given for 09L, the opposite end.
  EXPECT_EQ(origin.runways[1].reciprocal_course, 91);
  EXPECT_EQ(Joined(origin.runways, &RunwayRecord::loc_frequency), "110.30") << "short fields borrow nothing";
  EXPECT_EQ(WaypointCandidate(1).ident, "KAAA");
  EXPECT_EQ(airports.origin_elevation_text, "433");

  ASSERT_TRUE(LoadArrivalAirportFmc("KAAA"));
  EXPECT_EQ(airports.fmc_arrival_airport.star_names, (std::vector<std::string>{"S1", "S1.W", "S1."}));
  EXPECT_EQ(airports.fmc_arrival_airport.approaches.size(), 2);
  EXPECT_EQ(airports.fmc_arrival_airport.approach_types.size(), 1);

  // Idents are stored in capitals, so a lower-case request finds nothing. A failed load still
  // empties the runways of the shared airport that origin refers to, but leaves its icao.
  for (const char* unknown : {"kaaa", "", "KZZZ"}) EXPECT_FALSE(LoadDepartureAirportFmc(unknown));
  EXPECT_EQ(origin.icao, "KAAA");
  EXPECT_TRUE(origin.runways.empty());

  Write("sids.txt", "[KAAA]\nNEW1 ONE 0 --- 1 1\n");
  LoadDepartureAirportFmc("KAAA");
  EXPECT_EQ(Joined(origin.sids, &Procedure::name), "NEW1") << "a changed file is indexed afresh";
}

TEST_F(Database, OtherUsersLeaveTheRoutesAirportsAlone) {
  Write("apts.txt", kAirports);
  LoadDepartureAirportFmc("KAAA");
  LoadArrivalAirportFmc("KAAA");
  LoadPerformanceRunways(PerformanceRunways::Takeoff, "KAAA");
  LoadDepartureAirportEfb("KBBB");
  LoadArrivalAirportEfb("KBBB");
  LoadApproachAirportReposition("KBBB");
  LoadPerformanceRunways(PerformanceRunways::Landing, "KBBB");
  // The variations 18 and -13 tell KAAA from KBBB, so a KBBB load that spilled into the route's
  // airports would show here.
  EXPECT_EQ(airports.fmc_departure_airport.magvar, 18);
  EXPECT_EQ(airports.fmc_arrival_airport.magvar, 18);
  EXPECT_EQ(airports.efb_arrival_airport.magvar, -13);
  EXPECT_EQ(airports.perf_takeoff_elevation, 433);
  EXPECT_EQ(airports.perf_takeoff_runways.size(), 3);
  EXPECT_EQ(airports.perf_landing_runways.size(), 1);
}

TEST_F(Database, RightPatternsComeFromTheAirportsOwnBlockEvenIfItIsNotClosed) {
  Write("apts.txt", kAirports);
  Write("apt_additional_info.txt",
        "[KAAA]\nrwy9l=RightPattern\nRWY4=LEFT\n[KBBB]\nRWY27R=RIGHTPATTERN\n]\nRWY04L=RIGHTPATTERN\n");
  const auto marks = [](const char* icao) {
    Airport airport = *ReadAirport(icao);
    MarkRightPatterns(airport);
    return Joined(airport.runways, [](const RunwayRecord& runway) { return runway.right_pattern ? "right" : "left"; });
  };
  // rwy9l matches 09L despite its case and missing zero. KAAA's block ends at the next heading; if
  // it ran on, KBBB's RWY27R line would turn the second result to right.
  EXPECT_EQ(marks("KAAA"), "right left left");
  // The lone bracket closes KBBB's block, so the RWY04L line after it has no effect.
  EXPECT_EQ(marks("KBBB"), "left");
}

TEST_F(Database, MissingTruncatedAndGarbledFilesLoadAsFarAsTheyAreSound) {
  // No file has been written yet, so this load has to cope with all of them missing.
  LoadNavdata();
  EXPECT_FALSE(LoadArrivalAirportFmc("KAAA"));

  // A fixed seed gives the same damage on every run, so a failing round can be repeated.
  std::mt19937 random(1);
  const auto damaged = [&](std::string text) {
    for (int count = 0; count < 6; ++count) {
      text[random() % text.size()] = random() % 2 ? "/ -.\n0e9"[random() % 8] : static_cast<char>(random());
    }
    // The length is drawn from up to twice the text's size, and substr stops at the end, so about
    // half of the texts stay whole and the rest are cut short.
    return text.substr(0, random() % (2 * text.size()));
  };
  for (int round = 0; round < 200; ++round) {
    // An intact copy goes first so that KAAA can be found in every round, whatever the damaged
    // copy holds.
    Write("apts.txt", kAirports + damaged(kAirports));
    for (const char* name : {"navs.txt", "ints.txt", "awys.txt", "landmarks.txt"}) Write(name, damaged(kAirports));
    Write("sids.txt", damaged(kSids));
    Write("stars.txt", damaged(kStars));
    Write("apps.txt", damaged(kApproaches));
    LoadNavdata();
    ASSERT_TRUE(LoadDepartureAirportFmc("KAAA") && LoadArrivalAirportFmc("KAAA") && LoadDepartureAirportEfb("KAAA") &&
                LoadArrivalAirportEfb("KAAA") && LoadApproachAirportReposition("KAAA"));
  }
}

}  // namespace
}  // namespace k40::deck
