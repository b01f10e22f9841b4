/*
 * Turns the aircraft's state into the numbers and texts that are asked for by token or by variable
 * name, each in its own unit, scale and sign. Three tables hold one expression per reading. Tokens
 * go through an index built from two of them at the first request, while names are compared row by
 * row in the third. Payload stations, exits and radio idents carry a number in the name, so they
 * are parsed before or outside the tables. The aircraft is taken as const throughout, and a
 * numeric request that nothing answers reads 0.
 */
#include "host/aircraft/readings.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>

#include "host/aircraft/airframe.h"
#include "host/aircraft/bcd.h"
#include "host/aircraft/dynamics/axes.h"
#include "host/aircraft/dynamics/wheels.h"
#include "host/aircraft/engines.h"
#include "host/services/operating_system.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::sim {
namespace {

using Plane = const AircraftState&;

// Radians at full rudder, about 25 degrees.
constexpr double kFullRudderRad = 0.4363;
// The reading of a full tank. Fills are a share of this, so a half-full tank reads 4194304.
constexpr double kFullTank = 8388608;

// The shift is added to the seconds before they are split into a date, so that the day, month and
// year roll over with the hour. The cast drops any fraction of a second.
std::tm Calendar(Plane a, double hours_ahead = 0) {
  const auto seconds = static_cast<std::time_t>(a.clock.utc_seconds + hours_ahead * 3600);
  return UtcCalendar(seconds);
}

// Local time comes from the longitude alone, one hour for each 15 degrees, rounded to whole hours:
// at -73.8 the quotient is -4.92 and the shift -5 hours. Minutes and seconds therefore equal those
// of UTC.
std::tm LocalCalendar(Plane a) { return Calendar(a, std::round(a.motion.position.lon / 15)); }

// 15 degrees Celsius gives 27 + 491.69 = 518.69.
double Rankine(double celsius) { return celsius * 1.8 + 491.69; }
double Bcd(double value) { return ToBcd(Round(value)); }
// Reception is all or nothing here, with no strength in between.
double Signal(const Receiver& receiver) { return receiver.reception.received ? 1000 : 0; }

// The bearing relative to the nose, wrapped so that it turns the short way: a station at 10 with
// the heading at 350 gives 20, not -340. Without reception it is 0, the same as dead ahead, so
// only the reception reading tells the two apart.
double OffNose(Plane a, const Receiver& receiver) {
  return receiver.reception.received ? Wrap180(receiver.reception.true_bearing - a.motion.heading) : 0;
}

// The rise from ram compression works on absolute temperature, hence the change to kelvins and
// back. At Mach 0.8, -56.5 degrees becomes about -29.
double TotalCelsius(Plane a) {
  return (a.air_data.air.celsius + kZeroCelsius) * (1 + 0.2 * a.air_data.mach * a.air_data.mach) - kZeroCelsius;
}

// The ground velocity projected on the nose. Unlike ground_speed_kt it goes negative when the
// aircraft rolls backwards, and it leaves out sideways drift.
double ForwardKnots(Plane a) {
  return a.motion.north_kt * CosDeg(a.motion.heading) + a.motion.east_kt * SinDeg(a.motion.heading);
}

// Whole tenths of a kilohertz, so that the ADF rows can pick digits by integer division. For
// 1234.5 this is 12345: the main digits are 12345 / 10 % 1000 = 234, and the extra ones 12345 /
// 10000 * 100 + 5 = 105, the thousands and the tenths.
int AdfTenths(Plane a) { return Round(a.radios.adf.left.khz * 10); }

// The reader is a plain function pointer, so a row's lambda can capture nothing.
struct TokenReading {
  Token token;
  double (*read)(Plane);
};

// One expression serves both sides; IndexTokens splits the row into two entries, giving each its
// side.
struct PairedReading {
  PerSide<Token> tokens;
  double (*read)(Plane, Side);
};

// The name is the full text with its prefix and any number, matched exactly, letter case included.
struct VariableReading {
  std::string_view name;
  double (*read)(Plane);
};

// Each row's expression sees the aircraft as `a`, and a pair's side as `s`.
#define READ(expression) []([[maybe_unused]] Plane a) -> double { return expression; }
// The result turns into a double only after the expression is evaluated, so a bool reads 1 or 0,
// and integer operands divide as integers. Rows that need the fraction write a divisor or factor
// such as 100.0 or 16384.0.
#define READ_SIDE(expression) []([[maybe_unused]] Plane a, [[maybe_unused]] Side s) -> double { return expression; }

using enum Token;

// Scales and signs belong to each token, so two rows for one quantity may differ. Pitch and bank
// are negated. Magnetic angles are the true ones less the variation, wrapped again because the
// difference can leave the circle. Longitude is wrapped before scaling, so -90 is sent as 270.
// Height over ground includes the gear height and so is not 0 on the wheels. The slip ball is
// centred on the ground and otherwise moves 12 a degree up to 127: 5 degrees reads 60. Clamped
// rows hold their end value when the model goes past it.
const TokenReading kTokens[] = {
    {TickCount, READ(a.clock.ticks)},
    {LocalMinute, READ(LocalCalendar(a).tm_min)},
    {LocalSecond, READ(LocalCalendar(a).tm_sec)},
    {UtcHour, READ(Calendar(a).tm_hour)},
    {UtcMinute, READ(Calendar(a).tm_min)},
    {UtcYearDay, READ(Calendar(a).tm_yday + 1)},
    {UtcYear, READ(Calendar(a).tm_year + 1900)},
    {UtcWeekday, READ(Calendar(a).tm_wday)},
    {TimeScale, READ(a.clock.rate * 256)},
    {SimSeconds, READ(a.clock.elapsed_seconds)},

    {LatitudeScaled, READ(a.motion.position.lat * 111130.555557)},
    {LongitudeScaled, READ(Wrap360(a.motion.position.lon) * 781874935307.4)},
    {HeightOverGround, READ((a.motion.altitude_ft - a.air_data.ground_ft + kGearHeightFt) / kFeetPerMetre)},
    {WheelsOnGround, READ(a.motion.on_ground)},
    {PanelAirspeed, READ(a.air_data.indicated_kt)},
    {OverspeedLimit, READ(360 * 128)},
    {MachScaled, READ(a.air_data.mach * 20480)},
    {ClimbRateScaled, READ(a.motion.climb_fpm / 60 / kFeetPerMetre * 256)},
    {ForwardSpeed, READ(ForwardKnots(a) * kFeetPerSecondPerKnot)},
    {GroundSpeedMetric, READ(a.air_data.ground_speed_kt* kMetresPerNm / 3600)},
    {ForwardAccel, READ(a.motion.forward_accel)},
    {PitchDown, READ(-a.motion.pitch)},
    {BankLeftMain, READ(-a.motion.bank)},
    {BankLeft, READ(-a.motion.bank)},
    {HeadingMag, READ(Wrap360(a.motion.heading - a.air_data.variation))},
    {HeadingTrue, READ(a.motion.heading)},
    {TrackMagRad, READ(Radians(Wrap360(a.air_data.true_track - a.air_data.variation)))},
    {Variation, READ(a.air_data.variation)},
    {SlipBall, READ(a.motion.on_ground ? 0 : std::clamp(a.air_data.sideslip * 12, -127.0, 127.0))},
    {Sideslip, READ(Radians(a.air_data.sideslip))},
    {StallMargin, READ(std::clamp(13000 + 1000 * a.motion.stall_margin, 0.0, 32767.0))},
    {LoadFactorScaled, READ(std::max(0.0, a.motion.load_factor) * 624)},
    {BalancePoint, READ(a.loading.balance_point)},

    {BaroSetting, READ(a.switches.baro_hpa)},
    {StaticTemp, READ(a.air_data.air.celsius)},
    {TotalTempScaled, READ(TotalCelsius(a) / 256)},
    {WindKnots, READ(a.weather.wind_kt)},
    {WindFrom, READ(a.weather.wind_from)},
    {IceLoad, READ(a.weather.ice_percent)},
    {MinimumsOld, READ(a.switches.minimums_ft)},

    {Nav1LateralNeedle, READ(a.radios.nav.left.reception.lateral_needle * 127)},
    {Nav1VerticalNeedle, READ(a.radios.nav.left.reception.vertical_needle * 127)},
    {Adf1MainDigits, READ(Bcd(AdfTenths(a) / 10 % 1000))},
    {Adf1ExtraDigits, READ(Bcd(AdfTenths(a) / 10000 * 100 + AdfTenths(a) % 10))},
    {Adf1Reception, READ(Signal(a.radios.adf.left))},
    {Adf1OffNose, READ(OffNose(a, a.radios.adf.left))},
    {MarkerPassed, READ(a.radios.marker)},
    {SquawkCode, READ(a.radios.squawk_bcd)},

    {HostApOn, READ(a.autopilot.on)},
    {HostHeadingHeld, READ(a.autopilot.heading_held)},
    {HostAltitudeHeld, READ(a.autopilot.altitude_held)},
    {HostApproachHeld, READ(a.autopilot.approach_held)},
    {HostSpeedHeld, READ(a.autopilot.speed_held)},
    {HostMachHeld, READ(a.autopilot.mach_held)},
    {HostAtArmed, READ(a.autopilot.throttle_armed)},
    {DirectorOn, READ(a.autopilot.director)},
    {DialledHeading, READ(a.autopilot.heading)},
    {DialledSpeed, READ(a.autopilot.speed_kt)},
    {DialledMach, READ(a.autopilot.mach_hundredths / 100.0)},
    {DialledClimbRate, READ(a.autopilot.climb_fpm)},

    {FireApu, READ(a.switches.apu_fire)},
    {WingHeat, READ(a.switches.wing_heat)},
    {CentreFill, READ(a.loading.centre_gal / kCentreTankGallons * kFullTank)},
    {CentreSize, READ(kCentreTankGallons)},
    {FuelDensity, READ(kFuelPoundsPerGallon)},

    {ParkBrake, READ(a.controls.parking_brake ? 32767 : 0)},
    {AutobrakeStep, READ(a.controls.autobrake)},
    {SpeedbrakeArmed, READ(a.controls.speedbrake_armed)},
    {SpeedbrakeLever, READ(a.controls.speedbrake* kFullScale)},
    {FlapDetentScaled, READ(a.controls.flap_detent * 16384.0 / AirframeOf(a).detent_divisor)},
    {RearFlapAngle, READ(a.actuators.flaps)},
    {GearLever, READ(a.controls.gear_down* kFullScale)},
    {GearLegA, READ(a.actuators.gear* kFullScale)},
    {GearLegB, READ(a.actuators.gear* kFullScale)},
    {GearLegC, READ(a.actuators.gear* kFullScale)},
    {StabAngle, READ(a.controls.stabiliser_rad)},
    {RudderAngle, READ(a.controls.rudder* kFullRudderRad)},
    {RudderTrimAngle, READ(a.controls.rudder_trim_rad)},

    {BatteryOn, READ(a.switches.battery)},
    {ProbeHeatOn, READ(a.switches.probe_heat)},
    {StrobeOn, READ(a.switches.strobe)},
    {BeaconOn, READ(a.switches.beacon)},
    {TaxiLightOn, READ(a.switches.taxi_light)},
    {NavLightOn, READ(a.switches.nav_light)},
    {LogoLightOn, READ(a.switches.logo_light)},
    {WingLightOn, READ(a.switches.wing_light)},
};

// Left comes first in each pair. A nav frequency loses its leading hundred before BCD coding:
// 110300 kHz gives 11030 - 10000 = 1030. The radial is the bearing turned round, with 16384 to the
// circle: a bearing of 90 becomes 270 and reads 12288. The feed is sent as its enum number, so
// reordering Feed changes what is read. Spoilers and tank sizes give both sides the same value.
const PairedReading kPairedTokens[] = {
    {{Vhf1Active, Vhf2Active}, READ_SIDE(a.radios.vhf[s].active_bcd)},
    {{Vhf1Standby, Vhf2Standby}, READ_SIDE(a.radios.vhf[s].standby_bcd)},
    {{Nav1Tuned, Nav2Tuned}, READ_SIDE(Bcd(a.radios.nav[s].khz / 10 - 10000))},
    {{Nav1TrueRadial, Nav2TrueRadial}, READ_SIDE(Wrap360(a.radios.nav[s].reception.true_bearing + 180) * 16384 / 360)},
    {{Nav1Range, Nav2Range}, READ_SIDE(a.radios.nav[s].reception.range_nm)},
    {{Nav1SetCourse, Nav2SetCourse}, READ_SIDE(a.radios.nav[s].course)},
    {{Nav1StationBits, Nav2StationBits}, READ_SIDE(a.radios.nav[s].reception.is_ils ? 0xC0 : 0)},
    {{Nav1Reception, Nav2Reception}, READ_SIDE(Signal(a.radios.nav[s]))},
    {{Nav1OffNose, Nav2OffNose}, READ_SIDE(OffNose(a, a.radios.nav[s]))},

    {{Lever1, Lever2}, READ_SIDE(a.engines[s].lever* kFullScale)},
    {{Burning1, Burning2}, READ_SIDE(a.engines[s].burning)},
    {{Cranking1, Cranking2}, READ_SIDE(a.engines[s].cranking)},
    {{Fan1, Fan2}, READ_SIDE(a.engines[s].n1)},
    {{FanCorrected1, FanCorrected2}, READ_SIDE(Corrected(a, a.engines[s].n1))},
    {{Core1, Core2}, READ_SIDE(a.engines[s].n2)},
    {{CoreCorrected1, CoreCorrected2}, READ_SIDE(Corrected(a, a.engines[s].n2))},
    {{OilHeat1, OilHeat2}, READ_SIDE(Rankine(a.engines[s].oil_celsius))},
    {{OilPress1, OilPress2}, READ_SIDE(a.engines[s].oil_psi * 144)},
    {{ExhaustHeat1, ExhaustHeat2}, READ_SIDE(Rankine(a.engines[s].egt))},
    {{Reverser1, Reverser2}, READ_SIDE(a.engines[s].reverser * 100)},
    {{JetFlow1, JetFlow2}, READ_SIDE(a.engines[s].flow_pph)},
    {{Fire1, Fire2}, READ_SIDE(a.engines[s].on_fire)},
    {{InletHeat1, InletHeat2}, READ_SIDE(a.engines[s].inlet_heat)},
    {{Feed1, Feed2}, READ_SIDE(static_cast<int>(a.engines[s].feed))},

    {{LeftMainFill, RightMainFill}, READ_SIDE(a.loading.main_gal[s] / kMainTankGallons * kFullTank)},
    {{LeftMainSize, RightMainSize}, READ_SIDE(kMainTankGallons)},
    {{BrakeLeft, BrakeRight}, READ_SIDE(BrakePressure(a, s) * kFullScale)},
    {{SpoilerLeft, SpoilerRight}, READ_SIDE(a.actuators.spoilers* kFullScale)},
};

// The indicated altitude is worked out from the air pressure and the altimeter setting, so it
// moves when the baro is turned. The gear position is cut to a whole percent, so 0.999 reads 99
// and 100 appears only when the leg is fully down. The time of day is 1 from 06:00 until 19:00
// local and 3 otherwise.
const VariableReading kVariables[] = {
    {"A:AIRSPEED INDICATED", READ(a.air_data.indicated_kt)},
    {"A:AIRSPEED TRUE", READ(a.air_data.true_kt)},
    {"A:INDICATED ALTITUDE", READ(AltimeterFeet(a.air_data.air.pressure_hpa, a.switches.baro_hpa))},
    {"A:AUTOPILOT ALTITUDE LOCK VAR", READ(a.autopilot.altitude_ft)},
    {"A:AUTOPILOT VERTICAL HOLD VAR", READ(a.autopilot.climb_fpm)},
    {"A:DECISION HEIGHT", READ(a.switches.minimums_ft)},
    {"A:BAROMETER PRESSURE", READ(a.air_data.air.pressure_hpa)},
    {"A:INCIDENCE ALPHA", READ(Radians(a.air_data.incidence))},
    {"A:ROTATION VELOCITY BODY Z", READ(-a.motion.roll_rate)},
    {"A:RELATIVE WIND VELOCITY BODY Z", READ(a.air_data.true_kt* kFeetPerSecondPerKnot)},
    {"A:LEADING EDGE FLAPS LEFT ANGLE", READ(a.actuators.slats)},
    {"A:GEAR CENTER POSITION", READ(std::trunc(a.actuators.gear * 100))},
    {"A:IS SLEW ACTIVE", READ(a.motion.slewing)},
    {"A:EMPTY WEIGHT", READ(a.loading.empty_lb)},
    {"A:TOTAL WEIGHT", READ(a.loading.GrossPounds())},
    {"A:FUEL TANK CENTER QUANTITY", READ(a.loading.centre_gal)},
    {"A:FUEL TANK LEFT MAIN QUANTITY", READ(a.loading.main_gal.left)},
    {"A:FUEL TANK RIGHT MAIN QUANTITY", READ(a.loading.main_gal.right)},
    {"A:ADF SIGNAL:2", READ(Signal(a.radios.adf.right))},
    {"A:ADF ACTIVE FREQUENCY:2", READ(a.radios.adf.right.khz * 1000)},
    {"A:ADF RADIAL:2", READ(OffNose(a, a.radios.adf.right))},
    {"E:LOCAL DAY OF WEEK", READ(LocalCalendar(a).tm_wday)},
    {"E:LOCAL DAY OF MONTH", READ(LocalCalendar(a).tm_mday)},
    {"E:LOCAL MONTH OF YEAR", READ(LocalCalendar(a).tm_mon + 1)},
    {"P:TIME OF DAY", READ(LocalCalendar(a).tm_hour >= 6 && LocalCalendar(a).tm_hour < 19 ? 1 : 3)},
};

#undef READ
#undef READ_SIDE

using TokenIndex = std::array<std::function<double(Plane)>, 1024>;

// Slots without a row stay empty functions, which TokenValue tests for. A token numbered 1024 or
// more makes at() throw, and of two rows with the same token the later one wins.
TokenIndex IndexTokens() {
  TokenIndex index;
  for (const TokenReading& row : kTokens) index.at(static_cast<int>(row.token)) = row.read;
  for (const PairedReading& row : kPairedTokens) {
    for (const Side side : kSides) {
      // The row is captured by reference, which holds because the table lives as long as the
      // program; the side is a loop variable and must be copied.
      index.at(static_cast<int>(row.tokens[side])) = [&row, side](Plane a) { return row.read(a, side); };
    }
  }
  return index;
}

// The number after a stem such as "A:EXIT OPEN:".
std::optional<int> IndexAfter(std::string_view stem, std::string_view name) {
  // A name with another stem gives nothing, and the caller goes on to its next lookup.
  return name.starts_with(stem) ? ParseInt(name.substr(stem.size())) : std::nullopt;
}

}  // namespace

double TokenValue(const AircraftState& aircraft, Token token) {
  static const TokenIndex index = IndexTokens();
  const int number = static_cast<int>(token);
  // The range is checked before the slot, and the slot before the call, since calling an empty
  // std::function throws.
  return HasIndex(index, number) && index[number] ? index[number](aircraft) : 0;
}

// The unit matters only for the exits; other readings come in their table's own unit whatever is
// asked for.
double VariableValue(const AircraftState& aircraft, std::string_view name, std::string_view unit) {
  if (const auto station = IndexAfter("A:PAYLOAD STATION WEIGHT:", name)) {
    // Stations count from 1 in the name and from 0 in the array, so station 1 reads
    // stations_lb[0]. A number outside the array reads 0.
    return HasIndex(aircraft.loading.stations_lb, *station - 1) ? aircraft.loading.stations_lb[*station - 1] : 0;
  }
  if (const auto exit = IndexAfter("A:EXIT OPEN:", name)) {
    // Exits, unlike stations, use the number in the name unchanged, so "A:EXIT OPEN:0" is the
    // first.
    const double open = HasIndex(aircraft.actuators.exits, *exit) ? aircraft.actuators.exits[*exit] : 0;
    // As a BOOL a door open by 0.3 reads 1; in another unit it reads 0.3.
    return unit == "BOOL" ? open > 0 : open;
  }
  for (const VariableReading& row : kVariables) {
    if (row.name == name) return row.read(aircraft);
  }
  return 0;
}

std::string VariableText(const AircraftState& aircraft, std::string_view name) {
  // Number 1 is the left receiver and every other number the right one.
  const auto side = [](int index) { return index == 1 ? Side::Left : Side::Right; };
  if (const auto index = IndexAfter("A:NAV IDENT:", name)) return aircraft.radios.nav[side(*index)].reception.ident;
  if (const auto index = IndexAfter("A:ADF IDENT:", name)) return aircraft.radios.adf[side(*index)].reception.ident;
  if (name == "A:TITLE") return TitleOf(aircraft);
  if (name == "A:ATC ID") return "N40ZX";
  return {};
}

}  // namespace k40::sim
