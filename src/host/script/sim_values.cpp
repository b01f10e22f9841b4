/*
 * Reads and changes named quantities of the simulated aircraft for scripts, by way of a table that
 * gives each name a getter, an optional setter and a range. A read runs the getter inside the
 * aircraft's `With`. A write must be a finite number; it is then held to the row's range and
 * handed to the setter inside `Change`. In both directions TrafficValue is asked first and the
 * table only when it has no answer. Setters that move the aircraft or alter the air around it go
 * through KeepingSpeed, so that one change does not upset the speed as well.
 */
#include "host/script/sim_values.h"

#include <algorithm>
#include <cmath>

#include "host/aircraft/airframe.h"
#include "host/aircraft/engines.h"
#include "host/aircraft/motion.h"
#include "host/usage_error.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::sim {
namespace {

using Plane = AircraftState&;

// An altitude less than this above the ground counts as standing on it. SetOnGround lifts the
// aircraft by exactly this much, which passes as airborne only because the comparison in
// SetAltitude is strict.
constexpr double kLiftedFt = 1;

// Makes a change after which the aircraft flies on at the same indicated airspeed, or rolls at the same ground speed.
void KeepingSpeed(Plane a, const auto& change) {
  // A copy, so that the speeds restored below are the old ones whatever the change does to the air
  // data.
  const AirData before = a.air_data;
  change();
  // Tested after the change: a change that sets the aircraft down restores its ground speed, and
  // one that lifts it off restores its indicated airspeed.
  if (a.motion.on_ground) return SetGroundSpeed(a, before.ground_speed_kt);
  SetIndicatedAirspeed(a, before.indicated_kt);
}

void SetAltitude(Plane a, double feet) {
  // The cap matters to radio_altitude, whose range is checked before the ground is added: 60,000
  // ft above ground at 2,000 ft would otherwise make 62,000.
  a.motion.altitude_ft = std::min(feet, 60'000.0);
  // With the ground at 1,000 ft, 1,000.5 is on the ground and 1,001 is in the air.
  a.motion.on_ground = feet < a.air_data.ground_ft + kLiftedFt;
  if (a.motion.on_ground) a.motion.climb_fpm = 0;
  a.motion.needs_trim = true;
}

void SetOnGround(Plane a, bool on_ground) {
  // Over ground at 500 ft, an aircraft standing there is lifted to 501, while one already at 3,000
  // stays where it is.
  SetAltitude(a, on_ground ? a.air_data.ground_ft : std::max(a.motion.altitude_ft, a.air_data.ground_ft + kLiftedFt));
}

// The passengers and cargo make up the difference, or failing them the airframe.
void SetGrossWeight(Plane a, double pounds) {
  // The fuel is left as it is. With 20,000 lb of fuel and an airframe of 90,000, asking for
  // 130,000 keeps the airframe whole and loads 20,000; asking for 100,000 empties the stations and
  // cuts the airframe to 80,000. The airframe never goes below 1,000 lb, so a weight under that of
  // the fuel is not reached.
  Loading& loading = a.loading;
  // Worked out before empty_lb changes, since the stations' old shares below are measured against
  // it.
  const double payload = loading.GrossPounds() - loading.FuelPounds() - loading.empty_lb;
  loading.empty_lb = std::clamp(pounds - loading.FuelPounds(), 1000.0, AirframeOf(a).empty_lb);
  const double wanted = std::max(0.0, pounds - loading.FuelPounds() - loading.empty_lb);
  // Each station keeps its share of the payload: 3,000 lb out of 12,000 becomes 5,000 when 20,000
  // is wanted. The 0.2 is the share for when there is no old payload to divide by.
  for (double& station : loading.stations_lb) station = wanted * DivideOr(station, payload, 0.2);
}

// The fuel rows give no range of their own, so this clamp is what keeps a tank between empty and
// full.
double Gallons(double pounds, double capacity) { return std::clamp(pounds / kFuelPoundsPerGallon, 0.0, capacity); }

// A runway is written as its number followed by the digit of its side: 161 is 16L, 270 is 27.
double RunwayCode(RunwayInUse runway) { return runway.number * 10 + runway.side_code; }
// Whole-number division and remainder take the code apart: 161 gives 16 and 1, 270 gives 27 and 0.
RunwayInUse RunwayOfCode(double code) { return {Round(code) / 10, Round(code) % 10}; }

// What the aircraft and its world can be. A value set beyond it is taken as the nearest that can.
struct Range {
  double lowest;
  double highest;
};
constexpr Range kAnyNumber{-1e9, 1e9};  // for flags and angles, which the setter turns into what they can be
constexpr Range kFeet{-1500, 60'000};
constexpr Range kKnots{0, kFastestGroundKt};
constexpr Range kRunwayCodes{0, 369};

// The getter and setter are plain function pointers, so the lambdas in the rows cannot capture
// anything. A row without a range leaves it to its setter to bound or wrap the value.
struct SimValue {
  std::string_view name;
  double (*get)(Plane);
  void (*set)(Plane, double) = nullptr;  // null: it can only be read
  Range range = kAnyNumber;
};

// Each row sees the aircraft as `a` and the new value as `v`.
#define GET(expression) [](Plane a) -> double { return expression; }
// Variadic, so that a row can join two steps with a bare comma, as airspeed does; they run from
// left to right.
#define SET(...) [](Plane a, double v) { __VA_ARGS__; }
// Takes one argument only, which is why vertical_speed puts its two steps in parentheses of their
// own.
#define FLYING_ON(statement) SET(KeepingSpeed(a, [&] { statement; }))
// Expands to both the getter and the setter, so a range may follow it in the row but no second
// setter.
#define NUMBER(member) GET(a.member), SET(a.member = v)
#define RUNWAY(member) GET(RunwayCode(a.traffic_runways.member)), SET(a.traffic_runways.member = RunwayOfCode(v))
#define FLAG(member) GET(a.member), SET(a.member = v != 0)

// The state holds the true heading, and `heading` converts by the variation: true 100 with a
// variation of 10 reads as 90, and setting 355 stores 5. Temperature is stored as a deviation from
// the standard at the present altitude, so asking for 15 where 5 is standard stores 10. Setting
// `gear` moves the lever and the gear together, with no time in transit. Altitude, airspeed and
// vertical speed raise needs_trim, whereas `pitch` clears it.
const SimValue kSimValues[] = {
    {"latitude", GET(a.motion.position.lat), SET(a.motion.position.lat = std::clamp(v, -90.0, 90.0))},
    {"longitude", GET(a.motion.position.lon), SET(a.motion.position.lon = Wrap180(v))},
    {"altitude", GET(a.motion.altitude_ft), FLYING_ON(SetAltitude(a, v)), kFeet},
    {"radio_altitude",
     GET(a.motion.altitude_ft - a.air_data.ground_ft),
     FLYING_ON(SetAltitude(a, a.air_data.ground_ft + v)),
     {0, kFeet.highest}},
    {"on_ground", GET(a.motion.on_ground), FLYING_ON(SetOnGround(a, v != 0))},
    {"heading", GET(Wrap360(a.motion.heading - a.air_data.variation)),
     FLYING_ON(a.motion.heading = Wrap360(v + a.air_data.variation))},
    {"true_heading", GET(a.motion.heading), FLYING_ON(a.motion.heading = Wrap360(v))},
    {"track", GET(Wrap360(a.air_data.true_track - a.air_data.variation))},
    {"variation", GET(a.air_data.variation)},
    {"airspeed", GET(a.air_data.indicated_kt), SET(SetIndicatedAirspeed(a, v), a.motion.needs_trim = true), kKnots},
    {"true_airspeed", GET(a.air_data.true_kt)},
    {"mach", GET(a.air_data.mach)},
    {"ground_speed", GET(a.air_data.ground_speed_kt), SetGroundSpeed, kKnots},
    {"vertical_speed", GET(a.motion.climb_fpm),
     FLYING_ON((a.motion.climb_fpm = LimitMagnitude(v, kSteepestFpm), a.motion.needs_trim = true))},
    {"touchdown_rate", GET(a.motion.touchdown_fpm)},
    {"pitch", GET(a.motion.pitch), SET(a.motion.pitch = v, a.motion.needs_trim = false), {-90, 90}},
    {"bank", GET(a.motion.bank), SET(a.motion.bank = Wrap180(v))},
    {"incidence", GET(a.air_data.incidence)},
    {"stall_margin", NUMBER(motion.stall_margin), {-90, 90}},
    {"frozen", FLAG(motion.frozen)},
    {"slewing", FLAG(motion.slewing)},

    {"gross_weight", GET(a.loading.GrossPounds()), SetGrossWeight, {0, kHeaviestPounds}},
    {"fuel_left", GET(a.loading.main_gal.left* kFuelPoundsPerGallon),
     SET(a.loading.main_gal.left = Gallons(v, kMainTankGallons))},
    {"fuel_center", GET(a.loading.centre_gal* kFuelPoundsPerGallon),
     SET(a.loading.centre_gal = Gallons(v, kCentreTankGallons))},
    {"fuel_right", GET(a.loading.main_gal.right* kFuelPoundsPerGallon),
     SET(a.loading.main_gal.right = Gallons(v, kMainTankGallons))},
    {"balance_point", NUMBER(loading.balance_point), {-1, 1}},

    {"wind_direction", GET(a.weather.wind_from), FLYING_ON(a.weather.wind_from = Wrap360(v))},
    {"wind_speed", GET(a.weather.wind_kt), FLYING_ON(a.weather.wind_kt = std::clamp(v, 0.0, kStrongestWindKt))},
    {"temperature",
     GET(a.air_data.air.celsius),
     FLYING_ON(a.weather.isa_deviation = v - StandardCelsius(a.motion.altitude_ft)),
     {-100, 60}},
    {"qnh", GET(a.weather.qnh_hpa), FLYING_ON(a.weather.qnh_hpa = v), {kLowestBaroHpa, kHighestBaroHpa}},
    {"ice", NUMBER(weather.ice_percent), {0, 100}},
    {"storm_latitude", NUMBER(storm.centre.lat), {-90, 90}},
    {"storm_longitude", NUMBER(storm.centre.lon), {-180, 180}},
    {"storm_radius", NUMBER(storm.radius_nm), {0, 500}},
    {"storm_intensity", NUMBER(storm.strength), {0, 255}},
    {"hill_latitude", NUMBER(hill.centre.lat), {-90, 90}},
    {"hill_longitude", NUMBER(hill.centre.lon), {-180, 180}},
    {"hill_radius", NUMBER(hill.radius_nm), {0, 500}},
    {"hill_elevation", NUMBER(hill.strength), {kFeet.lowest, 30'000}},

    {"engine_left", GET(a.engines.left.burning), SET(SettleEngine(a, Side::Left, v != 0))},
    {"engine_right", GET(a.engines.right.burning), SET(SettleEngine(a, Side::Right, v != 0))},
    {"n1_left", GET(a.engines.left.n1)},
    {"n1_right", GET(a.engines.right.n1)},
    {"n2_left", GET(a.engines.left.n2)},
    {"n2_right", GET(a.engines.right.n2)},
    {"lever_left", GET(a.engines.left.lever)},
    {"lever_right", GET(a.engines.right.lever)},
    {"fire_left", FLAG(engines.left.on_fire)},
    {"fire_right", FLAG(engines.right.on_fire)},
    {"fire_apu", FLAG(switches.apu_fire)},

    {"flap_detent", GET(a.controls.flap_detent)},
    {"flap_angle", GET(a.actuators.flaps)},
    {"gear", GET(a.actuators.gear), SET(a.actuators.gear = a.controls.gear_down = v != 0)},
    {"speedbrake", GET(a.controls.speedbrake)},
    {"autobrake", GET(a.actuators.autobrake)},
    {"rudder_trim",
     GET(Degrees(a.controls.rudder_trim_rad)),
     SET(a.controls.rudder_trim_rad = Radians(v)),
     {-kRudderTrimStopDegrees, kRudderTrimStopDegrees}},
    {"parking_brake", FLAG(controls.parking_brake)},
    {"baro", NUMBER(switches.baro_hpa), {kLowestBaroHpa, kHighestBaroHpa}},
    {"mcp_speed", GET(a.autopilot.speed_kt), SET(a.autopilot.speed_kt = Round(v)), {0, 999}},
    {"mcp_heading", GET(a.autopilot.heading), SET(a.autopilot.heading = Round(Wrap360(v)))},
    {"mcp_altitude", GET(a.autopilot.altitude_ft), SET(a.autopilot.altitude_ft = Round(v)), {0, 99'900}},
    {"mcp_vertical_speed", GET(a.autopilot.climb_fpm), SET(a.autopilot.climb_fpm = Round(v)), {-9900, 9900}},

    {"takeoff_runway_1", RUNWAY(takeoff[0]), kRunwayCodes},
    {"takeoff_runway_2", RUNWAY(takeoff[1]), kRunwayCodes},
    {"landing_runway_1", RUNWAY(landing[0]), kRunwayCodes},
    {"landing_runway_2", RUNWAY(landing[1]), kRunwayCodes},
    {"utc", NUMBER(clock.utc_seconds), {0, kLastUtcSeconds}},
    {"seconds", GET(a.clock.elapsed_seconds)},
    {"rate", GET(a.clock.rate), SET(a.clock.rate = std::clamp(v, kSlowestRate, kFastestRate))},
    {"paused", FLAG(clock.paused)},
};

#undef GET
#undef SET
#undef FLYING_ON
#undef NUMBER
#undef RUNWAY
#undef FLAG

// The row returned lies in a static table, so the reference stays good. Traffic names are not in
// it and must be tried beforehand.
const SimValue& Find(std::string_view name) {
  for (const SimValue& value : kSimValues) {
    if (EqualsIgnoringCase(value.name, name)) return value;
  }
  throw UsageError("unknown value sim." + std::string(name));
}

}  // namespace

double GetSimValue(Simulator& simulator, std::string_view name) {
  return simulator.aircraft.With([&](Plane a) {
    // Passing no new value makes this a read. Both lookups share one `With`, and so see the same
    // state.
    const std::optional<double> of_traffic = TrafficValue(a, name, std::nullopt);
    return of_traffic ? *of_traffic : Find(name).get(a);
  });
}

void SetSimValue(Simulator& simulator, std::string_view name, double value) {
  // A NaN would slip through the clamp below, as it compares false with both ends, and an infinity
  // would quietly become one of them.
  if (!std::isfinite(value)) throw UsageError("sim." + std::string(name) + " must be a finite number");
  // Asks whether there was an answer, not what it was, so a traffic value set to 0 also ends here.
  if (simulator.aircraft.With([&](Plane a) { return TrafficValue(a, name, value); })) return;
  const SimValue& row = Find(name);
  if (!row.set) throw UsageError("sim." + std::string(name) + " can only be read");
  // An altitude of 70,000 becomes 60,000, and an airspeed of -50 becomes 0, without an error.
  const double possible = std::clamp(value, row.range.lowest, row.range.highest);
  // Reached only after the name and its setter are known to exist, so a refused table name changes
  // nothing.
  simulator.aircraft.Change([&](AircraftState& state, Scenery&) { row.set(state, possible); });
}

std::vector<std::string_view> SettableSimValues() {
  std::vector<std::string_view> names;
  for (const SimValue& value : kSimValues) {
    // The views point at string literals and outlive the vector.
    if (value.set) names.push_back(value.name);
  }
  return names;
}

}  // namespace k40::sim
