/*
 * Describes the overhead switches as constant rows, grouped into five sections that are handed out
 * as spans. A row holds no position of its own: it refers to the switch's place in the shared
 * state and ties it to a named variable, with a sound, a range, a guard or a second variable where
 * the switch has them. Switches with rules of their own also name functions from overhead.cpp to
 * handle a click, follow a move, give the value to show or poll the cockpit. SwitchAt finds a row
 * by its position, so a position should be listed once.
 */
#include "common/flight_computer_variables.h"
#include "controls/actions/overhead.h"
#include "controls/actions/switch_effects.h"
#include "controls/actions/switches.h"
#include "controls/state.h"
#include "controls/state/overhead_variables.h"
#include "interface/overhead.h"

namespace k40::deck {
namespace {

constexpr ClickCode kSilent = ClickCode::None;
constexpr ClickCode kPush = ClickCode::PushButton;
constexpr ClickCode kTurn = ClickCode::Selector;
constexpr ClickCode kFlick = ClickCode::ToggleSwitch;

// For the three-position selectors. The range is taken from Selector::On, so it follows the
// enumeration; a row that left out top would get the default range instead.
constexpr OverheadSwitch OffAutoOn(Selector& position, const NamedVariable& variable, ClickCode sound = kTurn) {
  return {.position = position, .variable = variable, .sound = sound, .top = static_cast<int>(Selector::On)};
}

// The effect is a plain function pointer without arguments, so a lambda given here cannot capture
// anything. That is why rows for a left and a right switch each write their side into a lambda of
// their own. The effects read the switch's state themselves and rely on it being up to date when
// they are called.
constexpr OverheadSwitch WithEffect(SwitchPosition position, const NamedVariable& variable, ClickCode sound,
                                    void (*effect)()) {
  return {.position = position, .variable = variable, .sound = sound, .effect = effect};
}

// Builds the row of a guarded button that latches: once pressed it stays in until
// ResetLatchedControls releases it. The guard makes no sound in either direction, and the button
// makes none unless the caller names one.
constexpr OverheadSwitch DriveDisconnect(Generator& generator, const NamedVariable& variable,
                                         const NamedVariable& guard_variable, ClickCode sound = kSilent) {
  return {.position = generator.drvdisc_button,
          .variable = variable,
          .sound = sound,
          .guard = {generator.guard_switch, guard_variable, kSilent, kSilent, {}, true},
          .latches = true};
}

// Short rows give just a position and a variable and leave the rest at the defaults. The flight
// computer switch shows 1 for Disconnected and 0 for anything else, the same two values that
// OnPfcDisconnectSwitch writes and PollPfcSwitch compares; showing the enumeration's own value
// could look like a move of the lever. The APU generator and the forward external power each have
// one position with two variables, so both variables must carry the same value. The wipers have
// their own poller because the cockpit's position is copied, not clicked.
constexpr OverheadSwitch kElectrical[] = {
    WithEffect(heading_reference.hdg_ref_switch, kHeadingReferenceButton, kSilent, HighlightHeadingReference),
    WithEffect(irs.left.knob, kIrsSwitches.left, kSilent, [] { StartOrStopIrs(Side::Left); }),
    WithEffect(irs.right.knob, kIrsSwitches.right, kSilent, [] { StartOrStopIrs(Side::Right); }),
    {.position = flight_controls.pfc_switch,
     .variable = kPfcSwitch,
     .guard = {flight_controls.pfc_safety_switch, kPfcSafetySwitch},
     .action = OnPfcDisconnectSwitch,
     .shown = [] { return flight_controls.pfc_switch == PfcSwitch::Disconnected ? 1 : 0; },
     .poll = PollPfcSwitch},
    {electrical.ife_pass_seats_button, kPassengerSeatsButton},
    {electrical.cabin_util_button, kCabinUtilityButton},
    WithEffect(electrical.battery_button, kElectricalBatteryButton, kSilent, MatchHostBattery),
    {.position = apu.apu_switch, .variable = kElectricalApuSwitch, .top = 2, .action = OnApuSelector},
    {.position = electrical.apu_gen_button, .variable = kApuGeneratorButtons.left, .twin = kApuGeneratorButtons.right},
    {.position = electrical.fwd_ext_pwr_button,
     .variable = kForwardExternalPowerButtons.left,
     .twin = kForwardExternalPowerButtons.right},
    {electrical.gen.left[0].button, kGeneratorControlL1Button},
    {electrical.gen.left[1].button, kGeneratorControlL2Button},
    {electrical.gen.right[0].button, kGeneratorControlR1Button},
    {electrical.gen.right[1].button, kGeneratorControlR2Button},
    DriveDisconnect(electrical.gen.left[0], kDriveDisconnectL1Button, kGeneratorL1GuardSwitch),
    DriveDisconnect(electrical.gen.left[1], kDriveDisconnectL2Button, kGeneratorL2GuardSwitch),
    DriveDisconnect(electrical.gen.right[0], kDriveDisconnectR1Button, kGeneratorR1GuardSwitch),
    DriveDisconnect(electrical.gen.right[1], kDriveDisconnectR2Button, kGeneratorR2GuardSwitch, kPush),
    {.position = ice_protection.wiper_switch.left,
     .variable = kWiperSwitches.left,
     .top = 3,
     .effect = HurryWipers,
     .poll = [] { PollWiperSwitch(Side::Left); }},
    {.position = ice_protection.wiper_switch.right,
     .variable = kWiperSwitches.right,
     .top = 3,
     .effect = HurryWipers,
     .poll = [] { PollWiperSwitch(Side::Right); }},
};

// The emergency lights have four states but a lever with three places, so EmerLightsLever
// translates them to -1, 0 and +1 before they are shown. Publishing the state itself would give
// PollEmerLightsSwitch values that it reads differently. The passenger oxygen button and the
// ram-air turbine latch, and ResetLatchedControls is what releases them. The oxygen button also
// needs its own poller, which sets the variable back to 0 after every poll while the state stays
// set.
constexpr OverheadSwitch kHydraulic[] = {
    {cabin.fd_door_power_button, kFdDoorButton, kPush},
    {.position = lights.emerg_lights_switch,
     .variable = kEmergencyLightsSwitch,
     .guard = {lights.emerg_lights_switch_guard, kEmergencyLightsCover},
     .action = OnEmerLightsSwitch,
     .shown = EmerLightsLever,
     .poll = PollEmerLightsSwitch},
    {.position = cabin.pass_oxy1_button,
     .variable = kPassengerOxygenButton,
     .guard = {cabin.passoxy_guard_switch, kPassengerOxygenGuardSwitch},
     .latches = true,
     .poll = PollPassOxygenButton},
    {ice_protection.window_heat.left.backup_fwd_button, kWindowHeatLeftForwardButton, kPush},
    {ice_protection.window_heat.right.backup_fwd_button, kWindowHeatRightForwardButton, kPush},
    {ice_protection.window_heat.left.primary_side_button, kPrimarySideButtons.left, kPush},
    {ice_protection.window_heat.left.primary_fwd_button, kPrimaryForwardButtons.left, kPush},
    {ice_protection.window_heat.right.primary_fwd_button, kPrimaryForwardButtons.right, kPush},
    {ice_protection.window_heat.right.primary_side_button, kPrimarySideButtons.right, kPush},
    {.position = hydraulics.hyd_rat_button,
     .variable = kHydraulicRatButton,
     .sound = kPush,
     .guard = {hydraulics.rat_guard_switch, kRatGuardSwitch},
     .latches = true},
    {hydraulics.edp.left.button, kHydraulicEngineButtons.left, kPush},
    {hydraulics.edp.right.button, kHydraulicEngineButtons.right, kPush},
    OffAutoOn(hydraulics.demand.left.knob, kElecSwitches.left),
    OffAutoOn(hydraulics.center_demand.left.knob, kElecC1Switch),
    OffAutoOn(hydraulics.center_demand.right.knob, kElecC2Switch),
    OffAutoOn(hydraulics.demand.right.knob, kElecSwitches.right),
    OffAutoOn(cabin.seatbelts_switch, kSeatbeltSignSwitch, ClickCode::Sign),
    {lights.storm_lights_button, kStormButton, kPush},
    {lights.oh_text, kOverheadTextButton, kPush},
};

// The lights follow two different rules. For beacon, navigation, logo and wing the switch leads:
// MatchHost sends a key event only if the host's light differs, so a switch turned on while the
// light is already lit sends nothing. For taxi and strobe the host leads: FlipHostLight toggles
// the light and overwrites the switch with the outcome, so with the light already lit the same
// click ends with both off. The nozzle button is a single position shown on two buttons, under a
// guard that is likewise shown twice.
constexpr OverheadSwitch kEnginesAndFuel[] = {
    {fire_protection.cfa_fwd_button, kCfaForwardButton, kPush},
    {fire_protection.cfa_aft_button, kCfaAftButton, kPush},
    {.position = fire_protection.cfa_disch_button,
     .variable = kCfaDischargeButton,
     .guard = {fire_protection.disch_guard_switch, kDischargeGuardSwitch}},
    {.position = engine_controls.left.ecc_button,
     .variable = kEngineControlSwitch.left,
     .sound = kPush,
     .guard = {engine_controls.left.ecc_guard_switch, kEngineControlGuardSwitches.left}},
    {.position = engine_controls.right.ecc_button,
     .variable = kEngineControlSwitch.right,
     .sound = kPush,
     .guard = {engine_controls.right.ecc_guard_switch, kEngineControlGuardSwitches.right}},
    WithEffect(engine_controls.left.start_selector, kEngineStartSwitches.left, kTurn,
               [] { EngageOrReleaseStarter(Side::Left); }),
    WithEffect(engine_controls.right.start_selector, kEngineStartSwitches.right, kTurn,
               [] { EngageOrReleaseStarter(Side::Right); }),
    {.position = fuel_system.nzl_button,
     .variable = kNozzleLeftButton,
     .sound = kPush,
     .twin = kNozzleRightButton,
     .guard = {.open = fuel_system.nzl_guard_switch,
               .variable = kNozzleGuardSwitches.left,
               .twin = kNozzleGuardSwitches.right}},
    {fuel_system.fuel_arm_button, kFuelArmButton, kPush},
    {fuel_system.fwd_pump.left.button, kLeftPumpForwardButton, kPush},
    {fuel_system.aft_pump.left.button, kLeftPumpAftButton, kPush},
    WithEffect(fuel_system.fuelpump_crosfeed_button, kFuelCrossfeedButton, kPush, MoveCrossfeedValve),
    {fuel_system.fwd_pump.right.button, kRightPumpForwardButton, kPush},
    {fuel_system.aft_pump.right.button, kRightPumpAftButton, kPush},
    {fuel_system.center_pump.left.button, kCentrePumpButtons.left, kPush},
    {fuel_system.center_pump.right.button, kCentrePumpButtons.right, kPush},
    {fuel_system.fuel_balance_button, kFuelBalanceButton, kPush},
    OffAutoOn(ice_protection.wing_antice_switch, kWingAntiIceSwitch),
    OffAutoOn(ice_protection.ai_eng_switch.left, kAntiIceEngineSwitches.left),
    OffAutoOn(ice_protection.ai_eng_switch.right, kAntiIceEngineSwitches.right),
    WithEffect(lights.beacon_lights_button, kLightBeaconButton, kPush,
               [] { MatchHost(lights.beacon_lights_button, Token::BeaconOn, KeyEvent::FlipBeacon); }),
    WithEffect(lights.lt_nav_button, kLightNavButton, kPush,
               [] { MatchHost(lights.lt_nav_button, Token::NavLightOn, KeyEvent::FlipNavLight); }),
    WithEffect(lights.logo_lights_button, kLightLogoButton, kPush,
               [] { MatchHost(lights.logo_lights_button, Token::LogoLightOn, KeyEvent::FlipLogoLight); }),
    WithEffect(lights.wing_lights_button, kLightWingButton, kPush,
               [] { MatchHost(lights.wing_lights_button, Token::WingLightOn, KeyEvent::FlipWingLight); }),
    {lights.ovhd_rwy_lights_switch.left, kLightRunwayTurnoffSwitches.left},
    {lights.ovhd_rwy_lights_switch.right, kLightRunwayTurnoffSwitches.right, kFlick},
    WithEffect(lights.lt_taxi_switch, kLightTaxiSwitch, kFlick,
               [] { FlipHostLight(lights.lt_taxi_switch, Token::TaxiLightOn, KeyEvent::FlipTaxiLight); }),
    WithEffect(lights.lt_strobe_switch, kLightStrobeSwitch, kFlick,
               [] { FlipHostLight(lights.lt_strobe_switch, Token::StrobeOn, KeyEvent::FlipStrobe); }),
    {air.humid_button, kHumidifierButton, kPush},
};

// The ranges of the temperature selectors must agree with the target lists in overhead.cpp: top =
// 7 goes with the eight forward cargo targets and top = 6 with the seven cabin targets. A larger
// top would let at() throw, so a new position needs a new target too. The targets are worked out
// only in the effects; setting a position directly leaves the old target in force.
constexpr OverheadSwitch kAir[] = {
    {air.fwdcargo_flow_switch, kForwardCargoFlowSwitch},
    {.position = air.fwdcargo_ac_button, .variable = kForwardCargoAcButton, .top = 7, .effect = SetForwardCargoTarget},
    {air.bulk_cargo_heat_button, kBulkButton, kPush},
    {air.equip_cooling_fwd_button, kEquipmentCoolingForwardButton, kPush},
    {air.equip_cooling_aft_button, kEquipmentCoolingAftButton, kPush},
    {air.recirc_fans_upper_button, kRecirculationUpperButton, kPush},
    {air.recirc_fans_lower_button, kRecirculationLowButton, kPush},
    {.position = air.fltdk_temp_switch,
     .variable = kFlightDeckTemperatureSwitch,
     .top = 6,
     .effect = SetFlightDeckTarget},
    {.position = air.cabin_temp_switch, .variable = kCabinTemperatureSwitch, .top = 6, .effect = SetCabinTarget},
    {air.pack_button.left, kAcLeftPackButton, kPush},
    {air.trim_air_button.left, kTrimAirButtons.left, kPush},
    {air.trim_air_button.right, kTrimAirButtons.right, kPush},
    {air.pack_button.right, kAcRightPackButton, kPush},
    {.position = air.ventilation_button,
     .variable = kAcVentButton,
     .sound = kPush,
     .guard = {air.vent_guard_switch, kVentGuardSwitch, ClickCode::CoverOpen, ClickCode::CoverClose}},
    {air.fwd_outflow_valve_button, kOutflowValveForwardButton, kPush},
    {air.aft_outflow_valve_button, kOutflowValveAftButton, kPush},
};

// These switches are neither polled nor written by PublishOverheadSwitches, so they are kept apart
// from the sections above. Each outer landing light switch drags the other along through
// FollowLandingLightSwitch, which publishes the one that was dragged. A click on the left one
// moves both but sends the host nothing; a click on the right one also sends the key event.
constexpr OverheadSwitch kPanelOnly[] = {
    {electrical.tower_pwr_button, kTowerPowerButton},
    WithEffect(lights.ovhd_ldg_lights_switch.left, kLandingSwitches.left, kFlick,
               [] { FollowLandingLightSwitch(Side::Left); }),
    {lights.ovhd_nose_lights_switch, kLandingNoseSwitch, kFlick},
    WithEffect(lights.ovhd_ldg_lights_switch.right, kLandingSwitches.right, kSilent,
               [] { FollowLandingLightSwitch(Side::Right); }),
};

}  // namespace

// The span points into the constant tables above, which live as long as the program, so a caller
// may keep it. The rows come in the order in which they are listed.
std::span<const OverheadSwitch> OverheadSwitches(OverheadSection section) {
  switch (section) {
    case OverheadSection::Electrical: return kElectrical;
    case OverheadSection::Hydraulic: return kHydraulic;
    case OverheadSection::EnginesAndFuel: return kEnginesAndFuel;
    case OverheadSection::Air: return kAir;
    case OverheadSection::PanelOnly: return kPanelOnly;
  }
  // A section without a case above gives an empty span, and a loop over it does nothing.
  return {};
}

}  // namespace k40::deck
