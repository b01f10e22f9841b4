/*
 * Moves the aircraft by one step and works out the air, track and terrain around it. StepMotion
 * changes the motion, and UpdateAirData then derives `air_data` from it. The two setters write
 * only the velocity over the ground, so `air_data` stays old until the next update.
 */
#include "host/aircraft/motion.h"

#include <algorithm>
#include <utility>

#include "host/aircraft/dynamics/aerodynamics.h"
#include "host/aircraft/dynamics/rigid_body.h"
#include "host/aircraft/dynamics/wheels.h"
#include "host/world/relief.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::sim {

void StepMotion(AircraftState& aircraft, double seconds) {
  Motion& motion = aircraft.motion;
  // Returning here leaves needs_trim set, so a trim asked for while frozen waits until the
  // aircraft is released.
  if (motion.frozen || motion.slewing) return;
  if (std::exchange(motion.needs_trim, false) && !motion.on_ground) Trim(aircraft);
  StepAutobrake(aircraft, seconds);
  StepRigidBody(aircraft, seconds);
}

void UpdateAirData(AircraftState& aircraft, Scenery& scenery) {
  Motion& motion = aircraft.motion;
  AirData& data = aircraft.air_data;
  scenery.CentreOn(motion.position);
  data.ground_ft = ElevationFeet(aircraft, scenery, motion.position);
  data.variation = scenery.Variation(motion.position);
  // On the ground the altitude follows the terrain, and must do so before AirAt uses it.
  if (motion.on_ground) motion.altitude_ft = data.ground_ft;
  data.air = AirAt(aircraft.weather, motion.altitude_ft);

  data.ground_speed_kt = std::hypot(motion.north_kt, motion.east_kt);
  data.true_track =
      data.ground_speed_kt < 0.5 ? motion.heading : Wrap360(Degrees(std::atan2(motion.east_kt, motion.north_kt)));
  UpdateAirflow(aircraft);
}

void SetIndicatedAirspeed(AircraftState& aircraft, double knots) {
  Motion& motion = aircraft.motion;
  const Weather& weather = aircraft.weather;
  const double true_kt = AirAt(weather, motion.altitude_ft).TrueFromIndicated(knots);
  const double up = motion.climb_fpm / kFpmPerKnot;
  // Takes the climb out of the true airspeed; max keeps the root real when the climb is the
  // larger.
  const double ahead = std::sqrt(std::max(0.0, true_kt * true_kt - up * up));
  if (motion.on_ground) {
    return SetGroundSpeed(aircraft,
                          std::max(0.0, ahead - weather.wind_kt * CosDeg(weather.wind_from - motion.heading)));
  }
  // Wind is named by where it comes from, so it is subtracted: heading 90 at 140 knots into 20
  // from 90 gives 120 east.
  motion.north_kt = ahead * CosDeg(motion.heading) - weather.wind_kt * CosDeg(weather.wind_from);
  motion.east_kt = ahead * SinDeg(motion.heading) - weather.wind_kt * SinDeg(weather.wind_from);
}

void SetGroundSpeed(AircraftState& aircraft, double knots) {
  knots = std::clamp(knots, -kFastestGroundKt, kFastestGroundKt);
  aircraft.motion.north_kt = knots * CosDeg(aircraft.motion.heading);
  aircraft.motion.east_kt = knots * SinDeg(aircraft.motion.heading);
}

}  // namespace k40::sim
