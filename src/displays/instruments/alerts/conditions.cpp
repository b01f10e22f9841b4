/*
 * Answers yes-or-no questions about the aircraft for the alert rows, from simulator readings and
 * shared system state, and changes none of it. Many questions come in pairs, one for raising a
 * message and one for ending it. The two are often not exact opposites: between their limits both
 * are false and a message keeps its present state. Small helpers first reduce left and right
 * readings to one value, and the choice of maximum or minimum decides whether one side is enough
 * or both are needed.
 */
#include "displays/instruments/alerts/conditions.h"

#include <algorithm>
#include <cmath>

#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/state.h"
#include "core/state.h"
#include "datalink/state.h"
#include "displays/instruments/crew_alerts.h"
#include "fmc/fuel.h"
#include "fmc/guidance_state.h"
#include "fmc/headings.h"
#include "interface/own_aircraft.h"
#include "support/flap_detents.h"
#include "support/stabiliser_trim.h"

namespace k40::deck::alert {
namespace {

// Percent.
constexpr double kTakeoffThrustN1 = 60;
// Above kTakeoffThrustN1, so between 60 and 75 percent on the ground the door memos can stand
// while the takeoff checks already run.
constexpr double kTaxiN1 = 75;
constexpr double kRunningN2 = 50;

// On the scale of the FlapDetentScaled token, not in degrees. The speedbrake tests use it with >=
// and <, so there is no gap at this limit.
constexpr double kLandingFlapLever = 11702;
constexpr double kSpoilerRaised = 1000;
constexpr double kLeverAboveIdle = 1000;
constexpr double kSpeedbrakeWatchFromFt = 15;
constexpr double kSpeedbrakeWatchToFt = 800;
constexpr double kLowSpeedWatchFromFt = 400;

// Must match kFuelPumpLow in catalogue.cpp, which judges the forward and aft pumps one by one.
constexpr int kPumpLow = 18;
constexpr int kCentrePumpLow = 28;
constexpr int kCentrePumpFull = 30;

// Taking the larger value means that one engine at power is enough to start a takeoff attempt,
// while both must come down to end it.
double FasterN1() { return std::max(ReadEngineN1(Side::Left), ReadEngineN1(Side::Right)); }
double FasterN2() { return std::max(ReadEngineN2(Side::Left), ReadEngineN2(Side::Right)); }
double FurthestLever() { return std::max(ReadToken(Token::Lever1), ReadToken(Token::Lever2)); }
double HigherSpoiler() { return std::max(ReadToken(Token::SpoilerLeft), ReadToken(Token::SpoilerRight)); }
// Takes the smallest extension. One leg short of the lock is enough to count as gear up, and all
// legs must be beyond it to count as down.
double HighestGearLeg() { return std::ranges::min(gear_and_flaps.gear_legs); }
bool AreFlapsSetForLanding() { return FlapAngleSum() > LandingFlapAngle(IsStretchedVariant()); }

bool IsInSpeedbrakeWatch() {
  return flight.radio_altitude >= kSpeedbrakeWatchFromFt && flight.radio_altitude <= kSpeedbrakeWatchToFt;
}

// One working pump feeds the side, so the stronger of the two decides.
int MainPumpPressure(Side side) { return std::max(fuel_system.fwd_pump[side].press, fuel_system.aft_pump[side].press); }
int BestMainPressure() { return std::max(MainPumpPressure(Side::Left), MainPumpPressure(Side::Right)); }
int BestCentrePressure() { return std::max(fuel_system.center_pump.left.press, fuel_system.center_pump.right.press); }
// Adds the buttons as 0 or 1, which gives 0, 1 or 2.
int CentrePumpsSelected() { return fuel_system.center_pump.left.button + fuel_system.center_pump.right.button; }

int CountOpenEntryDoors() {
  return doors.door_1l_open + doors.door_2l_open + doors.door_3l_open + doors.door_4l_open + doors.door_1r_open +
         doors.door_2r_open + doors.door_3r_open + doors.door_4r_open;
}

}  // namespace

// Reverser 1 blocks new warnings only. IsTakeoffAttemptOver does not look at it, so deploying it
// does not end a warning that already stands.
bool IsTakeoffAttempt() { return !IsTakeoffAttemptOver() && ReadToken(Token::Reverser1) == 0; }
bool IsTakeoffAttemptOver() { return !IsOnGround() || FasterN1() <= kTakeoffThrustN1; }

bool IsRudderTrimOff() {
  constexpr double kCentredRadians = 0.005;
  return std::abs(ReadRudderTrim()) > kCentredRadians;
}

// The row uses the negation as its end, so the warning follows the trim band without a gap.
bool IsStabilizerOutOfBand() { return !IsInTakeoffTrimBand(flight_controls.elev_trim_ind); }

bool AreFlapsUnsafeForTakeoff() {
  constexpr double kLeast = 18.5;
  const double most = LandingFlapAngle(IsStretchedVariant());
  const bool levers_forward = ReadToken(Token::Lever1) > 0 && ReadToken(Token::Lever2) != 0;
  return levers_forward && (FlapAngleSum() < kLeast || FlapAngleSum() > most);
}

// The lower limit is one above that of AreFlapsUnsafeForTakeoff. A flap sum of 18 raises the
// warning, 19 leaves it as it is, and 19.5 ends it.
bool AreFlapsSafeForTakeoff() {
  constexpr double kLeast = 19.5;
  const double most = IsStretchedVariant() ? 52.0 : 49.5;
  return FlapAngleSum() >= kLeast && FlapAngleSum() <= most;
}

// Both sides must be raised, so a single panel deflected for roll does not count.
bool AreSpoilersUp() {
  return ReadToken(Token::SpoilerLeft) > kSpoilerRaised && ReadToken(Token::SpoilerRight) > kSpoilerRaised;
}

// Stricter than the opposite of AreSpoilersUp: both readings must be zero and the speedbrake not
// armed. A reading of 500 neither raises nor ends CONFIG SPOILERS.
bool AreSpoilersStowed() { return HigherSpoiler() == 0 && !ReadFlag(Token::SpeedbrakeArmed); }

bool IsGearUpWithLandingFlaps() {
  return phase_flags.config_gear_phase == ClimbOutPhase::ClimbedOut && AreFlapsSetForLanding() &&
         HighestGearLeg() < kGearLegLocked;
}

// Does not ask for the flight phase, so a standing warning ends by gear or flaps alone.
bool IsGearConfigResolved() { return HighestGearLeg() > kGearLegLocked || !AreFlapsSetForLanding(); }

bool IsSpeedbrakeMisused() {
  const bool unwanted = ReadToken(Token::FlapDetentScaled) >= kLandingFlapLever || FurthestLever() > kLeverAboveIdle;
  return !ReadFlag(Token::SpeedbrakeArmed) && AreSpoilersUp() && IsInSpeedbrakeWatch() && unwanted;
}

// Any one reason ends the caution, including leaving the band of 15 to 800 ft. It looks at the
// higher spoiler: with 1500 and 500 the caution would not arise, but a standing one remains.
bool IsSpeedbrakeResolved() {
  const bool wanted = ReadToken(Token::FlapDetentScaled) < kLandingFlapLever && FurthestLever() < kLeverAboveIdle;
  return HigherSpoiler() < kSpoilerRaised || ReadFlag(Token::SpeedbrakeArmed) || !IsInSpeedbrakeWatch() || wanted;
}

bool IsAirspeedLow() {
  return flight.radio_altitude >= kLowSpeedWatchFromFt && flight.indicated_airspeed < speed_cues.low_speed_alert_speed;
}

// Needs 5 kt more than the alert speed. With an alert speed of 130 kt, 129 raises the caution, 133
// keeps it and 136 ends it.
bool IsAirspeedRecovered() {
  constexpr double kMarginKt = 5;
  return flight.radio_altitude < kLowSpeedWatchFromFt ||
         flight.indicated_airspeed > speed_cues.low_speed_alert_speed + kMarginKt;
}

bool IsEngineFeedLow(Side engine) {
  return MainPumpPressure(engine) < kPumpLow && fuel_system.center_pump[engine].press < kCentrePumpLow &&
         !fuel_system.fuelpump_crosfeed_button;
}

bool IsEngineFeedRestored(Side engine) {
  constexpr PerSide<int> kCentreFeeds{kCentrePumpLow + 1, kCentrePumpLow};
  // Opening the crossfeed does not end the message by itself; the pumps of the other side must
  // deliver pressure too.
  const bool crossfed = fuel_system.fuelpump_crosfeed_button && MainPumpPressure(Other(engine)) >= kPumpLow;
  return MainPumpPressure(engine) >= kPumpLow || fuel_system.center_pump[engine].press >= kCentreFeeds[engine] ||
         crossfed;
}

bool AreAllFeedsLowAtRest() {
  return BestMainPressure() < kPumpLow && BestCentrePressure() < kCentrePumpLow && FasterN2() < kRunningN2 &&
         IsOnGround();
}

// Main pressure must pass 19 and centre pressure 29, one above the limits for arising, so a value
// wavering at the limit does not toggle the message.
bool IsAnyFeedRestored() {
  return BestMainPressure() > kPumpLow + 1 || BestCentrePressure() > kCentrePumpLow + 1 || FasterN2() >= kRunningN2 ||
         !IsOnGround();
}

// A pump that is switched off, or whose engine is not running, is not reported as low.
bool IsCentrePumpLow(Side side) {
  const FuelPump& pump = fuel_system.center_pump[side];
  return ReadEngineN2(side) >= kRunningN2 && pump.button && pump.press < kPumpLow;
}

bool IsCentrePumpResolved(Side side) {
  const FuelPump& pump = fuel_system.center_pump[side];
  return ReadEngineN2(side) < kRunningN2 || !pump.button || pump.press > kPumpLow;
}

bool AreCentrePumpsLow() { return CentrePumpsSelected() == 2 && BestCentrePressure() < kPumpLow; }
bool AreCentrePumpsResolved() { return CentrePumpsSelected() < 2 || BestCentrePressure() > kPumpLow; }

bool IsCentreTankLow() {
  constexpr double kLowOnGroundLb = 13600;
  constexpr double kLowInFlightLb = 4800;
  // The limit drops at liftoff: 10000 lb with a pump selected raises the message on the ground and
  // clears it in flight.
  return CentrePumpsSelected() > 0 && CenterFuelWeight() < (IsOnGround() ? kLowOnGroundLb : kLowInFlightLb);
}

bool IsCentreFuelUnused() {
  constexpr double kWorthPumpingLb = 16000;
  return CentrePumpsSelected() == 0 && CenterFuelWeight() > kWorthPumpingLb;
}

bool IsFuelBalancingRefused() {
  // The text must equal that of the FUEL QTY LOW row in the catalogue. If only one of them is
  // changed, this reason is lost.
  const bool refused = BestCentrePressure() >= kCentrePumpFull || (IsOnGround() && FasterN2() > kRunningN2) ||
                       IsEicasPosted("FUEL QTY LOW");
  return fuel_system.fuel_balance_button && refused;
}

bool IsFuelBalancingResolved() {
  const int weaker = std::min(fuel_system.center_pump.left.press, fuel_system.center_pump.right.press);
  return !fuel_system.fuel_balance_button ||
         (weaker >= kCentrePumpFull && !IsOnGround() && FasterN2() < kRunningN2 && !IsEicasPosted("FUEL QTY LOW"));
}

bool IsWindowHeatOffOnGround() {
  int off = 0;
  for (const Side side : kSides) {
    const WindowHeat& heat = ice_protection.window_heat[side];
    off += !heat.primary_fwd_button + !heat.primary_side_button;
  }
  // Any two of the four switches count, on the same side or on opposite sides.
  return IsOnGround() && off >= 2;
}

bool IsAntiIceWasted() {
  constexpr double kNoIcingAboveCelsius = 10;
  constexpr double kHeavyIcePercent = 50;
  const bool selected = ice_protection.ai_eng_switch.left == Selector::On ||
                        ice_protection.ai_eng_switch.right == Selector::On ||
                        ice_protection.wing_antice_switch == Selector::On;
  return selected && ReadTotalAirTemp() > kNoIcingAboveCelsius && ReadToken(Token::IceLoad) < kHeavyIcePercent;
}

// With the waypoint on one side of the nose and the leg's course on the other, the aircraft diverges from the leg.
bool IsHeadingAwayFromLeg() {
  constexpr double kAbeam = 90;
  constexpr double kDiverging = 20;
  const HeadingChange to_waypoint = TurnDirectionAndAngle(flight.plane_hdg, lnav.bearing_to_active_wpt);
  const HeadingChange to_course = TurnDirectionAndAngle(flight.plane_hdg, lnav.active_leg_course);
  // On heading 090 with a course of 100, a waypoint at 060 lies 30 degrees to the other side and
  // counts as diverging. At 075 it lies 15 degrees off, and small offsets like this are tolerated.
  return to_waypoint.angle > kAbeam || to_course.angle > kAbeam ||
         (to_waypoint.side != to_course.side && to_waypoint.angle >= kDiverging);
}

bool AreDoorsClosedForTaxi() { return CountOpenEntryDoors() == 0 && IsOnGround() && FasterN1() < kTaxiN1; }
bool IsTaxiWithClosedDoorsOver() { return CountOpenEntryDoors() > 0 || !IsOnGround() || FasterN1() > kTaxiN1; }

bool IsDatalinkMessagePending() {
  // One unacknowledged entry is enough. An empty list gives false, because all_of is true for it.
  return !std::ranges::all_of(datalink.datalink_messages, &DatalinkMessage::acknowledged);
}

int CountOpenDoors() {
  // Eight entry doors and three cargo doors, so the most is 11.
  return CountOpenEntryDoors() + doors.fwd_cargo_door_open + doors.aft_cargo_door_open + doors.bulk_cargo_door_open;
}

}  // namespace k40::deck::alert
