#include "support/module_edge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace k40 {
namespace {

using Log = std::vector<std::string>;  // written under the edge's lock alone

// How the simulation comes in: by a callback, or by holding the module for the host's own work.
using Entry = void (*)(ModuleEdge& edge, const std::function<void()>& work);
void ByEntering(ModuleEdge& edge, const std::function<void()>& work) { edge.Enter("entry", work); }
void ByHolding(ModuleEdge& edge, const std::function<void()>& work) {
  edge.Hold([](void* context) { (*static_cast<const std::function<void()>*>(context))(); },
            const_cast<std::function<void()>*>(&work));
}

// A pass that draws its first part, then waits at the point between its parts until the simulation waits to enter.
// The simulation must get in there, before the second part, and find the module as though no pass were drawing, and
// the count of changes must show that something other than drawing ran during the pass.
TEST(RenderThreads, ASimulationEntryThatWaitsForAPassGoesFirstAtItsNextPoint) {
  for (const auto& [entry, name] : {std::pair{&ByEntering, "enter"}, {&ByHolding, "hold"}}) {
    ModuleEdge edge;
    Log log;
    std::atomic<bool> drawing = false;
    bool drawing_seen_by_entry = true;
    std::uint64_t changes_before = 0;
    std::uint64_t changes_after = 0;
    std::thread pass([&] {
      edge.EnterToDraw("pass", [&] {
        log.push_back("part 1");
        changes_before = edge.Changes();
        drawing = true;
        while (!edge.IsAwaited()) std::this_thread::yield();
        edge.GiveWay();
        EXPECT_TRUE(edge.IsDrawing());
        changes_after = edge.Changes();
        log.push_back("part 2");
      });
    });
    while (!drawing) std::this_thread::yield();
    entry(edge, [&] {
      drawing_seen_by_entry = edge.IsDrawing();
      log.push_back("simulation");
    });
    pass.join();
    EXPECT_EQ(log, (Log{"part 1", "simulation", "part 2"})) << name;
    EXPECT_FALSE(drawing_seen_by_entry) << name;
    EXPECT_NE(changes_after, changes_before) << name;
  }
}

// Where no simulation entry waits, a pass keeps the module to itself: another pass that asks meanwhile waits for its
// end, and the count of changes stays as it was.
TEST(RenderThreads, APassWithNoSimulationEntryWaitingNeverLetsGo) {
  using namespace std::chrono_literals;
  ModuleEdge edge;
  Log log;
  std::atomic<bool> drawing = false;
  std::atomic<bool> other_asks = false;
  std::thread other;
  edge.EnterToDraw("pass", [&] {
    log.push_back("part 1");
    drawing = true;
    other = std::thread([&] {
      other_asks = true;
      edge.EnterToDraw("other pass", [&] { log.push_back("other pass"); });
    });
    while (!other_asks) std::this_thread::yield();
    std::this_thread::sleep_for(20ms);  // enough for the other pass to be waiting for the lock, were it let in
    const std::uint64_t changes = edge.Changes();
    for (int point = 0; point < 3; ++point) edge.GiveWay();
    EXPECT_EQ(edge.Changes(), changes);
    log.push_back("part 2");
  });
  other.join();
  EXPECT_EQ(log, (Log{"part 1", "part 2", "other pass"}));
}

}  // namespace
}  // namespace k40
