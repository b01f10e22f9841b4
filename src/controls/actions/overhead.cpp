/*
 * Carries out the overhead controls that need more than a stored position, such as guarded
 * switches, the APU selector, the starters and the lights. Clicks change the state shared through
 * controls/state.h and write the result to named variables; the pollers read those variables back
 * and turn a difference into a click or a new position. Rows of the switch table call the effects,
 * which start timers, set lamps or targets and send key events to the host. State and variable
 * have to be written together, or the next poll would see a move that nobody made.
 */
#include "controls/actions/overhead.h"

#include <algorithm>
#include <array>

#include "common/config.h"
#include "common/flight_computer_variables.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/actions/switch_effects.h"
#include "controls/actions/switches.h"
#include "controls/state.h"
#include "controls/state/overhead_variables.h"
#include "interface/overhead.h"
#include "platform/variables.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr SimSeconds kApuStartHold = 0.5_sim_s;
constexpr RealSeconds kHeadingReferenceBoxed = 10_real_s;
constexpr RealSeconds kBatteryIndicatorLit = 2_real_s;
// Forty eighteenths of a second, about 2.2 s.
constexpr SimSeconds kCrossfeedTransit(40.0 / 18);
constexpr RealSeconds kStartCalloutHold = 7_real_s;
constexpr int kSlotAfterWiperClick = 13;

constexpr double kHighChargeAbove = 22.0;
constexpr double kMediumChargeAbove = 10.0;
constexpr double kStarterEngagesBelowN2 = 10.0;
constexpr double kEngineAtRestBelowN2 = 5.0;

// Degrees Fahrenheit, by selector position.
constexpr std::array kCabinTargets = {65, 68, 72, 75, 78, 82, 85};
// One target for each position from 0 to 7; position 0 gives 69 degrees, the same as position 5.
// The lookup uses at(), which throws for a position beyond the list.
constexpr std::array kForwardCargoTargets = {69, 40, 48, 56, 60, 69, 78, 85};

// Both sides look at the starter first: toggling it blind on the way to START would release a starter already engaged.
void SetStarter(Side engine, bool engaged) {
  constexpr PerSide<KeyEvent> kFlipStarter{KeyEvent::FlipCrank1, KeyEvent::FlipCrank2};
  if (IsStarterEngaged(engine) != engaged) SendKeyEvent(kFlipStarter[engine]);
}

// Asks for the callout only while both engines are at rest and the APU generator or external power
// is on. Each call that gets that far restarts the hold, so turning the second selector within 7
// seconds prolongs the silence instead of repeating the callout.
void AnnounceFirstStart() {
  const bool at_rest = std::max(ReadEngineN2(Side::Left), ReadEngineN2(Side::Right)) < kEngineAtRestBelowN2;
  if (!at_rest || !(electrical.apu_gen_pwr || electrical.ext_ac_pwr)) return;
  if (!engine_start.starting_engs_callout_hold.Running()) {
    sounds.crew_callout_request = CrewCalloutRequest::StartingEngines;
  }
  engine_start.starting_engs_callout_hold.Start(kStartCalloutHold);
}

void SwitchApuOff() {
  apu.apu_switch = ApuSwitch::Off;
  apu.apu_fault_timer.Start(kApuFaultTestLength);
  // Has to come before the next line clears apu_start_active: a start that is broken off needs a
  // run-down as well, even though the APU never became available.
  if (apu.apu_pwr_avail || apu.apu_start_active) apu.apu_rundown = true;
  apu.apu_start_active = false;
}

void SwitchApuOn() {
  apu.apu_switch = ApuSwitch::On;
  // Without battery power the selector still moves to ON, but the fault lamp is not tested.
  if (!electrical.batt_pwr) return;
  apu.apu_fault_annun = true;
  apu.apu_fault_timer.Start(kApuFaultTestLength);
}

// Repeated clicks sweep the lever from end to end: OFF, ARMED, ON, ARMED, OFF. The centre
// therefore needs two states, which differ only in the end that comes next.
EmerLights NextEmerLights(EmerLights from) {
  switch (from) {
    case EmerLights::ArmedNextOff: return EmerLights::Off;
    case EmerLights::Off: return EmerLights::ArmedNextOn;
    case EmerLights::ArmedNextOn: return EmerLights::On;
    case EmerLights::On: return EmerLights::ArmedNextOff;
  }
  return from;
}

const char* ChargeLampVariable(BatteryLevel level) {
  if (level == BatteryLevel::High) return kLampBatteryHi;
  return level == BatteryLevel::Medium ? kLampBatteryMed : kLampBatteryLo;
}

void Unlatch(bool& button) {
  button = false;
  Publish(button);
}

}  // namespace

// Electrical panel

void OnBatteryButton() { Operate(electrical.battery_button, Click::Left); }

void MatchHostBattery() {
  // A flat battery cannot be switched on in the host: with the charge at 0 and the button in, no
  // key event goes out. Switching off is still passed on.
  const bool flat = electrical.battery_charge <= 0;
  if (!(electrical.battery_button && flat))
    MatchHost(electrical.battery_button, Token::BatteryOn, KeyEvent::FlipBattery);
}

// Both limits are exclusive: a charge of exactly 22 is Medium and one of exactly 10 is Low.
BatteryLevel BatteryChargeLevel() {
  if (electrical.battery_charge > kHighChargeAbove) return BatteryLevel::High;
  return electrical.battery_charge > kMediumChargeAbove ? BatteryLevel::Medium : BatteryLevel::Low;
}

void OnOverheadTestButton(OverheadTest source) {
  // A press from the panel sets the cockpit button's variable and leaves a mark. The echo only
  // removes that mark, so the lamp and the sound are not started twice.
  if (source == OverheadTest::PanelEcho) {
    electrical.ovhd_test_from_panel = false;
    return;
  }
  if (electrical.power_level >= kBatteryPower) {
    electrical.bat_indicator_test = true;
    electrical.bat_indicator_timer.Start(kBatteryIndicatorLit);
    WriteNamed(ChargeLampVariable(BatteryChargeLevel()), 1);
  }
  if (source == OverheadTest::FromPanel) {
    electrical.ovhd_test_from_panel = true;
    WriteNamed(kOverheadTestButton, 1);
  }
  sounds.click_sound_request = ClickCode::Selector;
}

// Moves one position per click, right towards START and left towards OFF. A click beyond either
// end changes nothing, but the lamp and the position are written out all the same.
void OnApuSelector(Click click) {
  const ApuSwitch from = apu.apu_switch;
  if (click == Click::Right && from == ApuSwitch::Off) {
    SwitchApuOn();
  } else if (click == Click::Right && from == ApuSwitch::On) {
    apu.apu_switch = ApuSwitch::Start;
    apu.apu_start_hold_timer.Start(kApuStartHold);
  } else if (click == Click::Left && from == ApuSwitch::Start) {
    apu.apu_switch = ApuSwitch::On;
  } else if (click == Click::Left && from == ApuSwitch::On) {
    SwitchApuOff();
  }
  WriteNamed(kLampFaultApu, apu.apu_fault_annun);
  Publish(apu.apu_switch);
}

// Goes round the click handler, which would need two left clicks to get from START to OFF.
void ShutDownApu() {
  SwitchApuOff();
  Publish(apu.apu_switch);
}

void ResetLatchedControls() {
  Unlatch(hydraulics.hyd_rat_button);
  for (const Side side : kSides) {
    for (Generator& generator : electrical.gen[side]) Unlatch(generator.drvdisc_button);
  }
  electrical.battery_charge = kFullBatteryCharge;
  Unlatch(cabin.pass_oxy1_button);
}

// Inertial reference and flight computers

void StartOrStopIrs(Side side) {
  if (irs[side].knob) {
    // The timer gets at least one SimEighteenths::kLength, so a configured alignment time of 0
    // still starts it with a length above zero.
    irs[side].align_timer.Start(std::max(SimEighteenths::kLength, SimSeconds(config.IrsAlignSecs)));
  } else {
    irs[side].aligned = false;
  }
}

void HighlightHeadingReference() { heading_reference.hdg_ref_change_timer.Start(kHeadingReferenceBoxed); }

void OnPfcDisconnectSwitch(Click click) {
  bool& guard_open = flight_controls.pfc_safety_switch;
  PfcSwitch& position = flight_controls.pfc_switch;
  bool disconnected_now = false;
  if (click == Click::Right) {
    guard_open = !guard_open;
    // Closing the guard pushes the switch back to Normal, so it cannot stay disconnected under a
    // closed guard.
    if (!guard_open) position = PfcSwitch::Normal;
  } else if (click == Click::Left && guard_open) {
    disconnected_now = position != PfcSwitch::Disconnected;
    position = disconnected_now ? PfcSwitch::Disconnected : PfcSwitch::Normal;
  }
  WriteNamed(kPfcSafetySwitch, guard_open);
  WriteNamed(kPfcSwitch, disconnected_now);
}

void PollPfcSwitch() {
  // Read before the guard is handled, because OnPfcDisconnectSwitch overwrites this variable. If
  // guard and lever both moved since the last poll, the guard's click writes 0, and only the
  // earlier reading of 1 still leads to the disconnection.
  const double lever = ReadNamed(kPfcSwitch);
  if (ReadNamed(kPfcSafetySwitch) != flight_controls.pfc_safety_switch) OnPfcDisconnectSwitch(Click::Right);
  const PfcSwitch position = flight_controls.pfc_switch;
  if ((lever == 1 && position != PfcSwitch::Disconnected) || (lever == 0 && position != PfcSwitch::Normal)) {
    OnPfcDisconnectSwitch(Click::Left);
  }
}

// Engines and fuel

void OnEngStartSelector(Side engine) { Operate(engine_controls[engine].start_selector, Click::Left); }

void EngageOrReleaseStarter(Side engine) {
  EngineControls& controls = engine_controls[engine];
  if (controls.start_selector == StartSelector::Norm) {
    controls.start_seq = StartSequence::Idle;
    return SetStarter(engine, false);
  }
  // With N2 at 10 or more, or without AC power, the start sequence stays as it was, although the
  // selector has moved.
  if (ReadEngineN2(engine) < kStarterEngagesBelowN2 && electrical.ac_pwr) {
    controls.start_seq = StartSequence::StarterEngaged;
    SetStarter(engine, true);
  }
  AnnounceFirstStart();
}

void MoveCrossfeedValve() {
  // The valve takes the same time in both directions, so the button's new position is not looked
  // at.
  fuel_system.fcp_valve_timer.Start(kCrossfeedTransit);
  if (electrical.ac_pwr) WriteNamed(kLampFcpValve, 1);
}

// Air conditioning and cabin

void SetForwardCargoTarget() { air.fwdcargo_target_temp = kForwardCargoTargets.at(air.fwdcargo_ac_button); }
void SetFlightDeckTarget() { air.fltdk_target_temp = kCabinTargets.at(air.fltdk_temp_switch); }
void SetCabinTarget() { air.cabin_target_temp = kCabinTargets.at(air.cabin_temp_switch); }

void OnCabinChimeButton() { sounds.click_sound_request = ClickCode::Sign; }

// In the 3D cockpit the button springs out again, although the masks stay down.
void PollPassOxygenButton() {
  const OverheadSwitch& button = SwitchAt(cabin.pass_oxy1_button);
  // The variable must be polled before it is cleared, or the press would be lost.
  PollSwitch(button);
  WriteNamed(button.variable, 0);
}

void HurryWipers() { frames.display_frame_slot = kSlotAfterWiperClick; }

// Copies the cockpit's position outright instead of stepping towards it with clicks. Fractions are
// cut off and the result is held within the switch's range: 2.9 becomes 2, and 5 becomes 3.
void PollWiperSwitch(Side side) {
  int& position = ice_protection.wiper_switch[side];
  const OverheadSwitch& wiper = SwitchAt(position);
  position = std::clamp(Truncate(ReadNamed(wiper.variable)), 0, wiper.top);
}

// Lights

void MatchHost(bool wanted, Token state, KeyEvent flip) {
  if (ReadFlag(state) != wanted) SendKeyEvent(flip);
}

void FlipHostLight(bool& light_switch, Token state, KeyEvent flip) {
  // Taken from the host's light before the key event flips it: if the light is on now, the switch
  // goes to off and the event then puts the light out.
  light_switch = !ReadFlag(state);
  SendKeyEvent(flip);
}

// The outer switches move together, but only the right one tells the host.
void FollowLandingLightSwitch(Side moved) {
  PerSide<bool>& switches = lights.ovhd_ldg_lights_switch;
  switches[Other(moved)] = switches[moved];
  Publish(switches[Other(moved)]);
  if (moved == Side::Right) SendKeyEvent(switches.right ? KeyEvent::LandingLampsLit : KeyEvent::LandingLampsDark);
}

int EmerLightsLever() {
  if (lights.emerg_lights_switch == EmerLights::Off) return -1;
  return lights.emerg_lights_switch == EmerLights::On ? 1 : 0;
}

void OnEmerLightsSwitch(Click click) {
  bool& cover_open = lights.emerg_lights_switch_guard;
  if (click == Click::Right) {
    cover_open = !cover_open;
    sounds.click_sound_request = cover_open ? ClickCode::CoverOpen : ClickCode::CoverClose;
    WriteNamed(kEmergencyLightsCover, cover_open);
    if (cover_open) return;
    // The closing cover pushes the lever to the centre. The cockpit's lever is told so, or the poller, which follows
    // that lever, would put the switch back at the end where it was.
    lights.emerg_lights_switch = EmerLights::ArmedNextOff;
    WriteNamed(kEmergencyLightsSwitch, 0);
  } else if (click == Click::Left) {
    if (cover_open) {
      lights.emerg_lights_switch = NextEmerLights(lights.emerg_lights_switch);
      sounds.click_sound_request = ClickCode::ToggleSwitch;
    }
    // Under a closed cover the lever cannot move, so its variable is put back to the centre.
    WriteNamed(kEmergencyLightsSwitch, cover_open ? EmerLightsLever() : 0);
  }
}

void PollEmerLightsSwitch() {
  if (ReadNamed(kEmergencyLightsCover) != lights.emerg_lights_switch_guard) OnEmerLightsSwitch(Click::Right);
  // Read after the cover, the reverse of PollPfcSwitch: a cover that has just closed has written 0
  // here, and an earlier reading of 1 would turn the lights back on.
  const double lever = ReadNamed(kEmergencyLightsSwitch);
  EmerLights& position = lights.emerg_lights_switch;
  if (lever == -1) position = EmerLights::Off;
  if (lever == 1) position = EmerLights::On;
  // A centred lever fits both armed states. ArmedNextOn has to survive the poll, or after OFF and
  // one click the next click would go back to OFF and never reach ON.
  if (lever == 0 && position != EmerLights::ArmedNextOn) position = EmerLights::ArmedNextOff;
}

}  // namespace k40::deck
