/*
 * Checks when a display unit is drawn and how its render thread is kept in step with the host. The
 * first tests record pictures directly while changing the shared power, visibility and refresh
 * settings. The later ones drive a gauge through its services with a slow surface, whose counters
 * show when a pass has begun and ended.
 */
#include "core/gauges/display_gauge.h"

#include <atomic>
#include <thread>

#include "common/config.h"
#include "controls/state.h"
#include "core/gauges/display_picture.h"
#include "core/module.h"
#include "core/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using namespace std::chrono_literals;

using Displays = FlightDeck;

TEST_F(Displays, EachUnitLightsAtItsOwnPower) {
  Start();
  const struct {
    DisplayKind kind;
    int lights_at;
  } units[] = {{DisplayKind::CaptOutbPw, 15},
               {DisplayKind::CaptInbPw, 1},
               {DisplayKind::FoInbPw, 180},
               {DisplayKind::FoOutbPw, 180},
               {DisplayKind::LowerPw, 1}};
  // A unit counts as lit only if a picture is recorded and it holds something to draw.
  const auto is_lit = [](DisplayKind kind, int power) {
    electrical.power_level = power;
    Canvas canvas;
    return RecordDisplayPicture(canvas, kind) && !canvas.recording().vertices.empty();
  };
  for (const auto& [kind, lights_at] : units) {
    EXPECT_FALSE(is_lit(kind, lights_at - 1)) << static_cast<int>(kind);
    EXPECT_TRUE(is_lit(kind, lights_at)) << static_cast<int>(kind);
  }
  // These startup counts keep both units dark, however high the power.
  electrical.du_cib_startup_cnt = 89;
  electrical.du_lwr_startup_cnt = 59;
  EXPECT_FALSE(is_lit(DisplayKind::CaptInbPw, 1000));
  EXPECT_FALSE(is_lit(DisplayKind::LowerPw, 1000));
}

TEST_F(Displays, OnlyTheUnitsInSightAreDrawn) {
  Canvas canvas;
  for (const bool main_panel : {false, true}) {
    glareshield.main_panel_visible = main_panel;
    // The panel units and those of the virtual cockpit exclude each other, while the pop-up window
    // is drawn in both cases.
    EXPECT_EQ(RecordDisplayPicture(canvas, DisplayKind::CaptInb2D), main_panel);
    EXPECT_EQ(RecordDisplayPicture(canvas, DisplayKind::CaptInbVc), !main_panel);
    EXPECT_TRUE(RecordDisplayPicture(canvas, DisplayKind::CaptInbPw));
  }
}

TEST_F(Displays, AnUnusableRefreshRateFallsBackToTheDefault) {
  // The interval is cut to whole milliseconds: 1000 / 18 gives 55 and 1000 / 40 gives 25. Zero and
  // negative rates give the 55 of the default.
  for (const auto& [rate, seconds] : {std::pair{18.0, 0.055}, {40.0, 0.025}, {0.0, 0.055}, {-3.0, 0.055}}) {
    config.GaugeRefreshRate = rate;
    EXPECT_DOUBLE_EQ(SecondsBetweenPasses(), seconds) << rate;
  }
}

// A display with a real render thread, on a surface that takes its time.
class RenderThreads : public FlightDeck, private Surface {
 protected:
  void SetUp() override {
    options.real_time = true;
    StartHostOnly();
    // Set before the services run, because the render thread presents to it.
    gauge_.surface = this;
    Serve(Service::ConnectToWindow);
    Serve(Service::PostInstall);
  }
  void Serve(Service service) { gauge_.on_service(gauge_, service); }
  // Polls, as the C++ library's atomic wait of GCC 12 can miss a notification where it has no futex, as on Windows.
  void AwaitPresenting() {
    while (begun == 0) std::this_thread::sleep_for(1ms);
  }

  // The render thread writes these counters while the test reads them, hence atomics.
  std::atomic<int> begun = 0;
  std::atomic<int> finished = 0;

 private:
  Size PixelSize() const override { return {}; }
  bool CopyPixels(std::span<std::uint8_t>) override { return false; }
  void Present(const Recording&) override {
    // Counted before the delay, and finished after it, so a test can act in the middle of a pass.
    ++begun;
    std::this_thread::sleep_for(100ms);
    ++finished;
  }

  Gauge gauge_ = WithRenderThread({}, DisplayKind::LowerPw);
};

TEST_F(RenderThreads, ADisconnectWithoutAKillWaitsForThePassInProgress) {
  Serve(Service::PreDraw);
  AwaitPresenting();
  // Must not return before the pass has ended, as the surface is still in use until then.
  Serve(Service::Disconnect);
  EXPECT_EQ(finished, 1);
}

TEST_F(RenderThreads, AFrameArmedDuringAPassGetsAPassOfItsOwn) {
  Serve(Service::PreDraw);
  AwaitPresenting();
  Serve(Service::PreDraw);
  // A deadline makes a lost second frame a failed check rather than an endless wait.
  const auto deadline = std::chrono::steady_clock::now() + 3s;
  while (begun < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(begun, 2);
  Serve(Service::Disconnect);
}

TEST_F(RenderThreads, NoPassStartsWhileTheModuleIsEntered) {
  edge.Enter("test", [this] {
    Serve(Service::PreDraw);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(begun, 0);
  });
  // The frame armed inside is not lost: its pass starts once the module has been left.
  AwaitPresenting();
  Serve(Service::Disconnect);
}

}  // namespace
}  // namespace k40::deck
