// The navigation database against the plain way of doing the same work. K40_ROOT names the simulator root to measure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "../tests/navdata/root_only_host.h"
#include "common/flight_data.h"
#include "host/measurement.h"
#include "navdata/airports.h"
#include "navdata/alternates.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "navdata/indexed_file.h"
#include "navdata/nearby.h"
#include "navdata/nearest.h"
#include "route/editing/candidates.h"
#include "route/procedures/fmc_airports.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr LatLon kSeattle{47.45, -122.31};

// Runs `work` on the loaded database.
void Measure(benchmark::State& state, auto work) {
  // Without K40_ROOT the root is build/root, taken from the working directory.
  const char* root = std::getenv("K40_ROOT");
  const RootOnlyHost root_host(root ? root : "build/root");
  // Loaded before the timed loop, so that a case times its own work alone and finds the lists
  // filled.
  LoadNavdata();
  if (navdata.airport_list.empty()) return state.SkipWithError("no airports: set K40_ROOT to a simulator root");
  flight.plane_pos = kSeattle;
  for (auto _ : state) {
    auto result = work();
    // Keeps the compiler from dropping work whose result goes unread, which is why `work` has to
    // return something that depends on what it did.
    benchmark::DoNotOptimize(result);
  }
  state.counters["airports"] = static_cast<double>(navdata.airport_list.size());
  state.counters["fixes"] = static_cast<double>(navdata.intersection_list.size());
  state.counters["navaids"] = static_cast<double>(navdata.navaid_list.size());
}

// The plain counterpart of the lists' own lookups: it tests each point in turn, never stops early,
// and returns the matches in list order.
PointRefs Scan(const PointList& list, auto wanted) {
  PointRefs found;
  for (const PointRef point : list) {
    if (wanted(*point)) found.push_back(point);
  }
  return found;
}

double FromSeattle(const NavFixView& point) { return DistanceNm(kSeattle, point.pos); }

// Reads each line and splits it into words, and neither converts nor keeps anything.
void BareReadAndSplit(benchmark::State& state) {
  // Measure still loads the database first, untimed. The files are opened again on each pass, and
  // one that does not open adds no words.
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

// Also how much the loading raises the process's peak memory: each case runs in a process of its own.
void Load(benchmark::State& state) {
  // Taken once, before Measure loads anything. A fresh reading on a later run of the case would
  // already contain the first load, and the difference would come out near zero.
  static const double peak_before = sim::PeakMemoryMegabytes();  // the case runs several times
  Measure(state, [&] {
    // Freeing is kept off the clock. The first pass frees what Measure itself loaded, so each
    // timed load starts from an empty database.
    state.PauseTiming();
    FreeNavdata();
    state.ResumeTiming();
    LoadNavdata();
    return navdata.airport_list.size();
  });
  state.counters["peak_MB"] = sim::PeakMemoryMegabytes() - peak_before;
}

// The list comes as a pointer because the arguments are bound at registration, before main, when
// it is still empty; Measure fills it before the pointer is followed.
void NearbyByScan(benchmark::State& state, const PointList* list, double radius_nm) {
  Measure(state, [=] { return Scan(*list, [=](const NavFixView& point) { return FromSeattle(point) <= radius_nm; }); });
}

void NearbyByIndex(benchmark::State& state, const PointList* list, double radius_nm) {
  Measure(state, [=] { return list->Within(kSeattle, radius_nm); });
}

void NearestByScan(benchmark::State& state) {
  Measure(state, [] {
    // Pairs compare by distance first. The starting 99999 NM is beyond any distance on earth, so
    // the first airport replaces the null, and Measure has already turned away an empty list.
    std::pair<double, PointRef> best{99999, nullptr};
    for (const PointRef airport : navdata.airport_list) best = std::min(best, {FromSeattle(*airport), airport});
    return best.second;
  });
}

void NearestByIndex(benchmark::State& state) {
  Measure(state, [] { return navdata.airport_list.Nearest(kSeattle); });
}

void IdentByScan(benchmark::State& state) {
  // Goes through the whole list even after a match, as several fixes may share an ident.
  Measure(state,
          [] { return Scan(navdata.intersection_list, [](const NavFixView& fix) { return fix.ident == "ALDER"; }); });
}

void IdentByIndex(benchmark::State& state) {
  Measure(state, [] { return navdata.intersection_list.WithIdent("ALDER"); });
}

// The navigation display's list, cut from the wider one around the aircraft.
void MapFixesFromNearby(benchmark::State& state) {
  Measure(state, [] {
    CollectNearbyAirwayFixes(kSeattle);
    CollectMapFixes(kSeattle);
    return nearby.map_fixes.points.size();
  });
}

// What a map layer reads of each of its points.
void ReadMapPoints(benchmark::State& state) {
  Measure(state, [] {
    CollectNearbyAirwayFixes(kSeattle);
    size_t letters = 0;
    // Ten passes over the points for one collection, which is timed too, so that the reading
    // weighs more in the result. The sum uses both ident and position, so neither read can be left
    // out.
    for (int again = 0; again < 10; ++again) {
      for (const auto& fix : nearby.nearby_fixes.points) letters += fix->ident.size() + (fix->pos.lat > 0);
    }
    return letters;
  });
}

void NearestAirportTable(benchmark::State& state) {
  Measure(state, [] {
    // The aircraft stays at Seattle between passes, so both scan positions are reset to make each
    // refresh start as if nothing had been scanned yet.
    nearest.nearest_airport_pos = kNeverScanned;
    nearby.map_airports.scan_pos = kNeverScanned;
    RefreshNearbyNavaidLists();
    return nearest.nearest_airport_table[1].distance;
  });
}

void NearestVorTable(benchmark::State& state) {
  Measure(state, [] {
    CollectNearbyVors();
    UpdateNearestVorTable();
    return nearest.nearest_vor_table[1].distance;
  });
}

// A text that no airport holds makes the search read them all.
void SearchAirportNames(benchmark::State& state) {
  Measure(state, [] {
    SearchAirports("QQQQ");
    return nearest.airport_matches.size();
  });
}

void EnteredIdent(benchmark::State& state) {
  Measure(state, [] { return FindWaypoints("ALDER").size(); });
}

void Airway(benchmark::State& state) {
  Measure(state, [] { return ReadAirway("J1").size(); });
}

void Airport(benchmark::State& state) {
  Measure(state, [] { return ReadAirport("KSEA").has_value(); });
}

void RebuildAlternates(benchmark::State& state) {
  Measure(state, [] {
    BuildAlternateList();
    return alternates.alternate_list[1].pos.lat;
  });
}

void ChooseAirport(benchmark::State& state) {
  // The arrival is loaded only if the departure succeeded; without KSEA in the data, the figure
  // would cover the first call alone.
  Measure(state, [] { return LoadDepartureAirportFmc("KSEA") && LoadArrivalAirportFmc("KSEA"); });
}

BENCHMARK(BareReadAndSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
// Each scan has an index case with the same list and radius in NM, so that their times can be
// compared. Change the arguments of both together.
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
BENCHMARK(MapFixesFromNearby);
BENCHMARK(ReadMapPoints);
BENCHMARK(NearestAirportTable);
BENCHMARK(NearestVorTable);
BENCHMARK(SearchAirportNames);
BENCHMARK(EnteredIdent);
BENCHMARK(Airway);
BENCHMARK(Airport);
BENCHMARK(RebuildAlternates);
BENCHMARK(ChooseAirport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace k40::deck
