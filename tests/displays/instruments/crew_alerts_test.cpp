/*
 * Checks how crew alerts are raised, ranked, sounded, shown and withdrawn. Some tests work the
 * controls and the simulator through script steps and wait for the result; others write the state
 * that the alerting reads and call its pass directly, so that they can tell what a single pass
 * does. Two tables, one for each way, feed a sweep that finally compares the texts it covered with
 * the catalogue, so a message added to the catalogue needs a case here too. The sweep runs in one
 * session, where a case may build on what earlier ones left behind.
 */
#include "displays/instruments/crew_alerts.h"

#include <functional>
#include <set>

#include "common/config.h"
#include "common/flight_data.h"
#include "common/messages.h"
#include "controls/state.h"
#include "datalink/state.h"
#include "displays/instruments/alerts/catalogue.h"
#include "displays/instruments/state.h"
#include "displays/nd/state.h"
#include "displays/palette.h"
#include "fixture/flight_deck.h"
#include "fmc/guidance_state.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Steps are parted by semicolons: "NAME VALUE" sets a variable, a lower-case verb starts a script line.
struct PilotCase {
  // Each of these must be seen posted at some time after the raise steps, though not necessarily
  // together.
  std::vector<std::string_view> texts;
  // Empty when the steps of an earlier case have already brought the message about.
  std::string_view raise;
  // Empty with a single text means that the sweep does not wait for its end. Empty with several
  // texts means that they must go away by themselves, as those of the fire test do.
  std::string_view clear;
};

// The order of the rows matters, because the state carries over from one to the next. PACK L
// switches the left pack off and leaves it so; the next row switches the right one off too, which
// gives PACK L + R; its clear steps bring the left one back, which leaves PACK R for the row
// after, whose raise is therefore empty. The doors, window heat, hydraulic and autobrake rows are
// chained in the same way, so a row moved or put between them can break those that follow.
const PilotCase kPilotCases[] = {
    {{"FIRE ENG L", "FIRE ENG R"}, "sim.fire_left 1; sim.fire_right 1", "sim.fire_left 0; sim.fire_right 0"},
    {{"FIRE TEST IN PROG", "FIRE TEST PASS"}, "ZX_OH_FIRE_OHTEST_Button 1; wait 0.5; ZX_OH_FIRE_OHTEST_Button 0", ""},
    {{"CABIN ALTITUDE AUTO", "OUTFLOW VALVE AFT", "OUTFLOW VALVE FWD"},
     "ZX_OH_OV_FWD_Button 0; ZX_OH_OV_AFT_Button 0",
     "ZX_OH_OV_FWD_Button 1; ZX_OH_OV_AFT_Button 1"},
    {{"PACK L"}, "ZX_OH_AC_LPACK_Button 0", ""},
    {{"PACK L + R"}, "ZX_OH_AC_RPACK_Button 0", "ZX_OH_AC_LPACK_Button 1"},
    {{"PACK R"}, "", "ZX_OH_AC_RPACK_Button 1"},
    {{"DOOR AFT CARGO"}, "ZX_CargoDoor_aft 1", "ZX_CargoDoor_aft 0"},
    {{"DOOR BULK CARGO"}, "ZX_CargoDoor_bulk 1", "ZX_CargoDoor_bulk 0"},
    {{"DOOR ENTRY 1L"}, "event DoorPrefix; event PickDoor0", "event DoorPrefix; event PickDoor0"},
    {{"DOOR ENTRY 2L"}, "event DoorPrefix; event PickDoor1", "event DoorPrefix; event PickDoor1"},
    {{"DOOR ENTRY 1R"}, "event DoorPrefix; event PickDoor2", "event DoorPrefix; event PickDoor2"},
    {{"DOOR FWD CARGO"}, "event DoorPrefix; event PickDoor3", "event DoorPrefix; event PickDoor3"},
    {{"DOOR ENTRY 3L"}, "DoorL3 1", "DoorL3 0"},
    {{"DOOR ENTRY 4L"}, "DoorL4 1", "DoorL4 0"},
    {{"DOOR ENTRY 2R"}, "DoorR2 1", "DoorR2 0"},
    {{"DOOR ENTRY 3R"}, "DoorR3 1", "DoorR3 0"},
    {{"DOOR ENTRY 4R"}, "DoorR4 1", "DoorL4 1"},
    {{"DOORS"}, "", "DoorR4 0; DoorL4 0"},
    {{"DOORS MANUAL", "DOORS AUTO"}, "", "DoorL4 1"},
    {{"EQUIP COOLING AFT"}, "DoorL4 0; ZX_OH_EQPCOOL_AFT_Button 0", "ZX_OH_EQPCOOL_AFT_Button 1"},
    {{"EQUIP COOLING FWD"}, "ZX_OH_EQPCOOL_FWD_Button 0", "ZX_OH_EQPCOOL_FWD_Button 1"},
    {{"WINDOW HEAT L FWD"}, "ZX_OH_PRMY_L_FWD_Button 0", "ZX_OH_PRMY_R_FWD_Button 0"},
    {{"WINDOW HEAT"}, "", "ZX_OH_PRMY_L_FWD_Button 1"},
    {{"WINDOW HEAT R FWD"}, "", "ZX_OH_PRMY_R_FWD_Button 1"},
    {{"WINDOW HEAT L SIDE"}, "ZX_OH_PRMY_L_SIDE_Button 0", "ZX_OH_PRMY_L_SIDE_Button 1"},
    {{"WINDOW HEAT R SIDE"}, "ZX_OH_PRMY_R_SIDE_Button 0", "ZX_OH_PRMY_R_SIDE_Button 1"},
    {{"WING ANTI-ICE OFF"}, "ZX_OH_WING_ANTICE_Switch 0", "ZX_OH_WING_ANTICE_Switch 1"},
    {{"ICING ENG"}, "ZX_OH_AI_L_ENG_Switch 0", "ZX_OH_AI_L_ENG_Switch 1"},
    {{"ANTI ICE ON"}, "sim.temperature 20; ZX_OH_AI_R_ENG_Switch 2", "ZX_OH_AI_R_ENG_Switch 1"},
    {{"RECIRC FAN UPR OFF"}, "ZX_OH_RECIRC_UPP_Button 0", "ZX_OH_RECIRC_UPP_Button 1"},
    {{"RECIRC FAN LWR OFF"}, "ZX_OH_RECIRC_LOW_Button 0", "ZX_OH_RECIRC_LOW_Button 1"},
    {{"TRIM AIR L"}, "ZX_OH_TRIMAIR_L_Button 0", "ZX_OH_TRIMAIR_L_Button 1"},
    {{"TRIM AIR R"}, "ZX_OH_TRIMAIR_R_Button 0", "ZX_OH_TRIMAIR_R_Button 1"},
    {{"VENTILATION ALTN"}, "ZX_OH_VENT_Guard_Switch 1; wait 1; ZX_OH_AC_VENT_Button 0", "ZX_OH_AC_VENT_Button 1"},
    {{"CARGO HEAT BULK"}, "ZX_OH_Bulk_Button 0", "ZX_OH_Bulk_Button 1"},
    {{"ENG EEC MODE L"}, "ZX_OH_ECC_L_Guard_Switch 1; wait 1; ZX_OH_ECC_L_Button 0", "ZX_OH_ECC_L_Button 1"},
    {{"ENG EEC MODE R"}, "ZX_OH_ECC_R_Guard_Switch 1; wait 1; ZX_OH_ECC_R_Button 0", "ZX_OH_ECC_R_Button 1"},
    {{"ELEC BATTERY OFF"}, "ZX_OH_ELE_BAT_Button 0", "ZX_OH_ELE_BAT_Button 1"},
    {{"ELEC GEN OFF L1"}, "ZX_OH_GENCTL_L1_Button 0", "ZX_OH_GENCTL_L1_Button 1"},
    {{"ELEC GEN OFF L2"}, "ZX_OH_GENCTL_L2_Button 0", "ZX_OH_GENCTL_L2_Button 1"},
    {{"ELEC GEN OFF R1"}, "ZX_OH_GENCTL_R1_Button 0", "ZX_OH_GENCTL_R1_Button 1"},
    {{"ELEC GEN OFF R2"}, "ZX_OH_GENCTL_R2_Button 0", "ZX_OH_GENCTL_R2_Button 1"},
    {{"ELEC GEN OFF APU L", "ELEC GEN OFF APU R"}, "ZX_OH_APU_GEN_LEFT_Button 0", "ZX_OH_APU_GEN_LEFT_Button 1"},
    {{"ELEC CABIN/UTIL OFF"}, "ZX_OH_CAB_UTIL_Button 0", "ZX_OH_CAB_UTIL_Button 1"},
    {{"ELEC IFE/SEATS OFF"}, "ZX_OH_PASS_SEATS_Button 0", "ZX_OH_PASS_SEATS_Button 1"},
    {{"APU RUNNING"}, "ZX_OH_ELE_APU_Switch 1; wait 3; ZX_OH_ELE_APU_Switch 2", "ZX_OH_ELE_APU_Switch 0"},
    {{"APU COOLDOWN"}, "", "wait 30"},
    {{"FUEL IMBALANCE"}, "sim.fuel_left 20000; sim.fuel_right 21400", "sim.fuel_right 20100"},
    {{"FUEL IN CENTER"},
     "sim.fuel_center 17000; ZX_OH_CNTRPUMP_L_Button 0; ZX_OH_CNTRPUMP_R_Button 0",
     "ZX_OH_CNTRPUMP_L_Button 1"},
    {{"FUEL LOW CENTER", "FUEL PUMP CENTER L"}, "sim.fuel_center 0", "ZX_OH_CNTRPUMP_L_Button 0"},
    {{"FUEL PUMP CENTER R"}, "ZX_OH_CNTRPUMP_R_Button 1", "ZX_OH_CNTRPUMP_L_Button 1"},
    {{"FUEL PUMP CTR L+R"}, "", "ZX_OH_CNTRPUMP_L_Button 0; ZX_OH_CNTRPUMP_R_Button 0"},
    {{"FUEL PUMP L FWD", "FUEL PUMP L AFT", "FUEL PRESS ENG L"},
     "ZX_OH_LPUMP_FWD_Button 0; ZX_OH_LPUMP_AFT_Button 0",
     "ZX_OH_LPUMP_FWD_Button 1; ZX_OH_LPUMP_AFT_Button 1"},
    {{"FUEL PUMP R FWD", "FUEL PUMP R AFT", "FUEL PRESS ENG R"},
     "ZX_OH_RPUMP_FWD_Button 0; ZX_OH_RPUMP_AFT_Button 0",
     "ZX_OH_RPUMP_FWD_Button 1; ZX_OH_RPUMP_AFT_Button 1"},
    {{"FUEL CROSSFEED ON"}, "ZX_OH_FUEL_CROSSFEED_Button 1", "ZX_OH_FUEL_CROSSFEED_Button 0"},
    {{"FUEL BALANCE SYS"}, "ZX_OH_FUEL_BALANCE_Button 1", "ZX_OH_FUEL_BALANCE_Button 0"},
    {{"FUEL QTY LOW", "HYD OVERHEAT C1", "HYD OVERHEAT L", "HYD OVERHEAT PRI L"},
     "sim.fuel_left 1400; ZX_OH_ELEC_L_Switch 2",
     "sim.fuel_left 20000; ZX_OH_ELEC_L_Switch 1"},
    {{"HYD OVERHEAT C2", "HYD OVERHEAT R", "HYD OVERHEAT PRI R"},
     "sim.fuel_right 1400; ZX_OH_ELEC_R_Switch 2",
     "sim.fuel_right 20000; ZX_OH_ELEC_R_Switch 1"},
    {{"HYD PRESS C1"}, "ZX_OH_ELEC_C1_Switch 0", "ZX_OH_ELEC_C1_Switch 1"},
    {{"HYD PRESS C2"}, "ZX_OH_ELEC_C2_Switch 0", "ZX_OH_ELEC_C1_Switch 0"},
    {{"HYD PRESS SYS C"}, "", "ZX_OH_HYD_L_ENG_Button 0; ZX_OH_ELEC_L_Switch 0"},
    {{"HYD PRESS SYS L+C"}, "", "ZX_OH_HYD_R_ENG_Button 0; ZX_OH_ELEC_R_Switch 0"},
    {{"HYD PRESS SYS L+C+R"}, "", "ZX_OH_ELEC_L_Switch 1"},
    {{"HYD PRESS SYS C+R"}, "", "ZX_OH_ELEC_C1_Switch 1; ZX_OH_ELEC_C2_Switch 1"},
    {{"HYD PRESS SYS R"}, "", "ZX_OH_ELEC_L_Switch 0"},
    {{"HYD PRESS SYS L+R", "HYD PRESS PRI R", "HYD PRESS DEM R"},
     "",
     "ZX_OH_HYD_R_ENG_Button 1; ZX_OH_ELEC_R_Switch 1"},
    {{"HYD PRESS SYS L", "HYD PRESS PRI L", "HYD PRESS DEM L"}, "", "ZX_OH_HYD_L_ENG_Button 1; ZX_OH_ELEC_L_Switch 1"},
    {{"RAT UNLOCKED"}, "ZX_OH_RAT_Guard_Switch 1; wait 1; ZX_OH_HYD_RAT_Button 1", "ZX_OH_CCR_L_Button 1"},
    {{"PASS OXYGEN ON"}, "ZX_OH_PASSOXY_Guard_Switch 1; wait 1; ZX_OH_PASS_OXY1_Button 1", "ZX_OH_CCR_L_Button 1"},
    {{"SEATBELTS ON"}, "ZX_OH_SEATB_SIGN_Switch 2", "ZX_OH_SEATB_SIGN_Switch 1"},
    {{"FD DOOR LOCK FAIL"}, "ZX_OH_FD_DOOR_Button 0", "ZX_OH_FD_DOOR_Button 1"},
    {{"FD DOOR OPEN"}, "ZX_AFT_FD_DOOR_Switch 0", "ZX_AFT_FD_DOOR_Switch 1"},
    {{"STABILIZER L2"}, "ZX_THQ_Stab_Norm_L2 1", "ZX_THQ_Stab_Norm_R2 1"},
    {{"STABILIZER CUTOUT"}, "", "ZX_THQ_Stab_Norm_L2 0"},
    {{"STABILIZER R2"}, "", "ZX_THQ_Stab_Norm_R2 0"},
    {{"ALTN ATTITUDE CAPT"}, "ZX_MAIN_AIRDATA_ATT_L_Switch 1", "ZX_MAIN_AIRDATA_ATT_R_Switch 1"},
    {{"SGL SOURCE ATTITUDE"}, "", "ZX_MAIN_AIRDATA_ATT_L_Switch 0"},
    {{"ALTN ATTITUDE F/O"}, "", "ZX_MAIN_AIRDATA_ATT_R_Switch 0"},
    {{"TCAS OFF"}, "ZX_AFT_Transponder_Knob 2", "ZX_AFT_Transponder_Knob 3"},
    {{"AUTOBRAKE RTO"}, "auto_brake_switch -1", "auto_brake_switch 0"},
    {{"SPEEDBRAKE ARMED"}, "event SpeedbrakeArm", "event SpeedbrakeDisarm"},
    {{"CONFIG FLAPS", "CONFIG PARKING BRAKE", "CONFIG DOORS"},
     "DoorL3 1; event THROTTLE_SET 11000",
     "event THROTTLE_SET 0"},
    {{"CONFIG SPOILERS"},
     "DoorL3 0; event THROTTLE_SET 11000; wait 8; event SpeedbrakeOut",
     "event SpeedbrakeIn; event THROTTLE_SET 0"},
    {{"PARKING BRAKE SET"}, "", "sim.parking_brake 0"},
    {{"NAV INERTIAL SYS", "FLIGHT CONTROL MODE", "PRI FLIGHT COMPUTERS"},
     "ZX_OH_IRS_LEFT_Switch 0; ZX_OH_IRS_RIGHT_Switch 0",
     "ZX_OH_IRS_LEFT_Switch 1"},
    {{"IRU ALIGN MODE L", "IRU ALIGN MODE R", "INERTIAL ALIGN MODE"},
     "ZX_OH_IRS_LEFT_Switch 0; wait 1; ZX_OH_IRS_LEFT_Switch 1; ZX_OH_IRS_RIGHT_Switch 1",
     ""},
    {{"ENG SHUTDOWN R"}, "event FuelShut2", "sim.engine_right 1"},
    {{"ENG SHUTDOWN L"}, "event FuelShut1", "event FuelShut2"},
    {{"ENG SHUTDOWN", "ELEC AC BUS L1", "ELEC AC BUS L2", "ELEC AC BUS R1", "ELEC AC BUS R2", "MAIN BATTERY DISCH",
      "FUEL PRESS ENG L+R"},
     "",
     "sim.engine_left 1; sim.engine_right 1"},
    {{"FLIGHT CONTROLS", "AUTO SPEEDBRAKE", "FLAPS PRIMARY FAIL", "SLATS PRIMARY FAIL", "SPOILER PAIRS"},
     "sim.altitude 8000; sim.airspeed 250; ZX_OH_ELEC_C1_Switch 0; ZX_OH_ELEC_C2_Switch 0",
     "ZX_OH_ELEC_C1_Switch 1; ZX_OH_ELEC_C2_Switch 1"},
    {{"AUTOBRAKE"}, "auto_brake_switch 1", "auto_brake_switch 2"},
    {{"AUTOBRAKE 1"}, "", "auto_brake_switch 3"},
    {{"AUTOBRAKE 2"}, "", "auto_brake_switch 4"},
    {{"AUTOBRAKE 3"}, "", "auto_brake_switch 5"},
    {{"AUTOBRAKE 4"}, "", "auto_brake_switch 6"},
    {{"AUTOBRAKE MAX"}, "", "auto_brake_switch 0"},
    {{"OVERSPEED"}, "sim.airspeed 400", "sim.airspeed 250"},
    {{"AIRSPEED LOW"}, "sim.airspeed 110", "sim.airspeed 250"},
    {{"SPEEDBRAKES EXTENDED"},
     "sim.radio_altitude 600; event THROTTLE_SET 4000; event SpeedbrakeOut",
     "event SpeedbrakeIn"},
};

// What another computer reports, or takes a whole flight to come about, is put where the alerting reads it.
struct ReportedCase {
  std::string_view text;
  // Called with true and then with false, so it must set whatever the message depends on both
  // times, and the false state is what the next case starts from.
  void (*put)(bool raised);
};

// Where a message has a limit, the two values lie close on either side of it: 27.9 and 28.1 for
// the battery, 5.1 and 4.9 for the brake, 300 and 299 seconds for the step climb. The sweep thus
// checks the limit itself and not merely that the message exists.
const ReportedCase kReportedCases[] = {
    {"AUTOPILOT DISC", [](bool on) { autoflight.ap_disconnect_warning = on; }},
    {"AUTOPILOT", [](bool on) { autoflight.ap_envelope_prot = on; }},
    {"AUTOTHROTTLE DISC", [](bool on) { autoflight.at_disc = on; }},
    {"ALTITUDE ALERT", [](bool on) { autoflight.zx_altitude_alert = on; }},
    {"FIRE APU", [](bool on) { fire_protection.apu_fire = on; }},
    {"BOTTLE 1 DISCH", [](bool on) { fire_protection.engine_bottle_discharged.left = on; }},
    {"BOTTLE 2 DISCH", [](bool on) { fire_protection.engine_bottle_discharged.right = on; }},
    {"BOTTLE DISCH APU", [](bool on) { fire_protection.apu_bottle_discharged = on; }},
    {"CABIN ALTITUDE", [](bool on) { air.zx_cabin_alt = 10000, flight.radio_altitude = on ? 5001 : 4999; }},
    {"TERRAIN", [](bool on) { terrain_awareness.terrain_alert_state = TerrainAlertState{on ? 3 : 0}; }},
    {"MAIN BATTERY LOW", [](bool on) { electrical.battery_charge = on ? 27.9 : 28.1; }},
    {"EMER LIGHTS", [](bool on) { lights.emerg_lights_switch = on ? EmerLights::Off : EmerLights::ArmedNextOn; }},
    {"CARGO A/C FWD", [](bool on) { air.cargo_ac_fwd_off_light = on; }},
    {"BRAKE TEMP", [](bool on) { landing_gear.brake_temps[7] = on ? 5.1 : 4.9; }},
    {"VNAV STEP CLIMB",
     [](bool on) {
       // A fresh timer each time, or the 299 seconds of the false state would come on top of the
       // 300 already run.
       phase_flags.step_climb_timer.emplace();
       phase_flags.step_climb_timer->Run(SimSeconds(on ? 300 : 299));
     }},
    {"LANDING ALTITUDE", [](bool on) { route.fms_fpln_active = on ? RouteState::Entered : RouteState::Active; }},
    {"FMC MESSAGE",
     [](bool on) {
       // The flag serves as the length of the list: true gives one blank message on the second
       // side and false gives none, while the first side stays empty.
       message_queues.fms_messages = {{}, std::vector<FmcMessage>(on)};
     }},
    {"COMM",
     [](bool on) { datalink.datalink_messages.assign(1, {}), datalink.datalink_messages[0].acknowledged = !on; }},
    {"CONFIG STABILIZER", [](bool on) { flight_controls.elev_trim_ind = on ? 9.1 : 9.0; }},
    {"CONFIG GEAR",
     [](bool on) {
       // The phase and the flaps are the same in both states, so the one leg short of 16383
       // decides. The other two legs stay at the full figure, which shows that a single leg is
       // enough.
       phase_flags.config_gear_phase = ClimbOutPhase::ClimbedOut;
       gear_and_flaps.te_flaps_angle = 53;  // flaps 25
       gear_and_flaps.gear_legs = {16383, on ? 15000.0 : 16383, 16383};
     }},
    {"FMC INTERCEPT HDG",
     [](bool on) {
       // The angles lie on both sides of north. From the course of 340 to a bearing of 10 is 30
       // degrees, and to a bearing of 9 it is 29; a plain subtraction would give -330 and -331.
       autoflight.ap_lat_mode_armed = LatMode::Lnav;
       flight.plane_hdg = 350;
       lnav.active_leg_course = 340;
       lnav.bearing_to_active_wpt = on ? 10 : 9;
     }},
};

class CrewAlerting : public FlightDeck {
 protected:
  // Runs the steps in order. Empty parts are skipped, so an empty string does nothing and a
  // trailing semicolon is harmless.
  void Perform(std::string_view steps) {
    for (const std::string_view part : Split(steps, ';')) {
      const std::string step(Trim(part));
      // Anything that does not begin with one of the two verbs is taken for a variable:
      // "sim.fire_left 1" runs as "set sim.fire_left 1", while "wait 0.5" runs as it stands.
      // Another verb would have to be added here before a table could use it.
      if (!step.empty()) Run(step.starts_with("wait") || step.starts_with("event") ? step : "set " + step);
    }
  }

  // Enough passes to work off whatever is due, with all else standing still.
  static void Settle() {
    // A pass posts one new message and drops one ended message at most, so a single call could
    // leave others waiting. No frame is run in between, so values that a test wrote into the state
    // are not replaced from the simulator.
    for (int pass = 0; pass < 40; ++pass) EvaluateEicasAlerts();
  }

  // Keeps the order of the list, on which the comparisons with ElementsAre rely.
  static std::vector<std::string> Texts(const std::vector<EicasMessage>& list) {
    std::vector<std::string> texts;
    for (const EicasMessage& message : list) texts.push_back(message.text);
    return texts;
  }
};

TEST_F(CrewAlerting, EveryMessageCanBeRaisedAndCleared) {
  // Started once for the whole sweep, since the rows depend on one another.
  Start();
  std::set<std::string_view> covered;
  for (const auto& [texts, raise, clear] : kPilotCases) {
    // A copy to strike texts off from, as the row itself is needed again for the clearing.
    std::set<std::string_view> awaited(texts.begin(), texts.end());
    covered.insert(texts.begin(), texts.end());
    Perform(raise);
    // Every poll strikes off what is posted at that moment and then asks whether anything is left.
    // A message that has gone again before the last one comes still counts, which a test for all
    // of them at once would miss.
    WaitUntil([&] { return std::erase_if(awaited, IsEicasPosted), awaited.empty(); }, 90);
    // Whatever remains was never seen, and the failure lists it by name.
    EXPECT_THAT(awaited, IsEmpty()) << "not raised";
    if (clear.empty() && texts.size() == 1) continue;  // the next case takes it over
    Perform(clear);
    // All the row's texts must be gone at the same moment, unlike the raising, where they may come
    // one by one.
    EXPECT_TRUE(WaitUntil([&texts = texts] { return std::ranges::none_of(texts, IsEicasPosted); }, 40)) << texts[0];
  }

  // The last rows leave the aircraft at altitude 8000 and speed 250, so it is first put back on
  // the ground at rest. The throttles then stay up while the trim returns to zero, so that the end
  // of the message is due to the trim and not to the thrust.
  Perform("sim.on_ground 1; sim.airspeed 0; event THROTTLE_SET 11000; sim.rudder_trim 1; wait 15");
  EXPECT_TRUE(IsEicasPosted("CONFIG RUDDER"));
  Perform("sim.rudder_trim 0; wait 3");
  EXPECT_FALSE(IsEicasPosted("CONFIG RUDDER"));
  covered.insert("CONFIG RUDDER");

  // Written straight into the state, which holds because the loop below runs passes but no frames.
  // The CABIN ALTITUDE case later leaves it at 4999, which is still above the inhibit.
  flight.radio_altitude = 2000;  // above the takeoff inhibit
  for (const auto& [text, put] : kReportedCases) {
    covered.insert(text);
    // True comes first, so that every case ends with its condition withdrawn and does not disturb
    // the next.
    for (const bool raised : {true, false}) {
      put(raised);
      Settle();
      EXPECT_EQ(IsEicasPosted(text), raised) << text;
    }
  }
  // Catches a catalogue message that has no case. The opposite, a case whose text is not posted,
  // has already failed above.
  for (const CrewAlert& message : CrewAlertCatalogue()) EXPECT_TRUE(covered.contains(message.text)) << message.text;
}

// A crew that trims to the takeoff trim on TAKEOFF REF, as the engine display shows it in magenta, gets no warning.
TEST_F(CrewAlerting, TheTakeoffTrimOfTheFmcIsOneToTakeOffWith) {
  Start();
  Cdu("INIT_REF 6L 4L 5 1L 36 3L");  // far aft, where the trim is least
  std::string takeoff_trim;
  // Tries every quarter from 0.00 to 12.00, since the test does not know the figure beforehand: 17
  // quarters, for example, make 4.25. The one drawn in magenta is the takeoff trim.
  for (int quarters = 0; quarters <= 48; ++quarters) {
    const std::string figure = Format("%.2f", quarters / 4.0);
    if (ColorOf("du2", figure) == Magenta()) takeoff_trim = figure;
  }
  // Without a figure the searches below would look for nothing in particular, so the test stops
  // here.
  ASSERT_FALSE(takeoff_trim.empty());
  // The CDU page must give the same figure as the engine display.
  EXPECT_TRUE(Shows("du5", "% " + takeoff_trim));
  // Padded to five characters, 4.25 becomes " 4.25". This is the form in which the present trim is
  // looked for, as distinct from the magenta figure, which is found without padding.
  const std::string readout = Format("%5s", takeoff_trim.c_str());
  // Trims in one direction only, which works because the target lies below the trim at the start.
  // The two frames let the display follow before it is read again, and the limit of 200 presses
  // ends the loop if the figure never comes.
  for (int press = 0; press < 200 && !Shows("du2", readout); ++press) {
    Event("ELEV_TRIM_DN");
    Frames(2);
  }
  ASSERT_TRUE(Shows("du2", readout));
  EXPECT_EQ(ColorOf("du2", readout), Green());
  // Advancing the throttles is what brings up the configuration warnings, so the absence of this
  // one now means something.
  Perform("event THROTTLE_SET 11000; wait 15");
  EXPECT_FALSE(IsEicasPosted("CONFIG STABILIZER"));
}

TEST_F(CrewAlerting, ADefaultStartShowsOnlyWhatIsLeftToDo) {
  Start();
  // Gives the alerts of the start time to come and go before the lists are read.
  Wait(15);
  EXPECT_THAT(Texts(crew_alerts.eicas_warnings), IsEmpty());
  EXPECT_THAT(Texts(crew_alerts.eicas_cautions), IsEmpty());
  // Either of these may be missing but nothing else may appear, whereas the memos below must be
  // exactly the two named.
  EXPECT_THAT(Texts(crew_alerts.eicas_advisories), testing::IsSubsetOf({"TCAS OFF", "LANDING ALTITUDE"}));
  EXPECT_THAT(Texts(crew_alerts.eicas_memos), testing::UnorderedElementsAre("DOORS AUTO", "PARKING BRAKE SET"));
  EXPECT_EQ(efis.left.baroset_units, BaroUnits::Inches);
  EXPECT_EQ(efis.right.baroset_units, BaroUnits::Inches);
}

TEST_F(CrewAlerting, MessagesAreColouredIndentedCancelledAndRecalled) {
  Start();
  // Produces a warning, a caution and a memo at once, to compare their colours.
  Perform("ZX_OH_AC_LPACK_Button 0; ZX_OH_AC_RPACK_Button 0; event THROTTLE_SET 9500; wait 15");
  EXPECT_EQ(ColorOf("du2", "CONFIG PARKING BRAKE"), Red());
  EXPECT_EQ(ColorOf("du2", "PACK L + R"), Amber());
  EXPECT_EQ(ColorOf("du2", "PARKING BRAKE SET"), White());
  // The joint message replaces the two single ones instead of joining them.
  EXPECT_FALSE(IsEicasPosted("PACK L"));
  const double caution_x = FindText("du2", "PACK L + R").value().at.x;

  Perform("ZX_OH_AC_LPACK_Button 1; sim.parking_brake 0; wait 3");
  EXPECT_FALSE(Shows("du2", "PARKING BRAKE"));
  // With one pack back on, the caution gives way to an advisory, which is indented by 7 units from
  // where the caution stood.
  EXPECT_EQ(FindText("du2", "PACK R").value().at.x, caution_x + 7);
  // The same button does both: the first press cancels the messages and the second, below, brings
  // them back with RECALL.
  Perform("ZX_MCP_L_CANRCL_Button 1; wait 1");
  EXPECT_FALSE(Shows("du2", "PACK"));
  Perform("ZX_MCP_L_CANRCL_Button 1; wait 1");
  EXPECT_TRUE(ShowsAll("du2", {"PACK R", "RECALL"}));
}

TEST_F(CrewAlerting, OneMessageComesAndOneGoesInAPass) {
  Start();
  Wait(15);
  // Three conditions arise together, of which the single pass below may post just one. It must
  // take the warning, so the cautions are still empty afterwards.
  autoflight.ap_envelope_prot = autoflight.ap_disconnect_warning = fuel_system.fuelpump_crosfeed_button = true;
  EvaluateEicasAlerts();
  EXPECT_EQ(sounds.alert_sound_class, AlertSound::AutopilotDisconnect);
  EXPECT_THAT(Texts(crew_alerts.eicas_cautions), IsEmpty());
  Settle();

  // Two messages end while a new condition arises, again with one pass to deal with them.
  autoflight.ap_disconnect_warning = fuel_system.fuelpump_crosfeed_button = false;
  flight_controls.pfc_switch = PfcSwitch::Disconnected;
  flight_controls.pfc_safety_switch = config.DiscPFCOnAPDisc = true;
  EvaluateEicasAlerts();
  // The pass dropped the less urgent of the two ended messages; AUTOPILOT DISC is still listed
  // although its cause is gone.
  EXPECT_FALSE(IsEicasPosted("FUEL CROSSFEED ON"));
  EXPECT_THAT(Texts(crew_alerts.eicas_warnings), ElementsAre("AUTOPILOT DISC"));
  // The newer caution stands above the older one.
  EXPECT_THAT(Texts(crew_alerts.eicas_cautions), ElementsAre("PRI FLIGHT COMPUTERS", "AUTOPILOT"));
  // Nothing in the test puts the switch back, so the pass itself has returned it to Normal.
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Normal);
}

TEST_F(CrewAlerting, TakeoffHoldsBackAllButWarningsAndAnEngineStartAll) {
  Start();
  Perform("event THROTTLE_SET 16383; wait 12; ZX_OH_TRIMAIR_L_Button 0; wait 3");
  EXPECT_TRUE(IsEicasPosted("CONFIG PARKING BRAKE"));
  // The trim air button was switched off during takeoff thrust, and its message is held back while
  // the warning above is not.
  EXPECT_FALSE(IsEicasPosted("TRIM AIR L"));
  Perform("event THROTTLE_SET 0; wait 12");
  // Held back but not lost: the message comes once the thrust is off, without the button being
  // touched again.
  EXPECT_TRUE(IsEicasPosted("TRIM AIR L"));

  // An engine start is stricter than the takeoff and holds back even the fire warning set below.
  // The trim air button goes back on at the same time, and its old message must still be able to
  // leave.
  engine_controls.right.start_seq = StartSequence::StarterEngaged;
  fire_protection.apu_fire = air.trim_air_button.left = true;
  Settle();
  EXPECT_FALSE(IsEicasPosted("FIRE APU"));
  EXPECT_FALSE(IsEicasPosted("TRIM AIR L"));
}

TEST_F(CrewAlerting, AWarningTakesOverFromTheChime) {
  Start();
  Perform("sim.altitude 8000; sim.airspeed 250; event THROTTLE_SET 9000; wait 15");
  // Forgets what the climb to this state asked for, so that the checks see just the sounds of the
  // messages raised here.
  sounds = {};
  annunciators.master_caution_reset = autoflight.ap_envelope_prot = true;
  Settle();
  EXPECT_EQ(sounds.alert_sound_class, AlertSound::Caution);
  // A new caution withdraws the reset, so the master caution lights again.
  EXPECT_FALSE(annunciators.master_caution_reset);

  // Stands for a chime that is already sounding. The warning must replace the sound and also clear
  // this flag.
  sounds.caution_sound_played = true;
  air.zx_cabin_alt = 12000;
  Settle();
  EXPECT_EQ(sounds.alert_sound_class, AlertSound::Warning);
  EXPECT_FALSE(sounds.caution_sound_played);
}

// When time runs faster a frame may hold two passes, and the sound manager hears only what is asked of it by the end
// of the frame: a caution added in the second keeps the warning that the first asked for, as at real time, where the
// warning would already be sounding; a warning after a caution still takes over.
TEST_F(CrewAlerting, ASecondPassInAFrameKeepsTheWarningThatTheFirstAskedFor) {
  Start();
  Perform("sim.altitude 8000; sim.airspeed 250; event THROTTLE_SET 9000; wait 15");
  Settle();
  sounds = {};
  air.zx_cabin_alt = 12000;
  autoflight.ap_envelope_prot = true;
  // The first pass posts the warning, being the more urgent, and the second the caution. The sound
  // must still be that of the warning although the caution came last.
  EvaluateEicasAlerts();
  EvaluateEicasAlerts();
  EXPECT_TRUE(IsEicasPosted("CABIN ALTITUDE"));
  EXPECT_TRUE(IsEicasPosted("AUTOPILOT"));
  EXPECT_EQ(sounds.alert_sound_class, AlertSound::Warning);

  air.zx_cabin_alt = 0;
  autoflight.ap_envelope_prot = false;
  // Both messages have to be off the list before the second half, or raising them again would not
  // count as new.
  Settle();
  sounds = {};
  autoflight.ap_envelope_prot = true;
  EvaluateEicasAlerts();
  EXPECT_EQ(sounds.alert_sound_class, AlertSound::Caution);
  air.zx_cabin_alt = 12000;
  EvaluateEicasAlerts();
  EXPECT_EQ(sounds.alert_sound_class, AlertSound::Warning);
}

// A new message asks for the sound of its kind, unless that sound or a more urgent one already plays. Each case adds
// one more message to those of the cases before it.
TEST_F(CrewAlerting, ANewMessageAsksForTheSoundThatItsKindAndTheMomentCallFor) {
  struct Case {
    const char* name;
    void (*raise)();
    AlertSound heard;
    // Whether caution_sound_played is still set after the pass; it is true before each case is
    // raised.
    bool chime_left;
  };
  // The conditions are never withdrawn, so a new case must bring exactly one message that the
  // earlier ones have not. The fire bell shows that a fire outranks a warning already playing,
  // where a second warning stays silent. The engine shutdown clears the chime flag first, so its
  // silence cannot be put down to a chime in progress.
  const Case cases[] = {
      {"the fire test's pass over the chime", [] { fire_protection.fire_test_phase2_timer.Start(RealSeconds(2)); },
       AlertSound::None, false},
      {"a warning over a warning",
       [] {
         // Has to be set in the case itself, because the loop resets the sounds before calling it;
         // the fire case does the same.
         sounds.warning_sound_playing = true;
         phase_flags.config_gear_phase = ClimbOutPhase::ClimbedOut;
         gear_and_flaps.te_flaps_angle = 53;  // flaps 25
         gear_and_flaps.gear_legs[1] = 15000;
       },
       AlertSound::None, true},
      {"a fire over a warning", [] { sounds.warning_sound_playing = fire_protection.apu_fire = true; },
       AlertSound::FireBell, true},
      {"a caution over the chime", [] { autoflight.ap_envelope_prot = true; }, AlertSound::None, true},
      {"an engine shut down",
       [] { sounds.caution_sound_played = false, engine_controls.left.thrott = FuelControl::Cutoff; }, AlertSound::None,
       false},
  };
  Start();
  Perform("sim.altitude 8000; sim.airspeed 250; event THROTTLE_SET 9000; wait 15");
  Settle();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Comes before the raise, which may change the flags again.
    sounds = {.caution_sound_played = true};
    const std::size_t before = crew_alerts.eicas_warnings.size() + crew_alerts.eicas_cautions.size();
    test.raise();
    EvaluateEicasAlerts();
    // Exactly one more also shows that no earlier message ended in this pass, which would hide a
    // missing one or let the wrong sound pass for the right one.
    EXPECT_EQ(crew_alerts.eicas_warnings.size() + crew_alerts.eicas_cautions.size(), before + 1);
    EXPECT_EQ(sounds.alert_sound_class, test.heard);
    EXPECT_EQ(sounds.caution_sound_played, test.chime_left);
  }
}

TEST_F(CrewAlerting, ACautionIsSilentWhileNeitherCoreTurnsAbove67PercentButStillRelightsTheMasterCaution) {
  Start();
  Wait(15);
  // Works off what is still due, so that the one pass below is free for AUTOPILOT.
  Settle();
  // Both cores are put on the limit itself: 67 is not above 67, so the caution must already be
  // silent. One faster core would be enough to let it sound.
  simulator().aircraft.With(
      [](sim::AircraftState& aircraft) { aircraft.engines.left.n2 = aircraft.engines.right.n2 = 67; });
  sounds = {};
  annunciators.master_caution_reset = true;
  autoflight.ap_envelope_prot = true;
  EvaluateEicasAlerts();
  EXPECT_TRUE(IsEicasPosted("AUTOPILOT"));
  EXPECT_EQ(sounds.alert_sound_class, AlertSound::None);
  EXPECT_FALSE(annunciators.master_caution_reset);
}

TEST_F(CrewAlerting, OfTheEndedMessagesTheLeastUrgentGoesFirst) {
  Start();
  Wait(15);
  // One warning and one lesser message, which later end together, so that the order of their
  // leaving shows the ranking.
  autoflight.ap_disconnect_warning = fuel_system.fuelpump_crosfeed_button = true;
  Settle();
  autoflight.ap_disconnect_warning = fuel_system.fuelpump_crosfeed_button = false;
  EvaluateEicasAlerts();
  EXPECT_FALSE(IsEicasPosted("FUEL CROSSFEED ON"));
  EXPECT_TRUE(IsEicasPosted("AUTOPILOT DISC"));
  // The warning needs a second pass, since the first was spent on FUEL CROSSFEED ON.
  EvaluateEicasAlerts();
  EXPECT_FALSE(IsEicasPosted("AUTOPILOT DISC"));
}

TEST_F(CrewAlerting, NoMessageStarvesTheLaterOnes) {
  Start();
  // Raises messages whose conditions last, so that ICING ENG still stands while others come and
  // go.
  Perform("ZX_OH_AI_L_ENG_Switch 0; ZX_OH_WING_ANTICE_Switch 0; event THROTTLE1_SET 16383; wait 15");
  Perform("event SpeedbrakeArm");
  // Ends one message and, with the unacknowledged datalink message below, starts another. Both
  // changes must get through although ICING ENG remains due throughout.
  ice_protection.wing_antice_switch = Selector::On;
  datalink.datalink_messages.resize(1);
  Settle();
  EXPECT_TRUE(IsEicasPosted("ICING ENG"));
  EXPECT_TRUE(IsEicasPosted("COMM"));
  EXPECT_FALSE(IsEicasPosted("WING ANTI-ICE OFF"));
}

// A go-around by the book is flown at flaps 20 with the gear up, and raises no gear warning; any flap further down
// does, on the lever's seven detents and its ten alike.
struct LeverOfVariant {
  int variant;
  int flaps_20;  // the lever's detent, counted from flaps up
};

class GearWarningByVariant : public CrewAlerting, public testing::WithParamInterface<LeverOfVariant> {};

TEST_P(GearWarningByVariant, ComesWithTheFlapsPastTwentyAndTheGearUp) {
  // Chosen before the start, so that the deck comes up with the right lever.
  options.variant = GetParam().variant;
  Start();
  PutInFlight({47.3, -122.33}, 4000, 180, 160);
  Wait(5);
  // Lowers the flaps one detent at a time and checks after each that there is no warning, up to
  // and including flaps 20. The long wait lets the flaps reach the new position, since the alert
  // may not be judged while they are still on their way.
  while (Get("sim.flap_detent") < GetParam().flaps_20) {
    Event("FLAPS_INCR");
    Wait(60);
    SCOPED_TRACE(Get("sim.flap_detent"));
    EXPECT_FALSE(IsEicasPosted("CONFIG GEAR"));
  }
  EXPECT_FALSE(Shows("du2", "CONFIG GEAR"));
  // One detent past flaps 20 is the first that must warn: the fifth for variant 8 and the eighth
  // for variant 10.
  Event("FLAPS_INCR");
  Wait(60);
  EXPECT_TRUE(IsEicasPosted("CONFIG GEAR"));
  EXPECT_TRUE(Shows("du2", "CONFIG GEAR"));
  // The warning must hold at full flaps too, and go only when the gear comes down.
  Event("FLAPS_DOWN");
  Wait(60);
  EXPECT_TRUE(IsEicasPosted("CONFIG GEAR"));
  Event("GEAR_DOWN");
  Wait(30);
  EXPECT_FALSE(IsEicasPosted("CONFIG GEAR"));
}

// Flaps 20 is the fourth detent on one lever and the seventh on the other, so a check that counted
// detents instead of reading the flaps would fail for one of them.
INSTANTIATE_TEST_SUITE_P(SevenAndTenDetents, GearWarningByVariant,
                         testing::Values(LeverOfVariant{8, 4}, LeverOfVariant{10, 7}));

}  // namespace
}  // namespace k40::deck
