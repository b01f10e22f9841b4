#include "controls/state/hydraulics.h"

#include <algorithm>
#include <optional>

#include "common/flight_data.h"
#include "common/readings.h"
#include "controls/actions/switches.h"
#include "controls/state/electrical.h"
#include "controls/systems/aircraft/aircraft.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// Psi.
constexpr int kFullPressure = 5000;
constexpr int kPumpRise = 150;  // an eighteenth of a second
constexpr PerSide<int> kSideFloor{80, 90};
constexpr int kCentreFloor = 80;
constexpr int kTurbinePressure = 3000;
constexpr int kTurbineRise = 75;
constexpr int kTurbineDeploysBelow = 4000;
constexpr double kDecayShare = 0.03;

constexpr double kEnginePumpN1 = 10;
constexpr double kDemandN1 = 16;
constexpr int kCentrePumpPower = 400;
constexpr double kTurbineDeploysAboveKt = 60;
constexpr double kTurbinePumpsFromKt = 80;

// The engines' N1 as the host reported it at the end of the last frame that stepped the pumps.
std::optional<PerSide<double>> n1_before;
[[maybe_unused]] const bool kept = start_values.Keep(n1_before);

// The engines' N1 at a step of the frame, as the host's own tick would have read it at real time: its eighteenth ending
// at `step` + 1 of `steps` moved on that share of the way from the frame before's reading to this frame's. The frame's
// last step reads the host's reading itself, so a frame of one step, as at real time, reads only that.
PerSide<double> EngineN1AtStep(int step, int steps) {
  const PerSide<double> reading{ReadEngineN1(Side::Left), ReadEngineN1(Side::Right)};
  const PerSide<double> before = n1_before.value_or(reading);
  if (step + 1 >= steps) {
    n1_before = reading;
    return reading;
  }
  const double share = static_cast<double>(step + 1) / steps;
  PerSide<double> along;
  for (const Side side : kSides) along[side] = before[side] + (reading[side] - before[side]) * share;
  return along;
}

// Exactly at the threshold a pump stays as it is.
bool RunsAt(double n1, double threshold, bool running) { return running ? n1 >= threshold : n1 > threshold; }

bool IsDemanded(const DemandPump& pump, const PerSide<double>& n1) {
  return RunsAt(std::max(n1.left, n1.right), kDemandN1, pump.on);
}

int Decayed(int pressure, int floor) {
  return pressure > floor ? Truncate(pressure - (pressure - floor) * kDecayShare) : pressure;
}

void Ramp(auto& pump, int floor) {
  if (!pump.on) {
    pump.press = Decayed(pump.press, floor);
  } else if (pump.press < kFullPressure) {
    pump.press += kPumpRise;
  }
}

bool SideDemandPumpRuns(Side side, const PerSide<double>& n1) {
  const DemandPump& pump = hydraulics.demand[side];
  if (pump.knob == Selector::On) return electrical.power_level >= kMainBusPower;
  const bool needed = pump.knob == Selector::Auto && !hydraulics.edp[side].on;
  return needed && electrical.power_level >= kHeavyLoadPower && IsDemanded(pump, n1);
}

bool CentrePumpRuns(Side side, const PerSide<double>& n1) {
  const DemandPump& pump = hydraulics.center_demand[side];
  const int power = electrical.power_level;
  if (pump.knob == Selector::Auto) return power >= kCentrePumpPower && IsDemanded(pump, n1);
  if (pump.knob == Selector::Off || power < kMainBusPower) return false;
  if (power < kCentrePumpPower) return !hydraulics.demand[side].on;  // there is power for only one of the two
  return power >= kHeavyLoadPower || pump.on;
}

void RunSideSystem(Side side, const PerSide<double>& n1) {
  EngineDrivenPump& engine_pump = hydraulics.edp[side];
  DemandPump& demand_pump = hydraulics.demand[side];
  engine_pump.on = engine_pump.button && RunsAt(n1[side], kEnginePumpN1, engine_pump.on);
  demand_pump.on = SideDemandPumpRuns(side, n1);
  Ramp(engine_pump, kSideFloor[side]);
  Ramp(demand_pump, kSideFloor[side]);
  hydraulics.sys_press[side] = std::max(engine_pump.press, demand_pump.press);
}

void RunCentreSystem(const PerSide<double>& n1) {
  for (const Side side : kSides) {
    hydraulics.center_demand[side].on = CentrePumpRuns(side, n1);
    Ramp(hydraulics.center_demand[side], kCentreFloor);
  }
  const int pumped = std::max(hydraulics.center_demand.left.press, hydraulics.center_demand.right.press);
  const bool turbine_pumps = hydraulics.hyd_rat_button && flight.indicated_airspeed >= kTurbinePumpsFromKt;
  int& pressure = hydraulics.hydr_c_sys_press;
  if (pumped > (turbine_pumps ? kTurbinePressure : kCentreFloor)) {
    pressure = pumped;
  } else if (!turbine_pumps) {
    pressure = Decayed(pressure, kCentreFloor);
  } else if (pressure < kTurbinePressure) {
    pressure += kTurbineRise;
  }
}

bool IsAllPressureLostInFlight() {
  const int best = std::max({hydraulics.sys_press.left, hydraulics.hydr_c_sys_press, hydraulics.sys_press.right});
  return best < kTurbineDeploysBelow && flight.indicated_airspeed > kTurbineDeploysAboveKt &&
         SlowerEngineN2() >= kGeneratorN2;
}

}  // namespace

void RunHydraulics(int step, int steps) {
  const PerSide<double> n1 = EngineN1AtStep(step, steps);
  for (const Side side : kSides) RunSideSystem(side, n1);
  RunCentreSystem(n1);
  if (IsAllPressureLostInFlight() && IsRamAirTurbineArmed()) DeployRamAirTurbine();
}

void DeployRamAirTurbine() {
  if (hydraulics.hyd_rat_button) return;
  hydraulics.hyd_rat_button = true;
  Publish(hydraulics.hyd_rat_button);
}

}  // namespace k40::deck
