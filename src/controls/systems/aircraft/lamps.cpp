#include <span>
#include <utility>

#include "common/flight_data.h"
#include "common/readings.h"
#include "controls/state.h"
#include "controls/state/glareshield_variables.h"
#include "controls/state/overhead_variables.h"
#include "controls/systems/aircraft/aircraft.h"
#include "displays/instruments/state.h"
#include "interface/overhead.h"
#include "route/state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kDriveOilN2 = 25;
constexpr double kEnginePumpN2 = 20;
constexpr int kLowDemandPsi = 2000;
constexpr int kLowFuelPressure = 18;
constexpr double kTurbinePressureAboveKt = 80;

// The cabin buses need AC power to come on, and then stay on with their buttons.
bool ife_on = false;
bool cab_util_on = false;
bool turbine_has_turned = false;
[[maybe_unused]] const bool kept = start_values.Keep(ife_on, cab_util_on, turbine_has_turned);

bool Dc() { return electrical.power_level >= kBatteryPower; }
bool Ac() { return electrical.ac_pwr; }
bool IsFirstStart() { return engine_start.eng_start_state == EngineStartState::FirstEngine; }
bool IsStarting() { return IsFirstStart() || engine_start.eng_start_state == EngineStartState::SecondEngine; }
bool IsExternalPowerWaiting() { return electrical.fwd_ext_pwr_avail && !electrical.fwd_ext_pwr_button; }
bool IsWindowUnheated(bool button) { return Dc() && (!button || !Ac() || IsFirstStart()); }
bool IsPressureLow(const FuelPump& pump) { return Ac() && pump.press < kLowFuelPressure; }

bool HasFault(const DemandPump& pump) {
  const bool starved = pump.knob == Selector::On && electrical.power_level < kHeavyLoadPower;
  return Ac() && pump.press < kLowDemandPsi && (pump.knob == Selector::Off || starved);
}

struct Lamp {
  NamedVariable variable;
  bool (*is_lit)();
  bool* state = nullptr;  // for the 2D panel and the crew alerts
};

constexpr Lamp kAirLamps[] = {
    {kLampCargotOff, [] { return Dc() && air.fwdcargo_ac_button == 0; }, &air.cargo_ac_fwd_off_light},
    {"ZX_OH_Annun_BULK_OFF", [] { return Dc() && !air.bulk_cargo_heat_button; }, &air.cargo_heat_bulk_off_light},
    {"ZX_OH_Annun_ECCL_ALTN", [] { return Dc() && !engine_controls.left.ecc_button; }},
    {"ZX_OH_Annun_ECCR_ALTN", [] { return Dc() && !engine_controls.right.ecc_button; }},
    {"ZX_OH_Annun_ECF_OVRD", [] { return Ac() && !air.equip_cooling_fwd_button; }},
    {"ZX_OH_Annun_ECA_OVRD", [] { return Ac() && !air.equip_cooling_aft_button; }},
    {"ZX_OH_Annun_LPAC_OFF", [] { return Ac() && (!air.pack_button.left || IsStarting()); }},
    {"ZX_OH_Annun_RPAC_OFF", [] { return Ac() && (!air.pack_button.right || IsStarting()); }},
    {kLampTalFault, [] { return Ac() && !air.trim_air_button.left; }},
    {kLampTarFault, [] { return Ac() && !air.trim_air_button.right; }},
    {kLampAcventAltn, [] { return Dc() && !air.ventilation_button; }},
    {kLampOvfwdMan, [] { return Dc() && !air.fwd_outflow_valve_button; }},
    {kLampOvaftMan, [] { return Dc() && !air.aft_outflow_valve_button; }},
};

constexpr Lamp kSystemLamps[] = {
    {kLampBatteryIrs, [] { return IsAnyIrsAligned() && electrical.power_level == kBatteryPower; },
     &annunciators.irs_on_bat_light},
    {kLampDiscPfc, [] { return Dc() && flight_controls.pfc_switch == PfcSwitch::Disconnected; },
     &annunciators.pfc_disc_light},
    {kLampOffIfe, [] { return Dc() && !ife_on; }, &annunciators.ife_off_light},
    {kLampOffCabin, [] { return Dc() && !cab_util_on; }, &annunciators.cab_util_off_light},
    {kLampOffBatt, [] { return !electrical.battery_button && electrical.power_level > kBatteryPower; }},
    {kLampOffApul, [] { return Dc() && !electrical.apu_gen_button; }},
    {kLampOffApur, [] { return Dc() && !electrical.apu_gen_button; }},
    {kLampAvailFxpl, IsExternalPowerWaiting},
    {kLampAvailFxpr, IsExternalPowerWaiting},
    {kLampPoxyOn, [] { return Dc() && cabin.pass_oxy1_button; }, &annunciators.pass_oxy_on_light},
    {kLampRatUnlocked, [] { return hydraulics.hyd_rat_button; }},
    {kLampRatPressure, [] { return turbine_has_turned; }},
    {"ZX_OH_Annun_TRUE_IRS", [] { return heading_reference.hdg_ref_switch; }},
    {"ZX_OH_Annun_TP_ONBAT", [] { return electrical.tower_pwr_button; }},
    {kLampFddOff, [] { return Dc() && !cabin.fd_door_power_button; }},
};

// The lamps that each side of the aircraft has.
struct SideLamps {
  std::array<NamedVariable, 2> generator_off;
  std::array<NamedVariable, 2> generator_drive;
  NamedVariable side_window;
  NamedVariable forward_window;
  NamedVariable engine_pump;
  NamedVariable demand_pump;
  NamedVariable centre_demand_pump;
  NamedVariable forward_fuel_pump;
  NamedVariable aft_fuel_pump;
  NamedVariable centre_fuel_pump;
};

constexpr PerSide<SideLamps> kSideLamps{
    {.generator_off = {kLampOffGcl1, kLampOffGcl2},
     .generator_drive = {kLampDriveDdl1, kLampDriveDdl2},
     .side_window = "ZX_OH_Annun_PLS_INOP",
     .forward_window = "ZX_OH_Annun_PLF_INOP",
     .engine_pump = kLampLehFault,
     .demand_pump = kLampLehFault2,
     .centre_demand_pump = "ZX_OH_Annun_LEH_FAULT1",
     .forward_fuel_pump = kLampFfplPressure,
     .aft_fuel_pump = kLampFaplPressure,
     .centre_fuel_pump = kLampFcplPressure},
    {.generator_off = {kLampOffGcr1, kLampOffGcr2},
     .generator_drive = {kLampDriveDdr1, kLampDriveDdr2},
     .side_window = "ZX_OH_Annun_PRS_INOP",
     .forward_window = "ZX_OH_Annun_PRF_INOP",
     .engine_pump = kLampRehFault,
     .demand_pump = "ZX_OH_Annun_REH_FAULT2",
     .centre_demand_pump = kLampRehFault1,
     .forward_fuel_pump = kLampFfprPressure,
     .aft_fuel_pump = kLampFaprPressure,
     .centre_fuel_pump = kLampFcprPressure},
};

void Light(const NamedVariable& variable, bool& state, bool lit) {
  state = lit;
  WriteNamed(variable, lit);
}

void Light(std::span<const Lamp> lamps) {
  for (const Lamp& lamp : lamps) {
    const bool lit = lamp.is_lit();
    if (lamp.state != nullptr) *lamp.state = lit;
    WriteNamed(lamp.variable, lit);
  }
}

void LightGenerators(Side side, const SideLamps& lamps) {
  const bool turning = ReadEngineN2(side) > kDriveOilN2;
  for (int number = 0; number < Count(electrical.gen[side]); ++number) {
    Generator& generator = electrical.gen[side][number];
    Light(lamps.generator_off[number], generator.off_light, Dc() && !generator.pwr);
    Light(lamps.generator_drive[number], generator.drive_light, turning ? generator.drvdisc_button : Dc());
  }
}

void LightWindowHeat(Side side, const SideLamps& lamps) {
  WindowHeat& heat = ice_protection.window_heat[side];
  Light(lamps.side_window, heat.side_inop_light, IsWindowUnheated(heat.primary_side_button));
  Light(lamps.forward_window, heat.fwd_inop_light, IsWindowUnheated(heat.primary_fwd_button));
}

void LightHydraulicPumps(Side side, const SideLamps& lamps) {
  EngineDrivenPump& engine_pump = hydraulics.edp[side];
  const bool pumping = engine_pump.button && ReadEngineN2(side) >= kEnginePumpN2;
  Light(lamps.engine_pump, engine_pump.fault_light, Dc() && !pumping);
  Light(lamps.demand_pump, hydraulics.demand[side].fault_light, HasFault(hydraulics.demand[side]));
  Light(lamps.centre_demand_pump, hydraulics.center_demand[side].fault_light, HasFault(hydraulics.center_demand[side]));
}

void LightFuelPumps(Side side, const SideLamps& lamps) {
  FuelPump& forward = fuel_system.fwd_pump[side];
  FuelPump& aft = fuel_system.aft_pump[side];
  FuelPump& centre = fuel_system.center_pump[side];
  const bool feeds_apu = side == Side::Left && apu.apu_switch != ApuSwitch::Off;
  Light(lamps.forward_fuel_pump, forward.press_light, IsPressureLow(forward));
  Light(lamps.aft_fuel_pump, aft.press_light, IsPressureLow(aft) && !feeds_apu);
  Light(lamps.centre_fuel_pump, centre.press_light, IsPressureLow(centre) && centre.button);
}

void SetMasterCaution(bool lit) {
  if (std::exchange(annunciators.master_caution_lit, lit) == lit) return;
  WriteNamed(kMasterCautionLamp, lit);
  WriteNamed(kMasterCautionLampRight, lit);
}

}  // namespace

void UpdateSystemLamps() {
  ife_on = electrical.ife_pass_seats_button && (ife_on || Ac());
  cab_util_on = electrical.cabin_util_button && (cab_util_on || Ac());
  turbine_has_turned =
      hydraulics.hyd_rat_button && (turbine_has_turned || flight.indicated_airspeed > kTurbinePressureAboveKt);
  Light(kSystemLamps);
  for (const Side side : kSides) {
    LightGenerators(side, kSideLamps[side]);
    LightWindowHeat(side, kSideLamps[side]);
    LightHydraulicPumps(side, kSideLamps[side]);
    LightFuelPumps(side, kSideLamps[side]);
  }
}

void UpdateAirLamps() { Light(kAirLamps); }

// Losing power or stopping the engines does not put the lamps out.
void UpdateMasterCaution() {
  if (crew_alerts.eicas_caution_count() == 0 || annunciators.master_caution_reset) {
    SetMasterCaution(false);
  } else if (Dc() && FasterEngineN2() >= EngineRunningN2()) {
    SetMasterCaution(true);
  }
}

void ResetMcpCautionOnRequest() {
  if (std::exchange(annunciators.mcp_caution_reset_request, false)) WriteNamed(kMasterCautionLamp, 0);
}

void UpdateExecLamps() {
  static constexpr PerSide<NamedVariable> kExecLamps = {"ZX_FMC_EXEC_L_Annun", "ZX_FMC_EXEC_R_Annun"};
  const bool lit = RouteAwaitsExec();
  for (const Side side : kSides) {
    if (ReadNamed(kExecLamps[side]) == (lit ? 0 : 1)) WriteNamed(kExecLamps[side], lit);
  }
}

}  // namespace k40::deck
