#include "host/aircraft/dynamics/aerodynamics.h"

#include <algorithm>

#include "support/flap_detents.h"
#include "support/numbers.h"

namespace k40::sim {
namespace {

using Plane = const AircraftState&;

constexpr double kWingAreaFt2 = 3500;
constexpr double kSeaLevelDensity = 0.0023769;  // slug/ft3
constexpr double kLeastSpeedForAnglesKt = 20;

// Coefficients by the sum of the slat and flap angles, at the K40-8's detents UP, 1, 5, 15, 20 and 30; the other
// detents lie between them. The greatest lift gives the speed tape's stall speeds.
constexpr double kUp = kSevenFlapDetents[0].AngleSum();
constexpr double kFlaps1 = kSevenFlapDetents[1].AngleSum();
constexpr double kFlaps5 = kSevenFlapDetents[2].AngleSum();
constexpr double kFlaps15 = kSevenFlapDetents[3].AngleSum();
constexpr double kFlaps20 = kSevenFlapDetents[4].AngleSum();
constexpr double kFlaps30 = kSevenFlapDetents[6].AngleSum();
constexpr Breakpoint kLevelLift[] = {{kUp, 0.2},      {kFlaps1, 0.3},  {kFlaps5, 0.58},
                                     {kFlaps15, 0.7}, {kFlaps20, 0.8}, {kFlaps30, 0.95}};
constexpr Breakpoint kGreatestLift[] = {{kUp, 1.3},      {kFlaps1, 1.65},  {kFlaps5, 2.05},
                                        {kFlaps15, 2.3}, {kFlaps20, 2.35}, {kFlaps30, 2.5}};
constexpr Breakpoint kProfileDrag[] = {{kUp, 0.015},      {kFlaps1, 0.02},   {kFlaps5, 0.028},
                                       {kFlaps15, 0.036}, {kFlaps20, 0.048}, {kFlaps30, 0.075}};

constexpr double kLiftPerDegree = 0.11;
constexpr double kInducedDrag = 0.045;
constexpr double kGearDrag = 0.018;
constexpr double kSpeedbrakeDrag = 0.018;
constexpr double kSpeedbrakeLift = -0.08;
constexpr double kGroundSpoilerDrag = 0.06;
constexpr double kGroundSpoilerLiftShare = 0.9;
constexpr double kDragRiseMach = 0.82;
constexpr double kSideForcePerDegree = 0.014;

// By height in feet: near the ground the wing lifts more, and drags less for it.
constexpr Breakpoint kGroundEffect[] = {{0, 1}, {20, 0.5}, {50, 0.2}, {100, 0.05}, {200, 0}};
constexpr double kGroundEffectLift = 0.08;
constexpr double kGroundEffectDrag = -0.35;

// The handling, as it is at this speed at sea level. The flight control laws have fixed gains, and these figures suit
// them: the elevator and the ailerons each command a well damped rate. Much more elevator power and the pitch law
// rings.
constexpr double kHandlingKt = 140;
constexpr double kElevatorPower = 14;      // degrees/s2 at full travel
constexpr double kPitchDamping = 5;        // 1/s
constexpr double kNeutralIncidence = 4.5;  // degrees; held by neither elevator nor stabiliser
constexpr double kPitchStability = 0.03;   // elevator travel for a degree of incidence
constexpr double kStallBreak = 0.15;       // more of the same beyond the stall
constexpr double kStabiliserPower = 1;     // elevator travel for a radian
constexpr double kFullRollRate = 14;       // degrees a second
constexpr double kRollDamping = 2.5;       // 1/s
constexpr double kDihedral = 0.02;         // aileron travel for a degree of sideslip
constexpr double kRudderPower = 12;        // degrees/s2 at full travel
constexpr double kWeathercock = 0.1;       // rudder travel for a degree of sideslip
constexpr double kYawDamping = 1.8;        // 1/s

double HighLift(Plane a) { return a.actuators.slats + a.actuators.flaps; }
double GroundEffect(Plane a) { return Interpolate(kGroundEffect, a.motion.altitude_ft - a.air_data.ground_ft); }
double DegreesStalled(Plane a) { return std::max(0.0, a.air_data.incidence - StallIncidence(a)); }

// Moments grow with the dynamic pressure, and their damping with the flow of air past the tail.
double RelativeFlow(Plane a) { return a.air_data.air.density_ratio * a.air_data.true_kt / kHandlingKt; }
double RelativePressure(Plane a) { return RelativeFlow(a) * a.air_data.true_kt / kHandlingKt; }

double LiftCoefficient(Plane a) {
  const double stall = StallIncidence(a);
  const double attached =
      Interpolate(kLevelLift, HighLift(a)) + kLiftPerDegree * std::clamp(a.air_data.incidence, -stall, stall);
  const double stalled_share = std::max(0.6, 1 - 0.04 * DegreesStalled(a)) * std::max(0.0, CosDeg(DegreesStalled(a)));
  const double lift = attached * stalled_share * (1 + kGroundEffectLift * GroundEffect(a));
  if (a.motion.on_ground) return lift * (1 - kGroundSpoilerLiftShare * a.actuators.spoilers);
  return lift + kSpeedbrakeLift * a.actuators.spoilers;
}

double DragCoefficient(Plane a, double lift) {
  const double induced = kInducedDrag * lift * lift * (1 + kGroundEffectDrag * GroundEffect(a));
  const double spoilers = a.actuators.spoilers * (a.motion.on_ground ? kGroundSpoilerDrag : kSpeedbrakeDrag);
  const double wave = 0.6 * std::pow(std::max(0.0, a.air_data.mach - kDragRiseMach), 2);
  const double separated = std::abs(SinDeg(DegreesStalled(a)));
  return Interpolate(kProfileDrag, HighLift(a)) + kGearDrag * a.actuators.gear + induced + spoilers + wave + separated;
}

// The elevator travel that it takes to hold the present incidence.
double NoseHeaviness(Plane a) {
  return LimitMagnitude(kPitchStability * (a.air_data.incidence - kNeutralIncidence) + kStallBreak * DegreesStalled(a),
                        3);
}

}  // namespace

void UpdateAirflow(AircraftState& aircraft) {
  const Motion& motion = aircraft.motion;
  const Weather& weather = aircraft.weather;
  AirData& data = aircraft.air_data;
  const EarthVector through_air = {motion.north_kt + weather.wind_kt * CosDeg(weather.wind_from),
                                   motion.east_kt + weather.wind_kt * SinDeg(weather.wind_from),
                                   -motion.climb_fpm / kFpmPerKnot};
  const double ahead = through_air.north * CosDeg(motion.heading) + through_air.east * SinDeg(motion.heading);
  data.true_kt = std::hypot(std::max(0.0, ahead), through_air.down);
  data.indicated_kt = data.air.IndicatedFromTrue(data.true_kt);
  data.mach = data.true_kt / data.air.speed_of_sound_kt;

  const BodyVector flow = ToBody(motion, through_air);
  const bool has_airflow = data.true_kt > kLeastSpeedForAnglesKt;
  data.incidence = has_airflow ? Degrees(std::atan2(flow.down, flow.forward)) : 0;
  data.sideslip = has_airflow ? Degrees(std::atan2(flow.right, std::hypot(flow.forward, flow.down))) : 0;
}

double StallIncidence(Plane a) {
  return (Interpolate(kGreatestLift, HighLift(a)) - Interpolate(kLevelLift, HighLift(a))) / kLiftPerDegree;
}

BodyVector AirForce(Plane a) {
  const AirData& data = a.air_data;
  const double speed = data.true_kt * kFeetPerSecondPerKnot;
  const double pounds = 0.5 * kSeaLevelDensity * data.air.density_ratio * speed * speed * kWingAreaFt2;
  const double lift = LiftCoefficient(a);
  const double drag = DragCoefficient(a, lift);
  const double side = a.motion.on_ground ? 0 : -kSideForcePerDegree * data.sideslip;  // or the tyres take it
  return {.forward = pounds * (lift * SinDeg(data.incidence) - drag * CosDeg(data.incidence)),
          .right = pounds * side,
          .down = pounds * -(lift * CosDeg(data.incidence) + drag * SinDeg(data.incidence))};
}

// The elevator is geared: fine about neutral, and half as strong again at the stops, for rotation.
Turning Pitching(Plane a) {
  const double elevator = a.controls.elevator + 0.5 * std::pow(a.controls.elevator, 3);
  const double travel = elevator + kStabiliserPower * a.controls.stabiliser_rad - NoseHeaviness(a);
  return {kElevatorPower * RelativePressure(a) * travel, kPitchDamping * RelativeFlow(a)};
}

// Above the handling speed the air loads hold the ailerons back, so the roll rate grows no further.
Turning Rolling(Plane a) {
  const double full_rate = kFullRollRate * std::min(a.air_data.true_kt / kHandlingKt, 1.0);
  const double damping = kRollDamping * RelativeFlow(a);
  return {full_rate * damping * (a.controls.aileron - kDihedral * a.air_data.sideslip), damping};
}

// The damping works about the yaw rate of a balanced turn, so that a turn needs no rudder.
Turning Yawing(Plane a) {
  const double speed = std::max(a.air_data.true_kt, kLeastSpeedForAnglesKt) * kFeetPerSecondPerKnot;
  const double balanced_rate = Degrees(kGravity * SinDeg(a.motion.bank) * CosDeg(a.motion.pitch) / speed);
  const double travel = a.controls.rudder + kWeathercock * a.air_data.sideslip;
  const double damping = kYawDamping * std::sqrt(RelativePressure(a));
  return {kRudderPower * RelativePressure(a) * travel + damping * balanced_rate, damping};
}

double BalancingStabiliser(Plane a) { return NoseHeaviness(a) / kStabiliserPower; }

}  // namespace k40::sim
