/*
 * Sets the module's state by hand, runs one sound pass and compares the names of the recordings
 * that the simulated host was asked to play. Most tests go through Said, which forgets earlier
 * sounds, calls one player such as UpdateSounds or PlayCrewCallouts and joins what it started into
 * one string. Fly, Accelerate and FlyRoute write the readings and the route, so they come before
 * the pass. Progress is kept in callouts, as mode numbers, holdoff timers and overrides, so the
 * passes inside a test build on each other and their order matters. The power-up test leaves this
 * scheme and counts real frames from a cold start.
 */
#include "common/config.h"
#include "controls/sounds/announcements.h"
#include "controls/sounds/ground_proximity.h"
#include "controls/sounds/sound_manager.h"
#include "controls/state.h"
#include "core/state.h"
#include "displays/nd/state.h"
#include "fixture/flight_deck.h"
#include "fmc/state.h"
#include "support/files.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// No frames run after the start, so the tests own the module's readings.
class DeckSounds : public FlightDeck {
 protected:
  void SetUp() override {
    Start();
    Forget();
  }

  // What one pass starts.
  std::string Said(void (*player)()) {
    // Names are joined without a separator, so a pass that starts two sounds fails a comparison
    // with one name, and an empty string means that nothing was started.
    Forget();
    player();
    std::string said;
    for (const std::string& name : simulator().sound.Played()) said += name;
    return said;
  }

  // Long after the last voice.
  void Fly(double height_ft, double fpm) {
    // A voice from an earlier pass would otherwise hold back the next one. The crew's own holdoff
    // is left running, which the takeoff test relies on.
    callouts.gpws_holdoff.Stop();
    callouts.altitude_callout_holdoff.Stop();
    flight.on_ground = false;
    flight.radio_altitude = height_ft;
    flight.vert_spd = fpm;
  }

  // The trend is added to the speed to give the prediction: 141 knots with a trend of 1 predicts
  // 142, and with the default 151. The V1 call depends on that margin.
  void Accelerate(double knots, double trend = 10) {
    flight.indicated_airspeed = knots;
    speed_cues.predicted_speed = knots + trend;
  }

  void FlyRoute(const char* origin, const char* destination) {
    route.active_route_legs = {{.id = origin}, {.id = destination}};
    route.fms_fpln_active = RouteState::Active;
    route.stpos = 1;
  }
};

TEST_F(DeckSounds, AWarningLoopsOnceAndGivesWayToTheFireBell) {
  config.VolumeWarnings = 50;
  sounds.alert_sound_class = AlertSound::Warning;
  EXPECT_EQ(Said(UpdateSounds), "ZXK40 EICAS A.wav");
  EXPECT_TRUE(simulator().sound.Playing().back().loops);
  EXPECT_EQ(simulator().sound.Playing().back().volume, -1500);

  // Asking again for the class that is already looping must not start a second copy.
  sounds.alert_sound_class = AlertSound::Warning;
  EXPECT_EQ(Said(UpdateSounds), "");
  sounds.alert_sound_class = AlertSound::FireBell;
  EXPECT_EQ(Said(UpdateSounds), "ZXK40 Fire Bell.wav");
  EXPECT_FALSE(IsPlaying("EICAS A"));

  // A full frame lets the module compare the bell with the alerts on the EICAS; Said alone runs
  // just the one player.
  Frames(1);
  EXPECT_FALSE(IsPlaying("Fire Bell")) << "no warning is on the EICAS";
}

TEST_F(DeckSounds, RequestsWaitWhileSwitchedOffButAreSpentWhileMuted) {
  config.PlayCockpitSounds = false;
  sounds.alert_sound_class = AlertSound::Caution;
  terrain_awareness.terrain_sound_request = TerrainSound::TerrainTerrain;
  // The terrain callout is not governed by PlayCockpitSounds. The caution is, and it stays
  // requested until the switch is back on, when the next pass plays it.
  EXPECT_EQ(Said(UpdateSounds), "ZXK40 EGPWS Terrain, Terrain.wav");
  config.PlayCockpitSounds = true;
  EXPECT_EQ(Said(UpdateSounds), "ZXK40 EICAS B.wav");

  // Muting differs from switching off: the click makes no sound, yet its request is carried out
  // and pilot_brief_played is set.
  sounds.sound_muted = true;
  sounds.click_sound_request = ClickCode::PilotBrief;
  EXPECT_EQ(Said(UpdateSounds), "");
  EXPECT_TRUE(sounds.pilot_brief_played);
}

TEST_F(DeckSounds, ShutDownLeavesNoVoiceOfEitherModule) {
  sounds.ambience_request = Ambience::Loud;
  Wait(4);
  // Each module must have a voice playing before the unload, or an empty list afterwards would
  // prove nothing.
  ASSERT_TRUE(IsPlaying("Env Loud") && IsPlaying("FD_Electric"));
  simulator().Unload();
  EXPECT_THAT(simulator().sound.Playing(), ElementsAre());
}

TEST_F(DeckSounds, GroundProximityChoosesTheMostUrgentAlert) {
  // Gear leg positions run from 0, up, to 16383, fully down.
  constexpr double kUp = 0;
  constexpr double kDown = 16383;
  // Rows come in pairs around a limit. At 6000 ft/min down, 2450 ft still gives Pull Up and 2451
  // ft is silent; at 3600 ft/min the last height for Sinkrate is 2000 ft. The final row shows that
  // a leg at 16000 does not yet count as down for the flaps alert.
  constexpr struct {
    double height, fpm, knots, gear;
    std::string_view alert;
  } kCases[] = {
      {2450, -6000, 250, kUp, "Pull Up"},
      {2451, -6000, 250, kUp, ""},
      {499, -2001, 150, kUp, "Pull Up"},
      {2000, -3600, 250, kUp, "Sinkrate"},
      {2001, -3600, 250, kUp, ""},
      {400, -500, 180, kUp, "Too Low, Gear"},
      {400, -200, 180, kUp, ""},
      {800, -500, 200, kUp, "Too Low, Terrain"},
      {200, -500, 150, kDown, "Too Low, Flaps"},
      {200, -500, 150, 16000, ""},
  };
  for (const auto& [height, fpm, knots, gear, alert] : kCases) {
    // Fly also stops the holdoffs, so the alert of one row cannot silence the next.
    Fly(height, fpm);
    Accelerate(knots);
    gear_and_flaps.gear_legs[0] = gear;
    EXPECT_EQ(Said(PlayGpwsAlerts), alert.empty() ? "" : "ZXK40 EGPWS " + std::string(alert) + ".wav") << height;
  }

  Fly(400, -500);
  gear_and_flaps.gear_legs[0] = kUp;
  // With the gear alert overridden, the same low pass falls through to the next alert in urgency,
  // the terrain one.
  callouts.gpws_gear_ovrd = true;
  EXPECT_THAT(Said(PlayGpwsAlerts), HasSubstr("Too Low, Terrain"));
  callouts.gpws_terr_ovrd = true;
  EXPECT_EQ(Said(PlayGpwsAlerts), "");
  // During the climb after takeoff a sink of just 100 ft/min is enough, although 200 ft/min at 400
  // ft was silent in the table. The two overrides set above do not suppress this alert.
  phase_flags.gpws_takeoff_phase = ClimbOutPhase::TakeoffClimb;
  Fly(500, -100);
  EXPECT_THAT(Said(PlayGpwsAlerts), HasSubstr("Don't Sink"));
  EXPECT_EQ(Said(UpdateSounds), "") << "it repeats only after three seconds";
}

TEST_F(DeckSounds, GlideslopeIsCalledWellBelowTheBeam) {
  PutInFlight({47.53, -122.3075}, 900, 180, 150);  // four miles from 16L, where the beam is at 1750 ft
  // The panel variable keeps the module from retuning the receiver, so the frequency sent by the
  // event stays. Its hex digits are the decimal digits of 110.30.
  Run("set tcp1_nav_ctrl 1\nwait 2\nevent TuneNav1 0x11030\nexpect-sound Glideslope within 5");
}

TEST_F(DeckSounds, HeightsAreCalledOnceForEachApproach) {
  flight.ground_speed = 140;
  flight.decision_height = 700;
  efis[Side::Capt].mins_baro = true;
  // The altitude is kept 400 ft above the radio height, so barometric minimums of 700 ft lie at a
  // radio height of 300 ft. Rearming comes before the player, as it has to see the new height
  // first.
  const auto pass = [&](double height_ft, double fpm = -700) {
    Fly(height_ft, fpm);
    flight.plane_alt = height_ft + 400;
    RearmAltitudeCallouts();
    return Said(PlayAltitudeCallouts);
  };
  EXPECT_EQ(pass(505), "");
  // A descent of 19 ft/min is too slow to count as an approach. The call is not used up by this
  // pass, so the next one at the same height still makes it.
  EXPECT_EQ(pass(504, -19), "");
  EXPECT_EQ(pass(504), "ZXK40 EGPWS 500.wav");
  EXPECT_EQ(pass(495), "");
  EXPECT_EQ(pass(360), "ZXK40 EGPWS Apprch Minimums.wav");
  // At 325 ft the altitude is 725 ft, so minimums are called 25 ft before the 700 ft set.
  EXPECT_EQ(pass(325), "ZXK40 EGPWS Minimums.wav");
  // Going back up to 1002 ft begins a second approach: the 1000 call is made once, and the 500
  // call, already spent, is armed again.
  EXPECT_EQ(pass(1002), "ZXK40 EGPWS 1000.wav");
  EXPECT_EQ(pass(1001), "");
  EXPECT_EQ(pass(504), "ZXK40 EGPWS 500.wav");
}

TEST_F(DeckSounds, TheCrewPromptsTheGroundChecklists) {
  FlyRoute("KSEA", "KPDX");
  Run("set sim.engine_left 0\nset sim.engine_right 0");
  callouts.cockpit_callout_mode = 1;
  doors.door_1l_open = true;
  EXPECT_EQ(Said(PlayCrewCallouts), "ZXK40_PM_ECL_Preflight.wav");
  doors.door_1l_open = false;
  // Every item is put in state 1, which lets the prompts move on from Preflight to the next
  // checklist.
  checklists[ChecklistPage::Preflight].chkl_items.fill(static_cast<ChecklistItemState>(1));
  // The next prompt waits until the last has had its time to be said.
  EXPECT_EQ(Said(PlayCrewCallouts), "");
  callouts.crew_callout_holdoff.Stop();
  EXPECT_EQ(Said(PlayCrewCallouts), "ZXK40_PM_ECL_BeforeStart.wav");
}

TEST_F(DeckSounds, TheCrewCallsTheTakeoff) {
  perf = {.v1 = 140, .vr = 145, .v2 = 155};
  callouts.cockpit_callout_mode = 2;
  const auto at = [&](double knots, double trend = 10) {
    Accelerate(knots, trend);
    return Said(PlayCrewCallouts);
  };
  // The call comes two knots early, at 78.
  EXPECT_EQ(at(78), "ZXK40_PM_80Kts.wav");
  // Past V1, but with a predicted speed of just 142 the aircraft is hardly accelerating, so
  // nothing is called and V1 stays due.
  EXPECT_EQ(at(141, 1), "");
  // Each speed is called as it is passed, however short a moment ago the last call was.
  ASSERT_TRUE(callouts.crew_callout_holdoff.Running());
  EXPECT_EQ(at(141), "ZXK40 V1.wav");
  EXPECT_EQ(at(146), "ZXK40_PM_Rotate.wav");
  EXPECT_EQ(at(156), "ZXK40_PM_V2.wav");
  Fly(101, 1500);
  EXPECT_EQ(at(160), "ZXK40_PM_PosRate.wav");
  Fly(5000, 1500);
  EXPECT_EQ(at(250), "ZXK40_PM_ECL_AfterTakeoff.wav");

  Fly(0, 0);
  // The mode is set back by hand to a point before the 80-knot call, to run the roll a second
  // time.
  callouts.cockpit_callout_mode = 6;
  config.PlayTakeoffCalloutSounds = false;
  // Passed in one frame, 80 knots goes by in silence and V1 is called.
  EXPECT_EQ(at(150), "ZXK40 V1.wav");

  config.PlayTakeoffCalloutSounds = true;
  // Without a VR, two passes at 160 knots stay silent, yet the mode still moves on to 10 and the
  // sequence does not get stuck.
  perf.vr = 0;
  EXPECT_EQ(at(160) + at(160), "");
  EXPECT_EQ(callouts.cockpit_callout_mode, 10);
}

TEST_F(DeckSounds, TheCabinFollowsTheFlight) {
  FlyRoute("KJFK", "EGLL");
  callouts.annuncement_mode = 1;
  doors.door_2l_open = true;
  EXPECT_EQ(Said(PlayCabinAnnouncements), "Announce - Boarding.wav");
  EXPECT_EQ(callouts.cabin_announcement_holdoff.Left(), RealSeconds(75));
  doors.door_2l_open = false;
  // Closing the door brings the next announcement at once, even though the 75 seconds of the
  // boarding one have not run down.
  EXPECT_EQ(Said(PlayCabinAnnouncements), "Announce - Departure.wav");
  EXPECT_EQ(Said(PlayCabinAnnouncements), "") << "no safety demonstration without a runway";
  EXPECT_EQ(callouts.annuncement_mode, 4);

  Fly(4001, 2000);
  EXPECT_EQ(Said(PlayCabinAnnouncements), "ZXK40ATO_Std.wav");
  vnav.toc = true;
  cabin.seatbelts_switch = Selector::Off;
  EXPECT_EQ(Said(PlayCabinAnnouncements), "Announce - After Takeoff.wav");
  EXPECT_EQ(Said(PlayCabinAnnouncements), "ZXK40_PF_Cruise.wav");

  // With the top of descent 23 miles ahead, the arrival card depends on both ends of the route.
  // Flights between the United States and EGLL get one, while the domestic route and EGLL to TJSJ
  // get none.
  progress.dist_to_tod = 23;
  // Just the first row names std::tuple. It fixes the element type, and the braced rows after it
  // convert to it.
  for (const auto& [origin, destination, said] : {std::tuple{"KJFK", "EGLL", "Announce - Immigration.wav"},
                                                  {"EGLL", "KJFK", "Announce - CustomsInfo.wav"},
                                                  {"EGLL", "TJSJ", ""},
                                                  {"KJFK", "KLAX", ""}}) {
    FlyRoute(origin, destination);
    callouts.annuncement_mode = 8;
    // Two passes are joined so that a card said twice would show, and so that the mode has time to
    // reach 11 when nothing is said.
    EXPECT_EQ(Said(PlayCabinAnnouncements) + Said(PlayCabinAnnouncements), said);
    EXPECT_EQ(callouts.annuncement_mode, 11);
  }
}

TEST_F(DeckSounds, AnAirlineHasItsOwnRecordingsOrTheCommonOnes) {
  airframe.announcement_airline_folder = "ABC";
  // The airline's file is chosen because it exists. Its content cannot be played, so silence
  // proves the choice; the common recording would have been heard. Final Approach has no file in
  // the folder and falls back to the common one.
  PutFile("Veltrane/ZXK40/Sounds/ZXPAS/ABC/Announce - Initial Descent.wav", "not a recording");
  callouts.annuncement_mode = 11;
  vnav.tod = true;
  gear_and_flaps.te_flaps_angle = 5;
  EXPECT_EQ(Said(PlayCabinAnnouncements), "");
  EXPECT_EQ(Said(PlayCabinAnnouncements), "Announce - Final Approach.wav");
}

// Their files are read as the module starts, yet the host hears of each only on the frame that AC power's countdown
// gives it: the quiet start after 10 passes of a second, the quiet loop 2 passes later and the loud one 8 after that.
TEST_F(FlightDeck, ThePowerUpSoundsComeOnTheirFramesWithoutReadingTheirFiles) {
  StartCold();
  EXPECT_FALSE(Heard("Flightdeck Env"));
  Set("ZX_OH_ELE_BAT_Button", 1);
  Wait(2);
  constexpr const char* kPowerUp[] = {"ZXK40 Flightdeck Env Quiet Start.wav", "ZXK40 Flightdeck Env Quiet.wav",
                                      "ZXK40 Flightdeck Env Loud.wav"};
  // The files go after the module has started and before the sounds are due, so a read at play
  // time would fail.
  for (const char* sound : kPowerUp) RemoveFile(PathOf(std::string("Veltrane/ZXK40/Sounds/") + sound));

  Set("ext_power_avail", 1);
  Set("ZX_OH_FWDEXTPWR_RIGHT_Button", 1);
  ASSERT_TRUE(WaitUntil([&] { return Get("power_level") >= 10; }, 3));
  Forget();
  std::vector<int> frames_to;
  // One frame at a time, the loop looks for the next sound in the list and notes the frame on
  // which it was first heard. It gives up after 30 seconds, which leaves the list short and fails
  // the comparison.
  for (int frame = 1; frame <= 30 * kTicksPerSecond && frames_to.size() < std::size(kPowerUp); ++frame) {
    Frames(1);
    if (Heard(kPowerUp[frames_to.size()])) frames_to.push_back(frame);
  }
  // At 18 ticks a second these are frames 180, 216 and 360, counted from the frame on which power
  // was seen.
  EXPECT_THAT(frames_to, ElementsAre(10 * kTicksPerSecond, 12 * kTicksPerSecond, 20 * kTicksPerSecond));
  std::vector<std::string> heard = simulator().sound.Played();
  // The loop above notes first hearings; the filtered list shows that each sound was also started
  // just once.
  std::erase_if(heard, [](const std::string& name) { return !Contains(name, "Flightdeck Env"); });
  EXPECT_THAT(heard, ElementsAre(kPowerUp[0], kPowerUp[1], kPowerUp[2]));
}

}  // namespace
}  // namespace k40::deck
