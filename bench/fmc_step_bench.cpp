#include <benchmark/benchmark.h>

#include "../tests/fmc/equator_route.h"
#include "../tests/fmc/point_aircraft.h"

namespace k40::deck {
namespace {

// Climbing on the first of many legs with everything still ahead, which is when a step has the most to measure.
void StartLongFlight(PointAircraft& plane, int last_leg = 200) {
  RouteLegs legs;
  const double spacing_nm = 25.0 * 200 / last_leg;  // the same flight, however finely it is cut
  for (int i = 0; i <= last_leg; ++i) legs.push_back(Waypoint(Format("W%03d", i), spacing_nm * i, 5.0 * (i % 2)));
  ActivateRoute(legs);
  perf.cruise_alt = 35000;
  speeds = {310, 0.82, 300, 0.85, 290, 0.80};
  predictions.toc_pos = legs[last_leg / 40].pos;
  predictions.step_pos = legs[last_leg / 2].pos;
  predictions.tod_pos = legs[last_leg - last_leg / 40].pos;
  lnav.lnav_engaged = vnav.vnav_engaged = true;
  plane.position = At(15, 3);
}

// The mean over all frame slots. Five steps in six, and so the median, have no guidance pass and take less.
void FlightManagementStep(benchmark::State& state) {
  PointAircraft plane;
  StartLongFlight(plane);
  for (auto _ : state) plane.Tick();
}
BENCHMARK(FlightManagementStep)->Unit(benchmark::kMicrosecond);

// The longest step: a guidance pass and the crew alerts together.
void FlightManagementStepWithGuidance(benchmark::State& state) {
  PointAircraft plane;
  StartLongFlight(plane);
  for (auto _ : state) {
    frames.display_frame_slot = kFrameSlots - 1;
    plane.Tick();
  }
}
BENCHMARK(FlightManagementStepWithGuidance)->Unit(benchmark::kMicrosecond);

// The same step on a route of 200 legs and on one as long as a route can be.
void FlightManagementStepWithGuidanceOnLegs(benchmark::State& state) {
  PointAircraft plane;
  StartLongFlight(plane, static_cast<int>(state.range(0)) - 1);
  for (auto _ : state) {
    frames.display_frame_slot = kFrameSlots - 1;
    plane.Tick();
  }
  state.counters["legs"] = FpCnt() + 1;
}
BENCHMARK(FlightManagementStepWithGuidanceOnLegs)->Arg(200)->Arg(kMostLegs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace k40::deck
