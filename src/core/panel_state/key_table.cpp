/*
 * Builds the table of sections and keys through which a cockpit is saved as text and restored.
 * Each helper makes a PanelKey that ties a name to a value, usually with a range or test for what
 * is read back and sometimes a follow-up that brings the simulator into line. PanelStateSections
 * gathers the groups: route data passes through the SavedRoute it is given, while most other keys
 * refer straight to shared state. Notes, host flags and WrittenIf conditions are worked out while
 * the table is built, so those parts describe the moment of its making.
 */
#include "core/panel_state/key_table.h"

#include "cdu/cdu.h"
#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "common/config.h"
#include "common/sim_readers.h"
#include "controls/actions/switch_effects.h"
#include "controls/state.h"
#include "controls/state/glareshield_variables.h"
#include "core/cockpit_variables_state.h"
#include "core/state.h"
#include "displays/nd/state.h"
#include "displays/units/state.h"
#include "efb/state.h"
#include "fmc/state.h"
#include "interface/autoflight.h"
#include "interface/flight_controls.h"
#include "interface/glareshield.h"
#include "interface/pedestal.h"
#include "interface/power.h"
#include "platform/variables.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using namespace panel_key;
using Keys = std::vector<PanelKey>;

// Upper limits for values read back; the same height and speed limits serve the CDU keys and the
// MCP windows.
constexpr int kHighestFt = 60000;
constexpr int kFastestKt = 999;
// In hundredths of a megahertz: 11795 is 117.95 MHz.
constexpr int kHighestNavFrequency = 11795;

// The position is formatted here and now, and these keys hold no reference to the flight
// variables, so reading them back cannot move the aircraft.
Keys AircraftKeys() {
  return {
      Note("aircraft", airframe.aircraft_title),         Note("lat", Format("%.6f", flight.plane_pos.lat)),
      Note("lon", Format("%.6f", flight.plane_pos.lon)), Note("alt", Format("%.0f", flight.plane_alt)),
      Note("hdg", Format("%03.0f", flight.plane_hdg)),
  };
}

// kNoLeg is the upper bound and is itself accepted, so an index that points at no leg survives a
// save and a restore.
PanelKey LegIndex(const char* name, int& index) { return Whole(name, index, 0, kNoLeg); }

// A key with many lines, one for each leg in route order; an empty route gives no lines at all.
// Both lambdas refer to the caller's legs and not to a copy.
PanelKey Legs(const char* name, RouteLegs& legs) {
  const auto values = [&legs] {
    PanelKey::Lines lines;
    for (const RouteLeg& leg : legs) lines.push_back(FormatSavedLeg(leg));
    return lines;
  };
  // Takes one line at a time and appends it, never clearing, so the list has to be empty before
  // the first line comes. It can grow to kMostLegs + 1 legs; the line after that is refused, as is
  // an empty one.
  const auto take = [&legs](std::string_view value) {
    if (value.empty() || Count(legs) > kMostLegs) return false;  // one more tells a route too long to restore
    legs.push_back(ParseSavedLeg(value));
    return true;
  };
  return {name, values, take};
}

// Tells whether a number read from a file is a real phase, as a cast alone would let any integer
// through. NoLog is tested by itself, so it need not lie between Restart and EndFlight.
bool IsLogPhase(int number) {
  const auto phase = static_cast<LogPhase>(number);
  return phase == LogPhase::NoLog || (phase >= LogPhase::Restart && phase <= LogPhase::EndFlight);
}

// The route's state, its active leg and the legs themselves go to saved, so restoring these keys
// does not touch the live route. The remaining variables, among them the predictions and the VNAV
// values, are bound directly.
Keys FlightPlanKeys(SavedRoute& saved) {
  return {
      Flag("toc", vnav.toc),
      Latitude("toc_lat", predictions.toc_pos.lat),
      Longitude("toc_lon", predictions.toc_pos.lon),
      Flag("tod", vnav.tod),
      Flag("init_tod", vnav.init_tod),
      Latitude("tod_lat", predictions.tod_pos.lat),
      Longitude("tod_lon", predictions.tod_pos.lon),
      Real("tod_rod", predictions.tod_rod, 0),
      LegIndex("toc_stpos", predictions.toc_stpos),
      LegIndex("tod_stpos", vnav.tod_stpos),
      Whole("fms_fpln_active", saved.state, 0, 4),
      Note("fp_cnt", std::to_string(FpCnt())),
      LegIndex("bod_pos", route.bod_pos),
      LegIndex("stpos", saved.stpos),
      Real("cross_at_elev", vnav.cross_at_elev, 0),
      Latitude("cross_at_lat", vnav.cross_at.lat),
      Longitude("cross_at_lon", vnav.cross_at.lon),
      Real("dist_from_tod_to_bod", vnav.dist_from_tod_to_bod, 0),
      LegIndex("last_tod_pos", vnav.last_tod_pos),
      Real("last_tod_elev", vnav.last_tod_elev, 0),
      Real("dist_from_bod", vnav.dist_from_bod, 0),
      Code("fplog_mode", flight_log.fplog_mode, IsLogPhase),
      Real("fltsecs", flight_log.fltsecs.value, 0),
      Real("clb_burn_per_nm", predictions.clb_burn_per_nm, 1),
      Real("crz_burn_per_nm", predictions.crz_burn_per_nm, 1),
      Real("des_burn_per_nm", predictions.des_burn_per_nm, 1),
      Whole("get_pax_flag", efb_dispatch.get_pax_flag, 0, 2),
      Legs("FPLN", saved.legs),
  };
}

// A code is accepted only if it has a layout of its own; one whose layout equals the empty default
// is refused, which keeps unknown contents off a display unit.
PanelKey Content(const char* name, DuContentCode& content) {
  return Code(name, content, [](int code) { return LayoutOfContent(code) != DuLayout{}; });
}

PanelKey SysPage(const char* name, SynopticPage& page) { return Whole(name, page, 1, 11); }
// The unit is read from config when the lines are asked for, unlike a note, whose text is fixed as
// the table is built.
PanelKey WeightUnit(const char* name) {
  return {name, [] { return PanelKey::Lines{config.WeightUnit}; }, TakeWeightUnit};
}

// The knob is saved as an index into kNdRangesNm, so the last valid position is one less than the
// number of ranges.
PanelKey RangeKnob(const char* name, Side side) { return Whole(name, efis[side].rng_knob, 0, Count(kNdRangesNm) - 1); }

// Saved in miles beside the knob's index. Only the ends of kNdRangesNm are checked, which relies
// on the table running from shortest to longest; a value between two listed ranges passes too.
PanelKey Range(const char* name, Side side) {
  return Real(name, efis[side].rng_nm, 1, kNdRangesNm.front(), kNdRangesNm.back());
}

Keys DisplayUnitKeys() {
  // Has to be a reference: the keys keep referring to these fields after this function has
  // returned, so a local copy would leave them dangling.
  DisplayUnits& units = display_units;
  return {
      Flag("capt_ctr_mode", nd_settings[Side::Capt].ctr_mode),
      Flag("capt_nd_menu", nd_settings[Side::Capt].nd_menu),
      Whole("capt_nd_mode", nd_settings[Side::Capt].nd_mode, 3, 4),
      Whole("dsp_capt_mode_button", efis[Side::Capt].dsp_mode_button, 1, 2),
      Whole("dsp_fo_mode_button", efis[Side::Fo].dsp_mode_button, 1, 2),
      SysPage("du_capt_inb_l_sys_page", units.du_capt_inb_l_sys_page),
      Content("du_capt_inb_mode", units.du_capt_inb_mode),
      SysPage("du_capt_inb_r_sys_page", units.du_capt_inb_r_sys_page),
      Content("du_capt_outb_mode", units.du_capt_outb_mode),
      Range("du_capt_rng_nm", Side::Capt),
      RangeKnob("du_capt_rng_knob", Side::Capt).Into(kRangeKnobs.left),
      SysPage("du_fo_inb_l_sys_page", units.du_fo_inb_l_sys_page),
      Content("du_fo_inb_mode", units.du_fo_inb_mode),
      SysPage("du_fo_inb_r_sys_page", units.du_fo_inb_r_sys_page),
      Content("du_fo_outb_mode", units.du_fo_outb_mode),
      RangeKnob("du_fo_rng_knob", Side::Fo).Into(kRangeKnobs.right),
      Range("du_fo_rng_nm", Side::Fo),
      SysPage("du_lower_l_sys_page", units.du_lower_l_sys_page),
      Content("du_lower_mode", units.du_lower_mode),
      SysPage("du_lower_r_sys_page", units.du_lower_r_sys_page),
      Flag("eicas_eng_button", glareshield.eicas_eng_button),
      Flag("fo_ctr_mode", nd_settings[Side::Fo].ctr_mode),
      Flag("fo_nd_menu", nd_settings[Side::Fo].nd_menu),
      Whole("fo_nd_mode", nd_settings[Side::Fo].nd_mode, 3, 4),
  };
}

// The number is tested with IsCduPage before it is taken, so a file cannot select a page that does
// not exist.
PanelKey Page(const char* name, CduPageId& page) {
  return Code(name, page, [](int number) { return IsCduPage(static_cast<CduPageId>(number)); });
}

// The bounds are the first and last VNAV pages, so the climb page has to keep the lowest number
// and the descent page the highest.
PanelKey VnavPage(const char* name, int& page) { return Whole(name, page, kVnavClimbPage, kVnavDescentPage); }
PanelKey Knots(const char* name, int& speed) { return Whole(name, speed, 0, kFastestKt); }
// Kept to two decimals and limited to the range from 0 to 1.
PanelKey Mach(const char* name, double& mach) { return Real(name, mach, 2, 0, 1); }
PanelKey Feet(const char* name, int& altitude) { return Whole(name, altitude, 0, kHighestFt); }

// The tuning event takes its frequency as binary-coded decimal, so each decimal digit becomes a
// hexadecimal one: 11030 is sent as 0x11030. It reads ilsfreq itself, and so has to run after the
// saved value has been stored.
void TuneSavedIls() { SendKeyEvent(KeyEvent::TuneNav1, static_cast<int>(RebaseDigits(ils_tuning.ilsfreq, 10, 16))); }

// Runway positions and the approach type belong to the route and go to saved; the speeds,
// altitudes and page numbers are bound to live state. The approach type and the flight number are
// left out of the file while they are empty.
Keys CduKeys(SavedRoute& saved) {
  // Accepts every integer, because the runway positions are only stored in saved here and there is
  // no runway list at this point to hold them against.
  const auto any_number = [](int) { return true; };
  return {
      Page("capt_fms_page", cdus[Side::Capt].fms_page),
      VnavPage("capt_fms_vnav_page", cdus[Side::Capt].fms_vnav_page),
      Page("capt_prev_fms_page", cdus[Side::Capt].prev_fms_page),
      Knots("climb_ias", speeds.climb_ias),
      Mach("climb_mach", speeds.climb_mach),
      Whole("cost_index", perf.cost_index, kNoCostIndex, 999),
      Feet("cruise_alt", perf.cruise_alt),
      Knots("cruise_ias", speeds.cruise_ias),
      Mach("cruise_mach", speeds.cruise_mach),
      Knots("descent_ias", speeds.descent_ias),
      Mach("descent_mach", speeds.descent_mach),
      Real("fms_step_size", perf.fms_step_size, 0, kStepSizeRvsm, kHighestFt),
      Feet("fms_step_to_alt", perf.fms_step_to_alt),
      Code("fms_dep_rwy_pos", saved.dep_rwy_pos, any_number),
      Code("fms_dest_rwy_pos", saved.dest_rwy_pos, any_number),
      Text("appr_type", saved.approach_type).WrittenIf(!saved.approach_type.empty()),
      Page("fo_fms_page", cdus[Side::Fo].fms_page),
      VnavPage("fo_fms_vnav_page", cdus[Side::Fo].fms_vnav_page),
      Page("fo_prev_fms_page", cdus[Side::Fo].prev_fms_page),
      Text("fms_fltno", rte_entries.fms_fltno, kLongestFlightNumber).WrittenIf(!rte_entries.fms_fltno.empty()),
      Feet("init_cruise_alt", perf.init_cruise_alt),
      OneOf("ldg_flaps", approach_ref.ldg_flaps, {0, 20, 25, 30}),
      Latitude("lnav_init_lat", lnav.lnav_init.lat),
      Longitude("lnav_init_lon", lnav.lnav_init.lon),
      Flag("lnav_init_mode", lnav.lnav_init_mode),
      Latitude("lnav_join_trk_lat", lnav.lnav_join_trk_pos.lat),
      Longitude("lnav_join_trk_lon", lnav.lnav_join_trk_pos.lon),
      Real("lnav_join_trk", lnav.lnav_join_trk, 0, 0, 360),
      Cut("resv_fuel", perf.resv_fuel),
      OneOf("to_flaps", takeoff_ref.to_flaps, {0, 5, 10, 15, 17, 18, 20}),
      Knots("v1", perf.v1),
      Knots("vr", perf.vr),
      Knots("v2", perf.v2),
      Real("vref", perf.vref, 0, 0, kFastestKt),
      Whole("ilsfreq", ils_tuning.ilsfreq, 0, kHighestNavFrequency).Then(TuneSavedIls),
  };
}

Keys MainKeys(const SavedRoute& saved) {
  // A default Electrical gives the highest start-up counts, the same values that IsLit compares
  // with. A unit saved fully started is therefore lit again without another wait, provided it has
  // power.
  constexpr Electrical kWarmedUp;
  // Decided as the table is built, so saved.stpos has to be filled in before a save. With kNoLeg
  // the six keys of the current segment are left out of the file.
  const bool on_a_leg = saved.stpos != kNoLeg;
  // Another reference that the keys go on using after the return.
  LnavSegment& segment = lnav.segment;
  return {
      Text("ToId", segment.to_id, kLongestLegIdent).WrittenIf(on_a_leg),
      Latitude("to_lat", segment.to.lat).WrittenIf(on_a_leg),
      Longitude("to_lon", segment.to.lon).WrittenIf(on_a_leg),
      Text("FrId", segment.from_id, kLongestLegIdent).WrittenIf(on_a_leg),
      Latitude("fr_lat", segment.from.lat).WrittenIf(on_a_leg),
      Longitude("fr_lon", segment.from.lon).WrittenIf(on_a_leg),
      Flag("irs_left", irs.left.aligned),
      Flag("irs_right", irs.right.aligned),
      Flag("batt_pwr", electrical.batt_pwr),
      Flag("apu_gen_pwr", electrical.apu_gen_pwr),
      Flag("gen_l1_pwr", electrical.gen.left[0].pwr),
      Flag("gen_l2_pwr", electrical.gen.left[1].pwr),
      Flag("gen_r1_pwr", electrical.gen.right[0].pwr),
      Flag("gen_r2_pwr", electrical.gen.right[1].pwr),
      Flag("ram_air_turb", electrical.ram_air_turb),
      Whole("du_lwr_startup_cnt", electrical.du_lwr_startup_cnt, 0, kWarmedUp.du_lwr_startup_cnt),
      Whole("du_cib_startup_cnt", electrical.du_cib_startup_cnt, 0, kWarmedUp.du_cib_startup_cnt),
      Whole("du_pfd_ah_startup_cnt", electrical.du_pfd_ah_startup_cnt, 0, kWarmedUp.du_pfd_ah_startup_cnt),
      Flag("ext_ac_pwr", electrical.ext_ac_pwr),
      Flag("fwd_ext_pwr_avail", electrical.fwd_ext_pwr_avail).Into(kExternalPower),
      WeightUnit("WeightUnit"),
      Whole("cockpit_callout_mode", callouts.cockpit_callout_mode, 0, 17),
      Flag("apu_pwr_avail", apu.apu_pwr_avail),
      Real("apu_rpm", apu.apu_rpm, 1, 0, 120),
      Real("apu_oil_qty", apu.apu_oil_qty, 1),
      Real("apu_oil_press", apu.apu_oil_press, 1),
      Real("apu_oil_temp", apu.apu_oil_temp, 1),
      Real("apu_egt", apu.apu_egt, 1),
  };
}

// Sets the master flag and gives all five named variables the same value, so that the buttons and
// the engaged indications cannot disagree with it.
void EngageAutopilot(bool engaged) {
  autoflight.ap_master = engaged;
  for (const char* name : {kApMasters.left, kApMasters.right, kLeftApButton, kApEngaged.left, kApEngaged.right}) {
    WriteNamed(name, engaged);
  }
}

// The follow-up captures the reference parameter, which stands for the caller's variable and not
// for this call's frame, so it sees the value just restored. The dial gets whole numbers: 250.7 is
// sent as 250.
PanelKey McpWindow(const char* name, double& value, int highest, KeyEvent dial) {
  return Real(name, value, 0, 0, highest).Then([&value, dial] { SendKeyEvent(dial, Truncate(value)); });
}

// The upper bound is the last mode accepted from a file, so a mode numbered after ThrClimbing
// would be refused until the bound moves with it.
PanelKey ThrustMode(const char* name, AtMode& mode) {
  return Whole(name, mode, 0, static_cast<int>(AtMode::ThrClimbing));
}

// LNAV and VNAV are also pressed again, so that the autoflight server takes them up once the route is back.
PanelKey LateralMode(const char* name, LatMode& mode) {
  // The key's name is also the name of the variable that Into writes. Only Lnav leaves a press
  // owed; other modes are just stored and written out.
  return Whole(name, mode, 0, static_cast<int>(LatMode::Fac)).Into(name).Then([&mode] {
    if (mode == LatMode::Lnav) autoflight.lnav_press_owed = true;
  });
}

// The caller names the one mode that leaves a VNAV press owed: VnavPth for the active mode and
// VnavSpd for the armed one. The same variable is looked at again in the follow-up, after the
// restored mode is in it.
PanelKey VerticalMode(const char* name, VertMode& mode, VertMode meaning_vnav) {
  return Whole(name, mode, 0, static_cast<int>(VertMode::GlidePath)).Into(name).Then([&mode, meaning_vnav] {
    if (mode == meaning_vnav) autoflight.vnav_press_owed = true;
  });
}

// The autopilot key is written only while the left autopilot is engaged, and then as true. A file
// without it therefore means that the autopilot was not engaged, and EngageAutopilot is not called
// for it.
Keys McpKeys() {
  return {
      HostFlag(kApMaster, true, EngageAutopilot).WrittenIf(autoflight.ap_engaged.left),
      McpWindow("ap_spdbug", host_ap.ap_spdbug, kFastestKt, KeyEvent::DialSpeed),
      McpWindow("apalt", host_ap.apalt, kHighestFt, KeyEvent::DialAltitude),
      Flag("capt_fd_switch", autoflight.fd_switch.left).Into(kFlightDirectors.left),
      Flag("fo_fd_switch", autoflight.fd_switch.right).Into(kFlightDirectors.right),
      Whole("capt_mcp_clock_mode", glareshield.capt_mcp_clock_mode, 0, 2),
      Whole("annuncement_mode", callouts.annuncement_mode, 0, 15),
      ThrustMode(kAtMode, autoflight.at_mode).Into(kAtMode),
      ThrustMode("at_mode_armed", autoflight.at_mode_armed),
      Flag(kAtArmedLeft, autoflight.at_armed.left).Into(kAtArmedLeft),
      Flag(kAtArmedRight, autoflight.at_armed.right).Into(kAtArmedRight),
      LateralMode(kApLatMode, autoflight.ap_lat_mode),
      LateralMode(kApLatModeArmed, autoflight.ap_lat_mode_armed),
      VerticalMode(kApVertMode, autoflight.ap_vert_mode, VertMode::VnavPth),
      VerticalMode(kApVertModeArmed, autoflight.ap_vert_mode_armed, VertMode::VnavSpd),
  };
}

// A panel state can stop an engine, but not start one.
PanelKey FuelControlSwitch(const char* name, Side engine) {
  // Only positions 1 and 2 are accepted. The engine is captured by value, since the parameter is
  // gone by the time the follow-up runs.
  return Whole(name, engine_controls[engine].thrott, 1, 2).Then([engine] {
    if (engine_controls[engine].thrott != FuelControl::Cutoff) return;
    const bool left = engine == Side::Left;
    // The crank event is a flip, so it is sent only while the starter is engaged; sent otherwise,
    // it would switch the starter on.
    if (IsStarterEngaged(engine)) SendKeyEvent(left ? KeyEvent::FlipCrank1 : KeyEvent::FlipCrank2);
    SendKeyEvent(left ? KeyEvent::FuelShut1 : KeyEvent::FuelShut2);
  });
}

Keys PedestalKeys() {
  // The host's event flips the brake and cannot set it, so MatchHost is given the wanted state
  // together with the variable that shows the present one. A brake that is already set has to stay
  // set.
  const auto set_brake = [](bool set) { MatchHost(set, Token::ParkBrake, KeyEvent::FlipParkBrake); };
  return {
      FuelControlSwitch("eng1_thrott", Side::Left),
      FuelControlSwitch("eng2_thrott", Side::Right),
      HostFlag("parking_brake_pos", ReadFlag(Token::ParkBrake), set_brake),
  };
}

// Adds the switch's own effect to the restored button, so that the light follows as it does when
// the button is used. The effect is looked up from the variable while the table is built.
PanelKey LightButton(const char* name, bool& button) { return Overhead(name, button).Then(SwitchAt(button).effect); }

// The simulator's lamp is what is saved; the switch is put where the lamp then is.
PanelKey HostLight(const char* name, bool& light_switch, Token lamp, KeyEvent flip) {
  // The lamp is read as the table is built, so the saved value is the lamp's state at that moment
  // and not the switch's. The switch is captured by reference because the follow-up writes to it.
  return HostFlag(name, ReadFlag(lamp), [&light_switch, lamp, flip](bool on) {
    light_switch = on;
    // Published after the assignment, or the old position would go out.
    Publish(light_switch);
    MatchHost(on, lamp, flip);
  });
}

// Hangs on the key of the left landing light switch but runs the follow-up for both sides.
void FollowSavedLandingLights() {
  FollowLandingLightSwitch(Side::Left);
  FollowLandingLightSwitch(Side::Right);
}

// Most rows give no range, because Overhead needs only the name and the variable; those written
// with Whole state their limits here. Extra follow-ups are attached where a restored switch also
// has to act on the simulator, as the battery and the lights do.
Keys OverheadKeys() {
  // Shared by the lever's key and the guard's key. Both publish through the lever's variable, so
  // the model is brought up to date whichever of the two is read last.
  const auto publish_lever_and_cover = [] { Publish(lights.emerg_lights_switch); };
  // Only a shorter name for the shared object; the keys bind to its fields and not to this local.
  PerSide<WindowHeat>& heat = ice_protection.window_heat;
  return {
      Overhead("irs_left_knob", irs.left.knob),
      Overhead("irs_right_knob", irs.right.knob),
      Overhead(kBatteryButton, electrical.battery_button).Then(MatchHostBattery),
      Overhead(kApuSwitch, apu.apu_switch),
      Overhead("apu_gen_button", electrical.apu_gen_button),
      Overhead("fwd_ext_pwr_button", electrical.fwd_ext_pwr_button),
      Overhead("gen_l1_button", electrical.gen.left[0].button),
      Overhead("gen_l2_button", electrical.gen.left[1].button),
      Overhead("gen_r1_button", electrical.gen.right[0].button),
      Overhead("gen_r2_button", electrical.gen.right[1].button),
      Overhead("fd_door_power_button", cabin.fd_door_power_button),
      Whole("emerg_lights_switch", lights.emerg_lights_switch, 1, 4).Then(publish_lever_and_cover),
      Flag("emerg_lights_switch_guard", lights.emerg_lights_switch_guard).Then(publish_lever_and_cover),
      Overhead("window_heat_primary_l_side_button", heat.left.primary_side_button),
      Overhead("window_heat_primary_l_fwd_button", heat.left.primary_fwd_button),
      Overhead("window_heat_primary_r_fwd_button", heat.right.primary_fwd_button),
      Overhead("window_heat_primary_r_side_button", heat.right.primary_side_button),
      Overhead("hydr_l_elec_demand_knob", hydraulics.demand.left.knob),
      Overhead("hydr_c1_elec_demand_knob", hydraulics.center_demand.left.knob),
      Overhead("hydr_c2_elec_demand_knob", hydraulics.center_demand.right.knob),
      Overhead("hydr_r_elec_demand_knob", hydraulics.demand.right.knob),
      Overhead("seatbelts_switch", cabin.seatbelts_switch),
      Overhead("fuelpump_l_fwd_button", fuel_system.fwd_pump.left.button),
      Overhead("fuelpump_l_aft_button", fuel_system.aft_pump.left.button),
      Overhead("fuelpump_crosfeed_button", fuel_system.fuelpump_crosfeed_button),
      Overhead("fuelpump_r_fwd_button", fuel_system.fwd_pump.right.button),
      Overhead("fuelpump_r_aft_button", fuel_system.aft_pump.right.button),
      Overhead("fuelpump_l_center_button", fuel_system.center_pump.left.button),
      Overhead("fuelpump_r_center_button", fuel_system.center_pump.right.button),
      Overhead("pack_l_button", air.pack_button.left),
      Overhead("pack_r_button", air.pack_button.right),
      LightButton("beacon_lights_button", lights.beacon_lights_button),
      LightButton("logo_lights_button", lights.logo_lights_button),
      LightButton("wing_lights_button", lights.wing_lights_button),
      HostLight("nav_lights_button", lights.lt_nav_button, Token::NavLightOn, KeyEvent::FlipNavLight),
      HostLight("strobe_lights_button", lights.lt_strobe_switch, Token::StrobeOn, KeyEvent::FlipStrobe),
      HostLight("taxi_lights_button", lights.lt_taxi_switch, Token::TaxiLightOn, KeyEvent::FlipTaxiLight),
      Overhead("window_heat_backup_l_fwd_button", heat.left.backup_fwd_button),
      Overhead("window_heat_backup_r_fwd_button", heat.right.backup_fwd_button),
      Overhead("ife_pass_seats_button", electrical.ife_pass_seats_button),
      Overhead("cabin_util_button", electrical.cabin_util_button),
      Overhead("hydr_l_eng_primary_button", hydraulics.edp.left.button),
      Overhead("hydr_r_eng_primary_button", hydraulics.edp.right.button),
      Overhead("fuel_balance_button", fuel_system.fuel_balance_button),
      Overhead("ovhd_rwy_lights_l_switch", lights.ovhd_rwy_lights_switch.left),
      Overhead("ovhd_rwy_lights_r_switch", lights.ovhd_rwy_lights_switch.right),
      Overhead("ovhd_nose_lights_switch", lights.ovhd_nose_lights_switch),
      Overhead("ovhd_ldg_lights_l_switch", lights.ovhd_ldg_lights_switch.left).Then(FollowSavedLandingLights),
      Overhead("storm_lights_button", lights.storm_lights_button),
      Overhead("humid_button", air.humid_button),
      Overhead("bulk_cargo_heat_button", air.bulk_cargo_heat_button),
      Overhead("equip_cooling_fwd_button", air.equip_cooling_fwd_button),
      Overhead("equip_cooling_aft_button", air.equip_cooling_aft_button),
      Overhead("recirc_fans_upper_button", air.recirc_fans_upper_button),
      Overhead("recirc_fans_lower_button", air.recirc_fans_lower_button),
      Overhead("trim_air_l_button", air.trim_air_button.left),
      Overhead("trim_air_r_button", air.trim_air_button.right),
      Overhead("ventilation_button", air.ventilation_button),
      Overhead("fwd_outflow_valve_button", air.fwd_outflow_valve_button),
      Overhead("aft_outflow_valve_button", air.aft_outflow_valve_button),
      Whole(kTransponderKnob, receivers.transponder_knob, 0, 5).Into(kTransponderKnob),
  };
}

// Text taken from the configuration as the table is built. These keys hold no reference to config,
// so restoring a file does not change the user's settings through them.
Keys InformationKeys() {
  return {
      Note("cargo_doors_anun", "0"),
      Note("EadiMode", std::to_string(config.EadiMode)),
      Note("FlightDirectorType", std::to_string(config.FlightDirectorType)),
      Note("play_announcements", config.PlayAnnouncements ? "1" : "0"),
  };
}

}  // namespace

// The keys keep references to saved, so it has to outlive the returned sections. Before a save it
// must already hold the route, since MainKeys and CduKeys decide from it which keys are written;
// for a restore its legs have to start empty. Build a new table for each save, because the notes
// and host flags keep the values they had when it was made.
std::vector<PanelSection> PanelStateSections(SavedRoute& saved) {
  return {
      {"[FLTSIM]", AircraftKeys()},
      {"[FLTPLN]", FlightPlanKeys(saved)},
      {"[DISPLAY_UNITS]", DisplayUnitKeys()},
      {"[CDU]", CduKeys(saved)},
      {"[MAIN]", MainKeys(saved)},
      {"[MCP]", McpKeys()},
      {"[FORWARD]", {Whole("autobrake_switch", landing_gear.autobrake_switch, -1, 6).Into(kAutoBrakeSwitch)}},
      {"[PEDESTAL]", PedestalKeys()},
      {"[OVERHEAD]", OverheadKeys()},
      {"[ZXCP]", InformationKeys()},
  };
}

}  // namespace k40::deck
