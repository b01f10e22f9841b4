#include "controls/systems/timers.h"

#include <initializer_list>
#include <utility>

#include "cdu/cdu.h"
#include "cdu/route_pages_state.h"
#include "common/flight_data.h"
#include "common/messages.h"
#include "controls/sounds/sound_manager.h"
#include "controls/state.h"
#include "controls/state/overhead_variables.h"
#include "displays/nd/state.h"
#include "efb/state.h"
#include "platform/aircraft.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

constexpr RealSeconds kGearUpShown = 10_real_s;
constexpr SimSeconds kGearUpSettling = 10_sim_s;
constexpr RealSeconds kFireTestSecondPhase = 3_real_s;
constexpr int kFireTestLongestHold = 90;
constexpr int kFireTestReleaseBelow = 10;

RealSeconds RealFrame() { return sim_clock.frame.Real(); }

void CountDown(std::initializer_list<RealCountdown*> timers) {
  for (RealCountdown* timer : timers) timer->Run(RealFrame());
}

void CountDownOneEach(std::initializer_list<int*> timers) {
  for (int* timer : timers) RunsOut(*timer);
}

// The hatched box follows the gear, which is the aircraft's, for ten seconds of flight after it is up; UP then shows
// for ten of the crew's seconds. The stabiliser's scale, which comes back for the rest of the first minute of flight,
// waits ten seconds of flight after the hatched box: the minute and the gear are the aircraft's, so at any rate it
// shows over the same stretch of the climb as at real time, UP or not.
void CountDownGearIndication() {
  const SimSeconds flown = sim_clock.frame.Simulated();
  landing_gear.eicas_gear_up_timer.Run(RealFrame());
  landing_gear.eicas_gear_display_state.Run(flown);
  if (ReadToken(Token::GearLegB) == 0 && landing_gear.eicas_gear_transit_timer.Run(flown)) {
    landing_gear.eicas_gear_up_timer.Start(kGearUpShown);
    landing_gear.eicas_gear_display_state.Start(kGearUpSettling);
  }
}

void CountDownFireTest() {
  fire_protection.fire_test_phase2_timer.Run(RealFrame());
  if (fire_protection.fire_test_phase1_timer.Run(RealFrame())) {
    fire_protection.fire_test_phase2_timer.Start(kFireTestSecondPhase);
  }
}

void CountDownModeBoxes() {
  ModeBoxTimers& boxes = autoflight.pfd_mode_box_timers;
  CountDown({&boxes.vertical, &boxes.lateral, &boxes.autothrottle, &boxes.flight_director});
  if (!host_ap.flight_director_on) boxes = {};
  autoflight.ap_engage_box_timer.Run(RealFrame());
  if (!autoflight.ap_master) autoflight.ap_engage_box_timer.Stop();
}

// The lamp test lights for the crew's eye; the crossfeed valve's lamp shows the valve's own travel.
void CountDownOverheadLamps() {
  if (electrical.bat_indicator_test && electrical.bat_indicator_timer.Run(RealFrame())) {
    electrical.bat_indicator_test = false;
    for (const NamedVariable* lamp : {&kLampBatteryHi, &kLampBatteryMed, &kLampBatteryLo}) WriteNamed(*lamp, 0);
  }
  if (fuel_system.fcp_valve_timer.Run(sim_clock.frame.Simulated())) WriteNamed(kLampFcpValve, 0);
}

void CountDownPowerOnSounds(RealSeconds pass) {
  if (sounds.quiet_start_delay.Run(pass)) sounds.click_sound_request = ClickCode::QuietStart;
  if (sounds.env_quiet_delay.Run(pass)) sounds.ambience_request = Ambience::Quiet;
  if (sounds.env_loud_delay.Run(pass)) sounds.ambience_request = Ambience::Loud;
  if (sounds.env_bat_only_timeout.Run(pass)) StopSound(Ambience::BatteryOnly);
}

void DeliverWindUplink() {
  phase_flags.wind_uplink_received = true;
  sounds.click_sound_request = ClickCode::CrewAlertChime;
  PostFmcMessage(route_pages.wind_uplink_cdu, Message::WindUplinkReady, "WIND DATA UPLINK");
}

}  // namespace

void CountDownFrameTimers() {
  FlashTimers& flashes = phase_flags.pfd_hud_flash_timers;
  CountDown({&flight_controls.eicas_flap_box_timer, &efb_dispatch.efb_payload_set_flash,
             &efb_dispatch.efb_fuel_set_flash, &efb_dispatch.efb_copy_feedback, &heading_reference.hdg_ref_change_timer,
             &flashes.mach, &flashes.altitude_2500, &flashes.decision_height});
  CountDownGearIndication();
  CountDownCduKeyFlashes(RealFrame());
  CountDownFireTest();
  CountDownModeBoxes();
  CountDownOverheadLamps();
  // When time runs faster, by the flight time of each frame: counted at the first slot, at 16x the terrain look-ahead
  // waited 48 s of flight after its caution, and no PULL UP came before the aircraft had passed the ground.
  if (sim_clock.frame.rate != 1) terrain_awareness.terrain_alert_holdoff.Run(sim_clock.frame.Simulated());
}

// The test runs on by the crew's ticks, an eighteenth of a real second each, not by frames: up one for each look of
// the engine panel that found the button held in, down one for every other tick. A host of fewer frames, which looks
// at the button on nearly every frame, so runs the test as long as one that keeps up, and lets the button go; a pause
// stands it.
void CountFireTestHold() {
  int& count = fire_protection.fire_test_count;
  if (count <= 0) return;
  const int held = std::exchange(fire_protection.fire_test_held, 0);
  for (int tick = 0; tick < frames.slots_in_frame && count > 0; ++tick) {
    if (tick < held) {
      if (++count > kFireTestLongestHold) count = 0;
    } else if (--count < kFireTestReleaseBelow) {
      WriteNamed(kFireOhtestButton, 0);
    }
  }
}

void CountDownSecondTimers() {
  constexpr RealSeconds kPass = 1_real_s;
  for (RealCountdown* timer :
       {&callouts.crew_callout_holdoff, &callouts.cabin_announcement_holdoff, &glareshield.eicas_recall_timer,
        &engine_start.starting_engs_callout_hold, &frames.heading_line_shown, &engine_controls.left.running_timer,
        &engine_controls.right.running_timer}) {
    timer->Run(kPass);
  }
  // A cycle, a second of flight at real time.
  if (sim_clock.frame.rate == 1) terrain_awareness.terrain_alert_holdoff.Run(1_sim_s);
  CountDownOneEach({&fire_protection.fire_test_count});
  CountDownPowerOnSounds(kPass);
  if (phase_flags.wind_uplink_delay.Run(kPass)) DeliverWindUplink();
}

}  // namespace k40::deck
