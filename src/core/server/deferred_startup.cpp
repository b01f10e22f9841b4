#include "core/server/deferred_startup.h"

#include "cdu/navigation_state.h"
#include "controls/state.h"
#include "core/config.h"
#include "core/panel_state.h"
#include "core/remote_viewers.h"
#include "core/sim_readers.h"
#include "core/state.h"
#include "datalink/reminders.h"
#include "datalink/state.h"
#include "efb/fuel_file.h"
#include "fmc/flight_data.h"
#include "fmc/messages.h"
#include "navdata/surface/airport_surface.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "platform/variables.h"
#include "support/files.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr int kStartupAlignmentFrames = 180;
constexpr double kSystemsOnBatteryCharge = 28;

struct SwitchPosition {
  template <typename State>
  SwitchPosition(std::string_view name, State state) : variable(name), position(static_cast<int>(state)) {}

  std::string_view variable;
  int position;
};

void Publish(std::initializer_list<SwitchPosition> switches) {
  for (const SwitchPosition& control : switches) WriteNamed(control.variable, control.position);
}

void PublishElectricalSwitches() {
  Publish({
      {"ZX_OH_ELE_BAT_Button", electrical.battery_button},
      {"ZX_OH_GENCTL_L1_Button", electrical.gen.left[0].button},
      {"ZX_OH_GENCTL_L2_Button", electrical.gen.left[1].button},
      {"ZX_OH_GENCTL_R1_Button", electrical.gen.right[0].button},
      {"ZX_OH_GENCTL_R2_Button", electrical.gen.right[1].button},
      {"ZX_OH_APU_GEN_LEFT_Button", electrical.apu_gen_button},
      {"ZX_OH_APU_GEN_RIGHT_Button", electrical.apu_gen_button},
      {"ZX_OH_PASS_SEATS_Button", electrical.ife_pass_seats_button},
      {"ZX_OH_CAB_UTIL_Button", electrical.cabin_util_button},
      {"ZX_OH_HDG_REF_Button", heading_reference.hdg_ref_switch},
      {"ZX_OH_IRS_LEFT_Switch", irs.left.knob},
      {"ZX_OH_IRS_RIGHT_Switch", irs.right.knob},
  });
}

void PublishEngineAndPumpSwitches() {
  Publish({
      {"ZX_OH_ECC_L_Button", engine_controls.left.ecc_button},
      {"ZX_OH_ECC_R_Button", engine_controls.right.ecc_button},
      {"ZX_OH_ENG_L_START_Switch", engine_controls.left.start_selector},
      {"ZX_OH_ENG_R_START_Switch", engine_controls.right.start_selector},
      {"ZX_OH_HYD_L_ENG_Button", hydraulics.edp.left.button},
      {"ZX_OH_HYD_R_ENG_Button", hydraulics.edp.right.button},
      {"ZX_OH_ELEC_L_Switch", hydraulics.demand.left.knob},
      {"ZX_OH_ELEC_C1_Switch", hydraulics.center_demand.left.knob},
      {"ZX_OH_ELEC_C2_Switch", hydraulics.center_demand.right.knob},
      {"ZX_OH_ELEC_R_Switch", hydraulics.demand.right.knob},
      {"ZX_OH_LPUMP_FWD_Button", fuel_system.fwd_pump.left.button},
      {"ZX_OH_LPUMP_AFT_Button", fuel_system.aft_pump.left.button},
      {"ZX_OH_RPUMP_FWD_Button", fuel_system.fwd_pump.right.button},
      {"ZX_OH_RPUMP_AFT_Button", fuel_system.aft_pump.right.button},
      {"ZX_OH_CNTRPUMP_L_Button", fuel_system.center_pump.left.button},
      {"ZX_OH_CNTRPUMP_R_Button", fuel_system.center_pump.right.button},
  });
}

void PublishAirAndIceSwitches() {
  const PerSide<WindowHeat>& windows = ice_protection.window_heat;
  Publish({
      {"ZX_OH_FWDCARGO_AC_Button", air.fwdcargo_ac_button},
      {"ZX_OH_Bulk_Button", air.bulk_cargo_heat_button},
      {"ZX_OH_EQPCOOL_FWD_Button", air.equip_cooling_fwd_button},
      {"ZX_OH_EQPCOOL_AFT_Button", air.equip_cooling_aft_button},
      {"ZX_OH_RECIRC_UPP_Button", air.recirc_fans_upper_button},
      {"ZX_OH_RECIRC_LOW_Button", air.recirc_fans_lower_button},
      {"ZX_OH_FLTDK_Temp_Switch", air.fltdk_temp_switch},
      {"ZX_OH_CABIN_Temp_Switch", air.cabin_temp_switch},
      {"ZX_OH_AC_LPACK_Button", air.pack_button.left},
      {"ZX_OH_AC_RPACK_Button", air.pack_button.right},
      {"ZX_OH_TRIMAIR_L_Button", air.trim_air_button.left},
      {"ZX_OH_TRIMAIR_R_Button", air.trim_air_button.right},
      {"ZX_OH_OV_FWD_Button", air.fwd_outflow_valve_button},
      {"ZX_OH_OV_AFT_Button", air.aft_outflow_valve_button},
      {"ZX_OH_AC_VENT_Button", air.ventilation_button},
      {"ZX_OH_WH_LFWD_Button", windows.left.backup_fwd_button},
      {"ZX_OH_WH_RFWD_Button", windows.right.backup_fwd_button},
      {"ZX_OH_PRMY_L_SIDE_Button", windows.left.primary_side_button},
      {"ZX_OH_PRMY_L_FWD_Button", windows.left.primary_fwd_button},
      {"ZX_OH_PRMY_R_FWD_Button", windows.right.primary_fwd_button},
      {"ZX_OH_PRMY_R_SIDE_Button", windows.right.primary_side_button},
      {"ZX_OH_WING_ANTICE_Switch", ice_protection.wing_antice_switch},
      {"ZX_OH_AI_L_ENG_Switch", ice_protection.ai_eng_switch.left},
      {"ZX_OH_AI_R_ENG_Switch", ice_protection.ai_eng_switch.right},
  });
}

void PublishFlightDeckSwitches() {
  Publish({
      {"ZX_MCP_L_MFD_L_GREEN", 1},
      {"ZX_MCP_L_MFD_R_GREEN", 0},
      {"ZX_MCP_R_MFD_L_GREEN", 1},
      {"ZX_MCP_R_MFD_R_GREEN", 0},
      {"ZX_MAIN_PFD_MFD_L_Switch", glareshield.pfd_mfd_l_switch_pos},
      {"ZX_OH_STORM_Button", lights.storm_lights_button},
      {"ZX_OH_LT_NAV_Button", lights.lt_nav_button},
      {"ZX_OH_FD_DOOR_Button", cabin.fd_door_power_button},
      {"ZX_OH_SEATB_SIGN_Switch", cabin.seatbelts_switch},
      {"ZX_AFT_FD_DOOR_Switch", 1},
      {"ZX_AFT_OBS_Audio_Switch", 1},
      {"ZX_THQ_Altn_flpas_Switch", 1},
      {"ZX_OH_GND_TEST_Switch", 1},
      {"daytime_lightsplashes", config.daytime_lightsplashes},
      {"dynamic_lighting", config.dynamic_lighting},
  });
}

// The poller takes any difference between a switch's variable and its state for a click, so they must start out equal.
void SetSwitchesToStartPositions() {
  air.recirc_fans_upper_button = true;
  air.recirc_fans_lower_button = true;
  for (const Side side : kSides) {
    engine_controls[side].thrott = IsEngineBurning(side) ? FuelControl::Run : FuelControl::Cutoff;
    if (irs[side].knob) irs[side].align_timer = kStartupAlignmentFrames;
  }
  PublishElectricalSwitches();
  PublishEngineAndPumpSwitches();
  PublishAirAndIceSwitches();
  PublishFlightDeckSwitches();
}

void SetUpPages() {
  if (IsStretchedVariant()) airframe.takeoff_flap_choices = ",5,10,15,17,18,20,";
  ResetCrewReminders();
  reminders.reminder_lat_hemisphere = "N";
  reminders.reminder_lon_hemisphere = "W";
  for (const Side side : kSides) vor_tuning[side].freq = ReadNavFrequency(side);
  airport_surface.magvar = flight.mgvar;
  altn_inhibits = {};
}

void RestorePanelState() {
  const std::string& of_flight = module_state.flight_panel_state_name;
  if (!of_flight.empty() && FileExists(ProductPath("PanelStates\\" + of_flight))) {
    PanelStateLoad(false, of_flight);
  } else if (!config.PanelState.empty()) {
    PanelStateLoad(false, config.PanelState);
  }
}

void PublishAircraftType() {
  if (airframe.aircraft_recognised && HasMorlandEngines()) WriteNamed("ZX_ENG_TYPE_RR", 1);
  Publish({{"zxk40_variant", IsStretchedVariant() ? AircraftVariant() : Variant::Dash8}});
}

void PublishFlightComputerSwitch() {
  Publish({
      {"ZX_OH_PFC_Safety_Switch", flight_controls.pfc_safety_switch},
      {"ZX_OH_PFC_G_Switch", flight_controls.pfc_switch == PfcSwitch::Disconnected},
  });
}

void SwitchBatteryOn() {
  electrical.battery_button = true;
  WriteNamed("ZX_OH_ELE_BAT_Button", 1);
  if (!ReadFlag(Token::BatteryOn) && electrical.battery_charge > 0) SendKeyEvent(KeyEvent::FlipBattery);
  electrical.battery_charge = kSystemsOnBatteryCharge;
}

void PowerUpSystems() {
  if (!electrical.battery_button) SwitchBatteryOn();
  constexpr Electrical kWarmedUp;
  electrical.du_lwr_startup_cnt = kWarmedUp.du_lwr_startup_cnt;
  electrical.du_cib_startup_cnt = kWarmedUp.du_cib_startup_cnt;
  electrical.du_pfd_ah_startup_cnt = kWarmedUp.du_pfd_ah_startup_cnt;
  for (const Side side : kSides) {
    irs[side].align_timer = 0;
    irs[side].aligned = true;
  }
}

void TakeValuesFromCockpit() {
  speed_cues.v_mo = ReadNamed("ZX_V_MO");
  lights.ovhd_ldg_lights_switch.left = Truncate(ReadNamed("ZX_OH_LDG_LEFT_Switch")) != 0;
  lights.ovhd_nose_lights_switch = Truncate(ReadNamed("ZX_OH_LDG_NSE_Switch")) != 0;
  lights.ovhd_ldg_lights_switch.right = Truncate(ReadNamed("ZX_OH_LDG_RIGHT_Switch")) != 0;
}

}  // namespace

void RunDeferredStartup() {
  SetSwitchesToStartPositions();
  SetUpPages();
  if (config.LoadPanelStateonAcLoad) RestorePanelState();
  if (navdata_cycle.navdata_out_of_date) PostFmcMessage(kBothCdus, Message::NavDataOutOfDate, "NAV DATA OUT OF DATE");
  PublishAircraftType();
  PublishFlightComputerSwitch();
  if (config.SystemsOn) PowerUpSystems();
  TakeValuesFromCockpit();
  if (!config.HiFiSnapshotDir.empty()) module_state.weather_addon_dir = config.HiFiSnapshotDir;
  if (config.LoadFuelonAircraftLoad && IsOnGround()) SyncFuelConfigFile(FuelFileSync::LoadIntoTanks);
  OpenRemoteViewers();
  receivers.autotune_request = true;
  module_state.deferred_startup_done = true;
}

}  // namespace k40::deck
