// The lit push buttons of the overhead panel.
#include "common/flight_data.h"
#include "controls/panels/overhead/layers.h"
#include "controls/state.h"
#include "controls/state/overhead_variables.h"
#include "platform/variables.h"

namespace k40::deck::overhead {
namespace {

using namespace artwork;

// Draws the push buttons of the overhead panel and ties a click box to each one's switch position.
// Five tables describe the buttons, and AddButtons gives each table one picture and then its
// boxes, in table order. At each drawing, DrawButton looks up the switch behind a row for its
// guard and twin, and DrawFace works out the two legends from the position and the lamp functions.
// These drawing functions change no switch; a click acts through the position handed to
// AddClickBox.
constexpr double kRatPressureAboveKnots = 80;
constexpr double kPairSpacing = 74;

// What the lamp test does to a lamp. Most light with it; the centre fuel pumps' PRESS lamps do not all.
enum class InLampTest { Lit, LitWhilePushed, Dark };

// One legend with the condition that lights it. The condition is a plain function without
// captures, so it reads shared state each time it is called and the tables can stay constant.
struct ButtonLamp {
  // Left empty, it means there is no lamp, and DrawFace then puts the dull bar in the lower half.
  std::string_view text = {};
  bool (*lit)() = [] { return false; };  // without one, only the lamp test lights it
  Color color = kAmberLight;
  // Lit leaves the test to the common Lamp helper; with the other two values LegendOf decides by
  // itself during the test.
  InLampTest in_test = InLampTest::Lit;
};

struct Button {
  Rect box;  // a wide one holds a pair of buttons that work as one
  // Serves three ends: its value tells whether the button is in, SwitchAt finds the guard and twin
  // by it, and the click box works it.
  SwitchPosition position;
  const char* label;
  std::string_view pushed_legend;  // shows while the button is in, with or without power
  ButtonLamp lamp = {};
  MouseFlags mask = mouse::kEitherClick;
  // Matters only when the switch behind the position has a guard; setting it here does not give a
  // button one.
  Color guard = kClearGuard;
  ButtonLamp upper_lamp = {};  // lights in the upper half while no pushed legend shows
};

// Takes the top left corner, not the centre. The box is larger than the spacing of some
// neighbours: L SIDE at x 647 reaches 733 while L FWD starts at 719, so the order of those rows
// decides who gets a click between.
constexpr Rect At(double x, double y) { return {x, y, 86, 86}; }

// True from battery power upwards. The OFF lamp of the BATTERY button uses a strict comparison
// instead, so it stays dark when the level is no higher than battery power.
bool HasBatteryPower() { return electrical.power_level >= kBatteryPower; }
// Looks at the generator's output, not at its button. A button that is in can therefore have ON
// and OFF lit together while its generator supplies nothing.
bool IsOffLine(const Generator& generator) { return HasBatteryPower() && !generator.pwr; }
bool IsLit(const NamedVariable& variable) { return ReadNamed(variable) != 0; }
// Stands in for a fire signal on the two cargo fire buttons: their red lamps light in this test,
// and otherwise only in the lamp test.
bool IsFireTestRunning() { return fire_protection.fire_test_count > 0; }

// Where boxes overlap, the later row takes the click.
constexpr Button kElectricalButtons[] = {
    {At(121, 685),
     heading_reference.hdg_ref_switch,
     "HDG REF",
     "NORM",
     {"TRUE", [] { return !heading_reference.hdg_ref_switch && HasBatteryPower(); }, kWhiteLight},
     mouse::kLeftClick},
    {At(100, 1084),
     electrical.ife_pass_seats_button,
     "IFE/PASS\nSEATS",
     "ON",
     {"OFF", [] { return annunciators.ife_off_light; }},
     mouse::kLeftClick},
    {At(190, 1084),
     electrical.cabin_util_button,
     "CABIN/\nUTILITY",
     "ON",
     {"OFF", [] { return annunciators.cab_util_off_light; }},
     mouse::kLeftClick},
    {At(285, 1062),
     electrical.battery_button,
     "BATTERY",
     "ON",
     {"OFF", [] { return !electrical.battery_button && electrical.power_level > kBatteryPower; }},
     mouse::kLeftClick},
    {{251, 1185, 172, 86},
     electrical.apu_gen_button,
     "L  APU GEN  R",
     "ON",
     {"OFF", [] { return !electrical.apu_gen_button && HasBatteryPower(); }}},
    {.box = {115, 1275, 172, 86},
     .position = electrical.fwd_ext_pwr_button,
     .label = "L  FWD EXT PWR  R",
     .lamp = {"AVAIL", [] { return !electrical.fwd_ext_pwr_button && electrical.fwd_ext_pwr_avail; }, kGreenLight},
     .upper_lamp = {"ON", [] { return electrical.fwd_ext_pwr_button; }, kWhiteLight}},
    {At(117, 1427), electrical.gen.left[0].button, "", "ON", {"OFF", [] { return IsOffLine(electrical.gen.left[0]); }}},
    {At(220, 1427), electrical.gen.left[1].button, "", "ON", {"OFF", [] { return IsOffLine(electrical.gen.left[1]); }}},
    {At(353, 1427),
     electrical.gen.right[0].button,
     "",
     "ON",
     {"OFF", [] { return IsOffLine(electrical.gen.right[0]); }}},
    {At(458, 1427),
     electrical.gen.right[1].button,
     "",
     "ON",
     {"OFF", [] { return IsOffLine(electrical.gen.right[1]); }}},
    {At(117, 1506),
     electrical.gen.left[0].drvdisc_button,
     "",
     "",
     {"DRIVE", [] { return electrical.gen.left[0].drive_light; }},
     mouse::kEitherClick,
     kRedGuard},
    {At(220, 1506),
     electrical.gen.left[1].drvdisc_button,
     "",
     "",
     {"DRIVE", [] { return electrical.gen.left[1].drive_light; }},
     mouse::kEitherClick,
     kRedGuard},
    {At(353, 1506),
     electrical.gen.right[0].drvdisc_button,
     "",
     "",
     {"DRIVE", [] { return electrical.gen.right[0].drive_light; }},
     mouse::kEitherClick,
     kRedGuard},
    {At(458, 1506),
     electrical.gen.right[1].drvdisc_button,
     "",
     "",
     {"DRIVE", [] { return electrical.gen.right[1].drive_light; }},
     mouse::kEitherClick,
     kRedGuard},
    {At(841, 187), electrical.tower_pwr_button, "", "ON"},
};

// The hyd_rat_button row leaves its pushed legend empty on purpose of its upper lamp, which a
// pushed legend would replace. With the button in, UNLKD lights at once and PRESS joins it above
// 80 knots: at 80 it is still dark, at 81 it is lit.
constexpr Button kCabinAndHydraulicButtons[] = {
    {At(639, 366), cabin.fd_door_power_button, "FD DOOR POWER", "ON", {"OFF", [] { return IsLit(kLampFddOff); }}},
    {At(890, 514), cabin.pass_oxy1_button, "PASS OXYGEN", "", {"ON", [] { return annunciators.pass_oxy_on_light; }}},
    {At(718, 712), ice_protection.window_heat.left.backup_fwd_button, "L FWD", "ON"},
    {At(806, 712), ice_protection.window_heat.right.backup_fwd_button, "R FWD", "ON"},
    {At(647, 864),
     ice_protection.window_heat.left.primary_side_button,
     "L SIDE",
     "ON",
     {"INOP", [] { return ice_protection.window_heat.left.side_inop_light; }}},
    {At(719, 864),
     ice_protection.window_heat.left.primary_fwd_button,
     "L FWD",
     "ON",
     {"INOP", [] { return ice_protection.window_heat.left.fwd_inop_light; }}},
    {At(810, 864),
     ice_protection.window_heat.right.primary_fwd_button,
     "R FWD",
     "ON",
     {"INOP", [] { return ice_protection.window_heat.right.fwd_inop_light; }}},
    {At(886, 864),
     ice_protection.window_heat.right.primary_side_button,
     "R SIDE",
     "ON",
     {"INOP", [] { return ice_protection.window_heat.right.side_inop_light; }}},
    {.box = At(760, 1039),
     .position = hydraulics.hyd_rat_button,
     .label = "",
     .lamp = {"UNLKD", [] { return hydraulics.hyd_rat_button; }},
     .guard = kRedGuard,
     .upper_lamp = {"PRESS",
                    [] { return hydraulics.hyd_rat_button && flight.indicated_airspeed > kRatPressureAboveKnots; },
                    kWhiteLight}},
    {At(599, 1220),
     hydraulics.edp.left.button,
     "L ENG\nPRIMARY",
     "ON",
     {"FAULT", [] { return hydraulics.edp.left.fault_light; }}},
    {At(921, 1216),
     hydraulics.edp.right.button,
     "R ENG\nPRIMARY",
     "ON",
     {"FAULT", [] { return hydraulics.edp.right.fault_light; }}},
};

// The centre pumps light PRESS only while their button is in, unlike the forward and aft pumps,
// whose lamps follow press_light alone. In the lamp test the left one still needs its button in
// and the right one stays dark. VALVE on the nozzle button and FAULT on the ARM button have no
// condition, so only the lamp test lights them. The crossfeed's VALVE lights for as long as its
// valve timer runs, given battery power.
constexpr Button kEngineAndFuelButtons[] = {
    {.box = At(1298, 445),
     .position = fire_protection.cfa_fwd_button,
     .label = "FWD",
     .pushed_legend = "ARMED",
     .lamp = {"FWD", IsFireTestRunning, kRedLight},
     .mask = mouse::kLeftClick,
     .upper_lamp = {"ARMED", IsFireTestRunning, kWhiteLight}},
    {.box = At(1399, 445),
     .position = fire_protection.cfa_aft_button,
     .label = "AFT",
     .pushed_legend = "ARMED",
     .lamp = {"AFT", IsFireTestRunning, kRedLight},
     .mask = mouse::kLeftClick,
     .upper_lamp = {"ARMED", IsFireTestRunning, kWhiteLight}},
    {At(1359, 565),
     fire_protection.cfa_disch_button,
     "",
     "",
     {"DISCH", [] { return fire_protection.cfa_disch_button; }},
     mouse::kEitherClick,
     kRedGuard},
    {At(1115, 743),
     engine_controls.left.ecc_button,
     "",
     "NORM",
     {"ALTN", [] { return !engine_controls.left.ecc_button && HasBatteryPower(); }}},
    {At(1373, 743),
     engine_controls.right.ecc_button,
     "",
     "NORM",
     {"ALTN", [] { return !engine_controls.right.ecc_button && HasBatteryPower(); }}},
    {{1086, 1063, 150, 90}, fuel_system.nzl_button, "L  NOZZLE  R", "ON", {"VALVE"}},
    {{1407, 1063, 150, 90}, fuel_system.fuel_arm_button, "ARM", "ARMED", {"FAULT"}},
    {At(1084, 1221),
     fuel_system.fwd_pump.left.button,
     "L PUMPS\nFWD",
     "ON",
     {"PRESS", [] { return fuel_system.fwd_pump.left.press_light; }}},
    {At(1084, 1304),
     fuel_system.aft_pump.left.button,
     "",
     "ON",
     {"PRESS", [] { return fuel_system.aft_pump.left.press_light; }}},
    {At(1240, 1235),
     fuel_system.fuelpump_crosfeed_button,
     "CROSSFEED",
     kFlowBar,
     {"VALVE", [] { return HasBatteryPower() && fuel_system.fcp_valve_timer.Running(); }}},
    {At(1393, 1221),
     fuel_system.fwd_pump.right.button,
     "R PUMPS\nFWD",
     "ON",
     {"PRESS", [] { return fuel_system.fwd_pump.right.press_light; }}},
    {At(1393, 1304),
     fuel_system.aft_pump.right.button,
     "",
     "ON",
     {"PRESS", [] { return fuel_system.aft_pump.right.press_light; }}},
    {At(1194, 1361),
     fuel_system.center_pump.left.button,
     "",
     "ON",
     {"PRESS", [] { return fuel_system.center_pump.left.button && fuel_system.center_pump.left.press_light; },
      kAmberLight, InLampTest::LitWhilePushed}},
    {At(1280, 1361),
     fuel_system.center_pump.right.button,
     "",
     "ON",
     {"PRESS", [] { return fuel_system.center_pump.right.button && fuel_system.center_pump.right.press_light; },
      kAmberLight, InLampTest::Dark}},
    {At(1238, 1477),
     fuel_system.fuel_balance_button,
     "",
     "ON",
     {"FAULT", [] { return fuel_system.fuel_balance_fault; }}},
};

// None of these has a lamp, so each shows ON while in and the dull bar while out. The empty braces
// in the STORM row are there only to reach the mask that follows the lamp.
constexpr Button kLightButtons[] = {
    {At(812, 1795), lights.storm_lights_button, "STORM", "ON", {}, mouse::kLeftClick},
    {At(1084, 1826), lights.beacon_lights_button, "BEACON", "ON"},
    {At(1160, 1826), lights.lt_nav_button, "NAV", "ON"},
    {At(1227, 1826), lights.logo_lights_button, "LOGO", "ON"},
    {At(1294, 1826), lights.wing_lights_button, "WING", "ON"},
};

// The OFF and OVRD lamps of the packs and equipment cooling need AC power, not just the battery,
// and the button out. Those that call IsLit follow a named lamp variable instead and take no
// account of the button here.
constexpr Button kAirButtons[] = {
    {At(1883, 371), air.humid_button, "HUMID", "ON"},
    {At(1879, 559),
     air.bulk_cargo_heat_button,
     "BULK CARGO\nHEAT",
     "AUTO",
     {"OFF", [] { return air.cargo_heat_bulk_off_light; }}},
    {At(1556, 830),
     air.equip_cooling_fwd_button,
     "FWD",
     "AUTO",
     {"OVRD", [] { return !air.equip_cooling_fwd_button && electrical.ac_pwr; }}},
    {At(1633, 830),
     air.equip_cooling_aft_button,
     "AFT",
     "AUTO",
     {"OVRD", [] { return !air.equip_cooling_aft_button && electrical.ac_pwr; }}},
    {At(1809, 830), air.recirc_fans_upper_button, "UPPER", "ON"},
    {At(1884, 830), air.recirc_fans_lower_button, "LOWER", "ON"},
    {At(1561, 1099),
     air.pack_button.left,
     "L PACK",
     "AUTO",
     {"OFF", [] { return !air.pack_button.left && electrical.ac_pwr; }}},
    {At(1683, 1129), air.trim_air_button.left, "L TRIM\nAIR", "ON", {"FAULT", [] { return IsLit(kLampTalFault); }}},
    {At(1761, 1129), air.trim_air_button.right, "R TRIM\nAIR", "ON", {"FAULT", [] { return IsLit(kLampTarFault); }}},
    {At(1876, 1099),
     air.pack_button.right,
     "R PACK",
     "AUTO",
     {"OFF", [] { return !air.pack_button.right && electrical.ac_pwr; }}},
    {At(1717, 1246), air.ventilation_button, "", "NORM", {"ALTN", [] { return IsLit(kLampAcventAltn); }}},
    {At(1572, 1430), air.fwd_outflow_valve_button, "FWD", "AUTO", {"MAN", [] { return IsLit(kLampOvfwdMan); }}},
    {At(1726, 1430), air.aft_outflow_valve_button, "AFT", "AUTO", {"MAN", [] { return IsLit(kLampOvaftMan); }}},
};

// The order counts, since pictures and click boxes are added group by group. The spans only point
// at the tables above, which last as long as the program.
constexpr std::span<const Button> kButtonGroups[] = {kElectricalButtons, kCabinAndHydraulicButtons,
                                                     kEngineAndFuelButtons, kLightButtons, kAirButtons};

// Turns a lamp into what is shown now. Outside the lamp test each lamp follows its own condition
// through Lamp, and so does an ordinary one during the test.
Legend LegendOf(const ButtonLamp& lamp, bool pushed) {
  if (!lights.ovhd_annun_test_on || lamp.in_test == InLampTest::Lit) return Lamp(lamp.text, lamp.lit(), lamp.color);
  // Reached only in the lamp test, and lit() is not asked: a centre pump lamp marked Dark goes out
  // for the test even if low pressure had it lit before.
  return {lamp.text, lamp.in_test == InLampTest::LitWhilePushed && pushed, lamp.color};
}

void DrawFace(Canvas& canvas, const Button& button, const OverheadSwitch& control, Point centre) {
  const bool pushed = button.position.Get() != 0;
  // An empty pushed legend leaves the upper half to the upper lamp even while the button is in, as
  // on the forward external power button.
  const bool shows_pushed = pushed && !button.pushed_legend.empty();
  const Rect face = Rect::Around(centre, kButtonSize / 2);
  // The pushed legend is marked lit outright, so neither power nor the lamp test affects it.
  const Legend upper = shows_pushed ? Legend{button.pushed_legend, true} : LegendOf(button.upper_lamp, pushed);
  // A button without a lamp shows a dull bar while it is out.
  const Legend lower = button.lamp.text.empty() ? Legend{kFlowBar, !pushed, kPlate} : LegendOf(button.lamp, pushed);
  DrawLitButton(canvas, face, upper, lower, pushed);
  // The first test asks whether the switch has a guard at all, the second whether that guard
  // stands open. The guard is drawn last because it lies over the face.
  if (control.guard.open) DrawGuard(canvas, face, button.guard, control.guard.open.Get() != 0);
}

void DrawButton(Canvas& canvas, const Button& button) {
  // Guard and twin come from the switch's own record and not from the table, so the position in a
  // row must belong to a known overhead switch.
  const OverheadSwitch& control = SwitchAt(button.position);
  const bool is_pair = !control.twin.IsNone();
  // A single button sits left of its box's centre, clear of the neighbour's box that overlaps it on the right.
  const Point centre = is_pair ? button.box.Centre() : button.box.Corner() + Point{37, 43};
  if (is_pair) {
    // Each face lies 37 from the middle of the box: the APU GEN box is centred at x 337 and its
    // faces at 300 and 374. Both are drawn from the one position, so they look the same.
    for (const double way : {-0.5, 0.5}) DrawFace(canvas, button, control, centre + Point{way * kPairSpacing, 0});
  } else {
    DrawFace(canvas, button, control, centre);
  }

  const double guard_room = control.guard.open ? 14 : 0;
  // A label of two lines is lifted by 8 more to keep its lower line off the button. With a guard
  // as well, the label's centre is 44 + 14 + 8 = 66 above the button's.
  const double second_line = std::string_view(button.label).find('\n') != std::string_view::npos ? 8 : 0;
  DrawLettering(canvas, button.label, centre - Point{0, 44 + guard_room + second_line}, 15);
}

}  // namespace

void AddButtons(Gauge& gauge) {
  for (const std::span<const Button> group : kButtonGroups) {
    // The span is copied into the drawing function, because the loop variable is gone by the time
    // the panel is drawn; the table it points at is not.
    AddPicture(gauge, [group](Canvas& canvas) {
      for (const Button& button : group) DrawButton(canvas, button);
    });
    // A pair gets a single box over both faces, so a click on either half works the same position.
    // Adding the boxes in row order is what lets a later row win where two overlap.
    for (const Button& button : group) AddClickBox(gauge, button.box, button.mask, button.position);
  }
}

}  // namespace k40::deck::overhead
