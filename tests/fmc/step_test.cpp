#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/config.h"
#include "common/messages.h"
#include "common/simulated_pace.h"
#include "controls/state/autoflight.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "equator_route.h"
#include "fmc/distances.h"
#include "fmc/fuel.h"
#include "fmc/reposition.h"
#include "navdata/airports.h"
#include "point_aircraft.h"
#include "route/procedures/selection.h"

namespace k40::deck {
namespace {

class FlightManagementStep : public testing::Test {
 protected:
  // Tanks of 10,000 gallons, and fuel of 5 lb a gallon.
  void LoadFuel(double each_main_lb, double center_lb) {
    plane.tokens[Token::FuelDensity] = 5;
    for (const Token size : {Token::LeftMainSize, Token::RightMainSize, Token::CentreSize}) plane.tokens[size] = 10000;
    plane.tokens[Token::LeftMainFill] = plane.tokens[Token::RightMainFill] = each_main_lb / 50000 * 8388608;
    plane.tokens[Token::CentreFill] = center_lb / 50000 * 8388608;
  }

  void FlyStraightRoute() {
    ActivateRoute({Waypoint("ORIG", 0), Waypoint("FINAL", 290), Waypoint("DEST", 300)});
    plane.position = At(0);
  }

  PointAircraft plane;
};

TEST_F(FlightManagementStep, OnlyAttitudeAndSpeedsMoveWhileTimeStandsStill) {
  plane.Tick();
  plane.altitude = 12000;
  plane.tokens[Token::WindKnots] = 30;
  UpdateFlightManagement();
  EXPECT_EQ(flight.plane_alt, 12000);
  EXPECT_EQ(flight.wind_speed, 0);
  EXPECT_EQ(frames.display_frame_slot, 1);
}

TEST_F(FlightManagementStep, AFrameLastsWhatTheHostsClockMoved) {
  constexpr struct {
    double ticks, rate, seconds;
  } kFrames[] = {
      {1, 1, 1.0 / 18}, {3, 1, 3.0 / 18}, {1, 16, 16.0 / 18}, {2, 0.25, 0.5 / 18}, {0, 16, 0},
  };
  plane.Tick();
  for (const auto& [ticks, rate, seconds] : kFrames) {
    plane.tokens[Token::TimeScale] = rate * 256;
    plane.tokens[Token::TickCount] += ticks;
    UpdateFlightManagement();
    EXPECT_DOUBLE_EQ(sim_clock.frame.Simulated().value, seconds) << ticks << " ticks at " << rate << "x";
  }
}

// Over six real seconds, each slot of the second's cycle is passed six times, the two-second work comes three times
// and the three-second work twice, whether the host draws a frame a tick or one every two, three, six, nine or 18.
TEST_F(FlightManagementStep, ACycleStaysARealSecondOnASlowHost) {
  constexpr int kSlowOutputsFrame = 22;
  constexpr int kTicks = 6 * 18;
  for (const int ticks_per_frame : {1, 2, 3, 6, 9, 18}) {
    plane.Tick();
    std::array<int, kFrameSlots> passes{};
    int every_two_seconds = 0;
    int every_three_seconds = 0;
    for (int tick = 0; tick < kTicks; tick += ticks_per_frame) {
      plane.tokens[Token::TickCount] += ticks_per_frame;
      UpdateFlightManagement();
      for (int slot = 0; slot < kFrameSlots; ++slot) passes.at(slot) += SlotPassed(slot);
      every_two_seconds += CountPassed(frames.frame_counter_36, 0, 36);
      every_three_seconds += CountPassed(frames.output_cycle_54, kSlowOutputsFrame, 54);
    }
    for (int slot = 0; slot < kFrameSlots; ++slot)
      EXPECT_EQ(passes.at(slot), 6) << "slot " << slot << ", " << ticks_per_frame << " ticks a frame";
    EXPECT_EQ(every_two_seconds, 3) << ticks_per_frame << " ticks a frame";
    EXPECT_EQ(every_three_seconds, 2) << ticks_per_frame << " ticks a frame";
  }
}

// Work that moves a step a run, as the crew alerts do a message, runs twice a second of flight at every rate and on
// every host: at real time on its slots, once each and on no other frame, whatever the host's frames.
TEST_F(FlightManagementStep, StepsComeTwiceASecondOfFlightAtEveryRate) {
  constexpr struct {
    double rate;
    std::array<int, 3> ticks;  // of the host's frames, in turn
  } kHosts[] = {
      {1, {1, 1, 1}}, {1, {6, 6, 6}}, {1, {2, 3, 2}}, {16, {1, 1, 1}}, {16, {1, 2, 1}}, {4, {3, 3, 3}}, {2, {6, 6, 6}},
  };
  constexpr int kRealSeconds = 36;
  for (const auto& [rate, ticks] : kHosts) {
    plane.Tick();
    plane.tokens[Token::TimeScale] = rate * 256;
    SimulatedSteps steps{.gap = SimSeconds(0.5)};
    int runs = 0;
    double flown_s = 0;
    for (int tick = 0, frame = 0; tick < kRealSeconds * 18; ++frame) {
      const int frame_ticks = ticks.at(frame % ticks.size());
      plane.tokens[Token::TickCount] += frame_ticks;
      tick += frame_ticks;
      UpdateFlightManagement();
      flown_s += sim_clock.frame.Simulated().value;
      const bool on_slot = SlotPassedEvery(9);
      const int due = steps.RunsDue(on_slot);
      if (rate == 1 && frame > 0) {
        EXPECT_EQ(due, on_slot ? 1 : 0) << ticks[0] << " ticks, frame " << frame;
      }
      runs += due;
    }
    EXPECT_NEAR(runs, 2 * flown_s, 1) << rate << "x on " << ticks[0] << " and " << ticks[1] << " ticks";
  }
}

// Each run stands for real time's moment of it: counted from the frame's start, the runs fall on ticks of the flight
// nine eighteenths apart, as real time's at its slots, on every host and at every rate.
TEST_F(FlightManagementStep, StepsStandForRealTimesMomentsInTheFrame) {
  constexpr struct {
    double rate;
    std::array<int, 3> ticks;  // of the host's frames, in turn
  } kHosts[] = {{1, {1, 1, 1}}, {1, {6, 6, 6}}, {1, {2, 3, 2}}, {16, {1, 1, 1}}, {16, {1, 2, 1}}, {4, {3, 3, 3}}};
  for (const auto& [rate, ticks] : kHosts) {
    plane.Tick();
    plane.tokens[Token::TimeScale] = rate * 256;
    UpdateFlightManagement();
    SimulatedSteps steps{.gap = SimSeconds(0.5)};
    double flown = 0;  // eighteenths
    std::vector<double> run_ticks;
    for (int tick = 0, frame = 0; tick < 10 * kTicksPerSecond; ++frame) {
      plane.tokens[Token::TickCount] += ticks.at(frame % ticks.size());
      tick += ticks.at(frame % ticks.size());
      UpdateFlightManagement();
      const int due = steps.RunsDue(SlotPassedEvery(9));
      for (int run = 0; run < due; ++run)
        run_ticks.push_back(flown + steps.EighteenthsBefore(run, frames.display_frame_slot % 9) + 1);
      flown += sim_clock.frame.Eighteenths();
    }
    ASSERT_GT(run_ticks.size(), 10U) << rate << "x on " << ticks[0] << " ticks";
    // The first runs fall where the count began, until a slot takes the count over.
    for (size_t run = 5; run < run_ticks.size(); ++run)
      EXPECT_DOUBLE_EQ(run_ticks[run] - run_ticks[run - 1], 9)
          << rate << "x on " << ticks[0] << " and " << ticks[1] << " ticks, run " << run;
  }
}

// A leap of the tick counts as a real second, as at one frame a second, and no more.
TEST_F(FlightManagementStep, AStallCountsARealSecond) {
  plane.Tick();
  const int counter_before = frames.frame_counter_36;
  plane.tokens[Token::TickCount] += 40;
  UpdateFlightManagement();
  EXPECT_EQ(frames.frame_counter_36, (counter_before + 18) % 36);
  EXPECT_DOUBLE_EQ(sim_clock.frame.Simulated().value, 1);
  for (int slot = 0; slot < kFrameSlots; ++slot) EXPECT_TRUE(SlotPassed(slot)) << slot;
}

TEST_F(FlightManagementStep, AKeyMovesOnlyTheSlotTheFrameStandsOnAndAPausedFramePassesNone) {
  plane.Tick();
  const int before = frames.display_frame_slot;
  const auto slot_after = [&](int ticks) { return (before + ticks) % kFrameSlots; };
  plane.tokens[Token::TickCount] += 6;
  UpdateFlightManagement();
  EXPECT_EQ(frames.display_frame_slot, slot_after(6));
  for (int ticks = 1; ticks <= 6; ++ticks) EXPECT_TRUE(SlotPassed(slot_after(ticks))) << ticks;
  EXPECT_FALSE(SlotPassed(slot_after(7)));

  // A key brings slot 0 forward in the same frame: the slots passed on the way stay passed.
  const int key_slot = slot_after(10);
  frames.display_frame_slot = key_slot;
  EXPECT_TRUE(SlotPassed(key_slot));
  EXPECT_TRUE(SlotPassed(slot_after(5)));
  EXPECT_FALSE(SlotPassed(slot_after(6)));

  // While the host is paused the frame passes no slot, not even the one it stands on, and the counters stand.
  const int counter = frames.frame_counter_36;
  for (int frame = 0; frame < 3; ++frame) {
    UpdateFlightManagement();
    EXPECT_EQ(frames.display_frame_slot, key_slot);
    EXPECT_EQ(frames.frame_counter_36, counter);
    for (int slot = 0; slot < kFrameSlots; ++slot) EXPECT_FALSE(SlotPassed(slot)) << slot;
    EXPECT_FALSE(CountPassed(frames.frame_counter_36, counter, 36));
    EXPECT_EQ(sim_clock.frame.Simulated(), SimSeconds{});
  }
}

TEST_F(FlightManagementStep, SolvesTheWindTriangleOnlyInFlight) {
  plane.heading = 0;
  plane.tokens[Token::WindKnots] = 40;
  plane.tokens[Token::WindFrom] = 60;
  plane.Tick();
  EXPECT_NEAR(flight.true_airspeed, 260, 0.01);
  EXPECT_NEAR(flight.mag_track, 360 - 7.589, 0.01);

  plane.altitude = 400;
  plane.Tick();
  EXPECT_EQ(flight.true_airspeed, 0);
  EXPECT_EQ(flight.mag_track, 0);
}

TEST_F(FlightManagementStep, RunsTheClocksAndBoxesANewFlightDirector) {
  glareshield.capt_mcp_clock_mode = ClockMode::Running;
  for (int second = 1; second <= 75; ++second) {
    plane.tokens[Token::LocalSecond] = second % 60;
    plane.Wait(1);
  }
  EXPECT_EQ(sim_clock.et_minutes, 1);
  EXPECT_NEAR(sim_clock.et_seconds.value, 15, 1e-6);
  EXPECT_EQ(flight_log.fltsecs, kFlightTimeNotRecorded);

  irs[Side::Right].aligned = true;
  plane.tokens[Token::DirectorOn] = 1;
  plane.Tick();
  EXPECT_EQ(autoflight.pfd_mode_box_timers.flight_director.Left(), kModeBoxShown);
}

// A route loaded in flight leaves the flight time unrecorded while its phase is under way: it counts from nothing.
TEST_F(FlightManagementStep, AFlightTimeNotRecordedCountsFromNothing) {
  flight_log.fplog_mode = LogPhase::Cruise;
  for (int second = 1; second <= 75; ++second) {
    plane.tokens[Token::LocalSecond] = second % 60;
    plane.Wait(1);
  }
  EXPECT_NEAR(flight_log.fltsecs.value, 75, 1e-6);
}

TEST_F(FlightManagementStep, DecisionHeightPresetStopsOnCrossing200Feet) {
  for (const double height : {150, 180, 210, 210, 500}) {
    plane.decision_height = height;
    plane.Tick();
  }
  EXPECT_EQ(plane.Sent(KeyEvent::MinimumsUp).size(), 2U);
  EXPECT_TRUE(plane.Sent(KeyEvent::MinimumsDown).empty());
}

TEST_F(FlightManagementStep, PausesAndSlowsTimeOnceAtTheTopOfDescent) {
  config.PauseAtTod = config.Set1xAtTod = true;
  vnav.tod = true;
  for (const double rate : {4, 2, 1, 4}) {
    plane.tokens[Token::TimeScale] = rate * 256;
    plane.Tick();
  }
  EXPECT_EQ(plane.Sent(KeyEvent::FreezeTime).size(), 1U);
  EXPECT_EQ(plane.Sent(KeyEvent::TimeSlower).size(), 2U);
}

TEST_F(FlightManagementStep, TunesTheIlsAndPausesOnceNearTheDestination) {
  FlyStraightRoute();
  RunwayRecord runway;
  runway.loc_frequency = "109.30";
  runway.course = 88.6;
  airports.fmc_arrival_airport.runways = {runway};
  selection.fms_dest_rwy_pos = selection.fms_appr_row = 1;
  selection.approach_rows = {{"ILS", "09"}};
  plane.position = At(259);
  plane.Wait(1);
  config.PauseAtDistFromDest = 40;
  plane.Wait(1);
  EXPECT_TRUE(plane.Sent(KeyEvent::TuneNav1).empty());
  EXPECT_TRUE(plane.Sent(KeyEvent::FreezeTime).empty());

  plane.position = At(261);
  plane.Wait(2);
  EXPECT_EQ(plane.Sent(KeyEvent::TuneNav1), std::vector{0x10930});
  EXPECT_EQ(plane.Sent(KeyEvent::PutCourse1), std::vector{88});
  EXPECT_EQ(plane.Sent(KeyEvent::FreezeTime).size(), 1U);
}

TEST_F(FlightManagementStep, DragRequiredComesAndGoesByTheMinute) {
  FlyStraightRoute();
  vnav.vnav_engaged = vnav.toc = vnav.tod = true;
  perf.cruise_alt = 35000;
  speeds.descent_ias = 290;
  plane.altitude = 12000;
  plane.tokens[Token::SimSeconds] = 1000;
  plane.tokens[Token::ClimbRateScaled] = -2000 * 1.30048;
  plane.tokens[Token::PanelAirspeed] = speed_cues.predicted_speed_short = 280;
  const auto shown_after = [&](double seconds) {
    plane.Wait(seconds);
    return FindFmcMessage("DRAG REQUIRED");
  };
  EXPECT_TRUE(shown_after(2));
  EXPECT_FALSE(shown_after(61));
  EXPECT_TRUE(shown_after(61));

  ClearNewestFmcMessage(Side::Fo);
  EXPECT_FALSE(shown_after(59));
  EXPECT_TRUE(shown_after(2));
  plane.tokens[Token::PanelAirspeed] = 244;
  EXPECT_FALSE(shown_after(2));
}

TEST_F(FlightManagementStep, TheReserveNeverExceedsTheFuelOnBoard) {
  LoadFuel(6000, 3000);
  perf.resv_fuel = 20000;
  EXPECT_NEAR(TotalFuelWeight(), 15000, 1e-6);
  EXPECT_NEAR(perf.resv_fuel, 15000, 1e-6);
}

TEST_F(FlightManagementStep, AJumpBurnsTheCentreTankFirstAndKeepsTheDestinationFuel) {
  LoadFuel(6000, 3000);
  RepositionFuel fuel = ComputeRepositionFuel(At(200), 200, 400, 0);
  EXPECT_NEAR(fuel.fuel_request_center_gal, 500 / 5, 1e-6);
  EXPECT_FALSE(fuel.fuel_request_mains_gal);

  FlyStraightRoute();
  vnav.toc = vnav.tod = true;
  predictions.route_avg_ground_speed = 400;
  predictions.des_burn_per_nm = 20;
  ComputeDistancesAlongRoute();
  fuel = ComputeRepositionFuel(At(200), 200, 400, PredictFuelAtDestination(TotalFuelWeight()));
  EXPECT_EQ(fuel.fuel_request_center_gal, 2);
  EXPECT_NEAR(fuel.fuel_request_mains_gal.value_or(0), (15000 - 200 * 20) / 5 / 2, 0.1);
}

TEST_F(FlightManagementStep, AJumpMovesTheClockOverMidnightButNotAtNoSpeed) {
  sim_clock.zulu_hour = 23;
  sim_clock.zulu_minute = 50;
  AdvanceClockForReposition(90, 0);
  AdvanceClockForReposition(90, 360);
  EXPECT_EQ(plane.Sent(KeyEvent::PutUtcHour), std::vector{0});
  EXPECT_EQ(plane.Sent(KeyEvent::PutUtcMinute), std::vector{5});
}

}  // namespace
}  // namespace k40::deck
