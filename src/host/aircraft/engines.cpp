#include "host/aircraft/engines.h"

#include <algorithm>

#include "support/numbers.h"

namespace k40::sim {
namespace {

constexpr double kIdleN1 = 22;
constexpr double kFullN1 = 104;
constexpr double kIdleN2 = 68;
constexpr double kStarterN2 = 28;
constexpr double kLightOffN2 = 20;
constexpr double kSelfSustainingN2 = 24;
constexpr double kStarterRate = 1.6;  // percent N2 a second
constexpr double kRunUpRate = 2.2;
constexpr double kRunDownRate = 2.5;
constexpr double kSpoolSeconds = 1.5;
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

double SteadyN1(const Engine& engine) { return kIdleN1 + (kFullN1 - kIdleN1) * std::abs(engine.lever); }
double Power(const Engine& engine) { return std::max(0.0, (engine.n1 - kIdleN1) / (kFullN1 - kIdleN1)); }

void StepSpools(Engine& engine, double seconds) {
  if (engine.burning && engine.n2 >= kIdleN2) {
    engine.n1 = Lag(engine.n1, SteadyN1(engine), seconds, kSpoolSeconds);
    engine.n2 = kIdleN2 + 32 * Power(engine);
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
  engine.n1 = engine.n2 > 0 ? Lag(engine.n1, kIdleN1 * core * core, seconds, kSpoolSeconds) : 0;
}

void StepReadings(Engine& engine, const Air& air, double seconds) {
  const double power = Power(engine);
  engine.egt = Lag(engine.egt, engine.burning ? 420 + 450 * power : air.celsius, seconds, engine.burning ? 4 : 40);
  engine.oil_celsius = Lag(engine.oil_celsius, engine.burning ? 80 + 35 * power : air.celsius, seconds, 90);
  engine.oil_psi = engine.n2 * 0.85;
  engine.flow_pph = engine.burning ? (1300 * engine.n2 / kIdleN2 + 17'000 * power * power) * air.density_ratio : 0;
}

void StepEngine(AircraftState& aircraft, Engine& engine, double seconds) {
  double* tank = FeedTank(aircraft.loading, engine.feed);
  engine.burning = engine.fuel_open && tank && *tank > 0 && engine.n2 >= kLightOffN2;
  engine.reverser =
      MoveToward(engine.reverser, engine.lever < 0 && aircraft.motion.on_ground, seconds / kReverserSeconds);
  StepSpools(engine, seconds);
  StepReadings(engine, aircraft.air_data.air, seconds);
  if (tank && !aircraft.motion.frozen) {
    *tank = std::max(0.0, *tank - engine.flow_pph / kFuelPoundsPerGallon * seconds / 3600);
  }
}

}  // namespace

void StepEngines(AircraftState& aircraft, double seconds) {
  for (const Side side : kSides) StepEngine(aircraft, aircraft.engines[side], seconds);
}

void SettleEngine(AircraftState& aircraft, Side side, bool running) {
  constexpr double kLongEnoughSeconds = 3600;
  Engine& engine = aircraft.engines[side];
  engine.fuel_open = engine.burning = running;
  engine.cranking = false;
  engine.n2 = running ? kIdleN2 : 0;
  StepSpools(engine, kLongEnoughSeconds);
  StepReadings(engine, aircraft.air_data.air, kLongEnoughSeconds);
}

double Corrected(const AircraftState& aircraft, double spool_percent) {
  return spool_percent * Air{}.speed_of_sound_kt / aircraft.air_data.air.speed_of_sound_kt;
}

}  // namespace k40::sim
