#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "common/flight_data.h"
#include "common/readings.h"
#include "controls/state.h"
#include "controls/systems/exchange/exchange.h"
#include "interface/air_data.h"
#include "interface/autoflight.h"
#include "interface/cabin.h"
#include "interface/engines.h"
#include "interface/flight_controls.h"
#include "interface/fuel_pumps.h"
#include "interface/glareshield.h"
#include "interface/overhead.h"
#include "interface/pedestal.h"
#include "interface/power.h"
#include "support/simulated_mean.h"
#include "support/start_values.h"
#include "support/units.h"

namespace k40::deck {
namespace {

template <typename Value>
struct Copy {
  NamedVariable variable;
  Value& into;
};

void Take(std::span<const Copy<double>> copies) {
  for (const auto& copy : copies) copy.into = ReadNamed(copy.variable);
}

constexpr Copy<double> kGuidanceAndSurfaces[] = {
    {kIanFacNeedle, autoflight.zx_ian_fac_needle},
    {kIanGpNeedle, autoflight.zx_ian_gp_needle},
    {kFdBank, autoflight.fd_bank},
    {kFdPitch, autoflight.fd_pitch},
    {kShownN1.left, engine_controls.left.n1_calc},
    {kShownN1.right, engine_controls.right.n1_calc},
    {kAileronLeft, flight_controls.aileron.left},
    {kAileronRight, flight_controls.aileron.right},
    {kFlaperonLeft, flight_controls.flaperon.left},
    {kFlaperonRight, flight_controls.flaperon.right},
    {kElevatorLeft, flight_controls.elevator.left},
    {kElevatorRight, flight_controls.elevator.right},
    {kElevatorTrimIndication, flight_controls.elev_trim_ind},
};

constexpr Copy<double> kLimitsAndCabinPressure[] = {
    {kShownTpr.left, engine_controls.left.tpr},
    {kShownTpr.right, engine_controls.right.tpr},
    {kVS, speed_cues.v_s},
    {kVA, speed_cues.v_a},
    {kVMo, speed_cues.v_mo},
    {kCabinAltitude, air.zx_cabin_alt},
    {kCabinDifferentialPressure, air.zx_cabin_dp},
    {kCabinRate, air.zx_cabin_rate},
    {kCabinForwardOutflowValve, air.zx_cabin_fwd_ofv},
    {kCabinAftOutflowValve, air.zx_cabin_aft_ofv},
};

constexpr Copy<double> kResolutionLimits[] = {
    {"tcas_ra_vs_min", tcas_advisory.tcas_ra_vs_min},       {"tcas_ra_vs_max", tcas_advisory.tcas_ra_vs_max},
    {"tcas_ra_fpa_tgt", tcas_advisory.tcas_ra_fpa_tgt},     {"tcas_ra_pitch_min", tcas_advisory.tcas_ra_pitch_min},
    {"tcas_ra_pitch_max", tcas_advisory.tcas_ra_pitch_max},
};

constexpr std::array kSpoilerVariables = {
    kSpoiler1, kSpoiler2, kSpoiler3,  kSpoiler4,  kSpoiler5,  kSpoiler6,  kSpoiler7,
    kSpoiler8, kSpoiler9, kSpoiler10, kSpoiler11, kSpoiler12, kSpoiler13, kSpoiler14,
};
constexpr std::array kBrakeVariables = {kBrakeTemp1, kBrakeTemp2, kBrakeTemp3, kBrakeTemp4,
                                        kBrakeTemp5, kBrakeTemp6, kBrakeTemp7, kBrakeTemp8};

constexpr double kSpoilerStowed = 200;
constexpr double kLowSpeedAlertShare = 0.7;  // of the way from the stall to the minimum manoeuvre speed
// How far ahead the speed trend and its short form look, in seconds of flight.
constexpr SimSeconds kShortTrendAhead(60.0 / kTicksPerSecond);
constexpr SimSeconds kTrendAhead = 10_sim_s;
constexpr double kTrendFollowsPerEighteenth = 0.5;

SimulatedMean smoothed_airspeed_mean(1_sim_s);
double airspeed_history_mean = 0;
[[maybe_unused]] const bool kept = start_values.Keep(smoothed_airspeed_mean, airspeed_history_mean);

}  // namespace

// The trend is the speed's gain over its last second of flight carried ten seconds ahead, so that it points as far at
// every rate of time and on a host of any frame rate.
void CopySmoothedAirspeed() { speed_cues.smoothed_airspeed = ReadNamed(kAirspeedSmooth); }

void PredictAirspeed() {
  CopySmoothedAirspeed();
  // While paused the trend stands as it was.
  if (!sim_clock.TimeMoved()) return;
  const SimSeconds frame = sim_clock.frame.Simulated();
  const double follows = LagShare(kTrendFollowsPerEighteenth, frame);
  const double window_mean = smoothed_airspeed_mean.Add(speed_cues.smoothed_airspeed, frame);
  const double mean = std::lerp(airspeed_history_mean, window_mean, follows);
  const double gain_per_second = (mean - airspeed_history_mean) / frame.value;
  airspeed_history_mean = mean;
  speed_cues.predicted_speed_short = speed_cues.smoothed_airspeed + gain_per_second * kShortTrendAhead.value;
  speed_cues.predicted_speed =
      std::lerp(speed_cues.predicted_speed, mean + gain_per_second * kTrendAhead.value, follows);
}

// The lever's detent is the crew's hand on the aircraft, which the EICAS shows as it moves: once a real second would be
// sixteen seconds of flight at 16x.
void CopyGuidanceAndSurfaces() {
  Take(kGuidanceAndSurfaces);
  flight_controls.flap_lever_index = ReadNamedInt(kFlapsHandleIndex);
  std::ranges::transform(kSpoilerVariables, flight_controls.spoiler.begin(),
                         [](const NamedVariable& variable) { return std::min(ReadNamed(variable), kSpoilerStowed); });
  engine_controls.left.fuel_flow = ReadNamedInt(kEngineFuelFlows.left);
  engine_controls.right.fuel_flow = ReadNamedInt(kEngineFuelFlows.right);
}

void CopyLimitsAndCabinPressure() {
  Take(kLimitsAndCabinPressure);
  speed_cues.low_speed_alert_speed = std::lerp(speed_cues.v_s, speed_cues.v_a, kLowSpeedAlertShare);
}

void CopyBrakeTemperatures() {
  std::ranges::transform(kBrakeVariables, landing_gear.brake_temps.begin(),
                         [](const NamedVariable& brake) { return brake.Read(); });
}

void CopyAutobrakeSelector() { landing_gear.autobrake_switch = static_cast<Autobrake>(ReadNamedInt(kAutoBrakeSwitch)); }

void PublishFuelPumpPressures() {
  for (const Side side : kSides) {
    WriteNamed(kFuelPumpPressures[side].forward, fuel_system.fwd_pump[side].press);
    WriteNamed(kFuelPumpPressures[side].aft, fuel_system.aft_pump[side].press);
    WriteNamed(kFuelPumpPressures[side].centre, fuel_system.center_pump[side].press);
  }
}

// On every frame, as the systems move them by the aircraft's time: a value published once a real second would stand
// for sixteen simulated seconds at 16x.
void PublishSystemValues() {
  WriteNamed(kApuRpm, apu.apu_rpm);
  PublishFuelPumpPressures();
  WriteNamed(kHydraulicPressures.left, hydraulics.sys_press.left);
  WriteNamed(kHydraulicPressureCentre, hydraulics.hydr_c_sys_press);
  WriteNamed(kHydraulicPressures.right, hydraulics.sys_press.right);
}

void ExchangeSystemValues() {
  landing_gear.gear_door_l = ReadNamedInt(kGearDoors.left);
  landing_gear.gear_door_c = ReadNamedInt(kCentreGearDoor);
  landing_gear.gear_door_r = ReadNamedInt(kGearDoors.right);
  flight_controls.flaps_load_relief = ReadNamedInt(kFlapsLoadRelief);
  flight_controls.stab_norm = {ReadNamedInt(kStabiliserL2CutoutSwitch), ReadNamedInt(kStabiliserR2CutoutSwitch)};
  efis[Side::Capt].airdata_att_switch = ReadNamedFlag(kMainAirdataAttSwitches.left);
  efis[Side::Fo].airdata_att_switch = ReadNamedFlag(kMainAirdataAttSwitches.right);
  cabin.fd_door_switch = ReadNamedInt(kFdDoorSwitch);
  receivers.tcp1_nav_ctrl = ReadNamedFlag(kTuningPanelOwnsReceivers);
}

// The jettison and balance buttons are not copied: the poller keeps them, and minds their guards.
void CopyFireAndFuelIndications() {
  fuel_system.fuel_balance_fault = ReadNamedFlag(kLampFbbFault);
  fire_protection.engine_bottle_discharged = {ReadNamedFlag(kEngineBottle1Lamp), ReadNamedFlag(kEngineBottle2Lamp)};
  fire_protection.apu_fire = ReadNamedFlag("FIRE APU");
  fire_protection.apu_bottle_discharged = ReadNamedFlag("BOTTLE DISCH APU");
}

void CopyTcasAndAlertValues() {
  Take(kResolutionLimits);
  tcas_advisory.tcas_advisory_level = ReadNamedInt(kAdvisoryLevel);
  autoflight.zx_mach_status = ReadNamedFlag(kMachStatus);
  autoflight.zx_altitude_alert = ReadNamedInt(kAltitudeAlert);
  autoflight.at_disc = ReadNamedInt(kAtDisc);
  air.zx_oh_ldg_alt_mode = ReadNamedInt(kLandingAltitudeSelector);
}

void CopyGpwsOverrides() {
  callouts.gpws_flap_ovrd = ReadNamedFlag(kGpwsFlapOverride);
  callouts.gpws_gear_ovrd = ReadNamedFlag(kGpwsGearOverride);
  callouts.gpws_terr_ovrd = ReadNamedFlag(kGpwsTerrainOverride);
}

}  // namespace k40::deck
