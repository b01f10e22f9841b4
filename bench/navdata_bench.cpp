// The navigation database against the plain way of doing the same work. K40_ROOT names the simulator root to measure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "../tests/navdata/root_only_host.h"
#include "fmc/flight_data.h"
#include "navdata/airports.h"
#include "navdata/alternates.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "navdata/indexed_file.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr LatLon kSeattle{47.45, -122.31};

// Runs `work` on the loaded database.
void Measure(benchmark::State& state, auto work) {
  const char* root = std::getenv("K40_ROOT");
  const RootOnlyHost root_host(root ? root : "build/root");
  LoadNavdata();
  if (navdata.airport_list.empty()) return state.SkipWithError("no airports: set K40_ROOT to a simulator root");
  flight.plane_pos = kSeattle;
  for (auto _ : state) {
    auto result = work();
    benchmark::DoNotOptimize(result);
  }
  state.counters["airports"] = static_cast<double>(navdata.airport_list.size());
  state.counters["fixes"] = static_cast<double>(navdata.intersection_list.size());
  state.counters["navaids"] = static_cast<double>(navdata.navaid_list.size());
}

PointRefs Scan(const PointList& list, auto wanted) {
  PointRefs found;
  for (const NavFix& point : list) {
    if (wanted(point)) found.push_back(&point);
  }
  return found;
}

double FromSeattle(const NavFix& point) { return DistanceNm(kSeattle, point.pos); }

// Reads each line and splits it into words, and neither converts nor keeps anything.
void BareReadAndSplit(benchmark::State& state) {
  Measure(state, [] {
    size_t words = 0;
    for (const char* name : {"ints.txt", "awys.txt", "apts.txt", "navs.txt", "landmarks.txt", "sids.txt", "stars.txt",
                             "apps.txt", "apt_additional_info.txt"}) {
      std::ifstream file(RealPath(NavdataPath(name)));
      for (std::string line; std::getline(file, line);) words += SplitWords(line).size();
    }
    return words;
  });
}

void Load(benchmark::State& state) {
  Measure(state, [&] {
    state.PauseTiming();
    FreeNavdata();
    state.ResumeTiming();
    LoadNavdata();
    return navdata.airport_list.size();
  });
}

void NearbyByScan(benchmark::State& state, const PointList* list, double radius_nm) {
  Measure(state, [=] { return Scan(*list, [=](const NavFix& point) { return FromSeattle(point) <= radius_nm; }); });
}

void NearbyByIndex(benchmark::State& state, const PointList* list, double radius_nm) {
  Measure(state, [=] { return list->Within(kSeattle, radius_nm); });
}

void NearestByScan(benchmark::State& state) {
  Measure(state, [] {
    std::pair<double, const NavFix*> best{99999, nullptr};
    for (const NavFix& airport : navdata.airport_list) best = std::min(best, {FromSeattle(airport), &airport});
    return best.second;
  });
}

void NearestByIndex(benchmark::State& state) {
  Measure(state, [] { return navdata.airport_list.Nearest(kSeattle); });
}

void IdentByScan(benchmark::State& state) {
  Measure(state,
          [] { return Scan(navdata.intersection_list, [](const NavFix& fix) { return fix.ident == "ALDER"; }); });
}

void IdentByIndex(benchmark::State& state) {
  Measure(state, [] { return navdata.intersection_list.WithIdent("ALDER"); });
}

void RebuildAlternates(benchmark::State& state) {
  Measure(state, [] {
    BuildAlternateList();
    return alternates.alternate_list[1].pos.lat;
  });
}

void ChooseAirport(benchmark::State& state) {
  Measure(state, [] { return LoadDepartureAirportFmc("KSEA") && LoadArrivalAirportFmc("KSEA"); });
}

BENCHMARK(BareReadAndSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NearbyByScan, airports, &navdata.airport_list, 1700);
BENCHMARK_CAPTURE(NearbyByIndex, airports, &navdata.airport_list, 1700);
BENCHMARK_CAPTURE(NearbyByScan, fixes, &navdata.airway_fix_list, 600);
BENCHMARK_CAPTURE(NearbyByIndex, fixes, &navdata.airway_fix_list, 600);
BENCHMARK_CAPTURE(NearbyByScan, navaids, &navdata.navaid_list, 600);
BENCHMARK_CAPTURE(NearbyByIndex, navaids, &navdata.navaid_list, 600);
BENCHMARK(NearestByScan);
BENCHMARK(NearestByIndex);
BENCHMARK(IdentByScan);
BENCHMARK(IdentByIndex);
BENCHMARK(RebuildAlternates);
BENCHMARK(ChooseAirport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace k40::deck
