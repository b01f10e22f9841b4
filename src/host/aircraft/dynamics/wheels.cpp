#include "host/aircraft/dynamics/wheels.h"

#include <algorithm>

#include "host/aircraft/dynamics/axes.h"
#include "support/numbers.h"

namespace k40::sim {
namespace {

constexpr double kRollingFriction = 0.015;
constexpr double kBrakingFriction = 0.45;
constexpr double kParkedFriction = 0.6;
constexpr double kSidewaysFriction = 0.5;
constexpr double kBellyFriction = 0.5;

// There is no tiller, so the pedals have its reach at taxi speed. Knots, and degrees a second at full pedal.
constexpr Breakpoint kSteeringRate[] = {{0, 0}, {12, 12}, {30, 9}, {60, 6}, {150, 5}};
constexpr double kOneBrakeSteering = 0.25;  // of full pedal
constexpr double kStraighteningRate = 3;    // degrees a second for a degree of skid
constexpr double kSkidSeconds = 1;

constexpr int kAutobrakeRto = 0;
constexpr double kAutobrakeDeceleration[] = {14, 0, 4, 5.5, 7.5, 11};  // ft/s2, by setting
constexpr double kAutobrakeGain = 0.1;                                 // pressure a second for each ft/s2 missing
constexpr double kRtoArmsAboveKt = 85;
constexpr double kIdleLever = 0.1;
constexpr double kOverridingPedal = 0.25;

// Knots over the ground, along the heading and to the right of it.
BodyVector WheelSpeeds(const Motion& motion) {
  return ToBody({.heading = motion.heading}, {motion.north_kt, motion.east_kt});
}

double AlongFriction(const AircraftState& aircraft) {
  if (aircraft.actuators.gear < 1) return kBellyFriction;
  if (aircraft.controls.parking_brake) return kParkedFriction;
  const double pressure = (BrakePressure(aircraft, Side::Left) + BrakePressure(aircraft, Side::Right)) / 2;
  return kRollingFriction + kBrakingFriction * pressure;
}

}  // namespace

// A landing setting is armed by flight, RTO by the takeoff roll. Pedals or thrust end the braking until the next time.
void StepAutobrake(AircraftState& aircraft, double seconds) {
  const Controls& controls = aircraft.controls;
  Actuators& now = aircraft.actuators;
  const bool idle = std::max(aircraft.engines.left.lever, aircraft.engines.right.lever) < kIdleLever;
  const bool pedals = std::max(controls.brakes.left, controls.brakes.right) > kOverridingPedal;
  const double wanted = kAutobrakeDeceleration[controls.autobrake];
  if (!aircraft.motion.on_ground) {
    now.autobrake_armed = controls.autobrake != kAutobrakeRto;
  } else if (wanted == 0 || pedals || controls.parking_brake || (!idle && now.autobrake > 0)) {
    now.autobrake_armed = false;
  } else if (controls.autobrake == kAutobrakeRto && now.autobrake == 0) {
    now.autobrake_armed = aircraft.air_data.ground_speed_kt > kRtoArmsAboveKt;
  }
  const bool braking = now.autobrake_armed && aircraft.motion.on_ground && idle;
  const double change = kAutobrakeGain * (wanted + aircraft.motion.forward_accel) * seconds;
  now.autobrake = braking ? std::clamp(now.autobrake + change, 0.01, 1.0) : 0;
}

double BrakePressure(const AircraftState& aircraft, Side side) {
  return std::max(aircraft.controls.brakes[side], aircraft.actuators.autobrake);
}

void ApplyWheelFriction(AircraftState& aircraft, double load, double seconds) {
  Motion& motion = aircraft.motion;
  const double grip_kt = load * kGravity * seconds / kFeetPerSecondPerKnot;
  BodyVector speed = WheelSpeeds(motion);
  speed.forward = MoveToward(speed.forward, 0, AlongFriction(aircraft) * grip_kt);
  // A rolling tyre gives way sideways for a moment; a slow one does not.
  const double creep_kt = std::abs(speed.forward) > 40 ? std::abs(speed.right) * seconds / kSkidSeconds : grip_kt;
  speed.right = MoveToward(speed.right, 0, std::min(creep_kt, kSidewaysFriction * grip_kt));
  const EarthVector over_ground = ToEarth({.heading = motion.heading}, speed);
  motion.north_kt = over_ground.north;
  motion.east_kt = over_ground.east;
}

double SteeredYawRate(const AircraftState& aircraft) {
  const BodyVector speed = WheelSpeeds(aircraft.motion);
  const double uneven_brakes = BrakePressure(aircraft, Side::Right) - BrakePressure(aircraft, Side::Left);
  const double pedal = aircraft.controls.rudder + kOneBrakeSteering * uneven_brakes;
  const double full_rate = std::copysign(Interpolate(kSteeringRate, std::abs(speed.forward)), speed.forward);
  const double skid = Degrees(std::atan2(speed.right, std::max(speed.forward, 10.0)));
  return pedal * full_rate + kStraighteningRate * skid;
}

}  // namespace k40::sim
