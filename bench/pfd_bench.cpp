/*
 * Times the two halves of showing the primary flight display apart: recording its drawing commands
 * on a canvas, and rasterising a finished recording into an image. Both cases first fly the same
 * approach on a rig, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "../tests/fixture/rig.h"
#include "displays/instruments/pfd.h"
#include "host/gauges/rasteriser.h"

namespace k40::deck {
namespace {

// Turning and descending on final, where the display has the most to show.
void FlyTheApproach(test::Rig& rig) {
  rig.Start();
  rig.PutInFlight({47.53, -122.3075}, 1700, 180, 150);
  rig.Set("sim.bank", 12);
  rig.Set("sim.vertical_speed", -750);
  rig.Event("FLAPS_DOWN");
  rig.Wait(5);
}

void RecordPicture(Canvas& canvas) {
  canvas.Begin({kDuWidth, kDuHeight});
  DrawPfd(canvas, {DisplayUnit::CaptOutboard, Half::Right}, false);
}

void RecordPfd(benchmark::State& state) {
  test::Rig rig;
  FlyTheApproach(rig);
  Canvas canvas;
  for (auto _ : state) RecordPicture(canvas);
}
// The pass count is fixed here, not chosen by the library.
BENCHMARK(RecordPfd)->Unit(benchmark::kMillisecond)->Iterations(5000);

void RasterisePfd(benchmark::State& state) {
  test::Rig rig;
  FlyTheApproach(rig);
  Canvas canvas;
  RecordPicture(canvas);
  // Twice the recorded size each way, so four times the pixels.
  constexpr Size kPixels{2 * kDuWidth, 2 * kDuHeight};
  sim::Image image(kPixels);
  for (auto _ : state) sim::Rasterise(canvas.recording(), image, {0, 0, kPixels.width, kPixels.height});
}
BENCHMARK(RasterisePfd)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace k40::deck
