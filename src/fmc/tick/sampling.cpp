/*
 * Turns the host's readings into the shared records flight, host_ap, nav_signals, gear_and_flaps
 * and sim_clock, with units converted and ranges checked. Depending on the reading, a value out of
 * range is replaced by a fallback, or leaves the last good one in place with its valid flag
 * lowered. SampleFrameLength has to come first in a frame, because the airspeed smoothing and the
 * clocks take the simulated seconds from sim_clock.frame. SampleAttitudeAndSpeeds has to precede
 * SampleAircraft, whose wheel height and wind triangle use the pitch, headings and ground speed
 * that it stores.
 */
#include "fmc/tick/sampling.h"

#include <algorithm>
#include <cmath>

#include "cdu/performance_state.h"
#include "common/config.h"
#include "common/cycle.h"
#include "common/remote_viewers.h"
#include "common/sim_readers.h"
#include "common/simulated_pace.h"
#include "common/true_readings.h"
#include "controls/state/autoflight.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "core/state.h"
#include "displays/units/state.h"
#include "fmc/fuel.h"
#include "fmc/state.h"
#include "interface/own_aircraft.h"
#include "platform/aircraft.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/units.h"

namespace k40::deck {
namespace {

// The host's scales.
constexpr double kFeetPerSecondPerKnot = 1.68781;
// A raw reading of 16384 is Mach 0.8.
constexpr double kUnitsPerMach = 20480;
constexpr double kUnitsPerFootPerMinute = 1.30048;
constexpr double kUnitsPerKnot = 128;
constexpr double kUnitsPerSimRate = 256;

// From the host's reference point to the main wheels.
constexpr double kWheelsBehindFt = 40;
constexpr double kWheelsBelowFt = 17.2;

// A bank smaller than this to either side is stored as exactly 0.
constexpr double kWingsLevelDeg = 0.035;
// Ground speed and radio altitude must both exceed these limits before a true airspeed is worked
// out; below either one it is 0.
constexpr double kAirDataMinSpeedKt = 85;
constexpr double kAirDataMinHeightFt = 400;
constexpr double kGridLatitude = 70;
constexpr double kStandardHpa = 1013.25;
constexpr double kStandardInHg = 29.92;
constexpr double kStandardCelsius = 15;

// What the host can report: beyond these the readouts would outgrow their fields.
constexpr double kHeaviestPounds = 1'000'000;
constexpr double kLowestBaroHpa = 850;
constexpr double kHighestBaroHpa = 1100;
constexpr double kFastestKnots = 2000;
constexpr double kHighestMcpAltitudeFt = 99'900;
constexpr double kHighestMcpKnots = 999;
constexpr double kSteepestMcpFpm = 9900;
constexpr double kHighestAdfKhz = 1799.5;
constexpr RealSeconds kHeadingLineShown = 10_real_s;

// True when one half of the lower unit shows the ND and neither half shows the EICAS.
bool LowerUnitTurnsWithHeading() {
  const DuLayout layout = LayoutOfContent(display_units.du_lower_mode);
  const auto shows = [&](DuFormat format) { return layout.left == format || layout.right == format; };
  return shows(DuFormat::Nd) && !shows(DuFormat::Eicas);
}

// The zero fuel weight is worked out here only while the crew has entered none and the option is
// on; otherwise the stored value is left alone. The gross weight is taken either way.
void SampleWeights() {
  if (perf_init.entered_zfw == 0 && config.CduAutoCalcZfw) {
    const double pounds = ReadExpression("(A:EMPTY WEIGHT,pounds)") + ReadPayloadWeight();
    flight.zero_fuel_weight = Plausible(pounds, 0, kHeaviestPounds, 0);
  }
  flight.gross_weight = PresentGrossWeight();
}

// A magnetic track of 350 with a variation of 10 at longitude -60 gives 350 + 10 + 60 = 420, which
// wraps to 60. The track comes in radians, the other two in degrees.
double ComputeGridHeading() {
  return Wrap360(Degrees(ReadToken(Token::TrackMagRad)) + flight.mgvar - flight.plane_pos.lon);
}

void SampleMotion() {
  flight.plane_pos = ReadPlanePosition();
  flight.mgvar = ReadToken(Token::Variation);
  // Nearer the equator than this latitude, north or south, the grid heading isn't updated and
  // keeps its last value.
  if (std::abs(flight.plane_pos.lat) > kGridLatitude) flight.grid_heading = ComputeGridHeading();
  const double mach = ReadTokenAsReported(Token::MachScaled) / kUnitsPerMach;
  // A Mach outside the true range only lowers the flag; plane_mach keeps the last good value, so
  // readers have to check the flag to know whether it is current. The vertical speed below works
  // the same way.
  flight.mach_valid = kTrueReadings.mach.Holds(mach);
  if (flight.mach_valid) flight.plane_mach = mach;
  const double climb_rate = ReadTokenAsReported(Token::ClimbRateScaled) / kUnitsPerFootPerMinute;
  flight.vert_spd_valid = kTrueReadings.vertical_speed_fpm.Holds(climb_rate);
  if (flight.vert_spd_valid) flight.vert_spd = climb_rate;
  // Moves the height from the host's reference point to the main wheels. In level flight the sine
  // is 0, so a reference height of 117.2 ft gives 100 ft. The pitch is the last valid one that
  // SampleAttitude stored.
  flight.radio_altitude = ReadHeightOverGroundFeet() - kWheelsBehindFt * SinDeg(flight.plane_pitch) - kWheelsBelowFt;
  flight.on_ground = IsOnGround();
  flight.slip_ball = ReadToken(Token::SlipBall);
  flight.stall_margin = ReadToken(Token::StallMargin);
  flight.overspeed_limit = ReadToken(Token::OverspeedLimit) / kUnitsPerKnot;
}

void SampleAirData() {
  flight.wind_speed = ReadToken(Token::WindKnots);
  flight.wind_direction = ReadToken(Token::WindFrom);
  flight.static_air_temp = Plausible(ReadToken(Token::StaticTemp), -100, 100, kStandardCelsius);
  flight.baro_setting_mb = Plausible(ReadToken(Token::BaroSetting), kLowestBaroHpa, kHighestBaroHpa, kStandardHpa);
  // Derived from the checked hPa value, so the two settings always agree: 1000 hPa gives 29.53
  // inHg.
  flight.baro_setting_inhg = flight.baro_setting_mb / kStandardHpa * kStandardInHg;
  flight.decision_height = ReadDecisionHeight();
}

// Needs this tick's wind and radio altitude, hence its place after SampleMotion and SampleAirData.
// Mind the sign: headwind_component is negative when the wind is on the nose. A wind of 20 kt
// straight ahead gives -20, and a ground speed of 460 then gives a true airspeed of 480.
void SolveWindTriangle() {
  const double wind_off_nose = flight.wind_direction - flight.plane_true_heading;
  flight.headwind_component = -flight.wind_speed * CosDeg(wind_off_nose);
  // Positive for a wind from the right.
  flight.crosswind_component = flight.wind_speed * SinDeg(wind_off_nose);

  const bool flying = flight.ground_speed > kAirDataMinSpeedKt && flight.radio_altitude > kAirDataMinHeightFt;
  flight.true_airspeed = flying ? flight.ground_speed - flight.headwind_component : 0;
  // With 30 kt square from the right and a true airspeed of 480, the drift is atan(30 / 480),
  // about 3.6 degrees, so a heading of 90 gives a track of 86.4. Without a true airspeed the drift
  // is 0 and the tracks equal the headings; the test also keeps the division away from zero.
  flight.drift_angle =
      flight.true_airspeed > 0 ? Degrees(std::atan(flight.crosswind_component / flight.true_airspeed)) : 0;
  flight.mag_track = Wrap360(flight.plane_hdg - flight.drift_angle);
  flight.true_track = Wrap360(flight.plane_true_heading - flight.drift_angle);
}

void SampleGearAndFlaps() {
  // The whole record is replaced, so a field that is added to the type but not to this list goes
  // back to its default on every call.
  gear_and_flaps = {
      .gear_lever = ReadToken(Token::GearLever),
      .gear_legs = {ReadToken(Token::GearLegA), ReadToken(Token::GearLegB), ReadToken(Token::GearLegC)},
      .te_flaps_angle = ReadToken(Token::RearFlapAngle),
      .le_flaps_angle = ReadExpression("(A:LEADING EDGE FLAPS LEFT ANGLE,degrees)"),
      .parking_brake_pos = ReadToken(Token::ParkBrake),
      .speedbrake_armed = ReadFlag(Token::SpeedbrakeArmed),
      .rudder_trim_pos = ReadRudderTrim(),
  };
}

// The heading bug and the flight director are compared with the last sample before they overwrite
// it. Storing the new value first would hide the change, and neither display timer would start.
void SampleHostAutopilot() {
  const double heading_bug = ReadToken(Token::DialledHeading);
  if (heading_bug != host_ap.ap_heading_bug) frames.heading_line_shown.Start(kHeadingLineShown);
  host_ap.ap_heading_bug = heading_bug;

  const bool director_on = IsFlightDirectorOn();
  // Only the switch from off to on starts the mode box, and only with an IRS aligned at that
  // moment; an alignment that comes later doesn't start it.
  if (director_on && !host_ap.flight_director_on && IsAnyIrsAligned()) {
    autoflight.pfd_mode_box_timers.flight_director.Start(kModeBoxShown);
  }
  host_ap.flight_director_on = director_on;

  host_ap.ap_hdg_hold = ReadFlag(Token::HostHeadingHeld);
  host_ap.ap_alt_hold = ReadFlag(Token::HostAltitudeHeld);
  host_ap.ap_approach_hold = ReadFlag(Token::HostApproachHeld);
  host_ap.ap_speed_hold = ReadFlag(Token::HostSpeedHeld);
  host_ap.ap_mach_hold = ReadFlag(Token::HostMachHeld);
}

void SampleNavSignals() {
  nav_signals.nav1_loc_deviation = ReadToken(Token::Nav1LateralNeedle);
  nav_signals.nav1_gs_deviation = ReadToken(Token::Nav1VerticalNeedle);
  nav_signals.nav1_loc_flag = IsNavLocalizer(Side::Left);
  nav_signals.nav1_gs_flag = HasNav1Glideslope();
  nav_signals.nav1_signal = ReadToken(Token::Nav1Reception);
  nav_signals.nav1_dme = ReadToken(Token::Nav1Range);
  nav_signals.nav_course = {ReadToken(Token::Nav1SetCourse), ReadToken(Token::Nav2SetCourse)};
  nav_signals.marker = static_cast<MarkerBeacon>(Truncate(ReadToken(Token::MarkerPassed)));
  nav_signals.adf[Side::Left] = {
      .frequency_khz = ReadAdfFrequency(),
      .signal = ReadToken(Token::Adf1Reception),
      .radial = ReadToken(Token::Adf1OffNose),
      .ident = ReadAdfIdent(Side::Left),
  };
  // This reading is divided by 1000 to reach kHz, so 350,000 becomes 350.
  nav_signals.adf[Side::Right] = {
      .frequency_khz = Plausible(ReadExpression("(A:ADF ACTIVE FREQUENCY:2,number)") / 1000, 0, kHighestAdfKhz, 0),
      .signal = ReadExpression("(A:ADF SIGNAL:2,number)"),
      .radial = ReadExpression("(A:ADF RADIAL:2,degrees)"),
      .ident = ReadAdfIdent(Side::Right),
  };
}

// The flight time and the chronometer follow the aircraft's time, at every rate: a frame adds the simulated seconds
// that it covered. A flight whose time was not recorded, as when its route was loaded in flight, counts from nothing.
void CountFlightTime(SimSeconds elapsed) {
  constexpr SimSeconds kMinute = 60_sim_s;
  // Relies on the order of the LogPhase values: each phase from Takeoff to Stopped counts.
  if (flight_log.fplog_mode >= LogPhase::Takeoff && flight_log.fplog_mode <= LogPhase::Stopped) {
    // The max lifts a negative time, which stands for one not recorded, to zero before the frame
    // is added.
    flight_log.fltsecs = std::max(flight_log.fltsecs, SimSeconds{}) + elapsed;
  }
  if (glareshield.capt_mcp_clock_mode != ClockMode::Running) return;
  sim_clock.et_seconds += elapsed;
  // Carries whole minutes and keeps the rest: 55 s plus a frame of 10 s gives one more minute and
  // 5 s. The loop also copes with a frame longer than a minute.
  while (sim_clock.et_seconds >= kMinute) {
    sim_clock.et_seconds -= kMinute;
    ++sim_clock.et_minutes;
  }
}

void SampleClock() {
  CountFlightTime(sim_clock.frame.Simulated());
  sim_clock.clock_second = ReadToken(Token::LocalSecond);
  sim_clock.clock_minute = ReadToken(Token::LocalMinute);
  sim_clock.zulu_hour = ReadZuluHour();
  sim_clock.zulu_minute = ReadZuluMinute();
  sim_clock.zulu_day = Truncate(ReadToken(Token::UtcYearDay));
  sim_clock.zulu_year = Truncate(ReadToken(Token::UtcYear));
  sim_clock.zulu_day_of_week = Truncate(ReadToken(Token::UtcWeekday));
}

void ReadSlowAircraftState() {
  flight.empty_weight = ReadExpression("(A:EMPTY WEIGHT,pounds)");
  // A code that no transponder can be set to leaves the last one.
  const std::optional<int> squawk = DecodeBcd(ReadToken(Token::SquawkCode), kHighestSquawkDigit);
  if (squawk) nav_signals.transponder_code = *squawk;
  sim_clock.local_day_of_week = Truncate(ReadExpression("(E:LOCAL DAY OF WEEK,enum)"));
  sim_clock.local_day_of_month = Truncate(ReadExpression("(E:LOCAL DAY OF MONTH,enum)"));
  sim_clock.local_month = Truncate(ReadExpression("(E:LOCAL MONTH OF YEAR,enum)"));
}

// Pitch and bank are accepted or refused together, so that the stored pair always comes from the
// same sample.
void SampleAttitude() {
  const double pitch = ReadTokenAsReported(Token::PitchDown);
  const double bank = ReadBankLeft();
  flight.attitude_valid = kTrueReadings.pitch_deg.Holds(pitch) && kTrueReadings.bank_deg.Holds(bank);
  if (!flight.attitude_valid) return;
  flight.plane_pitch = pitch;
  flight.plane_bank = std::abs(bank) < kWingsLevelDeg ? 0 : bank;
}

// As with the attitude, one bad heading keeps both old ones.
void SampleHeading() {
  const double heading = ReadTokenAsReported(Token::HeadingMag);
  const double true_heading = ReadTokenAsReported(Token::HeadingTrue);
  flight.heading_valid = kTrueReadings.heading_deg.Holds(heading) && kTrueReadings.heading_deg.Holds(true_heading);
  if (!flight.heading_valid) return;
  // Has to stand before the assignment below, after which the headings would always be equal and
  // the refresh never asked for.
  if (heading != flight.plane_hdg && LowerUnitTurnsWithHeading()) remote_viewers.cdu_remote_refresh = true;
  flight.plane_hdg = heading;
  flight.plane_true_heading = true_heading;
}

// The gross weight that the flight log, the ECON speeds and the VREF table read, as fresh in flight time as at real
// time, where it is taken every 36 ticks: at 16x it stood for up to 32 s of flight.
SimulatedPace weights_pace{.longest_gap = kWeightsLongestGap, .slots_alone_at_real_time = true};
[[maybe_unused]] const bool weights_pace_kept = start_values.Keep(weights_pace);

}  // namespace

double ReadSimRate() {
  const bool scaled_rate = module_state.host_sim_type != HostSimType::Older;
  // Where the host scales its rate, 512 means 2x; the older type's number is taken as it is.
  return ReadToken(Token::TimeScale) / (scaled_rate ? kUnitsPerSimRate : 1);
}

void SampleFrameLength(const FrameTime& frame) { sim_clock.frame = frame; }

void SampleAttitudeAndSpeeds() {
  // The magnitude is used, so rolling backwards also gives a positive speed: 421.95 ft/s either
  // way is 250 kt.
  flight.ground_speed =
      Plausible(std::abs(ReadToken(Token::ForwardSpeed)) / kFeetPerSecondPerKnot, 0, kFastestKnots, 0);
  flight.airspeed_valid = kTrueReadings.indicated_airspeed_kt.Holds(ReadTokenAsReported(Token::PanelAirspeed));
  // Unlike the altitude below, the airspeed is stored even when its flag is false. The flag judges
  // the panel's reading, whereas the stored value is the smoothed one.
  flight.indicated_airspeed = ReadSmoothedAirspeed(sim_clock.frame.Simulated());
  const double altitude = ReadExpression("(A:INDICATED ALTITUDE, feet)");
  flight.altitude_valid = kTrueReadings.altitude_ft.Holds(altitude);
  if (flight.altitude_valid) flight.plane_alt = altitude;
  SampleAttitude();
  SampleHeading();
}

double ReadMcpAltitude() {
  return Plausible(ReadExpression("(A:AUTOPILOT ALTITUDE LOCK VAR, feet)"), 0, kHighestMcpAltitudeFt, 0);
}

// An altitude or speed out of range falls back to 0, while the vertical speed is limited in
// magnitude, since it may have either sign. The Mach is stored as read.
void SampleMcpSelections() {
  host_ap.apalt = ReadMcpAltitude();
  host_ap.ap_spdbug = Plausible(ReadToken(Token::DialledSpeed), 0, kHighestMcpKnots, 0);
  host_ap.ap_mach_var = ReadToken(Token::DialledMach);
  host_ap.ap_vs_var = LimitMagnitude(ReadToken(Token::DialledClimbRate), kSteepestMcpFpm);
}

// The order matters: the wind triangle uses the radio altitude from SampleMotion and the wind from
// SampleAirData.
void SampleAircraft() {
  if (weights_pace.IsDue(CountPassed(frames.frame_counter_36, 0, 36))) SampleWeights();
  if (SlotPassed(0)) ReadSlowAircraftState();
  SampleMotion();
  SampleAirData();
  SolveWindTriangle();
  SampleGearAndFlaps();
  SampleHostAutopilot();
  SampleNavSignals();
  SampleClock();
  // The factor 1.0 makes the addition run in double, whatever type the two fields have.
  flight.engines_fuel_flow = 1.0 * engine_controls[Side::Left].fuel_flow + engine_controls[Side::Right].fuel_flow;
}

}  // namespace k40::deck
