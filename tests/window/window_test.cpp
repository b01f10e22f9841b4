// The window on SDL's dummy drivers, worked by the events that a desktop would send.
#include "host/window/window.h"

#include <cstdlib>

#include "fixture/flight_deck.h"
#include "host/window/speaker.h"
#include "host/window/widgets.h"
#include "support/units.h"

namespace k40 {
namespace {

class InWindow : public FlightDeck {
 protected:
  void SetUp() override { Open(); }

  void Open(bool cold = false) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    cold ? StartCold() : Start();
    window.emplace(simulator());
    window->Draw();
    pilot().after_tick = [this] { window->TakeInput(1.0 / kTicksPerSecond); };
  }
  // The window shows the panel's gauges, so it closes before the modules take them away, as in the program.
  void TearDown() override {
    if (IsStarted()) pilot().after_tick = nullptr;
    window.reset();
    FlightDeck::TearDown();
  }

  void Tap(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{.key = {.type = type, .keysym = {.sym = key}}};
      SDL_PushEvent(&event);
    }
  }

  // The window's pixel of a point on a gauge of the view that is shown, in the gauge's own units.
  Point PixelOf(std::string_view gauge, Point at) {
    window->Draw();
    Size size;
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &size.width, &size.height);
    const sim::Layout& layout = sim::Views()[window->stage().view()].layout;
    const Rect stage = sim::FitInside({0, sim::kBarHeight, size.width, size.height - sim::kBarHeight}, layout.size);
    const Rect face =
        sim::Arrange(simulator().panel, *std::ranges::find(layout.slots, gauge, &sim::Slot::gauge))[0].area;
    const Point in_layout = face.Corner() + at * (face.width / pilot().GaugeNamed(gauge).gauge().size.width);
    return stage.Corner() + in_layout * (stage.width / layout.size.width);
  }

  void PointAt(std::string_view gauge, Point at) {
    const Point pixel = PixelOf(gauge, at);
    SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = Round(pixel.x), .y = Round(pixel.y)}};
    SDL_PushEvent(&event);
    Frames(1);
  }

  void ClickOn(std::string_view gauge, Point at, Uint8 button = SDL_BUTTON_LEFT) {
    const Point pixel = PixelOf(gauge, at);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{.button = {.type = type, .button = button, .x = Round(pixel.x), .y = Round(pixel.y)}};
      SDL_PushEvent(&event);
    }
    Frames(4);
  }

  std::string_view ViewName() const { return sim::Views()[window->stage().view()].name; }

  std::optional<sim::Window> window;
};

TEST_F(InWindow, ClicksAndKeysReachTheAircraftAndItCloses) {
  ClickOn("LEVERS", {396, 62 + 45 * 3});
  Wait(1);
  EXPECT_EQ(Get("ZX_Flaps_Handle_Index"), 3);
  Tap(SDLK_F6);
  Tap(SDLK_b);
  Wait(1);
  EXPECT_EQ(Get("ZX_Flaps_Handle_Index"), 2);
  EXPECT_EQ(Get("sim.parking_brake"), 0);

  Set("sim.fire_left", 1);
  Tap(SDLK_9);
  Frames(1);
  ClickOn("SWITCHES", {400, 525});
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.engine_left") == 0; }, 3)) << "the fire handle shuts the engine down";

  SDL_Event quit{SDL_QUIT};
  SDL_PushEvent(&quit);
  Frames(1);
  EXPECT_TRUE(window->IsClosed());
}

TEST_F(InWindow, FollowsThePanelWindowsThatTheModulesToggle) {
  ClickOn("ENG_START", {110, 130});  // TCP SHOW
  EXPECT_EQ(ViewName(), "Pedestal");
  ClickOn("TCP", {520, 18});  // its close box
  EXPECT_EQ(ViewName(), "Flight deck");

  ClickOn("WINTOG", {45, 47});  // the captain's outboard display
  EXPECT_TRUE(window->stage().IsEnlarged());
  Tap(SDLK_ESCAPE);
  Frames(1);
  EXPECT_FALSE(window->stage().IsEnlarged());
  EXPECT_FALSE(simulator().panel.IsVisible(4098));
}

TEST_F(InWindow, KeysTappedWithinOneTickReachTheCduInOrderAndFlyNothing) {
  ClickOn("du5", {140, 212});  // the scratchpad
  for (const char key : std::string_view("zbb1.a")) Tap(key);
  Wait(1);
  EXPECT_TRUE(Shows("du5", "ZBB1.A"));
  EXPECT_EQ(Get("sim.parking_brake"), 1);
}

class InDarkWindow : public InWindow {
 protected:
  void SetUp() override { Open(true); }
};

// As the README has a new pilot do it: the pedestal's knob to START, and the fuel switch to RUN at once. The knob
// stays where it was put, so the second engine takes it back through NORM.
TEST_F(InDarkWindow, StartsBothEnginesByThePedestalKnobAndTheFuelSwitches) {
  Run("click OVERHEAD 328 1105\nwait 3\nclick OVERHEAD 457 1131 right\nwait 3\nclick OVERHEAD 457 1131 right");
  ASSERT_TRUE(WaitUntil([&] { return Get("power_level") == 455; }, 70)) << "the APU's generator";

  ClickOn("ENG_START", {86, 303});
  ClickOn("ENG_START", {42, 397});
  EXPECT_TRUE(Shows("du2", "AUTOSTART"));
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.n2_left") >= 60; }, 60));
  EXPECT_TRUE(Shows("du2", "RUNNING"));

  ClickOn("ENG_START", {86, 303}, SDL_BUTTON_RIGHT);
  ClickOn("ENG_START", {86, 303}, SDL_BUTTON_RIGHT);
  ClickOn("ENG_START", {122, 397});
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.n2_right") >= 60; }, 60));
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.n2_right") == Get("sim.n2_left"); }, 30)) << "both at idle";
}

TEST_F(InWindow, TheExternalPowerKeyTellsWhatItDoesOnceThePointerRests) {
  Tap(SDLK_8);
  Frames(1);
  ASSERT_EQ(ViewName(), "Ground");
  PointAt("ZX_CONTROLPANEL", {60, 60});
  EXPECT_FALSE(window->IsTooltipShown()) << "not at once";
  Wait(1);
  EXPECT_TRUE(window->IsTooltipShown());
  EXPECT_EQ(window->tooltip(), "Connect / Disconnect External Power");

  PointAt("ZX_CONTROLPANEL", {230, 60});  // the chocks' key has no tip
  Wait(1);
  EXPECT_FALSE(window->IsTooltipShown());
  ClickOn("ZX_CONTROLPANEL", {290, 10});  // its close box
  EXPECT_EQ(ViewName(), "Flight deck");
}

TEST(Speaker, PlaysOnADeviceAndIsNoErrorWithoutOne) {
  setenv("SDL_AUDIODRIVER", "none such", 1);
  EXPECT_FALSE(sim::Speaker().IsOpen());

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sim::Speaker speaker;
  const auto clip = std::make_shared<SoundClip>(SoundClip{"tone", 1, 11'025, 8, std::vector<std::uint8_t>(1001, 128)});
  const auto first = speaker.MakeVoice(clip);
  const auto second = speaker.MakeVoice(clip);
  first->Play(true);
  EXPECT_TRUE(first->IsPlaying());
  first->Stop();
  second->Play(true);
  first->Stop();  // its channel is now the second's
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
}

}  // namespace
}  // namespace k40
