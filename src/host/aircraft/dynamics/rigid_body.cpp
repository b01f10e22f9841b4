#include "host/aircraft/dynamics/rigid_body.h"

#include <algorithm>

#include "host/aircraft/dynamics/aerodynamics.h"
#include "host/aircraft/dynamics/wheels.h"
#include "host/aircraft/engines.h"
#include "host/aircraft/motion.h"
#include "host/world/earth.h"
#include "support/numbers.h"

namespace k40::sim {
namespace {

constexpr double kYawPerPoundOfThrust = 1.1e-4;  // degrees/s2
constexpr double kNoseWeight = 7;                // degrees/s2, pivoting on the main wheels under the whole weight
constexpr double kWheelYawDamping = 4;           // 1/s, likewise
constexpr double kWingsLevelSeconds = 0.4;
constexpr double kTailContactPitch = 12;
constexpr double kSteepestPitch = 88;
constexpr double kStrutStrokeFt = 0.25;  // from rest under the whole weight to the stops

// Air forces and thrust, in g.
BodyVector SpecificForce(const AircraftState& aircraft) {
  const BodyVector air = AirForce(aircraft);
  const double thrust = Thrust(aircraft, Side::Left) + Thrust(aircraft, Side::Right);
  const double weight = aircraft.loading.GrossPounds();
  return {(air.forward + thrust) / weight, air.right / weight, air.down / weight};
}

// With the weight too.
EarthVector Acceleration(const AircraftState& aircraft) {
  EarthVector g = ToEarth(aircraft.motion, SpecificForce(aircraft));
  g.down += 1;
  return g;
}

double GroundKnots(const Motion& motion) { return std::hypot(motion.north_kt, motion.east_kt); }

// In g: what the wing and the engines leave for the wheels to carry.
double WheelLoad(EarthVector g) { return std::max(g.down, 0.0); }

// The part of an acceleration that changes the airspeed.
double AlongAirflow(const AircraftState& aircraft, EarthVector g) {
  const BodyVector body = ToBody(aircraft.motion, g);
  return body.forward * CosDeg(aircraft.air_data.incidence) + body.down * SinDeg(aircraft.air_data.incidence);
}

// In ft/s2, and 0 at a steady indicated airspeed: the true airspeed that a climb adds is left out, or the autothrottle
// would take it for a trend and settle some knots off its target.
double SpeedTrend(const AircraftState& aircraft, EarthVector g) {
  const auto true_kt_at = [&](double feet) {
    return AirAt(aircraft.weather, feet).TrueFromIndicated(aircraft.air_data.indicated_kt);
  };
  const Motion& motion = aircraft.motion;
  const double added_kt = true_kt_at(motion.altitude_ft + motion.climb_fpm / 60) - true_kt_at(motion.altitude_ft);
  return AlongAirflow(aircraft, g) * kGravity - added_kt * kFeetPerSecondPerKnot;
}

void KeepWithinEnvelope(Motion& motion) {
  if (const double knots = GroundKnots(motion); knots > kFastestGroundKt) {
    motion.north_kt *= kFastestGroundKt / knots;
    motion.east_kt *= kFastestGroundKt / knots;
  }
  motion.climb_fpm = LimitMagnitude(motion.climb_fpm, kSteepestFpm);
}

void Accelerate(AircraftState& aircraft, EarthVector g, double seconds) {
  Motion& motion = aircraft.motion;
  const double knots_per_g = kGravity * seconds / kFeetPerSecondPerKnot;
  motion.north_kt += g.north * knots_per_g;
  motion.east_kt += g.east * knots_per_g;
  motion.climb_fpm -= g.down * knots_per_g * kFpmPerKnot;
  KeepWithinEnvelope(motion);
  if (motion.on_ground) ApplyWheelFriction(aircraft, WheelLoad(g), seconds);
}

void TurnInFlight(AircraftState& aircraft, double seconds) {
  Motion& motion = aircraft.motion;
  Turning yawing = Yawing(aircraft);
  yawing.drive += kYawPerPoundOfThrust * (Thrust(aircraft, Side::Left) - Thrust(aircraft, Side::Right));
  motion.roll_rate = Rolling(aircraft).RateAfter(motion.roll_rate, seconds);
  motion.pitch_rate = Pitching(aircraft).RateAfter(motion.pitch_rate, seconds);
  motion.yaw_rate = yawing.RateAfter(motion.yaw_rate, seconds);

  const double sine = SinDeg(motion.bank);
  const double cosine = CosDeg(motion.bank);
  const double turn_rate = (motion.pitch_rate * sine + motion.yaw_rate * cosine) / CosDeg(motion.pitch);
  const double nose_rate = motion.pitch_rate * cosine - motion.yaw_rate * sine;
  motion.heading = Wrap360(motion.heading + turn_rate * seconds);
  motion.bank = Wrap180(motion.bank + (motion.roll_rate + turn_rate * SinDeg(motion.pitch)) * seconds);
  motion.pitch = LimitMagnitude(motion.pitch + nose_rate * seconds, kSteepestPitch);
}

// The wheels hold the heading and the wings level, and the nose rests on its wheel until the elevator lifts it.
void TurnOnWheels(AircraftState& aircraft, double load, double seconds) {
  Motion& motion = aircraft.motion;
  const double uneven_thrust = Thrust(aircraft, Side::Left) - Thrust(aircraft, Side::Right);
  const double rolling = std::min(GroundKnots(motion) / 20, 1.0);
  const Turning yawing = {kWheelYawDamping * SteeredYawRate(aircraft) + kYawPerPoundOfThrust * uneven_thrust * rolling,
                          kWheelYawDamping};
  motion.yaw_rate = yawing.RateAfter(motion.yaw_rate, seconds);
  motion.heading = Wrap360(motion.heading + motion.yaw_rate * seconds);

  motion.roll_rate = -motion.bank / kWingsLevelSeconds;
  motion.bank += motion.roll_rate * seconds;

  Turning pitching = Pitching(aircraft);
  pitching.drive -= kNoseWeight * load;
  motion.pitch_rate = pitching.RateAfter(motion.pitch_rate, seconds);
  const double free_pitch = motion.pitch + motion.pitch_rate * seconds;
  motion.pitch = std::clamp(free_pitch, 0.0, kTailContactPitch);
  if (motion.pitch != free_pitch) motion.pitch_rate = 0;
}

// The wheels stay on the runway while the struts stretch, and leave it only once the wing has lifted the aircraft to
// their stops. Lift that barely outweighs the aircraft, as in the flare of a gentle touchdown, does not skip it back
// into the air before the ground spoilers take that lift away.
void RiseOnStruts(Motion& motion, double seconds) {
  motion.strut_stretch_ft += motion.climb_fpm * seconds / 60;
  if (motion.strut_stretch_ft <= 0) {
    motion.strut_stretch_ft = 0;
    motion.climb_fpm = 0;
  } else if (motion.strut_stretch_ft > kStrutStrokeFt) {
    motion.strut_stretch_ft = 0;
    motion.on_ground = false;
  }
}

void Move(Motion& motion, double ground_ft, double seconds) {
  if (const double knots = GroundKnots(motion); knots > 0) {
    const double track = Degrees(std::atan2(motion.east_kt, motion.north_kt));
    motion.position = Travel(motion.position, track, knots * seconds / 3600);
  }
  if (motion.on_ground) return RiseOnStruts(motion, seconds);
  motion.altitude_ft += motion.climb_fpm * seconds / 60;
  if (motion.altitude_ft >= ground_ft) return;
  motion.touchdown_fpm = -motion.climb_fpm;
  motion.altitude_ft = ground_ft;
  motion.climb_fpm = 0;
  motion.on_ground = true;
}

// The value between two bounds at which a rising function passes zero, or the nearer bound.
double Solve(double low, double high, const auto& error) {
  constexpr int kHalvings = 24;
  for (int halving = 0; halving < kHalvings; ++halving) {
    const double middle = (low + high) / 2;
    (error(middle) < 0 ? low : high) = middle;
  }
  return low;
}

}  // namespace

void StepRigidBody(AircraftState& aircraft, double seconds) {
  Motion& motion = aircraft.motion;
  const double knots_before = GroundKnots(motion);
  const EarthVector g = Acceleration(aircraft);
  Accelerate(aircraft, g, seconds);
  motion.forward_accel = motion.on_ground ? (GroundKnots(motion) - knots_before) * kFeetPerSecondPerKnot / seconds
                                          : SpeedTrend(aircraft, g);
  motion.load_factor = motion.on_ground ? 1 : -SpecificForce(aircraft).down;
  motion.stall_margin = StallIncidence(aircraft) - aircraft.air_data.incidence;

  if (motion.on_ground) {
    TurnOnWheels(aircraft, WheelLoad(g), seconds);
  } else {
    TurnInFlight(aircraft, seconds);
  }
  Move(motion, aircraft.air_data.ground_ft, seconds);
  UpdateAirflow(aircraft);
}

void Trim(AircraftState& aircraft) {
  Motion& motion = aircraft.motion;
  const double path = motion.pitch - aircraft.air_data.incidence;
  const auto climb_at_pitch = [&](double pitch) {
    motion.pitch = pitch;
    UpdateAirflow(aircraft);
    return -Acceleration(aircraft).down;
  };
  const auto gain_at_lever = [&](double lever) {
    for (const Side side : kSides) SettleAtLever(aircraft, side, lever);
    return AlongAirflow(aircraft, Acceleration(aircraft));
  };
  // Each moves the other a little, so they are settled in turn.
  for (int round = 0; round < 3; ++round) {
    Solve(path - StallIncidence(aircraft), path + StallIncidence(aircraft), climb_at_pitch);
    Solve(0, 1, gain_at_lever);
  }
  motion.pitch_rate = motion.roll_rate = motion.yaw_rate = 0;
  aircraft.controls.stabiliser_rad = BalancingStabiliser(aircraft);
}

}  // namespace k40::sim
