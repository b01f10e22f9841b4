// What the stand-in simulator's named variables cost the modules: each tick reads or writes some three hundred of them,
// mostly once each, with the caches cold from the render threads that ran since the tick before.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/services/variable_store.h"
#include "support/text.h"

namespace k40::sim {
namespace {

constexpr int kNamesInCockpit = 700;
constexpr int kNamesATick = 300;

std::vector<std::string> CockpitLikeNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kNamesInCockpit; ++i) names.push_back(Format("ZX_OH_SWITCH_%03d_Guard_Switch", i));
  return names;
}

// Reads a tick's worth of names, after touching more memory than the caches hold.
void ReadNamesWithColdCaches(benchmark::State& state) {
  VariableStore store;
  const std::vector<std::string> names = CockpitLikeNames();
  for (const std::string& name : names) store.Register(name);
  std::vector<char> elsewhere(64 << 20);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t at = 0; at < elsewhere.size(); at += 64) elsewhere[at]++;
    state.ResumeTiming();
    double sum = 0;
    for (int i = 0; i < kNamesATick; ++i) sum += store.Get(names[(i * 7) % kNamesInCockpit]);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(ReadNamesWithColdCaches);

}  // namespace
}  // namespace k40::sim
