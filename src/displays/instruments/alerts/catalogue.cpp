/*
 * Holds a constant table of crew alert rows. A row pairs a message with a test for when it arises
 * and, where needed, a test for when it ends, the messages that displace it, a sound and a closing
 * action. The tests take no arguments and read global aircraft state at the time of the call, so
 * the table keeps no state of its own. Short tests are written in the rows or in the helpers above
 * them; longer ones come from the conditions module. Some rows ask IsEicasPosted about another
 * message, so their result depends on what was posted before.
 */
#include "displays/instruments/alerts/catalogue.h"

#include <algorithm>
#include <cmath>

#include "common/config.h"
#include "common/flight_computers.h"
#include "common/flight_data.h"
#include "common/messages.h"
#include "controls/state.h"
#include "displays/instruments/alerts/conditions.h"
#include "displays/instruments/crew_alerts.h"
#include "displays/instruments/state.h"
#include "displays/nd/state.h"
#include "fmc/fuel.h"
#include "interface/own_aircraft.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using namespace alert;
using enum AlertLevel;
using enum AlertAural;

// Limits when CONFIG SPOILERS arises but not when it ends: a warning raised at 70 kt still stands
// at 90 kt, until the spoilers are stowed or the takeoff attempt is over.
constexpr double kSpoilerWatchBelowKt = 80;
// A cabin at exactly 10000 ft already counts as too high. The end test is the strict opposite, so
// this limit leaves no gap between arising and ending.
constexpr double kCabinTooHighFt = 10000;
// Compared with radio altitude, not with cabin altitude. Below this height a standing CABIN
// ALTITUDE warning ends even if the cabin value is still too high.
constexpr double kCabinWatchAboveFt = 5000;
// Radio altitude as well. Below it FMC INTERCEPT HDG is not raised, and a standing one is taken
// out although the heading may still miss the leg.
constexpr double kInterceptWatchAboveFt = 1000;
// Tested on the left and right weights separately, so 9000 lb and 3700 lb raise FUEL QTY LOW. The
// row has no end test, so the message goes once both are at 3800 lb or more.
constexpr double kFuelLowLb = 3800;
// Forms a wide band with kBalancedLb. A difference of 1400 lb raises FUEL IMBALANCE, which then
// stays through 1000 lb and 300 lb until the difference is under 200 lb.
constexpr double kImbalanceLb = 1300;
// Must stay below kImbalanceLb. Otherwise a difference between the two limits would meet the
// arising test and the end test at once.
constexpr double kBalancedLb = 200;
constexpr double kCoolingFuelLb = 1500;  // the hydraulic fluid is cooled in the main tanks
// kPumpLow in conditions.cpp holds the same 18 for the engine feed tests. Change both together, or
// the single pump messages and the feed messages will disagree about the same pump.
constexpr int kFuelPumpLow = 18;
// Used through Low and AnyGood, so moving it shifts the system pressure messages, FLIGHT CONTROLS
// and the messages that follow from a lost centre system together.
constexpr int kHydraulicLowPsi = 4000;
// Strict in both directions: 27.9 raises MAIN BATTERY LOW, 28.1 ends it, and exactly 28 leaves it
// as it was.
constexpr double kBatteryLowVolts = 28;
constexpr double kBrakeHot = 5;
// APU RUNNING follows the turning speed and not a switch, so during a run-down it stands until the
// value falls below 95.
constexpr double kApuRunningRpm = 95;
// The row checks that step_climb_timer is present before it asks whether this time has been
// reached. Keep that order, because the timer may be absent.
constexpr SimSeconds kStepClimbOverdue = 300_sim_s;

// This text and the ones below double as keys: rows list them as replacing messages or ask
// IsEicasPosted for them. One shared constant keeps the posted text and the looked-up text
// identical; a second spelling would break the link without a compile error.
constexpr std::string_view kDoors = "DOORS";
// With one pack off, the advisory for that side is shown. With both off, this caution takes the
// place of the two advisories, so the level rises too.
constexpr std::string_view kPacks = "PACK L + R";
// Arises only on the ground. In flight the four single window messages are free to appear, however
// many of the switches are off.
constexpr std::string_view kWindowHeat = "WINDOW HEAT";
// Besides the two single shutdown messages it keeps out those that merely follow from a stopped
// engine: generator off and primary hydraulic pressure messages list it along with the shutdown
// message of their own side.
constexpr std::string_view kShutdown = "ENG SHUTDOWN";
constexpr std::string_view kShutdownL = "ENG SHUTDOWN L";
constexpr std::string_view kShutdownR = "ENG SHUTDOWN R";
// Stands for engines at rest on the ground. It displaces the feed caution of each engine and the
// centre pump messages, while IsLow keeps new forward and aft pump messages from arising.
constexpr std::string_view kFuelPressBoth = "FUEL PRESS ENG L+R";
constexpr std::string_view kCentrePumps = "FUEL PUMP CTR L+R";
constexpr std::string_view kHydC = "HYD PRESS SYS C";
constexpr std::string_view kHydLC = "HYD PRESS SYS L+C";
constexpr std::string_view kHydLR = "HYD PRESS SYS L+R";
constexpr std::string_view kHydCR = "HYD PRESS SYS C+R";
// Arises only while kHydLC stands and then displaces it, which makes its own arising test false.
// The explicit end test therefore has to hold it until one of the three systems is above the
// limit; with a null end it would drop out as soon as kHydLC was gone.
constexpr std::string_view kHydAll = "HYD PRESS SYS L+C+R";
constexpr std::string_view kStabCutout = "STABILIZER CUTOUT";
// Needs both EFIS switches set. With one set, the ALTN ATTITUDE message of that seat is shown
// instead.
constexpr std::string_view kSingleAttitude = "SGL SOURCE ATTITUDE";
constexpr std::string_view kAlignR = "IRU ALIGN MODE R";
// Arises only while kAlignR stands, then displaces it together with the memo for the left unit.
// Its own end test keeps it up from there until at least one of the two align timers stops.
constexpr std::string_view kAlignBoth = "INERTIAL ALIGN MODE";
// Also holds up SEATBELTS ON: when the sign switch leaves On, that memo stays as long as this text
// is posted. It does not raise the memo by itself.
constexpr std::string_view kOxygenOn = "PASS OXYGEN ON";
constexpr std::string_view kDoorsManual = "DOORS MANUAL";
// Can arise only once DOORS MANUAL stands, and then displaces it. The explicit end test is needed
// because the arising test fails as soon as the manual memo is gone.
constexpr std::string_view kDoorsAuto = "DOORS AUTO";

// These are references and not copies, so the tests below read the current pressure on each call.
// A constexpr value could not follow the simulation.
constexpr const int& kPsiL = hydraulics.sys_press.left;
constexpr const int& kPsiC = hydraulics.hydr_c_sys_press;
constexpr const int& kPsiR = hydraulics.sys_press.right;
// True only if every pressure given is below the limit: Low(3900, 4100) is false. To ask whether
// any one of several is low, pass their minimum, as FLIGHT CONTROLS does; pressures of 3000, 4500
// and 4500 then count as low.
bool Low(auto... psi) { return ((psi < kHydraulicLowPsi) && ...); }
// True as soon as one pressure is above the limit, so a combined message ends when the first of
// its systems recovers. Given a minimum it means that all have recovered. At exactly 4000 psi both
// this and Low are false, and a standing message stays.
bool AnyGood(auto... psi) { return ((psi > kHydraulicLowPsi) || ...); }
// On the ground a centre system without pressure is not treated as a failure, so the messages
// built on this test need the aircraft to be airborne.
bool IsCentreLowInFlight() { return !IsOnGround() && Low(kPsiC); }
// Touching down resolves the loss even without pressure. In flight the pressure has to rise above
// the limit, not merely reach it.
bool IsCentreResolved() { return IsOnGround() || AnyGood(kPsiC); }
// kHydC is itself displaced by the combined messages, so listing it does not keep HYD PRESS C1 and
// C2 out at that point. This test stops them from arising while one of these two stands; it plays
// no part in their end.
bool IsCentreLossShown() { return IsEicasPosted(kHydLC) || IsEicasPosted(kHydAll); }

bool IsPfcOff() { return flight_controls.pfc_switch == PfcSwitch::Disconnected; }
// Also ends FLAPS and SLATS PRIMARY FAIL, which arise from centre pressure alone. Those two
// therefore outlast the return of pressure, or the landing, while the flight computers are
// switched to Disconnected.
bool ArePrimaryDrivesBack() { return !IsPfcOff() && IsCentreResolved(); }
// One aligned unit is enough to clear this. PRI FLIGHT COMPUTERS, FLIGHT CONTROL MODE and NAV
// INERTIAL SYS all rest on it, so losing alignment raises several cautions together.
bool IsInertialLost() { return !IsAnyIrsAligned(); }
bool AreBothAligning() { return irs.left.align_timer.Running() && irs.right.align_timer.Running(); }
// There is no state for each bus here: the four ELEC AC BUS messages share this test and so come
// and go as a group.
bool IsAcLost() { return electrical.power_level < kMainBusPower; }
// Asks for more than the opposite of IsAcLost. If the power level is back but ac_pwr is still
// false, standing bus messages remain.
bool IsAcBack() { return electrical.ac_pwr && !IsAcLost(); }
// Reads the fuel control and not the engine speed, so the shutdown message can appear while the
// engine is still running down.
bool IsCutOff(Side engine) { return engine_controls[engine].thrott == FuelControl::Cutoff; }
// The second condition affects arising only. A pump message that already stands when FUEL PRESS
// ENG L+R appears is ended by IsGood, not by this test.
bool IsLow(const FuelPump& pump) { return pump.press < kFuelPumpLow && !IsEicasPosted(kFuelPressBoth); }
// A pump at exactly 18 is neither low nor good, which leaves its message unchanged.
bool IsGood(const FuelPump& pump) { return pump.press > kFuelPumpLow; }
// A stopped pump makes no heat, so little fuel matters only while the pump runs. The rows pair C1
// with the left fuel weight and C2 with the right one, like the pumps of those sides.
bool Overheats(bool running, double fuel_lb) { return running && fuel_lb < kCoolingFuelLb; }
// Either cause of cooling ends the message: switching the pump off, or more than 1500 lb of fuel.
// A running pump at exactly 1500 lb changes nothing.
bool Cools(bool running, double fuel_lb) { return !running || fuel_lb > kCoolingFuelLb; }
bool IsAutobrake(Autobrake setting) { return landing_gear.autobrake_switch == setting; }
// Concerns LNAV that is armed, not yet engaged: on the present heading the leg would not be
// intercepted.
bool MissesLeg() { return autoflight.ap_lat_mode_armed == LatMode::Lnav && IsHeadingAwayFromLeg(); }
// The sign is dropped, so the message does not tell which side is heavier.
double Imbalance() { return std::abs(LeftFuelWeight() - RightFuelWeight()); }
// A single hot brake raises BRAKE TEMP, and it ends only when the hottest one is below the limit
// again.
double HottestBrake() { return std::ranges::max(landing_gear.brake_temps); }

// As the closing action of AUTOPILOT DISC this can run on many passes, so the reconnection must
// bear being repeated. While the disengage bar is pulled nothing is reconnected; the repetition
// lets a later pass do it once the bar is back.
void ReconnectUnlessBarPulled() {
  if (config.DiscPFCOnAPDisc && !autoflight.ap_disengage_bar) ReconnectFlightComputers();
}

// Raises a request and resets nothing here. Setting it again on a later pass does no more than
// renew the request.
void PutOutMasterCaution() { annunciators.mcp_caution_reset_request = true; }

// A combined message that comes before its single ones needs no further rule: it is offered first.
#define WHEN(...) []() -> bool { return __VA_ARGS__; }
// Both names build the same captureless lambda, which converts to the plain function pointer that
// a row stores. The expression is evaluated on each call, and it can use only globals, constants
// and functions, never locals. In a row, {} as the fourth entry leaves the end test null, and as
// the fifth it leaves the list of replacing messages empty; both are written out where a later
// field has to be set.
#define UNTIL WHEN
// clang-format off
constexpr CrewAlert kCatalogue[] = {
    {Warning, "OVERSPEED", WHEN(speed_cues.smoothed_airspeed > speed_cues.v_mo),
     UNTIL(flight.indicated_airspeed <= speed_cues.v_mo)},
    {Warning, "CONFIG DOORS", WHEN(IsTakeoffAttempt() && crew_alerts.open_door_count > 0),
     UNTIL(IsTakeoffAttemptOver() || crew_alerts.open_door_count == 0)},
    {Warning, "CONFIG RUDDER", WHEN(IsTakeoffAttempt() && IsRudderTrimOff()),
     UNTIL(IsTakeoffAttemptOver() || !IsRudderTrimOff())},
    {Warning, "CONFIG FLAPS", WHEN(IsTakeoffAttempt() && AreFlapsUnsafeForTakeoff()),
     UNTIL(IsTakeoffAttemptOver() || AreFlapsSafeForTakeoff())},
    {Warning, "CONFIG PARKING BRAKE", WHEN(IsTakeoffAttempt() && ReadFlag(Token::ParkBrake)),
     UNTIL(IsTakeoffAttemptOver() || !ReadFlag(Token::ParkBrake))},
    {Warning, "CONFIG SPOILERS",
     WHEN(IsTakeoffAttempt() && flight.indicated_airspeed < kSpoilerWatchBelowKt && AreSpoilersUp()),
     UNTIL(IsTakeoffAttemptOver() || AreSpoilersStowed())},
    {Warning, "CONFIG STABILIZER", WHEN(IsTakeoffAttempt() && IsStabilizerOutOfBand()),
     UNTIL(IsTakeoffAttemptOver() || !IsStabilizerOutOfBand())},
    {Warning, "CONFIG GEAR", IsGearUpWithLandingFlaps, IsGearConfigResolved},
    {Warning, "AUTOPILOT DISC", WHEN(autoflight.ap_disconnect_warning), {}, {}, AutopilotWailer,
     ReconnectUnlessBarPulled},
    {Warning, "FIRE ENG L", WHEN(ReadFlag(Token::Fire1)), {}, {}, FireBell},
    {Warning, "FIRE ENG R", WHEN(ReadFlag(Token::Fire2)), {}, {}, FireBell},
    {Warning, "FIRE APU", WHEN(fire_protection.apu_fire), {}, {}, FireBell},
    {Warning, "CABIN ALTITUDE", WHEN(air.zx_cabin_alt >= kCabinTooHighFt && flight.radio_altitude > kCabinWatchAboveFt),
     UNTIL(air.zx_cabin_alt < kCabinTooHighFt || flight.radio_altitude < kCabinWatchAboveFt)},
    {Warning, "FIRE TEST IN PROG", WHEN(fire_protection.fire_test_phase1_timer.Running()), {}, {}, FireBell},
    {Warning, "FIRE TEST PASS", WHEN(fire_protection.fire_test_phase2_timer.Running()), {}, {}, Silent},

    {Caution, "CABIN ALTITUDE AUTO", WHEN(!air.fwd_outflow_valve_button && !air.aft_outflow_valve_button)},
    {Caution, kPacks, WHEN(!air.pack_button.left && !air.pack_button.right)},
    {Caution, "DOOR AFT CARGO", WHEN(doors.aft_cargo_door_open), {}, {kDoors}},
    {Caution, "DOOR FWD CARGO", WHEN(doors.fwd_cargo_door_open), {}, {kDoors}},
    {Caution, "ELEC AC BUS L1", IsAcLost, IsAcBack},
    {Caution, "ELEC AC BUS L2", IsAcLost, IsAcBack},
    {Caution, "ELEC AC BUS R1", IsAcLost, IsAcBack},
    {Caution, "ELEC AC BUS R2", IsAcLost, IsAcBack},
    {Caution, kShutdown, WHEN(IsCutOff(Side::Left) && IsCutOff(Side::Right)), {}, {}, Silent},
    {Caution, kShutdownL, WHEN(IsCutOff(Side::Left)), {}, {kShutdown}, Silent},
    {Caution, kShutdownR, WHEN(IsCutOff(Side::Right)), {}, {kShutdown}, Silent},
    {Caution, "FUEL QTY LOW", WHEN(LeftFuelWeight() < kFuelLowLb || RightFuelWeight() < kFuelLowLb)},
    {Caution, "FUEL PRESS ENG L", WHEN(IsEngineFeedLow(Side::Left)), UNTIL(IsEngineFeedRestored(Side::Left)),
     {kFuelPressBoth}},
    {Caution, "FUEL PRESS ENG R", WHEN(IsEngineFeedLow(Side::Right)), UNTIL(IsEngineFeedRestored(Side::Right)),
     {kFuelPressBoth}},
    {Caution, "PRI FLIGHT COMPUTERS", WHEN(IsPfcOff() || IsInertialLost())},
    {Caution, "FLIGHT CONTROLS", WHEN(!IsOnGround() && Low(std::min({kPsiL, kPsiC, kPsiR}))),
     UNTIL(IsOnGround() || AnyGood(std::min({kPsiL, kPsiC, kPsiR})))},
    {Caution, "FLIGHT CONTROL MODE", IsInertialLost},
    {Caution, "SPEEDBRAKES EXTENDED", IsSpeedbrakeMisused, IsSpeedbrakeResolved},
    {Caution, "HYD PRESS SYS L", WHEN(Low(kPsiL)), UNTIL(AnyGood(kPsiL)), {kHydLC, kHydLR, kHydAll}},
    {Caution, kHydC, WHEN(Low(kPsiC)), UNTIL(AnyGood(kPsiC)), {kHydLC, kHydCR, kHydAll}},
    {Caution, "HYD PRESS SYS R", WHEN(Low(kPsiR)), UNTIL(AnyGood(kPsiR)), {kHydLR, kHydCR, kHydAll}},
    {Caution, kHydLC, WHEN(Low(kPsiL, kPsiC)), UNTIL(AnyGood(kPsiL, kPsiC)), {kHydAll}},
    {Caution, kHydAll, WHEN(IsEicasPosted(kHydLC) && Low(kPsiL, kPsiC, kPsiR)), UNTIL(AnyGood(kPsiL, kPsiC, kPsiR))},
    {Caution, kHydLR, WHEN(Low(kPsiL, kPsiR)), UNTIL(AnyGood(kPsiL, kPsiR)), {kHydAll}},
    {Caution, kHydCR, WHEN(Low(kPsiC, kPsiR)), UNTIL(AnyGood(kPsiC, kPsiR)), {kHydAll}},
    {Caution, "NAV INERTIAL SYS", IsInertialLost},
    {Caution, "AIRSPEED LOW", IsAirspeedLow, IsAirspeedRecovered},
    {Caution, "TERRAIN", WHEN(terrain_awareness.terrain_alert_state == TerrainAlertState::Conflict)},
    {Caution, "AUTOPILOT", WHEN(autoflight.ap_envelope_prot)},
    {Caution, "ALTITUDE ALERT", WHEN(autoflight.zx_altitude_alert > 0)},
    {Caution, "ICING ENG", WHEN(ice_protection.ai_eng_switch.left == Selector::Off)},
    {Caution, "AUTOTHROTTLE DISC", WHEN(autoflight.at_disc == 1), UNTIL(autoflight.at_disc == 0), {}, OfItsLevel,
     PutOutMasterCaution},

    {Advisory, "EQUIP COOLING AFT", WHEN(!air.equip_cooling_aft_button)},
    {Advisory, "EQUIP COOLING FWD", WHEN(!air.equip_cooling_fwd_button)},
    {Advisory, "OUTFLOW VALVE AFT", WHEN(!air.aft_outflow_valve_button)},
    {Advisory, "OUTFLOW VALVE FWD", WHEN(!air.fwd_outflow_valve_button)},
    {Advisory, kWindowHeat, IsWindowHeatOffOnGround},
    {Advisory, "WINDOW HEAT L FWD", WHEN(!ice_protection.window_heat.left.primary_fwd_button), {}, {kWindowHeat}},
    {Advisory, "WINDOW HEAT R FWD", WHEN(!ice_protection.window_heat.right.primary_fwd_button), {}, {kWindowHeat}},
    {Advisory, "WINDOW HEAT L SIDE", WHEN(!ice_protection.window_heat.left.primary_side_button), {}, {kWindowHeat}},
    {Advisory, "WINDOW HEAT R SIDE", WHEN(!ice_protection.window_heat.right.primary_side_button), {}, {kWindowHeat}},
    {Advisory, "WING ANTI-ICE OFF", WHEN(ice_protection.wing_antice_switch == Selector::Off)},
    {Advisory, "PACK L", WHEN(!air.pack_button.left), {}, {kPacks}},
    {Advisory, "PACK R", WHEN(!air.pack_button.right), {}, {kPacks}},
    {Advisory, "DOOR BULK CARGO", WHEN(doors.bulk_cargo_door_open), {}, {kDoors}},
    {Advisory, "RECIRC FAN UPR OFF", WHEN(!air.recirc_fans_upper_button)},
    {Advisory, "RECIRC FAN LWR OFF", WHEN(!air.recirc_fans_lower_button)},
    {Advisory, "TRIM AIR L", WHEN(!air.trim_air_button.left)},
    {Advisory, "TRIM AIR R", WHEN(!air.trim_air_button.right)},
    {Advisory, "VENTILATION ALTN", WHEN(!air.ventilation_button)},
    {Advisory, "ENG EEC MODE L", WHEN(!engine_controls.left.ecc_button)},
    {Advisory, "ENG EEC MODE R", WHEN(!engine_controls.right.ecc_button)},
    {Advisory, kDoors, WHEN(crew_alerts.open_door_count >= 2)},
    {Advisory, "DOOR ENTRY 1L", WHEN(doors.door_1l_open), {}, {kDoors}},
    {Advisory, "DOOR ENTRY 2L", WHEN(doors.door_2l_open), {}, {kDoors}},
    {Advisory, "DOOR ENTRY 3L", WHEN(doors.door_3l_open), {}, {kDoors}},
    {Advisory, "DOOR ENTRY 4L", WHEN(doors.door_4l_open), {}, {kDoors}},
    {Advisory, "DOOR ENTRY 1R", WHEN(doors.door_1r_open), {}, {kDoors}},
    {Advisory, "DOOR ENTRY 2R", WHEN(doors.door_2r_open), {}, {kDoors}},
    {Advisory, "DOOR ENTRY 3R", WHEN(doors.door_3r_open), {}, {kDoors}},
    {Advisory, "DOOR ENTRY 4R", WHEN(doors.door_4r_open), {}, {kDoors}},
    {Advisory, "ELEC BATTERY OFF", WHEN(!electrical.battery_button)},
    {Advisory, "ELEC GEN OFF L1", WHEN(electrical.gen.left[0].off_light), {}, {kShutdown, kShutdownL}},
    {Advisory, "ELEC GEN OFF L2", WHEN(electrical.gen.left[1].off_light), {}, {kShutdown, kShutdownL}},
    {Advisory, "ELEC GEN OFF R1", WHEN(electrical.gen.right[0].off_light), {}, {kShutdown, kShutdownR}},
    {Advisory, "ELEC GEN OFF R2", WHEN(electrical.gen.right[1].off_light), {}, {kShutdown, kShutdownR}},
    {Advisory, "MAIN BATTERY LOW", WHEN(electrical.battery_charge < kBatteryLowVolts),
     UNTIL(electrical.battery_charge > kBatteryLowVolts)},
    {Advisory, "ELEC CABIN/UTIL OFF", WHEN(!electrical.cabin_util_button)},
    {Advisory, "ELEC IFE/SEATS OFF", WHEN(!electrical.ife_pass_seats_button)},
    {Advisory, "FUEL IMBALANCE", WHEN(Imbalance() > kImbalanceLb), UNTIL(Imbalance() < kBalancedLb)},
    {Advisory, "FUEL BALANCE SYS", IsFuelBalancingRefused, IsFuelBalancingResolved},
    {Advisory, "FUEL IN CENTER", IsCentreFuelUnused},
    {Advisory, "FUEL LOW CENTER", IsCentreTankLow},
    {Advisory, kFuelPressBoth, AreAllFeedsLowAtRest, IsAnyFeedRestored},
    {Advisory, "FUEL PUMP CENTER L", WHEN(IsCentrePumpLow(Side::Left)), UNTIL(IsCentrePumpResolved(Side::Left)),
     {kFuelPressBoth, kCentrePumps}},
    {Advisory, "FUEL PUMP CENTER R", WHEN(IsCentrePumpLow(Side::Right)), UNTIL(IsCentrePumpResolved(Side::Right)),
     {kFuelPressBoth, kCentrePumps}},
    {Advisory, kCentrePumps, WHEN(AreCentrePumpsLow() && !IsEicasPosted(kFuelPressBoth)), AreCentrePumpsResolved},
    {Advisory, "FUEL PUMP L AFT", WHEN(IsLow(fuel_system.aft_pump.left)), UNTIL(IsGood(fuel_system.aft_pump.left))},
    {Advisory, "FUEL PUMP R AFT", WHEN(IsLow(fuel_system.aft_pump.right)), UNTIL(IsGood(fuel_system.aft_pump.right))},
    {Advisory, "FUEL PUMP L FWD", WHEN(IsLow(fuel_system.fwd_pump.left)), UNTIL(IsGood(fuel_system.fwd_pump.left))},
    {Advisory, "FUEL PUMP R FWD", WHEN(IsLow(fuel_system.fwd_pump.right)), UNTIL(IsGood(fuel_system.fwd_pump.right))},
    {Advisory, "AUTO SPEEDBRAKE", WHEN(IsPfcOff() || IsCentreLowInFlight()), ArePrimaryDrivesBack},
    {Advisory, "FLAPS PRIMARY FAIL", IsCentreLowInFlight, ArePrimaryDrivesBack},
    {Advisory, "SLATS PRIMARY FAIL", IsCentreLowInFlight, ArePrimaryDrivesBack},
    {Advisory, "SPOILER PAIRS", IsCentreLowInFlight, IsCentreResolved},
    {Advisory, kStabCutout, WHEN(flight_controls.stab_norm.left == 1 && flight_controls.stab_norm.right == 1)},
    {Advisory, "STABILIZER L2", WHEN(flight_controls.stab_norm.left == 1), {}, {kStabCutout}},
    {Advisory, "STABILIZER R2", WHEN(flight_controls.stab_norm.right == 1), {}, {kStabCutout}},
    {Advisory, "ALTN ATTITUDE CAPT", WHEN(efis[Side::Capt].airdata_att_switch), {}, {kSingleAttitude}},
    {Advisory, "ALTN ATTITUDE F/O", WHEN(efis[Side::Fo].airdata_att_switch), {}, {kSingleAttitude}},
    {Advisory, kSingleAttitude, WHEN(efis[Side::Capt].airdata_att_switch && efis[Side::Fo].airdata_att_switch)},
    {Advisory, "HYD OVERHEAT C1", WHEN(Overheats(hydraulics.center_demand.left.on, LeftFuelWeight())),
     UNTIL(Cools(hydraulics.center_demand.left.on, LeftFuelWeight()))},
    {Advisory, "HYD OVERHEAT C2", WHEN(Overheats(hydraulics.center_demand.right.on, RightFuelWeight())),
     UNTIL(Cools(hydraulics.center_demand.right.on, RightFuelWeight()))},
    {Advisory, "HYD OVERHEAT L", WHEN(Overheats(hydraulics.demand.left.on, LeftFuelWeight())),
     UNTIL(Cools(hydraulics.demand.left.on, LeftFuelWeight()))},
    {Advisory, "HYD OVERHEAT R", WHEN(Overheats(hydraulics.demand.right.on, RightFuelWeight())),
     UNTIL(Cools(hydraulics.demand.right.on, RightFuelWeight()))},
    {Advisory, "HYD OVERHEAT PRI L", WHEN(Overheats(hydraulics.edp.left.on, LeftFuelWeight())),
     UNTIL(Cools(hydraulics.edp.left.on, LeftFuelWeight()))},
    {Advisory, "HYD OVERHEAT PRI R", WHEN(Overheats(hydraulics.edp.right.on, RightFuelWeight())),
     UNTIL(Cools(hydraulics.edp.right.on, RightFuelWeight()))},
    {Advisory, "HYD PRESS C1", WHEN(hydraulics.center_demand.left.fault_light && !IsCentreLossShown()),
     UNTIL(!hydraulics.center_demand.left.fault_light), {kHydC}},
    {Advisory, "HYD PRESS C2", WHEN(hydraulics.center_demand.right.fault_light && !IsCentreLossShown()),
     UNTIL(!hydraulics.center_demand.right.fault_light), {kHydC}},
    {Advisory, "HYD PRESS DEM L", WHEN(hydraulics.demand.left.fault_light)},
    {Advisory, "HYD PRESS DEM R", WHEN(hydraulics.demand.right.fault_light)},
    {Advisory, "HYD PRESS PRI L", WHEN(hydraulics.edp.left.fault_light), {}, {kShutdown, kShutdownL}},
    {Advisory, "HYD PRESS PRI R", WHEN(hydraulics.edp.right.fault_light), {}, {kShutdown, kShutdownR}},
    {Advisory, "RAT UNLOCKED", WHEN(hydraulics.hyd_rat_button)},
    {Advisory, "ELEC GEN OFF APU L", WHEN(!electrical.apu_gen_button)},
    {Advisory, "ELEC GEN OFF APU R", WHEN(!electrical.apu_gen_button)},
    {Advisory, "MAIN BATTERY DISCH", WHEN(!electrical.ac_pwr && electrical.battery_button)},
    {Advisory, "FD DOOR LOCK FAIL", WHEN(!cabin.fd_door_power_button)},
    {Advisory, kOxygenOn, WHEN(cabin.pass_oxy1_button)},
    {Advisory, "EMER LIGHTS",
     WHEN(lights.emerg_lights_switch == EmerLights::Off || lights.emerg_lights_switch == EmerLights::On)},
    {Advisory, "FD DOOR OPEN", WHEN(cabin.fd_door_switch == 0)},
    {Advisory, "AUTOBRAKE", WHEN(IsAutobrake(Autobrake::Disarm))},
    {Advisory, "CARGO A/C FWD", WHEN(air.cargo_ac_fwd_off_light)},
    {Advisory, "CARGO HEAT BULK", WHEN(air.cargo_heat_bulk_off_light)},
    {Advisory, "FMC INTERCEPT HDG", WHEN(MissesLeg() && flight.radio_altitude > kInterceptWatchAboveFt),
     UNTIL(!MissesLeg() || flight.radio_altitude < kInterceptWatchAboveFt)},
    {Advisory, "BOTTLE 1 DISCH", WHEN(fire_protection.engine_bottle_discharged.left)},
    {Advisory, "BOTTLE 2 DISCH", WHEN(fire_protection.engine_bottle_discharged.right)},
    {Advisory, "BOTTLE DISCH APU", WHEN(fire_protection.apu_bottle_discharged)},
    {Advisory, "LANDING ALTITUDE", WHEN(!HasActiveRoute() || air.zx_oh_ldg_alt_mode == 1)},
    {Advisory, "TCAS OFF", WHEN(receivers.transponder_knob < kTransponderTaOnly)},
    {Advisory, "ANTI ICE ON", IsAntiIceWasted},
    {Advisory, "BRAKE TEMP", WHEN(HottestBrake() > kBrakeHot), UNTIL(HottestBrake() < kBrakeHot)},
    {Advisory, "FMC MESSAGE", AnyFmcMessage},
    {Advisory, "VNAV STEP CLIMB", WHEN(phase_flags.step_climb_timer && phase_flags.step_climb_timer->Reached(kStepClimbOverdue))},

    {Memo, "PARKING BRAKE SET", WHEN(ReadFlag(Token::ParkBrake))},
    {Memo, "IRU ALIGN MODE L", WHEN(irs.left.align_timer.Running()), {}, {kAlignBoth}},
    {Memo, kAlignR, WHEN(irs.right.align_timer.Running()), {}, {kAlignBoth}},
    {Memo, kAlignBoth, WHEN(IsEicasPosted(kAlignR) && AreBothAligning()), UNTIL(!AreBothAligning())},
    {Memo, "APU RUNNING", WHEN(apu.apu_rpm > kApuRunningRpm), UNTIL(apu.apu_rpm < kApuRunningRpm)},
    {Memo, "APU COOLDOWN", WHEN(apu.apu_cooldown)},
    {Memo, "AUTOBRAKE 1", WHEN(IsAutobrake(Autobrake::One))},
    {Memo, "AUTOBRAKE 2", WHEN(IsAutobrake(Autobrake::Two))},
    {Memo, "AUTOBRAKE 3", WHEN(IsAutobrake(Autobrake::Three))},
    {Memo, "AUTOBRAKE 4", WHEN(IsAutobrake(Autobrake::Four))},
    {Memo, "AUTOBRAKE RTO", WHEN(IsAutobrake(Autobrake::Rto))},
    {Memo, "AUTOBRAKE MAX", WHEN(IsAutobrake(Autobrake::MaxAuto))},
    {Memo, "SEATBELTS ON", WHEN(cabin.seatbelts_switch == Selector::On),
     UNTIL(cabin.seatbelts_switch != Selector::On && !IsEicasPosted(kOxygenOn))},
    {Memo, "FUEL CROSSFEED ON", WHEN(fuel_system.fuelpump_crosfeed_button)},
    {Memo, kDoorsManual, AreDoorsClosedForTaxi, IsTaxiWithClosedDoorsOver, {kDoorsAuto}},
    {Memo, kDoorsAuto, WHEN(IsEicasPosted(kDoorsManual) && AreDoorsClosedForTaxi()), IsTaxiWithClosedDoorsOver},
    {Memo, "SPEEDBRAKE ARMED", WHEN(ReadFlag(Token::SpeedbrakeArmed))},
    {Memo, "COMM", IsDatalinkMessagePending},
};
// clang-format on
#undef UNTIL
#undef WHEN

}  // namespace

// The table has static storage, so the view stays valid for the whole run and can be kept. Rows
// must not be sorted by a user of it, since combined messages depend on their place.
std::span<const CrewAlert> CrewAlertCatalogue() { return kCatalogue; }

}  // namespace k40::deck
