#include "host/aircraft/engines.h"

#include <algorithm>

#include "support/engine_curve.h"
#include "support/numbers.h"

namespace k40::sim {
namespace {

// One engine's takeoff thrust, standing at sea level on a standard day, and the N1 that gives it.
constexpr double kRatedThrustLb = 64'000;
constexpr double kArvonRatedN1 = 95.4;
constexpr double kMorlandRatedN1 = 87.6;
constexpr double kIdleThrustShare = 0.04;
constexpr double kReverseThrustShare = 0.5;

constexpr double kIdleN2 = 68;
constexpr double kStarterN2 = 28;
constexpr double kLightOffN2 = 20;
constexpr double kSelfSustainingN2 = 24;
constexpr double kStarterRate = 1.6;  // percent N2 a second
constexpr double kRunUpRate = 2.2;
constexpr double kRunDownRate = 2.5;
constexpr double kSpoolSeconds = 1.5;
constexpr double kLongEnoughSeconds = 3600;
constexpr double kReverserSeconds = 2;

double Lag(double value, double target, double seconds, double time_constant) {
  return value + (target - value) * (1 - std::exp(-seconds / time_constant));
}

double* FeedTank(Loading& loading, Feed feed) {
  switch (feed) {
    case Feed::Left: return &loading.main_gal.left;
    case Feed::Right: return &loading.main_gal.right;
    case Feed::Centre: return &loading.centre_gal;
    case Feed::Off: break;
  }
  return nullptr;
}

double PressureRatio(const AircraftState& aircraft) {
  return aircraft.air_data.air.pressure_hpa / kStandardPressureHpa;
}

double ScheduledN1(const AircraftState& aircraft, double lever) {
  const EngineRating rating = {.second_family = aircraft.engine_family == EngineFamily::Morland,
                               .uprated = aircraft.variant != 8};
  return CommandedN1(rating, lever, 1 / PressureRatio(aircraft), aircraft.air_data.mach);
}

double Uncorrected(const AircraftState& aircraft, double percent) { return percent / Corrected(aircraft, 1); }
double IdleN1(const AircraftState& aircraft) { return Uncorrected(aircraft, ScheduledN1(aircraft, 0)); }
bool IsRunning(const Engine& engine) { return engine.burning && engine.n2 >= kIdleN2; }

// The engine idles while its reverser is not where the lever wants it.
double SteadyN1(const AircraftState& aircraft, const Engine& engine) {
  const bool reverser_ready = engine.reverser == (engine.lever < 0);
  return Uncorrected(aircraft, ScheduledN1(aircraft, reverser_ready ? std::abs(engine.lever) : 0));
}

// The fan's speed from 0 at idle to 1 at the rating.
double Power(const AircraftState& aircraft, const Engine& engine) {
  const double rated = aircraft.engine_family == EngineFamily::Arvon ? kArvonRatedN1 : kMorlandRatedN1;
  const double idle = ScheduledN1(aircraft, 0);
  return std::max(0.0, (Corrected(aircraft, engine.n1) - idle) / (rated - idle));
}

// Ram drag takes thrust away as the speed rises, and ram pressure gives it back towards cruise. The curve is fitted
// to the rates of climb that the flight management computer predicts.
double ThrustAboveIdle(const AircraftState& aircraft, const Engine& engine) {
  const double mach = std::min(aircraft.air_data.mach, 0.9);
  const double ram = 1 - mach + 1.2 * mach * mach;
  return kRatedThrustLb * (1 - kIdleThrustShare) * PressureRatio(aircraft) * ram *
         std::pow(Power(aircraft, engine), 1.8);
}

// Pounds an hour, fitted to the flows that the flight management computer predicts.
// Slow and near idle, a simulator's turbine burns far too much. The flight deck counts on that: it takes the surplus
// off the indicated flow and puts it back into the tanks.
double IdleSurplusFlow(const AircraftState& aircraft, const Engine& engine) {
  const double at_rest = std::clamp(std::min(245 * engine.n1, 150 * (50 - engine.n1)), 0.0, 3700.0);
  return at_rest * std::max(0.0, 1 - aircraft.air_data.true_kt / 150);
}

double FuelFlow(const AircraftState& aircraft, const Engine& engine) {
  if (!engine.burning) return 0;
  const double idle_flow = (900 + 600 * PressureRatio(aircraft)) * std::min(engine.n2 / kIdleN2, 1.0);
  const double temperature_ratio = PressureRatio(aircraft) / aircraft.air_data.air.density_ratio;
  const double per_pound_of_thrust = std::min(0.3 + 0.45 * aircraft.air_data.mach, 0.48) * temperature_ratio;
  return idle_flow + IdleSurplusFlow(aircraft, engine) + per_pound_of_thrust * ThrustAboveIdle(aircraft, engine);
}

void StepSpools(const AircraftState& aircraft, Engine& engine, double seconds) {
  if (IsRunning(engine)) {
    engine.n1 = Lag(engine.n1, SteadyN1(aircraft, engine), seconds, kSpoolSeconds);
    engine.n2 = kIdleN2 + 28 * Power(aircraft, engine);
    return;
  }
  if (engine.burning && engine.n2 >= kSelfSustainingN2) {
    engine.n2 = MoveToward(engine.n2, kIdleN2, kRunUpRate * seconds);
  } else if (engine.cranking) {
    engine.n2 = MoveToward(engine.n2, kStarterN2, kStarterRate * seconds);
  } else {
    engine.n2 = MoveToward(engine.n2, 0, kRunDownRate * seconds);
  }
  const double core = std::min(engine.n2 / kIdleN2, 1.0);
  engine.n1 = engine.n2 > 0 ? Lag(engine.n1, IdleN1(aircraft) * core * core, seconds, kSpoolSeconds) : 0;
}

void StepReadings(const AircraftState& aircraft, Engine& engine, double seconds) {
  const Air& air = aircraft.air_data.air;
  const double power = Power(aircraft, engine);
  const double egt_rise = aircraft.engine_family == EngineFamily::Morland ? 350 : 400;  // its limits are lower too
  engine.egt = Lag(engine.egt, engine.burning ? 420 + egt_rise * power : air.celsius, seconds, engine.burning ? 4 : 40);
  engine.oil_celsius = Lag(engine.oil_celsius, engine.burning ? 80 + 35 * power : air.celsius, seconds, 90);
  engine.oil_psi = engine.n2 * 0.85;
  engine.flow_pph = FuelFlow(aircraft, engine);
}

void StepEngine(AircraftState& aircraft, Engine& engine, double seconds) {
  double* tank = FeedTank(aircraft.loading, engine.feed);
  engine.burning = engine.fuel_open && tank && *tank > 0 && engine.n2 >= kLightOffN2;
  engine.reverser =
      MoveToward(engine.reverser, engine.lever < 0 && aircraft.motion.on_ground, seconds / kReverserSeconds);
  StepSpools(aircraft, engine, seconds);
  StepReadings(aircraft, engine, seconds);
  // Frozen, an engine burns only the surplus that the flight deck puts back, so that the tanks hold still.
  const double burnt_pph =
      aircraft.motion.frozen ? (engine.burning ? IdleSurplusFlow(aircraft, engine) : 0) : engine.flow_pph;
  if (tank) *tank = std::max(0.0, *tank - burnt_pph / kFuelPoundsPerGallon * seconds / 3600);
}

}  // namespace

void StepEngines(AircraftState& aircraft, double seconds) {
  for (const Side side : kSides) StepEngine(aircraft, aircraft.engines[side], seconds);
}

void SettleEngine(AircraftState& aircraft, Side side, bool running) {
  Engine& engine = aircraft.engines[side];
  engine.fuel_open = engine.burning = running;
  engine.cranking = false;
  engine.n2 = running ? kIdleN2 : 0;
  StepSpools(aircraft, engine, kLongEnoughSeconds);
  StepReadings(aircraft, engine, kLongEnoughSeconds);
}

void SettleAtLever(AircraftState& aircraft, Side side, double lever) {
  Engine& engine = aircraft.engines[side];
  engine.lever = lever;
  engine.reverser = 0;
  if (IsRunning(engine)) StepSpools(aircraft, engine, kLongEnoughSeconds);
}

// At speed an idling or a dead engine only drags.
double Thrust(const AircraftState& aircraft, Side side) {
  const Engine& engine = aircraft.engines[side];
  const double idle = kRatedThrustLb * kIdleThrustShare * PressureRatio(aircraft);
  const double ram_drag = idle * aircraft.air_data.mach / 0.4;
  const double jet = (IsRunning(engine) ? idle : 0) + ThrustAboveIdle(aircraft, engine);
  return jet * std::lerp(1, -kReverseThrustShare, engine.reverser) - ram_drag;
}

double Corrected(const AircraftState& aircraft, double spool_percent) {
  return spool_percent * Air{}.speed_of_sound_kt / aircraft.air_data.air.speed_of_sound_kt;
}

}  // namespace k40::sim
