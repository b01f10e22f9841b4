#include "common/readings.h"
#include "controls/state.h"
#include "controls/systems/aircraft/aircraft.h"
#include "fmc/fuel.h"

namespace k40::deck {
namespace {

constexpr int kMainPumpPressure = 20;
constexpr int kCentrePumpPressure = 30;
constexpr double kDryBelowLb = 10;

struct Demand {
  bool builds;
  bool fades;  // unless it is still building
};

void Pump(FuelPump& pump, int full_pressure, Demand demand) {
  if (demand.builds && pump.press < full_pressure) {
    ++pump.press;
  } else if (demand.fades && pump.press > 0) {
    --pump.press;
  }
}

bool HasHeavyPower() { return electrical.power_level >= kHeavyLoadPower; }

void RunMainPump(FuelPump& pump, double fuel_lb, double n2) {
  Pump(pump, kMainPumpPressure,
       {.builds = pump.button && (n2 > kGeneratorN2 || HasHeavyPower()) && fuel_lb > kDryBelowLb,
        .fades = !pump.button || !HasHeavyPower() || fuel_lb < kDryBelowLb});
}

// It also feeds the APU, whatever its button says.
void RunLeftAftPump(double fuel_lb, double n2) {
  FuelPump& pump = fuel_system.aft_pump.left;
  const bool feeds_apu = apu.apu_switch != ApuSwitch::Off;
  const bool powered = n2 > kGeneratorN2 || electrical.power_level >= kPowerShares.apu;
  const bool unpowered = n2 < kGeneratorN2 && !electrical.ext_ac_pwr;
  Pump(pump, kMainPumpPressure,
       {.builds = (feeds_apu || (pump.button && powered)) && fuel_lb > 0,
        .fades = (!feeds_apu && (!pump.button || unpowered)) || fuel_lb < kDryBelowLb});
}

void RunCentrePump(FuelPump& pump, double fuel_lb, double n2) {
  Pump(pump, kCentrePumpPressure,
       {.builds = pump.button && n2 > kGeneratorN2 && HasHeavyPower() && fuel_lb > kDryBelowLb,
        .fades = !pump.button || n2 < kGeneratorN2 || !HasHeavyPower() || fuel_lb < kDryBelowLb});
}

}  // namespace

void RunFuelPumps() {
  const double left_lb = LeftFuelWeight();
  const double right_lb = RightFuelWeight();
  const double centre_lb = CenterFuelWeight();
  const double n2 = FasterEngineN2();
  RunMainPump(fuel_system.fwd_pump.left, left_lb, n2);
  RunLeftAftPump(left_lb, n2);
  RunMainPump(fuel_system.fwd_pump.right, right_lb, n2);
  RunMainPump(fuel_system.aft_pump.right, right_lb, n2);
  for (const Side side : kSides) RunCentrePump(fuel_system.center_pump[side], centre_lb, ReadEngineN2(side));
}

}  // namespace k40::deck
