// The periodic outputs by themselves: the test stands in for the flight management step and the second module.
#include "controls/systems/outputs.h"

#include "cdu/navigation_state.h"
#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "common/config.h"
#include "common/messages.h"
#include "controls/state.h"
#include "controls/systems/flight/flight.h"
#include "displays/instruments/state.h"
#include "displays/nd/radar/grid.h"
#include "displays/nd/radar/weather_radar.h"
#include "displays/nd/state.h"
#include "displays/units/info/state.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"
#include "fmc/state.h"
#include "interface/autoflight.h"
#include "navdata/airports.h"
#include "route/procedures/selection.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;

class PeriodicOutputs : public FlightDeck {
 protected:
  // Only the host is started. The module's frame does not run by itself, so the tests write the
  // readings and call UpdateSystemOutputs through the helpers below.
  void SetUp() override { StartHostOnly(); }

  // Frames of a host at real time that keeps up.
  static void RunFrames(int count) {
    sim_clock.frame = {.ticks = 1, .rate = 1};
    for (int frame = 0; frame < count; ++frame) {
      // The counters move before the outputs run, because the work is spread over the slots of a
      // second and the current slot decides what is due. The slot counts from 0 and wraps at
      // kFrameSlots; the longer cycle runs from 1 to 54, so 54 is followed by 1.
      frames.display_frame_slot = (frames.display_frame_slot + 1) % kFrameSlots;
      frames.output_cycle_54 = frames.output_cycle_54 % 54 + 1;
      UpdateSystemOutputs();
    }
  }

  // At one tick a frame, kFrameSlots frames make one second.
  static void RunSeconds(int seconds) { RunFrames(seconds * kFrameSlots); }

  // A frame of a host that moves its tick on by `frame.ticks`, passing as many slots, with time at `frame.rate`.
  static void RunFrame(const FrameTime& frame) {
    sim_clock.frame = frame;
    frames.slots_in_frame = frame.ticks;
    frames.display_frame_slot = SlotAfter(frames.display_frame_slot, frame.ticks);
    // The slots stepped over, without the one landed on. A frame of 3 ticks that ends on slot 5
    // passes 3, 4 and 5, and the mask takes out the bit of slot 5, leaving 3 and 4 to be caught
    // up.
    frames.slots_on_the_way =
        SlotsPassed(frames.display_frame_slot, frame.ticks) & ~(std::uint32_t{1} << frames.display_frame_slot);
    // The same cycle from 1 to 54 for longer steps: from 52, a frame of 6 ticks gives (52 + 6 - 1)
    // % 54 + 1 = 4. With one tick it matches the formula in RunFrames.
    frames.output_cycle_54 = (frames.output_cycle_54 + frame.ticks - 1) % 54 + 1;
    UpdateSystemOutputs();
  }

  // Three miles short of a runway that points north.
  void PutOnFinal(const char* approach) {
    PutInFlight({46.95, -122}, 5000, 0, 150);
    // The position is written a second time into the module's own readings, because no frame
    // copies it from the host. The 0.05 degrees of latitude to the runway are three minutes, hence
    // three miles.
    flight.plane_pos = {46.95, -122};
    flight.radio_altitude = 900;
    airports.fmc_arrival_airport.elevation_ft = 30;
    RunwayRecord& runway = airports.fmc_arrival_airport.runways.emplace_back();
    runway.pos = {47, -122};
    runway.course = 357;
    selection.approach_rows = {{approach, "36"}};
    // Rows are counted from 1, so this selects the first approach and the first runway.
    selection.fms_dest_rwy_pos = selection.fms_appr_row = 1;
    route.fms_fpln_active = RouteState::Active;
    vnav.toc = vnav.tod = true;
  }
};

TEST_F(PeriodicOutputs, ADisconnectLightsTheWarningUntilTheBarAcknowledgesIt) {
  Set("zx_ap_master_r", 1);
  RunSeconds(2);
  EXPECT_TRUE(autoflight.ap_master);
  // Two seconds are 36 frames. The timer of ten seconds starts on the first of them, so 35 frames
  // have run off it.
  EXPECT_NEAR(autoflight.ap_engage_box_timer.Left().value, 10 - 35.0 / kTicksPerSecond, 1e-9);

  Set("zx_ap_master_r", 0);
  // A 2 here reports a disconnect and lights the warning; the 1 sent further down acknowledges it.
  // The module puts the variable back to 0 in both cases, so that a request counts once.
  Set("ap_master_disconnect", 2);
  RunSeconds(2);
  EXPECT_FALSE(autoflight.ap_engage_box_timer.Running());
  EXPECT_EQ(Get("ZX_MCP_Annun_WARN"), 1);
  EXPECT_EQ(Get("ap_master_disconnect"), 0);

  Set("ap_master_disconnect", 1);
  RunFrames(1);
  EXPECT_EQ(Get("ZX_MCP_Annun_WARN"), 0);
  EXPECT_EQ(Get("ap_master_disconnect"), 0);
}

TEST_F(PeriodicOutputs, TheAutopilotStaysEngagedThroughEveryPass) {
  Set("zx_ap_master_l", 1);
  // Checking after every frame of a whole second catches a flag that is cleared in one slot and
  // set again in another, which a check at the end would miss.
  for (int frame = 0; frame < kFrameSlots; ++frame) {
    RunFrames(1);
    ASSERT_TRUE(autoflight.ap_master) << frame;
  }
}

TEST_F(PeriodicOutputs, OnlyANewModeIsBoxed) {
  host_ap.flight_director_on = true;
  // Set directly and before the first pass, so the autothrottle mode is not a change and gets no
  // box.
  autoflight.at_mode = AtMode::Spd;
  // Mode 6 is VNAV in this variable and LNAV in the next one, where being armed is enough for
  // lnav_engaged.
  Set("ap_vert_mode", 6);
  Set("ap_lat_mode_armed", 6);
  RunSeconds(2);
  EXPECT_NEAR(autoflight.pfd_mode_box_timers.vertical.Left().value, 9, 1e-9);
  EXPECT_FALSE(autoflight.pfd_mode_box_timers.autothrottle.Running());
  EXPECT_TRUE(vnav.vnav_engaged);
  EXPECT_TRUE(lnav.lnav_engaged);
}

TEST_F(PeriodicOutputs, GuidanceTargetsFollowTheRouteAndTheHold) {
  lnav.fms_heading = 120;
  RunSeconds(1);
  // 999 stands for no target: a heading of 120 is ready, but it is withheld while no route is
  // active.
  EXPECT_EQ(Get("lnav_hdg"), 999);
  EXPECT_EQ(Get("vnav_fpa"), 999);

  // A modified route still gives guidance, and it lights the EXEC lamp as well.
  route.fms_fpln_active = RouteState::Modified;
  route.stpos = 1;
  vnav.toc = vnav.tod = true;
  vnav.vnav_target_speed = 280;
  flight.plane_alt = 12'000;
  Set("ap_vert_mode", 6);
  RunSeconds(2);
  EXPECT_EQ(Get("lnav_hdg"), 120);
  EXPECT_NE(Get("lnav_hdg_moment"), kNoHeadingMoment);  // the moment at which real time sends it
  EXPECT_EQ(Get("vnav_fpa"), 2.4);
  EXPECT_EQ(Get("vnav_spd"), 280);
  EXPECT_EQ(Get("vnav_vert_dev"), 9000);
  EXPECT_EQ(Get("ZX_FMC_EXEC_R_Annun"), 1);

  // Once the hold is entered, its heading command and a speed of 210 replace the route's 120 and
  // the 280 of VNAV.
  holding = {.hold_entered = true, .hold_leg = 2, .hold_heading_cmd = 300};
  RunSeconds(1);
  EXPECT_EQ(Get("lnav_hdg"), 300);
  EXPECT_NE(Get("lnav_hdg_moment"), kNoHeadingMoment);  // the pattern's, for its moment
  EXPECT_EQ(Get("vnav_spd"), 210);
}

TEST_F(PeriodicOutputs, ADerateFromTheCduWinsOnce) {
  thrust_lim.climb_derate = 2;
  // The flag makes the CDU's choice go out to the variable. It works for one exchange: afterwards
  // the variable leads again, so the 0 written below comes back into thrust_lim.
  thrust_lim.climb_derate_changed = true;
  RunSeconds(1);
  EXPECT_EQ(Get("ZX_FMC_CLB_Derate"), 2);
  Set("ZX_FMC_CLB_Derate", 0);
  RunSeconds(1);
  EXPECT_EQ(thrust_lim.climb_derate, 0);
}

// TO 2 at an assumed 45 degrees on the ground; a go-around from 1400 ft at 15 degrees takes full thrust, from the
// takeoff table between its sea-level and 2000 ft columns: 95.4 + (96.7 - 95.4) * 1500 / 2100 = 96.3.
TEST_F(FlightDeck, AGoAroundAfterADeratedTakeoffSetsFullThrust) {
  Start();
  Cdu("INIT_REF 6R 4L 45 1L");
  Wait(3);
  EXPECT_EQ(Get("ZX_FMC_TO_Derate"), 2);
  PutInFlight({47.3, -122.3}, 1400, 160, 160);
  Set("sim.temperature", 15);
  Event("FLAPS_DOWN");
  Event(KeyEvent::AtArmKey);
  Wait(2);
  Event(KeyEvent::GoAroundKey);
  Wait(3);
  EXPECT_EQ(Get("zx_thrust_limit"), 1);
  EXPECT_EQ(Get("ZX_FMC_TO_Derate"), 0);
  // -99 means that no assumed temperature is set, both in this variable and in takeoff_ref.
  EXPECT_EQ(Get("ZX_FMC_Flex_Temp"), -99);
  EXPECT_NEAR(Get("ZX_FADEC_Green_Line"), 96.3, 0.3);
  EXPECT_EQ(thrust_lim.takeoff_derate, 0) << "the CDU shows the cancellation";
  EXPECT_EQ(takeoff_ref.sel_temp, -99);
}

TEST_F(PeriodicOutputs, TheSpeedTrendLooksTenSecondsAhead) {
  for (int frame = 1; frame <= 180; ++frame) {
    // The speed grows by 1/18 knot a frame, or one knot a second, and ends at 210 after ten
    // seconds. Ten more seconds of that trend give 220, and the short prediction of 213.3 looks
    // about 3.3 seconds ahead.
    Set("airspeed_smooth", 200 + frame / 18.0);
    RunFrames(1);
  }
  EXPECT_NEAR(speed_cues.predicted_speed, 220, 1);
  EXPECT_NEAR(speed_cues.predicted_speed_short, 213.3, 0.1);
}

TEST_F(PeriodicOutputs, TheMasterCautionWaitsForAnEngineAndGoesOutWhenReset) {
  // The caution stays in the list for the whole test, so the light depends on the engines and the
  // reset alone.
  crew_alerts.eicas_cautions.push_back({"PACK L"});
  for (const char* engine : {"sim.engine_left", "sim.engine_right"}) Set(engine, 0);
  RunSeconds(2);
  EXPECT_EQ(Get("ZX_MCP_AnnunR_CAUT"), 0);
  // One running engine is enough to let the light come on.
  Set("sim.engine_right", 1);
  RunSeconds(1);
  EXPECT_EQ(Get("ZX_MCP_AnnunR_CAUT"), 1);
  // The reset puts the light out although its caution is still active.
  annunciators.master_caution_reset = true;
  RunSeconds(1);
  EXPECT_EQ(Get("ZX_MCP_AnnunR_CAUT"), 0);
}

TEST_F(PeriodicOutputs, TheGearTimerWaitsForTheGear) {
  landing_gear.eicas_gear_transit_timer.Start(SimSeconds(10));
  RunFrames(20);
  // The ten seconds count from the moment the gear is raised, not from the timer started above,
  // which would have ended 160 frames from here. After 179 frames the gear is still in transit,
  // and two frames later the next timer has only just begun.
  Set("sim.gear", 0);
  RunFrames(179);
  EXPECT_FALSE(landing_gear.eicas_gear_up_timer.Running());
  RunFrames(2);
  EXPECT_GT(landing_gear.eicas_gear_up_timer.Left(), RealSeconds(9.9));
}

TEST_F(PeriodicOutputs, TheWindUplinkArrivesAtTheCduThatAsked) {
  phase_flags.wind_uplink_delay.Start(RealSeconds(6));
  // The side that asked is remembered, because the reply comes six seconds later and its message
  // belongs in that CDU's queue alone.
  route_pages.wind_uplink_cdu = Side::Fo;
  RunSeconds(5);
  EXPECT_FALSE(phase_flags.wind_uplink_received);
  RunSeconds(1);
  EXPECT_TRUE(phase_flags.wind_uplink_received);
  EXPECT_EQ(message_queues.fms_messages[Side::Fo].size(), 1U);
  EXPECT_TRUE(message_queues.fms_messages[Side::Capt].empty());
}

TEST_F(PeriodicOutputs, ThePfdMfdSwitchMovesThePfdAndPutsItBack) {
  constexpr struct {
    int position;
    // placeholder
    DuContentCode outboard;
    DuContentCode inboard;
  } kTurns[] = {{1, 200, 83}, {0, 1, 45}, {-1, 83, 200}, {1, 200, 83}, {-1, 83, 200}, {0, 1, 45}};
  // The turns below include a jump from 1 straight to -1, without a stop at 0. The last one must
  // still bring back this 45, so what the inboard display showed before the first turn has to
  // outlast both moves.
  display_units.du_capt_inb_mode = 45;
  for (const auto& turn : kTurns) {
    Set("ZX_MAIN_PFD_MFD_L_Switch", turn.position);
    RunSeconds(2);
    EXPECT_EQ(display_units.du_capt_outb_mode, turn.outboard) << turn.position;
    EXPECT_EQ(display_units.du_capt_inb_mode, turn.inboard) << turn.position;
  }
}

// placeholder
TEST_F(PeriodicOutputs, TheChecklistIsCalledUpIntoTheLeftHalf) {
  display_units.du_capt_inb_mode = 7;
  Set("zx_open_checklist", 1);
  RunSeconds(3);
  EXPECT_EQ(display_units.du_capt_inb_mode, 15);
  // The request is cleared once it has been met, so the crew can change the display afterwards
  // without having the checklist forced back.
  EXPECT_EQ(Get("zx_open_checklist"), 0);
}

TEST_F(PeriodicOutputs, NumbersOutOfRangeAreHarmless) {
  PutOnFinal("RNV");
  // There is one approach row, so 40 points past the end of the list. It has to read as no
  // approach selected.
  selection.fms_dest_rwy_pos = selection.fms_appr_row = 40;
  for (const char* variable : {"ZX_CAPT_CDU_KEYPRESS", "ZX_MCP_L_RANGE_Knob", "ZX_MCP_L_NDMAP_Knob"}) Set(variable, 99);
  RunSeconds(1);
  EXPECT_EQ(Get("zx_fmc_ian_appr"), 0);
  EXPECT_EQ(Get("ZX_CAPT_CDU_KEYPRESS"), 0);
  // The 99 sent to the knobs must come back as positions inside their ranges, since they are used
  // to choose a range and a map mode.
  EXPECT_EQ(efis[Side::Capt].rng_knob, 4);
  EXPECT_EQ(efis[Side::Capt].ndmap_knob, 14);
}

TEST_F(PeriodicOutputs, AnIntegratedApproachIsPublishedAndItsNavaidTunedOnce) {
  PutOnFinal("VOR");
  active_approach.appr_freq = "109.5";
  RunSeconds(2);
  EXPECT_EQ(Get("zx_fmc_ian_appr"), 1);
  EXPECT_EQ(Get("zx_dest_rwy_fac"), 357);
  EXPECT_NEAR(Get("zx_dest_rwy_nm"), 3, 0.01);
  EXPECT_EQ(Get("zx_dest_elev"), 30);
  // The frequency is sent with one decimal digit in each hex digit, so 109.5 becomes 0x10950. The
  // exact list also proves that two seconds of passes tune it a single time.
  EXPECT_THAT(Sent(KeyEvent::TuneNav1), ElementsAre(0x10950));
  EXPECT_EQ(phase_flags.landing_prompt_state, LandingPrompt::Due);

  // With an ILS the same runway and position no longer count as an integrated approach, and the
  // flag has to go back to 0.
  selection.approach_rows[0].text = "ILS";
  RunSeconds(1);
  EXPECT_EQ(Get("zx_fmc_ian_appr"), 0);
}

// Flying up the final course at 150 kt, the second module's glide path is made from the runway's distance as it
// stands: published four times a real second, at 16x it stood up to four frames, 3.6 s of flight and 0.15 NM (47 ft of
// the path), behind the aircraft. At every rate it is no older than at real time, 5/18 s of flight.
TEST_F(PeriodicOutputs, AnIntegratedApproachsRunwayDistanceIsAsFreshByTheFlightAtEveryRate) {
  constexpr double kGroundSpeedKt = 150;
  constexpr double kThresholdLatitude = 47;
  // Five ticks at real time are 0.28 seconds, in which 150 knots cover about 0.012 miles. This is
  // the lag allowed at every rate.
  constexpr double kLongestGapSeconds = 5.0 / kTicksPerSecond;
  // One step covers 1/18, 16/18, 12/18 and 12/18 of a second of flight. The last three are longer
  // than the gap allowed, so there the distance must be renewed on every frame.
  constexpr FrameTime kHosts[] = {
      {.ticks = 1, .rate = 1}, {.ticks = 1, .rate = 16}, {.ticks = 3, .rate = 4}, {.ticks = 6, .rate = 2}};
  for (const FrameTime& host : kHosts) {
    PutOnFinal("RNV");
    active_approach.appr_freq = "109.5";
    RunSeconds(1);
    // The navaid is tuned in the second just run. Forgetting it here makes any later tuning show
    // up as a repeat.
    Forget();
    double worst_nm = 0;
    // The loop counts simulated time, so each host flies the same 30 seconds. That is 1.25 of the
    // three miles, and the aircraft stays short of the threshold.
    for (double flown = 0; flown < 30; flown += host.Simulated().value) {
      // Knots become miles in this step, and then degrees of latitude, at 60 miles to the degree.
      flight.plane_pos.lat += kGroundSpeedKt * host.Simulated().value / 3600 / 60;
      RunFrame(host);
      // A minute of latitude to the mile, along the meridian.
      const double distance_nm = (kThresholdLatitude - flight.plane_pos.lat) * 60;
      const double published_nm = Get("zx_dest_rwy_nm");
      // An old value is too large, as the aircraft is closing on the runway. A value below the
      // true distance would be ahead of the aircraft, which nothing but rounding can explain.
      EXPECT_GE(published_nm, distance_nm - 0.001) << host.rate << "x at " << flown << " s";
      worst_nm = std::max(worst_nm, published_nm - distance_nm);
    }
    // What the aircraft flies in the longest gap, and a margin for the mile's length on the sphere.
    EXPECT_LE(worst_nm, kGroundSpeedKt * kLongestGapSeconds / 3600 + 0.002)
        << host.rate << "x on " << kTicksPerSecond / host.ticks << " frames a second";
    EXPECT_THAT(Sent(KeyEvent::TuneNav1), testing::IsEmpty()) << "the approach's navaid is tuned once";
  }
}

TEST_F(PeriodicOutputs, TheIlsKeepsTheFirstReceiverAndTheVorsShareTheSecond) {
  ils_tuning.ilsfreq = 11030;
  ils_tuning.ils_tune_pending = true;
  vor_tuning.left.freq = 11370;
  // Five frames are enough for both receivers: the ILS goes to the first and the left VOR to the
  // second.
  RunFrames(5);
  EXPECT_THAT(Sent(KeyEvent::TuneNav1), ElementsAre(0x11030));
  EXPECT_THAT(Sent(KeyEvent::TuneNav2), ElementsAre(0x11370));

  // The tuning panel holds the receivers past the moment for a retune.
  Forget();
  vor_tuning.left.freq = 11795;
  vor_tuning.right.freq = 11790;
  Set("tcp1_nav_ctrl", 1);
  // Both VORs have new frequencies, but while the panel has control neither may be sent, even
  // after six seconds.
  RunSeconds(6);
  EXPECT_THAT(Sent(KeyEvent::TuneNav2), ElementsAre());
  Set("tcp1_nav_ctrl", 0);
  RunSeconds(2);
  // Two seconds give the left VOR its turn on the shared receiver. The right one's 11790 is not
  // due yet, so the list holds one entry.
  EXPECT_THAT(Sent(KeyEvent::TuneNav2), ElementsAre(0x11795));
}

TEST_F(FlightDeck, BothVorsAreCapturedThroughOneReceiverAsRadials) {
  PutNavdata("navs.txt", "NOR NORTH 47.5 -122.0 VOR 113.70\nSOU SOUTH 46.5 -122.0 VOR 116.80\n");
  Start();
  PutInFlight({47, -122}, 10'000, 0, 250);
  ils_tuning.ilsfreq = 11030;
  // The left VOR is NOR and the right one SOU, each 30 miles from the aircraft on the same
  // meridian.
  vor_tuning = {{VorTuneMode::Manual, 11370}, {VorTuneMode::Manual, 11680}};
  Wait(6);
  EXPECT_EQ(receivers.vor.left.ident, "NOR");
  EXPECT_EQ(receivers.vor.right.ident, "SOU");
  // The aircraft is due south of the station, so it is on the 180 radial, less the variation to
  // make it magnetic. A bearing to the station would be near 0 instead.
  EXPECT_NEAR(receivers.vor.left.bearing, 180 - Get("sim.variation") - 1, 1);
  EXPECT_NEAR(receivers.vor.left.dme_nm, 30, 0.5);
}

TEST_F(PeriodicOutputs, TheMinimumsAlertShowsOnTheWayDownAndClearsAbove) {
  efis[Side::Capt].mins_baro = true;
  flight.decision_height = 1200;
  flight.radio_altitude = 800;
  flight.vert_spd = -700;
  // The order of the rows matters. The alert comes on within about ten feet above minimums and
  // stays until the aircraft is more than 500 ft above them, so 1700 shows it only because 1209
  // did before.
  constexpr std::pair<double, MinimumsAlert> kProfile[] = {{1211, MinimumsAlert::None},
                                                           {1209, MinimumsAlert::Showing},
                                                           {1700, MinimumsAlert::Showing},
                                                           {1701, MinimumsAlert::None}};
  for (const auto& [altitude, alert] : kProfile) {
    flight.plane_alt = altitude;
    RunSeconds(1);
    EXPECT_EQ(glareshield.mins_alert_state, alert) << altitude;
  }
}

TEST_F(PeriodicOutputs, TheClimbOutEndsSoonerForTheGpwsThanForTheGearWarning) {
  phase_flags.gpws_takeoff_phase = phase_flags.config_gear_phase = ClimbOutPhase::OnGround;
  PutInFlight({47, -122}, 5000, 0, 180);
  flight.vert_spd = 1500;
  flight.radio_altitude = 1400;
  RunSeconds(1);
  // At 1400 ft one phase has ended and the other has not: they use different heights.
  EXPECT_EQ(phase_flags.gpws_takeoff_phase, ClimbOutPhase::ClimbedOut);
  EXPECT_EQ(phase_flags.config_gear_phase, ClimbOutPhase::TakeoffClimb);
  flight.radio_altitude = 1600;
  // Height alone does not end the gear phase. At 1600 ft it holds while the leading-edge flaps are
  // at 50 and ends once they are at 40.
  gear_and_flaps.le_flaps_angle = 50;
  RunSeconds(1);
  EXPECT_EQ(phase_flags.config_gear_phase, ClimbOutPhase::TakeoffClimb);
  gear_and_flaps.le_flaps_angle = 40;
  RunSeconds(1);
  EXPECT_EQ(phase_flags.config_gear_phase, ClimbOutPhase::ClimbedOut);
}

TEST_F(PeriodicOutputs, ResetMcpAltGoesOnceTheWindowIsLowered) {
  perf.cruise_alt = 35'000;
  // 150 ft below the cruise altitude is not low enough to remove the message; the 201 ft tried
  // next is.
  host_ap.apalt = 34'850;
  PostFmcAlert(kBothCdus, Message::ResetMcpAlt);
  RunSeconds(3);
  EXPECT_TRUE(FindFmcMessage("RESET MCP ALT"));
  host_ap.apalt = 34'799;
  RunSeconds(3);
  EXPECT_FALSE(FindFmcMessage("RESET MCP ALT"));
}

TEST_F(PeriodicOutputs, TheRunwaysInUseComeFromTheHost) {
  route.fms_fpln_active = RouteState::Active;
  info_format.info_airport_shown = InfoAirport::Arrival;
  // The last digit is the runway's suffix and the rest its number: 91 is 9 and 1, written 09L. In
  // the same way 184 becomes 18W, while the 7 of 187 adds no letter.
  Set("sim.takeoff_runway_1", 91);
  Set("sim.takeoff_runway_2", 187);
  Set("sim.landing_runway_1", 184);
  RunSeconds(3);
  EXPECT_THAT(runways_in_use.active_takeoff_rwy, ElementsAre("09L", "18"));
  EXPECT_THAT(runways_in_use.active_landing_rwy, ElementsAre("18W", ""));

  // Clearing the first takeoff runway empties the landing list too, although the host still gives
  // 184 there.
  Set("sim.takeoff_runway_1", 0);
  RunSeconds(3);
  EXPECT_THAT(runways_in_use.active_landing_rwy, ElementsAre("", ""));
}

TEST_F(PeriodicOutputs, ANewRadarPictureIsLaidOutAndSweptInFiveSeconds) {
  radar_delivery = {.width = 4, .height = 2, .radar_cells = std::vector<RadarCode>(8)};
  // Cell 6 of a grid four wide lies in the second row, third column, which LevelAt(2, 3) counts
  // from one.
  radar_delivery.radar_cells[6] = CodeOf(Rain::Moderate, 0);
  weather_radar.radar_cell_count = 9;  // more than there are
  weather_radar.wxr_callbk_flg = RadarDelivery::Stored;
  weather_radar.upd_wxr_hdg = 75;
  nd_settings[Side::Fo].nd_wxr_on = NdLayer::Menu;
  IndexWeatherRadarGrid();
  SettleRadarLayers();  // as the first display to draw the radar does
  EXPECT_EQ(wxr_layer2_grid.LevelAt(2, 3), Rain::Moderate);
  // Only the first officer's display has the radar on, so only that side has a first sweep to
  // make.
  EXPECT_EQ(weather_radar.wxr_first_sweep, (PerSide<bool>{false, true}));

  // The sweep covers 180 degrees in 90 frames, two a frame. On the frame that completes it the
  // angle returns to 0 and the first layer takes over the new picture's heading.
  RunFrames(89);
  EXPECT_EQ(weather_radar.wxr_sweep_angle, 179);
  RunFrames(1);
  EXPECT_EQ(weather_radar.wxr_sweep_angle, 0);
  EXPECT_EQ(weather_radar.l1_wxr_hdg, 75);
  EXPECT_FALSE(weather_radar.wxr_first_sweep.right);
  EXPECT_TRUE(weather_radar.wxr_copy_pending);
  // Stands in for the displays' drawing, which shapes the second layer step by step. The copy
  // stays pending until that count is full.
  weather_radar.l2_wxr_sh_upd_cnt = kRadarShapingPasses;
  RunFrames(1);
  EXPECT_FALSE(weather_radar.wxr_copy_pending);
}

// Where the aircraft stood at a moment inside a long frame, from the frame's two readings; a frame of 16x, 16/18 s.
// Touching down 1.8 ft above the runway at 153 ft/min the wheels meet it 0.706 s in, 0.183 s before the frame's end;
// lifting off to 3 ft at 600 ft/min, 0.3 s before it.
TEST(VerticalStateWithin, PlacesTheTouchdownAndTheLiftOffByTheRateOfClimb) {
  // The share in each case is the part of the frame still to come: 0 is its end and 1 its
  // beginning. The touchdown, 0.183 seconds before the end of a 0.889 second frame, lies at a
  // share of 0.206, so 0.25 is still in the air and 0.15 is on the ground.
  constexpr SimSeconds kFrame{16.0 / 18};
  constexpr VerticalState kSinking{.height_ft = 15.3, .vert_spd = -153, .on_ground = false};
  // On the wheels the height reads 13.5 ft, so 15.3 ft is 1.8 ft above the runway.
  constexpr VerticalState kOnTheWheels{.height_ft = 13.5, .vert_spd = 0, .on_ground = true};
  constexpr VerticalState kClimbing{.height_ft = 16.5, .vert_spd = 600, .on_ground = false};
  constexpr VerticalState kLevelInTheAir{.height_ft = 15.3, .vert_spd = 0, .on_ground = false};
  struct Case {
    const char* what;
    VerticalState before, after;
    double share_to_end;
    bool on_ground;
    double vert_spd, height_ft;
  };
  const Case kCases[] = {
      {"at the frame's end", kSinking, kOnTheWheels, 0, true, 0, 13.5},
      {"before the touchdown", kSinking, kOnTheWheels, 0.875, false, -153, 15.075},
      {"just before it", kSinking, kOnTheWheels, 0.25, false, -153, 13.95},
      {"just after it", kSinking, kOnTheWheels, 0.15, true, 0, 13.77},
      {"with no sink to place it by, at the end", kLevelInTheAir, kOnTheWheels, 0.1, false, 0, 13.68},
      {"before the lift-off", kOnTheWheels, kClimbing, 0.4, true, 0, 15.3},
      {"after it", kOnTheWheels, kClimbing, 0.3, false, 600, 15.6},
      {"in the air, on the line", kSinking, VerticalState{.height_ft = 13.3, .vert_spd = -200}, 0.5, false, -176.5,
       14.3},
  };
  // Heights lie on a straight line between the two readings, even across a touchdown: at 0.25 it
  // is 13.5 + 0.25 * 1.8 = 13.95. The rate of climb is blended only when both ends are airborne,
  // as in the last case, where half way from -153 to -200 is -176.5; otherwise it is the airborne
  // rate or zero.
  for (const Case& c : kCases) {
    const VerticalState at = VerticalStateWithin(c.before, c.after, kFrame, c.share_to_end);
    EXPECT_EQ(at.on_ground, c.on_ground) << c.what;
    EXPECT_NEAR(at.vert_spd, c.vert_spd, 1e-9) << c.what;
    EXPECT_NEAR(at.height_ft, c.height_ft, 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace k40::deck
