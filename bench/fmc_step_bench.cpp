#include <benchmark/benchmark.h>

#include "../tests/fmc/equator_route.h"
#include "../tests/fmc/point_aircraft.h"

namespace k40::deck {
namespace {

// Climbing on the first of 200 legs with everything still ahead, which is when a step has the most to measure.
void StartLongFlight(PointAircraft& plane) {
  RouteLegs legs;
  for (int i = 0; i <= 200; ++i) legs.push_back(Waypoint(Format("W%03d", i), 25.0 * i, 5.0 * (i % 2)));
  ActivateRoute(legs);
  perf.cruise_alt = 35000;
  speeds = {310, 0.82, 300, 0.85, 290, 0.80};
  predictions.toc_pos = legs[5].pos;
  predictions.step_pos = legs[100].pos;
  predictions.tod_pos = legs[195].pos;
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

}  // namespace
}  // namespace k40::deck
