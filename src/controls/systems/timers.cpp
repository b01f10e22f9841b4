#include "controls/systems/timers.h"

#include <initializer_list>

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

constexpr int kGearUpFrames = 181;
constexpr int kGearUpSeconds = 10;
constexpr int kFireTestSecondPhaseFrames = 54;
constexpr int kFireTestLongestHold = 90;
constexpr int kFireTestReleaseBelow = 10;

void CountDown(std::initializer_list<int*> timers) {
  for (int* timer : timers) RunsOut(*timer);
}

void CountDownGearIndication() {
  RunsOut(landing_gear.eicas_gear_up_timer);
  if (ReadToken(Token::GearLegB) == 0 && RunsOut(landing_gear.eicas_gear_transit_timer)) {
    landing_gear.eicas_gear_display_state = kGearUpSeconds;
    landing_gear.eicas_gear_up_timer = kGearUpFrames;
  }
}

void CountDownFireTest() {
  RunsOut(fire_protection.fire_test_phase2_timer);
  if (RunsOut(fire_protection.fire_test_phase1_timer)) {
    fire_protection.fire_test_phase2_timer = kFireTestSecondPhaseFrames;
  }
}

void CountDownModeBoxes() {
  ModeBoxTimers& boxes = autoflight.pfd_mode_box_timers;
  CountDown({&boxes.vertical, &boxes.lateral, &boxes.autothrottle, &boxes.flight_director});
  if (!host_ap.flight_director_on) boxes = {};
  RunsOut(autoflight.ap_engage_box_timer);
  if (!autoflight.ap_master) autoflight.ap_engage_box_timer = 0;
}

void CountDownOverheadLamps() {
  if (electrical.bat_indicator_test && RunsOut(electrical.bat_indicator_timer)) {
    electrical.bat_indicator_test = false;
    for (const NamedVariable* lamp : {&kLampBatteryHi, &kLampBatteryMed, &kLampBatteryLo}) WriteNamed(*lamp, 0);
  }
  if (RunsOut(fuel_system.fcp_valve_timer)) WriteNamed(kLampFcpValve, 0);
}

void CountDownPowerOnSounds() {
  if (RunsOut(sounds.quiet_start_delay)) sounds.click_sound_request = ClickCode::QuietStart;
  if (RunsOut(sounds.env_quiet_delay)) sounds.ambience_request = Ambience::Quiet;
  if (RunsOut(sounds.env_loud_delay)) sounds.ambience_request = Ambience::Loud;
  if (RunsOut(sounds.env_bat_only_timeout)) StopSound(Ambience::BatteryOnly);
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
  CountDownCduKeyFlashes();
  CountDownFireTest();
  CountDownModeBoxes();
  CountDownOverheadLamps();
}

void CountFireTestHold() {
  int& count = fire_protection.fire_test_count;
  if (count <= 0) return;
  if (fire_protection.fire_test_held) {
    fire_protection.fire_test_held = false;
    if (++count > kFireTestLongestHold) count = 0;
  } else if (--count < kFireTestReleaseBelow) {
    WriteNamed(kFireOhtestButton, 0);
  }
}

void CountDownSecondTimers() {
  CountDown({&frames.nd_redraw_frames, &callouts.crew_callout_holdoff, &callouts.cabin_announcement_holdoff,
             &engine_controls.left.running_timer, &engine_controls.right.running_timer,
             &landing_gear.eicas_gear_display_state, &terrain_awareness.terrain_alert_holdoff,
             &fire_protection.fire_test_count, &glareshield.eicas_recall_timer,
             &engine_start.starting_engs_callout_hold});
  CountDownPowerOnSounds();
  if (phase_flags.wind_uplink_delay.Run(RealSeconds(1))) DeliverWindUplink();
}

}  // namespace k40::deck
