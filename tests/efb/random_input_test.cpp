/*
 * Throws random clicks, drags and wheel turns at both flight bags on every listed page, and checks
 * after each that the picture holds no broken number. UseMouse leaves the button down, so the
 * picture is taken in the middle of a press and the test releases it afterwards. The variant
 * number also seeds the generator, which makes a failing run repeatable.
 */
#include <random>

#include "efb/bag_pilot.h"
#include "efb/screen.h"
#include "host/gauges/mouse.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr EfbPage kEveryPage[] = {
    EfbPage::MainMenu,      EfbPage::TerminalCharts, EfbPage::ChartList,  EfbPage::SidChart,
    EfbPage::StarChart,     EfbPage::ApproachChart,  EfbPage::Takeoff,    EfbPage::Landing,
    EfbPage::AirportSearch, EfbPage::OutputPopup,    EfbPage::RouteEntry, EfbPage::Dispatch,
};

class RandomInput : public BagPilot, public testing::WithParamInterface<int> {
 protected:
  // The count must be above zero, as it is the divisor.
  int Below(int count) { return static_cast<int>(random_() % count); }
  // Braces evaluate from left to right, so x is drawn before y with any compiler and a seed keeps
  // its meaning.
  Point AnywhereIn(Rect box) { return box.Corner() + Point{Below(box.width), Below(box.height)}; }

  // Mostly the screen, else any key but PWR.
  void UseMouse(const Gauge& gauge) {
    const Rect box = Below(4) > 0 ? gauge.screen : gauge.mouse_rects[Below(gauge.mouse_rects.size())].box;
    const Point at = AnywhereIn(box);
    // Switching a bag off would blank it and leave the later steps with nothing to check.
    if (box.Contains(kPower)) return;
    if (Below(12) == 0) return sim::Mouse::Wheel(gauge, at, Below(2) == 0);
    mouse_.Press(gauge, at, mouse::kLeftClick);
    if (Below(10) == 0) mouse_.Hold(3);
    while (Below(8) == 0) mouse_.Move(gauge, AnywhereIn(gauge.screen.Grown(60)));
  }

  void ExpectSoundPicture(Side side) {
    canvas_.Begin({kEfbWidth, kEfbHeight});
    DrawEfb(canvas_, side);
    const Recording& picture = canvas_.recording();
    ASSERT_FALSE(Contains(picture.characters, "nan") || Contains(picture.characters, "inf")) << picture.characters;
    // One test covers both coordinates, since the sum is not finite if either is NaN or infinite.
    for (const Vertex& vertex : picture.vertices) ASSERT_TRUE(std::isfinite(vertex.at.x + vertex.at.y));
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  sim::Mouse mouse_;
  Canvas canvas_;
};

TEST_P(RandomInput, LeavesEveryPageSound) {
  options.variant = GetParam();
  Start();
  Cdu("RTE KSEAKPDX 3R 6R EXEC");
  for (int round = 0; round < 4; ++round) {
    // The first round meets every page with nothing loaded.
    if (round > 0) {
      efb.efb_redirect_pressed = false;
      Press(kMenu);
      Press(EfbKey::R8);
      ListCharts("KSEA", "KPDX");
    }
    for (const EfbPage page : kEveryPage) {
      SCOPED_TRACE(static_cast<int>(page));
      for (int step = 0; step < 150; ++step) {
        // Input can lead away from the page, so it is brought back every tenth step, 15 times in
        // 150.
        if (step % 10 == 0) efb.efb_page = page;
        const Side side = kSides[Below(2)];
        UseMouse(pilot().GaugeNamed(side == Side::Capt ? "efb_capt" : "efb_fo").gauge());
        // A fatal failure ends just the helper, so it has to be passed on to stop the test here.
        ASSERT_NO_FATAL_FAILURE(ExpectSoundPicture(side));
        mouse_.Release();
      }
      Frames(2);
    }
  }
  Press(kMenu);
  EXPECT_TRUE(Shows(kBag, "MAIN MENU"));
}

INSTANTIATE_TEST_SUITE_P(EachVariant, RandomInput, testing::Values(8, 9, 10),
                         [](const testing::TestParamInfo<int>& info) { return Format("K40_%d", info.param); });

}  // namespace
}  // namespace k40::deck
