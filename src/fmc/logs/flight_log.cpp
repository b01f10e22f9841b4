/*
 * Tracks the phase of the flight as a state machine and writes a text line whenever something
 * worth recording happens. Each call to WriteFlightLog first moves flight_log.fplog_mode through
 * the table of phase changes, then decides whether a phase change, a passed waypoint or an elapsed
 * interval calls for a line. The phase, fuel and times are noted even when the log option is off;
 * the option governs just the writing. The time and vertical speed of the last line feed back into
 * sampling and into the detection of the descent.
 */
#include "fmc/logs/flight_log.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/config.h"
#include "common/sim_readers.h"
#include "core/state.h"
#include "fmc/fuel.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kVerticalRateFpm = 400;  // faster than this is a climb or a descent
// A single reading below this ends the climb phase. No row of the table leads from Cruise back to
// Climb, so a later step climb is sampled at the cruise interval.
constexpr double kLevelRateFpm = 50;
constexpr SimSeconds kSampleSeconds = 5_sim_s;
constexpr SimSeconds kCruiseSampleSeconds = 60_sim_s;
constexpr SimSeconds kDescentConfirmSeconds = 20_sim_s;
constexpr SimSeconds kParkedAfterSeconds = 120_sim_s;
constexpr double kApproachNm = 20;
constexpr double kAtDestinationNm = 5;

// By LogPhase.
constexpr const char* kSegmentNames[] = {"InitLoad", "PushBack", "Taxi",    "Takeoff",  "Climb", "Cruise",
                                         "Descent",  "Approach", "Landing", "Arr_Taxi", "",      "End_Flight"};

// Of flight time.
SimSeconds last_log_line_time;
// Set by WriteLine alone, so the descent is confirmed against a line that was due and not against
// the previous tick.
double last_log_line_vs = 0;
SimSeconds arrival_stop_time;
[[maybe_unused]] const bool kept = start_values.Keep(last_log_line_time, last_log_line_vs, arrival_stop_time);

SimSeconds SecondsSinceLastLine() { return flight_log.fltsecs - last_log_line_time; }
double DistanceToDestination() { return DistanceNm(flight.plane_pos, ActiveLeg(FpCnt()).pos); }
bool IsParkingBrakeSet() { return gear_and_flaps.parking_brake_pos != 0; }
bool IsStandingStill() { return flight.ground_speed < kStandingStillKt; }
bool IsTaxiing() { return flight.ground_speed > 10; }
bool IsClimbing() { return flight.vert_spd > kVerticalRateFpm; }
bool IsDescending() { return flight.vert_spd < -kVerticalRateFpm; }

// Needs two rates beyond 400 fpm down, that of the last line and the present one, more than 20 s
// apart. If a cruise line records -1500 fpm and the aircraft still descends at that rate 21 s
// later, the descent has begun; a short dip between two lines does not count.
bool HasDescentBegun() {
  return IsDescending() && last_log_line_vs < -kVerticalRateFpm && SecondsSinceLastLine() > kDescentConfirmSeconds;
}

bool HasParked() { return flight_log.fltsecs - arrival_stop_time > kParkedAfterSeconds || IsParkingBrakeSet(); }

void NoteStart() { flight_log.log_start_fuel = FmcFuelWeight(); }

void NotePushBack() {
  flight_log.pushback_hour = ReadZuluHour();
  flight_log.pushback_minute = ReadZuluMinute();
  flight_log.pushback_fuel = FmcFuelWeight();
}

// The departure is the first leg, so the route must not be empty here. Hour 7 and minute 5 are
// stored as "07:05".
void NoteTakeoff() {
  flight_log.takeoff_hour = ReadZuluHour();
  flight_log.takeoff_minute = ReadZuluMinute();
  route.active_route_legs.front().actual_time =
      Format("%02.0f:%02.0f", flight_log.takeoff_hour, flight_log.takeoff_minute);
}

// Runs on every entry into Stopped, so a halt on the taxiway followed by more taxiing starts the
// 120 s of HasParked afresh.
void NoteStop() { arrival_stop_time = flight_log.fltsecs; }

struct PhaseChange {
  LogPhase from;
  LogPhase to;
  bool (*happens)();
  void (*note)() = nullptr;
  // False between ArrivalTaxi and Stopped, so that stop-and-go taxiing adds no lines.
  bool logged = true;
};

// In the order of the flight, so that one call can make several changes.
constexpr PhaseChange kPhaseChanges[] = {
    {LogPhase::Restart, LogPhase::InitLoad, [] { return true; }, NoteStart},
    {LogPhase::InitLoad, LogPhase::PushBack, [] { return flight.ground_speed > 2; }, NotePushBack},
    {LogPhase::PushBack, LogPhase::Taxi, IsTaxiing},
    {LogPhase::Taxi, LogPhase::Takeoff, [] { return flight.ground_speed > 60 && flight.radio_altitude > 50; },
     NoteTakeoff},
    {LogPhase::Takeoff, LogPhase::Climb, IsClimbing},
    {LogPhase::Climb, LogPhase::Cruise, [] { return std::abs(flight.vert_spd) < kLevelRateFpm; }},
    {LogPhase::Cruise, LogPhase::Descent, HasDescentBegun},
    {LogPhase::Descent, LogPhase::Approach, [] { return DistanceToDestination() < kApproachNm; }},
    {LogPhase::Approach, LogPhase::Landing, [] { return flight.ground_speed < 60; }},
    {LogPhase::Landing, LogPhase::ArrivalTaxi, [] { return flight.ground_speed < 40; }},
    {LogPhase::ArrivalTaxi, LogPhase::Stopped, IsStandingStill, NoteStop, false},
    {LogPhase::Stopped, LogPhase::ArrivalTaxi, IsTaxiing, nullptr, false},
    {LogPhase::Stopped, LogPhase::EndFlight, HasParked},
};

// Whether a change calls for a line.
bool AdvancePhase() {
  // One pass over the table: a row can act on the phase that an earlier row has just set. An
  // aircraft that stops in ArrivalTaxi with the parking brake set goes through Stopped to
  // EndFlight in one call. The row from Stopped back to ArrivalTaxi stands after the one that
  // leads to Stopped, so the two cannot chase each other.
  bool line_due = false;
  for (const PhaseChange& change : kPhaseChanges) {
    if (flight_log.fplog_mode != change.from || !change.happens()) continue;
    flight_log.fplog_mode = change.to;
    // Must run before the next row is tested: HasParked relies on the stop time that NoteStop has
    // just taken.
    if (change.note) change.note();
    if (change.logged) line_due = true;
    if (change.to == LogPhase::Takeoff) break;  // or the climb would take its line
  }
  return line_due;
}

// In the other phases lines come from phase changes and waypoints alone. Climb and Descent also
// fall silent while the aircraft is level, since the rate must still exceed 400 fpm.
bool IsSampleDue() {
  switch (flight_log.fplog_mode) {
    case LogPhase::Climb: return IsClimbing() && SecondsSinceLastLine() > kSampleSeconds;
    case LogPhase::Cruise: return SecondsSinceLastLine() > kCruiseSampleSeconds;
    case LogPhase::Descent: return IsDescending() && SecondsSinceLastLine() > kSampleSeconds;
    case LogPhase::Approach: return SecondsSinceLastLine() > kSampleSeconds;
    default: return false;
  }
}

// A flight whose descent or approach went unnoticed still ends at the gate.
void EndFlightIfParkedAtDestination() {
  // Relies on the order of LogPhase, in which Takeoff to Descent are consecutive phases of the
  // flight.
  const bool under_way = flight_log.fplog_mode >= LogPhase::Takeoff && flight_log.fplog_mode <= LogPhase::Descent;
  if (under_way && IsStandingStill() && IsParkingBrakeSet() && IsOnGround() &&
      DistanceToDestination() < kAtDestinationNm) {
    flight_log.fplog_mode = LogPhase::EndFlight;
  }
}

std::string Header() {
  const std::string rule = ";" + std::string(74, '-') + "\n";
  return Format("FlightPlan=%s-%s\n", ActiveLeg(0).id.c_str(), ActiveLeg(FpCnt()).id.c_str()) +
         Format("Aircraft=%s\n", airframe.aircraft_product_code.c_str()) + rule + rule +
         "; TIME   Segment  Waypoint   GSP   TAS       V/S    ALT    FF     FOB       GW   IAS    N1    FPA\n" + rule;
}

std::string Line(const std::string& waypoint) {
  const int seconds = std::max(Truncate(flight_log.fltsecs.value), 0);
  const int phase = static_cast<int>(flight_log.fplog_mode);
  // Feet per NM divided by 100, which is close to degrees for shallow paths, and without a sign.
  // At 700 fpm and 140 kt, 700 / 2.33 is 300 ft per NM, shown as 3.0.
  const double path_angle = DivideOr(std::abs(flight.vert_spd), flight.ground_speed / 60, 0) / 100;
  return Format("%02d:%02d:%02d %-10s %6s %5.0f  %5.0f   %5.0f  %6.0f  %5.0f %7.0f  %7.0f %-3.0f  %.2f %.1f\n",
                seconds / 3600, seconds / 60 % 60, seconds % 60,
                HasIndex(kSegmentNames, phase) ? kSegmentNames[phase] : "", waypoint.c_str(), flight.ground_speed,
                flight.true_airspeed, flight.vert_spd, flight.plane_alt, ReadTotalFuelFlow(), TotalFuelWeight(),
                flight.gross_weight, flight.indicated_airspeed, ReadEngineCorrectedN1(Side::Left), path_angle);
}

// A line that cannot be written is lost without a word.
void WriteLine(const std::string& waypoint) {
  const std::string path = ProductPath("fpl.log");
  // A line in InitLoad starts the file with a header; later phases append to it.
  if (flight_log.fplog_mode == LogPhase::InitLoad) {
    std::ignore = SaveFile(path, Header() + Line(waypoint));
  } else {
    AppendToFile(path, Line(waypoint));
  }
  // Updated whether or not the write succeeded, so a failed write is not retried on the next tick.
  last_log_line_time = flight_log.fltsecs;
  last_log_line_vs = flight.vert_spd;
}

}  // namespace

void WriteFlightLog(LogEvent event) {
  if (route.stpos == kNoLeg) return;
  const bool phase_changed = AdvancePhase();
  const bool at_waypoint = event == LogEvent::WaypointPassed;
  const bool line_due = phase_changed || at_waypoint || IsSampleDue();
  // Comes after line_due is settled, so ending the flight this way does not itself call for a
  // line; one that is due anyway shows End_Flight.
  EndFlightIfParkedAtDestination();
  if (config.LogFlightPlan && line_due) WriteLine(at_waypoint ? ActiveLeg(route.stpos).id : "---");
}

}  // namespace k40::deck
