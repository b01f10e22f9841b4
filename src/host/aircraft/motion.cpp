#include "host/aircraft/motion.h"

#include <algorithm>

#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::sim {
namespace {

constexpr double kFpmPerKnot = kFeetPerNm / 60;
constexpr double kLeastSpeedForAnglesKt = 20;

}  // namespace

void StepMotion(AircraftState& aircraft, double seconds) {
  // PENDING: the aircraft keeps its velocity; it has no forces yet.
  Motion& motion = aircraft.motion;
  if (motion.frozen) return;
  const AirData& data = aircraft.air_data;
  if (data.ground_speed_kt > 0) {
    motion.position = Travel(motion.position, data.true_track, data.ground_speed_kt * seconds / 3600);
  }
  motion.altitude_ft = std::max(data.ground_ft, motion.altitude_ft + motion.climb_fpm * seconds / 60);
}

void UpdateAirData(AircraftState& aircraft, Scenery& scenery) {
  Motion& motion = aircraft.motion;
  AirData& data = aircraft.air_data;
  scenery.CentreOn(motion.position);
  data.ground_ft = scenery.GroundFeet(motion.position);
  data.variation = scenery.Variation(motion.position);
  if (motion.on_ground) motion.altitude_ft = data.ground_ft;
  data.air = AirAt(aircraft.weather, motion.altitude_ft);

  data.ground_speed_kt = std::hypot(motion.north_kt, motion.east_kt);
  data.true_track =
      data.ground_speed_kt < 0.5 ? motion.heading : Wrap360(Degrees(std::atan2(motion.east_kt, motion.north_kt)));

  const double north = motion.north_kt + aircraft.weather.wind_kt * CosDeg(aircraft.weather.wind_from);
  const double east = motion.east_kt + aircraft.weather.wind_kt * SinDeg(aircraft.weather.wind_from);
  const double ahead = std::max(0.0, north * CosDeg(motion.heading) + east * SinDeg(motion.heading));
  const double across = east * CosDeg(motion.heading) - north * SinDeg(motion.heading);
  const double up = motion.climb_fpm / kFpmPerKnot;
  data.true_kt = std::hypot(ahead, up);
  data.indicated_kt = data.air.IndicatedFromTrue(data.true_kt);
  data.mach = data.true_kt / data.air.speed_of_sound_kt;
  const bool has_airflow = ahead > kLeastSpeedForAnglesKt;
  data.incidence = has_airflow ? motion.pitch - Degrees(std::atan2(up, ahead)) : 0;
  data.sideslip = has_airflow ? Degrees(std::atan2(across, ahead)) : 0;
}

void SetIndicatedAirspeed(AircraftState& aircraft, double knots) {
  Motion& motion = aircraft.motion;
  const Weather& weather = aircraft.weather;
  const double true_kt = AirAt(weather, motion.altitude_ft).TrueFromIndicated(knots);
  const double up = motion.climb_fpm / kFpmPerKnot;
  const double ahead = std::sqrt(std::max(0.0, true_kt * true_kt - up * up));
  if (motion.on_ground) {
    return SetGroundSpeed(aircraft,
                          std::max(0.0, ahead - weather.wind_kt * CosDeg(weather.wind_from - motion.heading)));
  }
  motion.north_kt = ahead * CosDeg(motion.heading) - weather.wind_kt * CosDeg(weather.wind_from);
  motion.east_kt = ahead * SinDeg(motion.heading) - weather.wind_kt * SinDeg(weather.wind_from);
}

void SetGroundSpeed(AircraftState& aircraft, double knots) {
  aircraft.motion.north_kt = knots * CosDeg(aircraft.motion.heading);
  aircraft.motion.east_kt = knots * SinDeg(aircraft.motion.heading);
}

}  // namespace k40::sim
