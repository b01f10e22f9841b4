// What a key on the route pages costs, on a long-haul route.
#include <benchmark/benchmark.h>

#include "fixture/rig.h"
#include "fmc/execution.h"
#include "fmc/state.h"
#include "route/editing/legs.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kLegs = 200;

// About 4000 NM eastward, on airways of ten legs each, with two holds.
void ActivateLongRoute() {
  ResetRouteAndPerformance();
  ClearModifiedLegs();
  for (int i = 0; i <= kLegs; ++i) {
    RouteLeg leg;
    leg.id = Format("WP%03d", i);
    leg.pos = {47 + 0.1 * (i % 2), -122 + 0.5 * i};
    leg.via = Format("J%d", i / 10);
    if (i == 0 || i == kLegs) leg.type = "APT";
    i == 0 ? ReplaceLeg(0, leg) : InsertLeg(i, leg);
  }
  AddHoldAtLeg(50, 49);
  AddHoldAtLeg(190, 189);
  route.route_origin = ModifiedLeg(0).id;
  route.route_destination = ModifiedLeg(kLegs).id;
  flight.plane_pos = ModifiedLeg(0).pos;
  flight.gross_weight = 450000;
  perf.cost_index = 80;
  perf.cruise_alt = 35000;
  ProcessRouteChange();
}

// Deletes a waypoint or puts it back, then executes or erases that.
void MeasureEdit(benchmark::State& state, void (*conclude)()) {
  test::Rig rig;
  rig.StartHostOnly();
  ActivateLongRoute();
  const RouteLeg waypoint = ActiveLeg(20);
  for (auto _ : state) {
    BeginRouteEdit();
    ModifiedLegCount() == kLegs ? RemoveLegs(20) : InsertLeg(20, waypoint);
    FinishRouteEdit();
    conclude();
  }
}

void RouteChangeExecuted(benchmark::State& state) { MeasureEdit(state, ProcessRouteChange); }
BENCHMARK(RouteChangeExecuted)->Unit(benchmark::kMillisecond);

void RouteChangeErased(benchmark::State& state) { MeasureEdit(state, EraseRouteModification); }
BENCHMARK(RouteChangeErased)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace k40::deck
