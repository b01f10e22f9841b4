// The whole deck in flight, with a long route, stations, terrain and radar. K40_ROOT names other navigation data.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "displays/nd/state.h"
#include "displays/units/composition.h"
#include "fixture/rig.h"
#include "host/gauges/rasteriser.h"
#include "route/state.h"
#include "support/files.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr int kRouteLegs = 200;
constexpr Size kUnitPixels{2 * kDuWidth, 2 * kDuHeight};

void UseNavdataOfChosenRoot(test::Rig& rig) {
  const char* root = std::getenv("K40_ROOT");
  if (!root) return;
  const std::string folder = std::string(root) + "/Veltrane/ZXK40/Navdata/";
  for (const std::string& file : ListFiles(folder))
    rig.PutNavdata(file, ReadFile(folder + file, 256 * kMegabyte).value_or(""));
}

void ActivateAndCruise(test::Rig& rig);

// The captain has terrain on his half map, the first officer the radar on his full one; both at 80 NM.
void Cruise(test::Rig& rig) {
  UseNavdataOfChosenRoot(rig);
  rig.Start();
  rig.Cdu("RTE KSEA 1L KSFO 1R NEXT");
  for (int leg = 0; leg < kRouteLegs; ++leg) {
    const int minutes = 47 * 60 - 2 * leg;
    if (leg > 0 && leg % 5 == 0) rig.Cdu("NEXT");
    rig.Cdu(Format("N%02d%02dW122%02d %dR", minutes / 60, minutes % 60, 20 + leg % 2, leg % 5 + 1));
  }
  ActivateAndCruise(rig);
}

// As a crew would load a company route, of any length from Seattle south to San Francisco.
void CruiseOnStoredPlan(test::Rig& rig, int legs) {
  UseNavdataOfChosenRoot(rig);
  std::string plan = "[FlightPlan]\nKSEA 47.44900 -122.30931 APT\n";
  for (int leg = 1; leg < legs - 1; ++leg) plan += Format("F%03d %.5f -122.3\n", leg, 47.3 - leg * 9.5 / legs);
  rig.PutFile("Veltrane/ZXK40/FlightPlans/BENCH.RTE", plan + "KSFO 37.61900 -122.37484 APT\n");
  rig.Start();
  rig.Cdu("RTE BENCH 3R");
  ActivateAndCruise(rig);
}

void ActivateAndCruise(test::Rig& rig) {
  rig.Cdu("RTE 6R INIT_REF 350 1R 80 2R EXEC LEGS");
  rig.PutInFlight({47.3, -122.33}, 12000, 180, 280);
  for (const Side side : kSides) {
    const char* knob = side == Side::Capt ? "ZX_MCP_L_RANGE_Knob" : "ZX_MCP_R_RANGE_Knob";
    rig.WaitUntil([&] { return rig.Set(knob, 7), efis[side].rng_nm == 80; }, 5);
    nd_settings[side].nd_sta_on = nd_settings[side].nd_apt_on = true;
  }
  nd_settings[Side::Capt].nd_terr_on = NdLayer::Glareshield;
  nd_settings[Side::Fo].nd_wxr_on = NdLayer::Glareshield;
  rig.Wait(15);
}

void Record(Canvas& canvas, DisplayUnit unit) {
  canvas.Begin({kDuWidth, kDuHeight});
  DrawDisplayUnit(canvas, unit);
}

void RecordUnit(benchmark::State& state, DisplayUnit unit) {
  test::Rig rig;
  Cruise(rig);
  Canvas canvas;
  for (auto _ : state) Record(canvas, unit);
}

void RasteriseUnit(benchmark::State& state, DisplayUnit unit) {
  test::Rig rig;
  Cruise(rig);
  Canvas canvas;
  Record(canvas, unit);
  sim::Image image(kUnitPixels);
  for (auto _ : state) sim::Rasterise(canvas.recording(), image, {0, 0, kUnitPixels.width, kUnitPixels.height});
}

BENCHMARK_CAPTURE(RecordUnit, pfd, DisplayUnit::CaptOutboard)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK_CAPTURE(RasteriseUnit, pfd, DisplayUnit::CaptOutboard)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(RecordUnit, terrain_map, DisplayUnit::CaptInboard)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK_CAPTURE(RecordUnit, radar_map, DisplayUnit::FoInboard)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK_CAPTURE(RasteriseUnit, terrain_map, DisplayUnit::CaptInboard)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(RasteriseUnit, radar_map, DisplayUnit::FoInboard)->Unit(benchmark::kMillisecond)->Iterations(100);

// Every display unit once, as the render threads record them in a tick, with the aircraft a tick further south each
// time: the maps then place their points from a new position, as they do in flight.
void RecordEveryUnitInFlight(benchmark::State& state) {
  test::Rig rig;
  Cruise(rig);
  Canvas canvas;
  for (auto _ : state) {
    flight.plane_pos.lat -= 280.0 / 60 / 3600 / kTicksPerSecond;
    for (const DisplayUnit unit : kDisplayUnits) Record(canvas, unit);
  }
}
BENCHMARK(RecordEveryUnitInFlight)->Unit(benchmark::kMillisecond)->Iterations(500);

// Both modules' time on the simulation thread. The pictures are recorded between the measurements.
void MeasureTicks(benchmark::State& state, test::Rig& rig) {
  sim::Simulator& simulator = rig.simulator();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    rig.Set("sim.latitude", rig.Get("sim.latitude") - 330.0 / 60 / 3600 / kTicksPerSecond);
    simulator.aircraft.Tick();
    const auto start = std::chrono::steady_clock::now();
    simulator.ServeModules();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(taken.count());
    milliseconds.push_back(1000 * taken.count());
    simulator.system.StepRenderPasses();
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["99.9th_ms"] = milliseconds[milliseconds.size() * 999 / 1000];
  state.counters["legs"] = FpCnt();
}
void ModulesTick(benchmark::State& state) {
  test::Rig rig;
  Cruise(rig);
  MeasureTicks(state, rig);
}
BENCHMARK(ModulesTick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5000);

// On a stored plan of 200 legs, and of as many as a route can hold.
void ModulesTickOnLegs(benchmark::State& state) {
  test::Rig rig;
  CruiseOnStoredPlan(rig, static_cast<int>(state.range(0)));
  MeasureTicks(state, rig);
}
BENCHMARK(ModulesTickOnLegs)
    ->Arg(200)
    ->Arg(kMostLegs)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2000);

}  // namespace
}  // namespace k40::deck
