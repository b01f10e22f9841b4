/*
 * Flies the simulated aircraft on its autopilot through cruise, level changes, a route and coupled
 * approaches, and judges it by the path it flies and the modes it shows. Each test sets up a
 * flight, dials or presses as a crew would, waits for a mode or a state, and then watches bands of
 * values or measures a single moment. The approach tests share one helper that flies up to the
 * coupled approach, and continue from the state it leaves.
 */
#include "closed_loop.h"

#include "fixture/on_runway.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40 {
namespace {

using enum KeyEvent;

constexpr LatLon kOffshore = {47, -125};

TEST_P(ClosedLoop, TurnsAndChangesSpeedAtItsAltitude) {
  // Below 9 frames a second the pitch law softens its gain, as it must to stay steady with so few elevator commands a
  // second (at 6, to 40 %), and the roll into the turn costs more height: 150 ft is still a level that a controller
  // takes as held, and it comes back within 50 ft once the turn is made.
  const double turn_ft = std::get<2>(GetParam()) < 9 ? 150 : 100;
  Cruise(kOffshore, 8000, 20, 250);
  Set("sim.mcp_heading", 90);
  ExpectHolds(70, {{"sim.altitude", 8000, turn_ft}, {"sim.bank", 0, 27}});
  Set("sim.mcp_speed", 280);
  Wait(90);
  // The bands compare plain differences, without wrapping at 360, so the heading to hold has to
  // lie well away from north.
  ExpectHolds(120, {{"sim.altitude", 8000, 50}, {"sim.heading", 90, 1}, {"sim.airspeed", 280, 3}, {"sim.bank", 0, 1}});
}

TEST_P(ClosedLoop, ChangesLevelOnTheElevatorAndAtASetRate) {
  Cruise(kOffshore, 5000, 180, 250);
  Set("sim.mcp_altitude", 14000);
  Press(FlchKey);
  Wait(60);
  ExpectHolds(60, {{"sim.airspeed", 250, 5}});
  ASSERT_TRUE(Reaches("ap_vert_mode", 1, 200));
  Wait(60);
  ExpectHolds(60, {{"sim.altitude", 14000, 50}});

  Set("sim.mcp_altitude", 11000);
  Press(VsKey);
  Set("sim.mcp_vertical_speed", -1000);
  // At 1000 ft a minute, these 30 s and the 90 s watched take about 2000 of the 3000 ft, so the
  // level-off stays out of the bands and falls in the wait after them.
  Wait(30);
  ExpectHolds(90, {{"sim.vertical_speed", -1000, 50}, {"sim.airspeed", 250, 3}});
  ASSERT_TRUE(Reaches("ap_vert_mode", 1, 90));
}

TEST_P(ClosedLoop, CruisesHighAndFast) {
  Cruise(kOffshore, 37000, 180, 270);
  Wait(60);
  ExpectHolds(180, {{"sim.altitude", 37000, 50}, {"sim.airspeed", 270, 3}, {"sim.vertical_speed", 0, 150}});
}

TEST_P(ClosedLoop, FollowsARouteAndItsProfileInAStrongCrosswind) {
  constexpr LatLon kAlder = {46.82156, -122.41422};
  constexpr LatLon kBattleground = {45.74781, -122.59153};
  Cdu("RTE KSEA 1L KPDX 1R NEXT ALDER 1R BTG 2R 6R EXEC");
  Cdu("INIT_REF 6L 3L 150 1R 80 2R EXEC");
  // The leg between the two points runs at about 186 degrees, so this wind blows almost square
  // across it.
  Set("sim.wind_direction", 275);
  Set("sim.wind_speed", 50);
  Cruise({47.35, -122.3}, 5000, 195, 250);
  Set("sim.mcp_altitude", 15000);
  Press(LnavKey);
  Press(VnavKey);
  ASSERT_TRUE(Reaches("ap_vert_mode", 5, 5));
  ASSERT_TRUE(Reaches("ap_vert_mode", 6, 400));
  Wait(60);
  ExpectHolds(30, {{"sim.altitude", 15000, 50}});

  Set("sim.mcp_altitude", 3000);
  ASSERT_TRUE(WaitUntil([&] { return Get("sim.altitude") < 13500; }, 600));
  // A tolerance of 0 on a mode means that it may not change at any second watched.
  ExpectHolds(120, {{"vnav_vert_dev", 0, 250}, {"ap_vert_mode", 6, 0}, {"ap_lat_mode", 6, 0}});
  const LatLon here = {Get("sim.latitude"), Get("sim.longitude")};
  // The sine of the angle at kAlder gives the distance off the leg: 20 NM out, a quarter of a
  // degree is 0.09 NM. It needs no wrapping of the bearings' difference.
  const double angle = sim::TrueBearing(kAlder, here) - sim::TrueBearing(kAlder, kBattleground);
  ExpectWithin("off_track_nm", sim::DistanceNm(kAlder, here) * SinDeg(angle), 0.1);
}

class CoupledIls : public ClosedLoop {
 protected:
  const sim::Runway& runway() { return *simulator().aircraft.scenery().FindAirport("KSEA")->FindRunway("16L"); }

  test::OnRunway PlaceOnRunway() { return test::PlaceOnRunway(runway(), {Get("sim.latitude"), Get("sim.longitude")}); }

  // From a 30 degree intercept 14 NM out, configured for landing, with 10 kt across the runway.
  void CoupleToTheIls() {
    // Flaps come first, while the aircraft is still on the ground; Cruise then puts it in the air.
    SetFlaps(9);
    Set("sim.wind_direction", 270);
    Set("sim.wind_speed", 10);
    const double course = runway().true_course;
    const double vref = 132 + (Get("sim.gross_weight") - 320'000) * 0.00019;
    // Starts 1.5 NM right of the centreline and converges at 30 degrees, so it meets the
    // centreline after 3 NM flown, about 11.4 NM from the threshold.
    Cruise(sim::Travel(sim::Travel(runway().threshold, course + 180, 14), course + 90, 1.5), 3000, course - 30,
           vref + 5);
    Set("sim.gear", 1);
    Set("auto_brake_switch", 4);
    Event("SPOILERS_ARM_ON");
    Set("tcp1_nav_ctrl", 1);  // or the receiver is tuned back to the nearest VOR
    Wait(1);
    Event(TuneNav1, 0x11030);
    Event(PutCourse1, 161);
    Press(ApproachKey);
    ASSERT_TRUE(Reaches("ap_lat_mode", 7, 120));
    ASSERT_TRUE(Reaches("ap_vert_mode", 10, 180));
  }
};

TEST_P(CoupledIls, LandsItselfInACrosswindAndRollsOut) {
  // A failed ASSERT in the helper leaves only the helper; this check ends the test too, before it
  // measures an approach that never coupled.
  ASSERT_NO_FATAL_FAILURE(CoupleToTheIls());
  ASSERT_TRUE(Reaches("ap_vert_mode", 11, 300));
  ASSERT_TRUE(Reaches("sim.on_ground", 1, 20));
  const auto [along, across] = PlaceOnRunway();
  // ExpectWithin looks at the magnitude alone, so a landing short of the runway, at -200, would
  // pass the limit of 3000 without this lower bound.
  EXPECT_GT(along, 500);
  ExpectWithin("touchdown_ft", along, 3000);
  ExpectWithin("touchdown_off_centre_ft", across, 30);
  ExpectWithin("touchdown_fpm", Get("sim.touchdown_rate"), 500);
  ExpectWithin("touchdown_pitch", Get("sim.pitch"), 6.5);
  EXPECT_GT(Get("sim.pitch"), 1);

  EXPECT_TRUE(Reaches("ap_lat_mode", 8, 1));
  ASSERT_TRUE(Reaches("ZX_ap_master_l", 0, 40));
  EXPECT_NEAR(Get("sim.airspeed"), 60, 3);
  ASSERT_TRUE(Reaches("sim.ground_speed", 0, 30));
  ExpectWithin("stop_ft", PlaceOnRunway().along_ft, 8000);
  ExpectWithin("stop_off_centre_ft", PlaceOnRunway().right_ft, 50);
}

TEST_P(CoupledIls, GoesAroundFromMinimums) {
  ASSERT_NO_FATAL_FAILURE(CoupleToTheIls());
  ASSERT_TRUE(WaitUntil([&] { return Get("sim.radio_altitude") < 200; }, 300));
  Press(GoAroundKey);
  ASSERT_TRUE(WaitUntil([&] { return Get("sim.vertical_speed") > 0; }, 20));
  // Measured as the descent turns into a climb: at 160 ft the loss is 40, and the limit allows
  // down to 50 ft.
  ExpectWithin("height_lost_ft", 200 - Get("sim.radio_altitude"), 150);
  Event("GEAR_UP");
  ASSERT_TRUE(Reaches("ap_vert_mode", 1, 120));
  Wait(60);
  ExpectHolds(30, {{"sim.altitude", 3000, 70}});
}

// At four times real time each frame covers four eighteenths of a second, and the approach is as steady as at 1x.
TEST_P(CoupledIls, TracksTheLocalizerAndLandsAtFourTimesRealTime) {
  ASSERT_NO_FATAL_FAILURE(CoupleToTheIls());
  for (int press = 0; press < 2; ++press) Event(TimeFaster);
  ASSERT_EQ(Get("sim.rate"), 4);
  ASSERT_TRUE(WaitUntil([&] { return Get("sim.radio_altitude") < 1500; }, 300));
  ExpectHolds(40, {{"sim.bank", 0, 3}});
  ASSERT_TRUE(Reaches("sim.on_ground", 1, 120));
  ExpectWithin("touchdown_fpm", Get("sim.touchdown_rate"), 500);
  ExpectWithin("touchdown_off_centre_ft", PlaceOnRunway().right_ft, 30);
}

// Each fixture needs its own instantiation, though one derives from the other. This gives six
// aircraft, named like Arvon8; the slow hosts add two more, named like Arvon8At9FramesASecond.
INSTANTIATE_TEST_SUITE_P(, ClosedLoop, EveryAircraft(), AircraftName);
INSTANTIATE_TEST_SUITE_P(, CoupledIls, EveryAircraft(), AircraftName);
INSTANTIATE_TEST_SUITE_P(SlowHost, ClosedLoop, OnASlowHost(), AircraftName);
INSTANTIATE_TEST_SUITE_P(SlowHost, CoupledIls, OnASlowHost(), AircraftName);

}  // namespace
}  // namespace k40
