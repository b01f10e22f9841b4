/*
 * Works the INFO format by clicking on the lower unit and checks the settings, messages, route and
 * aircraft position that result. Typed values pass through the right CDU's scratchpad, which has
 * to be filled before the box is tapped. Jumps take two steps: a tap chooses the target, then
 * Reposition carries it out, so the tests can also check that nothing moves without a choice.
 */
#include <filesystem>

#include "cdu/state.h"
#include "common/config.h"
#include "common/messages.h"
#include "displays/drawn_picture.h"
#include "displays/units/info/state.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using testing::Contains;
using testing::HasSubstr;

// INFO is in the right half of the lower unit, and so works with the first officer's CDU.
class Info : public FlightDeck {
 protected:
  void SetUp() override {
    Start();
    display_units.du_lower_mode = *ContentOfLayout({DuFormat::Cdu, DuFormat::Info});
  }

  // Takes coordinates within the INFO half and aims at the middle of a pixel: Tap(80, 10) clicks
  // at 80.5 past the half's offset and at 10.5 down.
  void Tap(int x, int y) { Click("du5", kRightHalfClickOffset + x + 0.5, y + 0.5); }
  void TapWith(const char* entry, int x, int y) {
    cdus.right.scratchpad = entry;
    Tap(x, y);
  }
  // The wait lets the simulation carry out the jump before a test reads the position or the events
  // sent.
  void Reposition() {
    Tap(250, 410);
    Wait(2);
  }

  // ASSERT leaves only this helper when it fails, and the calling test runs on. The aircraft ends
  // up airborne near the Seattle end of the route, heading south.
  void FlyToSanFrancisco() {
    Cdu("RTE KSEAKSFO 3R 6R EXEC");
    ASSERT_EQ(route.route_destination, "KSFO");
    ASSERT_TRUE(HasActiveRoute());
    PutInFlight({47.3, -122.33}, 5000, 185, 250);
    Wait(2);
  }

  LatLon Position() { return {Get("sim.latitude"), Get("sim.longitude")}; }
};

TEST_F(Info, ShowsTheAirportAtTheNearerEndOfTheRoute) {
  Frames(2);
  EXPECT_TRUE(Shows("du5", "AIRPORT MAP DATABASE"));
  FlyToSanFrancisco();
  EXPECT_TRUE(ShowsAll("du5", {"DEPARTURE APT:", "ELEV:433", "11901"}));
  // At latitude 38 San Francisco is the nearer end, so the same route now shows the arrival
  // airport.
  PutInFlight({38, -122.3}, 9000, 180, 250);
  Wait(1);
  EXPECT_TRUE(ShowsAll("du5", {"ARRIVAL APT:", "ELEV:13", "109.55"}));
  Tap(80, 10);
  Frames(2);
  EXPECT_EQ(info_format.info_airport_shown, InfoAirport::None);
}

TEST_F(Info, OptionsActAtOnce) {
  Tap(80, 10);
  TapWith("6000", 20, 135);
  TapWith("900", 20, 165);
  EXPECT_EQ(config.MinAptRwyLen, 6000);
  EXPECT_EQ(config.BatteryDrainSecs, 900);
  EXPECT_EQ(cdus.right.scratchpad, "");

  Tap(60, 38);
  // Cleared first so that the single tap has to set both flags, whatever the start values were.
  config.ArmPauseAtTod = false;
  Tap(130, 200);
  EXPECT_TRUE(config.PauseAtTod && config.ArmPauseAtTod);

  Tap(90, 38);
  Tap(70, 148);
  EXPECT_FALSE(config.AltCall300);

  Tap(150, 38);
  Tap(10, 176);
  Tap(10, 166);
  EXPECT_DOUBLE_EQ(config.DisplayUnitBrightness, 0.9);
}

// A box takes what the file takes under its key: what it refuses stays in the scratchpad, and the setting as it was.
TEST_F(Info, OptionBoxesTakeWhatTheFileTakes) {
  const struct {
    const char* entry;
    int box_x, box_y;
    // A pointer to member lets one loop reset and check a different setting for each row.
    int Config::*setting;
    int taken;  // or the start value when refused
    bool refused;
  } cases[] = {
      {"99999999", 20, 75, &Config::IrsAlignSecs, 10, true},     {"-5", 20, 75, &Config::IrsAlignSecs, 10, true},
      {"1e309", 20, 75, &Config::IrsAlignSecs, 10, true},        {"3600", 20, 75, &Config::IrsAlignSecs, 3600, false},
      {"6e2", 20, 75, &Config::IrsAlignSecs, 600, false},        {"20001", 20, 135, &Config::MinAptRwyLen, 0, true},
      {"86401", 20, 165, &Config::BatteryDrainSecs, 1200, true},
  };
  Tap(80, 10);
  for (const auto& [entry, x, y, setting, taken, refused] : cases) {
    // Back to the default, so that a row can't pass on its predecessor's value: 6e2 follows an
    // accepted 3600 and must itself bring 600.
    config.*setting = Config{}.*setting;
    // With empty queues, the last message can only come from this row's entry.
    message_queues = {};
    TapWith(entry, x, y);
    EXPECT_EQ(config.*setting, taken) << entry;
    EXPECT_EQ(cdus.right.scratchpad, refused ? entry : "") << entry;
    const std::vector<FmcMessage>& told = message_queues.fms_messages.right;
    EXPECT_EQ(told.empty() ? "" : told.back().key, refused ? "INVALID ENTRY" : "") << entry;
  }
  // Below 0 the terrain floor is 0; beyond what the file takes it is refused.
  Tap(150, 38);
  TapWith("-300", 20, 140);
  EXPECT_EQ(config.TerrainFloor, 0);
  TapWith("70000", 20, 140);
  EXPECT_EQ(config.TerrainFloor, 0);
  EXPECT_EQ(cdus.right.scratchpad, "70000");
}

TEST_F(Info, SaveConfigReportsWhatHappened) {
  Tap(80, 10);
  Tap(60, 38);
  Tap(170, 170);
  // Drops earlier messages so that the count of one below belongs to the save alone.
  message_queues = {};
  Tap(230, 410);
  EXPECT_THAT(FileText("Veltrane/zxk40.cfg"), HasSubstr("WeightUnit=KGS"));
  EXPECT_TRUE(message_queues.fms_messages.left.empty());
  ASSERT_EQ(message_queues.fms_messages.right.size(), 1u);
  EXPECT_EQ(message_queues.fms_messages.right.back().text, "CONFIG SAVED\nOK");

  std::filesystem::remove(PathOf("Veltrane/zxk40.cfg"));
  // A folder now holds the config file's name, so the file can't be written. The folder inside
  // keeps it from being removed as an empty directory would be.
  std::filesystem::create_directories(PathOf("Veltrane/zxk40.cfg/in the way"));
  Tap(230, 410);
  EXPECT_EQ(message_queues.fms_messages.right.back().key, "SAVE CONFIG FAIL");
}

TEST_F(Info, RepositionsOnTheCentrelineOfTheAirportLastLoaded) {
  Tap(140, 10);
  TapWith("KPDX", 15, 410);
  // The failed lookup also discards KPDX, loaded just before, so the Reposition that follows has
  // no airport to go to and sends no jump.
  TapWith("NOPE", 15, 410);
  Reposition();
  EXPECT_TRUE(Sent(KeyEvent::BeforeJump).empty());

  TapWith("KPDX", 15, 410);
  Reposition();
  EXPECT_NEAR(DistanceNm(Position(), {45.59515, -122.62147}), 15, 0.1);
  EXPECT_NEAR(Get("sim.altitude"), 2030, 20);
  EXPECT_NEAR(Get("sim.airspeed"), 210, 2);
  EXPECT_NEAR(Get("sim.fuel_left"), 2200 * 6.7, 100);
  EXPECT_THAT(Sent(KeyEvent::TuneNav1), Contains(0x11050));

  Tap(20, 205);
  Tap(20, 285);
  Tap(150, 385);
  Reposition();
  EXPECT_EQ(route.route_destination, "KPDX");
  EXPECT_EQ(route.route_origin, "KPDX");
}

TEST_F(Info, JumpsToALegOnlyWhenOneIsChosen) {
  FlyToSanFrancisco();
  Tap(200, 10);
  Reposition();
  EXPECT_TRUE(Sent(KeyEvent::BeforeJump).empty());

  Tap(20, 152);  // DREWS, the third row
  Reposition();
  EXPECT_LT(DistanceNm(Position(), {42.72908, -122.88964}), 0.1);
  // The jump lands on the chosen fix and makes the leg after it active. The aircraft counts as
  // past the top of climb but not yet at the top of descent.
  EXPECT_EQ(ActiveLeg(route.stpos).id, "OED");
  EXPECT_TRUE(vnav.toc && !vnav.tod);
  // The first jump used up the choice, so this second one must add no event to the one already
  // sent.
  Reposition();
  EXPECT_EQ(Sent(KeyEvent::BeforeJump).size(), 1u);
}

TEST_F(Info, JumpAheadNamesTheTopsBesideTheirLamps) {
  FlyToSanFrancisco();
  Tap(200, 10);
  Frames(2);
  const DrawnPicture picture(DisplayUnit::Lower);
  // The picture covers the whole unit, so the right half's texts need kHalfWidth added, unlike the
  // coordinates given to Tap.
  EXPECT_EQ(picture.TextAt({kHalfWidth + 16, 67}), "TOC");
  EXPECT_EQ(picture.TextAt({kHalfWidth + 241, 67}), "TOD");
}

TEST_F(Info, JumpsToTheTopsWithoutSkippingAWaypoint) {
  FlyToSanFrancisco();
  // The route runs south, so latitude falls along it. The leg before the active one must lie north
  // of the top and the active one south of it, or a waypoint was skipped or flown twice.
  const auto check = [&](LatLon top) {
    EXPECT_LT(DistanceNm(Position(), top), 0.1);
    EXPECT_NEAR(Get("sim.altitude"), 35000, 100);
    EXPECT_GT(ActiveLeg(route.stpos - 1).pos.lat, top.lat);
    EXPECT_LT(ActiveLeg(route.stpos).pos.lat, top.lat);
  };
  // A copy, because both tops are compared with the plan as it stood before the first jump.
  const Predictions planned = predictions;
  const double fuel = Get("sim.fuel_left") + Get("sim.fuel_center");
  Tap(200, 10);
  Tap(20, 72);
  Reposition();
  check(planned.toc_pos);
  EXPECT_TRUE(vnav.toc && !vnav.tod);
  Tap(260, 72);
  Reposition();
  check(planned.tod_pos);
  EXPECT_TRUE(vnav.tod);
  // Jumping along the route must also burn fuel: over 2000 lb less than before the climb was
  // skipped.
  EXPECT_LT(Get("sim.fuel_left") + Get("sim.fuel_center"), fuel - 2000);
}

TEST_F(Info, KilogramsChosenOnMiscAreWhatPerfInitTakesAndShows) {
  Tap(80, 10);
  Tap(60, 38);
  Tap(170, 170);
  Set("sim.fuel_left", 22046.2);  // 10,000 kg in each main tank
  Set("sim.fuel_right", 22046.2);
  Set("sim.fuel_center", 0);
  Cdu("INIT_REF 180 3L");
  // The two tanks hold 20.0 tonnes together; with the 180 typed at 3L that makes 200.0.
  EXPECT_TRUE(ShowsAll("du5", {"200.0", "20.0", "180.0"}));
}

}  // namespace
}  // namespace k40::deck
