#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "common/flight_data.h"
#include "common/readings.h"
#include "controls/state.h"
#include "controls/systems/exchange/exchange.h"
#include "interface/fuel_pumps.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

template <typename Value>
struct Copy {
  const char* variable;
  Value& into;
};

void Take(std::span<const Copy<double>> copies) {
  for (const auto& copy : copies) copy.into = ReadNamed(copy.variable);
}

constexpr Copy<double> kGuidanceAndSurfaces[] = {
    {"zx_ian_fac_needle", autoflight.zx_ian_fac_needle},
    {"zx_ian_gp_needle", autoflight.zx_ian_gp_needle},
    {"ZX_FD_Bank", autoflight.fd_bank},
    {"ZX_FD_Pitch", autoflight.fd_pitch},
    {"ZX_Eng1_N1_calc", engine_controls.left.n1_calc},
    {"ZX_Eng2_N1_calc", engine_controls.right.n1_calc},
    {"ZX_aileron_left", flight_controls.aileron.left},
    {"ZX_aileron_right", flight_controls.aileron.right},
    {"ZX_flaperon_left", flight_controls.flaperon.left},
    {"ZX_flaperon_right", flight_controls.flaperon.right},
    {"ZX_elevator_left", flight_controls.elevator.left},
    {"ZX_elevator_right", flight_controls.elevator.right},
    {"elev_trim_ind", flight_controls.elev_trim_ind},
};

constexpr Copy<double> kLimitsAndCabinPressure[] = {
    {"ZX_Eng1_TPR", engine_controls.left.tpr},
    {"ZX_Eng2_TPR", engine_controls.right.tpr},
    {"ZX_V_S", speed_cues.v_s},
    {"ZX_V_A", speed_cues.v_a},
    {"ZX_V_MO", speed_cues.v_mo},
    {"zx_cabin_alt", air.zx_cabin_alt},
    {"zx_cabin_dp", air.zx_cabin_dp},
    {"zx_cabin_rate", air.zx_cabin_rate},
    {"zx_cabin_fwd_ofv", air.zx_cabin_fwd_ofv},
    {"zx_cabin_aft_ofv", air.zx_cabin_aft_ofv},
};

constexpr Copy<double> kResolutionLimits[] = {
    {"tcas_ra_vs_min", tcas_advisory.tcas_ra_vs_min},       {"tcas_ra_vs_max", tcas_advisory.tcas_ra_vs_max},
    {"tcas_ra_fpa_tgt", tcas_advisory.tcas_ra_fpa_tgt},     {"tcas_ra_pitch_min", tcas_advisory.tcas_ra_pitch_min},
    {"tcas_ra_pitch_max", tcas_advisory.tcas_ra_pitch_max},
};

constexpr std::array kSpoilerVariables = {
    "ZX_spoiler_1", "ZX_spoiler_2", "ZX_spoiler_3",  "ZX_spoiler_4",  "ZX_spoiler_5",  "ZX_spoiler_6",  "ZX_spoiler_7",
    "ZX_spoiler_8", "ZX_spoiler_9", "ZX_spoiler_10", "ZX_spoiler_11", "ZX_spoiler_12", "ZX_spoiler_13", "ZX_spoiler_14",
};
constexpr std::array kBrakeVariables = {"ZX_Brake_Temp1", "ZX_Brake_Temp2", "ZX_Brake_Temp3", "ZX_Brake_Temp4",
                                        "ZX_Brake_Temp5", "ZX_Brake_Temp6", "ZX_Brake_Temp7", "ZX_Brake_Temp8"};

constexpr double kSpoilerStowed = 200;
constexpr double kLowSpeedAlertShare = 0.7;  // of the way from the stall to the minimum manoeuvre speed
constexpr int kShortTrendFrames = 60;
constexpr int kTrendFrames = 180;

std::array<double, kFrameSlots> smoothed_airspeed_history{};
double airspeed_history_mean = 0;
[[maybe_unused]] const bool kept = start_values.Keep(smoothed_airspeed_history, airspeed_history_mean);

}  // namespace

void PredictAirspeed() {
  auto& history = smoothed_airspeed_history;
  speed_cues.smoothed_airspeed = ReadNamed("airspeed_smooth");
  // The history holds a second of ticks: a frame that passed several slots fills each of them.
  for (int slot = 0; slot < kFrameSlots; ++slot)
    if (SlotPassed(slot)) history.at(slot) = speed_cues.smoothed_airspeed;
  const double mean = std::midpoint(std::reduce(history.begin(), history.end()) / kFrameSlots, airspeed_history_mean);
  const double gain_per_frame = (mean - airspeed_history_mean) / frames.slots_in_frame;
  airspeed_history_mean = mean;
  speed_cues.predicted_speed_short = speed_cues.smoothed_airspeed + gain_per_frame * kShortTrendFrames;
  speed_cues.predicted_speed = std::midpoint(mean + gain_per_frame * kTrendFrames, speed_cues.predicted_speed);
}

void CopyGuidanceAndSurfaces() {
  Take(kGuidanceAndSurfaces);
  std::ranges::transform(kSpoilerVariables, flight_controls.spoiler.begin(),
                         [](const char* variable) { return std::min(ReadNamed(variable), kSpoilerStowed); });
  engine_controls.left.fuel_flow = ReadNamedInt("zx_eng1_fuel_flow");
  engine_controls.right.fuel_flow = ReadNamedInt("zx_eng2_fuel_flow");
}

void CopyLimitsAndCabinPressure() {
  Take(kLimitsAndCabinPressure);
  speed_cues.low_speed_alert_speed = std::lerp(speed_cues.v_s, speed_cues.v_a, kLowSpeedAlertShare);
}

void CopyBrakeTemperatures() { std::ranges::transform(kBrakeVariables, landing_gear.brake_temps.begin(), ReadNamed); }

void CopyAutobrakeSelector() {
  landing_gear.autobrake_switch = static_cast<Autobrake>(ReadNamedInt("auto_brake_switch"));
}

void PublishFuelPumpPressures() {
  for (const Side side : kSides) {
    WriteNamed(kFuelPumpPressures[side].forward, fuel_system.fwd_pump[side].press);
    WriteNamed(kFuelPumpPressures[side].aft, fuel_system.aft_pump[side].press);
    WriteNamed(kFuelPumpPressures[side].centre, fuel_system.center_pump[side].press);
  }
}

void ExchangeSystemValues() {
  WriteNamed("zx_apu_rpm", apu.apu_rpm);
  PublishFuelPumpPressures();
  WriteNamed("zx_hyd_press_l", hydraulics.sys_press.left);
  WriteNamed("zx_hyd_press_c", hydraulics.hydr_c_sys_press);
  WriteNamed("zx_hyd_press_r", hydraulics.sys_press.right);
  landing_gear.gear_door_l = ReadNamedInt("ZX_L_gear_door");
  landing_gear.gear_door_c = ReadNamedInt("ZX_C_gear_door");
  landing_gear.gear_door_r = ReadNamedInt("ZX_R_gear_door");
  flight_controls.flaps_load_relief = ReadNamedInt("ZX_Flaps_Load_Relief");
  flight_controls.stab_norm = {ReadNamedInt("ZX_THQ_Stab_Norm_L2"), ReadNamedInt("ZX_THQ_Stab_Norm_R2")};
  efis[Side::Capt].airdata_att_switch = ReadNamedFlag("ZX_MAIN_AIRDATA_ATT_L_Switch");
  efis[Side::Fo].airdata_att_switch = ReadNamedFlag("ZX_MAIN_AIRDATA_ATT_R_Switch");
  cabin.fd_door_switch = ReadNamedInt("ZX_AFT_FD_DOOR_Switch");
  receivers.tcp1_nav_ctrl = ReadNamedFlag("tcp1_nav_ctrl");
}

// The jettison and balance buttons are not copied: the poller keeps them, and minds their guards.
void CopyFireAndFuelIndications() {
  fuel_system.fuel_balance_fault = ReadNamedFlag("ZX_OH_Annun_FBB_FAULT");
  fire_protection.engine_bottle_discharged = {ReadNamedFlag("ZX_AFT_ENGBTL_1_Annun"),
                                              ReadNamedFlag("ZX_AFT_ENGBTL_2_Annun")};
  fire_protection.apu_fire = ReadNamedFlag("FIRE APU");
  fire_protection.apu_bottle_discharged = ReadNamedFlag("BOTTLE DISCH APU");
}

void CopyTcasAndAlertValues() {
  Take(kResolutionLimits);
  tcas_advisory.tcas_advisory_level = ReadNamedInt("tcas_advisory_level");
  autoflight.zx_mach_status = ReadNamedFlag("zx_mach_status");
  autoflight.zx_altitude_alert = ReadNamedInt("zx_altitude_alert");
  autoflight.at_disc = ReadNamedInt("at_disc");
  air.zx_oh_ldg_alt_mode = ReadNamedInt("zx_oh_ldg_alt_mode");
  flight_controls.flap_lever_index = ReadNamedInt("ZX_Flaps_Handle_Index");
}

void CopyGpwsOverrides() {
  callouts.gpws_flap_ovrd = ReadNamedFlag("ZX_tcp1_FLAP_OVRD");
  callouts.gpws_gear_ovrd = ReadNamedFlag("ZX_tcp1_GEAR_OVRD");
  callouts.gpws_terr_ovrd = ReadNamedFlag("ZX_tcp1_TERR_OVRD");
}

}  // namespace k40::deck
