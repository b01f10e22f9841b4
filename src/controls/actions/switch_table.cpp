#include "controls/actions/overhead.h"
#include "controls/actions/switch_effects.h"
#include "controls/actions/switches.h"
#include "controls/state.h"

namespace k40::deck {
namespace {

constexpr ClickCode kSilent = ClickCode::None;
constexpr ClickCode kPush = ClickCode::PushButton;
constexpr ClickCode kTurn = ClickCode::Selector;
constexpr ClickCode kFlick = ClickCode::ToggleSwitch;

constexpr OverheadSwitch OffAutoOn(Selector& position, const char* variable, ClickCode sound = kTurn) {
  return {.position = position, .variable = variable, .sound = sound, .top = static_cast<int>(Selector::On)};
}

constexpr OverheadSwitch WithEffect(SwitchPosition position, const char* variable, ClickCode sound, void (*effect)()) {
  return {.position = position, .variable = variable, .sound = sound, .effect = effect};
}

constexpr OverheadSwitch DriveDisconnect(Generator& generator, const char* variable, const char* guard_variable,
                                         ClickCode sound = kSilent) {
  return {.position = generator.drvdisc_button,
          .variable = variable,
          .sound = sound,
          .guard = {generator.guard_switch, guard_variable, kSilent, kSilent, nullptr, true},
          .latches = true};
}

constexpr OverheadSwitch kElectrical[] = {
    WithEffect(heading_reference.hdg_ref_switch, "ZX_OH_HDG_REF_Button", kSilent, HighlightHeadingReference),
    WithEffect(irs.left.knob, "ZX_OH_IRS_LEFT_Switch", kSilent, [] { StartOrStopIrs(Side::Left); }),
    WithEffect(irs.right.knob, "ZX_OH_IRS_RIGHT_Switch", kSilent, [] { StartOrStopIrs(Side::Right); }),
    {.position = flight_controls.pfc_switch,
     .variable = "ZX_OH_PFC_G_Switch",
     .guard = {flight_controls.pfc_safety_switch, "ZX_OH_PFC_Safety_Switch"},
     .action = OnPfcDisconnectSwitch,
     .shown = [] { return flight_controls.pfc_switch == PfcSwitch::Disconnected ? 1 : 0; },
     .poll = PollPfcSwitch},
    {electrical.ife_pass_seats_button, "ZX_OH_PASS_SEATS_Button"},
    {electrical.cabin_util_button, "ZX_OH_CAB_UTIL_Button"},
    WithEffect(electrical.battery_button, "ZX_OH_ELE_BAT_Button", kSilent, MatchHostBattery),
    {.position = apu.apu_switch, .variable = "ZX_OH_ELE_APU_Switch", .top = 2, .action = OnApuSelector},
    {.position = electrical.apu_gen_button,
     .variable = "ZX_OH_APU_GEN_LEFT_Button",
     .twin = "ZX_OH_APU_GEN_RIGHT_Button"},
    {.position = electrical.fwd_ext_pwr_button,
     .variable = "ZX_OH_FWDEXTPWR_LEFT_Button",
     .twin = "ZX_OH_FWDEXTPWR_RIGHT_Button"},
    {electrical.gen.left[0].button, "ZX_OH_GENCTL_L1_Button"},
    {electrical.gen.left[1].button, "ZX_OH_GENCTL_L2_Button"},
    {electrical.gen.right[0].button, "ZX_OH_GENCTL_R1_Button"},
    {electrical.gen.right[1].button, "ZX_OH_GENCTL_R2_Button"},
    DriveDisconnect(electrical.gen.left[0], "ZX_OH_DRVDISC_L1_Button", "ZX_OH_GEN_L1_Guard_Switch"),
    DriveDisconnect(electrical.gen.left[1], "ZX_OH_DRVDISC_L2_Button", "ZX_OH_GEN_L2_Guard_Switch"),
    DriveDisconnect(electrical.gen.right[0], "ZX_OH_DRVDISC_R1_Button", "ZX_OH_GEN_R1_Guard_Switch"),
    DriveDisconnect(electrical.gen.right[1], "ZX_OH_DRVDISC_R2_Button", "ZX_OH_GEN_R2_Guard_Switch", kPush),
    {.position = ice_protection.wiper_switch.left,
     .variable = "ZX_OH_L_WIPER_Switch",
     .top = 3,
     .effect = HurryWipers,
     .poll = [] { PollWiperSwitch(Side::Left); }},
    {.position = ice_protection.wiper_switch.right,
     .variable = "ZX_OH_R_WIPER_Switch",
     .top = 3,
     .effect = HurryWipers,
     .poll = [] { PollWiperSwitch(Side::Right); }},
};

constexpr OverheadSwitch kHydraulic[] = {
    {cabin.fd_door_power_button, "ZX_OH_FD_DOOR_Button", kPush},
    {.position = lights.emerg_lights_switch,
     .variable = "ZX_OH_EMER_LTS_Switch",
     .guard = {lights.emerg_lights_switch_guard, "ZX_OH_EMER_LTS_Safety_Switch"},
     .action = OnEmerLightsSwitch,
     .shown = EmerLightsLever,
     .poll = PollEmerLightsSwitch},
    {.position = cabin.pass_oxy1_button,
     .variable = "ZX_OH_PASS_OXY1_Button",
     .guard = {cabin.passoxy_guard_switch, "ZX_OH_PASSOXY_Guard_Switch"},
     .latches = true,
     .poll = PollPassOxygenButton},
    {ice_protection.window_heat.left.backup_fwd_button, "ZX_OH_WH_LFWD_Button", kPush},
    {ice_protection.window_heat.right.backup_fwd_button, "ZX_OH_WH_RFWD_Button", kPush},
    {ice_protection.window_heat.left.primary_side_button, "ZX_OH_PRMY_L_SIDE_Button", kPush},
    {ice_protection.window_heat.left.primary_fwd_button, "ZX_OH_PRMY_L_FWD_Button", kPush},
    {ice_protection.window_heat.right.primary_fwd_button, "ZX_OH_PRMY_R_FWD_Button", kPush},
    {ice_protection.window_heat.right.primary_side_button, "ZX_OH_PRMY_R_SIDE_Button", kPush},
    {.position = hydraulics.hyd_rat_button,
     .variable = "ZX_OH_HYD_RAT_Button",
     .sound = kPush,
     .guard = {hydraulics.rat_guard_switch, "ZX_OH_RAT_Guard_Switch"},
     .latches = true},
    {hydraulics.edp.left.button, "ZX_OH_HYD_L_ENG_Button", kPush},
    {hydraulics.edp.right.button, "ZX_OH_HYD_R_ENG_Button", kPush},
    OffAutoOn(hydraulics.demand.left.knob, "ZX_OH_ELEC_L_Switch"),
    OffAutoOn(hydraulics.center_demand.left.knob, "ZX_OH_ELEC_C1_Switch"),
    OffAutoOn(hydraulics.center_demand.right.knob, "ZX_OH_ELEC_C2_Switch"),
    OffAutoOn(hydraulics.demand.right.knob, "ZX_OH_ELEC_R_Switch"),
    OffAutoOn(cabin.seatbelts_switch, "ZX_OH_SEATB_SIGN_Switch", ClickCode::Sign),
    {lights.storm_lights_button, "ZX_OH_STORM_Button", kPush},
    {lights.oh_text, "ZX_OH_TEXT", kPush},
};

constexpr OverheadSwitch kEnginesAndFuel[] = {
    {fire_protection.cfa_fwd_button, "ZX_OH_CFA_FWD_Button", kPush},
    {fire_protection.cfa_aft_button, "ZX_OH_CFA_AFT_Button", kPush},
    {.position = fire_protection.cfa_disch_button,
     .variable = "ZX_OH_CFA_DISCH_Button",
     .guard = {fire_protection.disch_guard_switch, "ZX_OH_DISCH_Guard_Switch"}},
    {.position = engine_controls.left.ecc_button,
     .variable = "ZX_OH_ECC_L_Button",
     .sound = kPush,
     .guard = {engine_controls.left.ecc_guard_switch, "ZX_OH_ECC_L_Guard_Switch"}},
    {.position = engine_controls.right.ecc_button,
     .variable = "ZX_OH_ECC_R_Button",
     .sound = kPush,
     .guard = {engine_controls.right.ecc_guard_switch, "ZX_OH_ECC_R_Guard_Switch"}},
    WithEffect(engine_controls.left.start_selector, "ZX_OH_ENG_L_START_Switch", kTurn,
               [] { EngageOrReleaseStarter(Side::Left); }),
    WithEffect(engine_controls.right.start_selector, "ZX_OH_ENG_R_START_Switch", kTurn,
               [] { EngageOrReleaseStarter(Side::Right); }),
    {.position = fuel_system.nzl_button,
     .variable = "ZX_OH_NZL_L_Button",
     .sound = kPush,
     .twin = "ZX_OH_NZL_R_Button",
     .guard = {.open = fuel_system.nzl_guard_switch,
               .variable = "ZX_OH_NZL_L_Guard_Switch",
               .twin = "ZX_OH_NZL_R_Guard_Switch"}},
    {fuel_system.fuel_arm_button, "ZX_OH_FUEL_ARM_Button", kPush},
    {fuel_system.fwd_pump.left.button, "ZX_OH_LPUMP_FWD_Button", kPush},
    {fuel_system.aft_pump.left.button, "ZX_OH_LPUMP_AFT_Button", kPush},
    WithEffect(fuel_system.fuelpump_crosfeed_button, "ZX_OH_FUEL_CROSSFEED_Button", kPush, MoveCrossfeedValve),
    {fuel_system.fwd_pump.right.button, "ZX_OH_RPUMP_FWD_Button", kPush},
    {fuel_system.aft_pump.right.button, "ZX_OH_RPUMP_AFT_Button", kPush},
    {fuel_system.center_pump.left.button, "ZX_OH_CNTRPUMP_L_Button", kPush},
    {fuel_system.center_pump.right.button, "ZX_OH_CNTRPUMP_R_Button", kPush},
    {fuel_system.fuel_balance_button, "ZX_OH_FUEL_BALANCE_Button", kPush},
    OffAutoOn(ice_protection.wing_antice_switch, "ZX_OH_WING_ANTICE_Switch"),
    OffAutoOn(ice_protection.ai_eng_switch.left, "ZX_OH_AI_L_ENG_Switch"),
    OffAutoOn(ice_protection.ai_eng_switch.right, "ZX_OH_AI_R_ENG_Switch"),
    WithEffect(lights.beacon_lights_button, "ZX_OH_LT_BEACON_Button", kPush,
               [] { MatchHost(lights.beacon_lights_button, Token::BeaconOn, KeyEvent::FlipBeacon); }),
    WithEffect(lights.lt_nav_button, "ZX_OH_LT_NAV_Button", kPush,
               [] { MatchHost(lights.lt_nav_button, Token::NavLightOn, KeyEvent::FlipNavLight); }),
    WithEffect(lights.logo_lights_button, "ZX_OH_LT_LOGO_Button", kPush,
               [] { MatchHost(lights.logo_lights_button, Token::LogoLightOn, KeyEvent::FlipLogoLight); }),
    WithEffect(lights.wing_lights_button, "ZX_OH_LT_WING_Button", kPush,
               [] { MatchHost(lights.wing_lights_button, Token::WingLightOn, KeyEvent::FlipWingLight); }),
    {lights.ovhd_rwy_lights_switch.left, "ZX_OH_LT_L_RWYTF_Switch"},
    {lights.ovhd_rwy_lights_switch.right, "ZX_OH_LT_R_RWYTF_Switch", kFlick},
    WithEffect(lights.lt_taxi_switch, "ZX_OH_LT_TAXI_Switch", kFlick,
               [] { FlipHostLight(lights.lt_taxi_switch, Token::TaxiLightOn, KeyEvent::FlipTaxiLight); }),
    WithEffect(lights.lt_strobe_switch, "ZX_OH_LT_STROBE_Switch", kFlick,
               [] { FlipHostLight(lights.lt_strobe_switch, Token::StrobeOn, KeyEvent::FlipStrobe); }),
    {air.humid_button, "ZX_OH_Humid_Button", kPush},
};

constexpr OverheadSwitch kAir[] = {
    {air.fwdcargo_flow_switch, "ZX_OH_FWDCARGO_FLOW_Switch"},
    {.position = air.fwdcargo_ac_button,
     .variable = "ZX_OH_FWDCARGO_AC_Button",
     .top = 7,
     .effect = SetForwardCargoTarget},
    {air.bulk_cargo_heat_button, "ZX_OH_Bulk_Button", kPush},
    {air.equip_cooling_fwd_button, "ZX_OH_EQPCOOL_FWD_Button", kPush},
    {air.equip_cooling_aft_button, "ZX_OH_EQPCOOL_AFT_Button", kPush},
    {air.recirc_fans_upper_button, "ZX_OH_RECIRC_UPP_Button", kPush},
    {air.recirc_fans_lower_button, "ZX_OH_RECIRC_LOW_Button", kPush},
    {.position = air.fltdk_temp_switch, .variable = "ZX_OH_FLTDK_Temp_Switch", .top = 6, .effect = SetFlightDeckTarget},
    {.position = air.cabin_temp_switch, .variable = "ZX_OH_CABIN_Temp_Switch", .top = 6, .effect = SetCabinTarget},
    {air.pack_button.left, "ZX_OH_AC_LPACK_Button", kPush},
    {air.trim_air_button.left, "ZX_OH_TRIMAIR_L_Button", kPush},
    {air.trim_air_button.right, "ZX_OH_TRIMAIR_R_Button", kPush},
    {air.pack_button.right, "ZX_OH_AC_RPACK_Button", kPush},
    {.position = air.ventilation_button,
     .variable = "ZX_OH_AC_VENT_Button",
     .sound = kPush,
     .guard = {air.vent_guard_switch, "ZX_OH_VENT_Guard_Switch", ClickCode::CoverOpen, ClickCode::CoverClose}},
    {air.fwd_outflow_valve_button, "ZX_OH_OV_FWD_Button", kPush},
    {air.aft_outflow_valve_button, "ZX_OH_OV_AFT_Button", kPush},
};

constexpr OverheadSwitch kPanelOnly[] = {
    {electrical.tower_pwr_button, "ZX_OH_TOWER_PWR_Button"},
    WithEffect(lights.ovhd_ldg_lights_switch.left, "ZX_OH_LDG_LEFT_Switch", kFlick,
               [] { FollowLandingLightSwitch(Side::Left); }),
    {lights.ovhd_nose_lights_switch, "ZX_OH_LDG_NSE_Switch", kFlick},
    WithEffect(lights.ovhd_ldg_lights_switch.right, "ZX_OH_LDG_RIGHT_Switch", kSilent,
               [] { FollowLandingLightSwitch(Side::Right); }),
};

}  // namespace

std::span<const OverheadSwitch> OverheadSwitches(OverheadSection section) {
  switch (section) {
    case OverheadSection::Electrical: return kElectrical;
    case OverheadSection::Hydraulic: return kHydraulic;
    case OverheadSection::EnginesAndFuel: return kEnginesAndFuel;
    case OverheadSection::Air: return kAir;
    case OverheadSection::PanelOnly: return kPanelOnly;
  }
  return {};
}

}  // namespace k40::deck
